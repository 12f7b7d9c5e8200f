// Texts that fit where they stand, measured with the fonts they are drawn in: the header over
// every weekday in the four languages, and the first screen of every app of the phone. A
// text fits when its laid-out size is within its box, it keeps clear of the sides of the
// card or chip it sits on, and it neither touches another text nor an icon beside it.
#include <gtest/gtest.h>

#include "QtTestApp.h"
#include "core/PlayerProfileDB.h"
#include "core/Theme.h"
#include "shell/Scenes.h"
#include "support/SampleSlot.h"
#include "support/UiDriver.h"

namespace {

constexpr float kSlack = 0.5f;            // canvas units of rounding in a layout
constexpr float kClear = theme::kSpace1;  // between a text and what stands beside it

std::string Describe(const ui::DrawItem& i) {
    std::string s = i.node->Path();
    if (i.kind == ui::DrawItem::Kind::Text) s += " \"" + static_cast<const ui::Text*>(i.graphic)->PlainText() + "\"";
    return s;
}

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
    const ui::Rect both = a.Intersect(b);
    return both.w > 0 && both.h > 0;
}

// What is wrong with the texts on screen, one line each; empty when every text fits. Only the
// nodes under `under` (a path's start) are looked at, with all that is drawn beside them.
std::vector<std::string> Misfits(ui::Ui& u, desktop::TextEngine& engine, const std::string& under = "") {
    std::vector<ui::DrawItem> items;
    u.CollectDrawList(items);
    struct Ink {
        const ui::DrawItem* item;
        ui::Rect rect;  // a text's letters, an icon's square
    };
    std::vector<Ink> inks;
    std::vector<std::string> out;
    for (const auto& i : items) {
        if (i.alpha <= 0.01f || i.graphic->DrawnColor().a <= 0.01f) continue;
        const ui::Rect seen = i.rect.Intersect(i.clip);
        if (seen.w + kSlack < i.rect.w || seen.h + kSlack < i.rect.h) continue;  // cut by a list's edge
        if (i.kind == ui::DrawItem::Kind::Image) {
            const auto& image = *static_cast<const ui::Image*>(i.graphic);
            if (image.GetSource() == ui::Image::Source::Asset && image.AssetName().starts_with("fa:")) inks.push_back({&i, i.rect});
            continue;
        }
        const auto& text = *static_cast<const ui::Text*>(i.graphic);
        if (text.PlainText().empty()) continue;
        const desktop::TextLayout& layout = engine.Layout(text, {i.rect.w, i.rect.h});
        const float w = static_cast<float>(layout.size.width()), h = static_cast<float>(layout.size.height());
        const bool mine = i.node->Path().starts_with(under);
        if (mine && (w > i.rect.w + kSlack || h > i.rect.h + kSlack))
            out.push_back("overflows: " + Describe(i) + " takes " + std::to_string(w) + " x " + std::to_string(h) + " in " +
                          std::to_string(i.rect.w) + " x " + std::to_string(i.rect.h));
        // The letters: placed in the box as the alignment says, their lines without the leading.
        const int anchor = static_cast<int>(text.alignment);
        const float ax = static_cast<float>(anchor % 3) * 0.5f, ay = 1.0f - static_cast<float>(anchor / 3) * 0.5f;
        const float letters = h / text.lineSpacing;
        const ui::Rect ink{i.rect.x + (i.rect.w - w) * ax, i.rect.y + (i.rect.h - h) * ay + (h - letters) / 2, w, letters};
        inks.push_back({&i, ink});
        // On a card, a chip or a button: clear of its sides.
        for (const ui::Node* n = i.node->Parent(); mine && n; n = n->Parent()) {
            const auto* surface = n->Get<ui::Image>();
            if (!surface || surface->cornerRadius <= 0 || surface->DrawnColor().a <= 0.01f) continue;
            const ui::Rect box = n->WorldRect();
            if (ink.x < box.x + kClear || ink.Right() > box.Right() - kClear) out.push_back("touches the side: " + Describe(i) + " on " + n->Path());
            break;
        }
    }
    for (std::size_t a = 0; a < inks.size(); ++a)
        for (std::size_t b = a + 1; b < inks.size(); ++b) {
            const Ink& x = inks[a];
            const Ink& y = inks[b];
            if (x.item->kind != ui::DrawItem::Kind::Text && y.item->kind != ui::DrawItem::Kind::Text) continue;
            if (!x.item->node->Path().starts_with(under) && !y.item->node->Path().starts_with(under)) continue;
            ui::Rect wide = x.rect;
            wide.x -= kClear;
            wide.w += 2 * kClear;
            if (Overlap(wide, y.rect)) out.push_back("crowds: " + Describe(*x.item) + " and " + Describe(*y.item));
        }
    return out;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

constexpr const char* kLanguages[] = {"en", "ru", "pt", "es"};

// Slot 1's phone in a language, measured with the real fonts, on a slot with a catalogue out.
struct Screens {
    explicit Screens(const char* language, SampleSlot slot = {}) {
        t.game().Prefs().SetString("Language", language);
        u.SetTextMeasurer(std::make_unique<desktop::QtTextMeasurer>(text));
        slot.Write(t.game());
        auto& profile = t.game().Get<PlayerProfileDB>();
        profile.Name = Text("Valentina Cruz");
        profile.Save();
        scenes::StartGame(u, 1);
        d.Tick(3);
    }
    std::vector<std::string> Misfits(const std::string& under = "") { return ::Misfits(u, *text, under); }

    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};
    std::shared_ptr<desktop::TextEngine> text = std::make_shared<desktop::TextEngine>(QtTestFonts(), ASSETS_DIR);
};

// The header's date is the day's, with the weekday's full name: the longest, "Wednesday",
// "Segunda-feira", "Quarta-feira" or "Miércoles", stays on its line beside the stage name.
TEST(ScreenFit, TheHeaderFitsEveryWeekdayInTheFourLanguages) {
    for (const char* language : kLanguages) {
        SampleSlot slot;
        slot.today = DateTime(2028, 8, 28);  // a Monday, of wide digits
        Screens s(language, slot);
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(Lines(s.Misfits("Canvas0/StatusBar")), "") << language << ", " << s.d.Text("StatusBar/DateText");
            s.d.Press("NextDay");
            s.d.Tick(3);
            if (s.d.Exists("DaySummary/Card/Close") && s.d.Visible("DaySummary/Card/Close")) s.d.Press("DaySummary/Card/Close");
            s.d.Tick(3);
        }
        EXPECT_EQ(s.d.Text("StatusBar/DateText").substr(0, 10), "04.09.2028") << "a week was shown";
    }
}

// The first screen of each app of the phone, and the phone's home with its icons' names, in
// the four languages; the status bar with a money figure in thousands over them.
TEST(ScreenFit, EveryAppsFirstScreenKeepsItsTextsInTheirBoxes) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        SampleSlot slot;
        slot.singles = 8;
        slot.albums = 2;
        slot.tracksPerAlbum = 6;
        slot.campaigns = 2;
        slot.videos = 6;
        slot.posts = 4;
        slot.money = 3'660;
        Screens s(language, slot);
        EXPECT_EQ(Lines(s.Misfits()), "") << "the home page";
        s.d.Press("Tab3");
        s.d.Tick(40);
        EXPECT_EQ(Lines(s.Misfits()), "") << "the phone's home";
        for (const char* app : {"Soundtide", "Melodia", "Bandstream", "Vidora Music", "Vidora", "Framely", "Clipzy", "Murmur", "Reachpad"}) {
            s.d.Press(std::string("Phone/Screen/Home/Apps/") + app);
            s.d.Tick(40);
            EXPECT_EQ(Lines(s.Misfits()), "") << app;
            s.u.Back();  // out of the phone: it opens on its home again
            s.d.Tick(40);
            s.d.Press("Tab3");
            s.d.Tick(40);
        }
    }
}

}  // namespace

namespace {

// The Career tab's home and life: its cards, the living costs with the food help, both shops
// and the merch points, in the four languages.
TEST(ScreenFit, HomeAndLifeKeepTheirTextsInTheirBoxes) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        SampleSlot slot;
        slot.money = 3'660;
        Screens s(language, slot);
        s.d.Press("Tab4");
        s.d.Tick(3);
        EXPECT_EQ(Lines(s.Misfits("Canvas0/Pages/Page4/CareerHub")), "") << "the career page";
        // A screen covers the page with its own background: the page is left out of its measure.
        ui::Node& page = s.d.Node("CareerHub");
        const auto measure = [&](const char* what) {
            page.SetActive(false);
            s.d.Tick(1);
            EXPECT_EQ(Lines(s.Misfits()), "") << what;
            page.SetActive(true);
            s.d.Tick(1);
        };
        for (const char* card : {"LivingCostsCard", "HomesCard", "CarsCard", "MerchCard"}) {
            s.d.Press(card);
            s.d.Tick(3);
            measure(card);
            s.u.Back();
            s.d.Tick(3);
        }
        // The food help dims the screen under it: only the help is measured.
        s.d.Press("LivingCostsCard");
        s.d.Press("LivingCosts/FoodHelpButton");
        std::vector<ui::Node*> under;
        for (const auto& child : s.d.Node("LivingCosts").Children())
            if (child->Name() != "FoodHelp" && child->ActiveSelf()) under.push_back(child.get());
        for (ui::Node* n : under) n->SetActive(false);
        s.d.Tick(3);
        measure("the food help");
        for (ui::Node* n : under) n->SetActive(true);
    }
}

}  // namespace
