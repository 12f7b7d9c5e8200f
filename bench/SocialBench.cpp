// The social apps on a long slot (2,000 posts on each): opening an app, its table read and
// sorted, the header written and the rows in view bound and laid out, with the first page in
// faster mode and with the full list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "apps/InstManager.h"
#include "apps/TTsManager.h"
#include "apps/TwitManager.h"
#include "core/Kit.h"
#include "core/PlayerProfileDB.h"
#include "core/SocialPosts.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

namespace fs = std::filesystem;

// Fills a save slot with generated posts, builds one of three app screens over it and times each
// opening of that screen. SocialSlot saves the posts before it builds the app, so the app finds
// full tables from the start. Each timed pass shows the app and runs one frame, then hides it with
// the clock paused, so that the next pass is an opening again.
constexpr int kPosts = 2000;

struct SocialSlot : BenchFolder {
    std::unique_ptr<ui::Ui> u;
    ui::Node* app = nullptr;

    // The folder name carries the app and the mode, as in "chartbound-socialbench-0f", so the six
    // combinations do not share a slot.
    SocialSlot(int which, bool fasterMode)
        : BenchFolder("chartbound-socialbench-" + std::to_string(which) + (fasterMode ? "f" : "w")) {
        game->Prefs().SetInt("FasterMode", fasterMode ? 1 : 0);
        auto& profile = game->Get<PlayerProfileDB>();
        profile.Name = Text("Vera Nova");
        profile.Save();
        const DateTime day(2024, 1, 1);
        std::vector<InstPostReleased> photos;
        std::vector<TTsReleased> clips;
        std::vector<TwitPostReleased> murmurs;
        for (int i = 0; i < kPosts; ++i) {
            // Dates wrap after 400 days, so the table is not in date order and five posts share
            // each date: 0, 400, 800, 1200 and 1600 all fall on 1 January 2024.
            const DateTime date = day.AddDays(i % 400);
            photos.emplace_back(Text("Single " + std::to_string(i % 50)), 100, 37 * i, date, 1 + i % 5, i, Text(""));
            clips.emplace_back(Text("Single " + std::to_string(i % 50)), 100, 91 * i, 0, date, 1 + i % 3, i);
            murmurs.emplace_back(Text("Single " + std::to_string(i % 50)), 100, 53 * i, date, 0, i, Text("New music out now"));
        }
        game->Get<InstPostDatabase>().SaveInstPost(Array<InstPostReleased>(std::move(photos)));
        game->Get<TTsDatabase>().SaveTTs(Array<TTsReleased>(std::move(clips)));
        game->Get<TwitPostDatabase>().SaveTwitPost(Array<TwitPostReleased>(std::move(murmurs)));
        u = std::make_unique<ui::Ui>(*game);
        {
            auto scope = u->Building();
            ui::Node& screen = kit::Panel(u->SceneRoot(), "Screen", true);
            const auto back = [] {};
            // Only 0, 1 and 2 build an app; for any other value app stays null, and the benchmark
            // dereferences it.
            if (which == 0) app = &InstManager::Build(screen, 788, 84, back).node();
            if (which == 1) app = &TTsManager::Build(screen, 788, 84, back).node();
            if (which == 2) app = &TwitManager::Build(screen, 788, 84, back).node();
        }
        u->Tick(1.0f / 60);
    }
};

// range(0): 0 photo feed, 1 short videos, 2 microblog; range(1): faster mode.
void BM_SocialAppOpen(benchmark::State& state) {
    SocialSlot s(static_cast<int>(state.range(0)), state.range(1) == 1);
    for (auto _ : state) {
        s.app->SetActive(true);
        s.u->Tick(1.0f / 60);
        state.PauseTiming();
        s.app->SetActive(false);
        s.u->Tick(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["posts"] = kPosts;
    // The loop leaves the app hidden, so it is shown for one more frame before its rows are
    // counted.
    s.app->SetActive(true);
    s.u->Tick(1.0f / 60);
    state.counters["rowsBuilt"] = static_cast<double>(s.app->At("Main/List/Content").Children().size());
}
BENCHMARK(BM_SocialAppOpen)->ArgsProduct({{0, 1, 2}, {1, 0}})->ArgNames({"app", "faster"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
