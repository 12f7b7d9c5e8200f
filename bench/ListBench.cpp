// The song list on a long slot: opening it with 1,000 drafts, and one scrolled frame (update,
// layout and the draw list) with 10, 20 and 1,000 rows, which should cost the same. The
// released-songs list with 1,000 releases: opened whole, and its first page in faster mode.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "core/Kit.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "production/SongListScene.h"
#include "releases/ReleasedSongsList.h"
#include "support/Records.h"

namespace {

namespace fs = std::filesystem;

// A slot with that many drafts and the song list built on a hidden panel.
struct SongListSlot : BenchFolder {
    std::unique_ptr<ui::Ui> u;
    ui::Node* panel = nullptr;
    std::vector<ui::DrawItem> drawList;

    explicit SongListSlot(int drafts) : BenchFolder("chartbound-listbench-" + std::to_string(drafts)) {
        auto& songs = game->Get<SongDataManager>();
        songs.LoadSongsFromFile();
        for (int i = 0; i < drafts; ++i)
            songs.AddSong(records::Drafted({.name = "Draft " + std::to_string(i),
                                            .quality = static_cast<float>(i % 100) / 10.0f,
                                            .created = DateTime(2024, 1, 1).AddDays(i % 700)}));
        songs.SaveSongsToFile();
        u = std::make_unique<ui::Ui>(*game);
        {
            auto scope = u->Building();
            panel = &kit::Panel(u->SceneRoot(), "Panel9");
            SongListScene::Build(*panel);
        }
        u->Tick(1.0f / 60);
    }
    void Open() {
        panel->SetActive(true);
        u->Tick(1.0f / 60);
    }
    void Close() {
        panel->SetActive(false);
        u->Tick(1.0f / 60);
    }
    ui::ScrollRect& Scroll() { return panel->At("SongList/List").Require<ui::ScrollRect>(); }
};

void BM_SongListOpen(benchmark::State& state) {
    SongListSlot s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        s.Open();
        state.PauseTiming();
        s.Close();
        state.ResumeTiming();
    }
    state.counters["drafts"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SongListOpen)->Arg(1000)->Unit(benchmark::kMillisecond);

// A wheel notch a frame, down to the end of the list and back up again: every frame moves
// the list (ten rows overflow the view by a little only).
void BM_SongListScrolledFrame(benchmark::State& state) {
    SongListSlot s(static_cast<int>(state.range(0)));
    s.Open();
    ui::ScrollRect& scroll = s.Scroll();
    float direction = -1;
    std::size_t items = 0;
    for (auto _ : state) {
        const float before = scroll.VerticalNormalizedPosition();
        scroll.Wheel(direction);
        if (scroll.VerticalNormalizedPosition() == before) {
            direction = -direction;
            scroll.Wheel(direction);
        }
        s.u->Tick(1.0f / 60);
        s.u->CollectDrawList(s.drawList);
        items = s.drawList.size();
        benchmark::DoNotOptimize(s.drawList.data());
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["drawItems"] = static_cast<double>(items);
}
// Ten rows fit the screen, so their frame moves nothing; twenty scroll as a thousand do.
BENCHMARK(BM_SongListScrolledFrame)->Arg(10)->Arg(20)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A slot with that many releases (every third with a feat) and the full list of releases built
// on a hidden panel, in faster mode or not.
struct ReleaseListSlot : BenchFolder {
    std::unique_ptr<ui::Ui> u;
    ui::Node* panel = nullptr;

    ReleaseListSlot(int releases, bool fasterMode)
        : BenchFolder("chartbound-listbench-releases-" + std::to_string(releases) + (fasterMode ? "-paged" : "")) {
        std::vector<SongReleased> table;
        for (int i = 0; i < releases; ++i) {
            SongReleased s = records::Released({.name = "Release " + std::to_string(i),
                                                .date = DateTime(2020, 1, 1).AddDays(i % 1500),
                                                .feat1 = i % 3 == 0 ? "Mia" : ""});
            s.TotalStreams = static_cast<std::int64_t>(i) * 7919 % 5'000'000;
            table.push_back(std::move(s));
        }
        game->Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(table)));
        game->Prefs().SetInt("FasterMode", fasterMode ? 1 : 0);
        u = std::make_unique<ui::Ui>(*game);
        {
            auto scope = u->Building();
            panel = &kit::Panel(u->SceneRoot(), "Panel13");
            ReleasedSongsList::Build(*panel);
        }
        u->Tick(1.0f / 60);
    }
};

// Opening the list: the table read, sorted, and the rows in view built and laid out.
void BM_ReleasedSongsListOpen(benchmark::State& state) {
    ReleaseListSlot s(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        s.panel->SetActive(true);
        s.u->Tick(1.0f / 60);
        state.PauseTiming();
        s.panel->SetActive(false);
        s.u->Tick(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["releases"] = static_cast<double>(state.range(0));
    state.counters["fasterMode"] = static_cast<double>(state.range(1));
}
// The whole list at once (under 50 ms), and the first page of twenty in faster mode (under 5 ms).
BENCHMARK(BM_ReleasedSongsListOpen)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
