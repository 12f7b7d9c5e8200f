// LateGame: the benchmarks' late-game slot.
#include "LateGame.h"

#include "core/ReleasesDatabase.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/Scenes.h"
#include "support/SampleSlot.h"

namespace fs = std::filesystem;

// Writes a generated slot through the game, lets the adjust callback change it, then starts the
// phone scene and copies the folder's files into memory. The copy is taken after two ticks, so
// whatever the scene writes while starting is part of what Restore puts back. HoldsReleases reads
// the table again to check that the row mix adds up.
LateGame::LateGame(const std::string& name, int rows, std::function<void(Game&)> adjust) : BenchFolder(name, std::make_unique<SystemRandom>(99)), releases(rows) {
    SampleSlot slot;
    slot.singles = releases / 2;  // every fifth has a remix: 600 rows of 1,000
    slot.albums = releases / 20;
    slot.tracksPerAlbum = 8;  // 400 rows of 1,000
    slot.campaigns = 12;
    slot.videos = 20;
    slot.posts = 100;  // on each of the three apps: 300
    slot.beatsOnSale = 10;
    slot.tour = true;
    slot.label = true;
    slot.spreadDays = 900;
    slot.money = 1'000'000;
    slot.Write(*game);
    if (adjust) adjust(*game);
    u = std::make_unique<ui::Ui>(*game);
    scenes::StartGame(*u, 1);
    u->Tick(0.02f);
    u->Tick(0.02f);
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) snapshot[e.path()] = files::ReadAll(e.path()).value_or(std::vector<std::uint8_t>{});
}

void LateGame::Restore() {
    // Rewrites just the captured paths; a file created since the snapshot stays in the folder.
    for (const auto& [path, bytes] : snapshot) files::WriteAtomic(path, bytes);
}

bool LateGame::HoldsReleases() const {
    return game->Get<ReleasesDatabase>().LoadSongs().Length() == static_cast<std::size_t>(releases);
}
