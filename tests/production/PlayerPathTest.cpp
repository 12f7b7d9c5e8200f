// The first hour of a career, through the screens as a player presses them: equip the home
// studio, train a skill, write a song with a ghostwriter and a feat, find it in the list, work
// on it, rename it and delete it; money, energy and the day's ledger follow.
#include <gtest/gtest.h>

#include "core/DailyStatDB.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/SaveUpgradeData.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "core/StudioDatabase.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

TEST(PlayerPath, FromAnEmptyStudioToASongOnTheWorkbenchAndBack) {
    TestGame t(42);
    Game& g = t.game();
    auto& profile = g.Get<PlayerProfileDB>();
    profile.Load();
    profile.Name = Text("Vera Nova");
    profile.Save();
    g.Get<SaveLoadManager>().Save(PlayerData{100000, 100, 0});
    ui::Ui u(g);
    UiDriver d(u);
    scenes::StartGame(u, 1);
    d.Tick(2);
    auto& money = d.Node("Wallet").Require<MoneyManager>();
    auto& energy = d.Node("Wallet").Require<EnergyManager>();

    // The home studio: a first microphone.
    d.Press("Tab1");
    d.Press("StudioHub/StudioCompact");
    d.Press("HomeStudio/Pieces/Micro/Upgrade");
    EXPECT_EQ(d.Text("HomeStudio/Pieces/Micro/Level"), "Level 1 / 10");
    EXPECT_EQ(money.money(), 100000 - 200);
    d.Press("HomeStudio/Back");
    EXPECT_EQ(d.Text("StudioCompact/Grid/Micro/Level"), "Lvl. 1");

    // A skill point bought with energy.
    auto& skills = g.Get<SaveUpgradeData>();
    skills.Load();
    const int lyricsBefore = skills.UpgradePoints;
    d.Press("StudioHub/OpenSkills");
    d.Press("Skills/List/Lyrics/Row/Plus");
    skills.Load();
    EXPECT_EQ(skills.UpgradePoints, lyricsBefore + 1);
    const int energyAfterSkills = energy.energy();
    EXPECT_LT(energyAfterSkills, 100);
    d.Press("Skills/Back");

    // A new song: title, a ghostwriter, a feat.
    d.Press("StudioHub/NewSong");
    d.Type("SongCreator/Page1/TitleCard/TitleInput", "  First Light ");
    d.Press("SongCreator/Page1/Continue");
    d.Press("SongCreator/Page2/Lyrics/Next");
    d.Press("SongCreator/Page2/Continue");
    d.Press("SongCreator/Page3/Feats");
    ASSERT_TRUE(d.Visible("SongCreator/Page3/FeatsPanel"));
    d.Press("SongCreator/Page3/FeatsPanel/List/Content/Slot1/Add");
    // Only artists whose fee the wallet covers.
    d.Press("SongCreator/Page3/ArtistsPanel/Header/ByFee");
    d.Type("SongCreator/Page3/ArtistsPanel/Filter/Card/FeeFilter/MaxFee", "20000");
    d.Press("SongCreator/Page3/ArtistsPanel/Filter/Card/Apply");
    d.Press("SongCreator/Page3/ArtistsPanel/List/Content/Row0");
    ASSERT_TRUE(d.Visible("SongCreator/Page3/FeatsPanel"));
    d.Press("SongCreator/Page3/FeatsPanel/Confirm");
    EXPECT_FALSE(d.Visible("SongCreator/Page3/FeatsPanel"));
    d.Press("SongCreator/Page3/Create");
    EXPECT_EQ(energy.energy(), energyAfterSkills - 60);

    auto& drafts = g.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    ASSERT_EQ(drafts.songsList.Count(), 1);
    EXPECT_EQ(drafts.songsList[0].songName, "First Light");
    EXPECT_FALSE(drafts.songsList[0].Feat1.ToString().empty());
    auto& ledger = g.Get<DailyStatDB>();
    ledger.Load();
    EXPECT_EQ(ledger.Purchases, 200);
    EXPECT_GE(ledger.Production, 250);  // the ghostwriter and the feat's fee
    EXPECT_EQ(money.money(), 100000 - ledger.Purchases - ledger.Production);

    // The song list opens it on the workbench.
    ASSERT_TRUE(d.Visible("Panel9"));
    EXPECT_EQ(d.Text("SongList/List/Content/Row0/Title"), "First Light");
    d.Press("SongList/List/Content/Row0");
    ASSERT_TRUE(d.Visible("Panel11"));
    EXPECT_EQ(d.Text("Workbench/Header/TitleDisplay/Title"), "First Light");
    const int energyBeforeFlow = energy.energy();
    EXPECT_EQ(d.Text("Workbench/Bars/Flow/Value"), "FLOW 0");
    d.Press("Workbench/Bars/Flow/Buy");
    EXPECT_LT(energy.energy(), energyBeforeFlow);
    EXPECT_NE(d.Text("Workbench/Bars/Flow/Value"), "FLOW 0");
    drafts.LoadSongsFromFile();
    EXPECT_GT(drafts.songsList[0].PointsUpg[1], 0);  // the flow bought is kept with the song

    // Renamed, then deleted with four presses.
    d.Press("Workbench/Header/TitleDisplay/Rename");
    d.Type("Workbench/Header/TitleEditor/Input", "Last Light");
    d.Press("Workbench/Header/TitleEditor/Apply");
    EXPECT_EQ(d.Text("Workbench/Header/TitleDisplay/Title"), "Last Light");
    drafts.LoadSongsFromFile();
    EXPECT_EQ(drafts.songsList[0].songName, "Last Light");
    for (int i = 0; i < 4; ++i) d.Press("Workbench/Delete");
    EXPECT_TRUE(d.Visible("Panel9"));
    drafts.LoadSongsFromFile();
    EXPECT_EQ(drafts.songsList.Count(), 0);
    EXPECT_FALSE(t.log().HasContaining(LogLevel::Error, ""));
}

}  // namespace
