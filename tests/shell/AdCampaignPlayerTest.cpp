// An ad campaign as a player runs it: opened from the phone, started for a single, charged by
// the next day, changed, and ended.
#include <gtest/gtest.h>

#include "core/AudienceTables.h"
#include "core/CampaignData.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "promotion/DailyAdsManager.h"
#include "shell/Scenes.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A new slot starts on the first Sunday of 2023.
const DateTime kFirstDay(2023, 1, 1);
const std::string kApp = "Phone/Screen/Reachpad/";

TEST(AdCampaignPlayer, StartedFromThePhoneChargedNextDayChangedAndEnded) {
    TestGame t{20240101};
    Game& g = t.game();
    g.Get<PlayerProfileDB>().Save();
    g.Get<SaveLoadManager>().Save(PlayerData{100'000, 100, 0});
    g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{records::Released({.name = "Rush", .genre = "Rap", .date = kFirstDay.AddDays(-2)})});
    ui::Ui u{g};
    UiDriver d{u};
    scenes::StartGame(u, 1);
    d.Tick(2);
    const auto press = [&](const std::string& path) {
        d.Press(path);
        d.Tick();
    };
    const auto table = [&] { return g.Get<CampaignDatabase>().LoadCampaigns().Vec(); };

    press("Tab3");
    d.Tick(30);
    press("Phone/Screen/Home/Apps/Reachpad");
    ASSERT_TRUE(d.Visible(kApp + "Campaigns"));
    EXPECT_TRUE(d.Visible(kApp + "Campaigns/Empty"));
    press(kApp + "Campaigns/New");
    press(kApp + "Kinds/Single");
    EXPECT_EQ(d.Text(kApp + "Releases/List/Content/Row0/Title"), "Rush");
    press(kApp + "Releases/List/Content/Row0");
    EXPECT_EQ(d.Text(kApp + "NewCampaign/Body/Content/Release/Text"), "Rush / Rap");
    const std::string setup = kApp + "NewCampaign/Body/Content/";
    for (int k = 0; k < 5; ++k) press(setup + "Choice1/Next");
    for (int k = 0; k < 2; ++k) press(setup + "Choice2/Next");
    d.Type(setup + "Budget/Input", "1000");
    press(setup + "StartPlace/Start");
    ASSERT_TRUE(d.Visible(kApp + "Campaigns"));
    EXPECT_EQ(d.Text(kApp + "Campaigns/List/Content/Row0/Title"), "Rush");
    EXPECT_EQ(d.Text(kApp + "Campaigns/List/Content/Row0/Percent"), "?%");

    // The next day, pressed on the first tab, pays the campaign and delivers its auditions.
    auto& money = d.Node("Wallet").Require<MoneyManager>();
    press("Tab0");
    d.Tick(30);
    press("NextDay");
    d.Tick(3);
    if (ui::Node* s = u.FindDeep("DaySummary"); s && s->ActiveInHierarchy()) press("DaySummary/Card/Close");
    ASSERT_EQ(table().size(), 1u);
    EXPECT_EQ(table()[0].statusEff, 1);
    EXPECT_EQ(table()[0].allCosts, 1'000);
    EXPECT_EQ(table()[0].allScreenings, 125'000);
    EXPECT_GT(money.money(), 0);

    press("Tab3");
    d.Tick(30);
    press("Phone/Screen/Home/Apps/Reachpad");
    EXPECT_EQ(d.Text(kApp + "Campaigns/List/Content/Row0/Percent"), "100%");
    press(kApp + "Campaigns/List/Content/Row0");
    const std::string figures = kApp + "Figures/Body/Content/";
    EXPECT_EQ(d.Text(figures + "Stats/Stat3/Value"), "22.7K/d");
    EXPECT_EQ(d.Text(figures + "Stats/Stat5/Value"), "100%");

    // A smaller budget: the figures wait for the next charge.
    d.Type(figures + "Budget/Input", "500");
    d.Wheel(kApp + "Figures/Body", -20);  // down to the buttons
    d.Tick();
    press(figures + "SavePlace/Save");
    ASSERT_TRUE(d.Visible(kApp + "Campaigns"));
    EXPECT_EQ(d.Text(kApp + "Campaigns/List/Content/Row0/Percent"), "?%");
    EXPECT_EQ(table()[0].costs, 500);
    EXPECT_EQ(table()[0].allCosts, 1'000);
    press(kApp + "Campaigns/List/Content/Row0");
    EXPECT_EQ(d.Text(figures + "Stats/Stat3/Value"), "?/d");

    d.Wheel(kApp + "Figures/Body", -20);
    d.Tick();
    press(figures + "EndPlace/End");
    EXPECT_TRUE(d.Visible(kApp + "Campaigns/Empty"));
    EXPECT_TRUE(table().empty());
}

// A custom video and a music video both named "Glow", and a campaign for the custom one: the
// next day charges it once and its views go to the custom video alone; the music video can
// still have a campaign of its own.
TEST(AdCampaignPlayer, ACampaignForOneOfTwoVideosOfOneNameIsChargedOnceAndFeedsOnlyThatVideo) {
    TestGame t{20240101};
    Game& g = t.game();
    g.Get<PlayerProfileDB>().Save();
    g.Get<SaveLoadManager>().Save(PlayerData{100'000, 100, 0});
    auto& hype = g.Get<HypeRepDatabase>();
    hype.HypeAmount = 0;  // the day's views unscaled by hype
    hype.SaveData();
    g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{records::Released({.name = "Glow", .genre = "Rap", .date = kFirstDay.AddDays(-10)})});
    // No launch views and no total yet: a day adds only what a campaign delivers.
    const auto video = [&g](const char* type, int daysAgo) {
        return VideosReleased(g.Random(), Text("Glow"), 0, 0, 0, Text("true"), 0, Text("ABSENT"), Text(type), kFirstDay.AddDays(-daysAgo));
    };
    g.Get<VideosDatabase>().SaveVideos(Array<VideosReleased>{video("Custom", 4), video("Music", 3)});
    ui::Ui u{g};
    UiDriver d{u};
    scenes::StartGame(u, 1);
    d.Tick(2);
    const auto press = [&](const std::string& path) {
        d.Press(path);
        d.Tick();
    };
    const auto table = [&] { return g.Get<CampaignDatabase>().LoadCampaigns().Vec(); };

    press("Tab3");
    d.Tick(30);
    press("Phone/Screen/Home/Apps/Reachpad");
    press(kApp + "Campaigns/New");
    press(kApp + "Kinds/Video");
    const auto offered = [&] { return d.Node(kApp + "Releases").Require<CampaignReleases>().Rows().size(); };
    // Newest first: the music video, then the custom one.
    ASSERT_EQ(offered(), 2u);
    press(kApp + "Releases/List/Content/Row1");
    EXPECT_EQ(d.Text(kApp + "NewCampaign/Body/Content/Release/Text"), "Glow / Custom");
    // The custom profile 3 / 4 / 3: 100% efficiency.
    const std::string setup = kApp + "NewCampaign/Body/Content/";
    for (int k = 0; k < 2; ++k) press(setup + "Choice1/Next");
    for (int k = 0; k < 3; ++k) press(setup + "Choice2/Next");
    for (int k = 0; k < 2; ++k) press(setup + "Choice3/Next");
    d.Type(setup + "Budget/Input", "1000");
    press(setup + "StartPlace/Start");
    ASSERT_EQ(table().size(), 1u);

    press("Tab0");
    d.Tick(30);
    press("NextDay");
    d.Tick(3);
    if (ui::Node* s = u.FindDeep("DaySummary"); s && s->ActiveInHierarchy()) press("DaySummary/Card/Close");
    // $1,000 buys 250,000 screenings of a video; at 100% they bring ceil(100 / 550 x 250,000)
    // = 45,455 views a day.
    ASSERT_EQ(table().size(), 1u);
    EXPECT_EQ(table()[0].statusEff, 1);
    EXPECT_EQ(table()[0].allCosts, 1'000);
    EXPECT_EQ(table()[0].allScreenings, 250'000);
    EXPECT_EQ(table()[0].allAuditions, 45'455);
    const auto videos = g.Get<VideosDatabase>().LoadVideos();
    ASSERT_EQ(videos.Length(), 2u);
    EXPECT_EQ(videos[0].DayViews, 45'455);
    EXPECT_EQ(videos[1].DayViews, 0);

    // The music video is still offered for a campaign.
    press("Tab3");
    d.Tick(30);
    press("Phone/Screen/Home/Apps/Reachpad");
    press(kApp + "Campaigns/New");
    press(kApp + "Kinds/Video");
    ASSERT_EQ(offered(), 1u);
    press(kApp + "Releases/List/Content/Row0");
    EXPECT_EQ(d.Text(kApp + "NewCampaign/Body/Content/Release/Text"), "Glow / Rap");
}

}  // namespace
