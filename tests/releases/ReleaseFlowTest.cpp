// Releasing from the workbenches: the release-date picker, a single's and a remix's release
// with every table they write, the cover picked on the way, and a release happening once.
#include <gtest/gtest.h>

#include "core/AudienceTables.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/LabelDatabase.h"
#include "core/NotificationData.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SoftwareIndex.h"
#include "core/Today.h"
#include "platform/Device.h"
#include "platform/Disk.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "platform/nrbf/Schema.h"
#include "platform/ui/Ui.h"
#include "production/UpgradeRemix.h"
#include "production/UpgradeSong.h"
#include "releases/DateSwitcher.h"
#include "support/HeldPicker.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"

namespace {

const DateTime kToday(2025, 12, 31);

// The numbered panels with both benches, on 31 December 2025, a catalogue of one release
// and 20,000 fans (fan class 2, too few for a slump to start without a feat).
struct Release : BenchPanels {
    HeldPicker* picker = nullptr;
    explicit Release(bool signedLabel = false) {
        SetToday(g(), kToday);
        Skills(30, 1, 50, 50);
        Studio(5, 5, 5, 5, 5, 5);  // rating 5: 50 studio points
        auto& fans = g().Get<FansDatabase>();
        fans.FansAmount = 20000;
        fans.SaveData();
        SaveReleases({records::Released({.name = "Night Drive", .date = DateTime(2025, 11, 1), .quality = 8.0f,
                                         .launch = {70000, 17000, 7000, 6000}})});
        if (signedLabel)
            g().Get<LabelDatabase>().SaveLabels(Array<LabelData>{records::Labelled({.status = "offer"}), records::Labelled({})});
        auto p = std::make_unique<HeldPicker>();
        picker = p.get();
        g().GetDevice().SetPhotoSource(std::move(p));
    }
    DateSwitcher& Switcher(int panel) {
        return d.Node("Panel" + std::to_string(panel) + (panel == panels::kSongWorkbench ? "/Workbench" : "/RemixBench")).Require<DateSwitcher>();
    }
    std::string Picker(int panel) { return "Panel" + std::to_string(panel) + (panel == panels::kSongWorkbench ? "/Workbench" : "/RemixBench") + "/ReleasePicker"; }
    Array<SongReleased> Releases() { return g().Get<ReleasesDatabase>().LoadSongs(); }
    // A single's draws with nothing to add: band 4 (rating 5), no hit, no listeners.
    void ScriptSingle(float fanShare, int hypeBase, int hit, int hit2) {
        t.random().Float(fanShare).Int(hypeBase);                 // the base
        t.random().Int(hit).Int(hit2).Int(1).Int(50);             // hit, hit2, lose, chanceFailure
        t.random().Float(0.004f);                                 // the listeners' share (of none)
        t.random().Int(70).Int(17).Int(7).Int(6);                 // the platforms' shares
        t.random().Float(1.0f);                                   // the hype the release brings
    }
};

// ---------------------------------------------------------------- the picker

TEST(ReleasePicker, TwentyEightDatesFromTomorrowAcrossTheNewYear) {
    Release r;
    r.AddDraft(records::Drafted({.name = "First", .quality = 5}));
    r.Open("First", panels::kSongWorkbench);
    DateSwitcher& s = r.Switcher(panels::kSongWorkbench);
    r.d.Press("Panel11/Workbench/Actions/Release");
    ASSERT_TRUE(r.d.Visible(r.Picker(panels::kSongWorkbench)));
    EXPECT_EQ(r.d.Text(r.Picker(panels::kSongWorkbench) + "/Card/Picker/Date"), "01.01.26");
    s.Previous();  // on the first date: nothing
    EXPECT_EQ(s.currentDate, DateTime(2026, 1, 1));
    for (int k = 0; k < 27; ++k) {
        r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/Picker/Next");
        r.d.Wait(0.2f);  // the press pulse ends
    }
    EXPECT_EQ(r.d.Text(r.Picker(panels::kSongWorkbench) + "/Card/Picker/Date"), "28.01.26");
    r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/Picker/Next");  // the 28th press: nothing, not even a pulse
    EXPECT_EQ(s.currentDate, DateTime(2026, 1, 28));
    EXPECT_EQ(s.RunningSequences(), 0u);
    EXPECT_EQ(s.datesToShow[27], "24.02.26");
    r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/Picker/Previous");
    EXPECT_EQ(s.currentDate, DateTime(2026, 1, 27));

    // Esc closes the picker first; hiding and showing the bench starts again at tomorrow and
    // forgets the feats chosen on it.
    r.u.Back();
    EXPECT_FALSE(r.d.Visible(r.Picker(panels::kSongWorkbench)));
    hand_over::kFeat1.Write(r.g().Prefs(), "Mira Vale");
    r.panel(panels::kSongWorkbench).SetActive(false);
    EXPECT_FALSE(hand_over::kFeat1.Has(r.g().Prefs()));
    r.panel(panels::kSongWorkbench).SetActive(true);
    EXPECT_EQ(s.currentDate, DateTime(2026, 1, 1));
}

// ---------------------------------------------------------------- a single

TEST(ReleaseSingle, EveryTableTheReleaseWrites) {
    Release r(true);
    r.AddDraft(records::Drafted({.name = "First", .quality = 5, .points = {50, 50}, .indexes = {0, 0, 0}}));
    r.Open("First", panels::kSongWorkbench);
    ASSERT_EQ(r.d.Text("Panel11/Workbench/Quality/Value"), "5.0");  // (5 + 5 + 5 + 5 + 5) / 5
    r.d.Press("Panel11/Workbench/Actions/Release");
    r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/Picker/Next");  // 2 January 2026
    // Rating 5 on standard: M = ceil(1671 x 1.2) = 2006; a hit draw of 1000 passes every row of
    // class 2, and a second draw of 500 brings no multiplier.
    r.ScriptSingle(0.25f, 40, 1000, 500);
    r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/Release");
    EXPECT_EQ(r.t.random().Remaining(), 0u);

    // 0.25 x 20,000 fans + 40 hype base = 5,040, split 70 / 17 / 7 / 6 %, each rounded up:
    // 0.7f x 5040 = 3528, 0.17f x 5040 = 856.8 -> 857, 0.07f x 5040 = 352.8 -> 353, 0.06f x 5040 = 302.4 -> 303.
    const auto releases = r.Releases();
    ASSERT_EQ(releases.Length(), 2u);
    const SongReleased& out = releases[1];
    EXPECT_EQ(out.SongName, "First");
    EXPECT_EQ(out.ReleaseDate, DateTime(2026, 1, 2));
    EXPECT_EQ(out.Streams, (Array<std::int64_t>{3528, 857, 353, 303}));
    EXPECT_EQ(out.AllStreams, 3528 + 857 + 353 + 303);
    EXPECT_EQ(out.TotalStreams, 0);
    EXPECT_EQ(out.Genre, "Pop");
    EXPECT_EQ(out.Remixed, "false");
    EXPECT_EQ(out.SongOVR, 5.0f);
    EXPECT_EQ(out.CoverName, "null");
    EXPECT_EQ(out.ListnsUnbaff, 1.0f);

    const auto notes = r.g().Get<NotificationDatabase>().Load();
    ASSERT_EQ(notes.Length(), 1u);
    EXPECT_EQ(notes[0].TextNotification, "First");
    EXPECT_EQ(notes[0].DeleteDate, DateTime(2026, 1, 3));  // gone the day after the release
    EXPECT_EQ(notes[0].status, 1);
    auto& hype = r.g().Get<HypeRepDatabase>();
    hype.Load();
    EXPECT_EQ(hype.HypeAmount, 1.0f);
    auto& profile = r.g().Get<PlayerProfileDB>();
    profile.Load();
    EXPECT_EQ(profile.FailureStatus, 0);
    const auto labels = r.g().Get<LabelDatabase>().LoadLabels();
    EXPECT_EQ(labels[0].Singles, 0);  // an offer counts nothing
    EXPECT_EQ(labels[1].Singles, 1);
    EXPECT_FALSE(r.Stored("First"));
    EXPECT_TRUE(r.d.Visible("Panel9"));
    EXPECT_FALSE(r.d.Visible("Panel11"));
}

TEST(ReleaseSingle, TheSoftwareBonusShowsOnTheBenchButNotInTheRecord) {
    Release r;
    r.g().Get<SoftwareIndex>().IndexSoftware = Text("2");
    r.g().Get<SoftwareIndex>().SaveData();
    r.Skills(30, 1, 100, 100);
    r.Studio(10, 10, 10, 10, 10, 10);
    r.AddDraft(records::Drafted({.name = "Top", .quality = 9.8f, .points = {100, 90}, .indexes = {0, 0, 0}}));
    r.Open("Top", panels::kSongWorkbench);
    ASSERT_EQ(r.d.Text("Panel11/Workbench/Quality/Value"), "9.8");
    r.d.Press("Panel11/Workbench/Actions/Release");
    // 9.8 + 0.3 is held at 10: band 10, fan share 0.44 to 0.68, hype base 100 to 139; rating 9.8
    // scales M by 0.94: ceil(1671 x 0.94) = 1571.
    r.t.random().Float(0.5f).Int(100);
    r.t.random().Int(1000).Int(500).Int(1).Int(50).Float(0.004f).Int(70).Int(17).Int(7).Int(6).Float(1.0f);
    UpgradeSong* bench = UpgradeSong::Current(r.g());
    r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/Release");
    EXPECT_EQ(r.t.random().Remaining(), 0u);
    EXPECT_EQ(bench->SongOVR, 10.0f);
    EXPECT_EQ(r.Releases()[1].SongOVR, 9.8f);
}

// ---------------------------------------------------------------- the cover

TEST(ReleaseCover, TheCoverWaitTakesThePicksAnswerAndTheReleaseHappensOnce) {
    struct Case {
        const char* what;
        bool picked;
    };
    for (const Case c : {Case{"picked", true}, Case{"cancelled", false}}) {
        SCOPED_TRACE(c.what);
        Release r;
        r.AddDraft(records::Drafted({.name = "First", .quality = 5, .points = {50, 50}}));
        r.AddDraft(records::Drafted({.name = "Second", .quality = 5, .points = {50, 50}}));
        r.Open("First", panels::kSongWorkbench);
        r.d.Press("Panel11/Workbench/Actions/Release");
        r.ScriptSingle(0.25f, 40, 1000, 500);
        r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/ReleaseWithCover");
        ASSERT_TRUE(r.picker->pending) << "the gallery was asked";
        // While the pick is open the bench stays, its picker closed, and nothing releases twice.
        EXPECT_TRUE(r.d.Visible("Panel11"));
        EXPECT_FALSE(r.d.Visible(r.Picker(panels::kSongWorkbench)));
        hand_over::kSelectedSongName.Write(r.g().Prefs(), "Second");
        r.Switcher(panels::kSongWorkbench).NextSceneDate();
        EXPECT_FALSE(r.d.Visible(r.Picker(panels::kSongWorkbench)));
        r.Switcher(panels::kSongWorkbench).SaveReleaseDate(0);
        r.d.Tick(3);
        EXPECT_EQ(r.Releases().Length(), 2u);
        EXPECT_TRUE(r.Stored("Second"));

        PhotoPick pick;
        if (c.picked) {
            imaging::Image red;
            red.width = red.height = 8;
            for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
            const auto file = r.t.dir() / "pick.png";
            r.t.WriteFile("pick.png", imaging::EncodePng(red).Value());
            pick.outcome = PhotoPick::Outcome::Picked;
            pick.path = file;
            r.t.random().Int(7);  // the photo's name: the moment and a number
        }
        r.picker->Answer(pick);
        r.d.Tick(6);
        const SongReleased out = r.Releases()[1];
        if (c.picked) EXPECT_NE(out.CoverName, "null");
        else EXPECT_EQ(out.CoverName, "null");
        EXPECT_TRUE(r.d.Visible("Panel9"));  // the panel switches once the pick has answered
        EXPECT_FALSE(r.Switcher(panels::kSongWorkbench).Releasing());
    }
}

// Two singles out with covers, one after the other. While the second one's pick is open a
// stored photo loads on another page, or another release screen goes: neither ends the wait,
// and the second single takes the photo picked for it, never the first one's.
TEST(ReleaseCover, EachSingleTakesThePhotoPickedForItWhateverTheGalleryDoesMeanwhile) {
    enum class Meanwhile { APhotoLoads, AReleaseScreenGoes };
    for (const Meanwhile meanwhile : {Meanwhile::APhotoLoads, Meanwhile::AReleaseScreenGoes}) {
        SCOPED_TRACE(meanwhile == Meanwhile::APhotoLoads ? "a photo loads" : "a release screen goes");
        Release r;
        auto& gallery = r.g().Get<GalleryManager>();
        gallery.clock = [] { return DateTime(2025, 12, 31, 10, 0, 0); };
        r.AddDraft(records::Drafted({.name = "First", .quality = 5, .points = {50, 50}}));
        r.AddDraft(records::Drafted({.name = "Second", .quality = 5, .points = {50, 50}}));
        const auto releaseWithCover = [&r](const std::string& name) {
            r.Open(name, panels::kSongWorkbench);
            r.d.Press("Panel11/Workbench/Actions/Release");
            r.ScriptSingle(0.25f, 40, 1000, 500);
            r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/ReleaseWithCover");
            EXPECT_TRUE(r.picker->pending) << "the gallery was asked for " << name;
        };
        const auto pick = [&r](int number) {
            imaging::Image red{8, 8, {}};
            for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
            r.t.WriteFile("pick.png", imaging::EncodePng(red).Value());
            r.t.random().Int(number);  // the photo's name: the moment and this number
            r.picker->Answer(PhotoPick{PhotoPick::Outcome::Picked, r.t.dir() / "pick.png"});
            r.d.Tick(6);
        };
        const auto cover = [&r](const std::string& name) {
            for (const auto& s : r.Releases())
                if (s.SongName == name) return s.CoverName.ToString();
            return std::string("no release");
        };

        releaseWithCover("First");
        pick(7);
        ASSERT_EQ(cover("First"), "20251231100000_7");
        ASSERT_TRUE(r.d.Visible("Panel9"));

        if (meanwhile == Meanwhile::AReleaseScreenGoes) {
            // Another release screen (an album editor's, say) comes and goes.
            {
                auto scope = r.u.Building();
                DateSwitcher::Build(r.u.SceneRoot().AddChild("OtherEditor"), nullptr, nullptr);
            }
            r.d.Tick();
            r.d.Node("OtherEditor").Destroy();
            r.d.Tick();
        }
        releaseWithCover("Second");
        if (meanwhile == Meanwhile::APhotoLoads) {
            ui::Image* elsewhere = nullptr;
            {
                auto scope = r.u.Building();
                elsewhere = &r.u.SceneRoot().AddChild("Elsewhere").Add<ui::Image>();
            }
            gallery.LoadPhoto(*elsewhere, ::Text("20251231100000_7"));
            r.d.Tick(3);
            EXPECT_TRUE(r.Switcher(panels::kSongWorkbench).Releasing()) << "the pick has not answered";
            EXPECT_TRUE(r.d.Visible("Panel11"));
            EXPECT_EQ(cover("Second"), "null");
        }
        pick(8);
        EXPECT_EQ(cover("Second"), "20251231100000_8");
        EXPECT_EQ(cover("First"), "20251231100000_7");
        EXPECT_TRUE(r.d.Visible("Panel9"));
        EXPECT_FALSE(r.Switcher(panels::kSongWorkbench).Releasing());
    }
}

// A crash at any write or rename while a release takes its cover leaves the release with
// the photo it names, or without a cover (a photo saved before the crash that no release
// names is only a spare file).
TEST(ReleaseCover, ACrashAnywhereWhileTheCoverIsAppliedKeepsAllOfItOrNone) {
    // Runs the release up to the gallery's answer; `hook` then sees every operation.
    const auto release = [](Release& r, const files::DiskFaultHook& hook) {
        r.AddDraft(records::Drafted({.name = "First", .quality = 5, .points = {50, 50}}));
        r.Open("First", panels::kSongWorkbench);
        r.d.Press("Panel11/Workbench/Actions/Release");
        r.ScriptSingle(0.25f, 40, 1000, 500);
        r.d.Press(r.Picker(panels::kSongWorkbench) + "/Card/ReleaseWithCover");
        imaging::Image red;
        red.width = red.height = 8;
        for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
        r.t.WriteFile("pick.png", imaging::EncodePng(red).Value());
        r.t.random().Int(7);
        r.d.Tick();
        r.g().Files().SetFaultHook(hook);
        PhotoPick pick;
        pick.outcome = PhotoPick::Outcome::Picked;
        pick.path = r.t.dir() / "pick.png";
        r.picker->Answer(pick);
        r.d.Tick(6);
    };
    // What the folder holds once the next start has finished or dropped a commit.
    const auto released = [](const std::filesystem::path& dir) {
        files::Disk(dir).Recover();
        const auto bytes = files::ReadAll(dir / "SongsReleased1.dat");
        return nrbf::DecodeArray<SongReleased>(*bytes);
    };
    int ops = 0;
    {
        Release r;
        release(r, [&ops](files::DiskOp, const std::filesystem::path&) {
            ++ops;
            return files::DiskFault::None;
        });
        ASSERT_EQ(r.Releases().Length(), 2u);
    }
    ASSERT_GE(ops, 3);  // the table: written, synced, renamed (the photo is on disk before it)
    int kept = 0, none = 0;
    for (int crashAt = 0; crashAt < ops; ++crashAt) {
        SCOPED_TRACE("a crash at operation " + std::to_string(crashAt));
        Release r;
        int op = 0;
        release(r, [&op, crashAt](files::DiskOp, const std::filesystem::path&) {
            return op++ == crashAt ? files::DiskFault::Crash : files::DiskFault::None;
        });
        // The release itself went out when it was chosen; the cover is the step that crashed.
        const auto songs = released(r.t.dir());
        ASSERT_EQ(songs.Length(), 2u);
        EXPECT_EQ(songs[1].SongName, "First");
        if (songs[1].CoverName == "null") {
            ++none;
        } else {
            EXPECT_TRUE(std::filesystem::exists(r.g().PhotosDir() / (songs[1].CoverName.ToString() + ".jpg")));
            ++kept;
        }
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(kept, 0);
}

// ---------------------------------------------------------------- a remix

TEST(ReleaseRemix, EveryTableTheReleaseWritesAndTheOriginalStaysMarked) {
    Release r(true);
    const std::string title = "Night Drive<color=#D1E8FF> (Remix)</color>";
    auto original = r.Releases();
    original[0].Remixed = Text("Remixed");
    r.SaveReleases(original.Vec());
    r.AddDraft(records::Drafted({.name = title, .genre = "Drill", .theme = "Money", .remixed = "true", .quality = 4.5f,
                                 .points = {0, 0, 80, 50}, .indexes = {0, 0}}));
    r.Open(title, panels::kRemixWorkbench);
    ASSERT_EQ(r.d.Text("Panel20/RemixBench/Quality/Value"), "3.3");  // (0 + 0 + 8 + 5) x 0.25 = 3.25 (3.3 midpoint up)
    r.d.Press("Panel20/RemixBench/Actions/Release");
    // Rating 3.25 (band 3): 0.06 to 0.24 of the original's 100,000 launch streams; 
    // the stored 4.5 scales the hit range by 1.4: ceil(1581 x 1.4) = 2214; the original is 60
    // days old on 31 December (0.80 to 0.82 of the base kept).
    r.t.random().Float(0.1f);                                 // the share of the original's streams
    r.t.random().Int(1000).Int(500).Int(1).Int(50);           // hit, hit2, lose, chanceFailure
    r.t.random().Float(0.004f);                               // the listeners' share
    r.t.random().Float(0.8f);                                 // the original's age
    r.t.random().Int(70).Int(17).Int(7).Int(6);
    r.t.random().Float(0.5f);                                 // hype
    r.d.Press(r.Picker(panels::kRemixWorkbench) + "/Card/Release");
    EXPECT_EQ(r.t.random().Remaining(), 0u);

    // ceil(0.1f x 100,000) = 10,000, kept x 0.8 = 8,000; split 5,600 + 1,360 + 560 + 480.
    const auto releases = r.Releases();
    ASSERT_EQ(releases.Length(), 2u);
    EXPECT_EQ(releases[0].Remixed, "Remixed");
    const SongReleased& out = releases[1];
    EXPECT_EQ(out.SongName, title);
    EXPECT_EQ(out.Genre, "Drill");  // the remix's own, not two preferences nothing writes
    EXPECT_EQ(out.Theme, "Money");
    EXPECT_EQ(out.Remixed, "Remixed");
    EXPECT_EQ(out.ReleaseDate, DateTime(2026, 1, 1));
    EXPECT_EQ(out.Streams, (Array<std::int64_t>{5600, 1360, 560, 480}));
    EXPECT_EQ(out.AllStreams, 8000);
    EXPECT_EQ(out.SongOVR, 4.5f);
    EXPECT_EQ(r.g().Get<NotificationDatabase>().Load().Length(), 1u);
    auto& hype = r.g().Get<HypeRepDatabase>();
    hype.Load();
    EXPECT_EQ(hype.HypeAmount, 0.5f);
    auto& profile = r.g().Get<PlayerProfileDB>();
    profile.Load();
    EXPECT_EQ(profile.FailureStatus, 0);  // no hit, no slump
    EXPECT_EQ(r.g().Get<LabelDatabase>().LoadLabels()[1].Singles, 0);  // a remix counts towards no quota
    EXPECT_FALSE(r.Stored(title));
    EXPECT_TRUE(r.d.Visible("Panel9"));
}

}  // namespace
