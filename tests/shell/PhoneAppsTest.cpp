// The phone as a player uses it: the catalogue filled as the scene opens, the home screen's
// apps opened and left, the phone closing its app when the player goes elsewhere, and a
// release joining its lists on its day.
#include <gtest/gtest.h>

#include "apps/iPhoneController.h"
#include "core/AlbumDataManager.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "platform/ui/Ui.h"
#include "releases/PreloadManager.h"
#include "shell/Scenes.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A new slot starts on the first Sunday of 2023.
const DateTime kFirstDay(2023, 1, 1);

// A running game on the phone scene, set up the same way for each test that uses it. The members
// build on one another in declaration order: the UI needs the game, the driver needs the UI, so
// reordering them would break construction.
struct Phone {
    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};
    explicit Phone(std::vector<SongReleased> songs = {}) {
        t.game().Get<PlayerProfileDB>().Save();  // the slot holds a game
        // Songs are saved before StartGame, because the lists are filled as the scene opens; saved
        // afterwards they would miss that filling.
        if (!songs.empty()) t.game().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs)));
        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    // Copies the titles in the order the list holds them, so comparing the result checks the
    // sorting as well as the contents.
    std::vector<std::string> Titles(int list) {
        std::vector<std::string> out;
        for (const auto& e : PreloadManager::ListSt(t.game(), list)->Entries()) out.push_back(e.title.ToString());
        return out;
    }
};

// Compared whole with the logged line, so a change of even one character makes the count drop to
// zero.
constexpr const char* kUnset = "Необходимо назначить объекты для отключения и включения.";
// Each comparison adds 1 or 0; a line counts only when both its level and its text match.
int Warnings(TestGame& t) {
    int n = 0;
    for (const auto& l : t.log().Lines()) n += l.level == LogLevel::Warning && l.text == kUnset;
    return n;
}

SongReleased Single(const std::string& name, DateTime date) { return records::Released({.name = name, .date = date}); }

TEST(PhoneApps, TheCatalogueIsFilledAsTheSceneOpensAndShownOnItsPage) {
    // Given oldest first, 29 and 31 December 2022, so the newest-first order expected below can't
    // come from the order of saving.
    Phone p({Single("First Light", kFirstDay.AddDays(-3)), Single("Second", kFirstDay.AddDays(-1))});
    EXPECT_FALSE(p.d.Visible("SceneLoad"));
    EXPECT_EQ(p.Titles(0), (std::vector<std::string>{"Second", "First Light"}));
    EXPECT_EQ(p.Titles(5), (std::vector<std::string>{"Second", "First Light"}));
    p.d.Press("Tab3");
    p.d.Tick(30);
    p.d.Press("Phone/Screen/Home/Apps/Soundtide");
    p.d.Tick();
    p.d.Press("Phone/Screen/Soundtide/Switch/SinglesAndEPs");
    p.d.Tick();
    EXPECT_EQ(p.d.Text("Phone/Screen/Soundtide/SinglesAndEPs/Content/Row0/Title"), "Second");
    EXPECT_EQ(p.d.Text("Phone/Screen/Soundtide/SinglesAndEPs/Content/Row1/Subtitle"), "2022 • Single");
}

TEST(PhoneApps, EachAppOpensFromTheHomeScreenAndGoesBack) {
    Phone p;
    p.d.Press("Tab3");
    // The phone slides up when its tab is pressed; these frames let it move before an app is
    // pressed.
    p.d.Tick(30);
    for (const char* app : {"Soundtide", "Melodia", "Bandstream", "Vidora Music"}) {
        SCOPED_TRACE(app);
        p.d.Press(std::string("Phone/Screen/Home/Apps/") + app);
        p.d.Tick();
        EXPECT_TRUE(p.d.Visible(std::string("Phone/Screen/") + app));
        EXPECT_FALSE(p.d.Visible("Phone/Screen/Home"));
        p.d.Press(std::string("Phone/Screen/") + app + "/Header/Back");
        p.d.Tick();
        EXPECT_FALSE(p.d.Visible(std::string("Phone/Screen/") + app));
        EXPECT_TRUE(p.d.Visible("Phone/Screen/Home"));
    }
    // Away from the phone, the open app closes: the phone comes back on its home screen.
    p.d.Press("Phone/Screen/Home/Apps/Melodia");
    // Leaves with Melodia still open and no press on Back, so the closing has to come from the
    // change of tab.
    p.d.Press("Tab0");
    p.d.Tick(30);
    p.d.Press("Tab3");
    p.d.Tick(30);
    EXPECT_TRUE(p.d.Visible("Phone/Screen/Home"));
    // Reads the page's own flag, which a hidden parent would not clear, so the app itself must
    // have been closed.
    EXPECT_FALSE(p.d.Node("Phone/Screen/Melodia").ActiveSelf());
}

TEST(PhoneApps, AReleaseJoinsTheTopOfItsListsOnItsDay) {
    // The dates are 22 December 2022 and 2 January 2023; on 1 January only the first is out.
    Phone p({Single("Old", kFirstDay.AddDays(-10)), Single("Tomorrow", kFirstDay.AddDays(1))});
    EXPECT_EQ(p.Titles(2), (std::vector<std::string>{"Old"}));
    p.d.Press("NextDay");
    p.d.Tick(2);
    EXPECT_EQ(p.Titles(2), (std::vector<std::string>{"Tomorrow", "Old"}));
    EXPECT_EQ(p.Titles(0), (std::vector<std::string>{"Tomorrow", "Old"}));
    EXPECT_EQ(PreloadManager::ListSt(p.t.game(), 0)->Entries()[0].subtitle, "2023 • Single");
}

TEST(PhoneApps, ASwitchWithAPanelUnsetWarnsOnceAndTouchesNothing) {
    TestGame t;
    ui::Ui u{t.game()};
    ui::Node* home = nullptr;
    iPhoneController* c = nullptr;
    {
        auto scope = u.Building();
        ui::Node& phone = u.SceneRoot().AddChild("Phone");
        home = &phone.AddChild("Home");
        c = &phone.Add<iPhoneController>();
        // The other panels stay unset, which gives the next call a source to hide but no target to
        // show.
        c->MainMenuObject = home;
    }
    c->MenuToTiktok();
    // Home must survive the failed switch, or the player would be left with no panel at all.
    EXPECT_TRUE(home->ActiveSelf());
    EXPECT_EQ(Warnings(t), 1);
    // A source already hidden and a target already shown: nothing changes, nothing is said.
    ui::Node* app = nullptr;
    {
        auto scope = u.Building();
        app = &u.SceneRoot().At("Phone").AddChild("App");
    }
    c->SpotifyObject = app;
    home->SetActive(false);
    c->MenuToSpotify();
    EXPECT_FALSE(home->ActiveSelf());
    EXPECT_TRUE(app->ActiveSelf());
    // The log still holds the first call's warning, so a count of 1 means this switch added none.
    EXPECT_EQ(Warnings(t), 1);
}

}  // namespace
