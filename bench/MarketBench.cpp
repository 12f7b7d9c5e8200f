// The marketplace app on a busy slot: the inbox opened on 500 conversations and the beats tab
// on 200 beats on sale, each table read, its rows built and laid out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "beats/ReruVeriDatabase.h"
#include "beats/ReruVeriManager.h"
#include "core/BeatDatabase.h"
#include "core/Kit.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/MarketplaceScreens.h"

namespace {

// Times two openings in the marketplace, each on a slot of its own. MarketSlot saves both tables
// first and builds the interface over them afterwards. An iteration opens its view and ticks one
// frame on the clock, then closes it and ticks again with the clock paused, so the next opening
// starts from a closed view.
constexpr int kMessages = 500, kBeats = 200;

struct MarketSlot : BenchFolder {
    std::unique_ptr<ui::Ui> u;
    ReruVeriManager* app = nullptr;
    ui::Node* panel = nullptr;

    MarketSlot() : BenchFolder("chartbound-marketbench") {
        const DateTime day(2024, 1, 1);
        std::vector<BeatData> beats;
        for (int i = 0; i < kBeats; ++i) {
            BeatData b(Text("Beat " + std::to_string(i)), Text("Trap"), {40, 40}, 40, 40, 30 + i % 60, day);
            b.Status = Text("sale");
            // Four rising prices, different for each beat: the first has 15, 40, 90 and 500, the
            // last (i = 199) 214, 239, 289 and 699.
            b.Prices = Array<std::int32_t>{15 + i, 40 + i, 90 + i, 500 + i};
            b.TotalPlays = 1000 * i;
            beats.push_back(std::move(b));
        }
        game->Get<BeatDatabase>().SaveBeats(Array<BeatData>(std::move(beats)));
        std::vector<ReruVeriData> messages;
        // Sender names run from user10 to user509, so no two conversations share one.
        for (int i = 0; i < kMessages; ++i)
            messages.emplace_back(game->Random(), Text("user" + std::to_string(10 + i)),
                                  Array<Text>{Text("Hi! Can you make a custom beat for $500?"), Text(""), Text(""), Text("")}, 500,
                                  Text("%order%"), 40, Text("Trap"), day, day.AddDays(28));
        game->Get<ReruVeriDatabase>().SaveMessages(Array<ReruVeriData>(std::move(messages)));
        u = std::make_unique<ui::Ui>(*game);
        {
            // The braces end the building scope before the first tick runs.
            auto scope = u->Building();
            panel = &kit::Panel(u->SceneRoot(), "Panel28", true);
            app = &BuildMarketplace(*panel, [] {});
        }
        u->Tick(1.0f / 60);
    }
};

void BM_InboxOpen(benchmark::State& state) {
    MarketSlot s;
    for (auto _ : state) {
        // Switches the inbox through the app itself; the panel's active state is left alone.
        s.app->OnMessages();
        s.u->Tick(1.0f / 60);
        state.PauseTiming();
        s.app->OffMessages();
        s.u->Tick(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["conversations"] = kMessages;
}
BENCHMARK(BM_InboxOpen)->Unit(benchmark::kMillisecond);

void BM_BeatsTabOpen(benchmark::State& state) {
    MarketSlot s;
    for (auto _ : state) {
        // Here the whole panel is switched instead, and the tick that follows is timed with it.
        s.panel->SetActive(true);
        s.u->Tick(1.0f / 60);
        state.PauseTiming();
        s.panel->SetActive(false);
        s.u->Tick(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["beats"] = kBeats;
}
BENCHMARK(BM_BeatsTabOpen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
