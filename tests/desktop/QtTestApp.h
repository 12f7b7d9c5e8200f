// QtTestApp: the Qt application and fonts the desktop tests need, and small scene helpers.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/Fonts.h"
#include "desktop/Renderer.h"
#include "desktop/TextEngine.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

// The process's one QApplication (offscreen) with the game's fonts loaded; made on first use.
const desktop::FontSet& QtTestFonts();

// A test's own scene on a fresh run: a full-canvas layer to add nodes to, a renderer with a
// temporary assets folder the test can put files in.
struct RenderFixture {
    RenderFixture();
    TestGame t;
    TempDir assets;
    ui::Ui u{t.game()};
    std::shared_ptr<desktop::TextEngine> text;
    desktop::Renderer renderer;
    ui::Node& layer;

    ui::Image& Colour(ui::Node& parent, const char* name, ui::Vec2 pos, ui::Vec2 size, ui::Color color);
    ui::Text& Label(ui::Node& parent, const char* name, ui::Vec2 pos, ui::Vec2 size, std::string text);
    void WriteAsset(const std::string& relative, const std::string& content) const;
    // Renders at that logical size and ratio after a frame of layout.
    QImage Render(QSize logicalSize, qreal ratio);
};

// The colour at a point given in logical pixels.
QColor PixelAt(const QImage& image, QPointF logical);
// The logical-pixel bounds of the pixels that differ from transparent; empty when none do.
QRectF InkBounds(const QImage& image);
