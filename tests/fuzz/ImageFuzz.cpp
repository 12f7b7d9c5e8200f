// ImageFuzz: libFuzzer target for the photo decoder. Any bytes must give a picture or an
// error result; a picture must hold exactly width x height pixels, resize to a cover's size
// and encode as JPEG that decodes again to that size. Anything else aborts with the input.
//
// Seeds: any small JPEG and PNG files; `image_fuzz -seeds=DIR` writes a few of its own.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "platform/ImageCodec.h"

namespace {

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "image_fuzz: %s\n", what.c_str());
    std::abort();
}

// Tighter than the game's so each run stays small and quick.
imaging::Limits FuzzLimits() {
    imaging::Limits limits;
    limits.maxDimension = 4096;
    limits.maxPixels = 4'000'000;
    limits.maxJpegMemory = 64u * 1024 * 1024;
    limits.maxJpegScans = 100;
    return limits;
}

void WriteSeeds(const std::string& dir) {
    imaging::Image img{24, 16, std::vector<std::uint8_t>(24 * 16 * 4)};
    for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 37 + (i >> 6));
    auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("seed.png", imaging::EncodePng(img).Value());
    write("seed-q10.jpg", imaging::EncodeJpeg(img, 10).Value());
    write("seed-q90.jpg", imaging::EncodeJpeg(img, 90).Value());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-seeds=", 7) == 0) {
            WriteSeeds((*argv)[i] + 7);
            std::exit(0);
        }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const imaging::Limits limits = FuzzLimits();
    auto decoded = imaging::Decode(std::span<const std::uint8_t>(data, size), limits);
    if (!decoded) {
        if (decoded.Message().empty()) Finding("an error without a message");
        return 0;
    }
    const imaging::Image& image = decoded.Value();
    if (!image.Valid()) Finding("a decoded picture whose pixels do not fit its size");
    auto cover = imaging::Resize(image, 19, 11, limits);
    if (!cover) Finding("a decoded picture that does not resize: " + cover.Message());
    auto jpeg = imaging::EncodeJpeg(cover.Value(), 35);
    if (!jpeg) Finding("a resized picture that does not encode: " + jpeg.Message());
    auto again = imaging::Decode(jpeg.Value(), limits);
    if (!again || again.Value().width != 19 || again.Value().height != 11) Finding("our own JPEG does not decode to its size");
    return 0;
}
