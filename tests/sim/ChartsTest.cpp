// The daily charts: placement by the place tables, push-down, status arrows and last
// places, album charts, and the four chart stores.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "core/DayState.h"
#include "core/Today.h"
#include "platform/nrbf/Schema.h"
#include "sim/Charts.h"
#include "support/TestGame.h"

namespace {

// A fixed date, so the album ages do not depend on the clock.
const DateTime kToday(2024, 6, 10);

// Streams are given in the order of the four services, the same order as in Chart(). The ovr value
// chooses the decay factor. Most song tests pass the age to the chart call, so the release date
// here has no effect on them.
SongReleased Song(const char* name, std::array<std::int64_t, 4> day, float ovr = 7.0f, Text feat1 = Text::Empty(),
                  Text feat2 = Text::Empty()) {
    SongReleased s(Text(name), Text("Pop"), Text("Love"), DateTime(2024, 1, 1), 0, {0, 0, 0, 0}, 0, Text("%singlestatus%"),
                   Text("false"), Text("false"), std::move(feat1), std::move(feat2), 100, Text::Empty(), 0.0f, ovr);
    s.DayStreams = Array<std::int64_t>{day[0], day[1], day[2], day[3]};
    return s;
}

SongReleased Spot(const char* name, std::int64_t streams, float ovr = 7.0f) { return Song(name, {streams, 0, 0, 0}, ovr); }

// An album released `daysAgo` days before today (its age in the chart is daysAgo - 1).
AlbumData Album(const char* name, std::vector<const char*> tracks, const char* status = "Released", int daysAgo = 1,
                Text collaborate = Text::Empty()) {
    std::vector<Text> names(tracks.begin(), tracks.end());
    AlbumData a(Text(name), Text("01.01.2024"), List<Text>::FromVector(names), List<Text>::New(), List<Text>::New(),
                Text(status), std::move(collaborate), {0, 0, 0});
    // Replaces the date text given to the constructor, so daysAgo alone sets the album's age.
    a.ReleaseDate = kToday.AddDays(-daysAgo);
    return a;
}

// Gives a row counted from 0, while LastPlace counts from 1: row 46 is place 47. -1 means the name
// is not in the chart.
int RowOf(const Array<Text>& rows, const char* name) {
    for (std::size_t i = 0; i < rows.Length(); ++i)
        if (rows[i] == name) return static_cast<int>(i);
    return -1;
}

int Occupied(const Array<Text>& rows) {
    int n = 0;
    // An empty row is a null text, so an entry counts even if its artist row is null.
    for (const auto& r : rows) n += r.IsNull() ? 0 : 1;
    return n;
}

// A day's chart state: empty saved charts, today's date, and the loaded releases.
class ChartFixture : public testing::Test {
protected:
    TestGame t;
    // The references below are bound in the order of declaration, so t must stay the first member
    // and g the second.
    Game& g = t.game();
    DayState& st = g.Get<DayState>();
    SpotChartDB& spotDb = g.Get<SpotChartDB>();
    SpotChartManager& spot = g.Get<SpotChartManager>();

    void SetUp() override {
        // The charts are cleared after the date is set, so a test starts with arrays of full
        // length and can read or plant a row directly.
        SetToday(g, kToday);
        ChartsDay::ClearAll(g);
    }
    // Replaces the loaded releases as a whole. The charts store names and look songs up here, and
    // S(k) refers into this array, so fetch it again after a new call.
    void Songs(std::vector<SongReleased> songs) { st.LoadedSongs = Array<SongReleased>(std::move(songs)); }
    void Albums(std::vector<AlbumData> albums) { st.LoadedAlbums = Array<AlbumData>(std::move(albums)); }
    SongReleased& S(std::size_t k) { return st.LoadedSongs[k]; }
    AlbumData& A(std::size_t k) { return st.LoadedAlbums[k]; }
    // The index matches the positions in DayStreams, StatusChart and LastPlace: 0 to 2 as listed,
    // and any other number gives the fourth service.
    const ChartArrays& Chart(std::size_t p) {
        switch (p) {
            case 0: return g.Get<SpotChartDB>();
            case 1: return g.Get<AppleChartDB>();
            case 2: return g.Get<AmazonChartDB>();
            default: return g.Get<YTmusChartDB>();
        }
    }
};

// ---------------------------------------------------------------- rules

TEST(ChartRules, DecayFactorsAndTheDecayedValue) {
    struct Case {
        float ovr;
        float factor;
    };
    // The steps lie at 4 and 6: 3.99 still has 0.994 and 5.99 still has 0.995. 8.5 stays at 0.996,
    // and 9 reaches 0.997.
    for (const auto& c : {Case{9, 0.997f}, Case{8.5f, 0.996f}, Case{3.99f, 0.994f}, Case{4, 0.995f}, Case{5.99f, 0.995f},
                          Case{6, 0.996f}, Case{0, 0.994f}})
        EXPECT_EQ(charts::DecayFactor(c.ovr), static_cast<double>(c.factor)) << c.ovr;

    // The single-precision factor, widened, to the 100th power, truncated.
    EXPECT_EQ(charts::Decay(1000000, charts::DecayFactor(9), 100), 740482);
    // At age 0 the power is 1, so the value passes through unchanged.
    EXPECT_EQ(charts::Decay(1000000, charts::DecayFactor(7), 0), 1000000);
    EXPECT_EQ(charts::Decay(1000, charts::DecayFactor(7), -1), 1004);  // a negative age raises the value
    EXPECT_EQ(charts::Decay(INT64_MAX / 2, charts::DecayFactor(3), INT_MIN), std::nullopt);      // infinite
    // 0.994 to the power of -100000 is about 10^261. A double still holds the product, but a
    // 64-bit integer does not, so the range has to be tested before the cast.
    EXPECT_EQ(charts::Decay(1'000'000'000'000'000'000, charts::DecayFactor(3), -100000), std::nullopt);  // finite, past 64 bits
}

TEST(ChartRules, FeatAndCollaborationTexts) {
    struct Case {
        Text feat1, feat2, want;
    };
    // The second guest appears just behind a first one: with "Bo" alone the result is null. An
    // empty and a null text both count as no guest.
    for (const auto& c : {Case{"", "", Text()}, Case{"Ann", "", ", Ann"}, Case{"Ann", Text(), ", Ann"},
                          Case{"Ann", "Bo", ", Ann, Bo"}, Case{"", "Bo", Text()}, Case{Text(), Text(), Text()}}) {
        SongReleased s = Song("X", {0, 0, 0, 0}, 7, c.feat1, c.feat2);
        EXPECT_EQ(charts::FeatText(s), c.want) << c.feat1.View() << "|" << c.feat2.View();
    }
    EXPECT_EQ(charts::CollaborationText(Album("A", {}, "Released", 1, "Mia")), ", Mia");
    EXPECT_TRUE(charts::CollaborationText(Album("A", {})).IsNull());
}

// ---------------------------------------------------------------- songs

using ChartSongs = ChartFixture;

TEST_F(ChartSongs, WorkedExampleWithPushDownAndTheNextDay) {
    // The three songs all ask for place 47, so the order of their streams decides. At age 0
    // nothing decays.
    Songs({Song("S1", {1000001, 0, 0, 0}, 7, "Ann"), Spot("S2", 1000005), Spot("S3", 1000003)});
    // S1 takes 47. S2 is stronger, takes 47 and pushes S1 to 48. S3 loses to S2, beats S1 for 48
    // and moves it to 49.
    for (std::size_t k = 0; k < 3; ++k) spot.ChartSpot(S(k), 0);

    EXPECT_EQ(spotDb.NameChart[46], "S2");
    EXPECT_EQ(spotDb.NameChart[47], "S3");
    EXPECT_EQ(spotDb.NameChart[48], "S1");
    EXPECT_EQ(spotDb.NameArtist[48], ", Ann");  // the feat text moves with its song
    EXPECT_TRUE(spotDb.NameArtist[47].IsNull());
    EXPECT_EQ(Occupied(spotDb.NameChart), 3);
    EXPECT_EQ(S(0).LastPlace[0], 49);
    EXPECT_EQ(S(1).LastPlace[0], 47);
    EXPECT_EQ(S(2).LastPlace[0], 48);
    // S1 was pushed down twice but keeps 0: at age 0 the arrow does not change. At age 1 a push
    // does set it to 1, as in the full chart below.
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(S(k).StatusChart[0], 0) << k;

    // Next day: S1 alone comes first and lands on place 45 (1110000 x 0.996 = 1105559).
    ChartsDay::ClearAll(g);
    // Clearing emptied the chart but left yesterday's place 49 in the song. The new place 45 is
    // compared with it, which gives the arrow 3.
    S(0).DayStreams[0] = 1110000;
    spot.ChartSpot(S(0), 1);
    EXPECT_EQ(spotDb.NameChart[44], "S1");
    EXPECT_EQ(S(0).LastPlace[0], 45);
    EXPECT_EQ(S(0).StatusChart[0], 3);
}

TEST_F(ChartSongs, EntryLinesAndPlaceTablesOfEachService) {
    struct Case {
        std::size_t p;
        std::int64_t streams;
        std::int32_t want;  // LastPlace on that service
    };
    // The entry lines themselves are still out: 865,000 gives 105 and 865,001 gives the last of 50
    // places. The other three services have 100 places.
    const Case cases[] = {
        {0, 865000, 105}, {0, 865001, 50}, {0, 10250000, 2}, {0, 10250001, 1},
        {1, 85000, 105},  {1, 85001, 100}, {1, 2501001, 1},
        {2, 35020, 105},  {2, 35021, 100}, {2, 211102, 29}, {2, 205000, 31},  // place 30 is never given
        {3, 30005, 105},  {3, 30006, 100}, {3, 882854, 1},
    };
    for (const auto& c : cases) {
        std::array<std::int64_t, 4> day{};
        day[c.p] = c.streams;
        // A new song for each case, so no place or arrow from the case before enters the
        // comparison.
        Songs({Song("X", day)});
        ChartsDay::ClearAll(g);
        ChartsDay::SongCharts(g, S(0), 0);
        for (std::size_t p = 0; p < 4; ++p) {
            // SongCharts runs the four services in one call. Those without streams must report 105
            // and hold no row.
            const std::int32_t want = p == c.p ? c.want : 105;
            EXPECT_EQ(S(0).LastPlace[p], want) << "service " << c.p << " streams " << c.streams << " read on " << p;
            EXPECT_EQ(RowOf(Chart(p).NameChart, "X"), want == 105 ? -1 : want - 1);
        }
    }
}

TEST_F(ChartSongs, OutOfTheChartKeepsTheArrowAndClearsTheRow) {
    Songs({Spot("AtLine", 865000), Spot("Old", 1000000, 9), Spot("Huge", 1'000'000'000'000'000'000, 3), Spot("Leaves", 2000001)});
    // A preset arrow of 2 shows whether a song that stays out has its arrow rewritten.
    for (std::size_t k = 0; k < 4; ++k) S(k).StatusChart[0] = 2;
    spot.ChartSpot(S(0), 0);
    // 1,000,000 streams would enter at age 0; after 100 days they are below the line of 865,000.
    spot.ChartSpot(S(1), 100);      // 740482 after the decay
    spot.ChartSpot(S(2), -100000);  // beyond a 64-bit value: out, like an infinite one
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(S(k).LastPlace[0], 105) << k;
        EXPECT_EQ(S(k).StatusChart[0], 2) << k;
    }

    spot.ChartSpot(S(3), 0);
    ASSERT_EQ(spotDb.NameChart[30], "Leaves");
    // This song has no guest, so the planted text can go only if leaving the chart clears the
    // artist row together with the name.
    spotDb.NameArtist[30] = ", stale";
    S(3).DayStreams[0] = 10;
    spot.ChartSpot(S(3), 0);
    EXPECT_TRUE(spotDb.NameChart[30].IsNull());
    EXPECT_TRUE(spotDb.NameArtist[30].IsNull());
    EXPECT_EQ(S(3).LastPlace[0], 105);
    EXPECT_EQ(S(3).StatusChart[0], 2);
}

TEST_F(ChartSongs, StatusArrowAndLastPlaceTransitions) {
    // Arrow values: -1 not placed so far, 0 new, 1 down, 2 same, 3 up.
    struct Case {
        std::int32_t status, last;
        int days;
        std::int32_t want;
    };
    // 7500000 streams land on place 5 at each of these ages.
    const Case cases[] = {
        {-1, -1, 5, 0},      // first placement: new, whatever the age
        {0, 10, 1, 3},       // up
        {2, 5, 1, 2},        // same
        {3, 3, 1, 1},        // down
        {1, 105, 1, 3},      // back from below the line
        {1, 101, 1, 3},      // back from pushed off
        {2, 100000, 1, 3},   // an album-style out value also counts as up
        {1, 9, 0, 1},        // age 0: the arrow stays
        {3, 9, -1, 3},       // a future release: the arrow stays
    };
    for (const auto& c : cases) {
        Songs({Spot("X", 7500000)});
        S(0).StatusChart[0] = c.status;
        // A lower number is a better place. The out values 101, 105 and 100000 are above any real
        // place, so a return to the chart compares as a move up without a case of its own.
        S(0).LastPlace[0] = c.last;
        ChartsDay::ClearAll(g);
        spot.ChartSpot(S(0), c.days);
        EXPECT_EQ(S(0).StatusChart[0], c.want) << c.status << " " << c.last << " " << c.days;
        EXPECT_EQ(S(0).LastPlace[0], 5);
    }
}

// ---------------------------------------------------------------- push-down

using ChartPushDown = ChartFixture;

TEST_F(ChartPushDown, TiesFavourTheLaterAndDuplicateNamesShareOneRow) {
    Songs({Spot("A", 1000001), Spot("B", 1000001), Song("Dup", {3000001, 0, 0, 0}, 7, "Ann"), Spot("Dup", 2000001)});
    spot.ChartSpot(S(0), 0);
    // B has exactly the streams of A and still takes place 47, since a newcomer wins a tie; A
    // moves to 48.
    spot.ChartSpot(S(1), 0);
    EXPECT_EQ(spotDb.NameChart[46], "B");
    EXPECT_EQ(spotDb.NameChart[47], "A");

    // 3,000,001 streams land on place 21, and the second "Dup" lands on 31. A name may hold one
    // row, so the older row and its guest text have to go.
    spot.ChartSpot(S(2), 0);
    ASSERT_EQ(spotDb.NameChart[20], "Dup");
    ASSERT_EQ(spotDb.NameArtist[20], ", Ann");
    spot.ChartSpot(S(3), 0);  // placing the second removes the first one's row
    EXPECT_TRUE(spotDb.NameChart[20].IsNull());
    EXPECT_TRUE(spotDb.NameArtist[20].IsNull());
    EXPECT_EQ(RowOf(spotDb.NameChart, "Dup"), 30);
    EXPECT_EQ(Occupied(spotDb.NameChart), 3);
    // Taking its own row for a rival's would push the song below itself and leave the name in two
    // rows.
    spot.ChartSpot(S(3), 0);  // its row already holds its name: written in place, no push-down
    EXPECT_EQ(RowOf(spotDb.NameChart, "Dup"), 30);
    EXPECT_EQ(Occupied(spotDb.NameChart), 3);
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 0u);
}

TEST_F(ChartPushDown, AFullChartDropsItsWeakestAtTheBottom) {
    // 50 ever stronger songs all want place 1: each takes it and pushes the rest down.
    std::vector<SongReleased> songs;
    // Songs 0 to 49 fill the chart, while 50 and 51 are kept for later. "Weak" gets index 52.
    for (int k = 0; k < 52; ++k) songs.push_back(Spot(("S" + std::to_string(k)).c_str(), 20'000'000 + k));
    songs.push_back(Spot("Weak", 865001));
    Songs(std::move(songs));
    // Their streams are about twice what place 1 needs, so each newcomer beats the one before it
    // and shifts the chart down by one.
    for (std::size_t k = 0; k < 50; ++k) spot.ChartSpot(S(k), 1);
    for (std::size_t r = 0; r < 50; ++r) ASSERT_EQ(spotDb.NameChart[r], "S" + std::to_string(49 - r)) << r;
    EXPECT_EQ(S(49).StatusChart[0], 0);  // placed once: new
    for (std::size_t k = 0; k < 49; ++k) {
        EXPECT_EQ(S(k).StatusChart[0], 1) << k;  // moved down later in the same pass
        // S49 came last and leads, while S0 was pushed 49 times and ends on place 50.
        EXPECT_EQ(S(k).LastPlace[0], 50 - static_cast<int>(k));
    }

    // A stronger newcomer: the entry pushed to the bottom beats the last one, which drops off.
    spot.ChartSpot(S(50), 1);
    EXPECT_EQ(spotDb.NameChart[0], "S50");
    EXPECT_EQ(spotDb.NameChart[49], "S1");
    EXPECT_EQ(RowOf(spotDb.NameChart, "S0"), -1);
    // 101 marks a song pushed off a chart, as opposed to the 105 of a song below the entry line.
    EXPECT_EQ(S(0).LastPlace[0], 101);
    EXPECT_EQ(S(0).StatusChart[0], 1);
    EXPECT_EQ(Occupied(spotDb.NameChart), 50);

    // A newcomer lifted to place 1 by a negative age but weaker than every entry: it walks to the
    // bottom and does not enter.
    const auto before = spotDb.NameChart;
    S(52).StatusChart[0] = 2;
    // An age of -1000 raises 865,001 about 55 times, enough to start at place 1. It still loses to
    // songs of 20 million, so the raised value picks the starting place but does not decide the
    // contests.
    spot.ChartSpot(S(52), -1000);
    // Comparing the whole array shows that no row moved while the newcomer walked down.
    EXPECT_EQ(spotDb.NameChart, before);
    EXPECT_EQ(S(52).LastPlace[0], 101);
    EXPECT_EQ(S(52).StatusChart[0], 2);

    // A newcomer at least as strong as the last entry takes the last row from it.
    S(51).DayStreams[0] = S(1).DayStreams[0];
    // S51 now equals S1 with 20,000,001 streams. It loses to the stronger entries on its way down,
    // then wins the tie for the last row, and S1 goes off.
    spot.ChartSpot(S(51), -1000);
    EXPECT_EQ(spotDb.NameChart[49], "S51");
    EXPECT_EQ(S(51).LastPlace[0], 50);
    EXPECT_EQ(S(1).LastPlace[0], 101);
}

TEST_F(ChartPushDown, ARowNamingNoLoadedSongCountsAsEmpty) {
    Songs({Song("X", {1000001, 85001, 0, 0})});
    auto& apple = g.Get<AppleChartDB>();
    // The names are planted in the very rows X will ask for: 1,000,001 streams give place 47 on
    // the first service, and 85,001 give place 100 on the second.
    spotDb.NameChart[46] = "Gone";
    apple.NameChart[99] = "Gone";
    ChartsDay::SongCharts(g, S(0), 0);
    EXPECT_EQ(spotDb.NameChart[46], "X");
    EXPECT_EQ(apple.NameChart[99], "X");
    EXPECT_EQ(S(0).LastPlace[0], 47);
    EXPECT_EQ(S(0).LastPlace[1], 100);
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 1u);  // only the first service warns
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "SONG = NULL!!!!"));
}

TEST_F(ChartPushDown, ShortFiguresAreRebuiltAndNamelessSongsSkipped) {
    Songs({Spot("Short", 2000000), Spot("NoName", 5000000)});
    // The three arrays are broken in three ways: day streams too short, status missing, last
    // places too short. A lookup for the fourth service would run past each of them.
    S(0).DayStreams = Array<std::int64_t>{2000000};
    S(0).StatusChart = Array<std::int32_t>();
    S(0).LastPlace = Array<std::int32_t>{7};
    S(1).SongName = Text();
    ChartsDay::SongCharts(g, S(0), 3);
    ChartsDay::SongCharts(g, S(1), 3);
    EXPECT_EQ(S(0).LastPlace, (Array<std::int32_t>{32, 105, 105, 105}));  // no streams on the others: out
    // The missing status is filled with -1, so the placement on the first service counts as the
    // first one and gives 0.
    EXPECT_EQ(S(0).StatusChart, (Array<std::int32_t>{0, -1, -1, -1}));
    // The day streams are not extended; services past their end count as having no streams.
    EXPECT_EQ(S(0).DayStreams.Length(), 1u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Warning, "The release Short lacked some of its chart figures"));
    // 5,000,000 streams would be enough for a place, but without a name the song is passed over
    // and its figures are not written.
    EXPECT_EQ(S(1).LastPlace, (Array<std::int32_t>{-1, -1, -1, -1}));
    for (std::size_t p = 0; p < 4; ++p) EXPECT_EQ(Occupied(Chart(p).NameChart), p == 0 ? 1 : 0);
}

// ---------------------------------------------------------------- albums

using ChartAlbums = ChartFixture;

TEST_F(ChartAlbums, OnlyReleasedAlbumsWithSummedTrackStreams) {
    Songs({Song("T1", {9000000, 800000, 300000, 300000}), Song("T2", {600000, 200000, 100000, 100000}),
           Song("Draft1", {99000000, 9900000, 9900000, 9900000}), Song("T1", {5, 5, 5, 5})});  // only the first T1 counts
    Albums({Album("Mine", {"T1", "T2", "Missing"}, "Released", 1, "Mia"), Album("Draft", {"Draft1"}, "Not released")});
    // 9,000,000 + 600,000. The second song called T1 would add 5 if tracks were matched to more
    // than the first song of that name.
    EXPECT_EQ(spot.CalculateAll(A(0)), 9600000);  // the missing track adds nothing
    EXPECT_EQ(g.Get<AppleChartManager>().CalculateAll(A(0)), 1000000);
    // The draft's track has 99,000,000 streams, so the 0 comes from the album's status and not
    // from its songs.
    EXPECT_EQ(spot.CalculateAll(A(1)), 0);

    ChartsDay::AlbumCharts(g);
    EXPECT_EQ(A(0).LastPlace, (Array<std::int32_t>{50, 96, 97, 90}));
    EXPECT_EQ(spotDb.NameChartALB[49], "Mine");
    EXPECT_EQ(spotDb.NameArtistALB[49], ", Mia");
    EXPECT_EQ(A(1).StatusChart, (Array<std::int32_t>{-1, -1, -1, -1}));
    // An unreleased album is skipped entirely: it keeps -1 instead of getting an out value.
    EXPECT_EQ(A(1).LastPlace, (Array<std::int32_t>{-1, -1, -1, -1}));
    for (std::size_t p = 0; p < 4; ++p) EXPECT_EQ(RowOf(Chart(p).NameChartALB, "Draft"), -1);
}

TEST_F(ChartAlbums, EntryLinesPlaceTablesAndAge) {
    struct Case {
        std::size_t p;
        std::int64_t sum;
        int daysAgo;
        std::int32_t want;
    };
    const Case cases[] = {
        {0, 9515000, 1, 100000}, {0, 9515001, 1, 50}, {0, 112750001, 1, 1}, {0, 112750000, 1, 2},
        {0, 9800000, 1, 50},     {0, 9800000, 101, 100000},  // 0.996^100 takes it below the line
        {1, 935000, 1, 100000},  {1, 935001, 1, 100}, {1, 2900000, 1, 46},  // place 45 is never given
        {2, 385220, 1, 105},     {2, 385221, 1, 100}, {2, 2250000, 1, 31},  // nor 29 and 30 here
        {3, 330055, 1, 100000},  {3, 330056, 1, 100}, {3, 1200000, 1, 41}, {3, 1000000, 1, 46},  // nor 39, 40, 44, 45
    };
    for (const auto& c : cases) {
        std::array<std::int64_t, 4> one{}, rest{};
        // The sum is split into 1 and the rest. At an entry line the album gets in only if both
        // tracks are added: 9,515,000 alone stays out and 9,515,001 is place 50.
        one[c.p] = 1;
        rest[c.p] = c.sum - 1;
        Songs({Song("T1", rest), Song("T2", one)});
        // An album's age is its days since release minus 1, so 1 means no decay and 101 means 100
        // days of it.
        Albums({Album("Al", {"T1", "T2"}, "Released", c.daysAgo)});
        ChartsDay::ClearAll(g);
        ChartsDay::AlbumCharts(g);
        for (std::size_t p = 0; p < 4; ++p) {
            // The third service marks an album that is out with 105, while the other three use
            // 100000.
            const std::int32_t out = p == 2 ? 105 : 100000;
            const std::int32_t want = p == c.p ? c.want : out;
            EXPECT_EQ(A(0).LastPlace[p], want) << "service " << c.p << " sum " << c.sum << " read on " << p;
            EXPECT_EQ(RowOf(Chart(p).NameChartALB, "Al"), want == out ? -1 : want - 1);
        }
    }
}

TEST_F(ChartAlbums, PushDownEndsAtTheFiftiethRowAndTheDiagnostics) {
    // All three sums ask for place 50, the last row of this chart, so a push has no row left to
    // move the loser to.
    Songs({Spot("T1", 9600000), Spot("T2", 9600001), Spot("T3", 9550000)});
    Albums({Album("A1", {"T1"}), Album("A2", {"T2"}), Album("A3", {"T3"})});
    spot.ChartSpotALB();
    EXPECT_EQ(spotDb.NameChartALB[49], "A2");
    EXPECT_EQ(Occupied(spotDb.NameChartALB), 1);
    EXPECT_EQ(A(0).LastPlace[0], 101);  // pushed off by the stronger A2
    EXPECT_EQ(A(1).LastPlace[0], 50);
    EXPECT_EQ(A(2).LastPlace[0], 101);  // weaker than the last entry: does not enter
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "ALBstatusChart = 0"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "CREATING ALB CHART3"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "CREATING ALB CHART"));

    // Two days later A2 is placed again (and was on the second service's chart before).
    t.log().ClearCapture();
    // The copy carries A2's arrow 0 and place 50 into the new list, as a saved release would. The
    // second service gets a place of 100 to compare with.
    AlbumData again = A(1);
    again.StatusChart[1] = 0;
    again.LastPlace[1] = 100;
    Songs({Song("T2", {9600001, 1000000, 0, 0})});
    Albums({again});
    SetToday(g, kToday.AddDays(2));
    ChartsDay::ClearAll(g);
    ChartsDay::AlbumCharts(g);
    // At age 2 the factor is 0.996 squared: 9,600,001 becomes about 9,523,354 and still holds
    // place 50, so its arrow is 2. On the second service 96 beats 100, which gives 3.
    EXPECT_EQ(A(0).LastPlace, (Array<std::int32_t>{50, 96, 105, 100000}));  // no streams on the last two
    EXPECT_EQ(A(0).StatusChart, (Array<std::int32_t>{2, 3, -1, -1}));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "ALBstatusChart = 2"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "CREATING ALB CHART2 / Currentplace = 50"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "CREATING ALB CHART"));
    EXPECT_FALSE(t.log().Has(LogLevel::Info, "CREATING ALB CHART3"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Album.StatusChart[1] 2 = 3"));
}

TEST_F(ChartAlbums, ARowNamingNoLoadedAlbumCountsAsEmptyWithAWarning) {
    // The sums are one above the album entry line of each service, so the album takes the last row
    // on all four, including the planted row 99.
    Songs({Song("T", {9515001, 935001, 385221, 330056})});
    Albums({Album("Al", {"T"})});
    g.Get<AmazonChartDB>().NameChartALB[99] = "Gone";
    ChartsDay::AlbumCharts(g);
    EXPECT_EQ(g.Get<AmazonChartDB>().NameChartALB[99], "Al");
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "ALBUM = NULL!!!!"));
}

// ---------------------------------------------------------------- stores

TEST(ChartStores, MissingFileGivesEmptyChartsOfTheirLength) {
    TestGame t;
    auto& spot = t.game().Get<SpotChartDB>();
    auto& yt = t.game().Get<YTmusChartDB>();
    spot.Load();
    yt.Load();
    EXPECT_EQ(spot.NameChart.Length(), 50u);
    EXPECT_EQ(spot.NameArtistALB.Length(), 50u);
    EXPECT_EQ(yt.NameChartALB.Length(), 100u);
    EXPECT_EQ(Occupied(spot.NameChart) + Occupied(yt.NameArtist), 0);
    // Loading without a file fills the arrays in memory but does not create the file.
    EXPECT_FALSE(t.Exists("SpotChartDB1.dat"));
}

TEST(ChartStores, SaveLoadAndClearInTheCurrentSlot) {
    TestGame t;
    t.game().Prefs().SetInt("save", 3);
    auto& apple = t.game().Get<AppleChartDB>();
    apple.Load();
    apple.NameChart[0] = "Hit";
    apple.NameArtist[0] = ", Ann";
    apple.NameChartALB[99] = "LP";
    apple.Save();
    ASSERT_TRUE(t.Exists("AppleChartDB3.dat"));
    const auto bytes = t.ReadFile("AppleChartDB3.dat");
    const std::string text(bytes.begin(), bytes.end());
    // NRBF writes the names of classes and members into the file, so these texts are part of the
    // saved format and a renamed field no longer matches it.
    EXPECT_NE(text.find("AppleChartData"), std::string::npos);
    EXPECT_NE(text.find("<NameArtistALB>k__BackingField"), std::string::npos);

    // Starts again with fresh tables, so the values checked next must have come from the file. The
    // slot is set before the table is loaded.
    t.Restart();
    t.game().Prefs().SetInt("save", 3);
    auto& again = t.game().Get<AppleChartDB>();
    again.Load();
    EXPECT_EQ(again.NameChart[0], "Hit");
    EXPECT_EQ(again.NameArtist[0], ", Ann");
    EXPECT_EQ(again.NameChartALB[99], "LP");
    EXPECT_TRUE(again.NameArtistALB[99].IsNull());

    again.ClearData();
    EXPECT_EQ(Occupied(again.NameChart) + Occupied(again.NameChartALB), 0);
    // The second restart shows that clearing also changed the stored chart and not just the arrays
    // in memory.
    t.Restart();
    t.game().Prefs().SetInt("save", 3);
    auto& cleared = t.game().Get<AppleChartDB>();
    cleared.Load();
    EXPECT_EQ(cleared.NameChart.Length(), 100u);
    EXPECT_EQ(Occupied(cleared.NameChart) + Occupied(cleared.NameArtist), 0);
}

TEST(ChartStores, ShortOrNullArraysInAFileGrowToAWholeChart) {
    TestGame t;
    // The four arrays are too short, null, too long and empty, so one load covers each kind.
    SpotChartData r(Array<Text>{"A", Text(), "C"}, Array<Text>(), Array<Text>(std::vector<Text>(60)), Array<Text>{});
    t.WriteFile("SpotChartDB1.dat", nrbf::EncodeRecord(r));
    auto& db = t.game().Get<SpotChartDB>();
    db.Load();
    EXPECT_EQ(db.NameChart.Length(), 50u);
    EXPECT_EQ(db.NameChart[0], "A");
    // Growing adds empty rows at the end and keeps the existing ones in place, so the gap at row 1
    // stays a gap.
    EXPECT_EQ(db.NameChart[2], "C");
    EXPECT_EQ(db.NameArtist.Length(), 50u);
    EXPECT_EQ(db.NameChartALB.Length(), 60u);  // a longer array is kept as it is
    EXPECT_EQ(db.NameArtistALB.Length(), 50u);
}

TEST(ChartStores, ADamagedFileReadsAsAnEmptyChartAndClearingReplacesIt) {
    TestGame t;
    // Four bytes that form no table. The load must fall back to a chart of full length, since
    // callers index its rows.
    t.WriteFile("AmazonChartDB1.dat", {0x00, 0x01, 0x02, 0x03});
    auto& db = t.game().Get<AmazonChartDB>();
    db.Load();
    EXPECT_EQ(db.NameChart.Length(), 100u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading chart data: "));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Warning, "The damaged table AmazonChartDB1.dat was kept as"));

    db.ClearData();
    // Clearing writes a new table but leaves the kept copy of the damaged one in place.
    EXPECT_TRUE(t.Exists("AmazonChartDB1.dat.damaged"));
    db.Load();
    EXPECT_EQ(db.NameChart.Length(), 100u);
}

// ---------------------------------------------------------------- the day

TEST(ChartsDayTest, TheDaysChartStepsStartEmptyAndAreSaved) {
    TestGame t;
    Game& g = t.game();
    auto& st = g.Get<DayState>();
    SetToday(g, kToday);
    auto& spotDb = g.Get<SpotChartDB>();
    spotDb.Load();
    // Saved as an earlier day's result: it would still hold place 1 if the day's steps built on
    // the old chart.
    spotDb.NameChart[0] = "Yesterday";
    spotDb.Save();

    st.LoadedSongs = Array<SongReleased>({Song("T1", {2000001, 200000, 400000, 100000}, 7, "Ann", "Bo"),
                                          Song("Single", {1000001, 85001, 35021, 30006})});
    st.LoadedAlbums = Array<AlbumData>({Album("LP", {"T1", "Single"})});
    // The order matters: clearing comes first so that places are given in empty charts, and saving
    // comes last so that the file holds the finished day.
    ChartsDay::ClearAll(g);
    ChartsDay::AlbumCharts(g);
    // The age is the days since release minus 1: from 1 January to 10 June it is 161 - 1 = 160.
    for (auto& s : st.LoadedSongs) ChartsDay::SongCharts(g, s, (Today(g) - s.ReleaseDate).Days() - 1);
    ChartsDay::SaveAll(g);
    // The places are copied out because st belongs to the game that the restart below replaces.
    const auto singlePlaces = st.LoadedSongs[1].LastPlace;
    const auto albumPlaces = st.LoadedAlbums[0].LastPlace;

    t.Restart();
    auto& spot = t.game().Get<SpotChartDB>();
    auto& apple = t.game().Get<AppleChartDB>();
    auto& amazon = t.game().Get<AmazonChartDB>();
    auto& yt = t.game().Get<YTmusChartDB>();
    spot.Load();
    apple.Load();
    amazon.Load();
    yt.Load();
    EXPECT_EQ(RowOf(spot.NameChart, "Yesterday"), -1);
    // Both songs are 160 days old: T1 decays to 1053... on the first service (place 46), the
    // single below every line.
    EXPECT_EQ(RowOf(spot.NameChart, "T1"), 45);
    // 2,000,001 x 0.996^160 is about 1,053,000, which is place 46, so row 45. Both guests are
    // saved with the song.
    EXPECT_EQ(spot.NameArtist[45], ", Ann, Bo");
    EXPECT_EQ(Occupied(spot.NameChart), 1);
    EXPECT_EQ(RowOf(apple.NameChart, "T1"), 88);
    EXPECT_EQ(RowOf(amazon.NameChart, "T1"), 30);
    EXPECT_EQ(RowOf(yt.NameChart, "T1"), 68);
    EXPECT_EQ(singlePlaces, (Array<std::int32_t>{105, 105, 105, 105}));
    // The album (a day old) sums its tracks' raw streams: 435021 on the third service only.
    EXPECT_EQ(RowOf(amazon.NameChartALB, "LP"), 93);
    EXPECT_EQ(Occupied(spot.NameChartALB) + Occupied(apple.NameChartALB) + Occupied(yt.NameChartALB), 0);
    // On the other three services the sums stay below the album lines, for example 3,000,002
    // against 9,515,000 on the first. 435,021 passes 385,220 on the third and gives place 94.
    EXPECT_EQ(albumPlaces, (Array<std::int32_t>{100000, 100000, 94, 100000}));
}

}  // namespace
