// Pointer input: presses, overlays, drags in scroll views, sliders, input fields, rich text.
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using ui::Vec2;

struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    ui::Node& Canvas(const char* name, int order) {
        ui::Node& c = u.SceneRoot().AddChild(name);
        c.SetStretch();
        c.Add<ui::Canvas>().sortingOrder = order;
        return c;
    }
    ui::Button& ButtonAt(ui::Node& parent, const char* name, Vec2 pos, int& clicks, Vec2 anchor = {0.5f, 0.5f}) {
        ui::Node& n = parent.AddChild(name);
        n.Place(anchor, pos, {200, 120});
        n.Add<ui::Image>();
        auto& b = n.Add<ui::Button>();
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST(UiInput, PressClicksOnlyWhenReleasedOverTheSameButton) {
    Fixture f;
    ui::Node& c = f.Canvas("Main", 0);
    int a = 0, b = 0;
    auto& ba = f.ButtonAt(c, "A", {0, 0}, a);
    f.ButtonAt(c, "B", {0, 300}, b);
    f.d.Press("A");
    EXPECT_EQ(a, 1);
    f.u.PointerDown({0, 0});
    EXPECT_TRUE(ba.Pressed());  // the pressed look shows at once
    f.u.PointerUp({0, 300});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(ba.Pressed());
    ba.SetInteractable(false);
    f.d.PressAt({0, 0});
    EXPECT_EQ(a, 1);
}

TEST(UiInput, TheTopCanvasTakesThePressAndGroupsCanLetItThrough) {
    Fixture f;
    ui::Node& base = f.Canvas("Base", 0);
    ui::Node& overlay = f.Canvas("Overlay", 5);
    int under = 0, over = 0;
    f.ButtonAt(base, "Under", {0, 0}, under);
    ui::Node& dim = overlay.AddChild("Dim");
    dim.SetStretch();
    dim.Add<ui::Image>();
    f.d.PressAt({0, 0});
    EXPECT_EQ(under, 0);  // the dimmed overlay covers it
    auto& group = dim.Add<ui::CanvasGroup>();
    group.blocksRaycasts = false;
    f.d.PressAt({0, 0});
    EXPECT_EQ(under, 1);
    f.ButtonAt(overlay, "Over", {0, 0}, over);
    f.d.PressAt({0, 0});
    EXPECT_EQ(over, 1);
    // An earlier-sorted canvas later in the tree still draws and hits below.
    overlay.Require<ui::Canvas>().sortingOrder = -1;
    f.d.PressAt({0, 0});
    EXPECT_EQ(under, 2);
}

TEST(UiInput, DraggingAScrollViewScrollsAndCancelsThePress) {
    Fixture f;
    ui::Node& c = f.Canvas("Main", 0);
    ui::Node& view = c.AddChild("View");
    view.Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    view.Add<ui::Image>();
    auto& scroll = view.Add<ui::ScrollRect>();
    ui::Node& content = view.AddChild("Content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1000});
    scroll.content = &content;
    int clicks = 0;
    f.ButtonAt(content, "Row", {0, -100}, clicks, {0.5f, 1});
    f.u.RunLayout();
    f.d.Drag("Row", {0, 250});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(content.AnchoredPosition().y, 250);
    f.d.Drag("View", {0, 2000});
    EXPECT_EQ(content.AnchoredPosition().y, 600);  // kept within the end
    f.d.Wheel("View", 2);
    EXPECT_EQ(content.AnchoredPosition().y, 360);
    // Clipped: a row scrolled out of the view cannot be pressed.
    EXPECT_EQ(f.u.HitTest(content.Child("Row")->WorldRect().Center()), nullptr);
}

TEST(UiInput, SliderFollowsThePointerAndInputFieldsFilterWhatIsTyped) {
    Fixture f;
    ui::Node& c = f.Canvas("Main", 0);
    ui::Node& sn = c.AddChild("Volume");
    sn.Place({0.5f, 0.5f}, {0, 0}, {800, 60});
    sn.Add<ui::Image>();
    ui::Node& fill = sn.AddChild("Fill");
    fill.SetStretch();
    auto& slider = sn.Add<ui::Slider>();
    slider.fillRect = &fill;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    f.d.Drag("Volume", {200, 0});  // from the middle to three quarters
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_EQ(fill.AnchorMax().x, 0.8f);
    EXPECT_EQ(seen.front(), 5);

    ui::Node& in = c.AddChild("Title");
    in.Place({0.5f, 0.5f}, {0, 300}, {800, 120});
    in.Add<ui::Image>();
    auto& label = in.AddChild("Text").Add<ui::Text>();
    auto& field = in.Add<ui::InputField>();
    field.textComponent = &label;
    field.characterLimit = 5;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    f.d.Type("Title", "Ночной\nдрайв");
    EXPECT_EQ(field.GetText(), "Ночно");  // five characters, not five bytes
    EXPECT_EQ(ended, "Ночно");
    EXPECT_EQ(label.GetText(), "Ночно");
    field.contentType = ui::InputField::ContentType::IntegerNumber;
    field.characterLimit = 0;
    f.d.Type("Title", "-12a3.5\n");
    EXPECT_EQ(field.GetText(), "-1235");
}

// The caret stays after what the field kept of what stood before it: a refused letter, a cut
// at the limit, a new text from the game (at its end) or one given with its caret.
TEST(UiInput, TheCaretStaysAfterWhatWasKeptBeforeIt) {
    Fixture f;
    ui::Node& in = f.Canvas("Main", 0).AddChild("Amount");
    in.Place({0.5f, 0.5f}, {0, 0}, {800, 120});
    in.Add<ui::Image>();
    auto& field = in.Add<ui::InputField>();
    int changes = 0;
    field.onValueChanged.AddListener([&](const std::string&) { ++changes; });
    struct Case {
        ui::InputField::ContentType type;
        int limit;
        std::string typed;
        std::size_t caret;
        std::string kept;
        std::size_t keptCaret;
    };
    using T = ui::InputField::ContentType;
    for (const Case& c : {Case{T::IntegerNumber, 0, "12a3", 3, "123", 2}, Case{T::IntegerNumber, 0, "1x2", 2, "12", 1},
                          Case{T::Standard, 0, "Ada L", 3, "Ada L", 3}, Case{T::Standard, 3, "abcd", 4, "abc", 3},
                          Case{T::Standard, 3, "abXc", 3, "abX", 3}, Case{T::Standard, 0, "Ночь", 2, "Ночь", 2},
                          Case{T::Alphanumeric, 0, "a b", 3, "ab", 2}}) {
        field.contentType = c.type;
        field.characterLimit = c.limit;
        field.SetTextWithoutNotify("12");
        field.UserEdit(c.typed, c.caret);
        EXPECT_EQ(field.GetText(), c.kept) << c.typed;
        EXPECT_EQ(field.Caret(), c.keptCaret) << c.typed;
    }
    field.contentType = T::Standard;
    field.characterLimit = 0;
    changes = 0;
    field.SetTextWithoutNotify("12");
    field.UserEdit("12", 1);  // the same text: no change to tell, the caret moved
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(field.Caret(), 1u);
    field.SetText("Night");
    EXPECT_EQ(field.Caret(), 5u);
    field.SetTextWithoutNotify("Drive", 2);
    EXPECT_EQ(field.Caret(), 2u);
    field.SetTextWithoutNotify("Go", 9);
    EXPECT_EQ(field.Caret(), 2u);
    field.UserEdit("Glow");
    EXPECT_EQ(field.Caret(), 4u);

    // While an edit's listeners run they can see what stood before it; after, it is what stands.
    field.MoveCaret(2);
    EXPECT_EQ(field.Caret(), 2u);
    std::string before;
    std::size_t caretBefore = 99;
    field.onValueChanged.AddListener([&](const std::string&) {
        before = field.TextBeforeEdit();
        caretBefore = field.CaretBeforeEdit();
    });
    field.UserEdit("Gow", 1);  // Backspace after the l
    EXPECT_EQ(before, "Glow");
    EXPECT_EQ(caretBefore, 2u);
    EXPECT_EQ(field.TextBeforeEdit(), "Gow");
    EXPECT_EQ(field.CaretBeforeEdit(), 1u);
    field.MoveCaret(40);
    EXPECT_EQ(field.Caret(), 3u);
}

// The family emoji: four people joined by U+200D, the last with a skin tone; eight code points.
const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466\U0001F3FD";

std::string Times(std::size_t n, const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// A field's limit counts what a reader takes for one character, and a cut never splits one.
TEST(UiInput, AFieldsLimitCountsAndCutsWholeCharacters) {
    Fixture f;
    ui::Node& in = f.Canvas("Main", 0).AddChild("Title");
    in.Place({0.5f, 0.5f}, {0, 0}, {800, 120});
    in.Add<ui::Image>();
    auto& field = in.Add<ui::InputField>();
    struct Case {
        int limit;
        std::string typed, kept;
    };
    const std::string flags = "\U0001F1FA\U0001F1E6\U0001F1EB\U0001F1F7\U0001F1EF\U0001F1F5";  // UA, FR, JP
    for (const auto& c : {Case{1, kFamily + "x", kFamily}, Case{2, "ab" + kFamily, "ab"}, Case{3, "ab" + kFamily + "c", "ab" + kFamily},
                          Case{1, "e\u0301\u0323f", "e\u0301\u0323"},  // a letter keeps its marks
                          Case{2, flags, "\U0001F1FA\U0001F1E6\U0001F1EB\U0001F1F7"},
                          Case{1, "\u1100\u1161\u11A8\u1100", "\u1100\u1161\u11A8"},  // a syllable of Hangul letters
                          Case{40, Times(40, kFamily), Times(40, kFamily)}, Case{40, Times(41, "e\u0301"), Times(40, "e\u0301")},
                          Case{2, "a\xE2\x82" "b", "a\xE2\x82"}, Case{2, "\xFF\xFF\xFF", "\xFF\xFF"}}) {
        field.characterLimit = c.limit;
        f.d.Type("Title", c.typed);
        EXPECT_EQ(field.GetText(), c.kept) << c.typed << " / " << c.limit;
    }
}

// A standard field keeps a typed or pasted line break, for the rule that takes the text to
// refuse; only a number field drops what is not part of a number.
TEST(UiInput, AStandardFieldKeepsLineBreaksAndControls) {
    Fixture f;
    ui::Node& in = f.Canvas("Main", 0).AddChild("Title");
    in.Place({0.5f, 0.5f}, {0, 0}, {800, 120});
    in.Add<ui::Image>();
    auto& label = in.AddChild("Text").Add<ui::Text>();
    auto& field = in.Add<ui::InputField>();
    field.textComponent = &label;
    field.characterLimit = 40;
    for (const std::string typed : {"Night\nDrive", "Night\r\nDrive", "Drive\n", "\u202EHit"}) {
        f.d.Type("Title", typed);
        EXPECT_EQ(field.GetText(), typed);
        EXPECT_EQ(label.GetText(), typed);
    }
}

// What a player types is shown as typed: brackets that read like the game's tags stay text,
// while the field has the focus and after it lost it.
TEST(UiInput, AFieldShowsTypedTagsAsTypedFocusedOrNot) {
    Fixture f;
    ui::Node& c = f.Canvas("Main", 0);
    ui::Node& in = c.AddChild("Bio");
    in.Place({0.5f, 0.5f}, {0, 0}, {800, 120});
    in.Add<ui::Image>();
    auto& label = in.AddChild("Text").Add<ui::Text>();
    auto& field = in.Add<ui::InputField>();
    field.textComponent = &label;
    for (const char* typed : {"<b>Hi</b>", "<color=red>x", "<sprite=0><br>", "a<size=80%>b"}) {
        f.d.Press("Bio");
        field.UserEdit(typed);
        EXPECT_EQ(f.d.Text("Bio/Text"), typed) << "focused";
        field.Unfocus();
        EXPECT_EQ(f.d.Text("Bio/Text"), typed) << "after the focus left";
    }
    EXPECT_FALSE(label.RichText());
    // The layout measures every character that shows.
    const float plain = f.u.Measurer().Measure(label, 38, 0).x;
    label.SetRichText(true);
    EXPECT_GT(plain, f.u.Measurer().Measure(label, 38, 0).x);
}

TEST(UiRichText, TagsAreStrippedForReadingAndUnknownOnesStay) {
    EXPECT_EQ(ui::StripTags("Night<color=#D1E8FF> (Remix)</color>"), "Night (Remix)");
    EXPECT_EQ(ui::StripTags("<size=30><font=\"Inter-SemiBold\">1.2K</font></size><br><sprite name=\"coin\">"), "1.2K\n");
    EXPECT_EQ(ui::StripTags("a < b <notatag> c"), "a < b <notatag> c");
    const auto tokens = ui::Tokenize("<line-height=140%>x</line-height>");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].value, "140%");
}

// A noparse's contents are text, tags and all, joined to the text around them; one never closed
// runs to the end.
TEST(UiRichText, WhatANoparseHoldsIsPlainText) {
    EXPECT_EQ(ui::StripTags("<noparse><b>x</b></noparse> <color=#D1E8FF>(Remix)</color>"), "<b>x</b> (Remix)");
    EXPECT_EQ(ui::StripTags("<noparse><i>to the end"), "<i>to the end");
    EXPECT_EQ(ui::StripTags("<noparse></noparse>"), "");
    const auto tokens = ui::Tokenize("a<noparse><</noparse>b>c<b>d</b>");
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].kind, ui::RichToken::Kind::Text);
    EXPECT_EQ(tokens[0].text, "a<b>c");
    EXPECT_EQ(tokens[1].kind, ui::RichToken::Kind::Open);
    EXPECT_EQ(tokens[1].name, "b");
    EXPECT_EQ(ui::VisibleLength("<noparse><b></noparse>x"), 4u);
    // A cut inside it keeps both its tags, so what follows the cut is never read as markup.
    EXPECT_EQ(ui::TruncateVisible("<noparse><b>Night</b></noparse> Drive", 4), "<noparse><b>N\u2026</noparse>");
    EXPECT_EQ(ui::TruncateVisible("ab<noparse><i></noparse>", 2), "ab<noparse>\u2026</noparse>");
}

// A text cut for its box keeps its tags, so a colour still closes, and counts what a reader sees.
TEST(UiRichText, ATruncatedTextEndsInAnEllipsisAndKeepsItsTags) {
    const std::string remix = "Night Drive<color=#D1E8FF> (Remix)</color>";
    EXPECT_EQ(ui::VisibleLength(remix), 19u);
    EXPECT_EQ(ui::VisibleLength("Café<sprite name=\"coin\">"), 5u);  // é is one character, the sprite one more
    struct Case {
        std::string rich;
        std::size_t keep;
        std::string cut;
    };
    for (const auto& c : {Case{remix, 19, remix}, Case{remix, 5, "Night\u2026<color=#D1E8FF></color>"},
                          Case{remix, 14, "Night Drive<color=#D1E8FF> (R\u2026</color>"}, Case{"Café au lait", 4, "Café\u2026"},
                          Case{"ab", 0, "\u2026"}, Case{"<b>a</b><sprite name=\"x\">b", 1, "<b>a</b>\u2026"}})
        EXPECT_EQ(ui::TruncateVisible(c.rich, c.keep), c.cut) << c.rich << " / " << c.keep;
}

// An emoji sequence, a flag and a letter with its marks are one character each to the
// ellipsis: they show whole or not at all.
TEST(UiRichText, AnEllipsisNeverSplitsACharacter) {
    EXPECT_EQ(ui::VisibleLength("Hi " + kFamily + "!"), 5u);
    EXPECT_EQ(ui::VisibleLength("<b>Cafe\u0301</b> \U0001F1FA\U0001F1E6"), 6u);
    struct Case {
        std::string rich;
        std::size_t keep;
        std::string cut;
    };
    for (const auto& c : {Case{"Hi " + kFamily + "!", 5, "Hi " + kFamily + "!"}, Case{"Hi " + kFamily + "!", 4, "Hi " + kFamily + "\u2026"},
                          Case{"Hi " + kFamily + "!", 3, "Hi \u2026"},
                          Case{"Hi <color=#FFFFFF>" + kFamily + kFamily + "</color>", 4, "Hi <color=#FFFFFF>" + kFamily + "\u2026</color>"},
                          Case{"Cafe\u0301 au lait", 4, "Cafe\u0301\u2026"},
                          Case{"\U0001F1FA\U0001F1E6\U0001F1EB\U0001F1F7", 1, "\U0001F1FA\U0001F1E6\u2026"}})
        EXPECT_EQ(ui::TruncateVisible(c.rich, c.keep), c.cut) << c.rich << " / " << c.keep;
}

}  // namespace
