// One simulated day on a late-game slot of N released rows (100 to 20,000; at 1,000: 500
// singles, 100 remixes, 50 albums of 8 tracks, and the same mix at every size), a dozen running
// campaigns, 20 videos, 300 posts, beats on sale, a tour and a label contract. Each iteration
// starts from the same saved slot, so every measured day is the same day; a day that grows
// faster than the catalogue shows as a ratio between the sizes well above theirs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

#include "LateGame.h"
#include "day/TimeManager.h"
#include "platform/Disk.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WallMs() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// `asOneStep`: the day as the game runs it, its writes held and committed as one step (each
// table staged and synced, the journal, the renames, the folder synced); otherwise each table
// is written and renamed on its own. The slot's size is the benchmark's argument.
void RunDay(benchmark::State& state, const char* folder, bool asOneStep) {
    const int releases = static_cast<int>(state.range(0));
    LateGame g(std::string(folder) + "-" + std::to_string(releases), releases);
    TimeManager* engine = g.u->FindDeep("Wallet")->Get<TimeManager>();
    if (!g.HoldsReleases()) {
        state.SkipWithError("the sample slot does not hold its releases");
        return;
    }
    // As one step, the commit's share of the day: its wall clock and this thread's processor.
    double commitMs = 0, commitCpuMs = 0;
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
        const double wall = WallMs(), cpu = ThreadCpuMs();
        stage.Commit();
        commitMs += WallMs() - wall;
        commitCpuMs += ThreadCpuMs() - cpu;
    }
    state.counters["releases"] = static_cast<double>(releases);
    if (asOneStep) {
        state.counters["commit_ms"] = benchmark::Counter(commitMs, benchmark::Counter::kAvgIterations);
        state.counters["commit_cpu_ms"] = benchmark::Counter(commitCpuMs, benchmark::Counter::kAvgIterations);
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("releases")->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}

void BM_Day(benchmark::State& state) { RunDay(state, "chartbound-daybench", false); }
BENCHMARK(BM_Day)->Apply(Sizes);

void BM_DayAsOneStep(benchmark::State& state) { RunDay(state, "chartbound-daybench-step", true); }
BENCHMARK(BM_DayAsOneStep)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
