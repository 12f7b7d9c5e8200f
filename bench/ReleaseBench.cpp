// Releases on the late-game slot, every table write included, each iteration from the same
// slot: one single from the song workbench (the launch streams, the release table of 1,000
// rows read and written, the notification, hype, the draft's removal and the label's quota),
// and an album of 20 tracks from its editor (each track through the engine and into the
// table, the album bonus, the album table, the label's LP, and the way to the album list).
#include <benchmark/benchmark.h>

#include "LateGame.h"
#include "core/AlbumDataManager.h"
#include "core/HandOver.h"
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
        hand_over::kSelectedSongName.Write(game.Prefs(), "Bench Single");
        bench->SetActive(true);
        DateSwitcher& release = bench->Find("Workbench")->Require<DateSwitcher>();
        state.ResumeTiming();
        release.SaveReleaseDate(0);
    }
    if (game.Get<ReleasesDatabase>().LoadSongs().Length() != 1001) state.SkipWithError("the single was not released");
}
BENCHMARK(BM_ReleaseASingleOn1000Releases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReleaseA20TrackAlbumOn1000Releases(benchmark::State& state) {
    LateGame g("chartbound-albumbench");
    if (!g.HoldsReleases()) {
        state.SkipWithError("the sample slot does not hold 1,000 releases");
        return;
    }
    Game& game = *g.game;
    constexpr int kTracks = 20;
    const Text album("Bench Album");
    ui::Node* editor = game.Get<ScenesController::Statics>().scenesSt[panels::kAlbumEditor];
    g.u->FindDeep("Controller")->Require<ScenesController>().NextMenu(2);  // the Music tab, which the editor opens over
    for (auto _ : state) {
        state.PauseTiming();
        g.Restore();
        auto& drafts = game.Get<SongDataManager>();
        drafts.LoadSongsFromFile();
        List<Text> titles = List<Text>::New(), genres = List<Text>::New(), themes = List<Text>::New();
        for (int k = 1; k <= kTracks; ++k) {
            const std::string title = "Bench Track " + std::to_string(k);
            drafts.AddSong(records::Drafted({.name = title, .album = "Bench Album", .quality = 7.5f, .points = {60, 60}}));
            titles.Add(Text(title));
            genres.Add(Text("Pop"));
            themes.Add(Text("Love"));
        }
        drafts.SaveSongsToFile();
        game.Get<AlbumDataManager>().CreateAlbum(album, Text("01.06.2024"), titles, genres, themes, Text("Not released"), Text::Empty(),
                                                 {0, 0, 0, 0});
        hand_over::kSelectedAlbumName.Write(game.Prefs(), "Bench Album");
        editor->SetActive(false);
        editor->SetActive(true);
        DateSwitcher& release = editor->Find("AlbumEditor")->Require<DateSwitcher>();
        state.ResumeTiming();
        // As the release button runs it: one action, its tables committed together at its end.
        g.u->Dispatch("release", [&release] { release.ReleaseAlbum(0); });
    }
    if (game.Get<ReleasesDatabase>().LoadSongs().Length() != 1000 + kTracks) state.SkipWithError("the album was not released");
}
BENCHMARK(BM_ReleaseA20TrackAlbumOn1000Releases)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
