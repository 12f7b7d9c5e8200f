// ImageCache: asset images (SVG or PNG under assets/images) and stored photos, rendered
// at the device pixels they are drawn at and kept under a key with the pixel ratio.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QSizeF>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

class Log;
class QSvgRenderer;

namespace desktop {

class ImageCache {
public:
    ImageCache(std::filesystem::path assetsDir, Log* log);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The asset's own size (its shape for preserving the aspect); nullopt when there is none.
    std::optional<QSizeF> AssetSize(const std::string& name);
    // The asset stretched over `pixels`, its colours multiplied by `tint`'s.
    QImage Asset(const std::string& name, QSize pixels, qreal ratio, const QColor& tint);

    std::optional<QSizeF> PhotoSize(const std::string& path);
    // The photo over `pixels`: cropped about its centre to the shape (crop) or stretched.
    QImage Photo(const std::string& path, QSize pixels, qreal ratio, bool crop, const QColor& tint);

    std::size_t CachedImages() const { return scaled_.size(); }

private:
    struct Source {
        std::unique_ptr<QSvgRenderer> svg;
        QImage raster;
        QSizeF size;
        std::filesystem::file_time_type stamp{};
        bool found = false;
    };
    Source& AssetSource(const std::string& name);
    Source& PhotoSource(const std::string& path);
    QImage* Cached(const std::string& key);
    QImage& Store(std::string key, QImage image);

    std::filesystem::path assetsDir_;
    Log* log_;
    std::unordered_map<std::string, Source> assets_;
    std::unordered_map<std::string, Source> photos_;
    std::unordered_map<std::string, QImage> scaled_;
    std::set<std::string> reported_;
};

// Multiplies the image's colour channels by the colour's (its alpha is the painter's business).
void MultiplyColor(QImage& image, const QColor& tint);

}  // namespace desktop
