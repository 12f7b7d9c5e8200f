// ImageCache: loading, scaling, cropping and tinting images once per size and ratio.
#include "desktop/ImageCache.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace desktop {

namespace {

// Limits the scaled images only; the loaded sources are not counted.
constexpr std::size_t kMaxImages = 512;

// Alpha is part of the key though MultiplyColor ignores it, so tints differing only in alpha are
// kept as separate, equal images.
std::string ColorKey(const QColor& c) { return c.name(QColor::HexArgb).toStdString(); }

std::string SizeKey(QSize pixels, qreal ratio) {
    return std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) + "@" + std::to_string(ratio);
}

// A new QImage has undefined pixels, so it must be cleared before anything is painted over it.
QImage Blank(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

// Works on premultiplied pixels, where no colour channel may exceed alpha. Factors are clamped to
// 1 at most, so that holds: 128 of alpha 128 times 0.5 gives 64, half the colour at the same
// opacity. A white tint returns early and leaves the image's format as it was.
void MultiplyColor(QImage& image, const QColor& tint) {
    const float r = static_cast<float>(std::clamp(tint.redF(), 0.0f, 1.0f));
    const float g = static_cast<float>(std::clamp(tint.greenF(), 0.0f, 1.0f));
    const float b = static_cast<float>(std::clamp(tint.blueF(), 0.0f, 1.0f));
    if (r == 1 && g == 1 && b == 1) return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto scale = [](int channel, float f) { return static_cast<int>(std::lround(static_cast<float>(channel) * f)); };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(scale(qRed(p), r), scale(qGreen(p), g), scale(qBlue(p), b), qAlpha(p));
        }
    }
}

ImageCache::ImageCache(std::filesystem::path assetsDir, Log* log) : assetsDir_(std::move(assetsDir)), log_(log) {}

ImageCache::~ImageCache() = default;

// A name is settled on its first request, found or not, so files added or changed later are not
// noticed. Entries are not erased, so the returned reference stays good as the map grows.
ImageCache::Source& ImageCache::AssetSource(const std::string& name) {
    auto [it, added] = assets_.try_emplace(name);
    Source& s = it->second;
    if (!added) return s;
    // A name with ".." anywhere in it is not looked for on disk and counts as missing.
    if (name.find("..") == std::string::npos) {
        const auto base = assetsDir_ / "images" / name;
        // The extension is appended to the string, so a dot within the name is kept.
        const auto svg = std::filesystem::path(base.string() + ".svg"), png = std::filesystem::path(base.string() + ".png");
        // The SVG wins when both exist, and one that does not parse makes the asset missing,
        // without a try at the PNG.
        if (std::filesystem::exists(svg)) {
            s.svg = std::make_unique<QSvgRenderer>(QString::fromStdString(svg.string()));
            s.found = s.svg->isValid();
            if (s.found) s.size = s.svg->defaultSize();
        } else if (std::filesystem::exists(png)) {
            s.raster = QImage(QString::fromStdString(png.string()));
            s.found = !s.raster.isNull();
            s.size = s.raster.size();
        }
    }
    if (!s.found && log_ && reported_.insert(name).second) log_->Warning("No image asset \"" + name + "\" (.svg or .png) in " + (assetsDir_ / "images").string());
    return s;
}

// Checks the file's time on every call, so even a request served from the cache touches the disk.
ImageCache::Source& ImageCache::PhotoSource(const std::string& path) {
    Source& s = photos_[path];
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(path, ec);
    if (ec) {
        // Forgetting the old picture makes a deleted photo vanish at once, and it is read afresh
        // if the file returns.
        s = Source{};
        if (log_ && reported_.insert(path).second) log_->Warning("No photo at " + path);
        return s;
    }
    // A photo can be replaced under the same name: read it again when the file changes.
    if (!s.found || s.stamp != stamp) {
        s.raster = QImage(QString::fromStdString(path));
        s.found = !s.raster.isNull();
        s.size = s.raster.size();
        s.stamp = stamp;
    }
    return s;
}

// The pointer holds only until the next Store, which may clear the map.
QImage* ImageCache::Cached(const std::string& key) {
    auto it = scaled_.find(key);
    return it == scaled_.end() ? nullptr : &it->second;
}

QImage& ImageCache::Store(std::string key, QImage image) {
    // At the limit everything goes at once, with no order of use kept; images already handed out
    // are QImage copies and stay valid.
    if (scaled_.size() >= kMaxImages) scaled_.clear();
    return scaled_.insert_or_assign(std::move(key), std::move(image)).first->second;
}

std::optional<QSizeF> ImageCache::AssetSize(const std::string& name) {
    const Source& s = AssetSource(name);
    return s.found ? std::optional(s.size) : std::nullopt;
}

QImage ImageCache::Asset(const std::string& name, QSize pixels, qreal ratio, const QColor& tint) {
    if (pixels.isEmpty()) return {};
    std::string key = "a|" + name + "|" + SizeKey(pixels, ratio) + "|" + ColorKey(tint);
    // The cache can be asked before the source because assets are not read again; Photo has to do
    // it the other way round.
    if (QImage* hit = Cached(key)) return *hit;
    Source& s = AssetSource(name);
    if (!s.found) return {};
    QImage image;
    if (s.svg) {
        image = Blank(pixels);
        // The painter ends with this block, before the pixels are tinted.
        QPainter p(&image);
        s.svg->setAspectRatioMode(Qt::IgnoreAspectRatio);
        s.svg->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    } else {
        image = s.raster.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    MultiplyColor(image, tint);
    // Set last, as the sizes above are device pixels: 200 by 100 at ratio 2 then draws as 100 by
    // 50.
    image.setDevicePixelRatio(ratio);
    return Store(std::move(key), std::move(image));
}

std::optional<QSizeF> ImageCache::PhotoSize(const std::string& path) {
    const Source& s = PhotoSource(path);
    return s.found ? std::optional(s.size) : std::nullopt;
}

QImage ImageCache::Photo(const std::string& path, QSize pixels, qreal ratio, bool crop, const QColor& tint) {
    if (pixels.isEmpty()) return {};
    Source& s = PhotoSource(path);
    if (!s.found) return {};
    // The file's time is in the key, so a replaced photo misses its old images, which stay until
    // the cache is cleared. The first letter keeps cropped, stretched and asset images apart.
    std::string key = std::string(crop ? "c|" : "p|") + path + "|" + SizeKey(pixels, ratio) + "|" + ColorKey(tint) + "|" +
                      std::to_string(s.stamp.time_since_epoch().count());
    if (QImage* hit = Cached(key)) return *hit;
    QImage source = s.raster;
    if (crop) {
        // The largest part of the photo with the target's shape, about its centre.
        const qreal want = static_cast<qreal>(pixels.width()) / pixels.height();
        const qreal have = static_cast<qreal>(source.width()) / source.height();
        QRect part = source.rect();
        // Too wide, so the sides are cut: 4000 by 3000 for a square target keeps w = 3000 from x =
        // 500. Otherwise top and bottom are cut, and equal shapes keep the full height. At least
        // one pixel is kept for extreme shapes.
        if (have > want) {
            const int w = std::max(1, static_cast<int>(std::lround(source.height() * want)));
            part = QRect((source.width() - w) / 2, 0, w, source.height());
        } else {
            const int h = std::max(1, static_cast<int>(std::lround(source.width() / want)));
            part = QRect(0, (source.height() - h) / 2, source.width(), h);
        }
        source = source.copy(part);
    }
    QImage image = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    MultiplyColor(image, tint);
    image.setDevicePixelRatio(ratio);
    return Store(std::move(key), std::move(image));
}

}  // namespace desktop
