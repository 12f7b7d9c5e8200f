// One simulated day on a late-game slot: 1,000 released rows (500 singles, 100 remixes, 50
// albums of 8 tracks), a dozen running campaigns, 20 videos, 300 posts, beats on sale, a tour
// and a label contract. Each iteration starts from the same saved
// slot, so every measured day is the same day.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <vector>

#include "core/ReleasesDatabase.h"
#include "platform/Files.h"
#include "platform/Game.h"
#include "platform/Random.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "sim/TimeManager.h"
#include "support/SampleSlot.h"

namespace {

namespace fs = std::filesystem;

struct LateGame {
    fs::path dir = fs::temp_directory_path() / "chartbound-daybench";
    std::unique_ptr<Game> game;
    std::unique_ptr<ui::Ui> u;
    TimeManager* engine = nullptr;
    std::map<fs::path, std::vector<std::uint8_t>> snapshot;

    LateGame() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        GameOptions o;
        o.dataDir = dir;
        o.assetsDir = ASSETS_DIR;
        o.random = std::make_unique<SystemRandom>(99);
        game = std::make_unique<Game>(std::move(o));
        SampleSlot slot;
        slot.singles = 500;  // every fifth has a remix: 600 rows
        slot.albums = 50;
        slot.tracksPerAlbum = 8;  // 400 rows
        slot.campaigns = 12;
        slot.videos = 20;
        slot.posts = 100;  // on each of the three apps: 300
        slot.beatsOnSale = 10;
        slot.tour = true;
        slot.label = true;
        slot.spreadDays = 900;
        slot.money = 1'000'000;
        slot.Write(*game);
        u = std::make_unique<ui::Ui>(*game);
        scenes::StartGame(*u, 1);
        u->Tick(0.02f);
        u->Tick(0.02f);
        engine = u->FindDeep("Wallet")->Get<TimeManager>();
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) snapshot[e.path()] = files::ReadAll(e.path()).value_or(std::vector<std::uint8_t>{});
    }
    ~LateGame() {
        u.reset();
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Restore() {
        for (const auto& [path, bytes] : snapshot) files::WriteAtomic(path, bytes);
    }
};

void BM_DayOn1000Releases(benchmark::State& state) {
    LateGame g;
    if (g.game->Get<ReleasesDatabase>().LoadSongs().Length() != 1000) {
        state.SkipWithError("the sample slot does not hold 1,000 releases");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        g.Restore();
        state.ResumeTiming();
        g.engine->OnButtonClick();
    }
}
BENCHMARK(BM_DayOn1000Releases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
