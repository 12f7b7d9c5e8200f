// The launch of an accepted feat request from scripted draws: each fan class, the hit rows and
// their failure numbers, the flop of a failing career, the damping, the listeners and the split.
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "industry/FeatLaunch.h"
#include "platform/Random.h"

namespace {

using Draw = std::variant<int, float>;

struct Case {
    const char* name;
    feat_launch::Inputs in;
    // The draws are listed in the order the launch takes them. The literal's type picks the kind
    // of draw: 10.0f is scripted as a float and 100 as an int, so the suffix matters.
    std::vector<Draw> draws;
    // The total is the sum of the four streams after rounding, so in the first case 64,000 +
    // 15,001 + 6,000 + 5,000 gives 90,001.
    std::int64_t total;
    std::array<std::int64_t, 4> streams;
    float factor;
    std::int32_t status, level, days;
};

// Every case starts with the rating 6.5 (hit range 1641), a base share of 0.5 and fan and fee
// shares of 0.4 and 10; the expected figures were worked out in single precision by hand.
TEST(FeatLaunch, ScriptedLaunchesGiveTheirFigures) {
    // The split need not add up to 100 %. In the second case 10,000 x 10 plus the hit's 1,000,000
    // is 1,100,000, damped by 0.625 to 687,500, and 74 + 19 + 8 + 7 = 108 % of that is 742,500. In
    // the fourth, 10,000,000 listeners x 0.005 add 50,000 to a launch of 1,000, a ratio of 50,
    // giving 51,000.
    const Case cases[] = {
        {"no hit row and a second draw of 100: unchanged; a 90 % split",
         {0, 10000, 0, 0, 0, 0},
         {6.5f, 0.5f, 0.4f, 10.0f, 100, 200, 1, 50, 0.004f, 64, 15, 6, 5, 5},
         90001, {64000, 15001, 6000, 5000}, 1, 0, 0, 5},
        {"a hit row that sets the failure, then level 1 damps the same launch",
         {0, 10000, 0, 0, 0, 0},
         {6.5f, 0.5f, 0.4f, 10.0f, 3, 200, 1, 10, 1000000, 50, 0.625f, 0.004f, 74, 19, 8, 7, 27},
         742500, {508750, 130625, 55000, 48125}, 1, 1, 1, 27},
        {"listeners below the launch: q = 0, factor 1",
         {0, 10000, 10000000, 0, 0, 0},
         {6.5f, 0.5f, 0.4f, 10.0f, 100, 200, 1, 50, 0.005f, 70, 17, 7, 6, 5},
         150000, {105000, 25500, 10500, 9000}, 1, 0, 0, 5},
        {"listeners fifty times the launch: the factor stays at 0.002",
         {0, 100, 10000000, 0, 0, 0},
         {6.5f, 0.5f, 0.4f, 10.0f, 100, 200, 1, 50, 0.005f, 70, 17, 7, 6, 5},
         51000, {35700, 8670, 3570, 3060}, 0.002f, 0, 0, 5},
        {"class 6 above 88 still loses, then 0.82 for 30 million fans",
         {30000000, 0, 0, 0, 0, 0},
         {6.5f, 0.5f, 0.4f, 10.0f, 100, 200, 2, 50, 0.5f, 500, 0.004f, 64, 15, 6, 5, 5},
         2214000, {1574400, 369000, 147600, 123000}, 1, 0, 0, 5},
        {"class 2's top row reaches 75 million; a failing player recovers, then fails anew",
         {100000, 0, 0, 0, 1, 2},
         {6.5f, 0.5f, 0.4f, 10.0f, 4, 200, 1, 50, 74999999, 80, 52, 0.004f, 64, 15, 6, 5, 5},
         67518000, {48012800, 11253000, 4501200, 3751000}, 1, 1, 0, 5},
        {"a failing player sinks a level and the level-4 flop applies",
         {0, 10000, 0, 0, 1, 3},
         {6.5f, 0.5f, 0.4f, 10.0f, 100, 200, 1, 50, 17, 0.25f, 0.004f, 64, 15, 6, 5, 5},
         22501, {16000, 3751, 1500, 1250}, 1, 1, 4, 5},
    };
    for (const Case& c : cases) {
        ScriptedRandom r;
        for (const Draw& d : c.draws) std::holds_alternative<int>(d) ? r.Int(std::get<int>(d)) : r.Float(std::get<float>(d));
        const auto out = feat_launch::Simulate(r, c.in);
        // A draw left over means the launch took another path than the one scripted, even if the
        // figures happen to agree.
        EXPECT_EQ(r.Remaining(), 0u) << c.name;
        EXPECT_EQ(out.rating, 6.5f) << c.name;
        EXPECT_EQ(out.allStreams, c.total) << c.name;
        EXPECT_EQ(out.streams, c.streams) << c.name;
        EXPECT_NEAR(out.listenerFactor, c.factor, 1e-6) << c.name;
        EXPECT_EQ(out.failureStatus, c.status) << c.name;
        EXPECT_EQ(out.failureLevel, c.level) << c.name;
        // The days are the last draw of each script, 27 in the second case and 5 in the others.
        EXPECT_EQ(out.releaseAfterExpiry, c.days) << c.name;
    }
}

TEST(FeatLaunch, FanClassesAndHitRanges) {
    // Both sides of each threshold are pinned: a threshold belongs to the class above it, so 9,999
    // fans are class 1 and 10,000 are class 2.
    const std::pair<std::int64_t, int> classes[] = {{0, 1},       {9999, 1},     {10000, 2},     {149999, 2},    {150000, 3},
                                                    {1999999, 3}, {2000000, 4},  {9999999, 4},   {10000000, 5},  {24999999, 5},
                                                    {25000000, 6}};
    for (auto [fans, cls] : classes) EXPECT_EQ(feat_launch::FanClass(fans), cls) << fans;
    struct Range {
        std::int32_t difficulty;
        float rating;
        std::int32_t m;
    };
    // Against 1641 at difficulty 0, difficulty -1 narrows the range to about three quarters and 1
    // widens it by about 15 %. An unknown difficulty such as 7 counts as 0, and a higher rating
    // gives a smaller range.
    const Range ranges[] = {{-1, 6.5f, 1230}, {1, 6.5f, 1887}, {0, 6.5f, 1641}, {0, 4.5f, 2298},
                            {0, 7.5f, 1609},  {0, 9.5f, 1543}, {0, 10, 1477},   {7, 6.5f, 1641}};
    for (const Range& r : ranges) EXPECT_EQ(feat_launch::HitRange(r.difficulty, r.rating), r.m) << r.difficulty << " " << r.rating;
}

}  // namespace
