// PrePromoSteps: the promotion ladders and the taking of a step.
#include "promotion/PrePromoSteps.h"

#include <string>

#include "core/AlbumDataManager.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"

namespace pre_promo {

namespace {

// By channel number: photo feed, video site, short videos, microblog.
constexpr Ladder kSingles[kChannels] = {
    {4, {10, 20, 20, 10}, {0.5f, 0.5f, 0.5f, 0.5f}, 5},
    {3, {20, 20, 75}, {0.5f, 0.5f, 2.0f}, 3},
    {3, {20, 20, 20}, {0.5f, 0.5f, 0.5f}, 3},
    {4, {10, 20, 20, 10}, {0.5f, 0.5f, 0.5f, 0.5f}, 5},
};
constexpr Ladder kAlbums[kChannels] = {
    {5, {10, 20, 20, 20, 10}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 6},
    {4, {20, 20, 20, 75}, {0.5f, 0.5f, 0.5f, 2.0f}, 4},
    {4, {20, 20, 20, 20}, {0.5f, 0.5f, 0.5f, 0.5f}, 4},
    {5, {10, 20, 20, 20, 10}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 6},
};
constexpr int kProgressIndex[kChannels] = {0, 2, 1, 3};

bool ValidChannel(int channel) { return channel >= 0 && channel < kChannels; }

std::string Number(float v) { return NumberFormat::ToString(v); }

// The progress array with the channel's entry set; a missing or short array grows to four.
void SetProgress(Array<std::int32_t>& points, int channel, std::int32_t value) {
    if (points.IsNull()) points = Array<std::int32_t>(std::vector<std::int32_t>(4, 0));
    const auto at = static_cast<std::size_t>(ProgressIndex(channel));
    if (points.Length() <= at) points.Resize(4);
    points[at] = value;
}

void LogAfter(Game& game, const Ladder& ladder, int step, std::int32_t value) {
    if (step + 1 < ladder.steps) game.Logger().Info("ok");
    else game.Logger().Info(std::to_string(value) + " / i: " + std::to_string(step));
}

// The common test of a step: a known channel, a step of the ladder that is the next one and
// the energy it takes.
bool MayTake(Game& game, const Ladder& ladder, const Array<std::int32_t>& points, int channel, int step) {
    if (step < 0 || step >= ladder.steps) return false;
    if (Progress(points, channel) != step) return false;
    return game.Get<Wallet>().energy() >= ladder.costs[static_cast<std::size_t>(step)];
}

}  // namespace

const Ladder& SingleLadder(int channel) { return kSingles[ValidChannel(channel) ? channel : 0]; }
const Ladder& AlbumLadder(int channel) { return kAlbums[ValidChannel(channel) ? channel : 0]; }
int ProgressIndex(int channel) { return kProgressIndex[ValidChannel(channel) ? channel : 0]; }

std::int32_t Progress(const Array<std::int32_t>& points, int channel) {
    const auto at = static_cast<std::size_t>(ProgressIndex(channel));
    if (points.IsNull() || points.Length() <= at) return 0;
    return points[at];
}

std::int32_t After(const Ladder& ladder, int step) { return step + 1 < ladder.steps ? step + 1 : ladder.done; }

bool TakeSingleStep(Game& game, const Text& name, int channel, int step) {
    if (!ValidChannel(channel) || name.IsNull()) return false;
    const Ladder& ladder = SingleLadder(channel);
    auto& songs = game.Get<SongDataManager>();
    songs.LoadSongsFromFile();
    SongData* song = songs.FindSong(name.View());
    if (!song || !MayTake(game, ladder, song->PrePromoPoints, channel, step)) return false;
    const auto k = static_cast<std::size_t>(step);
    game.Logger().Info("PrePromo = " + Number(song->PrePromo));
    song->PrePromo += ladder.bonuses[k];
    game.Logger().Info("PrePromo = " + Number(song->PrePromo));
    const std::int32_t after = After(ladder, step);
    SetProgress(song->PrePromoPoints, channel, after);
    LogAfter(game, ladder, step, after);
    // Progress that could not be written is not paid for.
    if (!songs.SaveSongsToFile()) return false;
    game.Get<Wallet>().SubtractEnergy(ladder.costs[k]);
    return true;
}

bool TakeAlbumStep(Game& game, const Text& name, int channel, int step) {
    if (!ValidChannel(channel) || name.IsNull()) return false;
    const Ladder& ladder = AlbumLadder(channel);
    // The tables as stored now: another screen may have changed them since this one opened.
    auto& store = game.Get<AlbumDataManager>();
    Array<AlbumData> albums = store.Load();
    AlbumData* album = albums.IsNull() ? nullptr : AlbumDataManager::Find(albums, name);
    if (!album || !MayTake(game, ladder, album->PrePromoPoints, channel, step)) return false;
    const auto k = static_cast<std::size_t>(step);
    auto& songs = game.Get<SongDataManager>();
    songs.LoadSongsFromFile();
    if (!album->songNames.IsNull()) {
        for (const Text& track : album->songNames) {
            SongData* song = track.IsNull() ? nullptr : songs.FindSong(track.View());
            if (!song) continue;  // released meanwhile: no longer promoted here
            song->PrePromo += ladder.bonuses[k];
            game.Logger().Info("PrePromo: " + Number(song->PrePromo));
        }
        if (!songs.SaveSongsToFile()) return false;
    }
    const std::int32_t after = After(ladder, step);
    SetProgress(album->PrePromoPoints, channel, after);
    LogAfter(game, ladder, step, after);
    if (!store.Save(albums)) return false;
    game.Get<Wallet>().SubtractEnergy(ladder.costs[k]);
    return true;
}

}  // namespace pre_promo
