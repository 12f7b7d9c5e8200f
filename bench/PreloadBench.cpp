// The phone scene's preload on the late-game slot (1,000 releases, 50 albums): the release and
// album tables read and the seven catalogue lists filled, as the scene's first frame does it
// (covers load a frame later and are not in it); and the whole scene opened, for scale, on it
// and on the 20,000-release slot, with the first streaming app's main page there.
#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "core/AlbumDataManager.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "releases/PreloadManager.h"
#include "tools/screens/Steps.h"

namespace {

void BM_PreloadCatalogueOn1000Releases(benchmark::State& state) {
    LateGame g("chartbound-preloadbench");
    if (!g.HoldsReleases()) {
        state.SkipWithError("the sample slot does not hold 1,000 releases");
        return;
    }
    Game& game = *g.game;
    PreloadManager& preload = g.u->FindDeep("Preload")->Require<PreloadManager>();
    for (auto _ : state) {
        preload.allAlbums = game.Get<AlbumDataManager>().Load();
        preload.allSongs = game.Get<ReleasesDatabase>().LoadSongs();
        preload.PopulateSpotify();
        preload.PopulateSpotifyALB();
        preload.PopulateApple();
        preload.PopulateAppleALB();
        preload.PopulateAmazon();
        preload.PopulateYTMusic();
        preload.PopulateYTMusicALB();
    }
    state.counters["rows"] = static_cast<double>(PreloadManager::ListSt(game, 4)->Entries().size());
}
BENCHMARK(BM_PreloadCatalogueOn1000Releases)->Unit(benchmark::kMillisecond);

void BM_OpenThePhoneSceneOn1000Releases(benchmark::State& state) {
    LateGame g("chartbound-preloadbench-scene");
    for (auto _ : state) {
        g.u->LoadScene(1);
        g.u->Tick(1.0f / 60);  // the scene is built at the end of this frame
        g.u->Tick(1.0f / 60);  // its first frame: the preload
    }
}
BENCHMARK(BM_OpenThePhoneSceneOn1000Releases)->Unit(benchmark::kMillisecond);

// The big slot: the scene with its preload, and the first streaming app's main page opened
// from the phone's home screen (its first frame; the way back is not timed).
void BM_OpenThePhoneSceneOn20000Releases(benchmark::State& state) {
    LateGame g("chartbound-preloadbench-scene-20000", 20000);
    for (auto _ : state) {
        g.u->LoadScene(1);
        g.u->Tick(1.0f / 60);
        g.u->Tick(1.0f / 60);
    }
    state.counters["rows"] = static_cast<double>(PreloadManager::ListSt(*g.game, 4)->Entries().size());
}
BENCHMARK(BM_OpenThePhoneSceneOn20000Releases)->Unit(benchmark::kMillisecond);

void BM_OpenTheStreamingPageOn20000Releases(benchmark::State& state) {
    LateGame g("chartbound-preloadbench-stream-20000", 20000);
    ui::Ui& u = *g.u;
    std::string error;
    if (!screens::Press(u, "Tab3", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < 30; ++i) u.Tick(1.0f / 60);
    for (auto _ : state) {
        if (!screens::Press(u, "Phone/Screen/Home/Apps/Soundtide", error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        u.Tick(1.0f / 60);
        state.PauseTiming();
        if (!screens::Press(u, "Phone/Screen/Soundtide/Header/Back", error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        u.Tick(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheStreamingPageOn20000Releases)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
