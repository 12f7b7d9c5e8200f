// Monthly listeners, subscribers and the fan base: the ring, each song's listeners, the size
// ladders, top-ups, the starting split and the losses of a failure state.
#include <gtest/gtest.h>

#include <cmath>

#include "core/AudienceTables.h"
#include "core/DayState.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/Today.h"
#include "platform/ui/Ui.h"
#include "sim/FansManager.h"
#include "sim/ListenersManager.h"
#include "support/TestGame.h"

namespace {

// Builds a song with streams on the main service alone. The defaults make it a single and no
// remix, so the album and remix cuts apply just where a test passes other texts.
SongReleased Played(std::int64_t streams0, const char* album = "%singlestatus%", const char* remixed = "false") {
    SongReleased s(Text("Song"), Text("Pop"), Text("Love"), DateTime(2024, 1, 1), 0, {0, 0, 0, 0}, 0, Text(album), Text(remixed),
                   Text("false"), Text::Empty(), Text::Empty(), 100, Text::Empty(), 1, 5);
    s.DayStreams = Array<std::int64_t>{streams0, 0, 0, 0};
    return s;
}

// Both helpers take a float, so the expected values are rounded in single precision. A product
// near a whole number could fall on its other side in double.
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }
std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }

TEST(Listeners, TheRingMovesOnAndZeroesTodaysSlot) {
    // The ring has 28 slots, 0 to 27. A new table starts at -1 and moves to 0, and 27 wraps back
    // to 0.
    for (const auto& [stored, next] : {std::pair{-1, 0}, std::pair{0, 1}, std::pair{26, 27}, std::pair{27, 0}}) {
        TestGame t;
        auto& l = t.game().Get<SpotifyListenersDB>();
        l.Load();
        l.day = stored;
        l.DaysListeners = Array<std::int64_t>(std::vector<std::int64_t>(28, 5));
        // Saved before the step and loaded again after it, so the checks read what reached the
        // file.
        l.Save();
        ListenersManager::InitializeListeners(t.game());
        l.Load();
        EXPECT_EQ(l.day, next) << stored;
        EXPECT_EQ(l.DaysListeners[static_cast<std::size_t>(next)], 0);
        // Looks at a neighbouring slot, 1 when today is 0 and otherwise 0: it must keep its 5,
        // since the step may zero today's slot but not the rest.
        EXPECT_EQ(l.DaysListeners[static_cast<std::size_t>(next == 0 ? 1 : 0)], 5);
    }
}

TEST(Listeners, CatalogueFactorsTurnAt451Rows) {
    // The base changes from 0.992 to 0.993 at 451 rows. The factor therefore jumps up there, from
    // about 0.027 to about 0.042, instead of falling steadily as the catalogue grows.
    EXPECT_NEAR(ListenersManager::Mult1(450), std::pow(0.992, 450), 1e-6);
    EXPECT_NEAR(ListenersManager::Mult1(451), std::pow(0.993, 451), 1e-6);
    EXPECT_GT(ListenersManager::Mult1(451), ListenersManager::Mult1(450));
    EXPECT_NEAR(ListenersManager::Mult2(10), std::pow(0.99, 10), 1e-6);
}

// The day's top song is the one with the most day streams on the main service; a row lacking
// its figures counts 0.
TEST(Listeners, TheTopSongStreamsAreTheMostOnTheMainService) {
    SongReleased bare = Played(0);
    bare.DayStreams = Array<std::int64_t>();
    SongReleased otherService = Played(0);
    // Its 5000 streams are on the second service, so it competes with the 10 of the main one and
    // loses to 900.
    otherService.DayStreams = Array<std::int64_t>{10, 5000, 0, 0};
    EXPECT_EQ(ListenersManager::TopSongStreams(Array<SongReleased>{Played(5), bare, Played(900), otherService, Played(300)}), 900);
    EXPECT_EQ(ListenersManager::TopSongStreams(Array<SongReleased>{bare}), 0);
    // An array without rows and a default-constructed one must both give 0 rather than fail on a
    // first element.
    EXPECT_EQ(ListenersManager::TopSongStreams(Array<SongReleased>(std::vector<SongReleased>{})), 0);
    EXPECT_EQ(ListenersManager::TopSongStreams(Array<SongReleased>()), 0);
}

// Each song's listeners: the age band, the album and remix cuts, the fan size and the share of
// the day's top song.
struct DayListFixture {
    TestGame t;
    // Sets the state in memory without saving it. The ring is all zeros and the day is 3, so
    // Slot() returns just what CalculateDayList added.
    explicit DayListFixture(std::int64_t fans, std::int64_t topStreams) {
        t.game().Get<FansDatabase>().FansAmount = fans;
        auto& l = t.game().Get<SpotifyListenersDB>();
        l.day = 3;
        l.DaysListeners = Array<std::int64_t>(std::vector<std::int64_t>(28, 0));
        t.game().Get<DayState>().TopSongStreams = topStreams;
    }
    std::int64_t Slot() { return t.game().Get<SpotifyListenersDB>().DaysListeners[3]; }
};

TEST(Listeners, TheTopSongOfABigArtistKeepsItsShare) {
    DayListFixture f(10000, 1000);
    f.t.random().Float(8.0f / 49);  // d = 0: the band (7.0, 8.5) / 49; no fan-size draw at 10,000
    ListenersManager::CalculateDayList(f.t.game(), Played(1000), 0, 1.0f);
    // In numbers: 8/49 x 1000 = 163.3 goes up to 164, x 1.1 = 180.4 goes down to 180, and the
    // factor 1.1 of the top song gives 198. The rounding direction changes from step to step, so
    // the steps cannot be merged into one product.
    const std::int64_t L = Floor(1.1f * static_cast<float>(Ceil(1.0f * static_cast<float>(Ceil(8.0f / 49 * 1000)))));
    EXPECT_EQ(f.Slot(), Floor(1.1f * static_cast<float>(L)));  // q = 1.1 for the top song itself
    EXPECT_EQ(f.t.random().Remaining(), 0u);

    // Released today or later: nothing, and no draw.
    ListenersManager::CalculateDayList(f.t.game(), Played(1000), -1, 1.0f);
    // The count stays at the one draw of the first call, so an age of -1 returns before it touches
    // the random source.
    EXPECT_EQ(f.t.random().Drawn(), 1u);
}

TEST(Listeners, AnAlbumRemixOfHalfTheTopSongWithFewFans) {
    DayListFixture f(50, 2000);
    // d = 30 (band 5.2..7.0); album cut for under 1,000 fans; remix cut; fan size for 99 or less.
    f.t.random().Float(6.0f / 49).Float(0.55f).Float(0.94f).Float(1.9f);
    ListenersManager::CalculateDayList(f.t.game(), Played(1000, "Album", "Remixed"), 30, 0.5f);
    // In numbers: 122.4 goes up to 123, x 0.5 up to 62, x 1.1 down to 68, album cut up to 38,
    // remix cut down to 35, fan size down to 66. The last factor 0.55 gives 36; it equals 1.1 x
    // 1000/2000 and is not the album draw, which happens to have the same value.
    std::int64_t L = Floor(1.1f * static_cast<float>(Ceil(0.5f * static_cast<float>(Ceil(6.0f / 49 * 1000)))));
    L = Ceil(static_cast<float>(L) * 0.55f);
    L = Floor(static_cast<float>(L) * 0.94f);
    L = Floor(static_cast<float>(L) * 1.9f);
    EXPECT_EQ(f.Slot(), Floor(0.55f * static_cast<float>(L)));
}

TEST(Listeners, ASongWithoutStreamsAddsOneListenerAtMost) {
    // The second case has 0 streams on the top song, so a share of the top song has no usable
    // divisor. It must take the same draws and give the same single listener as the first case.
    for (const auto& [topStreams, note] : {std::pair{100, "streams on the top song"}, std::pair{0, "a silent top song"}}) {
        DayListFixture f(20000, topStreams);
        f.t.random().Float(0.1f).Int(1);  // the band; L = 0 becomes 1
        f.t.random().Int(1).Int(1);       // V = floor(0.0004) = 0: one in five, then one in two
        ListenersManager::CalculateDayList(f.t.game(), Played(0), 5, 1.0f);
        EXPECT_EQ(f.Slot(), 1) << note;
        EXPECT_EQ(f.t.random().Remaining(), 0u) << note;
    }
}

TEST(Listeners, ADaysListenersNeverPassEightyFivePercentOfItsStreams) {
    TestGame t;
    auto& l = t.game().Get<SpotifyListenersDB>();
    l.day = 0;
    std::vector<std::int64_t> ring(28, 10);
    // Today's 900 is above 0.82 x 1000 streams and is cut to 820. The other 27 slots keep their 10
    // each.
    ring[0] = 900;
    l.DaysListeners = Array<std::int64_t>(ring);
    l.Save();
    t.random().Float(0.82f).Float(1.2f);
    ListenersManager::CalculateAllListeners(t.game(), 1000, 12);
    l.Load();
    EXPECT_EQ(l.DaysListeners[0], 820);
    // The total uses the slot after the cut: 820 + 270 = 1090, and x 1.2 makes 1308. With the
    // uncut 900 it would be 1404.
    EXPECT_EQ(l.AllListeners, Floor(static_cast<float>(820 + 27 * 10) * 1.2f));
}

TEST(Listeners, ListenersFromSubscribers) {
    TestGame t;
    // Without songs the result is 0 and a log line, and no draw has been queued for this call.
    EXPECT_EQ(ListenersManager::NewSubsListeners(t.game(), Array<SongReleased>(std::vector<SongReleased>{})), 0);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Listns = 0!"));

    SetToday(t.game(), DateTime(2024, 1, 11));
    auto& l = t.game().Get<SpotifyListenersDB>();
    l.Subs = 720;
    // The older song is 10 days old and the newer one 1 day. The newer one sets the band, although
    // it comes second in the array.
    auto older = Played(1), newer = Played(1);
    newer.ReleaseDate = DateTime(2024, 1, 10);  // a = 1: the band (5.0, 6.8) / 72
    t.random().Float(6.0f / 72).Int(20);
    // 6/72 of 720 subscribers is 60; the integer draw of 20 adds nothing.
    EXPECT_EQ(ListenersManager::NewSubsListeners(t.game(), Array<SongReleased>{older, newer}), Floor(6.0f / 72 * 720));

    l.Subs = 0;  // none computed: one in 28 chances of three give one
    t.random().Float(6.0f / 72).Int(2);
    EXPECT_EQ(ListenersManager::NewSubsListeners(t.game(), Array<SongReleased>{older}), 1);
}

TEST(Subscribers, TheSizeLadder) {
    TestGame t;
    auto& l = t.game().Get<SpotifyListenersDB>();
    struct Case {
        std::int64_t subs, amount, expected;
    };
    // A step starts one above its round number: 1,000 subscribers keep the whole amount and 1,001
    // keep 96%. The share falls to 18%, 1% and at last 0.5%, so of 1000 new subscribers the
    // largest account gets 5.
    for (const auto& c : {Case{1000, 1000, 1000}, Case{1001, 1000, 960}, Case{12000001, 1000, 180}, Case{200000001, 1000, 10},
                          Case{300000000, 1000, 5}}) {
        l.Subs = c.subs;
        EXPECT_EQ(ListenersManager::CalculateDebuff(t.game(), c.amount), c.expected) << c.subs;
    }
}

TEST(Subscribers, FailureCostsAShareOfTheTotalAfterTheGain) {
    struct Case {
        std::int64_t subs;
        float loss;
        std::int64_t expected;
    };
    // 55 raw new subscribers: above 5,000 subscribers the ladder keeps 50 (0.91), above 75,000 it
    // keeps 39 (0.71); the loss is taken on the total after the gain.
    for (const auto& c : {Case{10000, 0.9992f, 10041}, Case{100000, 0.9991f, 99948}}) {
        TestGame t;
        auto& profile = t.game().Get<PlayerProfileDB>();
        profile.FailureStatus = 2;
        profile.Save();
        auto& l = t.game().Get<SpotifyListenersDB>();
        l.Subs = c.subs;
        l.Save();
        t.random().Float(c.loss);
        ListenersManager::AddSubsSpot(t.game(), 55000, 0.001f);
        l.Load();
        EXPECT_EQ(l.Subs, c.expected) << c.subs;
        // The log gives the net change of the call, 41 in the first case and -52 in the second,
        // not the gain before the loss.
        EXPECT_TRUE(t.log().HasContaining(LogLevel::Info, "statAmount = " + std::to_string(c.expected - c.subs) + " /")) << c.subs;
    }
}

TEST(Subscribers, NoneComputedBecomesOneWithAChanceOfOneIn13) {
    // 10 x 0.001 is below one subscriber, so the integer draw decides alone: 1 gives one
    // subscriber and 2 gives none.
    for (const auto& [draw, expected] : {std::pair{1, 1}, std::pair{2, 0}}) {
        TestGame t;
        t.random().Int(draw);
        ListenersManager::AddSubsSpot(t.game(), 10, 0.001f);
        auto& l = t.game().Get<SpotifyListenersDB>();
        l.Load();
        EXPECT_EQ(l.Subs, expected);
    }
}

// ---------------------------------------------------------------- fans

TEST(Fans, TheSizeLadderStartsAbove1000AndNeverZeroesASlot) {
    TestGame t;
    auto& f = t.game().Get<FansDatabase>();
    struct Case {
        std::int64_t fans, slot, expected;
    };
    // The last case shows the lower bound: 3 new fans at 300,000,000 would shrink to nothing and
    // are held at 1. As with subscribers, 1,000 is still free of any cut.
    for (const auto& c : {Case{1000, 100, 100}, Case{1001, 100, 95}, Case{12000001, 100, 19}, Case{300000000, 3, 1}}) {
        f.FansAmount = c.fans;
        // CalculateDebuff changes the slots in place. The fifth starts at 0 and must stay there,
        // so the lower bound of 1 holds just for slots that had something.
        FansDatabase::Slots s{c.slot, c.slot, c.slot, c.slot, 0};
        f.CalculateDebuff(s);
        EXPECT_EQ(s[0], c.expected) << c.fans;
        EXPECT_EQ(s[4], 0) << "an empty beat slot stays empty";
    }
}

TEST(Fans, ASilentSourceStillGivesOneFollowerOnATopUp) {
    struct Case {
        int k;
        std::array<std::int64_t, 4> expected;
    };
    // Videos: k = 1..4 fill YT, Inst, Twit, TT; k = 5 grows the source's own slot (YT); higher: nothing.
    for (const auto& c : {Case{1, {1, 0, 0, 0}}, Case{3, {0, 0, 1, 0}}, Case{5, {1, 0, 0, 0}}, Case{6, {0, 0, 0, 0}}}) {
        TestGame t;
        // The draws come in a fixed order: the rate, k, then the four shares. With 0 views the
        // shares have nothing to divide, so what a slot ends with comes from k alone.
        t.random().Float(0.005f).Int(c.k).Float(0.6f).Float(0.14f).Float(0.02f).Float(0.007f);
        t.game().Get<FansDatabase>().AddViewsFans(1.0f, 0);
        auto& f = t.game().Get<FansDatabase>();
        f.LoadData();
        EXPECT_EQ((std::array<std::int64_t, 4>{f.FansYT, f.FansInst, f.FansTwit, f.FansTT}), c.expected) << c.k;
        EXPECT_EQ(f.FansAmount, c.expected[0] + c.expected[1] + c.expected[2] + c.expected[3]);
    }
}

TEST(Fans, StreamsWinFansAndSubscribers) {
    TestGame t;
    // total = ceil(0.005 x 1.5 x 100000) = 750; the subscriber rate; k; the four shares; then
    // the subscribers: floor(20000 x 0.0024 x 1.5) = 72.
    t.random().Float(0.005f).Float(0.0024f).Int(10).Float(0.25f).Float(0.8f).Float(0.1f).Float(0.04f);
    t.game().Get<FansDatabase>().AddStreamsFans(1.5f, 100000, 20000);
    auto& f = t.game().Get<FansDatabase>();
    f.LoadData();
    const std::int64_t total = Ceil(0.005f * 1.5f * 100000);
    // 0.25 x 750 = 187.5 is cut to 187, and Instagram gets 600. These two already pass 750,
    // because the drawn shares need not add up to 1; the stored total is the sum of the slots and
    // not the 750.
    EXPECT_EQ(f.FansYT, Floor(0.25f * static_cast<float>(total)));
    EXPECT_EQ(f.FansInst, Floor(0.8f * static_cast<float>(total)));
    EXPECT_EQ(f.FansAmount, f.FansYT + f.FansInst + f.FansTwit + f.FansTT);
    auto& l = t.game().Get<SpotifyListenersDB>();
    l.Load();
    EXPECT_EQ(l.Subs, Floor(20000.0f * (0.0024f * 1.5f)));
    EXPECT_EQ(t.random().Remaining(), 0u);
}

TEST(Fans, BeatPlaysGiveMostlyMarketplaceFollowers) {
    // With no plays k decides again: 14 still gives one marketplace follower and 15 gives none.
    // YouTube gets nothing in either case.
    for (const auto& [k, reru] : {std::pair{14, 1}, std::pair{15, 0}}) {
        TestGame t;
        t.random().Float(0.005f).Int(k).Float(0.05f).Float(0.04f).Float(0.004f).Float(0.002f).Float(0.8f);
        t.game().Get<FansDatabase>().AddReruVeriFans(1.0f, 0);
        auto& f = t.game().Get<FansDatabase>();
        f.LoadData();
        EXPECT_EQ(f.ReruVeri, reru) << k;
        EXPECT_EQ(f.FansYT, 0) << k;
    }
    TestGame t;
    t.random().Float(0.01f).Int(40).Float(0.05f).Float(0.04f).Float(0.004f).Float(0.002f).Float(0.8f);
    // 0.01 x 100000 = 1000 followers to share out. The marketplace share of 0.8 is drawn last,
    // after the four platforms.
    t.game().Get<FansDatabase>().AddReruVeriFans(1.0f, 100000);
    auto& f = t.game().Get<FansDatabase>();
    f.LoadData();
    EXPECT_EQ(f.ReruVeri, 800);
    EXPECT_EQ(f.FansYT, 50);
    EXPECT_EQ(f.FansAmount, 800 + 50 + 40 + 4 + 2);
}

TEST(Fans, TheStartingSplit) {
    TestGame t;
    t.random().Float(0.2f).Float(0.7f).Float(0.09f).Float(0.04f);
    auto& f = t.game().Get<FansDatabase>();
    f.AddFans(1000);
    f.LoadData();
    EXPECT_EQ(f.FansYT, 200);
    EXPECT_EQ(f.FansInst, 700);
    EXPECT_EQ(f.FansTwit, 90);
    EXPECT_EQ(f.FansTT, 40);
    // The four shares add up to 1.03, so asking for 1000 fans gives 1030.
    EXPECT_EQ(f.FansAmount, 1030);
}

TEST(Fans, FailureLossesByStatus) {
    struct Case {
        int status;
        std::int64_t yt, others;
    };
    // YouTube loses less than the other platforms, 4 against 6 at status 1 and 12 against 14 at
    // status 3. Statuses 0 and 7 cost nothing.
    for (const auto& c : {Case{0, 10000, 10000}, Case{1, 9996, 9994}, Case{3, 9988, 9986}, Case{7, 10000, 10000}}) {
        TestGame t;
        auto& profile = t.game().Get<PlayerProfileDB>();
        profile.FailureStatus = c.status;
        profile.Save();
        auto& f = t.game().Get<FansDatabase>();
        f.FansYT = f.FansInst = f.FansTwit = f.FansTT = 10000;
        // The marketplace followers take no loss but count in the total: at status 1 it is 9996 +
        // 3 x 9994 + 7 = 39985.
        f.ReruVeri = 7;
        f.FansAmount = 40007;
        f.SaveData();
        f.MinusFansFailure();
        f.LoadData();
        EXPECT_EQ(f.FansYT, c.yt) << c.status;
        EXPECT_EQ(f.FansTT, c.others) << c.status;
        EXPECT_EQ(f.ReruVeri, 7);
        EXPECT_EQ(f.FansAmount, c.yt + 3 * c.others + 7) << c.status;  // the total follows at once
    }
}

TEST(Fans, TheCounterAddsSavesAndClears) {
    TestGame t;
    ui::Ui u{t.game()};
    auto& fans = t.game().Get<FansDatabase>();
    fans.FansAmount = 42;
    // Saved before the counter is built, because its first text must already show the stored 42.
    fans.SaveData();
    // A pointer, since the counter is made inside the building scope and checked after that scope
    // has closed.
    FansManager* built = nullptr;
    {
        auto scope = u.Building();
        built = &FansManager::Build(u.SceneRoot());
    }
    auto& counter = *built;
    ASSERT_NE(counter.FansText, nullptr);
    EXPECT_EQ(counter.FansText->GetText(), "Fans: 42");
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Fans = 42"));
    // The starting split sums the four platforms only.
    t.random().Float(0.2f).Float(0.7f).Float(0.09f).Float(0.04f);
    counter.AddFans(1000);
    EXPECT_EQ(counter.FansText->GetText(), "Fans: 1030");
    // The counter has an amount of its own. Setting it leaves the table as it was until
    // SaveFansData writes it, which the reload then confirms.
    counter.fansAmount = 5;
    counter.SaveFansData();
    fans.LoadData();
    EXPECT_EQ(fans.FansAmount, 5);
    counter.ClearFans();
    EXPECT_EQ(counter.FansText->GetText(), "Fans: 0");
}

}  // namespace
