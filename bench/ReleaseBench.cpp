// One single released from the song workbench on the late-game slot: the launch streams, the
// release table of 1,000 rows read and written, the notification, hype, the draft's removal
// and the label's quota, every table write included. Each iteration starts from the same slot.
#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "releases/DateSwitcher.h"
#include "support/Records.h"

namespace {

void BM_ReleaseASingleOn1000Releases(benchmark::State& state) {
    LateGame g("chartbound-releasebench");
    if (!g.HoldsReleases()) {
        state.SkipWithError("the sample slot does not hold 1,000 releases");
        return;
    }
    Game& game = *g.game;
    ui::Node* bench = game.Get<ScenesController::Statics>().scenesSt[panels::kSongWorkbench];
    g.u->FindDeep("Controller")->Require<ScenesController>().NextMenu(1);  // the Studio tab, which the bench opens over
    for (auto _ : state) {
        state.PauseTiming();
        g.Restore();
        auto& drafts = game.Get<SongDataManager>();
        drafts.LoadSongsFromFile();
        drafts.AddSong(records::Drafted({.name = "Bench Single", .quality = 7.5f, .points = {60, 60}}));
        drafts.SaveSongsToFile();
        game.Prefs().SetString("SelectedSongName", "Bench Single");
        bench->SetActive(true);
        DateSwitcher& release = bench->Find("Workbench")->Require<DateSwitcher>();
        state.ResumeTiming();
        release.SaveReleaseDate(0);
    }
    if (game.Get<ReleasesDatabase>().LoadSongs().Length() != 1001) state.SkipWithError("the single was not released");
}
BENCHMARK(BM_ReleaseASingleOn1000Releases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
