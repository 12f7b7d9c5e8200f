// The hit and flop draws: the hit range, the hit rows by fan class, the failure state machine
// and the flop steps of singles, remixes and albums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawScript.h"
#include "platform/Log.h"
#include "releases/HitDraws.h"

namespace {

using launch::FailureState;
using launch::LaunchState;
using Draws = std::vector<std::string>;

// Other fields keep whatever LaunchState's default initialisation gives them, so a test that
// depends on another counter has to set it first, as the album tests do. The default chanceFailure
// of 100 lies above the thresholds listed in these tables, the highest being 42, so it starts no
// failure by itself.
LaunchState WithStreams(std::int64_t streams, std::int32_t chanceFailure = 100) {
    LaunchState s;
    s.AllStreams = streams;
    s.chanceFailure = chanceFailure;
    return s;
}

// Status 0 and level 0, in that order: no failure is running. It serves both as a starting state
// and as the expected result once a failure has ended.
const FailureState kNone{0, 0};

// ---------------------------------------------------------------- hit range

TEST(HitRange, TheRangeFollowsDifficultyAndRating) {
    // base is the range before scaling. m, hit2 and lose are the exclusive upper bounds of the
    // first three draws, and the last two are worked out from the scaled m, not from base.
    struct Case {
        std::int32_t base;
        float rating;
        std::int32_t difficulty;
        std::int32_t m, hit2, lose;
    };
    // The rounding differs by step: the rating scale and the two derived bounds round up, while
    // the difficulty scale truncates. For example, 1253.25 becomes 1253 on easy, and 0.43 of that,
    // 538.79, becomes 539.
    const Case cases[] = {
        // ceil(1671 x 0.9f = 1503.9) = 1504; ceil(1504 x 0.43f = 646.72) = 647; ceil(1504 x 0.2f = 300.8) = 301.
        {1671, 10.0f, launch::kStandard, 1504, 647, 301},
        // 6.5 leaves the base: ceil(1671 x 0.43f = 718.53) = 719, ceil(334.2) = 335.
        {1671, 6.5f, launch::kStandard, 1671, 719, 335},
        // Below 2 doubles: 3342; ceil(1437.06) = 1438, ceil(668.4) = 669.
        {1671, 1.0f, launch::kStandard, 3342, 1438, 669},
        // trunc(1671 x 0.75 = 1253.25) = 1253; ceil(538.79) = 539, ceil(250.6) = 251.
        {1671, 6.5f, launch::kEasy, 1253, 539, 251},
        // trunc(1671 x 1.15f = 1921.65) = 1921; ceil(826.03) = 827, ceil(384.2) = 385.
        {1671, 6.5f, launch::kHard, 1921, 827, 385},
        // 2 is "below 3": ceil(1581 x 1.8f = 2845.8) = 2846; ceil(1223.78) = 1224, ceil(569.2) = 570.
        {1581, 2.0f, launch::kStandard, 2846, 1224, 570},
        // Above 10 nothing scales: ceil(1581 x 0.43f = 679.83) = 680, ceil(316.2) = 317.
        {1581, 10.5f, launch::kStandard, 1581, 680, 317},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " rated " + std::to_string(c.rating) + " difficulty " +
                     std::to_string(c.difficulty));
        // A miss of class 1 whose second draw is above 99 changes nothing.
        DrawScript r;
        // m - 1 and hit2 - 1 are the largest values their ranges allow, so a bound that came out
        // too small throws at the draw itself. They also lie beyond the tables: the smallest m
        // here gives 1252, past class 1's last row at 60, and the smallest hit2 gives 538.
        r.Int(c.m - 1).Int(c.hit2 - 1).Int(1).Int(42);
        LaunchState s = WithStreams(1000);
        // Both fields are non-zero so that a reset as well as an increase would show in the
        // comparison at the end.
        FailureState f{2, 3};
        EXPECT_FALSE(launch::ChanceHit(s, r, f, c.base, c.rating, c.difficulty, 0));
        // Comparing the whole list fixes the order of the draws as well as their bounds. Upper
        // bounds are exclusive, so R(1, 101) yields 1 to 100.
        EXPECT_EQ(r.Draws(), (Draws{"R(1, " + std::to_string(c.m) + ")", "R(1, " + std::to_string(c.hit2) + ")",
                                    "R(1, " + std::to_string(c.lose) + ")", "R(1, 101)"}));
        // The fourth draw is stored even on a miss, replacing the 100 that WithStreams put there.
        EXPECT_EQ(s.chanceFailure, 42);
        EXPECT_EQ(s.AllStreams, 1000);
        EXPECT_EQ(f, (FailureState{2, 3}));
    }
}

TEST(HitRange, FanClasses) {
    // The pairs sit on both sides of each limit, and a limit belongs to the class above it: 9,999
    // fans are class 1 and 10,000 are class 2.
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {0, 1},         {9'999, 1},         {10'000, 2},         {149'999, 2},        {150'000, 3},
        {1'999'999, 3}, {2'000'000, 4},     {9'999'999, 4},      {10'000'000, 5},     {24'999'999, 5},
        {25'000'000, 6}, {2'000'000'000, 6},
    };
    for (const auto& [fans, fanClass] : cases) EXPECT_EQ(launch::FanClass(fans), fanClass) << fans;
}

// ---------------------------------------------------------------- hit rows

struct AddCase {
    // hit is the first draw, which picks the row; low and high bound the streams the row adds.
    // chanceFailure must be below threshold to start a failure, and a limitation of 1 holds that
    // failure at status 1, where 0 lets it reach 2 or 3.
    std::int32_t fanClass, hit, low, high, threshold, limitation;
};

TEST(HitRows, AHitRowAddsItsDrawAndMayStartAFailure) {
    // The last entry of each class is also the end of its table: 60, 65, 70, 78 and 83 for classes
    // 1 to 5. The next test starts one past these values, so a moved limit has to be changed in
    // both places.
    const AddCase cases[] = {
        {1, 3, 1'000'000, 4'000'000, 19, 1},   {1, 4, 200'000, 700'000, 16, 1},
        // Class 1's middle rows at both ends: 10 to 20 and 21 to 36; 37 opens the last row.
        {1, 10, 75'000, 200'000, 12, 1},       {1, 20, 75'000, 200'000, 12, 1},
        {1, 21, 25'000, 75'000, 10, 1},        {1, 36, 25'000, 75'000, 10, 1},
        {1, 37, 10'000, 50'000, 8, 1},
        {1, 60, 10'000, 50'000, 8, 1},         {2, 4, 3'000'000, 75'000'000, 31, 0},
        {2, 10, 800'000, 2'000'000, 26, 0},    {2, 23, 250'000, 800'000, 16, 1},
        {2, 40, 100'000, 250'000, 11, 1},      {2, 65, 30'000, 80'000, 9, 1},
        {3, 5, 6'500'000, 13'000'000, 34, 0},  {3, 12, 2'000'000, 5'000'000, 30, 0},
        {3, 26, 800'000, 2'500'000, 26, 0},    {3, 44, 300'000, 650'000, 17, 1},
        {3, 70, 45'000, 150'000, 12, 1},       {4, 6, 10'000'000, 18'000'000, 37, 0},
        {4, 15, 5'000'000, 9'000'000, 33, 0},  {4, 30, 2'000'000, 4'000'000, 29, 0},
        {4, 50, 750'000, 1'700'000, 26, 0},    {4, 78, 80'000, 250'000, 13, 1},
        {5, 6, 15'000'000, 23'000'000, 41, 0}, {5, 16, 9'000'000, 15'000'000, 37, 0},
        {5, 32, 3'000'000, 6'000'000, 33, 0},  {5, 53, 1'000'000, 2'500'000, 29, 0},
        {5, 83, 150'000, 500'000, 21, 0},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.fanClass) + " hit " + std::to_string(c.hit));
        // chanceFailure just below the threshold starts a failure, at the threshold it does not;
        // at 1 a row without the limitation starts the worst one.
        const std::pair<std::int32_t, std::int32_t> chances[] = {
            {c.threshold - 1, 1}, {c.threshold, 0}, {1, c.limitation == 0 ? 3 : 1}};
        // Three runs per row. Threshold 31 without the limitation gives status 1 at 30, none at 31
        // and status 3 at 1; threshold 19 with it gives 1 at 18, none at 19 and still 1 at 1.
        for (const auto& [chance, status] : chances) {
            DrawScript r;
            r.Int(c.low);
            LaunchState s = WithStreams(1000, chance);
            FailureState f = kNone;
            EXPECT_TRUE(launch::CalculateStreamsHit(s, r, f, c.hit, 1, 1, c.fanClass));
            // A single draw is expected although hit2 and lose are both 1: a hit row ends the work
            // for these classes, with no multiplying or cutting draw after it.
            EXPECT_EQ(r.Draws(), Draws{"R(" + std::to_string(c.low) + ", " + std::to_string(c.high) + ")"});
            EXPECT_EQ(s.AllStreams, 1000 + c.low);
            EXPECT_EQ(f, (FailureState{status, 0})) << "chanceFailure " << chance;
        }
    }
}

TEST(HitRows, PastTheLastRowTheSecondDrawMultipliesWithoutTouchingTheFailure) {
    struct Case {
        std::int32_t hit2;
        const char* draw;
        float u;
        std::int64_t streams;  // ceil(u x 1000)
    };
    // A float range includes both ends, unlike an integer one, so 3.4f is a valid answer to U(2.3,
    // 3.4). The two entries for that range, 4 and 11, show one row covering several values of
    // hit2.
    const Case cases[] = {
        {3, "U(2.9, 4)", 2.9f, 2900},    {4, "U(2.3, 3.4)", 2.3f, 2300}, {11, "U(2.3, 3.4)", 3.4f, 3400},
        {25, "U(1.8, 2.6)", 1.8f, 1800}, {44, "U(1.6, 2)", 1.6f, 1600},  {99, "U(1.25, 1.6)", 1.25f, 1250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit2);
        DrawScript r;
        r.Float(c.u);
        // A chanceFailure of 1 is below the thresholds in the hit tables, so a stray call to the
        // failure step would show: from {2, 3} as an unexpected ending draw, from kNone as a new
        // status.
        LaunchState s = WithStreams(1000, 1);
        FailureState f{2, 3};
        // The result says whether a hit row was reached, not whether the streams changed: it is
        // false here even though they are multiplied.
        EXPECT_FALSE(launch::CalculateStreamsHit(s, r, f, 61, c.hit2, 1, 1));  // class 1 ends at 60
        EXPECT_EQ(r.Draws(), Draws{c.draw});
        EXPECT_EQ(s.AllStreams, c.streams);
        EXPECT_EQ(f, (FailureState{2, 3}));
    }
    // One past the last row of classes 2 to 5. All four give the same range for hit2 = 3 as class
    // 1 does, so the multiplying table does not depend on the class.
    for (const auto& [fanClass, hit] : {std::pair{2, 66}, std::pair{3, 71}, std::pair{4, 79}, std::pair{5, 84}}) {
        DrawScript r;
        r.Float(3.0f);
        LaunchState s = WithStreams(1000, 1);
        FailureState f = kNone;
        EXPECT_FALSE(launch::CalculateStreamsHit(s, r, f, hit, 3, 1, fanClass));
        EXPECT_EQ(r.Draws(), Draws{"U(2.9, 4)"}) << "class " << fanClass;
        EXPECT_EQ(f, kNone);
    }
    // 100 is one past the last multiplying row. With an empty script any draw would throw, so no
    // list of draws needs checking.
    DrawScript none;
    LaunchState s = WithStreams(1000, 1);
    FailureState f = kNone;
    EXPECT_FALSE(launch::CalculateStreamsHit(s, none, f, 61, 100, 1, 1));
    EXPECT_EQ(s.AllStreams, 1000);
}

TEST(HitRows, TheBiggestArtistsMultiplyAndMayBeCutHitOrNot) {
    // floats[0] answers the first float draw, failureDraw comes next if there is one, and the
    // remaining floats follow it.
    struct Case {
        const char* name;
        std::int32_t hit, lose;
        FailureState before;
        std::vector<float> floats;
        std::int32_t failureDraw;  // 0: none
        Draws draws;
        std::int64_t streams;
        FailureState after;
        bool hitRow;
    };
    // Class 6 multiplies on a hit, and the cut by lose is applied afterwards to the new total, hit
    // or not. hit2 is 1 throughout, yet "neither" draws nothing, so a miss here does not fall
    // through to the multiplying table of the other classes.
    const Case cases[] = {
        // ceil(0.4f x 1000 = 400.000006) = 400.
        {"no hit, lose 4", 100, 4, kNone, {0.4f}, 0, {"U(0.3, 0.5)"}, 400, kNone, false},
        // 4 x 1000 = 4000, chanceFailure 3 < ceil(4.2) = 5 starts status 3, then ceil(0.4f x 4000) = 1600.
        {"hit 5, lose 4", 5, 4, kNone, {4.0f, 0.4f}, 0, {"U(3.3, 5.3)", "U(0.3, 0.5)"}, 1600, {3, 0}, true},
        // In a failure the ending draw comes between the hit and the cut.
        {"hit 5 in a failure, lose 4", 5, 4, {2, 3}, {4.0f, 0.4f}, 83, {"U(3.3, 5.3)", "R(1, 101)", "U(0.3, 0.5)"}, 1600,
         kNone, true},
        // 3 is not below ceil(22 x 0.1f) = 3 but below ceil(22 x 0.35f) = 8: status 2; 0.8 x 1500 = 1200.
        {"hit 88, lose 29", 88, 29, kNone, {1.5f, 0.8f}, 0, {"U(1.4, 1.9)", "U(0.6, 0.85)"}, 1200, {2, 0}, true},
        {"lose 13", 89, 13, kNone, {0.5f}, 0, {"U(0.5, 0.7)"}, 500, kNone, false},
        {"neither", 89, 30, kNone, {}, 0, {}, 1000, kNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawScript r;
        // The script is a queue checked by type as well as by range, so the values must be added
        // in the order the code draws them: an integer at the front when a float is asked for
        // throws.
        if (!c.floats.empty()) r.Float(c.floats[0]);
        if (c.failureDraw) r.Int(c.failureDraw);
        for (std::size_t i = 1; i < c.floats.size(); ++i) r.Float(c.floats[i]);
        // chanceFailure stays at 3 so that the row's threshold alone decides the severity: 3 is
        // below 5 for threshold 42, but not below 3 for threshold 22.
        LaunchState s = WithStreams(1000, 3);
        FailureState f = c.before;
        EXPECT_EQ(launch::CalculateStreamsHit(s, r, f, c.hit, 1, c.lose, 6), c.hitRow);
        EXPECT_EQ(r.Draws(), c.draws);
        EXPECT_EQ(s.AllStreams, c.streams);
        EXPECT_EQ(f, c.after);
    }
}

TEST(HitRows, TheBiggestArtistsHitRowsThresholds) {
    const std::pair<std::int32_t, std::int32_t> rows[] = {{7, 42}, {18, 38}, {35, 34}, {56, 30}, {88, 22}};
    for (const auto& [hit, threshold] : rows) {
        for (const auto& [chance, status] : {std::pair{threshold - 1, 1}, std::pair{threshold, 0}}) {
            DrawScript r;
            // Any multiplier will do, as the status alone is checked. lose is 30, one past the
            // last cutting row, so this one entry is enough for the whole call.
            r.Lowest();
            LaunchState s = WithStreams(1000, chance);
            FailureState f = kNone;
            launch::CalculateStreamsHit(s, r, f, hit, 1, 30, 6);
            EXPECT_EQ(f.FailureStatus, status) << "hit " << hit << ", chanceFailure " << chance;
        }
    }
}

// ---------------------------------------------------------------- the failure state machine

TEST(FailureState, AHitOutOfAFailureMayStartOneBySeverity) {
    struct Case {
        std::int32_t chance, limitation, status;
    };
    // Threshold 41: status 3 below ceil(41 x 0.1f) = 5, status 2 below ceil(41 x 0.35f = 14.35) = 15.
    const Case cases[] = {
        {1, 0, 3},  {4, 0, 3},  {5, 0, 2},  {14, 0, 2}, {15, 0, 1}, {40, 0, 1}, {41, 0, 0},
        {4, 1, 1},  {14, 1, 1}, {40, 1, 1}, {41, 1, 0},
    };
    for (const Case& c : cases) {
        // With no failure running the step draws nothing: it compares the chance passed in with
        // the threshold, and the empty script would throw otherwise.
        DrawScript none;
        FailureState f = kNone;
        launch::FailureStatus(f, none, c.chance, 41, c.limitation);
        EXPECT_EQ(f, (FailureState{c.status, 0})) << "chanceFailure " << c.chance << ", limitation " << c.limitation;
    }
}

TEST(FailureState, AHitInAFailureEndsItWithEightyThreeInAHundred) {
    // Ending a failure clears the level too, so {2, 4} becomes {0, 0} at 83. The chance of 1
    // passed below would start a status 3 from rest, yet neither outcome shows it: a hit that ends
    // a failure does not start another in the same call, and one that fails to end it leaves the
    // status at 2.
    for (const auto& [draw, after] : {std::pair{1, kNone}, std::pair{83, kNone}, std::pair{84, FailureState{2, 4}}}) {
        DrawScript r;
        r.Int(draw);
        FailureState f{2, 4};
        launch::FailureStatus(f, r, 1, 41, 0);
        EXPECT_EQ(r.Draws(), Draws{"R(1, 101)"});
        EXPECT_EQ(f, after) << draw;
    }
}

// ---------------------------------------------------------------- flop steps

TEST(FlopSteps, TheFailureReductionTable) {
    struct Case {
        std::int32_t level;
        std::int64_t fans;
        const char* draw;  // nullptr: unchanged
        std::int64_t streams;  // ceil(low end x 1000)
    };
    // Levels 0 and 6 lie outside the table and leave the streams alone without a draw. The fan
    // limits are inclusive: level 1 gives 600 at 10,000,000 fans and 550 at one more.
    const Case cases[] = {
        {0, 0, nullptr, 1000},
        {6, 0, nullptr, 1000},
        {1, 10'000'000, "U(0.6, 0.67)", 600},
        {1, 10'000'001, "U(0.55, 0.65)", 550},
        {4, 20'000'000, "U(0.33, 0.38)", 330},
        {3, 20'000'001, "U(0.35, 0.45)", 350},
        {2, 40'000'000, "U(0.45, 0.55)", 450},
        {5, 40'000'001, "U(0.1, 0.15)", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.fans) + " fans");
        DrawScript r;
        // For a row without a draw the script stays empty, so an unwanted draw throws before the
        // comparisons are reached.
        if (c.draw) r.Lowest();
        LaunchState s = WithStreams(1000);
        launch::CalculateDeubuffFail(s, r, c.level, c.fans);
        EXPECT_EQ(r.Draws(), c.draw ? Draws{c.draw} : Draws{});
        EXPECT_EQ(s.AllStreams, c.streams);
    }
}

// draw answers the one integer draw, whose range depends on before: 1 to 100 inside a failure, 1
// to 1000 when one might start. save is the expected return value.
struct FlopCase {
    const char* name;
    FailureState before;
    bool featured;
    std::int64_t fans;
    std::int32_t draw;  // 0: none
    float cut;          // 0: none
    Draws draws;
    FailureState after;
    std::int64_t streams;
    bool save;
};

TEST(FlopSteps, ASingleOrRemixDeepensAFailureOrMayStartOne) {
    // The cut uses the level after deepening: draw 11 takes level 3 to 4 and cuts by level 4's
    // range. Level 0 rises even on a draw of 50. The results fit a product rounded to float before
    // the ceil; in double precision 0.6f x 1000 is 600.00002, which would round up to 601.
    const FlopCase cases[] = {
        // Level 0 becomes 1 and the release is cut at once: ceil(0.6f x 1000 = 600.00002) = 600.
        {"in a failure at level 0", {1, 0}, false, 0, 50, 0.6f, {"R(1, 101)", "U(0.6, 0.67)"}, {1, 1}, 600, true},
        {"draw 11 deepens", {2, 3}, false, 0, 11, 0.33f, {"R(1, 101)", "U(0.33, 0.4)"}, {2, 4}, 330, true},
        {"draw 12 does not", {2, 3}, true, 0, 12, 0.43f, {"R(1, 101)", "U(0.43, 0.55)"}, {2, 3}, 430, true},
        {"level 5 is the deepest", {3, 5}, false, 0, 1, 0.22f, {"R(1, 101)", "U(0.22, 0.26)"}, {3, 5}, 220, true},
        // A new failure cuts from the next release on.
        {"a feat starts one with 39", kNone, true, 0, 39, 0, {"R(1, 1001)"}, {1, 0}, 1000, true},
        {"a feat misses with 40", kNone, true, 0, 40, 0, {"R(1, 1001)"}, kNone, 1000, false},
        {"no feat and 50,000 fans", kNone, false, 50'000, 0, 0, {}, kNone, 1000, false},
        {"no feat and 50,001 fans", kNone, false, 50'001, 27, 0, {"R(1, 1001)"}, {1, 0}, 1000, true},
        {"no feat misses with 28", kNone, false, 50'001, 28, 0, {"R(1, 1001)"}, kNone, 1000, false},
    };
    for (const FlopCase& c : cases) {
        SCOPED_TRACE(c.name);
        DrawScript r;
        if (c.draw) r.Int(c.draw);
        if (c.cut != 0) r.Float(c.cut);
        Log log;
        log.Capture(true);
        LaunchState s = WithStreams(1000);
        FailureState f = c.before;
        // True whenever a failure was already running, even if its level stayed the same, and when
        // one has just started; false when nothing changed.
        EXPECT_EQ(launch::FailureDebuff(f, s, r, log, c.featured, c.fans), c.save);
        EXPECT_EQ(r.Draws(), c.draws);
        EXPECT_EQ(f, c.after);
        EXPECT_EQ(s.AllStreams, c.streams);
        // The draw is logged inside a running failure. The draw that may start one leaves no line,
        // whether it succeeds or not.
        if (c.before.FailureStatus != 0) EXPECT_TRUE(log.Has(LogLevel::Info, "chanceLevel = " + std::to_string(c.draw)));
        else EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(FlopSteps, AnAlbumTrackAddsFailurePointsAndIsCutByTheLevel) {
    struct Case {
        const char* name;
        FailureState failure;
        bool featured;
        std::int64_t fans;
        std::int32_t draw;  // 0: none
        std::int32_t failureChance, failureStatusChance;  // from 3 and 3
        std::int64_t streams;
    };
    // A running failure collects points in FailureChance, otherwise they go to
    // FailureStatusChance; a feat is worth 5 and no feat 4, so 3 becomes 8 or 7. Outside a failure
    // the fan limits run in opposite directions: a feat counts below 25,000 fans, no feat above
    // 50,000.
    const Case cases[] = {
        {"in a failure, a feat and 15", {1, 0}, true, 0, 15, 8, 3, 1000},
        {"in a failure, a feat and 16", {1, 0}, true, 0, 16, 3, 3, 1000},
        {"in a failure, no feat and 9", {1, 0}, false, 0, 9, 7, 3, 1000},
        {"in a failure, no feat and 10", {1, 0}, false, 0, 10, 3, 3, 1000},
        // Level 2 cuts the track by U(0.54, 0.64): ceil(0.54f x 1000 = 540.00001) = 540.
        {"cut by level 2", {1, 2}, false, 0, 9, 7, 3, 540},
        {"a feat and 24,999 fans, 15", kNone, true, 24'999, 15, 3, 8, 1000},
        {"a feat and 24,999 fans, 16", kNone, true, 24'999, 16, 3, 3, 1000},
        {"a feat and 25,000 fans", kNone, true, 25'000, 0, 3, 3, 1000},
        {"no feat and 50,000 fans", kNone, false, 50'000, 0, 3, 3, 1000},
        {"no feat and 50,001 fans, 11", kNone, false, 50'001, 11, 3, 7, 1000},
        {"no feat and 50,001 fans, 12", kNone, false, 50'001, 12, 3, 3, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawScript r;
        if (c.draw) r.Int(c.draw);
        if (c.failure.FailureLevel != 0) r.Float(0.54f);
        LaunchState s = WithStreams(1000);
        // Starting both counters at 3 instead of 0 tells adding points from overwriting them.
        s.FailureChance = 3;
        s.FailureStatusChance = 3;
        // The failure comes from a const case, so this step can read it but not change it. Moving
        // the level or starting a failure is left to FailureDebuffALB2, which reads the points
        // gathered here.
        launch::CalculateChanceDebuffALB(s, r, c.failure, c.featured, c.fans);
        // The points draw comes before the cut, and the cut depends on the level alone: a failure
        // still at level 0 collects points but loses no streams.
        Draws draws;
        if (c.draw) draws.push_back("R(1, 201)");
        if (c.failure.FailureLevel != 0) draws.push_back("U(0.54, 0.64)");
        EXPECT_EQ(r.Draws(), draws);
        EXPECT_EQ(s.FailureChance, c.failureChance);
        EXPECT_EQ(s.FailureStatusChance, c.failureStatusChance);
        EXPECT_EQ(s.AllStreams, c.streams);
    }
}

TEST(FlopSteps, OncePerAlbumThePointsDecideTheFailure) {
    struct Case {
        const char* name;
        FailureState before;
        std::int64_t fans;
        std::int32_t failureChance, failureStatusChance;
        std::int32_t draw;  // 0: none
        FailureState after;
        const char* logLine;  // nullptr: none
        std::int32_t cappedChance, cappedStatusChance;
    };
    // FailureChance is capped at 120 and FailureStatusChance at 100. Inside a failure the draw
    // must be below FailureChance x 1.2f, so at the cap of 120 the limit is 144 and even the
    // highest draw, 120, deepens it. Outside one the draw must be below FailureStatusChance
    // itself: 19 passes against 20, and 20 does not.
    const Case cases[] = {
        {"level 0 becomes 1", {1, 0}, 0, 0, 7, 100, {1, 1}, "ChanceLevelFailYes = 7 / Chance: 100", 0, 7},
        // trunc(10 x 1.2f = 12.0000005) = 12.
        {"11 is below 12", {2, 2}, 0, 10, 0, 11, {2, 3}, "ChanceLevelFailYes = 0 / Chance: 11", 10, 0},
        {"12 is not", {2, 2}, 0, 10, 0, 12, {2, 2}, "ChanceLevelFailYes = 0 / Chance: 12", 10, 0},
        {"level 4 reaches 5", {2, 4}, 0, 10, 0, 11, {2, 5}, "ChanceLevelFailYes = 0 / Chance: 11", 10, 0},
        {"level 5 stays", {2, 5}, 0, 100, 0, 1, {2, 5}, "ChanceLevelFailYes = 0 / Chance: 1", 100, 0},
        {"the points are capped", {1, 1}, 0, 150, 130, 120, {1, 2}, "ChanceLevelFailYes = 100 / Chance: 120", 120, 100},
        {"50,000 fans", kNone, 50'000, 0, 90, 0, kNone, nullptr, 0, 90},
        {"50,001 fans, 19", kNone, 50'001, 0, 20, 19, {1, 0}, "ChanceFailYes2 = 20 / Chance2: 19", 0, 20},
        {"50,001 fans, 20", kNone, 50'001, 0, 20, 20, kNone, "ChanceFailYes2 = 20 / Chance2: 20", 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawScript r;
        if (c.draw) r.Int(c.draw);
        Log log;
        log.Capture(true);
        LaunchState s = WithStreams(1000);
        s.FailureChance = c.failureChance;
        s.FailureStatusChance = c.failureStatusChance;
        FailureState f = c.before;
        launch::FailureDebuffALB2(f, s, r, log, c.fans);
        // The range tells which branch ran: 1 to 120 for deepening, 1 to 100 for starting. At
        // 50,000 fans or fewer with no failure there is no draw, even with 90 points.
        EXPECT_EQ(r.Draws(), c.draw ? Draws{c.before.FailureStatus != 0 ? "R(1, 121)" : "R(1, 101)"} : Draws{});
        EXPECT_EQ(f, c.after);
        EXPECT_EQ(s.FailureChance, c.cappedChance);
        EXPECT_EQ(s.FailureStatusChance, c.cappedStatusChance);
        // The album step moves only the failure state and the capped points; the streams were
        // already cut track by track in CalculateChanceDebuffALB.
        EXPECT_EQ(s.AllStreams, 1000);
        // Unlike the step for singles, a draw that may start a failure is logged too, on a miss as
        // well. The first number is FailureStatusChance after its cap, so 130 is logged as 100.
        if (c.logLine) EXPECT_TRUE(log.Has(LogLevel::Info, c.logLine));
        else EXPECT_TRUE(log.Lines().empty());
    }
}

}  // namespace
