// The menu's slots, the phone scene's panels and tabs, and the switching operations.
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "sim/TimeManager.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    explicit Fixture(int slot = 0) {
        scenes::StartGame(u, slot);
        d.Tick(2);
    }
    ScenesController& Controller() { return d.Node("Controller").Require<ScenesController>(); }
    ScenesController::Statics& S() { return t.game().Get<ScenesController::Statics>(); }
};

TEST(Menu, SlotsShowTheirArtistAndAnEmptySlotStartsANewGame) {
    TestGame seed;
    {
        seed.game().Prefs().SetInt("save", 4);
        auto& p = seed.game().Get<PlayerProfileDB>();
        p.Name = Text("Vera Nova");
        p.Save();
    }
    Fixture f;
    (void)f;
    // The fixture has its own folder; copy the seeded profile into it.
    std::filesystem::copy_file(seed.dir() / "PlayerProfile4.dat", f.t.dir() / "PlayerProfile4.dat");
    f.t.WriteFile("PlayerProfile6.dat", {0, 1, 2, 3});  // damaged
    f.u.LoadScene(scenes::kMenu);
    f.d.Tick(2);
    EXPECT_EQ(f.d.Text("Slots/Slot4/Name"), "Vera Nova");
    EXPECT_EQ(f.d.Text("Slots/Slot4/Line"), "Continue");
    EXPECT_EQ(f.d.Text("Slots/Slot6/Name"), "Damaged save");
    EXPECT_EQ(f.d.Text("Slots/Slot7/Name"), "Empty");  // the slots after a damaged one are still listed
    EXPECT_EQ(f.d.Text("Slots/Slot1/Number"), "Slot 1");

    f.d.Press("Slots/Slot2");
    f.d.Tick();
    EXPECT_EQ(f.u.SceneIndex(), scenes::kPhone);
    EXPECT_EQ(f.t.game().Slot(), 2);
    auto& p = f.t.game().Get<PlayerProfileDB>();
    p.Load();
    EXPECT_EQ(p.Date, DateTime(2024, 1, 1));
    EXPECT_TRUE(f.t.Exists("PlayerProfile2.dat"));
}

TEST(PhoneScene, PanelsTabsAndCanvasesAtTheirPlaces) {
    Fixture f(3);
    EXPECT_EQ(f.u.SceneIndex(), scenes::kPhone);
    auto& s = f.S();
    ASSERT_EQ(s.scenesSt.size(), 46u);
    ASSERT_EQ(s.scenesMenuSt.size(), 6u);
    ASSERT_EQ(s.scenesCanvasesSt.size(), 6u);
    for (int i : {5, 9, 11, 28, 41, 45}) EXPECT_FALSE(s.scenesSt[static_cast<std::size_t>(i)]->ActiveInHierarchy()) << i;
    EXPECT_TRUE(s.scenesMenuSt[0]->ActiveInHierarchy());
    EXPECT_FALSE(s.scenesCanvasesSt[1]->ActiveSelf());
    // With "Resolution" 0 the tabs keep the scene's places, and those are recorded.
    EXPECT_EQ(s.StartPos[0], f.d.Node("TabBar/Tab0").LocalPosition());
}

TEST(PhoneScene, TabsSwitchPagesWithTintsAndPopOnce) {
    Fixture f(1);
    auto& c = f.Controller();
    f.d.Press("TabBar/Tab2");
    EXPECT_EQ(c.currentMenu, 2);
    EXPECT_TRUE(f.S().scenesMenuSt[2]->ActiveSelf());
    EXPECT_FALSE(f.S().scenesMenuSt[0]->ActiveSelf());
    EXPECT_EQ(c.imagesMenu[2]->GetColor(), ScenesController::kTabOn);
    EXPECT_EQ(c.imagesMenu[0]->GetColor(), ScenesController::kTabOff);
    EXPECT_EQ(c.RunningSequences(), 1u);
    f.d.Wait(0.3f);
    EXPECT_EQ(f.d.Node("TabBar/Tab2").LocalPosition(), f.S().StartPos[2]);
    // The shown tab again: no new pop, no tint change.
    c.imagesMenu[2]->SetColor({0, 1, 0, 1});
    f.d.Press("TabBar/Tab2");
    EXPECT_EQ(c.RunningSequences(), 0u);
    EXPECT_EQ(c.imagesMenu[2]->GetColor(), (ui::Color{0, 1, 0, 1}));
    // The phone slides up on tab 3 and ends where it rests.
    f.d.Press("TabBar/Tab3");
    EXPECT_EQ(c.phone->AnchoredPosition().y, -1720);
    EXPECT_EQ(c.RunningSequences(), 2u);
    f.d.Wait(0.5f);
    EXPECT_EQ(c.phone->LocalPosition(), (ui::Vec3{0, -75, 0}));
    // Esc comes back to the first tab.
    f.u.Back();
    EXPECT_EQ(c.currentMenu, 0);
}

TEST(PhoneScene, ResolutionMovesTheTabButtons) {
    TestGame t;
    t.game().Prefs().SetInt("Resolution", 2);
    ui::Ui u(t.game());
    scenes::StartGame(u, 1);
    u.Tick(0.016f);
    EXPECT_EQ(t.game().Get<ScenesController::Statics>().StartPos[4], (ui::Vec3{247.5f, -920, 0}));
}

TEST(NextSceneManager, SwitchesAndTheirEdges) {
    Fixture f(1);
    Game& g = f.t.game();
    auto& s = f.S();
    NextSceneManager::NextSceneSt(g, 0, 9);
    EXPECT_TRUE(s.scenesSt[9]->ActiveSelf());
    // Canvas 0 already hidden stays hidden; the canvas and the panel still show.
    s.scenesCanvasesSt[0]->SetActive(false);
    NextSceneManager::NextSceneD1(g, 5);
    EXPECT_FALSE(s.scenesCanvasesSt[0]->ActiveSelf());
    EXPECT_TRUE(s.scenesCanvasesSt[1]->ActiveSelf());
    EXPECT_TRUE(s.scenesSt[5]->ActiveInHierarchy());
    NextSceneManager::BackSceneD1(g, 5);
    EXPECT_TRUE(s.scenesCanvasesSt[0]->ActiveSelf());
    EXPECT_FALSE(s.scenesCanvasesSt[1]->ActiveSelf());
    // Awards: 1 replaces tab page 0, 0 restores it, anything else does nothing.
    NextSceneManager::SceneMusicAwards(g, 1);
    EXPECT_TRUE(s.scenesSt[45]->ActiveSelf());
    EXPECT_FALSE(s.scenesMenuSt[0]->ActiveSelf());
    NextSceneManager::SceneMusicAwards(g, 2);
    EXPECT_TRUE(s.scenesSt[45]->ActiveSelf());
    NextSceneManager::SceneMusicAwards(g, 0);
    EXPECT_TRUE(s.scenesMenuSt[0]->ActiveSelf());
    EXPECT_FALSE(s.scenesSt[45]->ActiveSelf());
    NextSceneManager::ReruVeriToBeatsList(g);
    EXPECT_TRUE(s.scenesSt[41]->ActiveInHierarchy());
    // A bad index changes nothing and fails as an error of the action.
    EXPECT_THROW(NextSceneManager::NextSceneSt(g, 9, 99), IndexOutOfRangeError);
    EXPECT_TRUE(s.scenesSt[9]->ActiveSelf());
}

TEST(PhoneScene, LeavingForTheMenuShowsTheOverlayAndLoadsTheMenu) {
    Fixture f(1);
    f.d.Press("LeaveToMenu");
    EXPECT_TRUE(f.d.Visible("SceneLoad"));
    f.d.Tick(5);
    EXPECT_EQ(f.u.SceneIndex(), scenes::kMenu);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "WAITING"));
    // The phone scene's lists are gone with it: a switch now fails cleanly.
    EXPECT_TRUE(f.S().scenesSt.empty());
    EXPECT_THROW(NextSceneManager::NextSceneSt(f.t.game(), 0, 9), IndexOutOfRangeError);
}

TEST(PhoneScene, TheStatsTabSwitchesBetweenStreamingAndTheStatement) {
    Fixture f(1);
    f.d.Press("Tab5");
    f.d.Tick(1);
    EXPECT_TRUE(f.d.Visible("SpotStats"));
    EXPECT_TRUE(f.d.Visible("SpotStats/Locked"));  // no subscribers yet
    EXPECT_FALSE(f.d.Visible("StatementView"));
    f.d.Press("StatsSwitch/Statement");
    EXPECT_TRUE(f.d.Visible("StatementView"));
    EXPECT_FALSE(f.d.Visible("SpotStats"));
    f.d.Press("StatsSwitch/Streaming");
    EXPECT_TRUE(f.d.Visible("SpotStats"));
}

TEST(PhoneScene, TheAwardsCeremonyNamesItsYearAndLeavesForThePhone) {
    Fixture f(1);
    f.t.game().Prefs().SetInt("YearAwards", 2025);
    NextSceneManager::SceneMusicAwards(f.t.game(), 1);
    f.d.Tick(1);
    EXPECT_EQ(f.d.Text("Awards/Year"), "Music Awards 2025");
    EXPECT_FALSE(f.d.Visible("NextDay"));
    f.d.Press("Awards/Continue");
    f.d.Tick(2);
    EXPECT_EQ(f.t.game().Prefs().GetInt("NewYearAwards", 0), 1);
    EXPECT_EQ(f.u.SceneIndex(), scenes::kPhone);
    EXPECT_TRUE(f.d.Visible("NextDay"));
    EXPECT_FALSE(f.d.Visible("Awards"));
}

TEST(PhoneScene, TheStudioTabOpensProductionScreensThatStayWithTheTab) {
    Fixture f(1);
    f.d.Press("Tab1");
    f.d.Tick(1);
    EXPECT_EQ(f.d.Text("StudioHub/OpenSongs/Line"), "No songs in progress");
    auto& drafts = f.t.game().Get<SongDataManager>();
    SongData draft;
    draft.songName = Text("First");
    drafts.AddSong(draft);
    drafts.SaveSongsToFile();
    f.d.Press("Tab0");
    f.d.Press("Tab1");
    f.d.Tick(1);
    EXPECT_EQ(f.d.Text("StudioHub/OpenSongs/Line"), "1 in progress");
    f.d.Press("StudioHub/StudioCompact");
    EXPECT_TRUE(f.S().scenesSt[6]->ActiveInHierarchy());
    f.d.Press("Tab0");
    EXPECT_FALSE(f.S().scenesSt[6]->ActiveInHierarchy());
    f.d.Press("Tab1");
    EXPECT_TRUE(f.S().scenesSt[6]->ActiveInHierarchy());  // where the player left it
}

// The tab stays shown under its screens, so it counts the songs again when one closes: a song
// made on the creator shows on the tab once the song list it lands on is left.
TEST(PhoneScene, TheStudioTabCountsASongMadeOverIt) {
    TestGame t(7);  // the skills of a new slot are drawn
    ui::Ui u{t.game()};
    UiDriver d{u};
    scenes::StartGame(u, 1);
    d.Tick(2);
    d.Press("Tab1");
    d.Press("StudioHub/NewSong");
    d.Type("SongCreator/Page1/TitleCard/TitleInput", "First");
    d.Press("SongCreator/Page1/Continue");
    d.Press("SongCreator/Page2/Continue");
    d.Press("SongCreator/Page3/Create");
    d.Tick(1);
    ASSERT_TRUE(d.Visible("Panel9"));
    t.game().Get<ScenesController::Statics>().scenesSt[panels::kSongList]->SetActive(false);  // the list's back
    EXPECT_EQ(d.Text("StudioHub/OpenSongs/Line"), "1 in progress");
}

// The day engine asks the shell for a wipe of the slot: every table goes, the wallet on show
// among them (its last change is not written back when the phone scene goes), and the menu
// comes up.
TEST(PhoneScene, AWipeAskedForByTheDayLeavesNoTableOfTheSlot) {
    TestGame t;
    t.game().Get<PlayerProfileDB>().Save();
    t.game().Get<SaveLoadManager>().Save(PlayerData{5000, 80, 0});
    ui::Ui u{t.game()};
    UiDriver d{u};
    scenes::StartGame(u, 1);
    d.Tick(2);
    d.Node("Wallet").Require<MoneyManager>().AddMoney(1);
    d.Node("Wallet").Require<TimeManager>().DeleteSave();
    d.Tick(2);
    EXPECT_EQ(u.SceneIndex(), scenes::kMenu);
    EXPECT_FALSE(t.Exists("PlayerProfile1.dat"));
    EXPECT_FALSE(t.Exists("playerData1.dat"));
    EXPECT_EQ(t.game().Get<Wallet>().money(), 0);
}

}  // namespace
