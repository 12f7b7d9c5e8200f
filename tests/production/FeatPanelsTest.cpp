// The feat panels of the editors: opening and closing the feats panel and the artist
// picker, the refusal of a negative share, picking into the two slots, the money display
// and its stand-in copy, and the step and cover views.
#include <gtest/gtest.h>

#include "core/ArtistsDatabase.h"
#include "core/HandOver.h"
#include "core/PlayerData.h"
#include "core/Wallet.h"
#include "industry/ArtistListManager.h"
#include "industry/SongsCreatorCont.h"
#include "platform/ui/Ui.h"
#include "production/CreatorSteps.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// An editor screen with its own views, a money display and its copy, and the feats panel.
struct Editor {
    // The order of these members matters: the interface is built on the game, the driver on the
    // interface, and the screen is a node in the interface's scene, so each needs the ones above
    // it to exist already.
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    ui::Node& screen = u.SceneRoot().AddChild("Editor");
    SongsCreatorCont* cont = nullptr;
    CreatorSteps* steps = nullptr;
    ui::Node* money = nullptr;
    ui::Node* copy = nullptr;
    ArtistListManager::Panels p;

    // Keeps the screen inactive while the components and money nodes are wired and shows it last,
    // so that whatever runs on showing finds its fields filled in. With false, no feats panel is
    // built and p is left unfilled, so a test that passes false must not go through p.feats.
    explicit Editor(bool withFeats = true) {
        t.game().Get<ArtistsDatabase>().SaveArtists(
            Array<ArtistData>{{Text("Velvet Dynamo"), 190000, 72}, {Text("Pim Lark"), 12500, 95}});
        screen.SetStretch();
        screen.SetActive(false);
        cont = &screen.Add<SongsCreatorCont>();
        steps = &screen.Add<CreatorSteps>();
        for (const char* name : {"Home", "Songs2", "Songs3", "List", "Cover", "Release"}) screen.AddChild(name);
        steps->homeObject = screen.Child("Home");
        steps->Songs2Object = screen.Child("Songs2");
        steps->Songs3Object = screen.Child("Songs3");
        steps->ListObj = screen.Child("List");
        steps->coverScene = screen.Child("Cover");
        steps->ReleaseScene = screen.Child("Release");
        money = &screen.AddChild("Money");
        money->Add<ui::Text>().SetText("$1,500");
        copy = &screen.AddChild("MoneyCopy");
        // The copy starts without text, so text found in it later must have been taken from the
        // display.
        copy->Add<ui::Text>();
        cont->MoneyObject = money;
        cont->MoneyObjectCopy = copy;
        if (withFeats) p = ArtistListManager::Build(screen, *cont);
        screen.SetActive(true);
    }
    Preferences& prefs() { return t.game().Prefs(); }
    std::string CopyText() const { return copy->Require<ui::Text>().GetText(); }
    // Opens the feats panel, as the editor's feats button does.
    void Open() {
        cont->FeatsOn();
        d.Tick();
    }
    // Finds a row by its label, which is the artist's name followed by a bracket. Matching the
    // bracket too keeps a name from hitting a longer one that begins with it. An artist who is not
    // listed is recorded as a failure, but the test runs on, so later expectations may fail as
    // well.
    void PressRow(const std::string& artist) {
        ui::Node& rows = d.Node("ArtistsPanel/List/Content");
        for (std::size_t i = 0; i < rows.ChildCount(); ++i)
            if (d.Text(rows.ChildAt(i).Path()).starts_with(artist + " (")) {
                d.Press(rows.ChildAt(i).Path());
                d.Tick();
                return;
            }
        ADD_FAILURE() << artist << " is not listed";
    }
};

// An absent share and a share of 0 both let the panel close, while -10 keeps it open together with
// the money display and flashes the hint. Every case has an editor of its own, so neither the
// preference nor the colour carries over.
TEST(FeatPanels, ClosingTheFeatsPanelRefusesANegativeShareWithAFlash) {
    const ui::Color from{0.588f, 0, 0, 1}, to{0.588f, 0.588f, 0.588f, 1};
    struct Case {
        std::optional<int> share;
        bool closes;
    };
    for (const Case& c : {Case{std::nullopt, true}, Case{0, true}, Case{-10, false}}) {
        SCOPED_TRACE(c.share ? std::to_string(*c.share) : "absent");
        Editor e;
        e.Open();
        ASSERT_TRUE(e.d.Visible("FeatsPanel"));
        EXPECT_TRUE(e.money->ActiveSelf()) << "the money display comes with the feats panel";
        if (c.share) hand_over::kYourShare.Write(e.prefs(), *c.share);
        else hand_over::kYourShare.Clear(e.prefs());
        e.d.Press("FeatsPanel/Confirm");
        EXPECT_EQ(e.d.Visible("FeatsPanel"), !c.closes);
        EXPECT_EQ(e.money->ActiveSelf(), !c.closes);
        if (c.closes) continue;
        EXPECT_EQ(e.d.ColorOf("Split/Hint"), from);
        // Green climbs from 0 to 0.588, so halfway is 0.294; the bounds of 0.2 and 0.4 leave room
        // for frame steps. After 0.55 s in total the fade must have ended on the exact resting
        // colour.
        e.d.Wait(0.25f);
        const ui::Color mid = e.d.ColorOf("Split/Hint");
        EXPECT_GT(mid.g, 0.2f);
        EXPECT_LT(mid.g, 0.4f);
        e.d.Wait(0.3f);
        EXPECT_EQ(e.d.ColorOf("Split/Hint"), to);
    }
}

TEST(FeatPanels, PicksFillSlotOneFirstThenSlotTwoAndReturnToTheFeats) {
    Editor e;
    e.Open();
    // The press is tried although the button is not interactable, to show that it really has no
    // effect and the picker stays closed.
    ASSERT_FALSE(e.p.feats->ButtonFeat2->Interactable());
    e.d.Press("Slot2/Add");
    EXPECT_FALSE(e.d.Visible("ArtistsPanel")) << "slot 2 opens only once slot 1 holds an artist";

    e.d.Press("Slot1/Add");
    // The slot button leaves its number in this preference, and the later save reads it to know
    // which slot to fill.
    EXPECT_EQ(hand_over::kFeatNumber.Read(e.prefs()), 1);
    EXPECT_TRUE(e.d.Visible("ArtistsPanel"));
    EXPECT_FALSE(e.d.Visible("FeatsPanel"));
    e.cont->MoneyTxtOn(1);  // a panel over the display: the copy stands in
    ASSERT_TRUE(e.copy->ActiveSelf());
    // One pick must store the name, swap the picker for the feats panel and put the real money
    // display back in place of the copy.
    e.PressRow("Velvet Dynamo");
    EXPECT_TRUE(e.t.log().Has(LogLevel::Info, "Feat1 Save: Velvet Dynamo <size=-5><color=#00A407>($190,000)</color></size>"));
    EXPECT_FALSE(e.d.Visible("ArtistsPanel"));
    EXPECT_TRUE(e.d.Visible("FeatsPanel"));
    EXPECT_TRUE(e.money->ActiveSelf());
    EXPECT_FALSE(e.copy->ActiveSelf());
    EXPECT_EQ(e.CopyText(), "$1,500");
    EXPECT_EQ(hand_over::kFeat1.Read(e.prefs()), "Velvet Dynamo") << "the slot keeps the bare name";
    EXPECT_EQ(e.d.Text("Slot1/Name"), "Velvet Dynamo");
    EXPECT_EQ(e.d.Text("Slot1/Fee"), "$190,000");
    EXPECT_TRUE(e.d.Visible("Slot1/Share"));

    e.d.Press("Slot2/Add");
    EXPECT_EQ(hand_over::kFeatNumber.Read(e.prefs()), 2);
    e.PressRow("Pim Lark");
    EXPECT_EQ(hand_over::kFeat1.Read(e.prefs()), "Velvet Dynamo");
    EXPECT_EQ(hand_over::kFeat2.Read(e.prefs()), "Pim Lark");
    // The two fees, 190,000 and 12,500, add up to 202,500, which the button shortens to 202.5K.
    EXPECT_EQ(e.d.Text("FeatsPanel/Confirm/Price"), "OK - 202.5K");

    // Back from the list without a pick.
    e.d.Press("Slot2/Artist/Remove");
    // Slot 2 was emptied by the line before, so an empty name after Back shows that leaving the
    // list stored nothing.
    e.d.Press("Slot2/Add");
    e.d.Press("ArtistsPanel/Header/Back");
    EXPECT_TRUE(e.d.Visible("FeatsPanel"));
    EXPECT_EQ(hand_over::kFeat2.Read(e.prefs()), "");
}

// Each press of the back key closes just the innermost open layer: the filter goes first and
// leaves the list up, then the list goes and the feats panel returns.
TEST(FeatPanels, TheBackKeyClosesTheFilterThenTheList) {
    Editor e;
    e.Open();
    e.d.Press("Slot1/Add");
    e.d.Press("ArtistsPanel/Header/ByName");
    e.u.Back();
    EXPECT_FALSE(e.d.Visible("ArtistsPanel/Filter"));
    EXPECT_TRUE(e.d.Visible("ArtistsPanel"));
    e.u.Back();
    EXPECT_FALSE(e.d.Visible("ArtistsPanel"));
    EXPECT_TRUE(e.d.Visible("FeatsPanel"));
}

TEST(FeatPanels, ASaveWithNoSlotChosenStoresNothingAndRestoresTheMoneyDisplay) {
    Editor e;
    // Puts the copy up first, so that the return of the display is a change made by the save. No
    // slot button was pressed, so there is no slot number for the name to go to.
    e.cont->MoneyTxtOn(1);
    e.cont->SaveFeat("Velvet Dynamo");
    EXPECT_FALSE(hand_over::kFeat1.Has(e.prefs()));
    EXPECT_FALSE(hand_over::kFeat2.Has(e.prefs()));
    EXPECT_TRUE(e.money->ActiveSelf());
    EXPECT_FALSE(e.copy->ActiveSelf());
}

TEST(FeatPanels, TheMoneyCopyTakesTheDisplaysTextAndItsPlace) {
    struct Case {
        int mode;
        bool copyShown, moneyShown;
    };
    Editor e;
    // Mode 0 shows the display, 1 shows the copy, and 2 or an unknown mode such as 7 shows
    // neither. The text is different in each case, which proves that it is copied anew every time,
    // even when the copy stays hidden.
    for (const Case& c : {Case{0, false, true}, Case{1, true, false}, Case{2, false, false}, Case{7, false, false}}) {
        SCOPED_TRACE(c.mode);
        e.money->Require<ui::Text>().SetText("$" + std::to_string(c.mode));
        e.cont->MoneyTxtOn(c.mode);
        EXPECT_EQ(e.CopyText(), "$" + std::to_string(c.mode));
        EXPECT_EQ(e.copy->ActiveSelf(), c.copyShown);
        EXPECT_EQ(e.money->ActiveSelf(), c.moneyShown);
    }
}

TEST(FeatPanels, StepViewsAndCoverPanels) {
    Editor e(false);
    auto shown = [&](const char* n) { return e.screen.Child(n)->ActiveSelf(); };
    e.steps->songs2On();
    EXPECT_TRUE(shown("Songs2"));
    EXPECT_FALSE(shown("Home"));
    e.steps->songs2Off();
    EXPECT_FALSE(shown("Songs2"));
    EXPECT_TRUE(shown("Home"));
    e.steps->songs2On();
    e.steps->songs3On();
    EXPECT_TRUE(shown("Songs3"));
    e.steps->resetScenes();
    EXPECT_TRUE(shown("Home"));
    for (const char* n : {"Songs2", "Songs3", "List"}) EXPECT_FALSE(shown(n)) << n;

    struct Case {
        int i;
        bool cover, release;
    };
    // The order of the cases counts: 1 comes again before -1, so both views are up and -1 has to
    // hide them. A value of 0 hides the cover but keeps the release view.
    for (const Case& c : {Case{1, true, true}, Case{5, true, true}, Case{0, false, true}, Case{1, true, true}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.i);
        e.steps->CoverOnOff(c.i);
        EXPECT_EQ(shown("Cover"), c.cover);
        EXPECT_EQ(shown("Release"), c.release);
    }
}

// Opening and closing give one warning each, and the exact count of two also rules out a warning
// from building the editor without the panel.
TEST(FeatPanels, WithoutAFeatsPanelTheEditorOnlyWarns) {
    Editor e(false);
    e.cont->FeatsOn();
    e.cont->FeatsOff();
    EXPECT_EQ(e.t.log().Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(e.t.log().Has(LogLevel::Warning, SongsCreatorCont::kNoObjects));
    EXPECT_FALSE(e.money->ActiveSelf()) << "shown screens hide the display; a missing panel changes nothing";
}

TEST(FeatPanels, SharedViewsAreThoseOfTheScreenShownLastAndOutliveNoScreen) {
    Editor a;
    // A second editor on the same run, shown after the first.
    ui::Node& other = a.u.SceneRoot().AddChild("Other");
    other.SetActive(false);
    auto& cont2 = other.Add<SongsCreatorCont>();
    std::vector<ui::Node*> views;
    for (int i = 0; i < 6; ++i) views.push_back(&other.AddChild("View" + std::to_string(i)));
    // Only view 0 starts out shown, so finding 1, 3 and 5 shown and 0 hidden after the save proves
    // that the save switched them.
    for (int i = 1; i < 6; ++i) views[static_cast<std::size_t>(i)]->SetActive(false);
    cont2.FeatScene = views;
    ui::Node& money2 = other.AddChild("Money");
    money2.Add<ui::Text>().SetText("$9");
    ui::Node& copy2 = other.AddChild("Copy");
    copy2.Add<ui::Text>();
    cont2.MoneyObject = &money2;
    cont2.MoneyObjectCopy = &copy2;
    other.SetActive(true);

    hand_over::kFeatNumber.Write(a.prefs(), 2);
    a.cont->SaveFeat("Pim Lark");  // the first editor's component acts on the views of the one shown last
    EXPECT_FALSE(views[0]->ActiveSelf());
    for (int i : {1, 3, 5}) EXPECT_TRUE(views[static_cast<std::size_t>(i)]->ActiveSelf()) << i;
    for (int i : {2, 4}) EXPECT_FALSE(views[static_cast<std::size_t>(i)]->ActiveSelf()) << i;
    EXPECT_TRUE(money2.ActiveSelf());
    EXPECT_EQ(copy2.Require<ui::Text>().GetText(), "$9");
    EXPECT_EQ(a.CopyText(), "") << "the first editor's display is left alone";

    // From here on views, money2 and copy2 refer to nodes of a destroyed screen and must not be
    // read. The first editor does not get its own views back either: its copy stays empty after
    // MoneyTxtOn.
    other.Destroy();
    a.d.Tick();
    a.cont->SaveFeat("Velvet Dynamo");  // its views are gone: only the preference is written
    a.cont->MoneyTxtOn(1);
    EXPECT_EQ(hand_over::kFeat2.Read(a.prefs()), "Velvet Dynamo");
    EXPECT_EQ(a.CopyText(), "");
}

}  // namespace
