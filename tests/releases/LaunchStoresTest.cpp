// The launch engine read from the run's stores: which store each step reads as held, which it
// loads, and when the hit and flop steps write the profile.
#include <gtest/gtest.h>

#include "core/AudienceTables.h"
#include "core/HandOver.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SoftwareIndex.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "releases/HitDraws.h"
#include "releases/LaunchEngine.h"
#include "support/Records.h"
#include "support/TestGame.h"

namespace {

using launch::LaunchState;

constexpr const char* kProfileFile = "PlayerProfile1.dat";

SongData Song(const char* name, float rating, std::int64_t fee1, std::int64_t fee2 = 0) {
    SongData d = records::Drafted({.name = name, .quality = rating});
    d.FeatPrice1 = fee1;
    d.FeatPrice2 = fee2;
    return d;
}

void SaveFailure(Game& game, std::int32_t status, std::int32_t level) {
    auto& p = game.Get<PlayerProfileDB>();
    p.FailureStatus = status;
    p.FailureLevel = level;
    p.Save();
}

TEST(LaunchStores, ASingleReadsTheHeldSongSoftwareFansAndDifficultyAndLoadsHype) {
    TestGame t;
    Game& g = t.game();
    g.Get<SongDataManager>().AddSong(Song("Night Drive", 9.8f, 1000));  // held, never saved
    auto& hype = g.Get<HypeRepDatabase>();
    hype.HypeAmount = 100;
    hype.SaveData();
    hype.HypeAmount = 0;  // the step loads the saved 100
    g.Get<PlayerProfileDB>().LevelComplexity = launch::kHard;
    g.Get<SoftwareIndex>().IndexSoftware = Text("2");
    g.Get<FansDatabase>().FansAmount = 1000;

    t.random().Float(0.5f).Int(100).Float(12.0f);
    LaunchState s;
    const float shown = launch::StartStreams(g, s, Text("Night Drive"), 9.8f);
    EXPECT_EQ(shown, 10.0f);  // 9.8 + 0.3 capped, for the workbench to show
    // Band 10: ceil(0.5 x 1000) + ceil(1.5 x (0.85f x 100 = 85)) = 128 + ceil(12 x 1000).
    EXPECT_EQ(s.AllStreams, 500 + 128 + 12000);
    EXPECT_EQ(t.random().Remaining(), 0u);
}

TEST(LaunchStores, AnAlbumTrackReloadsTheSongListAndSkipsAMissingTitle) {
    TestGame t;
    Game& g = t.game();
    auto& songs = g.Get<SongDataManager>();
    songs.AddSong(Song("Saved", 1.0f, 0));
    songs.SaveSongsToFile();
    songs.AddSong(Song("Held only", 1.0f, 0));

    LaunchState s;
    s.AllStreams = 777;
    launch::StartStreamsAlbum(g, s, Text("Held only"));
    EXPECT_EQ(s.AllStreams, 777);
    EXPECT_EQ(t.random().Drawn(), 0u);

    s.BuffStreamsAlb = 1;
    s.hypeBonusALB = 1;
    t.random().Float(0.13f).Int(20);
    launch::StartStreamsAlbum(g, s, Text("Saved"));
    EXPECT_EQ(s.AllStreams, 20);  // band 1, no fans, no software chosen
}

TEST(LaunchStores, ARemixFindsItsRecordAndOriginalByTheSelectedNames) {
    TestGame t;
    Game& g = t.game();
    const std::string remixTitle = remix::Title("Night Drive");
    hand_over::kSelectedSongName.Write(g.Prefs(), remixTitle);
    hand_over::kSelectedOriginalName.Write(g.Prefs(), "Night Drive");
    SongReleased original = records::Released({.name = "Night Drive", .feat1 = "Ana"});
    original.AllStreams = 1000;
    g.Get<ReleasesDatabase>().SaveSongs({records::Released({.name = "Other"}), original});
    auto& songs = g.Get<SongDataManager>();
    songs.AddSong(Song(remixTitle.c_str(), 4.5f, 1000));
    songs.SaveSongsToFile();

    // Rated 4.5: the share U(0.07, 0.026) of 1000; Ana's slot was the original's, so no feat draw.
    t.random().Float(0.05f);
    LaunchState s;
    launch::StartStreamsRemix(g, s, 4.5f);
    EXPECT_EQ(s.AllStreams, 50);

    // As an album track the record's own rating counts: 9 is above 8, so the fee counts too.
    songs.songsList[0].SongOVR = 9.0f;
    songs.SaveSongsToFile();
    t.random().Float(0.1f).Float(8.5f);
    launch::StartStreamsRemixInALB(g, s, Text(remixTitle));
    EXPECT_EQ(s.AllStreams, 100 + 8500);  // ceil(0.1f x 1000 + 8.5 x 1000)

    hand_over::kSelectedOriginalName.Write(g.Prefs(), "Gone");
    s.AllStreams = 777;
    launch::StartStreamsRemix(g, s, 4.5f);
    EXPECT_EQ(s.AllStreams, 777);
    EXPECT_EQ(t.random().Remaining(), 0u);
}

TEST(LaunchStores, PromotionListenersDampingAndSplitReadTheirStores) {
    TestGame t;
    Game& g = t.game();
    SongData promoted = Song("Night Drive", 5, 0);
    promoted.PrePromo = 50;
    g.Get<SongDataManager>().AddSong(promoted);
    auto& listeners = g.Get<SpotifyListenersDB>();
    listeners.AllListeners = 1'000'000;
    listeners.Save();
    listeners.AllListeners = 0;
    g.Get<FansDatabase>().FansAmount = 10'000'001;
    SetToday(g, DateTime(2024, 6, 10));

    LaunchState s;
    s.AllStreams = 1000;
    launch::PrePromoBonus(g, s, Text("Night Drive"));
    EXPECT_EQ(s.AllStreams, 1250);  // ceil(50 / 200 x 1000)
    launch::PrePromoBonus(g, s, Text("Not a draft"));
    EXPECT_EQ(s.AllStreams, 1250);

    t.random().Float(0.004f);
    launch::ListenerStreams(g, s);
    EXPECT_EQ(s.AllStreams, 1250 + 4000);  // floor(0.004f x 1,000,000) from the loaded store

    s.AllStreams = 1000;
    launch::DampStreams(g, s);
    EXPECT_EQ(s.AllStreams, 950);  // 0.95 for one fan more than 10,000,000

    t.random().Float(0.5f);
    s.AllStreams = 1000;
    launch::DampRemixStreams(g, s, DateTime(2024, 6, 10).AddDays(-400));
    EXPECT_EQ(s.AllStreams, 475);  // 400 days: 0.95f x 0.5 = 0.475, x 1000 = 475.00001 is 475 in float

    t.random().Int(64).Int(15).Int(6).Int(5);
    launch::SplitStreams(g, s);
    EXPECT_EQ(s.Streams, (std::array<std::int64_t, 4>{304, 72, 29, 24}));  // ceil(0.64 x 475 = 304), 71.25, 28.5, 23.75
    EXPECT_EQ(s.AllStreams, 304 + 72 + 29 + 24);
}

TEST(LaunchStores, AnAlbumTakesItsMultipliersOnceAndStartsItsPointsAtZero) {
    TestGame t;
    Game& g = t.game();
    g.Get<HypeRepDatabase>().HypeAmount = 100;  // as held: the album flow does not reload it
    g.Get<PlayerProfileDB>().LevelComplexity = launch::kEasy;
    LaunchState s;
    s.FailureChance = 12;
    s.FailureStatusChance = 9;
    launch::BeginAlbumRelease(g, s);
    EXPECT_EQ(s.hypeBonusALB, 19.0f);
    EXPECT_EQ(s.BuffStreamsAlb, 1.2f);
    EXPECT_EQ(s.FailureChance, 0);
    EXPECT_EQ(s.FailureStatusChance, 0);
}

TEST(HitStores, AHitOutOfTheSavedFailureEndsItAndSavesTheProfile) {
    TestGame t;
    Game& g = t.game();
    SaveFailure(g, 2, 3);
    auto& profile = g.Get<PlayerProfileDB>();
    profile.FailureStatus = 0;  // the step reads the saved state
    profile.FailureLevel = 0;

    // Rated 6.5 on standard: M = 1671; hit 3 of class 1 adds R(1,000,000, 4,000,000); 83 ends it.
    t.random().Int(3).Int(1).Int(1).Int(50).Int(1'000'000).Int(83);
    LaunchState s;
    s.AllStreams = 1000;
    launch::ChanceHit(g, s, launch::kSingleHitRange, 6.5f);
    EXPECT_EQ(s.AllStreams, 1'001'000);
    EXPECT_EQ(s.chanceFailure, 50);
    profile.FailureStatus = 9;
    profile.Load();
    EXPECT_EQ(profile.FailureStatus, 0);
    EXPECT_EQ(profile.FailureLevel, 0);
}

TEST(HitStores, AMissWritesNoProfile) {
    TestGame t;
    t.random().Int(1000).Int(700).Int(1).Int(50);  // past 60, second draw above 99
    LaunchState s;
    launch::ChanceHit(t.game(), s, launch::kSingleHitRange, 6.5f);
    EXPECT_FALSE(t.Exists(kProfileFile));
}

TEST(HitStores, TheFlopStepSavesTheProfileOnlyWhenItChanges) {
    TestGame t;
    Game& g = t.game();
    LaunchState s;
    s.AllStreams = 1000;

    t.random().Int(40);  // a feat, but no failure starts
    launch::FailureDebuff(g, s, Text("Ana"));
    EXPECT_FALSE(t.Exists(kProfileFile));
    launch::FailureDebuff(g, s, Text::Empty());  // no feat and no fans: no draw at all
    launch::FailureDebuff(g, s, Text());         // a missing name is no feat either
    EXPECT_FALSE(t.Exists(kProfileFile));

    t.random().Int(39);
    launch::FailureDebuff(g, s, Text("Ana"));
    EXPECT_TRUE(t.Exists(kProfileFile));
    EXPECT_EQ(s.AllStreams, 1000);  // from the next release on

    // The next release deepens it to level 1 at once and is cut: ceil(0.6f x 1000) = 600.
    t.random().Int(70).Float(0.6f);
    launch::FailureDebuff(g, s, Text::Empty());
    EXPECT_EQ(s.AllStreams, 600);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "chanceLevel = 70"));
    auto& profile = g.Get<PlayerProfileDB>();
    profile.FailureLevel = 0;
    profile.Load();
    EXPECT_EQ(profile.FailureStatus, 1);
    EXPECT_EQ(profile.FailureLevel, 1);
    EXPECT_EQ(t.random().Remaining(), 0u);
}

TEST(HitStores, AlbumStepsWorkOnTheHeldProfileAndSaveNothing) {
    TestGame t;
    Game& g = t.game();
    g.Get<FansDatabase>().FansAmount = 60'000;
    auto& profile = g.Get<PlayerProfileDB>();

    LaunchState s;
    s.AllStreams = 1000;
    t.random().Int(11);  // no feat (a missing name) and more than 50,000 fans
    launch::CalculateChanceDebuffALB(g, s, Text());
    EXPECT_EQ(s.FailureStatusChance, 4);

    t.random().Int(3);
    launch::FailureDebuffALB2(g, s);
    EXPECT_EQ(profile.FailureStatus, 1);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "ChanceFailYes2 = 4 / Chance2: 3"));
    EXPECT_FALSE(t.Exists(kProfileFile));
}

}  // namespace
