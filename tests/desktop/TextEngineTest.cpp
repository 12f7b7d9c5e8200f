// TextEngine: measuring with the layout that is drawn, wrapping, size tags, sprites, auto-size.
#include <gtest/gtest.h>

#include "QtTestApp.h"

namespace {

struct TextFixture : RenderFixture {
    ui::Text& Make(std::string content, float fontSize = 40) {
        ui::Text& made = Label(layer, ("T" + std::to_string(count++)).c_str(), {0, 0}, {600, 200}, std::move(content));
        made.SetFontSize(fontSize);
        return made;
    }
    ui::Vec2 Measure(const ui::Text& label, float maxWidth = 0) { return text->Measure(label, label.FontSize(), maxWidth); }
    int count = 0;
};

TEST(TextEngine, MeasuresWiderTextWiderAndWrappedTextTaller) {
    TextFixture f;
    const ui::Vec2 shortLine = f.Measure(f.Make("Chart"));
    const ui::Vec2 longLine = f.Measure(f.Make("Chartbound charts"));
    EXPECT_GT(longLine.x, shortLine.x * 2);
    EXPECT_FLOAT_EQ(longLine.y, shortLine.y);
    EXPECT_NEAR(shortLine.y, 40 * 1.25f, 2);  // one line at the element's line spacing

    ui::Text& words = f.Make("one two three four five six seven eight");
    const ui::Vec2 free = f.Measure(words);
    const ui::Vec2 wrapped = f.Measure(words, free.x / 2.5f);
    EXPECT_LE(wrapped.x, free.x / 2.5f);
    EXPECT_GE(wrapped.y, shortLine.y * 3 - 1);
    words.wrap = false;
    EXPECT_EQ(f.Measure(words, free.x / 2.5f).y, free.y);  // a width limit means nothing without wrapping
    EXPECT_GE(f.Measure(f.Make("a<br>b\nc")).y, shortLine.y * 3 - 1);
}

TEST(TextEngine, SizeTagsAndWeightChangeTheMeasure) {
    TextFixture f;
    const ui::Vec2 base = f.Measure(f.Make("Money"));
    const ui::Vec2 big = f.Measure(f.Make("<size=200%>Money</size>"));
    const ui::Vec2 small = f.Measure(f.Make("<size=20>Money</size>"));
    EXPECT_GT(big.y, base.y * 1.5f);
    EXPECT_GT(big.x, base.x * 1.8f);
    EXPECT_LT(small.x, base.x * 0.6f);
    ui::Text& bold = f.Make("Money");
    bold.bold = true;
    EXPECT_GT(f.Measure(bold).x, base.x);
    EXPECT_GT(f.Measure(f.Make("<b>Money</b>")).x, base.x);
}

TEST(TextEngine, ASpriteTakesRoomOnlyWhenItsFileExists) {
    TextFixture f;
    f.WriteAsset("images/sprites/coin.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="5" fill="#FFB020"/></svg>)");
    const float plain = f.Measure(f.Make("x 5")).x;
    EXPECT_NEAR(f.Measure(f.Make(R"(x<sprite name="coin"> 5)")).x, plain + 40, 2);
    EXPECT_FLOAT_EQ(f.Measure(f.Make(R"(x<sprite name="gone"> 5)")).x, plain);
    EXPECT_FLOAT_EQ(f.Measure(f.Make(R"(x<sprite name="../coin"> 5)")).x, plain);  // never outside the sprites folder
}

TEST(TextEngine, AutoSizeShrinksUntilTheTextFitsAndNoFurther) {
    TextFixture f;
    ui::Text& t = f.Make("A title that is much too long for one narrow box", 60);
    t.autoSize = true;
    t.minFontSize = 20;
    const desktop::TextLayout& shrunk = f.text->Layout(t, {400, 160});
    EXPECT_LT(shrunk.fontSize, 60);
    EXPECT_GE(shrunk.fontSize, 20);
    EXPECT_LE(shrunk.size.height(), 160.5);
    // One size up would not have fitted.
    const ui::Vec2 larger = f.text->Measure(t, shrunk.fontSize + 1, 400);
    EXPECT_GT(larger.y, 160);

    const desktop::TextLayout& floor = f.text->Layout(t, {100, 30});
    EXPECT_FLOAT_EQ(floor.fontSize, 20);  // nothing fits: the smallest allowed
    t.autoSize = false;
    EXPECT_FLOAT_EQ(f.text->Layout(t, {400, 160}).fontSize, 60);
}

// A title too long for its box, at its smallest size, ends in "…" where it is cut and fits.
TEST(TextEngine, AnEllipsisTextTooWideIsCutToItsBox) {
    TextFixture f;
    ui::Text& t = f.Make("A title that is far too long for a narrow box", 40);
    t.wrap = false;
    t.ellipsis = true;
    const desktop::TextLayout& cut = f.text->Layout(t, {300, 60});
    const std::string shown = cut.document->toPlainText().toStdString();
    EXPECT_TRUE(shown.ends_with("\u2026")) << shown;
    EXPECT_TRUE(std::string(t.GetText()).starts_with(shown.substr(0, shown.size() - 3))) << shown;
    EXPECT_LE(cut.size.width(), 300.5);
    EXPECT_GT(shown.size(), 6u);  // as much of the title as fits, not just the "…"
    // A title that fits stays whole.
    EXPECT_EQ(f.text->Layout(t, {2000, 60}).document->toPlainText().toStdString(), t.GetText());
}

TEST(TextEngine, TheModelLaysOutWithTheMeasureThatIsDrawn) {
    TextFixture f;
    ui::Text& t = f.Make("Release day <b>tomorrow</b>");
    auto& fitter = t.node().Add<ui::ContentSizeFitter>();
    fitter.horizontalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    fitter.verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    f.u.Tick(1.0f / 60);
    const ui::Vec2 size = t.node().Size();
    const desktop::TextLayout& drawn = f.text->Layout(t, size);
    EXPECT_NEAR(size.x, drawn.size.width(), 0.01);
    EXPECT_NEAR(size.y, drawn.size.height(), 0.01);
    // A new text is measured afresh, the same one comes from the cache.
    const std::size_t layouts = f.text->CachedLayouts();
    f.text->Layout(t, size);
    EXPECT_EQ(f.text->CachedLayouts(), layouts);
    t.SetText("Release day <b>today</b>");
    f.u.Tick(1.0f / 60);
    EXPECT_LT(t.node().Size().x, size.x);
}

// A field's text is what the player typed: laid out as it stands, whatever tags it seems to
// hold, and cached apart from the same characters read as rich text.
TEST(TextEngine, AFieldsTextIsLaidOutAsTyped) {
    TextFixture f;
    ui::Text& shown = f.Make("");
    auto& field = shown.node().Add<ui::InputField>();
    field.textComponent = &shown;
    const std::string typed = "<b>Hi</b> <color=red>x<sprite=0>";
    field.SetText(typed);
    EXPECT_EQ(f.text->Layout(shown, {600, 200}).document->toPlainText().toStdString(), typed);
    const float asTyped = f.Measure(shown).x;
    ui::Text& tagged = f.Make(typed);
    EXPECT_EQ(f.text->Layout(tagged, {600, 200}).document->toPlainText().toStdString(), "Hi x");
    EXPECT_GT(asTyped, f.Measure(tagged).x * 2);
}

}  // namespace
