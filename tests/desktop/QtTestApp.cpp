// QtTestApp: one offscreen QApplication per test process, and the scene fixture.
#include "QtTestApp.h"

#include <QApplication>

#include <fstream>

// Sets up Qt once for the test process and gives tests a small scene to draw and measure. The
// first call creates the application and loads the fonts; RenderFixture makes that call while
// building its text engine, before its renderer exists. Tests add nodes and asset files, Render
// runs a frame and draws, and PixelAt and InkBounds read the image in logical pixels.
const desktop::FontSet& QtTestFonts() {
    // Qt allows one application object per process; every test shares it. It is never
    // destroyed: at exit, after the thread storage it needs has gone, that would crash.
    static int argc = 1;
    // QApplication keeps using argc and argv for its whole life, so they are static too.
    static char name[] = "desktop_tests";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static QApplication* app = new QApplication(argc, argv);
    static const desktop::FontSet fonts = desktop::LoadFonts();
    return fonts;
}

RenderFixture::RenderFixture()
    : text(std::make_shared<desktop::TextEngine>(QtTestFonts(), assets.path())),
      renderer(text, assets.path(), &t.log()),
      layer(u.SceneRoot().AddChild("Layer")) {
    u.SetTextMeasurer(std::make_unique<desktop::QtTextMeasurer>(text));
    layer.SetStretch();
    layer.Add<ui::Canvas>();
}

ui::Image& RenderFixture::Colour(ui::Node& parent, const char* name, ui::Vec2 pos, ui::Vec2 size, ui::Color color) {
    ui::Node& n = parent.AddChild(name);
    n.Place({0.5f, 0.5f}, pos, size);
    auto& image = n.Add<ui::Image>();
    image.SetColor(color);
    return image;
}

ui::Text& RenderFixture::Label(ui::Node& parent, const char* name, ui::Vec2 pos, ui::Vec2 size, std::string content) {
    ui::Node& n = parent.AddChild(name);
    n.Place({0.5f, 0.5f}, pos, size);
    auto& label = n.Add<ui::Text>();
    label.SetText(std::move(content));
    return label;
}

void RenderFixture::WriteAsset(const std::string& relative, const std::string& content) const {
    const auto path = assets.path() / relative;
    // The relative path may name subfolders; the temporary stream below closes the file before the
    // method returns.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

QImage RenderFixture::Render(QSize logicalSize, qreal ratio) {
    u.Tick(1.0f / 60.0f);
    return renderer.RenderImage(u, logicalSize, ratio);
}

// Scales by the image's ratio and truncates: 10.5 at ratio 2 reads pixel 21.
QColor PixelAt(const QImage& image, QPointF logical) {
    const qreal r = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(logical.x() * r), static_cast<int>(logical.y() * r));
}

QRectF InkBounds(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Still -1 when no pixel had ink. Otherwise both edges are inclusive, hence the + 1: columns 4
    // to 7 at ratio 2 give left 2, width 2.
    if (right < 0) return {};
    const qreal r = image.devicePixelRatio();
    return QRectF(left / r, top / r, (right - left + 1) / r, (bottom - top + 1) / r);
}
