// The release pass: streams by age, the age bonus, income, sales, carries and ad campaigns.
#include <gtest/gtest.h>

#include <cmath>

#include "core/AlbumDataManager.h"
#include "core/CampaignData.h"
#include "core/DailyStatDB.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

const DateTime kToday(2024, 6, 10);

SongReleased Song(const char* name, int age, std::array<std::int64_t, 4> launch, float ovr = 3.0f, int share = 100) {
    SongReleased s(Text(name), Text("Pop"), Text("Love"), kToday.AddDays(-age), 0, {launch[0], launch[1], launch[2], launch[3]}, 0,
                   Text("%singlestatus%"), Text("false"), Text("false"), Text::Empty(), Text::Empty(), share, Text::Empty(), 1, ovr);
    return s;
}

// A wallet and the engine on one node, as on the phone's status bar.
struct PassFixture {
    TestGame t;
    ui::Ui u{t.game()};
    TimeManager* engine = nullptr;
    MoneyManager* money = nullptr;
    explicit PassFixture(std::int64_t startMoney = 0) {
        t.game().Get<SaveLoadManager>().Save(PlayerData{startMoney, 100, 0});
        auto& p = t.game().Get<PlayerProfileDB>();
        p.Date = kToday;
        p.Save();
        ui::Node& hud = u.SceneRoot().AddChild("Hud");
        hud.Add<EnergyManager>();
        money = &hud.Add<MoneyManager>();
        engine = &hud.Add<TimeManager>();
    }
    void Releases(std::vector<SongReleased> songs) { t.game().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs))); }
    Array<SongReleased> After() { return t.game().Get<ReleasesDatabase>().LoadSongs(); }
    void Run(float hype = 0, float rep = 50) { ASSERT_TRUE(TimeManager::ReleasePass(engine->Context(), hype, rep)); }
};

TEST(ReleasePass, TheFirstFullDayStreamsTheLaunchFiguresAndEarns) {
    PassFixture f;
    f.Releases({Song("Today", 0, {900, 1, 1, 1}), Song("Yesterday", 1, {1000, 200, 100, 50}, 6.5f)});
    f.t.random().Int(50).Float(0.00075f);  // band draw (none for d = 0), the sales rate
    f.Run();
    const auto songs = f.After();
    EXPECT_EQ(songs[0].TotalStreams, 0);  // released today: only added to the catalogue
    EXPECT_EQ(songs[1].DayStreams, (Array<std::int64_t>{1000, 200, 100, 50}));
    EXPECT_EQ(songs[1].TotalStreams, 1350);
    EXPECT_EQ(songs[1].TotalDayStreams, 1350);
    EXPECT_EQ(songs[1].sales, 1);  // floor(0.00075 x 1350)
    // Free distributor 0.8: raw = 0.8 x (0.0032 x 1000 + 0.0059 x 200 + 0.0035 x 100 + 0.0021 x 50).
    const float raw = 0.8f * (0.0032f * 1000 + 0.0059f * 200 + 0.0035f * 100 + 0.0021f * 50);
    EXPECT_EQ(songs[1].AllIncome, static_cast<std::int64_t>(std::floor(raw)));
    EXPECT_NEAR(songs[1].remainder, raw - std::floor(raw) + 0.035f, 1e-5f);
    EXPECT_EQ(f.money->money(), songs[1].AllIncome);
    EXPECT_EQ(f.t.random().Remaining(), 0u);
}

TEST(ReleasePass, HypeLiftsStreamsAndTheAgeBonusStartsAtFourteen) {
    PassFixture f;
    auto at13 = Song("Thirteen", 14, {1000, 0, 0, 0}, 6.5f);
    at13.TotalStreams = 100000;
    auto at14 = Song("Fourteen", 15, {1000, 0, 0, 0}, 6.5f);
    at14.TotalStreams = 100000;
    f.Releases({at13, at14});
    // d = 13: t = 100 picks the band [0.12, 0.2]; m0..m3; the sales rate; no bonus draw; no sale.
    f.t.random().Int(100).Float(0.15f).Float(0.15f).Float(0.15f).Float(0.15f).Float(0.0007f).Int(2);
    // d = 14: t = 100 picks [0.09, 0.16]; m0..m3; the sales rate; the bonus 4 / 1200; no sale.
    f.t.random().Int(100).Float(0.1f).Float(0.1f).Float(0.1f).Float(0.1f).Float(0.0007f).Float(4.0f).Int(2);
    f.Run(100);  // hype 100 gives x1.5
    const auto songs = f.After();
    EXPECT_EQ(songs[0].DayStreams[0], static_cast<std::int64_t>(std::ceil(1.5f * (0.15f * 1000))));
    const auto ageTotal = static_cast<std::int64_t>(std::ceil(4.0f / 1200 * 1.2f * 1.0f * 100000));
    const auto age0 = static_cast<std::int64_t>(std::ceil(static_cast<float>(ageTotal) * 0.64f));
    EXPECT_EQ(songs[1].DayStreams[0], static_cast<std::int64_t>(std::ceil(1.5f * (0.1f * 1000 + static_cast<float>(age0)))));
    EXPECT_GT(songs[1].DayStreams[3], 0);  // the age bonus reaches every platform
    EXPECT_EQ(f.t.random().Remaining(), 0u);
}

TEST(ReleasePass, ShareZeroEarnsNothingAndAlbumTracksSellAtTheAlbumRate) {
    PassFixture f;
    auto track = Song("Track", 1, {1000, 0, 0, 0}, 6.5f);
    track.albumStatus = Text("The Album");
    auto single = Song("Single", 1, {1000, 0, 0, 0}, 6.5f);
    single.SingleInALB = Text("The Album");  // a single also on the album still sells as a single
    f.Releases({Song("Nothing", 1, {1000, 0, 0, 0}, 6.5f, 0), track, single});
    f.t.random().Int(50).Float(0.0007f);          // share 0: no 1-in-29 draw either
    f.t.random().Int(50).Float(0.0007f).Int(2);   // g = 0 with a share: the draw misses
    f.t.random().Int(50).Float(0.0007f).Int(2);
    f.Run();
    const auto songs = f.After();
    EXPECT_EQ(songs[0].AllIncome, 0);
    EXPECT_EQ(songs[0].remainder, 0);
    // 1000 streams at 0.0007 sell floor(0.7) = 0: g = 0 for both, so the rates show only in
    // the carried fraction: 0.8 x 3.2 = 2.56, floor 2, carry 0.56 (no sales share).
    EXPECT_NEAR(songs[1].remainder, 0.56f, 1e-5f);
    EXPECT_EQ(f.t.random().Remaining(), 0u);
}

TEST(ReleasePass, SalesShareAndTheOneInTwentyNineSale) {
    PassFixture f;
    auto track = Song("Track", 1, {3000, 0, 0, 0}, 9.5f);
    track.albumStatus = Text("The Album");
    f.Releases({track, Song("Small", 1, {100, 0, 0, 0})});
    f.t.random().Int(50).Float(0.001f);  // sold = floor(3); g = 3 -> P = 0.055 x 3
    f.t.random().Int(50).Float(0.0005f).Int(1);  // g = 0 with a share: the draw gives 1
    f.Run();
    const auto songs = f.After();
    EXPECT_EQ(songs[0].salesDay, 3);
    const float raw0 = 0.8f * (0.0032f * 3000);
    EXPECT_NEAR(songs[0].remainder, (raw0 - std::floor(raw0)) + 0.055f * 3, 1e-5f);
    const float raw1 = 0.8f * (0.0032f * 100);
    EXPECT_NEAR(songs[1].remainder, raw1 + 0.035f, 1e-5f);
    EXPECT_EQ(f.t.random().Remaining(), 0u);
}

TEST(ReleasePass, ACarryAboveOnePaysOneMore) {
    PassFixture f;
    auto s = Song("Carry", 1, {1000, 0, 0, 0});
    s.remainder = 0.9f;
    f.Releases({s});
    f.t.random().Int(50).Float(0.0005f).Int(2);
    f.Run();
    const auto songs = f.After();
    // raw 2.56: income 2 and 0.56 carried, plus 0.9: 1.46 -> one more unit, 0.46 left.
    EXPECT_EQ(songs[0].AllIncome, 3);
    EXPECT_NEAR(songs[0].remainder, 0.46f, 1e-5f);
}

TEST(ReleasePass, ARowWithShortPlatformFiguresIsMadeWhole) {
    PassFixture f;
    auto s = Song("Short", 1, {1000, 0, 0, 0});
    s.Streams = Array<std::int64_t>{1000, 200};
    s.DayStreams = Array<std::int64_t>();
    s.LastPlace = Array<std::int32_t>{7};
    f.Releases({s});
    f.t.random().Int(50).Float(0.0005f).Int(2);
    f.Run();
    const auto songs = f.After();
    EXPECT_EQ(songs[0].DayStreams, (Array<std::int64_t>{1000, 200, 0, 0}));
    EXPECT_EQ(songs[0].LastPlace, (Array<std::int32_t>{7, -1, -1, -1}));
    EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "The release Short lacked some of its platform figures; they start from 0"));
}

CampaignData Campaign(const char* name, const char* status, std::int64_t costs, std::int64_t auditions) {
    return CampaignData(Text(name), 50, {1, 1, 1}, {0, 0, 0}, 1000, auditions, 0, 0, costs, 0, 0, Text(status), 0);
}

TEST(Campaigns, ASingleCampaignIsPaidOrStoppedByTheMoney) {
    for (const auto& [money, paid] : {std::pair{499, false}, std::pair{500, true}}) {
        PassFixture f(money);
        f.Releases({Song("Ad", 1, {1000, 0, 0, 0})});
        f.t.game().Get<CampaignDatabase>().SaveCampaigns({Campaign("Ad", "single", 500, 1000)});
        f.t.random().Int(50).Float(0.0005f).Int(2);
        f.Run();
        const auto camps = f.t.game().Get<CampaignDatabase>().LoadCampaigns();
        ASSERT_EQ(camps.Length(), 1u);
        EXPECT_EQ(camps[0].statusEff, paid ? 1 : 0) << money;
        EXPECT_EQ(camps[0].allCosts, paid ? 500 : 0);
        EXPECT_EQ(camps[0].allAuditions, paid ? 640 + 150 + 60 + 50 : 0);
        const auto songs = f.After();
        EXPECT_EQ(songs[0].DayStreams[0], paid ? 1640 : 1000);
        EXPECT_EQ(f.money->money() - songs[0].AllIncome, paid ? 0 : 499) << money;
    }
}

TEST(Campaigns, AnAlbumCampaignFeedsEachTrackButIsOnePaidDay) {
    PassFixture f(10000);
    std::vector<SongReleased> tracks;
    for (const char* n : {"One", "Two", "Three"}) {
        auto s = Song(n, 1, {1000, 0, 0, 0});
        s.albumStatus = Text("Trio");
        tracks.push_back(s);
    }
    // A single of the album with its own campaign uses that one only.
    auto single = Song("Lead", 1, {1000, 0, 0, 0});
    single.SingleInALB = Text("Trio");
    tracks.push_back(single);
    f.Releases(tracks);
    AlbumData album;
    album.albumName = Text("Trio");
    album.songNames = List<Text>{Text("One"), Text("Two"), Text("Three")};
    f.t.game().Get<AlbumDataManager>().Save({album});
    f.t.game().Get<CampaignDatabase>().SaveCampaigns({Campaign("Trio", "album", 300, 1000), Campaign("Lead", "single", 100, 100)});
    for (int i = 0; i < 4; ++i) f.t.random().Int(50).Float(0.0005f).Int(2);
    f.Run();
    const auto songs = f.After();
    const std::int64_t a = 1000 / 3;  // 333 auditions to each track
    for (int i = 0; i < 3; ++i) EXPECT_EQ(songs[static_cast<std::size_t>(i)].DayStreams[0], 1000 + static_cast<std::int64_t>(std::ceil(333 * 0.64f)));
    EXPECT_EQ(songs[3].DayStreams[0], 1000 + 64);
    const auto camps = f.t.game().Get<CampaignDatabase>().LoadCampaigns();
    EXPECT_EQ(camps[0].allCosts, 300);         // once, as the money was charged once
    EXPECT_EQ(camps[0].allScreenings, 1000);
    const std::int64_t perTrack = static_cast<std::int64_t>(std::ceil(a * 0.64f) + std::ceil(a * 0.15f) + std::ceil(a * 0.06f) + std::ceil(a * 0.05f));
    EXPECT_EQ(camps[0].allAuditions, 3 * perTrack);  // what the three tracks received
    EXPECT_EQ(f.t.game().Get<DailyStatDB>().Ads, 300 + 100);  // the day's ledger, saved when the day closes
}

// A single named like the album, with a campaign of its own: the album's tracks have no campaign.
TEST(Campaigns, ASingleCampaignNamedLikeAnAlbumIsNotTheAlbums) {
    PassFixture f(10000);
    // The single comes first, so its campaign is paid before the tracks pass.
    std::vector<SongReleased> rows{Song("Trio", 1, {1000, 0, 0, 0})};
    for (const char* n : {"One", "Two", "Three"}) {
        auto s = Song(n, 1, {1000, 0, 0, 0});
        s.albumStatus = Text("Trio");
        rows.push_back(s);
    }
    f.Releases(rows);
    AlbumData album;
    album.albumName = Text("Trio");
    album.songNames = List<Text>{Text("One"), Text("Two"), Text("Three")};
    f.t.game().Get<AlbumDataManager>().Save({album});
    f.t.game().Get<CampaignDatabase>().SaveCampaigns({Campaign("Trio", "single", 100, 100)});
    for (int i = 0; i < 4; ++i) f.t.random().Int(50).Float(0.0005f).Int(2);
    f.Run();
    const auto songs = f.After();
    EXPECT_EQ(songs[0].DayStreams[0], 1000 + 64);  // the single's own: ceil(100 x 0.64)
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(songs[i].DayStreams[0], 1000) << i;
    // 100 x 0.15f is 15.000001 in single precision: 16.
    EXPECT_EQ(f.t.game().Get<CampaignDatabase>().LoadCampaigns()[0].allAuditions, 64 + 16 + 6 + 5);
}

TEST(Campaigns, ACampaignEndsAfterItsReleaseReachesTwentyNine) {
    PassFixture f(100000);
    f.Releases({Song("Old", 30, {1000, 0, 0, 0}), Song("Young", 29, {1000, 0, 0, 0})});
    f.t.game().Get<CampaignDatabase>().SaveCampaigns({Campaign("Old", "single", 10, 100), Campaign("Young", "single", 10, 100),
                                                      Campaign("Young", "video", 10, 100)});
    // d = 29 and 28: the 21..55 band with t = 10: [0.11, 0.17].
    f.t.random().Int(10).Float(0.12f).Float(0.12f).Float(0.12f).Float(0.12f).Float(0.0005f).Float(2.5f).Int(2);
    f.t.random().Int(10).Float(0.12f).Float(0.12f).Float(0.12f).Float(0.12f).Float(0.0005f).Float(2.5f).Int(2);
    f.Run();
    const auto camps = f.t.game().Get<CampaignDatabase>().LoadCampaigns();
    ASSERT_EQ(camps.Length(), 2u);  // the d = 29 single's campaign ran its last day; the video's is not the pass's
    EXPECT_EQ(camps[0].songName, "Young");
    EXPECT_EQ(camps[0].allCosts, 10);
    EXPECT_EQ(camps[1].status, "video");
}

// A campaign the money cannot pay on its last day feeds nothing and still ends.
TEST(Campaigns, AnUnpaidCampaignStillEndsOnItsLastDay) {
    PassFixture f(5);
    f.Releases({Song("Old", 30, {1000, 0, 0, 0})});
    f.t.game().Get<CampaignDatabase>().SaveCampaigns({Campaign("Old", "single", 10, 100)});
    // d = 29: t = 10 picks [0.11, 0.17]; m0..m3; the sales rate; the bonus; no lucky sale.
    f.t.random().Int(10).Float(0.125f).Float(0.125f).Float(0.125f).Float(0.125f).Float(0.0005f).Float(2.5f).Int(2);
    f.Run();
    EXPECT_EQ(f.t.game().Get<CampaignDatabase>().LoadCampaigns().Length(), 0u);
    EXPECT_EQ(f.After()[0].DayStreams[0], 125);  // 0.125 x 1000, no auditions
    EXPECT_EQ(f.t.game().Get<DailyStatDB>().Ads, 0);
    EXPECT_EQ(f.money->money(), 5 + f.After()[0].AllIncome);
}

TEST(CampaignDatabase, FilteringKeepsOtherKindsAndSaysWhenEmpty) {
    TestGame t;
    auto& db = t.game().Get<CampaignDatabase>();
    const Array<CampaignData> empty(std::vector<CampaignData>{});
    EXPECT_EQ(db.DeleteCampaignFromArray(empty, Text("Song"), Text("single")).Length(), 0u);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Campaign array is empty."));
    const Array<CampaignData> both{Campaign("Song", "single", 1, 1), Campaign("Song", "video", 1, 1)};
    const auto left = db.DeleteCampaignFromArray(both, Text("Song"), Text("single"));
    ASSERT_EQ(left.Length(), 1u);
    EXPECT_EQ(left[0].status, "video");
    EXPECT_EQ(db.LoadCampaigns().Length(), 0u);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Campaign data file not found."));
}

TEST(ReleasePass, TablesOfAge) {
    struct Case {
        int d;
        float income, sales;
    };
    for (const auto& c : {Case{69, 1, 0.6f}, Case{70, 0.93f, 0.6f}, Case{8, 1, 1}, Case{9, 1, 0.9f}, Case{2700, 0.25f, 0.06f},
                          Case{1849, 0.35f, 0.1f}, Case{1699, 0.42f, 0.1f}})
        EXPECT_EQ(TimeManager::CalculateIncomeDays(c.d), c.income) << c.d;
    EXPECT_EQ(TimeManager::CalculateSalesDays(8), 1);
    EXPECT_EQ(TimeManager::CalculateSalesDays(9), 0.9f);
    EXPECT_EQ(TimeManager::CalculateSalesDays(1850), 0.06f);
}

}  // namespace

namespace {

// A released remix lifts its source while the source is still marked "Remixed".
TEST(ReleasePass, AReleasedRemixLiftsItsMarkedSource) {
    for (const char* mark : {"Remixed", "false"}) {
        PassFixture f;
        SongReleased source = Song("Night Drive", 1, {1000, 0, 0, 0});
        source.Remixed = Text(mark);
        SongReleased remix = Song("Night Drive<color=#D1E8FF> (Remix)</color>", 1, {0, 0, 0, 0});
        remix.Remixed = Text("Remixed");
        remix.DayStreams = Array<std::int64_t>{2000, 0, 0, 0};
        f.Releases({source, remix});  // the remix is released later, so it comes after its source
        f.t.random().Int(50).Float(0.0005f);  // the source's band and sales rate
        if (std::string(mark) == "Remixed") f.t.random().Float(0.05f);  // its share of yesterday's remix streams
        f.t.random().Int(2).Int(50).Float(0.0005f).Int(2);  // no lucky sale; the remix's own draws
        f.Run();
        const auto songs = f.After();
        // 5 % of the remix's 2,000 streams of the day come on top of the source's own 1,000.
        EXPECT_EQ(songs[0].DayStreams[0], std::string(mark) == "Remixed" ? 1100 : 1000) << mark;
    }
}

// Two rows of the remix's name: the source reads the first, as a scan from the top finds it.
TEST(ReleasePass, ARemixNameHeldTwiceLiftsItsSourceByTheFirstRow) {
    PassFixture f;
    SongReleased source = Song("Night Drive", 1, {1000, 0, 0, 0});
    source.Remixed = Text("Remixed");
    SongReleased first = Song("Night Drive<color=#D1E8FF> (Remix)</color>", 1, {0, 0, 0, 0});
    first.DayStreams = Array<std::int64_t>{2000, 0, 0, 0};
    SongReleased second = first;
    second.DayStreams = Array<std::int64_t>{9000, 0, 0, 0};
    f.Releases({source, first, second});
    f.t.random().Int(50).Float(0.0005f).Float(0.05f).Int(2);  // the source
    for (int row = 0; row < 2; ++row) f.t.random().Int(50).Float(0.0005f).Int(2);  // each remix row
    f.Run();
    EXPECT_EQ(f.After()[0].DayStreams[0], 1100);  // 5 % of 2,000, not of 9,000
    EXPECT_EQ(f.t.random().Remaining(), 0u);
}

}  // namespace
