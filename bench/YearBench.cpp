// A whole career year on the late-game slot (1,000 releases): 365 days played as the player
// plays them, the next-day button pressed and the day summary closed, the awards of the new
// year seen and left, with labels, tours, beats, events and the year's end all running. One
// iteration is the year; each day is timed from the press to its summary on screen.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "LateGame.h"
#include "tools/screens/Steps.h"

namespace {

bool Shown(ui::Ui& u, const char* path) {
    std::string error;
    const ui::Node* n = screens::FindNode(u, path, error);
    return n && n->ActiveInHierarchy();
}

std::uintmax_t SlotBytes(const std::filesystem::path& dir) {
    std::uintmax_t bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) bytes += e.file_size();
    return bytes;
}

double PeakResidentBytes() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) * 1024.0;
}

void BM_CareerYearOn1000Releases(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> days;  // milliseconds
    double slotBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LateGame g("chartbound-yearbench");
        ui::Ui& u = *g.u;
        slotBytes = static_cast<double>(SlotBytes(g.dir));
        days.clear();
        std::string error;
        state.ResumeTiming();
        for (int day = 0; day < 365; ++day) {
            if (Shown(u, "Awards/Continue")) {
                screens::Press(u, "Awards/Continue", error);
                u.Tick(1.0f / 60);
                u.Tick(1.0f / 60);
            }
            if (Shown(u, "DaySummary") && !screens::Press(u, "DaySummary/Card/Close", error)) break;
            const auto start = Clock::now();
            if (!screens::Press(u, "NextDay", error)) break;
            for (int frame = 0; frame < 10 && !Shown(u, "DaySummary"); ++frame) u.Tick(1.0f / 60);
            days.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        if (days.size() < 365) {
            state.SkipWithError(("the year stopped after " + std::to_string(days.size()) + " days: " + error).c_str());
            return;
        }
    }
    std::vector<double> sorted = days;
    std::sort(sorted.begin(), sorted.end());
    const auto worst = std::max_element(days.begin(), days.end());
    state.counters["median_day_ms"] = sorted[sorted.size() / 2];
    state.counters["worst_day_ms"] = *worst;
    state.counters["worst_day"] = static_cast<double>(worst - days.begin() + 1);
    state.counters["slot_bytes"] = slotBytes;
    state.counters["peak_rss_bytes"] = PeakResidentBytes();
    state.counters["peak_per_slot_byte"] = PeakResidentBytes() / slotBytes;
}
BENCHMARK(BM_CareerYearOn1000Releases)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
