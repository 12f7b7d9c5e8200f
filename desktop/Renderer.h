// Renderer: draws the model's draw list with QPainter: the canvas scaled into the viewport,
// black bars around it. Needs no window, so tests render into images.
#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

#include <filesystem>
#include <memory>
#include <unordered_set>
#include <vector>

#include "desktop/IconFont.h"
#include "desktop/ImageCache.h"
#include "desktop/TextEngine.h"
#include "platform/ui/Ui.h"

class QPainter;

namespace desktop {

class ViewMapping;

QColor ToQColor(ui::Color c);

class Renderer {
public:
    Renderer(std::shared_ptr<TextEngine> text, std::filesystem::path assetsDir, Log* log);

    // Draws the whole target of that logical size: the bars, then every item over the
    // canvas area (which is left as it was where nothing covers it).
    void Render(QPainter& painter, const ui::Ui& ui, QSizeF logicalSize);
    // Renders into a new image of logicalSize x ratio pixels, transparent under the canvas.
    QImage RenderImage(const ui::Ui& ui, QSize logicalSize, qreal ratio);

    // Graphics drawn by someone else for now (the text of a field being edited).
    void SetHidden(std::vector<const ui::Graphic*> graphics);

    TextEngine& Text() { return *text_; }
    ImageCache& Images() { return images_; }

private:
    void DrawImage(QPainter& p, const ViewMapping& map, const ui::DrawItem& item, const ui::Image& image);
    void DrawText(QPainter& p, const ViewMapping& map, const ui::DrawItem& item, const ui::Text& text);

    std::shared_ptr<TextEngine> text_;
    IconFont icons_;
    ImageCache images_;
    Log* log_;
    std::unordered_set<const ui::Graphic*> hidden_;
    std::unordered_set<std::string> reported_;
    std::vector<ui::DrawItem> items_;
};

}  // namespace desktop
