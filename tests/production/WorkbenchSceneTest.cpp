// The workbenches as scenes of their own, opened by a song list row's second control: which
// scene a draft opens, what is handed over, the wallet on the scene's status bar, and the way
// back to the phone's song list.
#include <gtest/gtest.h>

#include "core/HandOver.h"
#include "core/Panels.h"
#include "core/RemixTitle.h"
#include "core/Wallet.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"

namespace {

const std::string kRemix = remix::Title("Night Drive");

// A song, a remix and a draft of neither kind, newest first in the list in that order.
SlotSetup ThreeDrafts() {
    SlotSetup s;
    s.releases = {records::Released({.name = "Night Drive", .remixed = "Remixed", .quality = 8})};
    s.drafts = {records::Drafted({.name = "Neon", .genre = "Rap", .theme = "Money", .created = DateTime(2024, 3, 3)}),
                records::Drafted({.name = kRemix, .genre = "Pop", .theme = "Love", .remixed = "true", .points = {10, 10, 80, 0},
                                  .indexes = {0, 0}, .created = DateTime(2024, 3, 2)}),
                records::Drafted({.name = "Odd One", .remixed = "Maybe", .created = DateTime(2024, 3, 1)})};
    s.energy = 100;
    return s;
}

struct Scenes : ProductionSlot {
    Scenes() : ProductionSlot(ThreeDrafts()) { OpenSongList(); }
    void OpenRow(int i) {
        d.Press("SongList/List/Content/Row" + std::to_string(i) + "/Scene");
        d.Tick(2);
    }
};

TEST(WorkbenchScene, ASongOpensOnItsOwnSceneWithTheWalletAndGoesBackToTheSongList) {
    Scenes p;
    p.OpenRow(0);
    ASSERT_EQ(p.u.SceneIndex(), scenes::kSongWorkbench);
    auto& prefs = p.G().Prefs();
    EXPECT_EQ(hand_over::kSelectedSongName.Read(prefs), "Neon");
    EXPECT_EQ(hand_over::kSelectedSongGenre.Read(prefs), "Rap");
    EXPECT_EQ(hand_over::kSelectedSongTheme.Read(prefs), "Money");
    EXPECT_EQ(p.d.Text("Workbench/Header/TitleDisplay/Title"), "Neon");
    EXPECT_EQ(p.d.Text("Workbench/Info/GenreTheme"), "Rap / Money");
    EXPECT_EQ(p.d.Text("StatusBar/Title"), "Song workbench");
    EXPECT_FALSE(p.d.Text("StatusBar/Wallet/Money/MoneyText").empty());

    // The bench works as on the phone: a flow point for energy, paid from the game's wallet.
    p.t.random().Int(1);
    p.d.Press("Workbench/Bars/Flow/Buy");
    EXPECT_EQ(p.Energy().energy(), 99);
    EXPECT_EQ(p.Drafts()[0].PointsUpg[1], 1);

    p.d.Press("Workbench/Header/Back");
    p.d.Tick(2);
    ASSERT_EQ(p.u.SceneIndex(), scenes::kPhone);
    EXPECT_TRUE(p.d.Visible("Panel9"));
    EXPECT_EQ(p.d.Text("SongList/List/Content/Row0/Title"), "Neon");
    EXPECT_FALSE(p.G().Get<scenes::PhoneReturn>().openSongList);
    EXPECT_EQ(p.Energy().energy(), 99);
}

TEST(WorkbenchScene, ARemixOpensTheRemixBenchAndItsDeletionReturnsToTheList) {
    Scenes p;
    p.OpenRow(1);
    ASSERT_EQ(p.u.SceneIndex(), scenes::kRemixWorkbench);
    EXPECT_EQ(hand_over::kSelectedSongName.Read(p.G().Prefs()), kRemix);
    EXPECT_EQ(p.d.Text("RemixBench/Header/Title"), "Night Drive (Remix)");
    EXPECT_EQ(p.d.Text("RemixBench/Bars/Original/Value"), "ORIG. 8.0");
    for (int i = 0; i < 4; ++i) p.d.Press("RemixBench/Delete");
    p.d.Tick(2);
    ASSERT_EQ(p.u.SceneIndex(), scenes::kPhone);
    EXPECT_TRUE(p.d.Visible("Panel9"));
    EXPECT_EQ(p.Drafts().Count(), 2);
    EXPECT_EQ(p.Released("Night Drive")->Remixed, "false");
}

TEST(WorkbenchScene, ADraftOfNeitherKindOpensNothing) {
    Scenes p;
    p.OpenRow(2);
    EXPECT_EQ(p.u.SceneIndex(), scenes::kPhone);
    EXPECT_EQ(hand_over::kSelectedSongName.Read(p.G().Prefs()), "Odd One");
    EXPECT_TRUE(p.d.Visible("Panel9"));
}

}  // namespace
