// Whole days through the real day engine on a slot with a catalogue: one day checked table by
// table, and a simulated year checked for sane bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/BeatDatabase.h"
#include "core/CampaignData.h"
#include "core/LabelDatabase.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SocialPosts.h"
#include "core/TourDatabase.h"
#include "core/VideosReleased.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "shell/StoreRegistry.h"
#include "sim/Charts.h"
#include "support/SampleSlot.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A slot with a catalogue, played in the phone scene with the game's own random source.
struct CatalogueDays {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    explicit CatalogueDays(const SampleSlot& slot, std::uint64_t seed) : t(seed) {
        slot.Write(t.game());
        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    MoneyManager& Money() { return d.Node("Wallet").Require<MoneyManager>(); }
    void Day() {
        if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");
        if (d.Visible("Awards")) {  // a new year opens the ceremony in place of the home page
            d.Wait(7.3f);            // its continue button waits for the reveal
            d.Press("Awards/Continue");
            d.Tick(2);
        }
        d.Press("NextDay");
        d.Tick(2);
    }
};

template <class Chart>
void ExpectPlacesMatch(Game& g, const Array<SongReleased>& songs, std::size_t p, const char* service) {
    auto& chart = g.Get<Chart>();
    chart.Load();
    for (const auto& s : songs) {
        const int place = s.LastPlace[p];
        if (place <= 0 || static_cast<std::size_t>(place) > chart.NameChart.Length()) continue;  // never charted, or out
        EXPECT_EQ(chart.NameChart[static_cast<std::size_t>(place - 1)], s.SongName) << service << " place " << place;
    }
}

TEST(WholeDay, EveryTableTheDaySavesAgrees) {
    SampleSlot slot;
    slot.singles = 2;
    slot.albums = 1;
    slot.tracksPerAlbum = 3;
    slot.campaigns = 1;
    slot.spreadDays = 4;  // the album came out three days ago: its debut week is running
    CatalogueDays f(slot, 11);
    const std::int64_t before = f.Money().money();
    EXPECT_EQ(f.d.Text("FansText"), "Fans: 0");
    f.Day();
    Game& g = f.t.game();

    const auto songs = g.Get<ReleasesDatabase>().LoadSongs();
    ASSERT_EQ(songs.Length(), 5u);
    // The day's own copy of the catalogue went with the day; the saved table is the one read.
    EXPECT_TRUE(g.Get<TimeManager::Statics>().LoadedSongs.IsNull());
    std::int64_t income = 0, streams0 = 0;
    for (const auto& s : songs) {
        SCOPED_TRACE(s.SongName.Str());
        const auto plat = std::accumulate(s.TotalStreamsPlat.begin(), s.TotalStreamsPlat.end(), std::int64_t{0});
        EXPECT_EQ(s.TotalStreams, plat);  // the catalogue started at 0 streams
        EXPECT_EQ(s.TotalDayStreams, std::accumulate(s.DayStreams.begin(), s.DayStreams.end(), std::int64_t{0}));
        EXPECT_EQ(s.TotalStreams, s.TotalDayStreams);
        EXPECT_GT(s.DayStreams[0], 0);
        EXPECT_EQ(s.sales, s.salesDay);
        EXPECT_GE(s.remainder, 0);
        EXPECT_LT(s.remainder, 2);
        income += s.AllIncome;
        streams0 += s.DayStreams[0];
    }

    // The wallet: streams paid, the campaigns charged (the summary has shown and cleared the ledger).
    const auto camps = g.Get<CampaignDatabase>().LoadCampaigns();
    ASSERT_EQ(camps.Length(), 2u);
    std::int64_t adCosts = 0;
    for (const auto& c : camps) {
        EXPECT_EQ(c.statusEff, 1) << c.songName.Str();
        EXPECT_EQ(c.allCosts, c.costs) << c.songName.Str();  // one paid day each
        EXPECT_GT(c.allAuditions, 0);
        adCosts += c.costs;
    }
    EXPECT_EQ(f.Money().money(), before + income - adCosts);

    // The album's debut week collects its tracks' sales.
    const auto albums = g.Get<AlbumDataManager>().Load();
    ASSERT_EQ(albums.Length(), 1u);
    std::int64_t trackSales = 0;
    for (const auto& s : songs)
        if (s.albumStatus == "Album 1") trackSales += s.salesDay;
    EXPECT_EQ(albums[0].SalesDebut, trackSales);

    // The audience: listeners, subscribers, fans and the statistics rings.
    auto& listeners = g.Get<SpotifyListenersDB>();
    listeners.Load();
    EXPECT_EQ(listeners.day, 0);
    EXPECT_GT(listeners.DaysListeners[0], 0);
    EXPECT_LE(listeners.DaysListeners[0], static_cast<std::int64_t>(std::floor(static_cast<float>(streams0) * 0.85f)));
    EXPECT_GT(listeners.AllListeners, 0);
    EXPECT_GE(listeners.Subs, 0);
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    EXPECT_GT(fans.FansAmount, 0);
    EXPECT_EQ(fans.FansAmount, fans.FansYT + fans.FansInst + fans.FansTwit + fans.FansTT + fans.ReruVeri);
    f.d.Tick(1);
    EXPECT_EQ(f.d.Text("FansText"), "Fans: " + std::to_string(fans.FansAmount));  // the counter follows the day
    auto& stats = g.Get<SpotifyStatsDB>();
    stats.Load();
    EXPECT_EQ(stats.AllStreams, streams0);
    EXPECT_GT(stats.Revenue, 0);
    EXPECT_EQ(stats.Listeners7d[stats.Listeners7d.Length() - 1], listeners.AllListeners);

    // The charts: every place a release claims holds its name.
    ExpectPlacesMatch<SpotChartDB>(g, songs, 0, "spot");
    ExpectPlacesMatch<AppleChartDB>(g, songs, 1, "apple");
    ExpectPlacesMatch<AmazonChartDB>(g, songs, 2, "amazon");
    ExpectPlacesMatch<YTmusChartDB>(g, songs, 3, "ytmus");
    EXPECT_FALSE(f.t.log().HasContaining(LogLevel::Error, ""));
}

TEST(WholeDay, AYearStaysWithinSaneBounds) {
    SampleSlot slot;
    slot.singles = 6;
    slot.albums = 2;
    slot.tracksPerAlbum = 4;
    slot.campaigns = 2;
    slot.spreadDays = 60;
    slot.money = 20000;
    slot.videos = 3;
    slot.posts = 5;
    slot.beatsOnSale = 3;
    slot.tour = true;
    slot.label = true;
    CatalogueDays f(slot, 2024);
    Game& g = f.t.game();
    std::int64_t lastTotal = 0;
    for (int day = 1; day <= 365; ++day) {
        f.Day();
        if (day % 73 != 0 && day != 365) continue;
        SCOPED_TRACE("day " + std::to_string(day));
        const auto songs = g.Get<ReleasesDatabase>().LoadSongs();
        std::int64_t total = 0;
        for (const auto& s : songs) {
            for (const auto v : s.DayStreams) ASSERT_GE(v, 0) << s.SongName.Str();
            ASSERT_GE(s.AllIncome, 0);
            ASSERT_TRUE(std::isfinite(s.remainder));
            ASSERT_GE(s.sales, 0);
            for (const auto place : s.LastPlace) ASSERT_GE(place, -1);
            total += s.TotalStreams;
        }
        ASSERT_GE(total, lastTotal);  // lifetime streams only grow
        ASSERT_LT(total, std::int64_t{1} << 50);
        lastTotal = total;
        auto& fans = g.Get<FansDatabase>();
        fans.LoadData();
        for (const auto n : {fans.FansYT, fans.FansInst, fans.FansTwit, fans.FansTT, fans.ReruVeri, fans.FansAmount}) ASSERT_GE(n, 0);
        auto& l = g.Get<SpotifyListenersDB>();
        l.Load();
        ASSERT_GE(l.AllListeners, 0);
        ASSERT_GE(l.Subs, 0);
        for (const auto v : l.DaysListeners) ASSERT_GE(v, 0);
        for (const auto& v : g.Get<VideosDatabase>().LoadVideos()) {
            ASSERT_GE(v.TotalViews, 0);
            ASSERT_TRUE(std::isfinite(v.remainder));
        }
        for (const auto& p : g.Get<InstPostDatabase>().LoadVideos()) ASSERT_GE(p.TotalLikes, 0);
        for (const auto& p : g.Get<TTsDatabase>().LoadVideos()) ASSERT_GE(p.TotalViews, 0);
        for (const auto& b : g.Get<BeatDatabase>().LoadBeats()) {
            ASSERT_GE(b.TotalPlays, 0);
            for (const auto n : b.AmountSales) ASSERT_GE(n, 0);
        }
        for (const auto& t : g.Get<TourDatabase>().Loadtours()) ASSERT_GE(t.tickets, 0);
    }
    // The tour played and closed, and the contract ran its year (its quota unmet: a fine).
    const auto tours = g.Get<TourDatabase>().Loadtours();
    ASSERT_EQ(tours.Length(), 1u);
    EXPECT_EQ(tours[0].ended, "true");
    EXPECT_GT(tours[0].tickets, 0);
    EXPECT_TRUE(g.Get<LabelDatabase>().LoadLabels().Vec().empty() ||
                g.Get<LabelDatabase>().LoadLabels()[0].LabelName != "Northbound Records");
    auto& profile = g.Get<PlayerProfileDB>();
    profile.Load();
    EXPECT_EQ(profile.Date, slot.today.AddDays(365));
    EXPECT_GT(f.Money().money(), 0);
    EXPECT_GT(lastTotal, 0);
    // Every table the days wrote still reads back whole: nothing was kept aside as damaged.
    EXPECT_FALSE(f.t.log().HasContaining(LogLevel::Warning, "damaged"));
    EXPECT_FALSE(f.t.log().HasContaining(LogLevel::Error, ""));
    // Every table the days wrote still reads back.
    for (const auto& store : AllStores()) store.touch(g);
    EXPECT_FALSE(f.t.log().HasContaining(LogLevel::Error, ""));
}

}  // namespace
