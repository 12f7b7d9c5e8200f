// A screen like the game's (status bar, cards, rich text, icons, a photo, a tab bar) drawn at
// two pixel ratios: the same picture at both, nothing missing. CHARTBOUND_DEMO_PNG=FILE
// keeps the ratio-2 picture for a look.
#include <gtest/gtest.h>

#include <QPainter>

#include <cstdlib>

#include "QtTestApp.h"

namespace {

using ui::Color;

// The constructor prepares the picture files first and builds the node tree last, because the tree
// refers to them. Sizes and positions are in units of a 1080 by 1920 screen.
struct Demo : RenderFixture {
    Demo() {
        QImage photo(256, 256, QImage::Format_RGB32);
        QPainter p(&photo);
        QLinearGradient g(0, 0, 256, 256);
        g.setColorAt(0, QColor("#FFB020"));
        g.setColorAt(1, QColor("#FF5A5F"));
        p.fillRect(photo.rect(), g);
        // Painting is finished before the image is saved.
        p.end();
        photoPath = (assets.path() / "avatar.png").string();
        photo.save(QString::fromStdString(photoPath));
        WriteAsset("images/sprites/coin.svg",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4.5" fill="#FFB020"/></svg>)");
        // copy_file creates no folders, so the images folder must exist by this point.
        std::filesystem::copy_file(std::filesystem::path(ASSETS_DIR) / "images" / "app-icon.svg", assets.path() / "images" / "app-icon.svg");
        Build();
    }

    // The anchor is passed to Place twice, so the same point of parent and box is pinned together
    // and pos is the gap between them. With {0.5, 1} and {0, -168} the box's top edge lies 168
    // below the parent's top.
    ui::Node& Box(ui::Node& parent, const char* name, ui::Vec2 anchor, ui::Vec2 pos, ui::Vec2 size, const char* colour, float radius = 0) {
        ui::Node& n = parent.AddChild(name);
        n.Place(anchor, pos, size, anchor);
        auto& image = n.Add<ui::Image>();
        image.SetColor(Color::Hex(colour));
        image.cornerRadius = radius;
        return n;
    }
    // Text fills its parent except for 48 units at the left and right. Callers that give the text
    // a box of its own drop these margins with a plain SetStretch(). The returned reference lets
    // them set further options.
    ui::Text& Words(ui::Node& parent, const char* name, std::string content, float size, ui::TextAnchor align, const char* colour = "#F2F4F8") {
        ui::Node& n = parent.AddChild(name);
        n.SetStretch(48, 0, 48, 0);
        auto& words = n.Add<ui::Text>();
        words.SetText(std::move(content));
        words.SetFontSize(size);
        words.alignment = align;
        words.SetColor(Color::Hex(colour));
        return words;
    }
    void Icon(ui::Node& parent, const char* name, const char* glyph, ui::Vec2 anchor, ui::Vec2 pos, float size, const char* colour) {
        Box(parent, name, anchor, pos, {size, size}, colour).Get<ui::Image>()->SetAsset(glyph);
    }

    // The background goes in first so that everything added later lies over it.
    void Build() {
        Box(layer, "Bg", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, "#0E1014");
        ui::Node& status = Box(layer, "Status", {0.5f, 1}, {0, 0}, {1080, 120}, "#181B22");
        Words(status, "Date", "Mon 14 Mar, Year 2", 34, ui::TextAnchor::MiddleLeft, "#A3AAB8");
        // The sprite name "coin" refers to the SVG written by the constructor.
        Words(status, "Money", R"(<color=#3DDC84>$12,480</color>  <sprite name="coin"> 37)", 38, ui::TextAnchor::MiddleRight).tabularFigures = true;

        ui::Node& hero = Box(layer, "Hero", {0.5f, 1}, {0, -168}, {984, 420}, "#181B22", 32);
        // A radius of 100 is half of the 200 side, which makes the square photo a circle.
        Box(hero, "Avatar", {0, 1}, {48, -48}, {200, 200}, "#FFFFFF", 100).Get<ui::Image>()->SetPhoto(photoPath);
        ui::Node& heading = hero.AddChild("Heading");
        // The heading starts 32 right of the avatar: 48 + 200 + 32 = 280.
        heading.Place({0, 1}, {280, -48}, {660, 200}, {0, 1});
        Words(heading, "Name", "<font=\"Inter-SemiBold\">Nova Reyes</font><br><size=70%><color=#A3AAB8>Indie pop · 12.4K fans</color></size>", 56,
              ui::TextAnchor::UpperLeft)
            .node()
            .SetStretch();
        auto& bar = *Box(hero, "Energy", {0.5f, 0}, {0, 64}, {888, 40}, "#7C5CFF", 20).Get<ui::Image>();
        bar.fill = ui::Image::Fill::Horizontal;
        // The bar shows 0.7 of its 888 width, about 622 units, in step with the "70 / 100" label
        // below.
        bar.SetFillAmount(0.7f);
        // Same rectangle as the bar but with a fully transparent fill, so only the outline shows
        // and marks the full length.
        Box(hero, "EnergyTrack", {0.5f, 0}, {0, 64}, {888, 40}, "#00000000", 20).Get<ui::Image>()->outline = 3;
        hero.Find("EnergyTrack")->Get<ui::Image>()->outlineColor = Color::Hex("#2C3140");
        Icon(hero, "Bolt", "fa:bolt", {0, 0}, {48, 124}, 56, "#FFB020");
        ui::Node& energyText = hero.AddChild("EnergyText");
        // Shares the bolt's offset of 124 and height of 56, and starts 16 past it: 48 + 56 + 16 =
        // 120.
        energyText.Place({0, 0}, {120, 124}, {800, 56}, {0, 0});
        Words(energyText, "Label", "Energy <b>70</b> / 100", 34, ui::TextAnchor::MiddleLeft, "#A3AAB8").node().SetStretch();

        // Columns are glyph, title and detail. The title also names the row's node.
        const char* rows[][3] = {{"fa:music", "Midnight Drive", "<color=#3DDC84>+1,204 streams</color>"},
                                 {"fa:microphone", "Paper Hearts (demo)", "Recording · day 2 of 3"},
                                 {"fa:chart-line", "Charts", "<color=#FF5A5F>▼ 3</color> to No. 18"}};
        // The first row starts 48 below the hero card: 168 + 420 + 48 = 636. Each step of 184 is a
        // row of 160 plus a gap of 24, so the tops lie at 636, 820 and 1004.
        float y = -636;
        for (auto& r : rows) {
            ui::Node& row = Box(layer, r[1], {0.5f, 1}, {0, y}, {984, 160}, "#181B22", 32);
            ui::Node& chip = Box(row, "Chip", {0, 0.5f}, {24, 0}, {112, 112}, "#222631", 20);
            chip.SetPivot({0, 0.5f});
            Icon(chip, "Glyph", r[0], {0.5f, 0.5f}, {0, 0}, 56, "#7C5CFF");
            ui::Node& textBox = row.AddChild("Words");
            // With the 48 margin from Words the text starts at 160, which is 24 past the chip's
            // right edge at 24 + 112 = 136.
            textBox.SetStretch(112, 0, 0, 0);
            Words(textBox, "Title", std::string(r[1]) + "<br><size=30><color=#A3AAB8>" + r[2] + "</color></size>", 38, ui::TextAnchor::MiddleLeft);
            y -= 184;
        }

        // 228 is the tab bar's height of 180 plus a gap of 48.
        ui::Node& button = Box(layer, "Release", {0.5f, 0}, {0, 228}, {984, 128}, "#7C5CFF", 32);
        Words(button, "Label", "<font=\"Inter-SemiBold\">Release single</font>", 44, ui::TextAnchor::MiddleCenter);
        Box(layer, "Logo", {0.5f, 0.5f}, {0, -300}, {160, 160}, "#FFFFFF").Get<ui::Image>()->SetAsset("app-icon");

        ui::Node& tabs = Box(layer, "Tabs", {0.5f, 0}, {0, 0}, {1080, 180}, "#181B22");
        const char* glyphs[] = {"fa:house", "fa:music", "fa:mobile", "fa:chart-line", "fa:wallet", "fa:gear"};
        for (int i = 0; i < 6; ++i) {
            // Six slots of 180 fill the 1080 width, with centres running from -450 to 450. The
            // first tab gets the accent colour, as if it were the open one.
            const float x = -450 + 180 * static_cast<float>(i);
            Icon(tabs, glyphs[i], glyphs[i], {0.5f, 0.5f}, {x, 20}, 64, i == 0 ? "#7C5CFF" : "#A3AAB8");
        }
    }
    std::string photoPath;
};

TEST(DemoScene, DrawsTheSameAtRatiosOneAndTwoWithNothingMissing) {
    Demo d;
    // The view is a quarter of the design size on each side, so small text and thin outlines are
    // put to the test as well.
    const QImage one = d.Render({270, 480}, 1);
    const QImage two = d.Render({270, 480}, 2);
    // Saved before any check, so the picture is there to look at when the test fails.
    if (const char* keep = std::getenv("CHARTBOUND_DEMO_PNG")) two.save(QString::fromUtf8(keep));
    // The log covers building the scene and both drawings, so a warning from any of these steps
    // fails the test.
    EXPECT_EQ(d.t.log().Count(LogLevel::Warning), 0u);
    // Scaled down, the sharper picture is the same picture: nothing moves with the ratio.
    QImage down = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double diff = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = down.pixel(x, y);
            diff += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // The mean difference per colour channel, on a scale of 0 to 255. With 270 x 480 x 3 = 388,800
    // samples the sum must stay below 1,555,200. As an average it lets smoothed edges differ by
    // more than 4, while a large shifted or missing area would push it over.
    EXPECT_LT(diff / (one.width() * one.height() * 3), 4.0);
}

}  // namespace
