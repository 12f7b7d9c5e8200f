// A whole career year on the late-game slot (1,000 releases): 365 days played as the player
// plays them, the next-day button pressed and the day summary closed, the awards of the new
// year seen and left, with labels, tours, beats, events and the year's end all running. One
// iteration is the year; each day is timed from the press to its summary on screen.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LateGame.h"
#include "core/Today.h"
#include "day/TimeManager.h"
#include "platform/Disk.h"
#include "platform/ui/Widgets.h"
#include "tools/screens/Steps.h"

namespace {

bool Shown(ui::Ui& u, const char* path) {
    std::string error;
    const ui::Node* n = screens::FindNode(u, path, error);
    return n && n->ActiveInHierarchy();
}

// The slot's tables; the spares a commit leaves beside them (".staged") are not the slot's.
std::uintmax_t SlotBytes(const std::filesystem::path& dir) {
    std::uintmax_t bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file() && !files::IsHeldName(e.path().filename().native())) bytes += e.file_size();
    return bytes;
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
double StatusBytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) * 1024.0;
    return 0;
}

// This thread's processor time in milliseconds: a day's own work, without the waits for the
// disk's syncs that its commit makes.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool Pressable(ui::Ui& u, const char* path) {
    std::string error;
    const ui::Node* n = screens::FindNode(u, path, error);
    const auto* b = n ? n->Get<ui::Button>() : nullptr;
    return b && b->Interactable();
}

// The process's peak resident size starts again from what it holds now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_CareerYearOn1000Releases(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> days, cpu;  // milliseconds: wall clock, processor
    double slotBytes = 0, startBytes = 0, startFileBytes = 0, daysPlayed = 0;
    DateTime firstDay;
    double peakSoFar = 0;
    int peakDay = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LateGame g("chartbound-yearbench");
        ui::Ui& u = *g.u;
        // The awards reload the phone scene, engine and all: the game's date is read instead.
        auto& statics = g.game->Get<TimeManager::Statics>();
        const DateTime first = Today(*g.game);
        firstDay = first;
        slotBytes = static_cast<double>(SlotBytes(g.dir));
        days.clear();
        cpu.clear();
        std::string error;
        ResetPeak();
        peakSoFar = 0;
        peakDay = 0;
        startBytes = StatusBytes("VmRSS");
        startFileBytes = StatusBytes("RssFile");
        state.ResumeTiming();
        for (int day = 0; day < 365; ++day) {
            // The summary first: on the new year's day it sits over the awards.
            if (Shown(u, "DaySummary")) {
                if (!screens::Press(u, "DaySummary/Card/Close", error)) break;
                u.Tick(1.0f / 60);
            }
            if (Shown(u, "Awards/Continue")) {
                // Continue takes a press once the winners are revealed.
                for (int frame = 0; frame < 1200 && !Pressable(u, "Awards/Continue"); ++frame) u.Tick(1.0f / 60);
                if (!screens::Press(u, "Awards/Continue", error)) break;
                u.Tick(1.0f / 60);
                u.Tick(1.0f / 60);
            }
            // The button's own path, so that the clock times the press and not the search.
            const ui::Node* button = screens::FindNode(u, "NextDay", error);
            if (!button) break;
            const std::string nextDay = button->Path();
            const auto start = Clock::now();
            const double cpuStart = CpuMs();
            if (!screens::Press(u, nextDay, error)) break;
            // The day runs on the next frame; its summary then shows its figures.
            for (int frame = 0; frame < 10 && statics.end != 1; ++frame) u.Tick(1.0f / 60);
            u.Tick(1.0f / 60);
            days.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            cpu.push_back(CpuMs() - cpuStart);
            // The day that took the peak to where it ends (read after the day's clock stopped).
            if (const double hwm = StatusBytes("VmHWM"); hwm > peakSoFar) {
                peakSoFar = hwm;
                peakDay = day + 1;
            }
            if (statics.end != 1) {
                error = "a day did not end";
                break;
            }
        }
        daysPlayed = (Today(*g.game) - first).Days();
        if (days.size() < 365 || daysPlayed != 365) {
            state.SkipWithError(("the year stopped after " + std::to_string(days.size()) + " presses and " + std::to_string(static_cast<int>(daysPlayed)) + " days: " + error).c_str());
            return;
        }
    }
    std::vector<double> sorted = days;
    std::sort(sorted.begin(), sorted.end());
    const auto worst = std::max_element(days.begin(), days.end());
    const double peak = StatusBytes("VmHWM");
    state.counters["median_day_ms"] = sorted[sorted.size() / 2];
    state.counters["worst_day_ms"] = *worst;
    state.counters["worst_day"] = static_cast<double>(worst - days.begin() + 1);
    state.counters["days"] = daysPlayed;
    std::vector<double> sortedCpu = cpu;
    std::sort(sortedCpu.begin(), sortedCpu.end());
    state.counters["median_day_cpu_ms"] = sortedCpu[sortedCpu.size() / 2];
    state.counters["worst_day_cpu_ms"] = sortedCpu.back();
    const auto worstCpu = std::max_element(cpu.begin(), cpu.end());
    const DateTime worstCpuDate = firstDay.AddDays(static_cast<int>(worstCpu - cpu.begin()) + 1);
    state.counters["worst_cpu_date_mmdd"] = worstCpuDate.Month() * 100 + worstCpuDate.Day();
    const DateTime worstDate = firstDay.AddDays(static_cast<int>(worst - days.begin()) + 1);
    state.counters["worst_date_mmdd"] = worstDate.Month() * 100 + worstDate.Day();
    const DateTime peakDate = firstDay.AddDays(peakDay);
    state.counters["peak_date_mmdd"] = peakDate.Month() * 100 + peakDate.Day();
    state.counters["slot_bytes"] = slotBytes;
    state.counters["peak_rss_bytes"] = peak;
    // The program's own code and data files come into memory as the days first run them; they
    // are the same for any slot and stay, so they are counted apart from what the year holds.
    const double fileRise = StatusBytes("RssFile") - startFileBytes;
    state.counters["code_pages_rise_bytes"] = fileRise;
    state.counters["peak_rss_rise_per_slot_byte"] = (peak - startBytes) / slotBytes;
    // What the year held at its peak above what the started scene held, per byte of the slot.
    state.counters["peak_rise_per_slot_byte"] = (peak - startBytes - fileRise) / slotBytes;
}
BENCHMARK(BM_CareerYearOn1000Releases)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
