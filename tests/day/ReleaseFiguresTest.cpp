// One release's day as plain rules: the streams band of its age, the spread over the services,
// and the streams, income, revenue and carry of a day, worked by hand in single precision.
#include <gtest/gtest.h>

#include "core/RemixTitle.h"
#include "day/ReleaseFigures.h"
#include "platform/Random.h"

namespace {

using namespace release_figures;

SongReleased Release(std::array<std::int64_t, 4> launch, std::int32_t share, float remainder) {
    SongReleased s(Text("Song"), Text("Pop"), Text("Love"), DateTime(2024, 6, 1), 0, {launch[0], launch[1], launch[2], launch[3]}, 0,
                   Text("%singlestatus%"), Text("false"), Text("false"), Text::Empty(), Text::Empty(), share, Text::Empty(), 1, 3.0f);
    s.remainder = remainder;
    return s;
}

// Dyadic rates keep the income sums exact, so every figure below is worked out on paper.
DayRates Rates(float distributor, float hypeBonus) {
    DayRates r;
    r.platforms = {0.25f, 0.5f, 0.125f, 0.0625f};
    r.distributor = distributor;
    r.hypeBonus = hypeBonus;
    return r;
}

TEST(ReleaseFigures, TheBandOfPlatformZeroSetsTheOtherThree) {
    struct Case {
        int d, t;
        std::vector<float> drawn;  // the floats the case draws, in order
        std::array<float, 4> m;
    };
    const Case cases[] = {
        {0, 7, {}, {1, 1, 1, 1}},                                            // the first full day: t only
        {1, 10, {1.1f}, {1.1f, 1, 1, 1}},                                    // band [1, 1.2]: its low end is 1
        {4, 20, {0.8f}, {0.8f, 1, 1, 1}},                                    // band [0.71, 1]: its high end is 1
        {2, 50, {0.9f, 0.85f, 1.0f, 1.05f}, {0.9f, 0.85f, 1.0f, 1.05f}},     // band [0.82, 1.07]
        {1680, 200, {0.001f, 0.0007f, 0.0013f, 0.001f}, {0.001f, 0.0007f, 0.0013f, 0.001f}},  // the oldest band
    };
    for (const auto& c : cases) {
        ScriptedRandom random;  // a draw outside the band asked for fails the script
        random.Int(c.t);
        for (float v : c.drawn) random.Float(v);
        EXPECT_EQ(StreamsMults(random, c.d), c.m) << c.d;
        EXPECT_EQ(random.Remaining(), 0u) << c.d;
    }
}

TEST(ReleaseFigures, TablesOfAgeAndTheSpreadOverTheServices) {
    for (const auto& [d, share] : {std::pair{168, 1.0f}, {169, 0.8f}, {252, 0.8f}, {253, 0.6f}, {336, 0.6f}, {337, 0.4f},
                                   {672, 0.4f}, {673, 0.2f}, {1344, 0.2f}, {1345, 0.1f}})
        EXPECT_EQ(AgeBonusShare(d), share) << d;
    // 100 x 0.15f is 15.000001 in single precision, so the second service gets 16, not 15.
    EXPECT_EQ(SplitStreams(100), (std::array<std::int64_t, 4>{64, 16, 6, 5}));
    EXPECT_EQ(SplitStreams(0), (std::array<std::int64_t, 4>{0, 0, 0, 0}));

    SongReleased original = Release({1, 1, 1, 1}, 100, 0);
    original.Remixed = Text("Remixed");
    EXPECT_TRUE(LiftedByRemix(original));
    SongReleased remix = original;
    remix.SongName = Text(remix::Title("Song"));
    EXPECT_FALSE(LiftedByRemix(remix));  // a remix is not lifted by itself
    original.Remixed = Text("false");
    EXPECT_FALSE(LiftedByRemix(original));
}

// A campaign's 100 auditions, spread with the float weights, and a carry that passes 1.
TEST(ReleaseFigures, ACampaignDayAndACarryAboveOne) {
    ScriptedRandom random;
    random.Int(10).Float(1.0f);  // d = 1: band [1, 1.2], m0 = 1 and the rest 1
    random.Float(0.0005f);       // the sales rate of a rating of 3
    random.Int(2);               // 1,441 streams sell 0 to the holder: no lucky sale
    SongReleased song = Release({1000, 200, 100, 50}, 100, 0.5f);
    const ReleaseDay day = CalculateReleaseDay(random, song, 1, Rates(1, 1), Feeds{100, nullptr});
    EXPECT_EQ(random.Remaining(), 0u);
    // 1000 + 64, 200 + 16, 100 + 6, 50 + 5.
    EXPECT_EQ(day.streams, (std::array<std::int64_t, 4>{1064, 216, 106, 55}));
    EXPECT_EQ(day.totalStreams, 1441);
    // 266 + 108 + 13.25 + 3.4375 = 390.6875 (M = floor(0.2) = 0): 390 paid, 0.6875 carried on
    // top of 0.5, so 1.1875 pays one more.
    EXPECT_EQ(day.income, 391);
    EXPECT_EQ(day.remainder, 0.1875f);
    EXPECT_EQ(day.revenue0, 3);  // floor(0.0032 x 1064 = 3.4048)
    EXPECT_EQ(day.sold, 0);      // floor(0.0005 x 1441)

    Apply(song, day);
    EXPECT_EQ(song.DayStreams, (Array<std::int64_t>{1064, 216, 106, 55}));
    EXPECT_EQ(song.TotalStreamsPlat, (Array<std::int64_t>{1064, 216, 106, 55}));
    EXPECT_EQ(song.TotalStreams, 1441);
    EXPECT_EQ(song.TotalDayStreams, 1441);
    EXPECT_EQ(song.AllIncome, 391);
    EXPECT_EQ(song.remainder, 0.1875f);
}

// Twenty days on: the age bonus, the remix's share, hype, half the share and a distributor cut.
TEST(ReleaseFigures, AnOldOriginalWithItsRemixHypeAndHalfTheShare) {
    ScriptedRandom random;
    random.Int(40).Float(0.125f).Float(0.125f).Float(0.125f).Float(0.125f);  // d = 20, t = 40: band [0.1, 0.2]
    random.Float(0.0005f);  // the sales rate
    random.Float(3.0f);     // the age bonus, 3 / 1200
    random.Float(0.0625f);  // the share of the remix's day
    random.Int(2);          // no lucky sale
    SongReleased song = Release({1000, 200, 100, 50}, 50, 0);
    song.TotalStreams = 100000;
    song.Remixed = Text("Remixed");
    SongReleased remix = Release({0, 0, 0, 0}, 100, 0);
    remix.DayStreams = Array<std::int64_t>{16000, 320, 160, 16};
    const ReleaseDay day = CalculateReleaseDay(random, song, 20, Rates(0.5f, 1.5f), Feeds{0, &remix});
    EXPECT_EQ(random.Remaining(), 0u);
    // Remix: 1000, 20, 10, 1. Age bonus: ceil(0.0025 x 1.2 x 100,000) = 300, spread 192, 45, 18, 15.
    // S0 = ceil(1.5 x (125 + 1000 + 192)) = 1976; S1 = 1.5 x (25 + 20 + 45) = 135;
    // S2 = ceil(1.5 x (12.5 + 10 + 18)) = 61; S3 = ceil(1.5 x (6.25 + 1 + 15)) = 34.
    EXPECT_EQ(day.streams, (std::array<std::int64_t, 4>{1976, 135, 61, 34}));
    EXPECT_EQ(day.totalStreams, 2206);
    // M = floor(0.002 x 1031) = 2; raw = 0.5 x (2 + 0.5 x (494 + 67.5 + 7.625 + 2.125)) = 143.8125.
    EXPECT_EQ(day.income, 143);
    EXPECT_EQ(day.remainder, 0.8125f);
    // floor(0.5 x (0.25 x 2 + 0.5 x 0.0032 x 1976)) = floor(1.8308).
    EXPECT_EQ(day.revenue0, 1);
    EXPECT_EQ(day.salesDays, 0.75f);
}

}  // namespace
