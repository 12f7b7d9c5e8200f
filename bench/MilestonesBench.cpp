// The career milestones on the late-game slot (100 to 20,000 released rows): a month's first
// day with the certification check over a catalogue that sells (every tenth release past
// 500,000, some past ten million), as one committed step like BM_DayAsOneStep of day_bench;
// the year-end ceremony judging the year when it shows; and the wiki page opening.
#include <benchmark/benchmark.h>

#include <string>

#include "LateGame.h"
#include "core/AudienceTables.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "day/TimeManager.h"
#include "platform/Disk.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

// The last day of June, a catalogue that sells, fans enough for the wiki, and some certified.
void Milestones(Game& g) {
    auto& p = g.Get<PlayerProfileDB>();
    p.Load();
    p.Date = DateTime(2024, 6, 30);
    p.Save();
    auto songs = g.Get<ReleasesDatabase>().LoadSongs();
    for (std::size_t i = 0; i < songs.Length(); ++i)
        songs[i].sales = i % 10 == 0 ? 400000 + static_cast<std::int64_t>(i) * 7919 % 12000000 : 1000;
    g.Get<ReleasesDatabase>().SaveSongs(songs);
    auto& fans = g.Get<FansDatabase>();
    fans.LoadData();
    fans.FansAmount = 4000000;
    fans.SaveData();
}

void BM_MonthStartAsOneStep(benchmark::State& state) {
    const int releases = static_cast<int>(state.range(0));
    LateGame g("chartbound-monthbench-" + std::to_string(releases), releases, Milestones);
    TimeManager* engine = g.u->FindDeep("Wallet")->Get<TimeManager>();
    for (auto _ : state) {
        state.PauseTiming();
        g.Restore();
        state.ResumeTiming();
        files::DiskStage stage(g.u->game().Files());
        engine->OnButtonClick();
        stage.Commit();
    }
    state.counters["releases"] = static_cast<double>(releases);
}

// Showing a panel of the phone scene, its screen reading what it shows.
void ShowPanel(benchmark::State& state, int panel, const char* name) {
    const int releases = static_cast<int>(state.range(0));
    LateGame g(std::string(name) + std::to_string(releases), releases, Milestones);
    auto& panels = g.u->game().Get<ScenesController::Statics>().scenesSt;
    if (panel != 45) g.u->FindDeep("Tab4")->Get<ui::Button>()->Click();
    for (auto _ : state) {
        state.PauseTiming();
        panels[static_cast<std::size_t>(panel)]->SetActive(false);
        g.Restore();
        state.ResumeTiming();
        panels[static_cast<std::size_t>(panel)]->SetActive(true);
    }
}

void BM_AwardsCeremony(benchmark::State& state) { ShowPanel(state, 45, "chartbound-ceremonybench-"); }
void BM_WikiPage(benchmark::State& state) { ShowPanel(state, 62, "chartbound-wikibench-"); }

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("releases")->Arg(100)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

BENCHMARK(BM_MonthStartAsOneStep)->Apply(Sizes);
BENCHMARK(BM_AwardsCeremony)->Apply(Sizes);
BENCHMARK(BM_WikiPage)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
