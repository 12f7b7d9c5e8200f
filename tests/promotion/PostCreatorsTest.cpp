// The social post creators: the shared views model through the photo-feed creator (bands,
// fan base, 0.9, albums over their tracks still in production, numbering per table), the
// short videos' viral draw, and the microblog's promotion and own posts under a failure state.
// Every range of these creators includes both ends, so the scripted source, which refuses a
// value outside the range asked, shows a wrong band or an end left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/PlayerProfileDB.h"
#include "core/SocialPosts.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "promotion/InstPostsCreator.h"
#include "promotion/TTsCreator.h"
#include "promotion/TwitPostsCreator.h"
#include "support/AlbumPanels.h"
#include "support/Records.h"
#include "support/TestGame.h"

namespace {

// The day the posts below are stamped with, except where a test passes a date of its own. The log
// writes it as 10.06.2024, so the day comes before the month.
const DateTime kToday(2024, 6, 10);

// One test's game with its scripted random source. The setters save what they change and the
// readers go back to the stored tables, so a test compares what a creator saved and not what was
// left in memory. A new Posts starts with empty tables and an empty script, which is why the case
// loops build one per case.
struct Posts {
    TestGame t;
    Game& g() { return t.game(); }
    ScriptedRandom& r() { return t.random(); }

    // Set before a creator runs, because promotion posts take their date from the game's today.
    Posts() { SetToday(g(), kToday); }
    // Four counts of one type, so a swapped pair still compiles: all fans, then photo feed,
    // microblog and short videos. All four are overwritten, so passing 0 clears an earlier count.
    void Fans(std::int64_t amount, std::int64_t inst, std::int64_t twit, std::int64_t tt) {
        auto& f = g().Get<FansDatabase>();
        f.FansAmount = amount;
        f.FansInst = inst;
        f.FansTwit = twit;
        f.FansTT = tt;
        f.SaveData();
    }
    // Loads before it adds, so songs from earlier calls stay in the file; an album test calls it
    // once per track. The name is what creators and albums look the song up by, and prePromo is
    // the value that a viral hit replaces.
    void Song(const std::string& name, float rating, float prePromo = 0) {
        auto& songs = g().Get<SongDataManager>();
        songs.LoadSongsFromFile();
        SongData s = records::Drafted({.name = name, .quality = rating});
        s.PrePromo = prePromo;
        songs.AddSong(s);
        songs.SaveSongsToFile();
    }
    // Hands back a copy, so the result does not hang on a song list that a later load refills.
    // Callers use -> on it unchecked, which holds only for a song the test has added.
    std::optional<SongData> Draft(const std::string& name) {
        auto& songs = g().Get<SongDataManager>();
        songs.LoadSongsFromFile();
        if (const SongData* s = songs.FindSong(name)) return *s;
        return std::nullopt;
    }
    // Saves a list that holds this album alone. Tracks are plain names, so a track with no song of
    // that name stands for one already released.
    void Album(const std::string& name, std::vector<std::string> tracks) {
        g().Get<AlbumDataManager>().Save(Array<AlbumData>({AlbumPanels::Making(name, std::move(tracks))}));
    }
    // Status 1 turns the cut of views on. The level picks the range of the cut together with the
    // count of all fans, and level 0 is a case of its own that is raised to 1.
    void Failure(std::int32_t level) {
        auto& p = g().Get<PlayerProfileDB>();
        p.FailureStatus = 1;
        p.FailureLevel = level;
        p.Save();
    }
    // Loads first, so the level compared is the saved one. A level raised in memory but not saved
    // would fail the tests that expect 1.
    std::int32_t SavedLevel() {
        auto& p = g().Get<PlayerProfileDB>();
        p.Load();
        return p.FailureLevel;
    }
    // Also loaded from its table. Hype adds up over posts: draws of 0.7 and 0.5 read as 1.2.
    float Hype() {
        auto& h = g().Get<HypeRepDatabase>();
        h.Load();
        return h.HypeAmount;
    }
    // The three readers return the posts in the order they were added, so at(1) is the second post
    // made.
    std::vector<InstPostReleased> Inst() { return g().Get<InstPostDatabase>().LoadVideos().Vec(); }
    std::vector<TTsReleased> Clips() { return g().Get<TTsDatabase>().LoadVideos().Vec(); }
    std::vector<TwitPostReleased> Twits() { return g().Get<TwitPostDatabase>().LoadVideos().Vec(); }
    bool Logged(const std::string& line) { return t.log().Has(LogLevel::Info, line); }
};

// ---------------------------------------------------------------- the views model

TEST(PostViews, ASinglesRatingPicksItsBandAndBothEndsOfEachRangeCanBeDrawn) {
    // factor and k are the two draws of a band. The count is factor x base + k rounded up, and the
    // likes are 0.9 of that rounded up again. The case of exactly 9 tells two roundings from one:
    // 0.9 x 47.4 would give 43, while 0.9 x 48 gives 44.
    struct Case {
        const char* what;
        std::int64_t amount, inst;
        float rating, factor;
        std::int32_t k;
        std::int64_t likes;
    };
    // base = FansInst + floor(1 % of all fans) = 1000 + floor(100.5) = 1100; likes = ceil(0.9 x count)
    const Case cases[] = {
        {"no fans, lowest k", 0, 0, 1.5f, 0.015f, 2, 2},      // ceil(0.9 x 2)
        {"no fans, highest k", 0, 0, 1.5f, 0.025f, 4, 4},     // ceil(0.9 x 4) = ceil(3.6)
        {"exactly 9: up to 9", 10050, 1000, 9.0f, 0.034f, 10, 44},   // ceil(37.4 + 10) = 48, ceil(43.2)
        {"9.5: below 10", 10050, 1000, 9.5f, 0.046f, 15, 60},         // ceil(50.6 + 15) = 66, ceil(59.4)
        {"exactly 10", 10050, 1000, 10.0f, 0.050f, 18, 66},           // 55 + 18 = 73, ceil(65.7)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Posts p;
        p.Fans(c.amount, c.inst, 0, 0);
        p.Song("Glow", c.rating);
        // The order is the creator's own: the band's factor, its whole number, then the hype. A
        // value in another place would meet the wrong range.
        p.r().Float(c.factor).Int(c.k).Float(0.5f);
        ASSERT_TRUE(InstPostsCreator::CreateInstPosts(p.g(), Text("Glow"), InstPostsCreator::kFirstSnippet));
        // A draw the creator skipped would stay in the script and show here, even if the likes
        // happened to come out right.
        EXPECT_EQ(p.r().Remaining(), 0u);
        const auto posts = p.Inst();
        ASSERT_EQ(posts.size(), 1u);
        // The 2 is the value kFirstSnippet is stored as, and the 0 behind it is the post's ID.
        EXPECT_EQ(posts[0], InstPostReleased(Text("Glow"), c.likes, 0, kToday, 2, 0, Text::Empty()));
        EXPECT_EQ(p.Hype(), 0.5f);
        EXPECT_TRUE(p.Logged("createDate: 10.06.2024"));
        EXPECT_TRUE(p.Logged("ID: 0"));
    }
}

// The first script fails on its factor, as 0.045 is past 0.044. The second passes its factor and
// fails on the whole number, as 11 is below 12. No fans are set, because a range is checked before
// the value is used.
TEST(PostViews, TheNeighbouringBandsRefuseTheDraws) {
    // Each script fits the other band: 9 is not "below 10" (its factor ends at 0.044), 9.5 is
    // not "up to 9" (its k starts at 12).
    Posts nine;
    nine.Song("Glow", 9.0f);
    nine.r().Float(0.045f).Int(12).Float(0.5f);
    EXPECT_THROW(InstPostsCreator::CreateInstPosts(nine.g(), Text("Glow"), 1), ScriptError);
    Posts nineAndAHalf;
    nineAndAHalf.Song("Glow", 9.5f);
    nineAndAHalf.r().Float(0.040f).Int(11).Float(0.5f);
    EXPECT_THROW(InstPostsCreator::CreateInstPosts(nineAndAHalf.g(), Text("Glow"), 1), ScriptError);
}

// Such a rating fits no band, so neither factor nor whole number is drawn and even the 1,100 base
// brings no likes. The post is still stored, the call still succeeds and the hype is still drawn.
TEST(PostViews, ARatingAbove10GivesAPostWithNoLikesAndNoBandDraw) {
    Posts p;
    p.Fans(10050, 1000, 0, 0);
    p.Song("Glow", 10.5f);
    p.r().Float(0.4f);  // the hype only
    ASSERT_TRUE(InstPostsCreator::CreateInstPosts(p.g(), Text("Glow"), 1));
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_EQ(p.Inst().at(0).Likes, 0);
}

// A released track has to drop out of both the sum and the count. Counted as a zero, "Gone" would
// pull the average down to 17 / 3, about 5.67, and into another band.
TEST(PostViews, AnAlbumAveragesOnlyTheTracksStillInProduction) {
    Posts p;
    p.Fans(10050, 1000, 0, 0);
    p.Song("One", 8.0f);
    p.Song("Three", 9.0f);
    p.Album("Night", {"One", "Gone", "Three"});  // "Gone" was released: (8 + 9) / 2 = 8.5, up to 9
    p.r().Float(0.036f).Int(16).Float(1.0f);
    ASSERT_TRUE(InstPostsCreator::CreateInstPostALB(p.g(), Text("Night"), InstPostsCreator::kThirdSnippet));
    // ceil(39.6 + 16) = 56, ceil(50.4)
    EXPECT_EQ(p.Inst().at(0), InstPostReleased(Text("Night"), 51, 0, kToday, 10, 0, Text::Empty()));
    // The last scripted value is the hype, and it is stored as drawn.
    EXPECT_EQ(p.Hype(), 1.0f);
    EXPECT_FALSE(p.Logged("ID: 0"));  // only a single's post logs its number
}

// With no track left the average is not a number, so it fits no band. "Other" is in production but
// not on the album, which shows that the average does not fall back on the songs at large.
TEST(PostViews, AnAlbumWithEveryTrackReleasedGetsNoLikes) {
    Posts p;
    p.Fans(10050, 1000, 0, 0);
    p.Song("Other", 7.0f);
    p.Album("Night", {"One", "Two"});
    p.r().Float(0.5f);
    ASSERT_TRUE(InstPostsCreator::CreateInstPostALB(p.g(), Text("Night"), 1));
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_EQ(p.Inst().at(0).Likes, 0);
}

// The names are crossed on purpose: a song's name goes to an album creator and an album's name to
// a single's, so each must search its own list. The lookup has to come before any draw or save,
// which is why the draw count stays 0 and none of the four files appears.
TEST(PostViews, NoSongOrAlbumOfTheNameCreatesNothingAndAddsNoHype) {
    Posts p;
    p.Song("Glow", 5.0f);
    p.Album("Night", {"Glow"});
    EXPECT_FALSE(InstPostsCreator::CreateInstPosts(p.g(), Text("Dusk"), 1));
    EXPECT_FALSE(InstPostsCreator::CreateInstPostALB(p.g(), Text("Glow"), 1));
    EXPECT_FALSE(TTsCreator::CreateTT(p.g(), Text("Night"), 1));
    EXPECT_FALSE(TTsCreator::CreateTTALB(p.g(), Text(), 1));
    EXPECT_FALSE(TwitPostsCreator::CreateTwitPosts(p.g(), Text(), Text("hi")));
    EXPECT_FALSE(TwitPostsCreator::CreateTwitPostsALB(p.g(), Text("Dusk"), Text("hi")));
    EXPECT_EQ(p.r().Drawn(), 0u);
    EXPECT_FALSE(p.t.Exists("InstPostReleased1.dat"));
    EXPECT_FALSE(p.t.Exists("TTsReleased1.dat"));
    EXPECT_FALSE(p.t.Exists("TwitPostReleased1.dat"));
    EXPECT_FALSE(p.t.Exists("HypeRepData1.dat"));
}

// Fixes the order of the work: views, then the write, then the hype. A failed write has used up
// the band's two draws, but the hype is neither drawn nor saved.
TEST(PostViews, APostThatCouldNotBeWrittenIsReportedAndAddsNoHype) {
    Posts p;
    p.Song("Glow", 5.0f);
    std::filesystem::create_directory(p.t.dir() / "InstPostReleased1.dat.tmp");  // the write cannot land
    p.r().Float(0.03f).Int(6);
    EXPECT_FALSE(InstPostsCreator::CreateInstPosts(p.g(), Text("Glow"), 1));
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_FALSE(p.t.Exists("HypeRepData1.dat"));
}

TEST(PostViews, EachTableNumbersItsOwnPostsFromZero) {
    Posts p;
    p.Song("Glow", 1.0f);
    // Three microblog posts come first, so a number shared between the tables would start the
    // photo posts at 3 instead of 0.
    for (int i = 0; i < 3; ++i) p.g().Get<TwitPostDatabase>().Add(TwitPostReleased(Text("x"), 0, 0, kToday, 0, 0, Text("t")));
    // Six draws for two posts, three each: factor, whole number, hype.
    p.r().Float(0.02f).Int(3).Float(0.5f).Float(0.02f).Int(3).Float(0.5f);
    InstPostsCreator::CreateInstPosts(p.g(), Text("Glow"), 1);
    InstPostsCreator::CreateInstPosts(p.g(), Text("Glow"), 2);
    const auto posts = p.Inst();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].ID, 0);
    EXPECT_EQ(posts[1].ID, 1);
    EXPECT_TRUE(p.Logged("ID: 1"));
}

TEST(PostViews, AFailureAtLevelZeroCutsAsLevelOneAndSavesIt) {
    Posts p;
    p.Fans(10050, 1000, 0, 0);
    p.Song("Glow", 9.0f);
    p.Failure(0);
    // 44 likes as above, then the cut of level 1 under 10,000,000 fans (0.60 to 0.67)
    p.r().Float(0.034f).Int(10).Float(0.625f).Float(0.5f);
    InstPostsCreator::CreateInstPosts(p.g(), Text("Glow"), 1);
    EXPECT_EQ(p.Inst().at(0).Likes, 28);  // ceil(27.5)
    EXPECT_EQ(p.SavedLevel(), 1);
}

// ---------------------------------------------------------------- short videos

TEST(TTsViral, TheDrawDecidesTheTier) {
    // Both ends of each tier are listed, so a limit moved by one fails. The tiers from 5 down to 1
    // take 4, 6, 11, 16 and 24 values, together 61 of the 1,600, and everything from 61 up is no
    // hit.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 5},  {3, 5},  {4, 4},  {9, 4},  {10, 3},    {20, 3},
                                                           {21, 2}, {36, 2}, {37, 1}, {60, 1}, {61, 0}, {1599, 0}};
    for (const auto& [d, tier] : cases) EXPECT_EQ(TTsCreator::HitTier(d), tier) << d;
}

TEST(TTsViral, EachTierAddsItsViewsAndSetsThePrePromotionValue) {
    // extra is the scripted draw and the views expected from it, as the function returns the draw
    // unchanged. prePromo is 100 times the tier.
    struct Case {
        std::int32_t tier, extra;
        float prePromo;
    };
    const Case cases[] = {{1, 1'999'999, 100}, {2, 2'500'000, 200}, {3, 6'999'999, 300}, {4, 7'000'000, 400}, {5, 17'999'999, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        ScriptedRandom r;
        r.Int(c.extra);
        SongData s = records::Drafted({.name = "Glow"});
        // The song is passed by reference and changed in place, while saving it is left to the
        // caller. That is why this test needs no game.
        EXPECT_EQ(TTsCreator::AddViewsHit(r, c.tier, s), c.extra);
        EXPECT_EQ(s.PrePromo, c.prePromo);
    }
    ScriptedRandom past;  // the upper end of a tier is left out
    past.Int(2'000'000);
    SongData s;
    EXPECT_THROW(TTsCreator::AddViewsHit(past, 1, s), ScriptError);
}

// The order of draws for a single is the viral draw, the band's two, the extra views, the cut and
// the hype. Cutting the sum matters: cutting only the 244 views of the band would leave the
// 750,000 whole.
TEST(TTsViral, AViralSinglesClipIsCutByTheFailureOnTheWholeSum) {
    Posts p;
    p.Fans(1000, 0, 0, 100);  // base floor(10 + 280) = 290
    p.Song("Glow", 6.5f, 0.5f);
    p.Failure(1);
    // d = 60 of 0..1599: tier 1; up to 7: ceil(0.6 x 290 + 70) = 244; extra 750,000; cut 0.625; hype
    p.r().Int(60).Float(0.6f).Int(70).Int(750'000).Float(0.625f).Float(0.7f);
    ASSERT_TRUE(TTsCreator::CreateTT(p.g(), Text("Glow"), 2));
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_EQ(p.Clips().at(0), TTsReleased(Text("Glow"), 468'903, 0, 0, kToday, 2, 0));  // ceil(0.625 x 750,244)
    // The hit replaces the 0.5 the song had. Adding to it would read 100.5.
    EXPECT_EQ(p.Draft("Glow")->PrePromo, 100.0f);
    EXPECT_TRUE(p.Logged("ChancesHit[0] = 1600"));
    EXPECT_TRUE(p.Logged("CHANCE HIT TT = 60"));
    EXPECT_TRUE(p.Logged("HIT TT"));
    EXPECT_TRUE(p.Logged("ID: 0"));
}

// 61 is the first value past tier 1, so no extra views are drawn and the 244 of the band stand
// alone.
TEST(TTsViral, ADrawOf61LeavesTheClipAndTheSongAsTheyWere) {
    Posts p;
    p.Fans(1000, 0, 0, 100);
    p.Song("Glow", 6.5f, 0.5f);
    p.r().Int(61).Float(0.6f).Int(70).Float(0.4f);
    ASSERT_TRUE(TTsCreator::CreateTT(p.g(), Text("Glow"), 1));
    EXPECT_EQ(p.Clips().at(0).Views, 244);
    EXPECT_EQ(p.Draft("Glow")->PrePromo, 0.5f);
    EXPECT_FALSE(p.Logged("HIT TT"));
}

// 100.5 is what a song holds after a tier 1 hit and half a point added later. Such a song skips
// the viral draw altogether, so a script beginning with one would fail at the band's factor.
TEST(TTsViral, ASongThatWentViralBeforeDrawsNothing) {
    Posts p;
    p.Song("Glow", 6.5f, 100.5f);
    p.r().Float(0.6f).Int(70).Float(0.4f);  // no d: the band and the hype only
    ASSERT_TRUE(TTsCreator::CreateTT(p.g(), Text("Glow"), 1));
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_EQ(p.Clips().at(0).Views, 70);
    EXPECT_EQ(p.Draft("Glow")->PrePromo, 100.5f);
}

// 1,600 x 1.15 = 1,840, and 1,839 is the last value of that range. The unscaled range would refuse
// it.
TEST(TTsViral, TheDifficultyScalesTheRange) {
    Posts p;
    p.Song("Glow", 6.5f);
    auto& profile = p.g().Get<PlayerProfileDB>();
    profile.LevelComplexity = 1;
    profile.Save();
    p.r().Int(1839).Float(0.6f).Int(70).Float(0.4f);
    TTsCreator::CreateTT(p.g(), Text("Glow"), 1);
    EXPECT_TRUE(p.Logged("ChancesHit[0] = 1840"));
}

// The size is pinned from two sides: size - 1 is refused if the range is too short, and the logged
// number shows one that is too long.
TEST(TTsViral, TheDifficultyScalesTheRangeOfSinglesAndAlbums) {
    struct Case {
        bool album;
        std::int32_t difficulty, size;
    };
    const Case cases[] = {
        {false, -1, 1200},  // trunc(1,600 x 0.75)
        {true, -1, 1215},   // trunc(1,620 x 0.75)
        // trunc(1,620 x 1.15f): 1.15f is 1.14999998 and the float product rounds up to 1,863
        // exactly (the same product in double is 1,862.9999999999998 and would truncate to 1,862).
        {true, 1, 1863},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size));
        Posts p;
        p.Song("Glow", 6.5f);
        p.Album("Night", {"Glow"});
        auto& profile = p.g().Get<PlayerProfileDB>();
        profile.LevelComplexity = c.difficulty;
        profile.Save();
        // The last value of R(0, size): no hit; then an album picks its track. No fans: the views
        // are the whole number of the band alone.
        p.r().Int(c.size - 1);
        // An album draws one value more than a single, the index of the track a hit would go to,
        // and does so even when there is no hit. With one track that index can only be 0.
        if (c.album) p.r().Int(0).Float(0.6f).Int(75).Float(0.5f);
        else p.r().Float(0.6f).Int(70).Float(0.4f);
        ASSERT_TRUE(c.album ? TTsCreator::CreateTTALB(p.g(), Text("Night"), 1) : TTsCreator::CreateTT(p.g(), Text("Glow"), 1));
        EXPECT_EQ(p.r().Remaining(), 0u);
        EXPECT_EQ(p.Clips().at(0).Views, c.album ? 75 : 70);
        EXPECT_TRUE(p.Logged("ChancesHit[0] = " + std::to_string(c.size)));
        EXPECT_FALSE(p.Logged("HIT TT"));
    }
}

// For an album the extra views are drawn before the band, the other way round from a single. The
// hit's value goes to the picked track and not to the album.
TEST(TTsViral, AnAlbumHitGoesToThePickedTrackOnlyWhileItIsInProduction) {
    Posts p;
    p.Fans(1000, 0, 0, 100);
    p.Song("One", 6.5f, 0.5f);
    p.Album("Night", {"One", "Gone"});
    // d = 3: tier 5; track 0 is "One": 10,000,000 more and 500; the average is One's 6.5: albums' 75..109
    p.r().Int(3).Int(0).Int(10'000'000).Float(0.6f).Int(75).Float(0.5f);
    ASSERT_TRUE(TTsCreator::CreateTTALB(p.g(), Text("Night"), 4));
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_EQ(p.Clips().at(0), TTsReleased(Text("Night"), 10'000'249, 0, 0, kToday, 4, 0));  // 174 + 75 + 10,000,000
    EXPECT_EQ(p.Draft("One")->PrePromo, 500.0f);
    EXPECT_TRUE(p.Logged("ChancesHit[0] = 1620"));

    // The same album picking the released track: the hit finds no song and adds nothing.
    p.r().Int(3).Int(1).Float(0.6f).Int(75).Float(0.5f);
    // "One" already holds 500 from the first clip, yet the viral draw is made again: an earlier
    // hit stops the draw for a single, not for its album.
    ASSERT_TRUE(TTsCreator::CreateTTALB(p.g(), Text("Night"), 1));
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_EQ(p.Clips().at(1).Views, 249);
    EXPECT_EQ(p.Clips().at(1).ID, 1);
}

// No song is stored at all. The viral draw and the track index are still used up, but with no song
// to credit there is no hit line in the log, no extra draw and no band.
TEST(TTsViral, AnAlbumWithEveryTrackReleasedGetsNoViewsEvenFromAHit) {
    Posts p;
    p.Fans(1000, 0, 0, 100);
    p.Album("Night", {"One", "Two"});
    p.r().Int(0).Int(1).Float(0.5f);  // tier 5, track 1: gone; no band: not a number
    ASSERT_TRUE(TTsCreator::CreateTTALB(p.g(), Text("Night"), 1));
    EXPECT_EQ(p.r().Remaining(), 0u);
    EXPECT_EQ(p.Clips().at(0).Views, 0);
    EXPECT_FALSE(p.Logged("HIT TT"));
}

// ---------------------------------------------------------------- microblog

TEST(TwitPosts, AnOwnPostWithNoFansGets15To24Views) {
    // The two pairs are the low and the high ends of both ranges. With no fans the factor
    // multiplies 0, so the views equal k.
    for (const auto& [factor, k] : {std::pair{0.2f, 15}, std::pair{0.4f, 24}}) {
        Posts p;
        p.r().Float(factor).Int(k).Float(0.3f);
        // The caller's date is used here, not the game's today, so a date other than kToday is
        // passed to tell them apart.
        TwitPostsCreator::CreateTwPostCustom(p.g(), Text("hello"), DateTime(2024, 7, 1));
        EXPECT_EQ(p.r().Remaining(), 0u);
        EXPECT_EQ(p.Twits().at(0), TwitPostReleased(Text("%custompost%"), k, 0, DateTime(2024, 7, 1), 0, 0, Text("hello")));
        EXPECT_EQ(p.Hype(), 0.3f);
        EXPECT_TRUE(p.Logged("createDate: 01.07.2024"));
    }
    // 25 is one past the top of the range. The script holds no hype, as the call ends at that
    // draw.
    Posts over;
    over.r().Float(0.3f).Int(25);
    EXPECT_THROW(TwitPostsCreator::CreateTwPostCustom(over.g(), Text("hello"), kToday), ScriptError);
}

// Promotion and own posts are numbered together, so the second post gets ID 1 although it has no
// song. The 0.9 of the photo feed is not applied here.
TEST(TwitPosts, PromotionAndOwnPostsShareTheTableAndTheFailureCut) {
    Posts p;
    p.Fans(15'000'000, 0, 1000, 0);  // base floor(150,000 + 1,600) = 151,600
    p.Song("Glow", 5.0f);
    p.Failure(2);
    // up to 5: ceil(0.4 x 151,600 + 35) = 60,675; level 2 above 10,000,000 fans: 0.50 to 0.60
    p.r().Float(0.4f).Int(35).Float(0.5f).Float(0.7f);
    ASSERT_TRUE(TwitPostsCreator::CreateTwitPosts(p.g(), Text("Glow"), Text("out friday")));
    // own: ceil(0.25 x 151,600 + 20) = 37,920, the same cut
    p.r().Float(0.25f).Int(20).Float(0.5f).Float(0.5f);
    // An own post needs no song: "%custompost%" takes the place of the name. Its views come from
    // the same base, but through its own ranges.
    TwitPostsCreator::CreateTwPostCustom(p.g(), Text("thanks"), kToday);
    EXPECT_EQ(p.r().Remaining(), 0u);
    const auto posts = p.Twits();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0], TwitPostReleased(Text("Glow"), 30'338, 0, kToday, 0, 0, Text("out friday")));  // ceil(30,337.5)
    EXPECT_EQ(posts[1], TwitPostReleased(Text("%custompost%"), 18'960, 0, kToday, 0, 1, Text("thanks")));
    // Only level 0 is raised; a level of 2 stays as it was.
    EXPECT_EQ(p.SavedLevel(), 2);
    EXPECT_EQ(p.Hype(), 1.2f);
}

// Own posts take the same path as promotion: 0.625 x 24 = 15 exactly, with the level raised and
// saved.
TEST(TwitPosts, AnOwnPostInAFailureAtLevelZeroSavesLevelOne) {
    Posts p;
    p.Failure(0);
    p.r().Float(0.2f).Int(24).Float(0.625f).Float(0.3f);  // 24, then level 1 under 10,000,000: ceil(15)
    TwitPostsCreator::CreateTwPostCustom(p.g(), Text("hello"), kToday);
    EXPECT_EQ(p.Twits().at(0).Views, 15);
    EXPECT_EQ(p.SavedLevel(), 1);
}

// No fans again, so the factor of 0.95 adds nothing and the views are the whole number alone, here
// the upper end of its range.
TEST(TwitPosts, AnAlbumPostUsesTheAlbumBands) {
    Posts p;
    p.Song("One", 10.0f);
    p.Album("Night", {"One"});
    p.r().Float(0.95f).Int(109).Float(0.5f);  // exactly 10: albums' 80..109
    ASSERT_TRUE(TwitPostsCreator::CreateTwitPostsALB(p.g(), Text("Night"), Text("soon")));
    EXPECT_EQ(p.Twits().at(0).Views, 109);
}

// Clearing has to remove the file itself, not leave an empty table behind. Two of the posts are
// added straight to their tables, which saves scripting draws this test is not about.
TEST(PostCreators, ClearingRemovesEachTable) {
    Posts p;
    p.r().Float(0.2f).Int(15).Float(0.3f);
    TwitPostsCreator::CreateTwPostCustom(p.g(), Text("hello"), kToday);
    p.g().Get<InstPostDatabase>().Add(InstPostReleased(Text("a"), 0, 0, kToday, 1, 0, Text::Empty()));
    p.g().Get<TTsDatabase>().Add(TTsReleased(Text("a"), 0, 0, 0, kToday, 1, 0));
    TwitPostsCreator::ClearAllTwitPost(p.g());
    InstPostsCreator::ClearAllInstPost(p.g());
    TTsCreator::ClearAllTTs(p.g());
    EXPECT_FALSE(p.t.Exists("TwitPostReleased1.dat"));
    EXPECT_FALSE(p.t.Exists("InstPostReleased1.dat"));
    EXPECT_FALSE(p.t.Exists("TTsReleased1.dat"));
}

}  // namespace
