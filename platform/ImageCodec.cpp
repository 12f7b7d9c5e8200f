// ImageCodec: libjpeg-turbo and libpng behind checked sizes and plain results.
//
// libjpeg reports errors by calling back; the documented way out is a longjmp. Everything that
// can jump runs in the Run* functions below, which keep their state in a caller-owned struct
// and hold no objects with destructors, so a jump skips nothing; the struct's destructor
// releases the library's state whichever way the run ended.
//
// Sections: images and formats - JPEG decode - PNG decode - resize - JPEG encode - PNG encode.
#include "ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace imaging {

// ---------------------------------------------------------------- images and formats

bool Image::Valid() const {
    return width > 0 && height > 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

std::uint32_t Image::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return (std::uint32_t{pixels[i]} << 24) | (std::uint32_t{pixels[i + 1]} << 16) | (std::uint32_t{pixels[i + 2]} << 8) |
           std::uint32_t{pixels[i + 3]};
}

Format DetectFormat(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return Format::Png;
    return Format::Unknown;
}

namespace {

std::string SizeText(std::int64_t w, std::int64_t h) { return std::to_string(w) + " x " + std::to_string(h); }

// Nothing for sizes within the limits, else why not.
std::optional<std::string> CheckSize(std::int64_t w, std::int64_t h, const Limits& limits) {
    if (w <= 0 || h <= 0) return "the image has no pixels (" + SizeText(w, h) + ")";
    if (w > limits.maxDimension || h > limits.maxDimension || w * h > limits.maxPixels)
        return "the image is too large (" + SizeText(w, h) + ")";
    return std::nullopt;
}

// ---------------------------------------------------------------- JPEG decode

struct JpegErrorManager {
    jpeg_error_mgr pub;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    Error kind;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr cinfo, Error kind) {
    auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    err->kind = kind;
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void OnJpegError(j_common_ptr cinfo) {
    const int code = cinfo->err->msg_code;
    JumpOut(cinfo, code == JERR_OUT_OF_MEMORY ? Error::OutOfMemory : code == JERR_NO_BACKING_STORE ? Error::TooLarge : Error::Damaged);
}

// Warnings are level -1. A file that ends early is damaged: without this libjpeg would pad
// the missing rows with grey and call it a success.
void OnJpegMessage(j_common_ptr cinfo, int level) {
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) JumpOut(cinfo, Error::Damaged);
}

struct JpegProgress {
    jpeg_progress_mgr pub;
    int maxScans;
};

// A progressive file may repeat scans over the whole picture without end; count them.
void OnJpegProgress(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor) return;
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    const auto* p = reinterpret_cast<JpegProgress*>(cinfo->progress);
    if (d->input_scan_number > p->maxScans) {
        auto* err = reinterpret_cast<JpegErrorManager*>(cinfo->err);
        err->kind = Error::TooLarge;
        std::snprintf(err->message, sizeof err->message, "more than %d scans", p->maxScans);
        std::longjmp(err->jump, 1);
    }
}

struct JpegReader {
    jpeg_decompress_struct cinfo{};
    JpegErrorManager err{};
    JpegProgress progress{};
    bool created = false;
    std::string failure;  // set by RunJpegDecode before a failure that is not libjpeg's
    JpegReader() = default;
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() {
        if (created) jpeg_destroy_decompress(&cinfo);
    }
};

void CmykToRgba(std::vector<std::uint8_t>& px, bool inverted) {
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        unsigned c = px[i], m = px[i + 1], y = px[i + 2], k = px[i + 3];
        // Adobe's files store the inks inverted; plain CMYK stores them as they are.
        if (!inverted) {
            c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        }
        px[i] = static_cast<std::uint8_t>((c * k + 127) / 255);
        px[i + 1] = static_cast<std::uint8_t>((m * k + 127) / 255);
        px[i + 2] = static_cast<std::uint8_t>((y * k + 127) / 255);
        px[i + 3] = 255;
    }
}

// Error::None on success; the reader's err (or failure) says why not.
Error RunJpegDecode(JpegReader& r, std::span<const std::uint8_t> bytes, const Limits& limits, Image& out) {
    r.cinfo.err = jpeg_std_error(&r.err.pub);
    r.err.pub.error_exit = OnJpegError;
    r.err.pub.emit_message = OnJpegMessage;
    if (setjmp(r.err.jump)) return r.err.kind;

    jpeg_create_decompress(&r.cinfo);
    r.created = true;
    r.cinfo.mem->max_memory_to_use = static_cast<long>(limits.maxJpegMemory);
    r.progress.pub.progress_monitor = OnJpegProgress;
    r.progress.maxScans = limits.maxJpegScans;
    r.cinfo.progress = &r.progress.pub;
    jpeg_mem_src(&r.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&r.cinfo, TRUE);

    if (auto why = CheckSize(r.cinfo.image_width, r.cinfo.image_height, limits)) {
        r.failure = *why;
        return Error::TooLarge;
    }
    const bool cmyk = r.cinfo.jpeg_color_space == JCS_CMYK || r.cinfo.jpeg_color_space == JCS_YCCK;
    r.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&r.cinfo);
    if (r.cinfo.output_components != 4) {
        r.failure = "unexpected colour layout";
        return Error::Damaged;
    }

    out.width = static_cast<int>(r.cinfo.output_width);
    out.height = static_cast<int>(r.cinfo.output_height);
    const std::size_t stride = static_cast<std::size_t>(out.width) * 4u;
    out.pixels.resize(stride * static_cast<std::size_t>(out.height));  // a bad_alloc leaves by exception, not by a jump
    while (r.cinfo.output_scanline < r.cinfo.output_height) {
        JSAMPROW row = out.pixels.data() + stride * r.cinfo.output_scanline;
        jpeg_read_scanlines(&r.cinfo, &row, 1);
    }
    if (cmyk) CmykToRgba(out.pixels, r.cinfo.saw_Adobe_marker != 0);
    // Every row is in; what may follow the last scan does not change the picture.
    return Error::None;
}

Result<Image> DecodeJpeg(std::span<const std::uint8_t> bytes, const Limits& limits) {
    JpegReader reader;
    Image image;
    try {
        const Error e = RunJpegDecode(reader, bytes, limits, image);
        if (e == Error::None) return Result<Image>::Success(std::move(image));
        return Result<Image>::Failure(e, "JPEG: " + (reader.failure.empty() ? std::string(reader.err.message) : reader.failure));
    } catch (const std::bad_alloc&) {
        return Result<Image>::Failure(Error::OutOfMemory, "JPEG: out of memory");
    }
}

// ---------------------------------------------------------------- PNG decode

struct PngReader {
    png_image image{};
    PngReader() { image.version = PNG_IMAGE_VERSION; }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&image); }  // a no-op once libpng has freed it itself
};

Result<Image> DecodePng(std::span<const std::uint8_t> bytes, const Limits& limits) {
    PngReader reader;
    png_image& png = reader.image;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return Result<Image>::Failure(Error::Damaged, std::string("PNG: ") + png.message);
    if (auto why = CheckSize(png.width, png.height, limits)) return Result<Image>::Failure(Error::TooLarge, "PNG: " + *why);
    png.format = PNG_FORMAT_RGBA;
    Image out;
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    try {
        out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4u);
    } catch (const std::bad_alloc&) {
        return Result<Image>::Failure(Error::OutOfMemory, "PNG: out of memory");
    }
    if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr))
        return Result<Image>::Failure(Error::Damaged, std::string("PNG: ") + png.message);
    return Result<Image>::Success(std::move(out));
}

}  // namespace

Result<Image> Decode(std::span<const std::uint8_t> bytes, const Limits& limits) {
    if (bytes.empty()) return Result<Image>::Failure(Error::Empty, "no image data");
    switch (DetectFormat(bytes)) {
        case Format::Jpeg: return DecodeJpeg(bytes, limits);
        case Format::Png: return DecodePng(bytes, limits);
        case Format::Unknown: break;
    }
    return Result<Image>::Failure(Error::UnknownFormat, "not a JPEG or PNG image");
}

// ---------------------------------------------------------------- resize

namespace {

// The source samples and weights that make one output sample along an axis.
struct Taps {
    std::vector<int> first;     // per output sample: its first source index
    std::vector<int> count;     // per output sample: how many source samples
    std::vector<float> weight;  // `count` weights per output sample, back to back
    std::vector<std::size_t> offset;
};

// A triangle filter centred on each output sample, widened by the scale when shrinking so
// that every source sample counts (a box-like average) rather than a few being picked.
Taps MakeTaps(int sourceSize, int targetSize) {
    Taps t;
    const double scale = static_cast<double>(sourceSize) / targetSize;
    const double support = std::max(1.0, scale);
    t.first.resize(static_cast<std::size_t>(targetSize));
    t.count.resize(static_cast<std::size_t>(targetSize));
    t.offset.resize(static_cast<std::size_t>(targetSize));
    for (int i = 0; i < targetSize; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        int lo = static_cast<int>(std::floor(centre - support)) + 1;
        int hi = static_cast<int>(std::ceil(centre + support)) - 1;
        lo = std::clamp(lo, 0, sourceSize - 1);
        hi = std::clamp(hi, 0, sourceSize - 1);
        const std::size_t at = t.weight.size();
        double sum = 0;
        for (int s = lo; s <= hi; ++s) {
            const double w = std::max(0.0, 1.0 - std::abs(s - centre) / support);
            t.weight.push_back(static_cast<float>(w));
            sum += w;
        }
        if (sum <= 0) {  // a sample outside every tap (edges): take the nearest
            t.weight.resize(at);
            lo = hi = std::clamp(static_cast<int>(std::lround(centre)), 0, sourceSize - 1);
            t.weight.push_back(1.0f);
            sum = 1;
        }
        for (std::size_t k = at; k < t.weight.size(); ++k) t.weight[k] = static_cast<float>(t.weight[k] / sum);
        const auto u = static_cast<std::size_t>(i);
        t.first[u] = lo;
        t.count[u] = hi - lo + 1;
        t.offset[u] = at;
    }
    return t;
}

// Filters `lines` lines into lines of t.first.size() samples. Positions count samples (four
// floats each): `step` apart along a line and `lineStep` apart between lines, likewise
// outStep and outLineStep in `out`. load(position, rgba) reads one premultiplied sample.
template <class Load>
void FilterAxis(const Load& load, std::size_t step, std::size_t lineStep, std::size_t lines, const Taps& t, std::vector<float>& out,
                std::size_t outStep, std::size_t outLineStep) {
    for (std::size_t line = 0; line < lines; ++line) {
        for (std::size_t i = 0; i < t.first.size(); ++i) {
            float acc[4] = {0, 0, 0, 0};
            float sample[4];
            const float* w = t.weight.data() + t.offset[i];
            std::size_t at = line * lineStep + static_cast<std::size_t>(t.first[i]) * step;
            for (int k = 0; k < t.count[i]; ++k, at += step) {
                load(at, sample);
                for (int c = 0; c < 4; ++c) acc[c] += w[k] * sample[c];
            }
            float* dst = out.data() + (line * outLineStep + i * outStep) * 4;
            for (int c = 0; c < 4; ++c) dst[c] = acc[c];
        }
    }
}

}  // namespace

Result<Image> Resize(const Image& source, int width, int height, const Limits& limits) {
    if (!source.Valid()) return Result<Image>::Failure(Error::BadArgument, "resize: the source image is empty or inconsistent");
    if (auto why = CheckSize(width, height, limits)) return Result<Image>::Failure(Error::BadArgument, "resize: " + *why);
    if (auto why = CheckSize(source.width, source.height, limits)) return Result<Image>::Failure(Error::TooLarge, "resize: " + *why);
    try {
        const auto sw = static_cast<std::size_t>(source.width), sh = static_cast<std::size_t>(source.height);
        const auto dw = static_cast<std::size_t>(width), dh = static_cast<std::size_t>(height);
        // Premultiplied, so the colour of transparent pixels does not bleed into their neighbours.
        const std::uint8_t* px = source.pixels.data();
        auto fromSource = [px](std::size_t at, float* rgba) {
            const std::uint8_t* p = px + at * 4;
            const float a = p[3] / 255.0f;
            rgba[0] = p[0] * a;
            rgba[1] = p[1] * a;
            rgba[2] = p[2] * a;
            rgba[3] = p[3];
        };
        const Taps across = MakeTaps(source.width, width), down = MakeTaps(source.height, height);
        std::vector<float> out(dw * dh * 4);
        // Filter first along the axis that leaves the smaller picture in between.
        std::vector<float> mid(std::min(dw * sh, sw * dh) * 4);
        auto fromMid = [&mid](std::size_t at, float* rgba) { std::copy_n(mid.data() + at * 4, 4, rgba); };
        if (dw * sh <= sw * dh) {
            FilterAxis(fromSource, 1, sw, sh, across, mid, 1, dw);  // rows, into dw x sh
            FilterAxis(fromMid, dw, 1, dw, down, out, dw, 1);       // then columns
        } else {
            FilterAxis(fromSource, sw, 1, sw, down, mid, sw, 1);  // columns, into sw x dh
            FilterAxis(fromMid, 1, sw, dh, across, out, 1, dw);   // then rows
        }
        Image result;
        result.width = width;
        result.height = height;
        result.pixels.resize(dw * dh * 4);
        auto toByte = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
        for (std::size_t i = 0; i < dw * dh; ++i) {
            const float a = out[i * 4 + 3];
            const float unpremultiply = a > 0.0f ? 255.0f / a : 0.0f;
            for (std::size_t c = 0; c < 3; ++c) result.pixels[i * 4 + c] = toByte(out[i * 4 + c] * unpremultiply);
            result.pixels[i * 4 + 3] = toByte(a);
        }
        return Result<Image>::Success(std::move(result));
    } catch (const std::bad_alloc&) {
        return Result<Image>::Failure(Error::OutOfMemory, "resize: out of memory");
    }
}

// ---------------------------------------------------------------- JPEG encode

namespace {

// Writes into a vector that grows as libjpeg asks for room.
struct VectorDestination {
    jpeg_destination_mgr pub;
    std::vector<std::uint8_t>* out;
};

void GrowDestination(j_compress_ptr cinfo, std::size_t used) {
    auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    bool grown = true;
    try {
        d->out->resize(std::max<std::size_t>(64 * 1024, d->out->size() * 2));
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) {  // leaves by the error manager's jump
        cinfo->err->msg_code = JERR_OUT_OF_MEMORY;
        cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo));
    }
    d->pub.next_output_byte = d->out->data() + used;
    d->pub.free_in_buffer = d->out->size() - used;
}

void InitDestination(j_compress_ptr cinfo) { GrowDestination(cinfo, 0); }

boolean EmptyDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    GrowDestination(cinfo, d->out->size());  // libjpeg hands the whole buffer back when it is full
    return TRUE;
}

void TermDestination(j_compress_ptr cinfo) {
    auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
    d->out->resize(d->out->size() - d->pub.free_in_buffer);
}

struct JpegWriter {
    jpeg_compress_struct cinfo{};
    JpegErrorManager err{};
    VectorDestination dest{};
    bool created = false;
    JpegWriter() = default;
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;
    ~JpegWriter() {
        if (created) jpeg_destroy_compress(&cinfo);
    }
};

Error RunJpegEncode(JpegWriter& w, const Image& image, int quality, std::vector<std::uint8_t>& out) {
    w.cinfo.err = jpeg_std_error(&w.err.pub);
    w.err.pub.error_exit = OnJpegError;
    if (setjmp(w.err.jump)) return w.err.kind;

    jpeg_create_compress(&w.cinfo);
    w.created = true;
    w.dest.out = &out;
    w.dest.pub.init_destination = InitDestination;
    w.dest.pub.empty_output_buffer = EmptyDestination;
    w.dest.pub.term_destination = TermDestination;
    w.cinfo.dest = &w.dest.pub;
    w.cinfo.image_width = static_cast<JDIMENSION>(image.width);
    w.cinfo.image_height = static_cast<JDIMENSION>(image.height);
    w.cinfo.input_components = 4;
    w.cinfo.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&w.cinfo);
    jpeg_set_quality(&w.cinfo, quality, TRUE);
    jpeg_start_compress(&w.cinfo, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4u;
    while (w.cinfo.next_scanline < w.cinfo.image_height) {
        // libjpeg only reads the row; its interface is older than const.
        JSAMPROW row = const_cast<std::uint8_t*>(image.pixels.data()) + stride * w.cinfo.next_scanline;
        jpeg_write_scanlines(&w.cinfo, &row, 1);
    }
    jpeg_finish_compress(&w.cinfo);
    return Error::None;
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodeJpeg(const Image& image, int quality) {
    using R = Result<std::vector<std::uint8_t>>;
    if (!image.Valid()) return R::Failure(Error::BadArgument, "JPEG: the image is empty or inconsistent");
    // JPEG's own limit on either side.
    if (image.width > JPEG_MAX_DIMENSION || image.height > JPEG_MAX_DIMENSION)
        return R::Failure(Error::TooLarge, "JPEG: the image is too large (" + SizeText(image.width, image.height) + ")");
    quality = std::clamp(quality, 0, 100);
    JpegWriter writer;
    std::vector<std::uint8_t> out;
    const Error e = RunJpegEncode(writer, image, quality, out);
    if (e != Error::None) return R::Failure(e, std::string("JPEG: ") + writer.err.message);
    return R::Success(std::move(out));
}

// ---------------------------------------------------------------- PNG encode

Result<std::vector<std::uint8_t>> EncodePng(const Image& image) {
    using R = Result<std::vector<std::uint8_t>>;
    if (!image.Valid()) return R::Failure(Error::BadArgument, "PNG: the image is empty or inconsistent");
    PngReader writer;  // the same png_image bookkeeping serves for writing
    png_image& png = writer.image;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    try {
        png_alloc_size_t size = 0;
        if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
            return R::Failure(Error::BadArgument, std::string("PNG: ") + png.message);
        std::vector<std::uint8_t> out(size);
        if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr))
            return R::Failure(Error::BadArgument, std::string("PNG: ") + png.message);
        out.resize(size);
        return R::Success(std::move(out));
    } catch (const std::bad_alloc&) {
        return R::Failure(Error::OutOfMemory, "PNG: out of memory");
    }
}

}  // namespace imaging
