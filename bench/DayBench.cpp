// One simulated day on a late-game slot: 1,000 released rows (500 singles, 100 remixes, 50
// albums of 8 tracks), a dozen running campaigns, 20 videos, 300 posts, beats on sale, a tour
// and a label contract. Each iteration starts from the same saved
// slot, so every measured day is the same day.
#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "platform/Disk.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "sim/TimeManager.h"

namespace {

// `asOneStep`: the day as the game runs it, its writes held and committed as one step (each
// table staged and synced, the journal, the renames, the folder synced); otherwise each table
// is written and renamed on its own.
void RunDay(benchmark::State& state, const char* folder, bool asOneStep) {
    LateGame g(folder);
    TimeManager* engine = g.u->FindDeep("Wallet")->Get<TimeManager>();
    if (!g.Holds1000()) {
        state.SkipWithError("the sample slot does not hold 1,000 releases");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        g.Restore();
        state.ResumeTiming();
        if (!asOneStep) {
            engine->OnButtonClick();
            continue;
        }
        files::DiskStage stage(g.u->game().Files());
        engine->OnButtonClick();
        stage.Commit();
    }
}

void BM_DayOn1000Releases(benchmark::State& state) { RunDay(state, "chartbound-daybench", false); }
BENCHMARK(BM_DayOn1000Releases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DayOn1000ReleasesAsOneStep(benchmark::State& state) { RunDay(state, "chartbound-daybench-step", true); }
BENCHMARK(BM_DayOn1000ReleasesAsOneStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
