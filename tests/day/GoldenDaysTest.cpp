// Thirty whole days on a small charting catalogue, played in the phone scene with a seeded
// random source and a fixed event shuffle, must leave every file of the data folder byte for
// byte as the recorded ones in tests/fixtures/golden-30-days/. It guards the day's rules against
// changes that should not change a result (lookups, passes, logging).
//
// To record the files again after a change that is meant to change the results, run
//   CHARTBOUND_WRITE_GOLDEN=1 game_tests --gtest_filter='GoldenDays.*'
// which writes the folder afresh (the test then reports itself skipped); review the difference
// before keeping it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "career/EventData.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "platform/Files.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "sim/Charts.h"
#include "support/SampleSlot.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

namespace fs = std::filesystem;
using Snapshot = FolderFiles;

const fs::path kGoldenDir = fs::path(FIXTURE_DIR) / "golden-30-days";

// Every file of the data folder (the tables and the preferences), by name. Nothing the days
// write there depends on the wall clock.
Snapshot Files(const fs::path& dir) { return ReadFolder(dir); }

// Six singles (one remixed), two albums of four tracks, campaigns, videos, posts, beats, a
// tour and a contract; the launch streams are large enough for songs and albums to chart on
// all four services. Two rows repeat an earlier row's name, so every lookup by name must
// keep finding the first.
void WriteSlot(Game& game) {
    SampleSlot slot;
    slot.singles = 6;
    slot.albums = 2;
    slot.tracksPerAlbum = 4;
    slot.campaigns = 2;
    slot.videos = 2;
    slot.posts = 3;
    slot.beatsOnSale = 2;
    slot.tour = true;
    slot.label = true;
    slot.spreadDays = 40;
    slot.money = 1'000'000;
    slot.launchScale = 1000;
    slot.Write(game);

    auto& db = game.Get<ReleasesDatabase>();
    auto songs = db.LoadSongs();
    std::vector<SongReleased> rows = songs.Vec();
    SongReleased track = rows[7];  // "Album 1 - Track 1", released on its own as well
    ASSERT_EQ(track.SongName, "Album 1 - Track 1");
    track.albumStatus = Text("%singlestatus%");
    track.Streams = Array<std::int64_t>{3'500'000, 800'000, 390'000, 290'000};
    rows.push_back(std::move(track));
    SongReleased remixAgain = rows[5];  // the remix of "Single 5", a second time
    ASSERT_EQ(remixAgain.SongName, remix::Title("Single 5"));
    remixAgain.Streams = Array<std::int64_t>{100, 100, 100, 100};
    rows.push_back(std::move(remixAgain));
    db.SaveSongs(Array<SongReleased>(std::move(rows)));
}

TEST(GoldenDays, ThirtyDaysWriteTheRecordedTables) {
    TestGame t(30);
    WriteSlot(t.game());
    ui::Ui u(t.game());
    UiDriver d(u);
    scenes::StartGame(u, 1);
    d.Tick(2);
    for (int day = 0; day < 30; ++day) {
        if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");
        d.Press("NextDay");
        d.Tick(2);
    }
    EXPECT_FALSE(t.log().HasContaining(LogLevel::Error, ""));
    const Snapshot got = Files(t.dir());

    // The fixture does what it is for: songs and albums stand on every service's charts.
    auto& spot = t.game().Get<SpotChartDB>();
    spot.Load();
    auto& amazon = t.game().Get<AmazonChartDB>();
    amazon.Load();
    const auto rowsHeld = [](const Array<Text>& a) { return std::count_if(a.begin(), a.end(), [](const Text& n) { return !n.IsNull(); }); };
    EXPECT_GT(rowsHeld(spot.NameChart), 2);
    EXPECT_GT(rowsHeld(amazon.NameChartALB), 0);

    if (std::getenv("CHARTBOUND_WRITE_GOLDEN")) {
        fs::remove_all(kGoldenDir);
        fs::create_directories(kGoldenDir);
        for (const auto& [name, bytes] : got) files::WriteAtomic(kGoldenDir / name, bytes);
        GTEST_SKIP() << "recorded " << got.size() << " files in " << kGoldenDir;
    }
    ASSERT_TRUE(fs::is_directory(kGoldenDir)) << "nothing recorded; see the comment at the top of this file";
    const Snapshot want = Files(kGoldenDir);
    for (const auto& [name, bytes] : want) {
        auto it = got.find(name);
        if (it == got.end()) ADD_FAILURE() << name << " was not written";
        else EXPECT_TRUE(it->second == bytes) << name << " differs from the recorded file";
    }
    for (const auto& [name, bytes] : got) EXPECT_TRUE(want.count(name)) << name << " is new";
}

}  // namespace
