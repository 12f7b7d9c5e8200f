// The phone scene's preload on the late-game slot (1,000 releases, 50 albums): the release and
// album tables read and the seven catalogue lists filled, as the scene's first frame does it
// (covers load a frame later and are not in it); and the whole scene opened, for scale.
#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "core/AlbumDataManager.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "releases/PreloadManager.h"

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

}  // namespace

BENCHMARK_MAIN();
