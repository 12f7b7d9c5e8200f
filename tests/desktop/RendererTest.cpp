// Renderer: what lands where on the target, at pixel ratios 1, 1.5 and 2.
#include <gtest/gtest.h>

#include <QPainter>
#include <QStandardPaths>

#include "QtTestApp.h"

namespace {

using ui::Color;
using ui::Vec2;

// 1080 x 1920 canvas units onto 270 x 480 logical pixels: a quarter, y flipped about the centre.
constexpr QSize kPortrait{270, 480};
// Canvas coordinates count from the centre with y up, logical pixels from the top left with y
// down: (-200, 600) becomes (135 - 50, 240 - 150) = (85, 90). The result is in logical pixels, so
// code that addresses device pixels multiplies it by the ratio. It holds for a kPortrait target
// alone, where the canvas fills the image without bars.
QPointF At(Vec2 canvas) { return {135 + canvas.x / 4, 240 - canvas.y / 4}; }

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBackground = Color::Hex("#0E1014");

// Compares alpha as well as the three colours, so Qt::transparent demands a pixel that nothing was
// drawn on. The tolerance is per channel and takes up the rounding of blending. It expects rather
// than asserts, so one wrong pixel does not hide the probes after it.
void ExpectColour(const QImage& image, Vec2 canvas, QColor want, int tolerance = 2) {
    const QColor got = PixelAt(image, At(canvas));
    const auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    EXPECT_TRUE(near(got.red(), want.red()) && near(got.green(), want.green()) && near(got.blue(), want.blue()) &&
                near(got.alpha(), want.alpha()))
        << "at canvas (" << canvas.x << ", " << canvas.y << "): got " << got.name(QColor::HexArgb).toStdString() << ", want "
        << want.name(QColor::HexArgb).toStdString();
}

// The share of an image's pixels that pass a test.
template <class Pred>
double Share(const QImage& image, Pred pred) {
    // An image without pixels ends in 0 / 0, which is not a number, and no comparison with that
    // holds: an expectation on the share then fails instead of passing by accident.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += pred(image.pixelColor(x, y)) ? 1 : 0;
    return static_cast<double>(n) / (image.width() * image.height());
}

// GoogleTest builds a new object for each test and ratio, so f starts afresh every time and no
// node or cached picture carries over from one ratio to the next.
class RendererAtRatio : public ::testing::TestWithParam<qreal> {
protected:
    RenderFixture f;
    qreal Ratio() const { return GetParam(); }
};

TEST_P(RendererAtRatio, ImagesLandWhereTheCanvasPutsThemWithYUp) {
    f.Colour(f.layer, "Bg", {0, 0}, {1080, 1920}, kBackground);
    // The block spans y 500 to 700. The probe at 460 is 40 units, or 10 logical pixels, below its
    // edge, and the one at -600 would turn red if y were not flipped.
    f.Colour(f.layer, "Top", {-200, 600}, {200, 200}, kRed);
    const QImage image = f.Render(kPortrait, Ratio());
    // 270 x 480 becomes 405 x 720 at 1.5 and 540 x 960 at 2. With another size the probes would
    // read the wrong places, so the test stops here.
    ASSERT_EQ(image.size(), (QSizeF(kPortrait) * Ratio()).toSize());
    ExpectColour(image, {-200, 600}, Qt::red);
    ExpectColour(image, {-200, 600 - 140}, desktop::ToQColor(kBackground));  // just below it
    ExpectColour(image, {-200, -600}, desktop::ToQColor(kBackground));       // its mirror image is empty
}

TEST_P(RendererAtRatio, RoundedCornersStayClearAndOutlinesSitInside) {
    // The card spans -200 to 200 and has no background behind it, so what is cut away stays
    // transparent. The corner's circle is centred at (-80, 80): (-196, 196) lies about 164 units
    // from there, beyond the radius of 120.
    auto& card = f.Colour(f.layer, "Card", {0, 0}, {400, 400}, kBlue);
    card.cornerRadius = 120;
    // 24 units are 6 logical pixels, covering x -200 to -176 when drawn inwards. Drawn outwards
    // the line would cover -224 to -200, leaving -190 blue and making -212 green.
    card.outline = 24;
    card.outlineColor = Color{0, 1, 0, 1};
    const QImage image = f.Render(kPortrait, Ratio());
    ExpectColour(image, {-196, 196}, Qt::transparent);  // the corner, cut away
    ExpectColour(image, {-190, 0}, Qt::green);          // the line, inside the left edge
    ExpectColour(image, {-212, 0}, Qt::transparent);    // nothing outside it
    ExpectColour(image, {0, 0}, Qt::blue);
}

TEST_P(RendererAtRatio, GroupAlphaAndColourAlphaMultiply) {
    f.Colour(f.layer, "Bg", {0, 0}, {1080, 1920}, Color{0, 0, 0, 1});
    ui::Node& group = f.layer.AddChild("Group");
    group.SetStretch();
    group.Add<ui::CanvasGroup>().alpha = 0.5f;
    f.Colour(group, "Half", {-200, 0}, {200, 200}, Color{1, 1, 1, 1});
    f.Colour(group, "Quarter", {200, 0}, {200, 200}, Color{1, 1, 1, 0.5f});
    const QImage image = f.Render(kPortrait, Ratio());
    ExpectColour(image, {-200, 0}, QColor(128, 128, 128), 3);
    ExpectColour(image, {200, 0}, QColor(64, 64, 64), 3);
}

TEST_P(RendererAtRatio, AScrollViewClipsItsContent) {
    ui::Node& view = f.layer.AddChild("View");
    view.Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    // No RectMask is added here, so the clipping has to come from the ScrollRect itself.
    auto& scroll = view.Add<ui::ScrollRect>();
    ui::Node& content = view.AddChild("Content");
    // Anchored along the view's top edge with its pivot there, the content takes the view's width
    // and hangs down 1200 units, from y 200 to -1000. The view ends at -200, so the probe at -260
    // is inside the content but outside the view.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1200});
    scroll.content = &content;
    f.Colour(content, "Row", {0, 0}, {600, 1200}, kRed).node().SetStretch();
    const QImage image = f.Render(kPortrait, Ratio());
    ExpectColour(image, {0, 100}, Qt::red);
    ExpectColour(image, {0, -260}, Qt::transparent);  // the content goes on below the view, unseen
}

TEST_P(RendererAtRatio, FillAmountShowsPartFromTheLeftOrTheBottom) {
    // Spans x -200 to 200, so a quarter from the left ends at -100: -160 is filled and 0 is not.
    // The upright one spans y -500 to -100 and its half ends at -300, which puts -400 inside and
    // -200 outside.
    auto& across = f.Colour(f.layer, "Across", {0, 300}, {400, 200}, kRed);
    across.fill = ui::Image::Fill::Horizontal;
    across.SetFillAmount(0.25f);
    auto& up = f.Colour(f.layer, "Up", {0, -300}, {400, 400}, kRed);
    up.fill = ui::Image::Fill::Vertical;
    up.SetFillAmount(0.5f);
    const QImage image = f.Render(kPortrait, Ratio());
    ExpectColour(image, {-160, 300}, Qt::red);
    ExpectColour(image, {0, 300}, Qt::transparent);
    ExpectColour(image, {0, -400}, Qt::red);
    ExpectColour(image, {0, -200}, Qt::transparent);
}

TEST_P(RendererAtRatio, BarsFillAWiderScreenOutsideTheViewport) {
    f.Colour(f.layer, "Bg", {0, 0}, {1080, 1920}, kBackground);
    // A landscape window: the portrait canvas gets the middle, opaque black either side.
    const QImage image = f.Render({800, 450}, Ratio());
    // The height decides the scale: 1080 * 450 / 1920 = 253.125 logical pixels of canvas, leaving
    // 273.4375 on each side. The probes keep 4 pixels away from these fractional edges, because
    // the colours are compared exactly and a blended edge pixel would fail.
    const qreal canvasWidth = 1080.0 * 450 / 1920;
    const qreal left = (800 - canvasWidth) / 2;
    EXPECT_EQ(PixelAt(image, {left - 4, 225}), QColor(Qt::black));
    EXPECT_EQ(PixelAt(image, {left + canvasWidth + 4, 225}), QColor(Qt::black));
    EXPECT_EQ(PixelAt(image, {400, 225}), desktop::ToQColor(kBackground));

    // A viewport the model leaves (its screen ratio): bars above and below it too.
    f.u.SetViewport({0.25f, 0.1f, 0.5f, 0.8f});
    const QImage boxed = f.Render({800, 450}, Ratio());
    EXPECT_EQ(PixelAt(boxed, {400, 20}), QColor(Qt::black));
    EXPECT_EQ(PixelAt(boxed, {400, 430}), QColor(Qt::black));
    EXPECT_EQ(PixelAt(boxed, {400, 225}), desktop::ToQColor(kBackground));
}

TEST_P(RendererAtRatio, TextSitsWhereItsAlignmentSaysInItsColour) {
    auto& top = f.Label(f.layer, "TopLeft", {0, 400}, {800, 400}, "<color=#FF0000>Top</color>");
    top.alignment = ui::TextAnchor::UpperLeft;
    top.SetFontSize(60);
    auto& bottom = f.Label(f.layer, "BottomRight", {0, -400}, {800, 400}, "Bottom");
    bottom.alignment = ui::TextAnchor::LowerRight;
    bottom.SetFontSize(60);
    bottom.SetColor(kBlue);
    const QImage image = f.Render(kPortrait, Ratio());

    // Cuts out exactly each label's box: 800 x 400 units are 200 x 100 logical pixels, starting at
    // (35, 90) for the upper and (35, 290) for the lower. QImage::copy works in device pixels,
    // hence the factor on both position and size.
    QImage upper = image.copy(QRectF(At({-400, 600}) * Ratio(), QSizeF(200, 100) * Ratio()).toRect());
    QImage lower = image.copy(QRectF(At({-400, -200}) * Ratio(), QSizeF(200, 100) * Ratio()).toRect());
    // The limits below are the same at every ratio, in logical pixels of a 200 x 100 box, so the
    // crops have to carry the ratio they were drawn at.
    upper.setDevicePixelRatio(Ratio());
    lower.setDevicePixelRatio(Ratio());
    const QRectF topInk = InkBounds(upper), bottomInk = InkBounds(lower);
    // Empty bounds could meet the "less than" limits below without a letter drawn, so missing ink
    // ends the test first.
    ASSERT_FALSE(topInk.isEmpty());
    ASSERT_FALSE(bottomInk.isEmpty());
    EXPECT_LT(topInk.left(), 4);    // against the left edge
    EXPECT_LT(topInk.top(), 6);     // and the top
    EXPECT_GT(bottomInk.right(), 196);
    EXPECT_GT(bottomInk.bottom(), 90);  // the descender-free word sits on the line above the bottom
    // The ink of the tagged word is red, the other takes its element's colour.
    EXPECT_GT(Share(upper, [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }), 0.0);
    // One pixel of nearly pure colour is enough, since the edges of letters are blended and thin
    // strokes may have few solid pixels.
    EXPECT_GT(Share(lower, [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }), 0.0);
}

TEST_P(RendererAtRatio, PhotosFillTheirFrameCroppedOrFitInsideAndTakeRoundCorners) {
    // Twice as wide as high, red on the left and blue on the right, so a probe's colour tells
    // which part of the photo landed there. Filling a 400 x 400 frame takes a scale to 800 x 400
    // with 200 units lost at each side; fitting inside gives 400 x 200.
    QImage photo(200, 100, QImage::Format_RGB32);
    // The temporary painter ends with its statement. That matters because an image takes one
    // active painter at a time, and the photo is saved right after.
    QPainter(&photo).fillRect(0, 0, 100, 100, Qt::red);
    QPainter(&photo).fillRect(100, 0, 100, 100, Qt::blue);
    const auto path = f.assets.path() / "photo.png";
    ASSERT_TRUE(photo.save(QString::fromStdString(path.string())));
    f.Colour(f.layer, "Cover", {0, 400}, {400, 400}, Color{1, 1, 1, 1}).SetPhoto(path.string());
    auto& avatar = f.Colour(f.layer, "Avatar", {0, 0}, {400, 400}, Color{1, 1, 1, 1});
    avatar.SetPhoto(path.string());
    // Half the side, so the frame becomes a circle: (-190, 0) is 10 units inside it, while (-190,
    // 190) is about 269 from the centre and cut away.
    avatar.cornerRadius = 200;
    auto& whole = f.Colour(f.layer, "Whole", {0, -400}, {400, 400}, Color{1, 1, 1, 1});
    whole.SetPhoto(path.string());
    // The fitted picture covers y -500 to -300, so the probe at -250 is clear. It would be
    // coloured if the photo filled the frame as the two above do.
    whole.preserveAspect = true;
    const QImage image = f.Render(kPortrait, Ratio());
    ExpectColour(image, {-196, 596}, Qt::red);  // cropped: the corners are filled
    ExpectColour(image, {196, 204}, Qt::blue);
    ExpectColour(image, {-190, 0}, Qt::red);  // round, and the picture still in its place
    ExpectColour(image, {190, 0}, Qt::blue);
    ExpectColour(image, {-190, 190}, Qt::transparent);
    ExpectColour(image, {-100, -400 + 150}, Qt::transparent);  // fitted: above the picture is clear
    ExpectColour(image, {-196, -400}, Qt::red);
    ExpectColour(image, {196, -400}, Qt::blue);
}

// Emoji and symbols that Inter lacks come from the colour emoji font, in their own colours
// whatever the text's colour (another system font would draw them as white outlines or boxes),
// and take the room they are measured with: a centred line stays centred.
TEST_P(RendererAtRatio, EmojiDrawInColourFromTheEmojiFont) {
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("fonts/truetype/noto/NotoColorEmoji.ttf")).isEmpty())
        GTEST_SKIP() << "Noto Color Emoji is not installed (fonts-noto-color-emoji)";
    ASSERT_FALSE(QtTestFonts().emojiFamily.isEmpty()) << "the emoji font is there but was not loaded";
    // Single code points, some of which Unicode shows as plain text by default, then a sequence
    // held together by a zero-width joiner, a pair of regional indicators that forms a flag, and
    // an emoji between ordinary letters.
    const std::vector<std::string> shown = {"\U0001F34E", "\u26A1", "\u270C", "\u263A", "\U0001F469\u200D\U0001F3A4",
                                            "\U0001F1FA\U0001F1E6", "Go \u26A1 go"};
    for (const std::string& text : shown) {
        // A fixture for each string keeps the others' ink out of the picture that is measured.
        RenderFixture one;
        auto& label = one.Label(one.layer, "Title", {0, 0}, {1000, 300}, text);
        label.SetFontSize(120);
        label.SetColor(Color{1, 1, 1, 1});
        const QImage image = one.Render(kPortrait, Ratio());
        const QRectF ink = InkBounds(image);
        ASSERT_FALSE(ink.isEmpty()) << text << ": nothing drawn";
        // White letters and outlines have no saturation and do not count. At ratio 1 the share
        // asks for 65 of the 129600 pixels, more than a few stray ones.
        EXPECT_GT(Share(image, [](QColor c) { return c.alpha() > 200 && c.hsvSaturation() > 120 && c.value() > 80; }), 0.0005)
            << text << ": drawn without colour";
        EXPECT_NEAR(ink.center().x(), At({0, 0}).x(), 2) << text;
    }
}

// Test names may not hold a dot, so the ratio is multiplied by ten: 1.5 becomes "x15".
INSTANTIATE_TEST_SUITE_P(Ratios, RendererAtRatio, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<qreal>& p) { return "x" + std::to_string(static_cast<int>(p.param * 10)); });

// ---------------------------------------------------------------- text clipping

TEST(Renderer, UnmaskedTextOverflowsItsRectangleAndAMaskCutsIt) {
    RenderFixture f;
    auto& free = f.Label(f.layer, "Free", {0, 400}, {200, 100}, "A line far wider than its box");
    free.wrap = false;
    ui::Node& mask = f.layer.AddChild("Mask");
    mask.Place({0.5f, 0.5f}, {0, -400}, {200, 100});
    mask.Add<ui::RectMask>();
    auto& cut = f.Label(mask, "Cut", {0, 0}, {200, 100}, "A line far wider than its box");
    cut.wrap = false;
    const QImage image = f.Render(kPortrait, 1);
    // The upper half holds the free text at y 140 and the lower half the masked one at y 340. Both
    // crops start at x 0, so their ink compares directly with At, whose box edges here are 110 and
    // 160.
    const QRectF freeInk = InkBounds(image.copy(0, 0, 270, 240));
    const QRectF cutInk = InkBounds(image.copy(0, 240, 270, 240));
    EXPECT_LT(freeInk.left(), At({-100, 0}).x() - 10);  // centred, so it spills out on both sides
    EXPECT_GT(freeInk.right(), At({100, 0}).x() + 10);
    EXPECT_GE(cutInk.left(), At({-100, 0}).x() - 1);
    EXPECT_LE(cutInk.right(), At({100, 0}).x() + 1);
}

TEST(Renderer, TextIsCentredInEachOfTwoBoxesOfDifferentHeights) {
    RenderFixture f;
    // The same text and width: one layout serves both, placed in each box apart.
    f.Label(f.layer, "Short", {-270, 0}, {500, 100}, "Same");
    // Both boxes are centred at y 240 but are 25 and 200 logical pixels high. Placing one with the
    // other's offset would put its text 87.5 pixels off.
    f.Label(f.layer, "Tall", {270, 0}, {500, 800}, "Same");
    const QImage image = f.Render(kPortrait, 1);
    // The boxes end at x 130 and begin at 140, so cutting at 135 separates them. Full-height crops
    // keep the image's y.
    const QRectF shortInk = InkBounds(image.copy(0, 0, 135, 480)), tallInk = InkBounds(image.copy(135, 0, 135, 480));
    EXPECT_NEAR(shortInk.center().y(), 240, 2);
    EXPECT_NEAR(tallInk.center().y(), 240, 2);
    EXPECT_NEAR(shortInk.center().x(), At({-270, 0}).x(), 2);
}

TEST(Renderer, AScaledTextIsDrawnLargerNotReflowed) {
    RenderFixture f;
    f.Label(f.layer, "Plain", {0, 400}, {400, 200}, "Pop");
    // The scale is set on the node while box and font size stay as they were. Scaled, the box is
    // 200 x 100 logical pixels around y 340, well within the lower half measured below.
    f.Label(f.layer, "Popped", {0, -400}, {400, 200}, "Pop").node().SetLocalScale({2, 2, 1});
    const QImage image = f.Render(kPortrait, 1);
    const QRectF plain = InkBounds(image.copy(0, 0, 270, 240)), popped = InkBounds(image.copy(0, 240, 270, 240));
    EXPECT_NEAR(popped.width(), plain.width() * 2, 2);
    EXPECT_NEAR(popped.height(), plain.height() * 2, 2);
}

// ---------------------------------------------------------------- icons, assets, photos

TEST(Renderer, EveryGlyphScreensNameIsInTheIconFont) {
    // The last entry is a code point in hex instead of a name; IconCodePoint takes both.
    const char* names[] = {"house", "music", "microphone", "chart-line", "mobile", "user", "gear", "play", "plus", "xmark",
                           "check", "bell", "wallet", "bolt", "calendar", "arrow-left", "arrow-up", "arrow-down", "star",
                           "headphones", "video", "image", "trash", "pen", "circle-info", "coins", "right-from-bracket", "lock",
                           "f015"};
    desktop::IconFont font(QtTestFonts().iconFile);
    ASSERT_TRUE(font.IsValid());
    for (const char* name : names) {
        const QPainterPath glyph = font.Glyph(desktop::IconCodePoint(name), QRectF(10, 10, 100, 50));
        EXPECT_FALSE(glyph.isEmpty()) << name;
        // Fitted into the box, keeping its shape: it touches two opposite sides.
        const QRectF b = glyph.boundingRect();
        // The box is 2:1, so a square glyph comes out 50 x 50 and touches top and bottom, while
        // one wider than 2:1 reaches the full 100.
        EXPECT_TRUE(std::abs(b.width() - 100) < 0.5 || std::abs(b.height() - 50) < 0.5) << name;
        EXPECT_TRUE(QRectF(10, 10, 100, 50).adjusted(-0.5, -0.5, 0.5, 0.5).contains(b)) << name;
    }
    EXPECT_EQ(desktop::IconCodePoint("no-such-icon"), 0u);
    EXPECT_EQ(desktop::IconCodePoint("beef"), 0u);  // hex outside the glyph area
}

TEST(Renderer, IconsTakeTheColourAndAnUnknownOneIsReportedOnce) {
    RenderFixture f;
    f.Colour(f.layer, "Icon", {0, 0}, {200, 200}, kRed).SetAsset("fa:music");
    f.Colour(f.layer, "Missing", {0, 400}, {200, 200}, kRed).SetAsset("fa:no-such-icon");
    const QImage image = f.Render(kPortrait, 2);
    const QRectF ink = InkBounds(image);
    // The unknown icon's box lies at y 115 to 165, above this one at 215 to 265, so anything drawn
    // in its place would push the ink out of bounds.
    EXPECT_TRUE(QRectF(At({-100, 100}), QSizeF(50, 50)).adjusted(-1, -1, 1, 1).contains(ink)) << "only the music glyph draws";
    EXPECT_GT(ink.width(), 40);
    // A shape in the colour, not a box.
    const QImage box = image.copy(QRectF(At({-100, 100}) * 2, QSizeF(100, 100)).toRect());
    // A plain square in the colour would give a share of 1, and an icon that failed to draw 0.
    const double red = Share(box, [](QColor c) { return c.red() > 250 && c.alpha() > 250 && c.green() == 0; });
    EXPECT_GT(red, 0.15);
    EXPECT_LT(red, 0.85);
    // Draws the same missing icon again: the count of log lines must stay at one over several
    // frames.
    f.Render(kPortrait, 2);
    const auto& lines = f.t.log().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const LogLine& l) { return l.text.find("fa:no-such-icon") != std::string::npos; }), 1);
}

constexpr const char* kHalfSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="10" height="10" fill="#FFFFFF"/><rect x="10" y="0" width="10" height="10" fill="#808080"/></svg>)";

TEST(Renderer, SvgAssetsAreTintedStretchedOrFitted) {
    RenderFixture f;
    f.WriteAsset("images/icons/half.svg", kHalfSvg);
    // The name leaves out the images folder and the .svg ending. The probes at y 550 are 150 above
    // the centre, where a fitted 2:1 picture would be clear, so they also show the stretching.
    f.Colour(f.layer, "Stretched", {0, 400}, {400, 400}, kRed).SetAsset("icons/half");
    auto& fitted = f.Colour(f.layer, "Fitted", {0, -400}, {400, 400}, Color{1, 1, 1, 1});
    fitted.SetAsset("icons/half");
    fitted.preserveAspect = true;
    const QImage image = f.Render(kPortrait, 1.5);
    ExpectColour(image, {-100, 550}, Qt::red);            // white times red
    ExpectColour(image, {100, 550}, QColor(128, 0, 0));   // grey times red
    ExpectColour(image, {0, -400 + 150}, Qt::transparent);  // a 2:1 picture leaves the top of a square
    ExpectColour(image, {-100, -400}, Qt::white);
}

TEST(Renderer, SvgsAreRenderedAtTheDevicePixelsNotScaledUp) {
    RenderFixture f;
    // 200 stripes over 100 logical pixels: one device pixel each at ratio 2.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="1" viewBox="0 0 200 1" shape-rendering="crispEdges">)";
    // White at even positions, gaps at odd ones, so that each neighbouring pair of device pixels
    // goes from opaque to clear.
    for (int x = 0; x < 200; x += 2) svg += "<rect x=\"" + std::to_string(x) + "\" y=\"0\" width=\"1\" height=\"1\" fill=\"#FFFFFF\"/>";
    f.WriteAsset("images/stripes.svg", svg + "</svg>");
    f.Colour(f.layer, "Art", {-300, 0}, {400, 400}, Color{1, 1, 1, 1}).SetAsset("stripes");
    f.Render(kPortrait, 1);  // a ratio-1 copy in the cache must not stand in for ratio 2
    const QImage image = f.Render(kPortrait, 2);
    const QPoint start = (At({-500, 0}) * 2).toPoint();
    int sharp = 0;
    // The art starts at device pixel (20, 480) and is 200 wide. Leaving out 4 pixels at each end
    // gives 96 pairs, of which more than 90 must differ. A ratio-1 copy scaled up would give both
    // pixels of a pair much the same alpha, and hardly any would count.
    for (int x = start.x() + 4; x < start.x() + 196; x += 2) {
        const int a = qAlpha(image.pixel(x, start.y())), b = qAlpha(image.pixel(x + 1, start.y()));
        sharp += std::abs(a - b) > 200 ? 1 : 0;
    }
    EXPECT_GT(sharp, 90);
}

}  // namespace
