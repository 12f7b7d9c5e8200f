// ImageCodec: round trips through PNG and JPEG, the sizes and colours of a resize, and bytes
// that must give an error rather than a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/ImageCodec.h"

namespace {

using imaging::Error;
using imaging::Image;

// The colour is packed as 0xRRGGBBAA and written high byte first, so 0x10203040 becomes the bytes
// 10 20 30 40 for each pixel. The product w * h is computed as an int before it is widened, so
// sizes must keep it within that range.
Image Solid(int w, int h, std::uint32_t rgba) {
    Image img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h) * 4)};
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
        img.pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        img.pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        img.pixels[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return img;
}

void Set(Image& img, int x, int y, std::uint32_t rgba) {
    // Rows are packed without padding: in a 5 x 3 image the pixel (4, 2) is number 2 * 5 + 4 = 14
    // and starts at byte 56. Nothing checks x and y, so they must lie inside the image.
    const auto i = static_cast<std::size_t>(y * img.width + x) * 4;
    for (int c = 0; c < 4; ++c) img.pixels[i + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(rgba >> (24 - 8 * c));
}

// Left half red, right half blue: a picture whose halves must survive any stretch.
Image Halves(int w, int h) {
    Image img = Solid(w, h, 0xFF0000FF);
    // An odd width gives the spare column to blue: for w = 3 the blue starts at column 1, leaving
    // one red column and two blue.
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) Set(img, x, y, 0x0000FFFF);
    return img;
}

// Opaque noise: nothing for a codec to squeeze, so every part of the file carries pixels.
Image Noisy(int w, int h) {
    Image img = Solid(w, h, 0);
    // The fixed seed gives the same picture on each run, so sizes and byte offsets in the tests
    // built on it don't vary from run to run.
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Every fourth byte is alpha and stays 255. The others take the top byte of the state,
        // because the low bits of such a generator repeat after short cycles.
        img.pixels[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(seed >> 24);
    }
    return img;
}

// Each channel of two colours within a tolerance.
::testing::AssertionResult Near(std::uint32_t got, std::uint32_t want, int tolerance) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        // The bytes are widened to int so that the difference can go negative before abs. A
        // difference equal to the tolerance still passes.
        const int a = static_cast<int>((got >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "%08X is not within %d of %08X", got, tolerance, want);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// A function that returns a value can't use ASSERT, so a failed encoding is recorded with EXPECT
// and the caller goes on with an empty vector.
std::vector<std::uint8_t> Png(const Image& img) {
    auto r = imaging::EncodePng(img);
    EXPECT_TRUE(r.Ok()) << r.Message();
    return r.Ok() ? r.Value() : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> Jpeg(const Image& img, int quality) {
    auto r = imaging::EncodeJpeg(img, quality);
    EXPECT_TRUE(r.Ok()) << r.Message();
    return r.Ok() ? r.Value() : std::vector<std::uint8_t>{};
}

// The offset of a JPEG's frame header (after its FF C0 marker and length), or 0.
std::size_t FrameHeader(const std::vector<std::uint8_t>& jpeg) {
    // The search starts after the two-byte start marker and needs ten bytes from i, so the whole
    // size field can be read. The result points at the precision byte: height is at +1 and +2,
    // width at +3 and +4. The smallest real result is 6, which leaves 0 free to mean not found.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i + 4;
    return 0;
}

}  // namespace

TEST(ImageCodec, PngKeepsEveryPixelAndItsAlpha) {
    Image img = Solid(5, 3, 0x10203040);
    Set(img, 0, 0, 0xFF000000);  // fully transparent red
    Set(img, 4, 2, 0x00FF0080);
    Set(img, 2, 1, 0xFFFFFFFF);
    const auto bytes = Png(img);
    EXPECT_EQ(imaging::DetectFormat(bytes), imaging::Format::Png);
    auto back = imaging::Decode(bytes);
    ASSERT_TRUE(back.Ok()) << back.Message();
    EXPECT_EQ(back.Value().width, 5);
    EXPECT_EQ(back.Value().height, 3);
    // Comparing the raw bytes also covers the colour under zero alpha: the transparent red must
    // come back as FF 00 00 00, which a codec that multiplies colour by alpha would lose.
    EXPECT_EQ(back.Value().pixels, img.pixels);
}

TEST(ImageCodec, JpegKeepsSizeAndColoursAndIsOpaque) {
    Image img = Halves(32, 16);
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 32; ++x) Set(img, x, y, 0x00FF0080);  // half-transparent green below
    const auto bytes = Jpeg(img, 95);
    EXPECT_EQ(imaging::DetectFormat(bytes), imaging::Format::Jpeg);
    auto back = imaging::Decode(bytes);
    ASSERT_TRUE(back.Ok()) << back.Message();
    const Image& got = back.Value();
    // The size is asserted first because the samples below index into the picture. They sit some
    // pixels away from the colour borders at x = 16 and y = 8, where lossy coding smears most.
    ASSERT_EQ(got.width, 32);
    ASSERT_EQ(got.height, 16);
    EXPECT_TRUE(Near(got.At(4, 4), 0xFF0000FF, 24));
    EXPECT_TRUE(Near(got.At(27, 4), 0x0000FFFF, 24));
    EXPECT_TRUE(Near(got.At(8, 12), 0x00FF00FF, 24));  // colour kept, alpha dropped
}

TEST(ImageCodec, JpegQualityShapesTheFileAndIsClampedToItsRange) {
    const Image noisy = Noisy(64, 64);
    const auto low = Jpeg(noisy, 30), high = Jpeg(noisy, 90);
    // Noise makes the file size follow the quality; a flat picture could compress to nearly the
    // same size at both settings.
    EXPECT_LT(low.size(), high.size());
    EXPECT_EQ(Jpeg(noisy, -20), Jpeg(noisy, 0));
    EXPECT_EQ(Jpeg(noisy, 250), Jpeg(noisy, 100));
}

TEST(ImageCodec, ResizeGivesExactlyTheSizeAskedForAndStretches) {
    struct Case {
        int w, h, toW, toH;
    };
    for (const Case c : {Case{1000, 500, 192, 192}, Case{1000, 500, 498, 280}, Case{300, 900, 420, 420}, Case{3, 2, 320, 320},
                         Case{640, 480, 1, 1}, Case{2, 2, 7, 5}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " -> " << c.toW << "x" << c.toH);
        auto r = imaging::Resize(Halves(c.w, c.h), c.toW, c.toH);
        ASSERT_TRUE(r.Ok()) << r.Message();
        const Image& out = r.Value();
        EXPECT_EQ(out.width, c.toW);
        EXPECT_EQ(out.height, c.toH);
        EXPECT_TRUE(out.Valid());
        // This leaves out the 1 x 1 result, whose single pixel mixes both halves and so matches
        // neither colour.
        if (c.toW >= 4) {  // the halves stay where they were: stretched, not cropped
            EXPECT_TRUE(Near(out.At(0, 0), 0xFF0000FF, 1));
            EXPECT_TRUE(Near(out.At(c.toW - 1, c.toH - 1), 0x0000FFFF, 1));
        }
    }
}

TEST(ImageCodec, ResizeAveragesWithoutDarkeningEdgesOrBleedingTransparentColour) {
    // A plain colour stays that colour everywhere, edges included.
    auto plain = imaging::Resize(Solid(37, 23, 0x336699FF), 11, 40);
    ASSERT_TRUE(plain.Ok());
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 11; ++x) ASSERT_TRUE(Near(plain.Value().At(x, y), 0x336699FF, 1)) << x << "," << y;

    // Shrinking averages every source pixel: a fine black and white check becomes grey.
    Image check = Solid(64, 64, 0x000000FF);
    // Pixels with x + y even turn white. Each of the 4 x 4 results covers 16 x 16 source pixels,
    // 128 white and 128 black, so the mean is 127.5, about 0x80. Picking single source pixels
    // would give pure black or white.
    for (int y = 0; y < 64; ++y)
        for (int x = (y % 2); x < 64; x += 2) Set(check, x, y, 0xFFFFFFFF);
    auto grey = imaging::Resize(check, 4, 4);
    ASSERT_TRUE(grey.Ok());
    EXPECT_TRUE(Near(grey.Value().At(1, 2), 0x808080FF, 4));

    // A transparent pixel's colour does not tint its opaque neighbour.
    Image edge = Solid(2, 1, 0x00FF0000);  // transparent green
    Set(edge, 0, 0, 0xFF0000FF);           // opaque red
    // Alpha averages to (255 + 0) / 2, about 0x80, while colour is weighted by alpha and stays
    // pure red. A plain average of the channels would give 80 80 00 instead.
    auto one = imaging::Resize(edge, 1, 1);
    ASSERT_TRUE(one.Ok());
    EXPECT_TRUE(Near(one.Value().At(0, 0), 0xFF000080, 1));
}

TEST(ImageCodec, BadBytesGiveAnErrorNotAPicture) {
    const auto png = Png(Noisy(16, 8));
    const auto jpeg = Jpeg(Noisy(16, 16), 80);
    const std::size_t sof = FrameHeader(jpeg);
    // An offset of 0 would make the pokes below overwrite the start marker instead of the size
    // fields.
    ASSERT_NE(sof, 0u);

    auto cut = [](std::vector<std::uint8_t> b, std::size_t n) { b.resize(n); return b; };
    // The bytes are taken by value, so each case edits its own copy and the valid files stay
    // intact. The patch must fit inside them, since nothing here grows the vector.
    auto poke = [](std::vector<std::uint8_t> b, std::size_t at, std::vector<std::uint8_t> with) {
        std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        Error kind;
    };
    // A PNG ends with a 12-byte end chunk, and the chunk before it closes with a 4-byte checksum.
    // With the image data directly before the end, 20 bytes back is 4 bytes inside that data, so
    // the poke changes data but leaves its checksum as it was. In the last case EA 60 is 60000,
    // written over height and then width.
    const std::vector<Case> cases = {
        {"no bytes", {}, Error::Empty},
        {"text", {'h', 'e', 'l', 'l', 'o'}, Error::UnknownFormat},
        {"a PNG signature alone", cut(png, 8), Error::Damaged},
        {"a PNG cut in its image data", cut(png, png.size() - 20), Error::Damaged},
        {"a PNG whose image data fails its checksum", poke(png, png.size() - 20, {0x5A, 0xA5}), Error::Damaged},
        {"a JPEG marker alone", {0xFF, 0xD8, 0xFF}, Error::Damaged},
        {"a JPEG cut in its scan", cut(jpeg, jpeg.size() - 40), Error::Damaged},
        {"a JPEG of height 0", poke(jpeg, sof + 1, {0, 0}), Error::Damaged},
        // 60000 x 60000 declared in a file of a few hundred bytes: refused before any allocation.
        {"a JPEG beyond the size limit", poke(jpeg, sof + 1, {0xEA, 0x60, 0xEA, 0x60}), Error::TooLarge},
    };
    for (const auto& c : cases) {
        auto r = imaging::Decode(c.bytes);
        EXPECT_FALSE(r.Ok()) << c.what;
        EXPECT_EQ(r.Kind(), c.kind) << c.what << ": " << r.Message();
        EXPECT_FALSE(r.Message().empty()) << c.what;
    }
}

TEST(ImageCodec, LimitsAndBadArgumentsAreRefused) {
    imaging::Limits small;
    small.maxDimension = 8;
    // One side is over the limit in each call: the width of the PNG here, the height of the JPEG
    // below.
    EXPECT_EQ(imaging::Decode(Png(Solid(9, 2, 0xFFFFFFFF)), small).Kind(), Error::TooLarge);
    EXPECT_EQ(imaging::Decode(Jpeg(Solid(2, 9, 0xFFFFFFFF), 50), small).Kind(), Error::TooLarge);
    // The side limit of 8 still holds, but 4 x 4 passes it. Its 16 pixels are one too many, so the
    // refusal must come from the pixel limit.
    small.maxPixels = 15;
    EXPECT_EQ(imaging::Decode(Png(Solid(4, 4, 0xFFFFFFFF)), small).Kind(), Error::TooLarge);

    Image inconsistent = Solid(4, 4, 0xFFFFFFFF);
    // The size still calls for 4 * 4 * 4 = 64 bytes, but 63 are left.
    inconsistent.pixels.pop_back();
    EXPECT_EQ(imaging::Resize(inconsistent, 2, 2).Kind(), Error::BadArgument);
    EXPECT_EQ(imaging::EncodeJpeg(inconsistent, 50).Kind(), Error::BadArgument);
    EXPECT_EQ(imaging::EncodePng(Image{}).Kind(), Error::BadArgument);
    EXPECT_EQ(imaging::Resize(Solid(4, 4, 0xFFFFFFFF), 0, 3).Kind(), Error::BadArgument);
    EXPECT_EQ(imaging::Resize(Solid(4, 4, 0xFFFFFFFF), 3, -1).Kind(), Error::BadArgument);
}
