// Releasing an album from its track-list editor: every table the release writes, the label's
// EP or LP, the album bonus, the album's flop step, a remix track, the cover, and an album
// coming out once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/AudienceTables.h"
#include "core/GalleryManager.h"
#include "core/LabelDatabase.h"
#include "core/NotificationData.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "releases/DateSwitcher.h"
#include "support/AlbumPanels.h"
#include "support/HeldPicker.h"
#include "support/Records.h"

namespace {

// The editor's panels on 31 December 2025, a signed label after an offer, and a gallery that
// answers when told; the tracks are shuffled from a fixed seed.
struct AlbumRelease : AlbumPanels {
    HeldPicker* picker = nullptr;
    explicit AlbumRelease(std::int64_t fans = 20000) {
        auto& f = g().Get<FansDatabase>();
        f.FansAmount = fans;
        f.SaveData();
        g().Get<LabelDatabase>().SaveLabels(Array<LabelData>{records::Labelled({.status = "offer"}), records::Labelled({})});
        g().Get<DateSwitcher::Statics>().shuffleSeed = 11;
        auto p = std::make_unique<HeldPicker>();
        picker = p.get();
        g().GetDevice().SetPhotoSource(std::move(p));
    }
    DateSwitcher& Switcher() { return d.Node("Panel36/AlbumEditor").Require<DateSwitcher>(); }
    // An album of that many songs (rated 5, no feats, no promotion) and singles linked to it.
    void Album(const std::string& name, int songs, int singles) {
        std::vector<std::string> titles;
        std::vector<SongData> drafts;
        std::vector<SongReleased> releases;
        for (int k = 1; k <= songs; ++k) {
            titles.push_back("Song " + std::to_string(k));
            drafts.push_back(records::Drafted({.name = titles.back(), .album = name, .quality = 5}));
        }
        for (int k = 1; k <= singles; ++k) {
            titles.push_back("Single " + std::to_string(k));
            SongReleased r = records::Released({.name = titles.back(), .launch = {7000, 1500, 800, 700}});
            r.SingleInALB = ::Text(name);
            releases.push_back(r);
        }
        AddDrafts(drafts);
        SaveReleases(releases);
        SaveAlbums({Making(name, titles)});
        for (const auto& title : titles) g().Prefs().SetInt(title + "PrePromo_InstALB", 3);
    }
    // One plain track's draws with nothing to add: band 4 (rating 5), no hit, no listeners.
    void ScriptTrack() {
        t.random().Float(0.25f).Int(40);              // the base: fans' share and hype base
        t.random().Int(1000).Int(500).Int(1).Int(50);  // hit, hit2, lose, chanceFailure
        t.random().Float(0.004f);                      // the listeners' share (of none)
        t.random().Int(70).Int(17).Int(7).Int(6);      // the platforms' shares
    }
    // The editor, its picker on tomorrow, and a release button pressed.
    void PressRelease(const char* button = "Release") {
        OpenEditor("Tapes");
        d.Press(Editor("Actions/Release"));
        d.Press(Editor("ReleasePicker/Card/") + button);
    }
    LabelData SignedLabel() { return g().Get<LabelDatabase>().LoadLabels()[1]; }
};

// ---------------------------------------------------------------- the whole release

TEST(AlbumRelease, FiveSongsAndThreeLinkedSinglesGiveFiveReleasesAndAnEP) {
    AlbumRelease r;
    r.Album("Tapes", 5, 3);
    for (int k = 0; k < 5; ++k) r.ScriptTrack();
    for (int k = 0; k < 5; ++k) r.t.random().Float(0.025f);  // each track's bonus share
    r.t.random().Float(2.0f);                                 // the hype the album brings
    r.PressRelease();
    EXPECT_EQ(r.t.random().Remaining(), 0u);

    // Each track: ceil(0.25 x 20,000) + trunc(1 x 40 x 1) = 5,040, split 70 / 17 / 7 / 6 %
    // rounded up (3,528 + 857 + 353 + 303 = 5,041). The album's total is 5 x 5,041 + 3 x 10,000
    // = 55,205 and each track gains ceil(0.025 x 55,205) = 1,381: 883, 207, 82 and 69 of it on
    // the platforms.
    const auto all = r.g().Get<ReleasesDatabase>().LoadSongs();
    ASSERT_EQ(all.Length(), 8u);
    std::set<std::string> released;
    for (std::size_t i = 3; i < 8; ++i) {
        const SongReleased& out = all[i];
        released.insert(out.SongName.ToString());
        EXPECT_EQ(out.albumStatus, "Tapes");
        EXPECT_EQ(out.ReleaseDate, DateTime(2026, 1, 1));
        EXPECT_EQ(out.Streams, (Array<std::int64_t>{3528 + 883, 857 + 207, 353 + 82, 303 + 69}));
        EXPECT_EQ(out.AllStreams, 5041 + 1381);
        EXPECT_EQ(out.Remixed, "false");
        EXPECT_EQ(out.VideoStatus, "false");
        EXPECT_EQ(out.SongOVR, 5.0f);
        EXPECT_EQ(out.CoverName, "null");
    }
    EXPECT_EQ(released, (std::set<std::string>{"Song 1", "Song 2", "Song 3", "Song 4", "Song 5"}));
    for (std::size_t i = 0; i < 3; ++i) {  // the linked singles stay as they were
        EXPECT_EQ(all[i].AllStreams, 10000);
        EXPECT_EQ(all[i].SingleInALB, "Tapes");
    }

    const auto tapes = r.Albums()[0];
    EXPECT_EQ(tapes.releasedStatus, "Released");
    EXPECT_EQ(tapes.ReleaseDate, DateTime(2026, 1, 1));
    EXPECT_EQ(tapes.songNames.Count(), 8);  // the album keeps its titles
    EXPECT_EQ(r.SignedLabel().EPs, records::Labelled({}).EPs + 1);
    EXPECT_EQ(r.SignedLabel().LPs, records::Labelled({}).LPs);
    EXPECT_EQ(r.g().Get<LabelDatabase>().LoadLabels()[0].EPs, records::Labelled({}).EPs);  // an offer counts nothing
    const auto notes = r.g().Get<NotificationDatabase>().Load();
    ASSERT_EQ(notes.Length(), 1u);
    EXPECT_EQ(notes[0].TextNotification, "Tapes");
    EXPECT_EQ(notes[0].DeleteDate, DateTime(2026, 1, 2));
    auto& hype = r.g().Get<HypeRepDatabase>();
    hype.Load();
    EXPECT_EQ(hype.HypeAmount, 2.0f);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(r.Draft("Song " + std::to_string(k)));
        EXPECT_FALSE(r.g().Prefs().HasKey("Song " + std::to_string(k) + "PrePromo_InstALB"));
    }
    EXPECT_TRUE(r.g().Prefs().HasKey("Single 1PrePromo_InstALB"));  // no release of its own
    EXPECT_FALSE(r.d.Visible("Panel36"));
    EXPECT_TRUE(r.d.Visible("Panel34"));
    EXPECT_EQ(r.Text("Panel34/AlbumList/List/Content/Released/Tile0/Name"), "Tapes");
}

TEST(AlbumRelease, NineTitlesAreAnLP) {
    AlbumRelease r;
    r.Album("Tapes", 1, 8);
    r.ScriptTrack();
    r.t.random().Float(0.025f).Float(2.0f);
    r.PressRelease();
    EXPECT_EQ(r.t.random().Remaining(), 0u);
    EXPECT_EQ(r.SignedLabel().LPs, records::Labelled({}).LPs + 1);
    EXPECT_EQ(r.SignedLabel().EPs, records::Labelled({}).EPs);
}

// ---------------------------------------------------------------- the album bonus

TEST(AlbumRelease, TheBonusSharesTheAlbumsStreamsAmongItsOwnTracksByExactName) {
    struct Case {
        const char* what;
        std::vector<float> shares;
        std::vector<SongReleased> others;  // beside the three tracks of 100,000
        std::vector<std::int64_t> gains;
        std::vector<std::array<std::int64_t, 4>> parts;
    };
    SongReleased linked = records::Released({.name = "Linked", .launch = {40000, 0, 0, 0}});
    linked.SingleInALB = Text("Tapes");
    const SongReleased otherCase = records::Released({.name = "Theirs", .album = "tapes", .launch = {100000, 0, 0, 0}});
    const std::vector<Case> cases{
        // 500,000 fans share 0.021 to 0.031 of the three tracks' 300,000.
        {"three tracks", {0.021f, 0.026f, 0.031f}, {}, {6300, 7800, 9300},
         {{{4032, 945, 378, 315}}, {{4992, 1170, 468, 390}}, {{5952, 1395, 558, 465}}}},
        // A linked single counts towards the total; another album's name in other letters does not.
        {"with a linked single and another album", {0.021f, 0.021f, 0.021f}, {linked, otherCase}, {7140, 7140, 7140},
         {{{4569, 1071, 428, 357}}, {{4569, 1071, 428, 357}}, {{4569, 1071, 428, 357}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlbumRelease r(500000);
        std::vector<SongReleased> table = c.others;
        for (const char* name : {"One", "Two", "Three"})
            table.push_back(records::Released({.name = name, .album = "Tapes", .launch = {70000, 17000, 7000, 6000}}));
        r.SaveReleases(table);
        r.OpenEditor("Tapes");
        for (float u : c.shares) r.t.random().Float(u);
        r.Switcher().CalculateALBBonus(Text("Tapes"));
        EXPECT_EQ(r.t.random().Remaining(), 0u);
        for (std::size_t k = 0; k < 3; ++k) {
            const SongReleased out = *r.Release(k == 0 ? "One" : k == 1 ? "Two" : "Three");
            EXPECT_EQ(out.AllStreams, 100000 + c.gains[k]) << k;
            const auto& p = c.parts[k];
            EXPECT_EQ(out.Streams, (Array<std::int64_t>{70000 + p[0], 17000 + p[1], 7000 + p[2], 6000 + p[3]})) << k;
        }
        for (const SongReleased& other : c.others) EXPECT_EQ(r.Release(other.SongName.ToString())->AllStreams, other.AllStreams);
    }
}

// ---------------------------------------------------------------- the flop step and a remix

TEST(AlbumRelease, TheAlbumsFlopStepIsSavedWithTheProfile) {
    AlbumRelease r(60000);  // over 50,000 fans a slump may start without a feat
    r.Album("Tapes", 3, 0);
    for (int k = 0; k < 3; ++k) {
        // Fan class 2 passes every hit row above 65; each track's flop draw of 1 (of 200) adds 4 points.
        r.t.random().Float(0.25f).Int(40).Int(1000).Int(500).Int(1).Int(50).Float(0.004f);
        r.t.random().Int(1);
        r.t.random().Int(70).Int(17).Int(7).Int(6);
    }
    r.t.random().Int(11);  // 11 is below the album's 12 points: a slump starts
    for (int k = 0; k < 3; ++k) r.t.random().Float(0.025f);
    r.t.random().Float(1.5f);
    r.PressRelease();
    EXPECT_EQ(r.t.random().Remaining(), 0u);
    EXPECT_TRUE(r.t.log().Has(LogLevel::Info, "ChanceFailYes2 = 12 / Chance2: 11"));
    r.t.Restart();
    auto& profile = r.t.game().Get<PlayerProfileDB>();
    profile.Load();
    EXPECT_EQ(profile.FailureStatus, 1);
    EXPECT_EQ(profile.FailureLevel, 0);
}

TEST(AlbumRelease, ARemixTrackMarksItsOriginal) {
    AlbumRelease r;
    const std::string title = "Night Drive<color=#D1E8FF> (Remix)</color>";
    r.SaveReleases({records::Released({.name = "Night Drive", .date = DateTime(2025, 11, 1), .launch = {70000, 17000, 7000, 6000}})});
    r.AddDrafts({records::Drafted({.name = title, .album = "Tapes", .remixed = "true", .quality = 5.5f})});
    r.SaveAlbums({AlbumPanels::Making("Tapes", {title, "Song 1", "Song 2"})});
    // Only the remix has a draft: rating 5.5 (band 5) takes 0.08 to 0.29 of the original's
    // 100,000; the hit range is ceil(1701 x 1.2) = 2042.
    r.t.random().Float(0.1f);
    r.t.random().Int(1000).Int(500).Int(1).Int(50).Float(0.004f).Int(70).Int(17).Int(7).Int(6);
    r.t.random().Float(0.025f).Float(2.0f);
    r.PressRelease();
    EXPECT_EQ(r.t.random().Remaining(), 0u);
    EXPECT_EQ(r.Release("Night Drive")->Remixed, "Remixed");
    const auto out = r.Release(title);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->Remixed, "Remixed");
    EXPECT_EQ(out->albumStatus, "Tapes");
    EXPECT_EQ(r.g().Get<ReleasesDatabase>().LoadSongs().Length(), 2u);  // the titles without a draft are skipped
}

// ---------------------------------------------------------------- the cover and a single release

TEST(AlbumRelease, TheCoverGoesOnTheAlbumAndItsTracksAndTheAlbumComesOutOnce) {
    AlbumRelease r;
    r.Album("Tapes", 3, 1);
    for (int k = 0; k < 3; ++k) r.ScriptTrack();
    r.t.random().Float(0.025f).Float(0.025f).Float(0.025f).Float(2.0f);
    r.PressRelease("ReleaseWithCover");
    ASSERT_TRUE(r.picker->pending) << "the gallery was asked";
    EXPECT_TRUE(r.d.Visible("Panel36"));  // until the gallery answers
    EXPECT_FALSE(r.d.Visible(r.Editor("ReleasePicker")));

    // A second press while the cover wait runs, and another once it is out: nothing more.
    const auto labels = r.t.ReadFile("LabelData1.dat"), notes = r.t.ReadFile("NotificationData1.dat");
    r.Switcher().NextSceneDate();
    EXPECT_FALSE(r.d.Visible(r.Editor("ReleasePicker")));
    r.Switcher().ReleaseAlbum(0);
    r.d.Tick(3);

    imaging::Image red;
    red.width = red.height = 8;
    for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
    r.t.WriteFile("pick.png", imaging::EncodePng(red).Value());
    r.t.random().Int(7);  // the photo's name: the moment and a number
    PhotoPick pick;
    pick.outcome = PhotoPick::Outcome::Picked;
    pick.path = r.t.dir() / "pick.png";
    r.picker->Answer(pick);
    r.d.Tick(6);
    EXPECT_TRUE(r.d.Visible("Panel34"));
    EXPECT_FALSE(r.Switcher().Releasing());

    const Text cover = r.Albums()[0].CoverName;
    EXPECT_NE(cover, "null");
    for (const char* track : {"Song 1", "Song 2", "Song 3"}) EXPECT_EQ(r.Release(track)->CoverName, cover) << track;
    EXPECT_EQ(r.Release("Single 1")->CoverName, "null");  // a linked single keeps its own

    r.Switcher().ReleaseAlbum(0);
    EXPECT_EQ(r.t.random().Remaining(), 0u);
    EXPECT_EQ(r.t.ReadFile("LabelData1.dat"), labels);
    EXPECT_EQ(r.t.ReadFile("NotificationData1.dat"), notes);
    EXPECT_EQ(r.g().Get<ReleasesDatabase>().LoadSongs().Length(), 4u);
    EXPECT_TRUE(r.t.log().Has(LogLevel::Warning, "Album 'Tapes' is already released"));
    // Shown again, its editor offers no release.
    r.OpenEditor("Tapes");
    EXPECT_FALSE(r.Interactable(r.Editor("Actions/Release")));
}

TEST(AlbumRelease, APhotoLoadedElsewhereWhileTheCoverIsPickedLeavesTheAlbumWaitingForItsOwnPick) {
    AlbumRelease r;
    auto& gallery = r.g().Get<GalleryManager>();
    gallery.clock = [] { return DateTime(2025, 12, 31, 10, 0, 0); };
    r.Album("Tapes", 3, 0);
    for (int k = 0; k < 3; ++k) r.ScriptTrack();
    r.t.random().Float(0.025f).Float(0.025f).Float(0.025f).Float(2.0f);
    r.PressRelease("ReleaseWithCover");
    ASSERT_TRUE(r.picker->pending) << "the gallery was asked";

    // Another page shows a stored photo meanwhile: that load ends, the pick has not answered.
    imaging::Image red;
    red.width = red.height = 8;
    for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
    gallery.Initialize();
    r.t.WriteFile("Photos/shown.jpg", imaging::EncodeJpeg(red, 80).Value());
    ui::Image* elsewhere = nullptr;
    {
        auto scope = r.u.Building();
        elsewhere = &r.u.SceneRoot().AddChild("Elsewhere").Add<ui::Image>();
    }
    gallery.LoadPhoto(*elsewhere, ::Text("shown"));
    r.d.Tick(3);
    EXPECT_TRUE(r.Switcher().Releasing());
    EXPECT_TRUE(r.d.Visible("Panel36"));
    EXPECT_EQ(r.Albums()[0].CoverName, "null");

    r.t.WriteFile("pick.png", imaging::EncodePng(red).Value());
    r.t.random().Int(7);  // the photo's name: the moment and a number
    r.picker->Answer(PhotoPick{PhotoPick::Outcome::Picked, r.t.dir() / "pick.png"});
    r.d.Tick(6);
    EXPECT_EQ(r.Albums()[0].CoverName, "20251231100000_7");
    EXPECT_EQ(r.Release("Song 1")->CoverName, "20251231100000_7");
    EXPECT_EQ(r.Release("Song 2")->CoverName, "20251231100000_7");
    EXPECT_EQ(r.Release("Song 3")->CoverName, "20251231100000_7");
    EXPECT_TRUE(r.d.Visible("Panel34"));
    EXPECT_FALSE(r.Switcher().Releasing());
}

}  // namespace
