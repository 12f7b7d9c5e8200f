// ImageCodec: JPEG and PNG bytes to RGBA pixels, resizing, and JPEG (or PNG) bytes back.
//
// Decoding takes bytes from anywhere (a picked file, a stored photo that may be damaged), so
// every size is checked against Limits before anything is allocated from it, and every
// failure is a Result with a kind and a message, never a crash or an exception.
// JPEG goes through libjpeg-turbo, PNG through libpng's simplified API.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace imaging {

// Eight-bit RGBA, top row first, rows back to back (width * 4 bytes each), alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Whether the pixel buffer holds exactly width * height pixels of a non-empty image.
    bool Valid() const;
    // The pixel at (x, y) as 0xRRGGBBAA; the caller keeps x and y inside the image.
    std::uint32_t At(int x, int y) const;
};

enum class Error {
    None,
    Empty,          // no bytes at all
    UnknownFormat,  // neither a JPEG nor a PNG signature
    Damaged,        // the bytes do not decode (truncated, corrupt, unsupported variant)
    TooLarge,       // sizes beyond the limits
    BadArgument,    // an invalid image or size handed to resize or encode
    OutOfMemory,
};

// What a decode (or resize, or encode) may cost. The defaults take any phone photo.
struct Limits {
    int maxDimension = 16384;                        // either side, in pixels
    std::int64_t maxPixels = 50'000'000;             // width * height
    std::size_t maxJpegMemory = 256u * 1024 * 1024;  // libjpeg's own working memory (progressive files)
    int maxJpegScans = 500;                          // more scans than this is an attack, not a photo
};

template <class T>
class Result {
public:
    static Result Success(T value) { return Result(std::move(value)); }
    static Result Failure(Error kind, std::string message) { return Result(kind, std::move(message)); }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    Error Kind() const { return kind_; }
    const std::string& Message() const { return message_; }
    // The value; only after Ok() said so.
    const T& Value() const& { return *value_; }
    T& Value() & { return *value_; }
    T&& Value() && { return std::move(*value_); }

private:
    explicit Result(T v) : value_(std::move(v)) {}
    Result(Error k, std::string m) : kind_(k), message_(std::move(m)) {}
    std::optional<T> value_;
    Error kind_ = Error::None;
    std::string message_;
};

enum class Format { Unknown, Jpeg, Png };
// By the signature at the start of the bytes.
Format DetectFormat(std::span<const std::uint8_t> bytes);

// JPEG (baseline or progressive; grey, YCbCr, RGB, CMYK) or PNG (any bit depth, palette,
// grey, alpha, interlaced) into RGBA. A truncated file is Damaged, not a grey-filled picture.
Result<Image> Decode(std::span<const std::uint8_t> bytes, const Limits& limits = {});

// A new image of exactly width x height, stretched (proportions not kept) with a linear
// filter that averages over the source when shrinking.
Result<Image> Resize(const Image& source, int width, int height, const Limits& limits = {});

// JPEG at a quality from 0 to 100 (values outside are clamped). JPEG has no alpha: the colour
// channels are written as they stand.
Result<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality);
// PNG with alpha, lossless.
Result<std::vector<std::uint8_t>> EncodePng(const Image& image);

}  // namespace imaging
