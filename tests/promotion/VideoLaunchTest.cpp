// A released video's launch views: each rule with a scripted source (a value outside the range
// a rule asks for fails the script, so a wrong tier or band shows), and the whole computation
// against the run's stores, in the order of its draws.
#include <gtest/gtest.h>

#include <string>

#include "core/AudienceTables.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/Today.h"
#include "core/VideosReleased.h"
#include "promotion/VideoLaunch.h"
#include "support/Records.h"
#include "support/TestGame.h"

namespace {

using namespace video_launch;

// The four platform counts add up to 200,000, which is 200 times the song's own 1,000 streams, so
// 4 per thousand of them are added: 200,000 x 4 / 1,000 = 800, giving 1,800. At 100,000 the ratio
// is exactly 100 and nothing is added, so the limit itself does not count as far more. An array
// without entries leaves the 1,000 alone.
TEST(VideoLaunch, ASongWithFarMorePlatformStreamsCountsFourPerThousandOfThem) {
    SongReleased s = records::Released({.name = "Glow"});
    s.AllStreams = 1000;
    s.TotalStreamsPlat = {50000, 50000, 50000, 50000};
    EXPECT_EQ(StreamsSong(s), 1800);
    s.TotalStreamsPlat = {25000, 25000, 25000, 25000};  // exactly a hundred times
    EXPECT_EQ(StreamsSong(s), 1000);
    s.TotalStreamsPlat = Array<std::int64_t>();
    EXPECT_EQ(StreamsSong(s), 1000);
}

TEST(VideoLaunch, TheBudgetTierDecidesTheBonusRange) {
    struct Case {
        std::int64_t budget;
        float inRange;
        float outOfRange;
    };
    // The out-of-range value is what pins down the tier, since neighbouring ranges can share
    // numbers: 0.02 is accepted at 99 and at 100, but 0.021 is refused at 99 and 0.019 at 100. A
    // negative budget still draws, unlike a budget of 0, which returns 0 without asking the
    // source.
    const Case cases[] = {
        {-5, 0.015f, 0.03f},          {99, 0.02f, 0.021f},           {100, 0.02f, 0.019f},
        {7'499'999, 0.39f, 0.40f},    {10'000'000, 0.43f, 0.44f},    {10'000'001, 0.42f, 0.41f},
        {25'000'001, 0.48f, 0.47f},   {100'000'000, 0.65f, 0.66f},   {100'000'001, 0.60f, 0.59f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        ScriptedRandom ok;
        ok.Float(c.inRange);
        EXPECT_EQ(FoundBonusBudget(ok, c.budget), c.inRange);
        ScriptedRandom wrong;
        wrong.Float(c.outOfRange);
        EXPECT_THROW(FoundBonusBudget(wrong, c.budget), ScriptError);
    }
    ScriptedRandom none;
    EXPECT_EQ(FoundBonusBudget(none, 0), 0.0f);
    EXPECT_EQ(none.Drawn(), 0u);
}

TEST(VideoLaunch, AMusicVideoStartsFromAShareOfItsStreamsPlusTheBonus) {
    ScriptedRandom r;
    r.Float(0.04f).Float(0.8f);  // budget 999: 3-5 %; rating 6.5: 75-95 %
    // base ceil(0.8 x 1,800) = 1,440; bonus ceil(0.04 x 1,440) = 58; ceil(1,498 x 0.95) = 1,424
    EXPECT_EQ(StartViews(r, 1800, 999, 6.5f).views, 1424);

    ScriptedRandom noStreams;
    noStreams.Float(0.04f);
    EXPECT_EQ(StartViews(noStreams, 0, 999, 6.5f).views, 0);
    EXPECT_EQ(noStreams.Remaining(), 0u);

    ScriptedRandom overRated;
    overRated.Float(0.04f);
    EXPECT_EQ(StartViews(overRated, 1800, 999, 10.5f).views, 0);  // no draw for the rating

    ScriptedRandom ten;
    ten.Float(0.89f);  // no budget, no bonus draw; exactly 10 draws from 0.9-1.06
    EXPECT_THROW(StartViews(ten, 1800, 0, 10.0f), ScriptError);
}

TEST(VideoLaunch, ACustomVideoStartsFromItsFansAndTenToTwenty) {
    ScriptedRandom r;
    // A custom video has no draw for its rating; after the bonus come the share of the fans and
    // the whole number added to it. 0.1 x 75 is 7.5, so the ceiling makes the bonus 8.
    r.Float(0.1f).Float(0.06f).Int(15);  // budget 10,000: 10-13 %
    // base ceil(0.06 x 1,000) + 15 = 75; views 75 + ceil(0.1 x 75) = 83
    EXPECT_EQ(StartViewsCustom(r, 10'000, 1000).views, 83);
}

TEST(VideoLaunch, TheSongsAgeKeepsTheViewsWholeAroundItsReleaseDayAndCutsThemAfter) {
    for (int days : {-1, 0}) {
        ScriptedRandom none;
        EXPECT_EQ(BaffSongDays(none, days), 1.0f);
        EXPECT_EQ(none.Drawn(), 0u);
    }
    struct Case {
        int days;
        float inRange;
        float outOfRange;
    };
    // Two days before the song's release the views shrink to about 0.4 %, while one day before
    // keeps them whole. The last two rows swap the same two values: at 2,351 days 0.05 is accepted
    // and 0.03 refused, at 2,400 the reverse, so a step lies between them.
    const Case cases[] = {{-2, 0.004f, 0.005f}, {1, 0.95f, 0.99f}, {7, 0.76f, 0.83f}, {2351, 0.05f, 0.03f}, {2400, 0.03f, 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        ScriptedRandom ok;
        ok.Float(c.inRange);
        EXPECT_EQ(BaffSongDays(ok, c.days), c.inRange);
        ScriptedRandom wrong;
        wrong.Float(c.outOfRange);
        EXPECT_THROW(BaffSongDays(wrong, c.days), ScriptError);
    }
    // The song's date comes first, and the result is negative while it lies ahead. Swapped
    // arguments would turn a song due in two days into one that is two days old.
    EXPECT_EQ(DaysSince(DateTime(2024, 6, 12), DateTime(2024, 6, 10)), -2);
    EXPECT_EQ(DaysSince(DateTime(2024, 6, 9), DateTime(2024, 6, 10)), 1);
}

TEST(VideoLaunch, ThePercentileRollCutsLiftsOrLeavesTheViews) {
    struct Case {
        int roll;
        float factor;  // 0: no second draw
        std::int64_t views;
    };
    const Case cases[] = {{7, 0.35f, 350}, {8, 0.5f, 500}, {36, 0.8f, 800}, {37, 1.2f, 1200}, {39, 1.1f, 1100}, {40, 0, 1000}, {100, 0, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        ScriptedRandom r;
        r.Int(c.roll);
        if (c.factor != 0) r.Float(c.factor);
        EXPECT_EQ(PercentileRoll(r, 1000), c.views);
        EXPECT_EQ(r.Remaining(), 0u);
    }
    // The same 1.2 that a roll of 37 accepts is refused at 36, which fixes where the lift begins.
    ScriptedRandom wrongBand;
    wrongBand.Int(36).Float(1.2f);
    EXPECT_THROW(PercentileRoll(wrongBand, 1000), ScriptError);
}

TEST(VideoLaunch, TheRollDropsTheFractionOfItsProduct) {
    struct Case {
        bool album;
        int roll;
        float factor;
        std::int64_t views;  // of 1,001
    };
    // Odd views make each product end in a fraction, so another rounding shows: 1,501.5 rounded up
    // or to the nearest would be 1,502. The album teaser has its own roll function, which lets a
    // roll of 39 lift by 1.5.
    const Case cases[] = {
        {false, 7, 0.35f, 350},   // 1,001 x 0.35f = 350.350006 in float: floor 350
        {false, 37, 1.1f, 1101},  // 1,001 x 1.1f = 1,101.09998: floor 1,101
        {true, 0, 0.25f, 250},    // 1,001 x 0.25 = 250.25: floor 250
        {true, 39, 1.5f, 1501},   // 1,001 x 1.5 = 1,501.5: floor 1,501
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.roll) + (c.album ? " album teaser" : " video"));
        ScriptedRandom r;
        r.Int(c.roll).Float(c.factor);
        EXPECT_EQ(c.album ? PercentileRollAlbum(r, 1001) : PercentileRoll(r, 1001), c.views);
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

TEST(VideoLaunch, TheReachAddsShareOfFansAndListeners) {
    ScriptedRandom r;
    // Fans are drawn before listeners: 0.06 x 10,000 = 600 and 0.01 x 50,000 = 500. The other way
    // round the sum would be 100 + 3,000.
    r.Float(0.06f).Float(0.01f);
    EXPECT_EQ(Reach(r, 10, 10'000, 50'000), 10 + 600 + 500);

    // 0.05f x 1,006 = 50.2999992 and 0.01f x 1,030 = 10.3000002 in float: one ceiling over their
    // sum 60.5999985 gives 61, where a ceiling of each would give 51 + 11.
    ScriptedRandom fractions;
    fractions.Float(0.05f).Float(0.01f);
    EXPECT_EQ(Reach(fractions, 10, 1006, 1030), 10 + 61);
}

// ---------------------------------------------------------------- the whole computation

struct Launch {
    TestGame t;
    Game& g() { return t.game(); }
    Launch(std::int64_t fansYT, std::int64_t fans, std::int64_t listeners) {
        SetToday(g(), DateTime(2024, 6, 10));
        auto& f = g().Get<FansDatabase>();
        f.FansYT = fansYT;
        f.FansAmount = fans;
        f.SaveData();
        auto& l = g().Get<SpotifyListenersDB>();
        l.AllListeners = listeners;
        l.Save();
    }
    VideosReleased Video(const std::string& name, const std::string& type, std::int64_t budget) {
        // The record's constructor draws a rating, so its value is queued here and used at once. A
        // test must make its video before it queues the launch's own draws, or the constructor
        // would take the first of them.
        t.random().Float(8.0f);
        return VideosReleased(g().Random(), Text(name), 0, 0, 0, Text("true"), budget, Text("FEW"), Text(type), Today(g()));
    }
};

TEST(VideoLaunchViews, AMusicVideoDrawsAgeBaseHypeReachAndRollInThatOrder) {
    Launch l(0, 0, 0);
    SongReleased s = records::Released({.name = "Glow", .date = DateTime(2024, 6, 10), .quality = 6.5f});
    s.AllStreams = 1000;
    s.TotalStreamsPlat = {50000, 50000, 50000, 50000};
    l.g().Get<ReleasesDatabase>().SaveSongs({s});
    const VideosReleased v = l.Video("Glow", "Music", 999);
    // released on the song's day: factor 1, no draw
    l.t.random().Float(0.04f).Float(0.8f).Float(2.0f).Float(0.05f).Float(0.01f).Int(50);
    EXPECT_EQ(LaunchViews(l.g(), v), 1424);
    EXPECT_EQ(l.t.random().Remaining(), 0u);
    EXPECT_FALSE(l.t.Exists("PlayerProfile1.dat"));  // no failure: the profile is not written
}

TEST(VideoLaunchViews, AFailureAtLevelZeroCutsByLevelOneAndSavesTheLevel) {
    // The first count feeds both the base and the reach; the 5,000 would expose a mix-up, since
    // 0.05 x 5,000 adds 250 instead of 50.
    Launch l(1000, 5000, 0);
    auto& p = l.g().Get<PlayerProfileDB>();
    p.FailureStatus = 1;
    p.FailureLevel = 0;
    p.Save();
    const VideosReleased v = l.Video("Night Drive", "Custom", 0);
    // base ceil(0.06 x 1,000) + 15 = 75; hype; reach ceil(0.05 x 1,000) = 50; roll 50; cut 0.6
    l.t.random().Float(0.06f).Int(15).Float(1.0f).Float(0.05f).Float(0.01f).Int(50).Float(0.6f);
    // This 75 is not the base left alone: the reach makes it 75 + 50 = 125, the roll of 50 changes
    // nothing, and 125 x 0.6 = 75.
    EXPECT_EQ(LaunchViews(l.g(), v), 75);
    p.Load();
    EXPECT_EQ(p.FailureLevel, 1);
}

TEST(VideoLaunchViews, AMusicVideoWhoseSongIsGoneStartsFromNothingAtFactorOne) {
    Launch l(1000, 0, 0);
    // No song is stored and the budget is 0, so no bonus, rating share or age factor is drawn and
    // the queue starts at the hype. The 50 views are the reach alone, ceil(0.05 x 1,000).
    const VideosReleased v = l.Video("Gone", "Music", 0);
    l.t.random().Float(2.0f).Float(0.05f).Float(0.01f).Int(50);
    EXPECT_EQ(LaunchViews(l.g(), v), 50);
}

}  // namespace
