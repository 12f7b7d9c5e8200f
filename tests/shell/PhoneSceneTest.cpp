// The menu's slots, the phone scene's panels, tabs and overlays, the Esc order, the Studio tab's count,
// the statistics page, and the switching operations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/AudienceTables.h"
#include "core/DailystatManager.h"
#include "core/NotificationManager.h"
#include "core/Panels.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "core/Theme.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"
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
    f.d.Tick(3);  // the slots are probed a frame after the menu's first
    EXPECT_EQ(f.d.Text("Slots/Slot4/Name"), "Vera Nova");
    EXPECT_EQ(f.d.Text("Slots/Slot4/Line"), "Continue");
    EXPECT_EQ(f.d.Text("Slots/Slot6/Name"), "Damaged save");
    EXPECT_EQ(f.d.Text("Slots/Slot7/Name"), "Empty");  // the slots after a damaged one are still listed
    EXPECT_EQ(f.d.Text("Slots/Slot1/Number"), "Slot 1");

    f.d.Press("Home/Play");
    f.d.Press("Slots/Slot2");
    f.d.Type("Identity/StageName/Input", "Vera");
    f.d.Type("Identity/FullName/Input", "Vera Nova");
    f.d.Type("Identity/Country/Input", "Norway");
    f.d.Press("Identity/Next");
    f.d.Press("Setup/Start");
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
    ASSERT_EQ(s.scenesSt.size(), 63u);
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

// On each screen shape the home page's Next day button stands below the look card, a card's
// gap clear of it, and above the tab bar.
TEST(PhoneScene, TheNextDayButtonLeavesTheLookCardWhole) {
    for (const auto& [resolution, height] : {std::pair{0, 1920.0f}, std::pair{1, 2040.0f}, std::pair{2, 2160.0f}}) {
        TestGame t;
        t.game().Prefs().SetInt("Resolution", resolution);
        ui::Ui u(t.game());
        UiDriver d{u};
        u.SetScreenSize({1080, height});
        scenes::StartGame(u, 1);
        d.Tick(2);
        const ui::Rect card = d.Node("LookStage/Card").WorldRect();
        const ui::Rect next = d.Node("NextDay").WorldRect();
        EXPECT_GE(card.y - next.Top(), theme::kCardGap) << "Resolution " << resolution;
        EXPECT_GE(next.y, d.Node("TabBarBack").WorldRect().Top() + theme::kSpace2) << "Resolution " << resolution;
    }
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
    f.d.Wait(7.3f);  // the continue button waits for the reveal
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

// The Music tab leads to the albums: a new album made there shows in the list and is counted
// on the tab once the list closes; the album screens go with the tab as the studio's do.
TEST(PhoneScene, TheMusicTabMakesAlbumsAndCountsThem) {
    Fixture f(1);
    f.d.Press("Tab2");
    f.d.Tick(1);
    EXPECT_EQ(f.d.Text("MusicHub/OpenAlbums/Line"), "0 in the making • 0 released");
    f.d.Press("MusicHub/OpenAlbums");
    f.d.Press("AlbumList/Header/New");
    f.d.Type("NewAlbum/TitleCard/TitleInput", "Tapes");
    f.d.Press("NewAlbum/Create");
    f.d.Tick(1);
    ASSERT_TRUE(f.d.Visible("AlbumList/List/Content/Making/Row0"));
    f.d.Press("AlbumList/List/Content/Making/Row0");
    ASSERT_TRUE(f.S().scenesSt[panels::kAlbumEditor]->ActiveInHierarchy());
    f.d.Press("Tab0");
    EXPECT_FALSE(f.S().scenesSt[panels::kAlbumEditor]->ActiveInHierarchy());
    f.d.Press("Tab2");
    EXPECT_TRUE(f.S().scenesSt[panels::kAlbumEditor]->ActiveInHierarchy());  // where the player left it
    f.d.Press("AlbumEditor/Header/Back");
    f.d.Press("AlbumList/Header/Back");
    EXPECT_EQ(f.d.Text("MusicHub/OpenAlbums/Line"), "1 in the making • 0 released");
}

// The Music tab leads to the releases too: a single's tile opens its statistics over the grid
// and back returns to the grid; the full list opens from its own card; the screens go with the tab.
TEST(PhoneScene, TheMusicTabOpensTheReleasesAndTheirStatistics) {
    Fixture f(1);
    f.t.game().Get<ReleasesDatabase>().SaveSongs(
        Array<SongReleased>{records::Released({.name = "Night Drive"}), records::Released({.name = "Intro", .album = "Tapes"})});
    f.d.Press("Tab2");
    f.d.Tick(1);
    EXPECT_EQ(f.d.Text("MusicHub/OpenSingles/Line"), "Released: 1");
    f.d.Press("MusicHub/OpenSingles");
    f.d.Press("SinglesGrid/List/Content/Grid/Tile0");
    ui::Node& page = *f.S().scenesSt[panels::kReleaseStats];
    ASSERT_TRUE(page.ActiveInHierarchy());
    f.d.Press("Tab0");
    EXPECT_FALSE(page.ActiveInHierarchy());
    f.d.Press("Tab2");
    EXPECT_TRUE(page.ActiveInHierarchy());
    f.d.Press("ReleaseStats/Header/Back");  // the page is on top of the grid
    EXPECT_FALSE(page.ActiveInHierarchy());
    EXPECT_TRUE(f.d.Visible("SinglesGrid"));
    f.d.Press("SinglesGrid/Header/Back");
    f.d.Press("MusicHub/OpenReleases");
    f.d.Tick(1);
    EXPECT_EQ(f.d.Text("ReleasedSongs/List/Content/Row1/Title"), "Intro");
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

// The Studio tab counts the drafts of the slot whichever way the phone scene came up: the
// menu's Continue, back from the remix setup, back from a workbench scene of its own.
TEST(PhoneScene, TheStudioTabCountsTheDraftsOnEveryWayIn) {
    struct Way {
        const char* name;
        std::function<void(ProductionSlot&)> comeIn;
    };
    const Way ways[] = {
        {"the menu's Continue",
         [](ProductionSlot& p) {
             // The fixture counts every error line; an offline cloud is one, so this run has a cloud.
             std::ofstream(p.t.dir() / "cloud.json") << "{}";
             p.u.LoadScene(scenes::kMenu);
             p.d.Tick(2);
             p.d.Press("Home/Play");
             p.d.Press("Slots/Slot1");
             p.d.Tick(2);
             p.OpenStudio();
         }},
        {"the remix setup, cancelled",
         [](ProductionSlot& p) {
             p.OpenRemixSetup("Night Drive");
             p.d.Press("StatusBar/Cancel");
             p.d.Tick(2);
             p.OpenStudio();
         }},
        {"a workbench scene, then the song list",
         [](ProductionSlot& p) {
             p.OpenSongList();
             p.d.Press("SongList/List/Content/Row0/Scene");
             p.d.Tick(2);
             ASSERT_EQ(p.u.SceneIndex(), scenes::kSongWorkbench);
             p.d.Press("Workbench/Header/Back");
             p.d.Tick(2);
             ASSERT_TRUE(p.d.Visible("Panel9"));
             p.d.Press("SongList/Header/Back");
         }},
    };
    SlotSetup s;
    s.releases = {records::Released({.name = "Night Drive"})};
    s.drafts = {records::Drafted({.name = "Neon", .created = DateTime(2024, 3, 3)}), records::Drafted({.name = "Odd One"})};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ProductionSlot p(s);
        way.comeIn(p);
        EXPECT_EQ(p.u.SceneIndex(), scenes::kPhone);
        ASSERT_TRUE(p.d.Visible("StudioHub"));
        EXPECT_EQ(p.d.Text("StudioHub/OpenSongs/Line"), "2 in progress");
    }
}

// The Studio tab's screens stay with it: pressing the tab while one is open keeps it open and
// on top (the first page stays under it), as another tab and back does.
TEST(PhoneScene, PressingTheStudioTabInOneOfItsScreensStaysThere) {
    struct Screen {
        const char* name;
        int panel;
        std::function<void(ProductionSlot&)> open;
    };
    const Screen screens[] = {
        {"new song", panels::kSongCreator, [](ProductionSlot& p) { p.OpenNewSong(); }},
        {"step by step", panels::kSongCreator, [](ProductionSlot& p) { p.OpenSteps(); }},
        {"song list", panels::kSongList, [](ProductionSlot& p) { p.OpenSongList(); }},
        {"workbench", panels::kSongWorkbench,
         [](ProductionSlot& p) {
             p.OpenSongList();
             p.d.Press("SongList/List/Content/Row0");
         }},
        {"remix picker", panels::kRemixPicker,
         [](ProductionSlot& p) {
             p.OpenStudio();
             p.d.Press("StudioHub/OpenRemix");
         }},
        {"remix creator", panels::kRemixCreator, [](ProductionSlot& p) { p.OpenRemixOfNewest(); }},
        {"home studio", panels::kStudio,
         [](ProductionSlot& p) {
             p.OpenStudio();
             p.d.Press("StudioHub/StudioCompact");
         }},
    };
    SlotSetup s;
    s.releases = {records::Released({.name = "Night Drive"})};
    s.drafts = {records::Drafted({.name = "Neon"})};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        ProductionSlot p(s);
        screen.open(p);
        p.d.Tick();
        ui::Node& panel = *p.G().Get<ScenesController::Statics>().scenesSt[static_cast<std::size_t>(screen.panel)];
        ASSERT_TRUE(panel.ActiveInHierarchy());
        p.d.Press("TabBar/Tab1");
        p.d.Wait(0.3f);
        EXPECT_TRUE(panel.ActiveInHierarchy());
        ui::Node* top = p.u.HitTest(panel.WorldRect().Center());
        EXPECT_TRUE(top && (top == &panel || panel.IsAncestorOf(*top))) << (top ? top->Path() : "nothing");
        EXPECT_EQ(p.d.Node("Controller").Require<ScenesController>().currentMenu, 1);
    }
}

// Esc closes what is on top, one level a press: the artist picker, the feats panel, the
// workbench, the song list, the Studio tab; the day summary and the notices over the home page.
TEST(PhoneScene, EscClosesOneLevelAtATime) {
    SlotSetup s;
    s.drafts = {records::Drafted({.name = "Neon"})};
    ProductionSlot p(s);
    p.OpenSongList();
    p.d.Press("SongList/List/Content/Row0");
    p.d.Press("Panel11/Workbench/Info/FeatsButton");
    p.d.Press("Panel11/Workbench/FeatsPanel/List/Content/Slot1/Add");
    const char* const tops[] = {"Panel11/Workbench/ArtistsPanel", "Panel11/Workbench/FeatsPanel", "Panel11", "Panel9",
                                "StudioHub", "Canvas0/Pages/Page0"};
    for (std::size_t k = 0; k < std::size(tops); ++k) {
        SCOPED_TRACE(tops[k]);
        EXPECT_TRUE(p.d.Visible(tops[k]));
        for (std::size_t above = 0; above < k; ++above) EXPECT_FALSE(p.d.Visible(tops[above])) << tops[above];
        p.u.Back();
    }
    EXPECT_TRUE(p.d.Visible("Canvas0/Pages/Page0")) << "the first tab stays";

    DailystatManager::OnOffScene(p.G(), 1);  // as the end of a day shows it
    ASSERT_TRUE(p.d.Visible("DaySummary"));
    p.u.Back();
    EXPECT_FALSE(p.d.Visible("DaySummary"));
    p.d.Press("Notices");
    ASSERT_TRUE(p.d.Visible("NoticesCanvas"));
    p.u.Back();
    EXPECT_FALSE(p.d.Visible("NoticesCanvas"));
    EXPECT_TRUE(p.d.Visible("Canvas0/Pages/Page0"));
}

// The notices come up over the whole scene: nothing behind them takes a press until they close,
// and an empty list says so.
TEST(PhoneScene, TheNoticesOverlayTakesEveryPress) {
    Fixture f(1);
    const DateTime today = Today(f.t.game());
    f.d.Press("Notices");
    ASSERT_TRUE(f.d.Visible("NoticesCanvas"));
    EXPECT_TRUE(f.d.Visible("AllNotices/Empty"));
    EXPECT_EQ(f.d.Text("AllNotices/Empty"), "No notifications yet.");
    ui::Node& overlay = f.d.Node("NoticesCanvas");
    for (const char* behind : {"Fans", "NextDay", "TabBar/Tab1", "LeaveToMenu"}) {
        ui::Node* hit = f.u.HitTest(f.d.Node(behind).WorldRect().Center());
        EXPECT_TRUE(hit && overlay.IsAncestorOf(*hit)) << behind << " is hit as " << (hit ? hit->Path() : "nothing");
        f.d.PressAt(f.d.Node(behind).WorldRect().Center());
    }
    EXPECT_EQ(f.Controller().currentMenu, 0);
    EXPECT_EQ(Today(f.t.game()), today) << "no day went by";
    EXPECT_TRUE(f.d.Visible("NoticesCanvas"));
    f.d.Press("AllNotices/Back");
    EXPECT_FALSE(f.d.Visible("NoticesCanvas"));

    NotificationManager::NewNotifiTour(f.t.game(), Text("Your are on the tour"), today);
    f.d.Press("Notices");
    EXPECT_FALSE(f.d.Visible("AllNotices/Empty"));
    EXPECT_EQ(f.d.Text("AllNotices/List/Content/AllNotifis"), "Your are on the tour");
}

// The statistics sit between the status bar and the tab bar and scroll to their end, from a
// card or from the gap between two.
TEST(PhoneScene, TheStatisticsScrollBetweenTheBars) {
    TestGame t;
    {
        auto& listeners = t.game().Get<SpotifyListenersDB>();
        listeners.Load();
        listeners.Subs = 5000;
        listeners.Save();
    }
    ui::Ui u{t.game()};
    UiDriver d{u};
    scenes::StartGame(u, 1);
    d.Tick(2);
    d.Press("Tab5");
    d.Tick();
    const ui::Rect view = d.Node("SpotStats/Stats/View").WorldRect();
    const float tabBarTop = d.Node("TabBarBack").WorldRect().Top();
    EXPECT_GE(view.y, tabBarTop);
    EXPECT_LE(view.Top(), d.Node("StatusBar").WorldRect().y);
    ui::Node& content = d.Node("SpotStats/Stats/View/Content");
    ASSERT_GT(content.Size().y, view.h) << "taller than the page";
    const ui::Vec2 gap = d.Node("SpotStats/Stats/View/Content/Subs").WorldRect().Center();  // between the four cards
    u.Wheel(gap, -1);
    EXPECT_GT(content.AnchoredPosition().y, 0);
    d.Wheel("SpotStats/Stats/View/Content/Revenue", -100);
    const ui::Rect last = d.Node("SpotStats/Stats/View/Content/Listeners").WorldRect();
    EXPECT_GE(last.y, view.y) << "the last card shows whole above the tab bar";
    EXPECT_LE(last.y - view.y, theme::kMargin + 1);
}

// The day engine asks the shell for a wipe of the slot: every table goes, the wallet on show
// among them (its last change is not written back when the phone scene goes), and the menu
// comes up.
TEST(PhoneScene, AWipeAskedForByTheDayLeavesNoTableOfTheSlot) {
    TestGame t;
    t.game().Get<PlayerProfileDB>().Save();
    t.game().Get<SaveLoadManager>().Save(PlayerData{4000, 80, 0});
    {
        // Saved again as one step, which keeps the versions it replaced beside the tables.
        files::DiskStage stage(t.game().Files());
        t.game().Get<PlayerProfileDB>().FailureLevel = 1;
        t.game().Get<PlayerProfileDB>().Save();
        t.game().Get<SaveLoadManager>().Save(PlayerData{5000, 80, 0});
        stage.Commit();
    }
    ASSERT_TRUE(std::filesystem::exists(t.dir() / "PlayerProfile1.dat.staged"));
    ui::Ui u{t.game()};
    UiDriver d{u};
    scenes::StartGame(u, 1);
    d.Tick(2);
    d.Node("Wallet").Require<MoneyManager>().AddMoney(1);
    // As every handler runs: inside an action's save stage, which the clears write into.
    u.Dispatch("the day's delete", [&] { d.Node("Wallet").Require<TimeManager>().DeleteSave(); });
    d.Tick(2);
    EXPECT_EQ(u.SceneIndex(), scenes::kMenu);
    // Nor any earlier version the commits kept beside a table.
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(t.dir()))
        if (e.path().filename().string().find("1.dat") != std::string::npos) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{});
    EXPECT_EQ(t.game().Get<Wallet>().money(), 0);
}

}  // namespace
