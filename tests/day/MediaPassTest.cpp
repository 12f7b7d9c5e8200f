// Posts of the three social apps: their tables, numbering, and the day's growth by age.
#include <gtest/gtest.h>

#include "core/AudienceTables.h"
#include "core/CampaignData.h"
#include "core/DailyStatDB.h"
#include "core/PlayerData.h"
#include "core/SocialPosts.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

const DateTime kToday(2024, 6, 10);

TEST(SocialPosts, NumberingCustomPostsAndClearing) {
    TestGame t;
    auto& inst = t.game().Get<InstPostDatabase>();
    inst.ClearAllVideos();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Database file not found."));
    inst.Add(InstPostReleased(Text::Empty(), 50, 0, kToday, -1, 0, Text("+")));
    inst.Add(InstPostReleased(Text("Song"), 80, 0, kToday, 1, 0, Text::Empty()));
    auto posts = inst.LoadVideos();
    ASSERT_EQ(posts.Length(), 2u);
    EXPECT_EQ(posts[0].ID, 0);
    EXPECT_EQ(posts[1].ID, 1);
    EXPECT_EQ(posts[0].CoverName, "+");  // a custom post keeps "+" until a photo is picked
    posts[1].ID = 5;
    inst.SaveInstPost(posts);
    auto& blog = t.game().Get<TwitPostDatabase>();
    blog.Add(TwitPostReleased(Text("%custompost%"), 10, 0, kToday, 0, 0, Text("hello")));
    inst.Add(InstPostReleased(Text("Next"), 1, 0, kToday, 1, 0, Text::Empty()));
    EXPECT_EQ(inst.LoadVideos()[2].ID, 6);
    EXPECT_EQ(blog.LoadVideos()[0].TextPost, "hello");
    blog.ClearAllVideos();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "All Videos cleared from the database."));
}

struct PostFixture {
    TestGame t;
    ui::Ui u{t.game()};
    TimeManager* engine = nullptr;
    PostFixture() {
        engine = &u.SceneRoot().AddChild("Hud").Add<TimeManager>();
        engine->currentDate = kToday;
    }
    // The fan gain of one source: its rate, the top-up draw and four platform shares.
    void FanDraws(float rate, float yt, float inst, float twit, float tt) {
        t.random().Float(rate).Int(10).Float(yt).Float(inst).Float(twit).Float(tt);
    }
};

TEST(PostsPass, EachPostGrowsByItsAgeAndWinsFans) {
    PostFixture f;
    Game& g = f.t.game();
    g.Get<InstPostDatabase>().SaveInstPost({InstPostReleased(Text("A"), 1000, 0, kToday.AddDays(-1), 1, 0, Text::Empty()),
                                           InstPostReleased(Text("B"), 1000, 0, kToday, 1, 1, Text::Empty()),
                                           InstPostReleased(Text("Later"), 100, 0, kToday.AddDays(2), 1, 2, Text::Empty())});
    g.Get<TTsDatabase>().SaveTTs({TTsReleased(Text("T"), 1000, 500, 0, kToday.AddDays(-30), 1, 0)});
    // Short videos first: age 30 (0.035..0.07), then their fans (from 0.05 x 1000 = 50 views).
    f.t.random().Float(0.05f);
    f.FanDraws(0.005f, 0.15f, 0.1f, 0.011f, 0.56f);
    // Photo posts: age 1 (0.65..0.85) and age 0 (exactly 1, no draw); the later post is skipped.
    f.t.random().Float(0.75f);
    f.FanDraws(0.005f, 0.15f, 0.8f, 0.012f, 0.005f);
    TimeManager::PostsPass(f.engine->Context(), 50);
    EXPECT_EQ(f.t.random().Remaining(), 0u);
    const auto photos = g.Get<InstPostDatabase>().LoadVideos();
    EXPECT_EQ(photos[0].TotalLikes, 750);
    EXPECT_EQ(photos[1].TotalLikes, 1000);
    EXPECT_EQ(photos[2].TotalLikes, 0);
    const auto shorts = g.Get<TTsDatabase>().LoadVideos();
    EXPECT_EQ(shorts[0].DayViews, 50);
    EXPECT_EQ(shorts[0].TotalViews, 550);
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    EXPECT_GT(fans.FansInst, fans.FansYT);  // 1,750 likes win followers mostly on the photo feed
}

TEST(PostsPass, FactorTablesAtTheirEdges) {
    PostFixture f;
    EXPECT_EQ(TimeManager::CalculatePostMult(f.engine->game(), 0), 1);
    EXPECT_EQ(TimeManager::CalculateViewsMult(f.engine->game(), 0), 1);
    EXPECT_EQ(f.t.random().Drawn(), 0u);  // no draw for the first day
    f.t.random().Float(0.0001f).Float(0.0008f);
    EXPECT_EQ(TimeManager::CalculatePostMult(f.engine->game(), 5000), 0.0001f);
    EXPECT_EQ(TimeManager::CalculateViewsMult(f.engine->game(), 1680), 0.0008f);
    struct Case {
        int d;
        float factor;
    };
    for (const auto& c : {Case{79, 1}, Case{80, 0.95f}, Case{2699, 0.45f}, Case{2700, 0.4f}})
        EXPECT_EQ(TimeManager::CalculateIncomeDaysVideo(c.d), c.factor) << c.d;
    EXPECT_EQ(TimeManager::CalculateIncomeVideo(f.engine->game(), Text("MANY")), 0.0039f);
    EXPECT_EQ(TimeManager::CalculateIncomeVideo(f.engine->game(), Text("ABSENT")), 0);
    EXPECT_EQ(TimeManager::CalculateIncomeVideo(f.engine->game(), Text("lots")), 0);
}

VideosReleased Video(const char* name, int age, std::int64_t views, const char* ads) {
    VideosReleased v;
    v.VideoName = Text(name);
    v.Views = views;
    v.ReleaseStatus = Text("true");
    v.ADstatus = Text(ads);
    v.TypeVideo = Text("Music");
    v.ReleaseDate = kToday.AddDays(-age);
    return v;
}

TEST(VideosPass, AVideoCountsFromItsSecondDayWithItsCampaign) {
    PostFixture f;
    Game& g = f.t.game();
    g.Get<SaveLoadManager>().Save(PlayerData{1000, 100, 0});
    ui::Node& hud = *f.engine->node().Parent();
    f.engine->moneyManager = &hud.Add<MoneyManager>();
    auto unreleased = Video("Draft", 5, 10000, "MANY");
    unreleased.ReleaseStatus = Text("false");
    g.Get<VideosDatabase>().SaveVideos({Video("Yesterday", 1, 10000, "MANY"), Video("Second day", 2, 10000, "MANY"), unreleased});
    g.Get<CampaignDatabase>().SaveCampaigns(
        {CampaignData(Text("Second day"), 50, {1, 1, 1}, {0, 0, 0}, 2000, 1000, 0, 0, 100, 0, 0, Text("video"), 0)});
    f.FanDraws(0.005f, 0.6f, 0.14f, 0.02f, 0.007f);  // d = 0: no views or bonus draw, only the fans
    TimeManager::VideosPass(f.engine->Context(), 0, 50);
    EXPECT_EQ(f.t.random().Remaining(), 0u);
    const auto videos = g.Get<VideosDatabase>().LoadVideos();
    EXPECT_EQ(videos[0].TotalViews, 0);  // age 1: not yet
    EXPECT_EQ(videos[1].DayViews, 11000);  // the full base and the campaign's auditions
    EXPECT_EQ(videos[2].TotalViews, 0);
    // ceil(0.0039 x 11,000) + ceil(0.0025 x 1,000) = 43 + 3.
    EXPECT_EQ(f.engine->day.videoIncome, 46);
    EXPECT_EQ(f.engine->moneyManager->money(), 1000 - 100 + 46);
    const auto camps = g.Get<CampaignDatabase>().LoadCampaigns();
    EXPECT_EQ(camps[0].allCosts, 100);
    EXPECT_EQ(g.Get<DailyStatDB>().Ads, 100);
}

// A custom video's campaign saved before custom videos had a campaign kind of their own still
// runs for it, while no music video bears its name.
TEST(VideosPass, AnOlderVideoCampaignOfACustomVideoStillRunsForIt) {
    PostFixture f;
    Game& g = f.t.game();
    g.Get<SaveLoadManager>().Save(PlayerData{1000, 100, 0});
    ui::Node& hud = *f.engine->node().Parent();
    f.engine->moneyManager = &hud.Add<MoneyManager>();
    auto vlog = Video("Vlog", 2, 0, "ABSENT");
    vlog.TypeVideo = Text("Custom");
    g.Get<VideosDatabase>().SaveVideos({vlog});
    g.Get<CampaignDatabase>().SaveCampaigns(
        {CampaignData(Text("Vlog"), 50, {1, 1, 1}, {0, 0, 0}, 2000, 1000, 0, 0, 100, 0, 0, Text("video"), 0)});
    f.FanDraws(0.005f, 0.6f, 0.14f, 0.02f, 0.007f);
    TimeManager::VideosPass(f.engine->Context(), 0, 50);
    EXPECT_EQ(f.t.random().Remaining(), 0u);
    EXPECT_EQ(g.Get<VideosDatabase>().LoadVideos()[0].DayViews, 1000);  // the campaign's auditions alone
    // No advertising: ceil(0.0025 x 1,000) = 3 from the campaign's auditions.
    EXPECT_EQ(f.engine->day.videoIncome, 3);
    EXPECT_EQ(f.engine->moneyManager->money(), 1000 - 100 + 3);
    EXPECT_EQ(g.Get<CampaignDatabase>().LoadCampaigns()[0].allCosts, 100);
}

}  // namespace
