// The launch-stream engine's rules: base bands, feat terms, promotion, listeners, damping and
// the split. Expected figures are worked out by hand in float arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DrawScript.h"
#include "releases/LaunchEngine.h"

namespace {

using launch::LaunchState;
using Draws = std::vector<std::string>;

// Gives a state a known stream count before the step under test. A nonzero start such as 777 shows
// whether a step overwrites AllStreams or leaves it alone, which a default state could not show.
LaunchState WithStreams(std::int64_t streams) {
    LaunchState s;
    s.AllStreams = streams;
    return s;
}

// ---------------------------------------------------------------- single base

struct BandCase {
    float rating;
    const char* software;
    // The three low values are fed to the draw script in the order the engine asks for them: fan
    // share, hype base, feat multiplier. They must match the low ends of the ranges listed in
    // draws.
    float shareLow;
    std::int32_t hypeLow;
    float featLow;
    Draws draws;
    std::int64_t streams;  // hype low + ceil(feat low x 1000), no fans, hype 0
    float shown;
};

TEST(LaunchBase, TheRatingWithItsSoftwareBonusPicksTheSinglesBand) {
    const BandCase cases[] = {
        {2.0f, "0", 0.13f, 15, 2.0f, {"U(0.13, 0.24)", "R(15, 25)", "U(2, 4)"}, 15 + 2000, 2.0f},
        {2.05f, "0", 0.16f, 20, 2.5f, {"U(0.16, 0.3)", "R(20, 30)", "U(2.5, 4.5)"}, 20 + 2500, 2.05f},
        {9.5f, "0", 0.40f, 90, 9.5f, {"U(0.4, 0.65)", "R(90, 125)", "U(9.5, 13)"}, 90 + 9500, 9.5f},
        // 9.8 + 0.3 = 10.1 is capped at 10: band 10, whose single feat multiplier ends at 13.
        {9.8f, "2", 0.44f, 100, 10.5f, {"U(0.44, 0.68)", "R(100, 140)", "U(10.5, 13)"}, 100 + 10500, 10.0f},
        // 9.8f + 0.2f rounds to exactly 10.
        {9.8f, "1", 0.44f, 100, 10.5f, {"U(0.44, 0.68)", "R(100, 140)", "U(10.5, 13)"}, 100 + 10500, 10.0f},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.rating) + " software " + c.software);
        DrawScript r;
        // The share is drawn even though there are no fans to multiply, so the script needs an
        // answer for it. Without that answer the hype and feat answers would each move up one
        // draw.
        r.Float(c.shareLow).Int(c.hypeLow).Float(c.featLow);
        LaunchState s;
        const float shown = launch::StartStreams(s, r, {.rating = c.rating, .software = c.software, .featPrice1 = 1000});
        // The recorded ranges identify the band. The stream total alone would miss a wrong upper
        // end, because the scripted answers are low ends.
        EXPECT_EQ(r.Draws(), c.draws);
        EXPECT_EQ(s.AllStreams, c.streams);
        // The returned rating is the one after bonus and cap, and it is compared exactly. 9.8 with
        // software "2" must come back as 10, not as 10.1.
        EXPECT_EQ(shown, c.shown);
    }
}

// Walks one rating through each band, for a single and then for an album track with the same
// inputs. The two differ in one place: in the top band the album's feat multiplier may reach 15,
// where the single's stops at 13.
TEST(LaunchBase, EachBandDrawsItsOwnRangesForASingleAndAnAlbumTrack) {
    struct Case {
        float rating;
        Draws single;
        const char* albumFeat;   // the album track's feat draw; its other draws are the single's
        // Repeats the low end of the hype range as a number, because the script takes this integer
        // answer explicitly while Lowest() answers the two float draws.
        std::int32_t hypeLow;
        std::int64_t streams;    // ceil(share low x 1,001 fans) + hype low + ceil(feat low x 1,000)
    };
    // Fans 1,001 make every fan product fractional (1,000 x share + share), so its ceiling is one
    // more than 1,000 x share; the feat lows times 1,000 are whole in float.
    const Case cases[] = {
        {1.5f, {"U(0.13, 0.24)", "R(15, 25)", "U(2, 4)"}, "U(2, 4)", 15, 131 + 15 + 2000},
        {2.5f, {"U(0.16, 0.3)", "R(20, 30)", "U(2.5, 4.5)"}, "U(2.5, 4.5)", 20, 161 + 20 + 2500},
        {3.5f, {"U(0.19, 0.35)", "R(25, 40)", "U(3, 5)"}, "U(3, 5)", 25, 191 + 25 + 3000},
        {4.5f, {"U(0.22, 0.38)", "R(33, 60)", "U(4, 6.5)"}, "U(4, 6.5)", 33, 221 + 33 + 4000},
        {5.5f, {"U(0.25, 0.43)", "R(40, 70)", "U(5, 7.5)"}, "U(5, 7.5)", 40, 251 + 40 + 5000},
        {6.5f, {"U(0.28, 0.48)", "R(55, 85)", "U(6, 8.5)"}, "U(6, 8.5)", 55, 281 + 55 + 6000},
        {7.5f, {"U(0.3, 0.54)", "R(70, 100)", "U(7, 9.5)"}, "U(7, 9.5)", 70, 301 + 70 + 7000},
        {8.5f, {"U(0.35, 0.6)", "R(80, 110)", "U(8.5, 11)"}, "U(8.5, 11)", 80, 351 + 80 + 8500},
        {9.5f, {"U(0.4, 0.65)", "R(90, 125)", "U(9.5, 13)"}, "U(9.5, 13)", 90, 401 + 90 + 9500},
        {10.0f, {"U(0.44, 0.68)", "R(100, 140)", "U(10.5, 13)"}, "U(10.5, 15)", 100, 441 + 100 + 10500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        // Hype 0 on standard and the album's multipliers at 1 leave the hype base as it is drawn.
        DrawScript single;
        // Lowest() answers with the low end of whatever range is asked for. For 1.5 the share
        // gives 0.13 x 1,001 = 130.13, ceiling 131; with 15 from hype and 2 x 1,000 from the feat
        // the total is 2,146.
        single.Lowest().Int(c.hypeLow).Lowest();
        LaunchState s;
        launch::StartStreams(s, single, {.rating = c.rating, .software = "0", .fans = 1001, .featPrice1 = 1000});
        EXPECT_EQ(single.Draws(), c.single);
        EXPECT_EQ(s.AllStreams, c.streams);

        // The album run gets its own script and state, so that neither the single's recorded draws
        // nor its streams can leak into these checks.
        DrawScript album;
        album.Lowest().Int(c.hypeLow).Lowest();
        LaunchState a;
        launch::StartStreamsAlbum(a, album, {.rating = c.rating, .software = "0", .fans = 1001, .featPrice1 = 1000});
        // Share and hype ranges are taken from the single's list, so a change to one of them for
        // singles alone fails here.
        EXPECT_EQ(album.Draws(), (Draws{c.single[0], c.single[1], c.albumFeat}));
        EXPECT_EQ(a.AllStreams, c.streams);
    }
}

// A NaN compares false with any band limit, so no band is chosen. The step must then write 0 over
// the old 777 and draw nothing, for a single as well as for an album track.
TEST(LaunchBase, ARatingThatIsNotANumberStartsFromNothing) {
    DrawScript r;
    LaunchState s = WithStreams(777);
    const float shown = launch::StartStreams(s, r, {.rating = std::numeric_limits<float>::quiet_NaN(), .software = "2"});
    EXPECT_EQ(s.AllStreams, 0);
    // A NaN is not equal to itself, so an equality check could not confirm that it was passed
    // through.
    EXPECT_TRUE(std::isnan(shown));
    EXPECT_TRUE(r.Draws().empty());

    // The assignment resets the state before the call and yields s itself, so the step works on
    // the same object that is checked below. The script is reused as well, which makes the last
    // check cover both calls.
    launch::StartStreamsAlbum(s = WithStreams(777), r, {.rating = std::numeric_limits<float>::quiet_NaN(), .software = "2"});
    EXPECT_EQ(s.AllStreams, 0);
    EXPECT_TRUE(r.Draws().empty());
}

// Each term is rounded up by itself before the sum. For standard difficulty the total is 30001 +
// 325 + 6000 = 36326. The products are worked out in float, where a tiny excess over a whole
// number is enough to add one stream.
TEST(LaunchBase, FanHypeAndFeatTermsAreFloatProducts) {
    struct Case {
        const char* name;
        std::int32_t difficulty;
        float hype;
        std::int64_t streams;
    };
    // Band 5 (5.5): U = 0.3 of 100,000 fans, hype base R = 50, feat U = 6 of a 1000 fee.
    // Fan term: 0.3f x 100000 = 30000.0019 in float, ceil 30001. Feat term: 6 x 1000 = 6000.
    const Case cases[] = {
        // h = 1.25 + 21 x 0.25 = 6.5, d = 1: ceil(6.5 x 50) = 325.
        {"standard, hype 50", launch::kStandard, 50, 30001 + 325 + 6000},
        // h = 1.5 + 35 x 0.5 = 19, d = 1.2: 1.2f x 50 = 60.0000038 in float, x 19 = 1140.00007, ceil 1141.
        {"easy, hype 100", launch::kEasy, 100, 30001 + 1141 + 6000},
        // h = 1.5, d = 0.85: 0.85f x 50 = 42.5, x 1.5 = 63.75, ceil 64.
        {"hard, hype 100", launch::kHard, 100, 30001 + 64 + 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawScript r;
        // The answers are the same in each row, so differences between the totals come from hype
        // and difficulty alone.
        r.Float(0.3f).Int(50).Float(6.0f);
        LaunchState s;
        launch::StartStreams(s, r, {.rating = 5.5f, .software = "0", .fans = 100000, .hype = c.hype,
                                    .difficulty = c.difficulty, .featPrice1 = 1000});
        EXPECT_EQ(s.AllStreams, c.streams);
        // An answer left over would mean that a draw was skipped, even if the total happened to
        // match.
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

// The first fee decides whether there is a feat draw at all. Once it is paid, both fees are added
// before the multiplication, so 1000 and 500 at U = 3 give 3 x 1500 = 4500.
TEST(LaunchBase, OnlyAFirstFeatFeeEarnsFeatStreams) {
    struct Case {
        std::int64_t p1, p2;
        // Tells whether a third answer is queued. Together with the check on remaining answers it
        // catches a feat draw that is missing.
        bool draws;
        std::int64_t streams;  // band 1, no fans, hype 0: hype base 15, feat U = 3
    };
    const Case cases[] = {
        {0, 0, false, 15},
        {0, 500, false, 15},                // a second feat alone earns nothing
        {1000, 0, true, 15 + 3000},         // ceil(3 x 1000)
        {1000, 500, true, 15 + 4500},       // ceil(3 x (1000 + 500))
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p1) + " / " + std::to_string(c.p2));
        DrawScript r;
        r.Float(0.13f).Int(15);
        if (c.draws) r.Float(3.0f);
        LaunchState s;
        launch::StartStreams(s, r, {.rating = 1.0f, .software = "0", .featPrice1 = c.p1, .featPrice2 = c.p2});
        EXPECT_EQ(s.AllStreams, c.streams);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

TEST(LaunchBase, ANewCareersBandOneSingleIsItsHypeBaseAlone) {
    // The two bases lie at the low and the high end of the hype range. With standard difficulty
    // and no hype the multiplier is 1, so the base comes through unchanged.
    for (const std::int32_t base : {15, 24}) {
        DrawScript r;
        // The share of 0.24 is used up but multiplies zero fans. No feat answer is queued, since
        // no fee is given.
        r.Float(0.24f).Int(base);
        LaunchState s;
        launch::StartStreams(s, r, {.rating = 1.5f, .software = "0", .fans = 0, .hype = 0, .difficulty = launch::kStandard});
        EXPECT_EQ(r.Draws(), (Draws{"U(0.13, 0.24)", "R(15, 25)"}));
        EXPECT_EQ(s.AllStreams, base);
    }
}

// An album track rounds its three terms differently: fan and feat terms go up, while the hype term
// loses its fraction.
TEST(LaunchBase, AnAlbumTrackTakesTheAlbumsMultipliersAndTruncatesItsHypeTerm) {
    DrawScript r;
    // The base of 101 is chosen to make the hype product fractional. With 100 the exact product
    // would be 180, and truncation could not be told from a ceiling.
    r.Float(0.5f).Int(101).Float(10.5f);
    LaunchState s;
    // Both multipliers are read from the state, not worked out from hype and difficulty in the
    // inputs, so they have to be set before the track is started.
    s.BuffStreamsAlb = 1.2f;
    s.hypeBonusALB = 1.5f;
    // 9.8 + 0.3 is capped at 10: band 10 with the album's feat multiplier up to 15.
    launch::StartStreamsAlbum(s, r, {.rating = 9.8f, .software = "2", .fans = 1000, .featPrice1 = 1000});
    EXPECT_EQ(r.Draws(), (Draws{"U(0.44, 0.68)", "R(100, 140)", "U(10.5, 15)"}));
    // ceil(0.5 x 1000) + trunc(1.2f x 101 x 1.5 = 181.8) + ceil(10.5 x 1000); a ceiling would give 182.
    EXPECT_EQ(s.AllStreams, 500 + 181 + 10500);
}

// ---------------------------------------------------------------- remix base

TEST(LaunchRemix, TheRatingPicksTheShareOfTheOriginal) {
    struct Case {
        float rating;
        bool albumTrack;
        const char* share;
        std::int64_t streams;  // ceil(low end x 1000)
    };
    const Case cases[] = {
        {3.5f, false, "U(0.06, 0.24)", 60},
        {4.5f, false, "U(0.07, 0.026)", 26},  // between 2.6 % and 7 %, less than band 3
        {10.0f, false, "U(0.13, 0.45)", 130},
        {10.0f, true, "U(0.6, 1.8)", 600},
        {4.5f, true, "U(0.07, 0.026)", 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rating) + (c.albumTrack ? " album track" : " single"));
        DrawScript r;
        r.Lowest();
        LaunchState s;
        const launch::RemixInputs in{.rating = c.rating, .originalStreams = 1000};
        c.albumTrack ? launch::StartStreamsRemixInALB(s, r, in) : launch::StartStreamsRemix(s, r, in);
        // Comparing with a list of one entry also proves that neither a hype nor a feat draw was
        // made.
        EXPECT_EQ(r.Draws(), Draws{c.share});
        EXPECT_EQ(s.AllStreams, c.streams);
    }
}

// A remix makes two draws at most, share and feat, with no hype term between them. The original's
// 1,001 streams keep the share product fractional, so the ceiling shows in each row.
TEST(LaunchRemix, EachBandDrawsItsShareAndFeatRangesForASingleAndAnAlbumTrack) {
    struct Case {
        float rating;
        const char* share;
        const char* feat;
        const char* albumShare;    // the album track's feat range is the single's
        std::int64_t streams;      // ceil(share low x 1,001 + feat low x 1,000), in float
        std::int64_t albumStreams;
    };
    const Case cases[] = {
        {1.5f, "U(0.04, 0.17)", "U(2, 4)", "U(0.04, 0.17)", 2041, 2041},          // 40.0400009 + 2,000
        {2.5f, "U(0.05, 0.2)", "U(2.5, 4.5)", "U(0.05, 0.2)", 2551, 2551},        // 50.0499992 + 2,500
        {3.5f, "U(0.06, 0.24)", "U(3, 5)", "U(0.06, 0.24)", 3061, 3061},          // 60.0599976 + 3,000
        {4.5f, "U(0.07, 0.026)", "U(4, 6.5)", "U(0.07, 0.026)", 4027, 4027},      // 0.026: 26.026001 + 4,000
        {5.5f, "U(0.08, 0.29)", "U(5, 7.5)", "U(0.08, 0.29)", 5081, 5081},        // 80.0800018 + 5,000
        {6.5f, "U(0.085, 0.32)", "U(6, 8.5)", "U(0.085, 0.32)", 6086, 6086},      // 85.0849991 + 6,000
        {7.5f, "U(0.09, 0.36)", "U(7, 9.5)", "U(0.09, 0.36)", 7091, 7091},        // 90.090004 + 7,000
        {8.5f, "U(0.1, 0.4)", "U(8.5, 11)", "U(0.1, 0.4)", 8601, 8601},           // 100.099998 + 8,500
        {9.5f, "U(0.12, 0.43)", "U(9.5, 13)", "U(0.12, 0.43)", 9621, 9621},       // 120.119995 + 9,500
        // The album track's top band: 0.6 x 1,001 = 600.600037 + 10,500 = 11,100.5996.
        {10.0f, "U(0.13, 0.45)", "U(10.5, 15)", "U(0.6, 1.8)", 10631, 11101},     // 130.12999 + 10,500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        const launch::RemixInputs in{.rating = c.rating, .originalStreams = 1001, .featPrice1 = 1000};
        DrawScript single;
        // Two answers are enough here. A hype draw would take the second one and shift the feat
        // draw past the end of the script.
        single.Lowest().Lowest();
        LaunchState s;
        launch::StartStreamsRemix(s, single, in);
        EXPECT_EQ(single.Draws(), (Draws{c.share, c.feat}));
        EXPECT_EQ(s.AllStreams, c.streams);

        DrawScript album;
        album.Lowest().Lowest();
        LaunchState a;
        launch::StartStreamsRemixInALB(a, album, in);
        // The feat range is shared with the single in all bands. The share range differs in the
        // top band alone, which lifts that total from 10,631 to 11,101.
        EXPECT_EQ(album.Draws(), (Draws{c.albumShare, c.feat}));
        EXPECT_EQ(a.AllStreams, c.albumStreams);
    }
}

// A remix rating is not capped at 10 as a single's is: 10.5 lies above the last band and is
// handled like NaN. A fee does not help, because the feat term belongs to a band too.
TEST(LaunchRemix, ARatingAboveTenOrNotANumberStartsFromNothing) {
    for (const float rating : {10.5f, std::numeric_limits<float>::quiet_NaN()}) {
        DrawScript r;
        // The state is rebuilt for each rating and again before the album call, so a 0 left by an
        // earlier call cannot pass for a fresh one.
        LaunchState s = WithStreams(777);
        launch::StartStreamsRemix(s, r, {.rating = rating, .originalStreams = 1000, .featPrice1 = 1000});
        EXPECT_EQ(s.AllStreams, 0);
        launch::StartStreamsRemixInALB(s = WithStreams(777), r, {.rating = rating, .originalStreams = 1000});
        EXPECT_EQ(s.AllStreams, 0);
        EXPECT_TRUE(r.Draws().empty());
    }
}

TEST(LaunchRemix, OneCeilingCoversTheShareAndTheFeatTerm) {
    DrawScript r;
    // A fee of 1 keeps the feat product at 2.5. With a fee of 1,000 it would be whole, and a
    // second ceiling would go unnoticed.
    r.Float(0.1f).Float(2.5f);
    LaunchState s;
    launch::StartStreamsRemix(s, r, {.rating = 1.0f, .originalStreams = 1001, .featPrice1 = 1});
    EXPECT_EQ(r.Draws(), (Draws{"U(0.04, 0.17)", "U(2, 4)"}));
    // ceil(0.1f x 1001 + 2.5 x 1) = ceil(102.6) = 103; two ceilings would give 101 + 3.
    EXPECT_EQ(s.AllStreams, 103);
}

TEST(LaunchRemix, TheShareProductIsRoundedBeforeTheFeatTermIsAdded) {
    // 0x1.d4d6b8p-5 x 8885 = 508.50003056... is stored as 508.500030517578125; adding 3.5 lands
    // exactly halfway between 512 and the next float, so the sum rounds to even: 512, and the
    // ceiling keeps 512. A fused multiply-add rounds 512.0000305622... once, up to 512.00006,
    // and the ceiling would give 513 (the build turns contraction off).
    DrawScript r;
    // The hexadecimal literal fixes the exact bits of the share. A neighbouring float would move
    // the product off the halfway point, and the test would no longer tell one rounding from two.
    r.Float(0x1.d4d6b8p-5f).Float(3.5f);
    LaunchState s;
    launch::StartStreamsRemix(s, r, {.rating = 1.0f, .originalStreams = 8885, .featPrice1 = 1});
    EXPECT_EQ(s.AllStreams, 512);
}

// A fee whose feat the original already had is dropped before the feat rule runs. Dropping the
// first fee therefore cancels the second as well, while dropping the second leaves 5 x 1000. An
// album track rated above 8 keeps the carried fee.
TEST(LaunchRemix, FeatsTheOriginalAlreadyHasEarnNothing) {
    struct Case {
        const char* name;
        float rating;
        bool albumTrack, hasFeat1, hasFeat2;
        std::int64_t p1, p2;
        float featU;  // 0: no feat draw
        std::int64_t streams;  // share U = 0.1 of 1000 (100 in float), plus the feat product
    };
    const Case cases[] = {
        {"carried first feat", 5.5f, false, true, false, 1000, 0, 0, 100},
        // The first slot falls away and a second fee alone earns nothing.
        {"carried first feat, own second", 5.5f, false, true, false, 1000, 500, 0, 100},
        {"carried second feat", 5.5f, false, false, true, 1000, 500, 5.0f, 100 + 5000},
        {"album track rated 8", 8.0f, true, true, false, 1000, 0, 0, 100},
        {"album track rated 9 counts both", 9.0f, true, true, false, 1000, 0, 8.5f, 100 + 8500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawScript r;
        r.Float(0.1f);
        // Zero lies outside the feat ranges, so it can serve as the mark for rows without a feat
        // draw.
        if (c.featU != 0) r.Float(c.featU);
        LaunchState s;
        // The values are given by position and must follow the order in which RemixInputs declares
        // its fields: rating, original streams, the two carried flags, then the two fees.
        const launch::RemixInputs in{c.rating, 1000, c.hasFeat1, c.hasFeat2, c.p1, c.p2};
        c.albumTrack ? launch::StartStreamsRemixInALB(s, r, in) : launch::StartStreamsRemix(s, r, in);
        EXPECT_EQ(s.AllStreams, c.streams);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

// ---------------------------------------------------------------- promotion

TEST(LaunchPromotion, ASmallPromotionAddsAShareAndAViralOneAFlatDraw) {
    struct Case {
        float prePromo;
        const char* draw;  // nullptr: no draw
        std::int32_t low;
        std::int64_t streams;
    };
    // The values sit close to where the ranges change. 199 still draws from 150,000 while 199.5
    // draws from 500,000, so the amount is not cut to a whole number before it is compared.
    const Case cases[] = {
        {50, nullptr, 0, 1001 + 251},  // ceil(50 / 200 x 1001 = 250.25)
        {0, nullptr, 0, 1001},
        {-5, nullptr, 0, 1001},
        {99, nullptr, 0, 1001},  // exactly 99 adds nothing
        {100, "R(150000, 400000)", 150000, 1001 + 150000},
        {199, "R(150000, 400000)", 150000, 1001 + 150000},
        {199.5f, "R(500000, 800000)", 500000, 1001 + 500000},
        {300, "R(900000, 1400000)", 900000, 1001 + 900000},
        {499, "R(1400000, 2400000)", 1400000, 1001 + 1400000},
        {500, "R(2000000, 3600000)", 2000000, 1001 + 2000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prePromo);
        DrawScript r;
        // Nothing is queued for rows without a draw, and the check below then expects an empty
        // record.
        if (c.draw) r.Int(c.low);
        LaunchState s = WithStreams(1001);
        launch::PrePromoBonus(s, r, c.prePromo);
        EXPECT_EQ(r.Draws(), c.draw ? Draws{c.draw} : Draws{});
        EXPECT_EQ(s.AllStreams, c.streams);
    }
}

// ---------------------------------------------------------------- listeners

TEST(LaunchListeners, ListenersAddStreamsAndSetTheUnbuffFactor) {
    struct Case {
        const char* name;
        std::int64_t listeners, before, after;
        float unbuff;
    };
    // x = floor(0.004f x 1,000,000) = 4000.
    const Case cases[] = {
        {"no listeners", 0, 500, 500, 1.0f},
        {"fewer listener streams than launch streams", 1'000'000, 5000, 9000, 1.0f},
        {"four times the launch streams", 1'000'000, 1000, 5000, 1 - 0.998f * 4},  // -2.992
        {"nothing launched yet", 1'000'000, 0, 4000, 1.0f},                        // no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawScript r;
        r.Float(0.004f);
        LaunchState s = WithStreams(c.before);
        // An old value of 0.5 shows that the step writes the factor in each case, including those
        // where the result is the neutral 1.
        s.ListnsUnbaff = 0.5f;
        launch::ListenerStreams(s, r, c.listeners);
        // The rate is drawn even with no listeners, so the number of draws does not depend on the
        // audience.
        EXPECT_EQ(r.Draws(), Draws{"U(0.003, 0.006)"});
        EXPECT_EQ(s.AllStreams, c.after);
        EXPECT_EQ(s.ListnsUnbaff, c.unbuff);
    }
}

// ---------------------------------------------------------------- damping

TEST(LaunchDamping, LargeFanBasesAreDamped) {
    // One fan more than a limit moves to the next factor: 10,000,000 fans are undamped and
    // 10,000,001 give 0.95. Past 250,000,000 the factor stays at 0.25.
    const std::pair<std::int64_t, float> cases[] = {
        {0, 1.0f},           {10'000'000, 1.0f},    {10'000'001, 0.95f},    {100'000'001, 0.41f},
        {250'000'000, 0.29f}, {250'000'001, 0.25f}, {1'000'000'000'000, 0.25f},
    };
    for (const auto& [fans, factor] : cases) EXPECT_EQ(launch::DebuffFans(fans), factor) << fans;

    LaunchState s = WithStreams(1000);
    launch::DampStreams(s, 10'000'001);
    EXPECT_EQ(s.AllStreams, 950);  // 0.95f x 1000 = 949.99999 is 950 in float
    // The product is a float: 16,777,217 streams become 16,777,216.
    launch::DampStreams(s = WithStreams(16'777'217), 0);
    EXPECT_EQ(s.AllStreams, 16'777'216);
}

TEST(LaunchDamping, EachFanRowDampsByItsFactorFromItsFirstFanToItsLast) {
    struct Case {
        std::int64_t first, last;
        float factor;
        std::int64_t damped;  // ceil(factor x 1,001) = 1,000 x factor + 1 below 1
    };
    // Each row starts one fan after the one before it ends, so checking both ends of each row
    // leaves no gap or overlap at the limits. A new row has to keep this chain unbroken.
    const Case cases[] = {
        {0, 10'000'000, 1.00f, 1001},
        {10'000'001, 14'000'000, 0.95f, 951},     // 950.950012 in float
        {14'000'001, 18'000'000, 0.93f, 931},     // 930.929993
        {18'000'001, 20'000'000, 0.89f, 891},     // 890.890015
        {20'000'001, 25'000'000, 0.86f, 861},     // 860.859985
        {25'000'001, 30'000'000, 0.82f, 821},     // 820.820007
        {30'000'001, 35'000'000, 0.78f, 781},     // 780.779968
        {35'000'001, 40'000'000, 0.74f, 741},     // 740.73999
        {40'000'001, 45'000'000, 0.70f, 701},     // 700.700012
        {45'000'001, 50'000'000, 0.66f, 661},     // 660.660034
        {50'000'001, 60'000'000, 0.62f, 621},     // 620.619995
        {60'000'001, 70'000'000, 0.58f, 581},     // 580.579956
        {70'000'001, 80'000'000, 0.54f, 541},     // 540.540039
        {80'000'001, 90'000'000, 0.50f, 501},     // 500.5
        {90'000'001, 100'000'000, 0.46f, 461},    // 460.460022
        {100'000'001, 125'000'000, 0.41f, 411},   // 410.410004
        {125'000'001, 150'000'000, 0.37f, 371},   // 370.369995
        {150'000'001, 200'000'000, 0.33f, 331},   // 330.330017
        {200'000'001, 250'000'000, 0.29f, 291},   // 290.289978
        {250'000'001, std::numeric_limits<std::int64_t>::max(), 0.25f, 251},  // 250.25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(launch::DebuffFans(c.first), c.factor);
        EXPECT_EQ(launch::DebuffFans(c.last), c.factor);
        LaunchState s = WithStreams(1001);
        // Damping 1,001 streams makes the product fractional in rows with a factor below 1, so the
        // result shows that it is rounded up: 0.95 x 1,001 = 950.95 becomes 951.
        launch::DampStreams(s, c.last);
        EXPECT_EQ(s.AllStreams, c.damped);
    }
}

TEST(LaunchDamping, EachAgeRowOfARemixDrawsItsRangeFromItsFirstDayToItsLast) {
    struct Case {
        std::int32_t first, last;
        const char* draw;
        std::int64_t damped;  // ceil(low end x 1,001) = 1,000 x low + 1
    };
    // Ages -1 and 0 have no row because they are not damped and draw nothing; the next test covers
    // them. From day 1 on the rows follow each other without a gap.
    const Case cases[] = {
        {std::numeric_limits<std::int32_t>::min(), -2, "U(0.07, 0.13)", 71},  // 70.0699997 in float
        {1, 1, "U(0.98, 0.99)", 981},          // 980.980042
        {2, 2, "U(0.97, 0.98)", 971},          // 970.970032
        {3, 3, "U(0.96, 0.97)", 961},          // 960.959961
        {4, 4, "U(0.95, 0.96)", 951},          // 950.950012
        {5, 5, "U(0.94, 0.95)", 941},          // 940.940002
        {6, 6, "U(0.93, 0.94)", 931},          // 930.929993
        {7, 13, "U(0.91, 0.93)", 911},         // 910.910034
        {14, 27, "U(0.86, 0.88)", 861},        // 860.859985
        {28, 55, "U(0.83, 0.87)", 831},        // 830.829956
        {56, 83, "U(0.8, 0.82)", 801},         // 800.799988
        {84, 111, "U(0.75, 0.78)", 751},       // 750.75
        {112, 139, "U(0.69, 0.73)", 691},      // 690.690002
        {140, 195, "U(0.6, 0.66)", 601},       // 600.600037
        {196, 251, "U(0.52, 0.6)", 521},       // 520.519958
        {252, 335, "U(0.45, 0.55)", 451},      // 450.449982
        {336, 419, "U(0.4, 0.5)", 401},        // 400.399994
        {420, 533, "U(0.35, 0.45)", 351},      // 350.350006
        {534, 671, "U(0.3, 0.4)", 301},        // 300.300018
        {672, 839, "U(0.25, 0.35)", 251},      // 250.25
        {840, 1007, "U(0.22, 0.3)", 221},      // 220.220001
        {1008, 1343, "U(0.18, 0.25)", 181},    // 180.180008
        {1344, 1679, "U(0.15, 0.23)", 151},    // 150.150009
        {1680, 2351, "U(0.11, 0.2)", 111},     // 110.110001
        {2352, std::numeric_limits<std::int32_t>::max(), "U(0.09, 0.15)", 91},  // 90.090004
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Both ends of the row must ask for the same range. Each gets a fresh script, so that the
        // record holds one draw.
        for (const std::int32_t days : {c.first, c.last}) {
            DrawScript r;
            r.Lowest();
            launch::UnbuffRemixDays(r, days);
            EXPECT_EQ(r.Draws(), Draws{c.draw}) << days << " days";
        }
        // No fans: the fan factor is 1 and the age factor alone damps.
        DrawScript r;
        r.Lowest();
        LaunchState s = WithStreams(1001);
        launch::DampRemixStreams(s, r, 0, c.last);
        EXPECT_EQ(s.AllStreams, c.damped);
    }
}

// Looks at chosen ages around the limits, such as 419 and 420 days, and then at the streams that
// remain when the draw falls on either end of its range.
TEST(LaunchDamping, ARemixKeepsLessTheOlderItsOriginal) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {-100, "U(0.07, 0.13)"}, {-2, "U(0.07, 0.13)"}, {1, "U(0.98, 0.99)"},   {6, "U(0.93, 0.94)"},
        {7, "U(0.91, 0.93)"},    {400, "U(0.4, 0.5)"},  {419, "U(0.4, 0.5)"},   {420, "U(0.35, 0.45)"},
        {2351, "U(0.11, 0.2)"},  {2352, "U(0.09, 0.15)"},
    };
    for (const auto& [days, draw] : cases) {
        SCOPED_TRACE(days);
        DrawScript r;
        r.Lowest();
        launch::UnbuffRemixDays(r, days);
        EXPECT_EQ(r.Draws(), Draws{draw});
    }
    // The script is left empty on purpose: a remix on the original's day or one day ahead of it
    // gets the factor 1 without a draw.
    DrawScript none;
    EXPECT_EQ(launch::UnbuffRemixDays(none, -1), 1.0f);
    EXPECT_EQ(launch::UnbuffRemixDays(none, 0), 1.0f);

    // 400 days: 40 % to 50 % of the base; two days ahead: 7 % to 13 %.
    struct Case {
        std::int32_t days;
        float u;
        std::int64_t streams;
    };
    for (const Case& c : {Case{400, 0.4f, 400}, Case{400, 0.5f, 500}, Case{-2, 0.07f, 70}, Case{-2, 0.13f, 130}}) {
        DrawScript r;
        r.Float(c.u);
        LaunchState s = WithStreams(1000);
        // With no fans the fan factor is 1, so the scripted age factor is the whole effect: 0.4 x
        // 1000 leaves 400 streams.
        launch::DampRemixStreams(s, r, 0, c.days);
        EXPECT_EQ(s.AllStreams, c.streams) << c.days << " days, " << c.u;
    }
}

// The age is today minus the original's date, so it is positive for a past release and negative
// for a coming one. A part of a day is dropped: 1.5 days count as 1, which keeps the remix in the
// row for day 1.
TEST(LaunchDamping, TheAgeOfAnOriginalIsCountedInWholeDays) {
    const DateTime today(2024, 6, 10);
    EXPECT_EQ(launch::RemixAgeDays(today.AddDays(-400), today), 400);
    EXPECT_EQ(launch::RemixAgeDays(today.AddDays(2), today), -2);
    EXPECT_EQ(launch::RemixAgeDays(today.AddDays(-1.5), today), 1);
}

// ---------------------------------------------------------------- split

TEST(LaunchSplit, TheSplitDrawsFourSharesAndTheTotalIsTheirSum) {
    struct Case {
        std::int64_t before;
        // Percentages in draw order, which is also the order of the entries in Streams. The last
        // row takes the value just below each upper bound.
        std::int32_t p[4];
        std::array<std::int64_t, 4> streams;
        std::int64_t total;
    };
    const Case cases[] = {
        {0, {64, 15, 6, 5}, {0, 0, 0, 0}, 0},
        {1000, {64, 15, 6, 5}, {640, 150, 60, 50}, 900},   // 90 %
        {1000, {74, 19, 8, 7}, {740, 190, 80, 70}, 1080},  // 108 %
    };
    for (const Case& c : cases) {
        DrawScript r;
        // All four answers are queued even when there are no streams, because the split draws its
        // percentages before the count matters.
        for (const std::int32_t p : c.p) r.Int(p);
        LaunchState s = WithStreams(c.before);
        launch::SplitStreams(s, r);
        EXPECT_EQ(r.Draws(), (Draws{"R(64, 75)", "R(15, 20)", "R(6, 9)", "R(5, 8)"}));
        EXPECT_EQ(s.Streams, c.streams);
        // Adding up the stored shares keeps the total in step with them. For 1000 streams the
        // lowest draws give 640 + 150 + 60 + 50 = 900.
        EXPECT_EQ(s.AllStreams, c.total);
    }
}

}  // namespace
