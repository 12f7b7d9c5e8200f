// TextEngine: lays out the game's texts with Qt's rich-text engine, in canvas units, and
// keeps the layouts; the renderer draws them and the model measures with the same ones.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTextDocument>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "desktop/Fonts.h"
#include "platform/ui/Ui.h"

class QPainter;

namespace desktop {

// One text laid out for a rectangle's width, in canvas units with y down.
struct TextLayout {
    std::unique_ptr<QTextDocument> document;
    float fontSize = 0;  // after auto-sizing
    QSizeF size;         // what the text takes
};

class TextEngine {
public:
    TextEngine(FontSet fonts, std::filesystem::path assetsDir);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // The text laid out to be drawn in a rectangle of that size; kept until the cache fills.
    const TextLayout& Layout(const ui::Text& text, ui::Vec2 rectSize);
    // The size the text takes at a font size, wrapped at maxWidth when it wraps (<= 0: no limit).
    ui::Vec2 Measure(const ui::Text& text, float fontSize, float maxWidth);
    // Draws a layout aligned in `rect` (painter units), `scale` painter units per canvas unit
    // across and down.
    static void Draw(QPainter& painter, const TextLayout& layout, ui::TextAnchor alignment, const QRectF& rect, QPointF scale,
                     const QColor& color);

    std::size_t CachedLayouts() const { return layouts_.size(); }
    const FontSet& Fonts() const { return fonts_; }

private:
    // The text's own string, or `shown` in its place (an elided one).
    std::unique_ptr<QTextDocument> Build(const ui::Text& text, float fontSize, float wrapWidth, const std::string* shown = nullptr);
    // The resource name of a sprite of a sheet ("" the shared one), or empty when there is none.
    QString SpriteUrl(const std::string& sheet, const std::string& sprite);

    FontSet fonts_;
    std::filesystem::path assetsDir_;
    std::unordered_map<std::string, std::unique_ptr<TextLayout>> layouts_;
    std::unordered_map<std::string, ui::Vec2> measures_;
    std::unordered_map<std::string, QImage> sprites_;  // a null image: no such sprite
};

// The model's text measurer, backed by the engine the renderer draws with.
class QtTextMeasurer final : public ui::TextMeasurer {
public:
    explicit QtTextMeasurer(std::shared_ptr<TextEngine> engine) : engine_(std::move(engine)) {}
    ui::Vec2 Measure(const ui::Text& text, float fontSize, float maxWidth) override {
        return engine_->Measure(text, fontSize, maxWidth);
    }

private:
    std::shared_ptr<TextEngine> engine_;
};

}  // namespace desktop
