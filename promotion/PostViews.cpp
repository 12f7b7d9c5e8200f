// PostViews: the views model of the social post creators.
#include "promotion/PostViews.h"

#include <cmath>
#include <limits>

#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/PlayerProfileDB.h"
#include "core/SongDataManager.h"
#include "platform/Random.h"
#include "promotion/VideoLaunch.h"
#include "releases/LaunchEngine.h"

namespace post_views {

namespace {
float F(std::int64_t v) { return static_cast<float>(v); }
}  // namespace

std::int64_t FloorCount(float v) { return launch::CeilStreams(std::floor(v)); }

// A null name is caught before View is called on it, and ends like an unknown one.
std::optional<float> SingleRating(Game& game, const Text& name) {
    auto& songs = game.Get<SongDataManager>();
    songs.LoadSongsFromFile();
    const SongData* song = name.IsNull() ? nullptr : songs.FindSong(name.View());
    if (!song) return std::nullopt;
    return song->SongOVR;
}

// Find points into the local array, so the album is returned by value; a pointer would dangle.
std::optional<AlbumData> FindAlbum(Game& game, const Text& name) {
    const Array<AlbumData> albums = game.Get<AlbumDataManager>().Load();
    if (const AlbumData* album = AlbumDataManager::Find(albums, name)) return *album;
    return std::nullopt;
}

// Each track counts the first song of its name, so a track listed twice weighs twice. Tracks
// without a song are left out of the divisor: ratings 6 and 8 with a third track missing average
// 7, not 4.67.
float AverageRating(const SongDataManager& songs, const AlbumData& album) {
    float sum = 0;
    std::int32_t counted = 0;
    if (!album.songNames.IsNull() && !songs.songsList.IsNull())
        for (const Text& track : album.songNames)
            for (const SongData& song : songs.songsList)
                if (song.songName == track && !track.IsNull()) {
                    sum += song.SongOVR;
                    ++counted;
                    break;
                }
    // Not a number still fills the optional in AlbumRating, so such an album gets a post with a
    // count drawn as 0, while an unknown album gets none.
    if (counted == 0) return std::numeric_limits<float>::quiet_NaN();
    return sum / static_cast<float>(counted);
}

std::optional<float> AlbumRating(Game& game, const Text& name) {
    const auto album = FindAlbum(game, name);
    if (!album) return std::nullopt;
    auto& songs = game.Get<SongDataManager>();
    songs.LoadSongsFromFile();
    return AverageRating(songs, *album);
}

std::int64_t BandViews(RandomSource& random, const Bands& bands, float rating, std::int64_t base) {
    const int b = launch::RatingBand(rating);
    if (b == 0) return 0;
    // Bands are numbered from 1 and 0 means none, hence the early return above and the shift here.
    const Band& band = bands[static_cast<std::size_t>(b - 1)];
    const float factor = random.Range(band.factorLow, band.factorHigh);
    // The + 1 lets high itself be drawn. With a base of 1,000, a factor of 0.0204 and k = 3, the
    // sum 23.4 rounds up to 24.
    const std::int32_t k = random.Range(band.low, band.high + 1);
    return launch::CeilStreams(factor * F(base) + static_cast<float>(k));
}

std::int64_t FailureCut(Game& game, std::int64_t count) {
    auto& profile = game.Get<PlayerProfileDB>();
    profile.Load();
    if (profile.FailureStatus == 0) return count;
    // The raised level is written back to the profile, so the save below stores it along with the
    // state.
    if (profile.FailureLevel == 0) profile.FailureLevel = 1;
    count = video_launch::CalculateDeubuffFail(game.Random(), count, profile.FailureLevel, game.Get<FansDatabase>().FansAmount);
    profile.Save();
    return count;
}

std::int64_t PromotionViews(Game& game, const Channel& channel, float rating) {
    // The fans are loaded first because both the base and the failure cut read this same held
    // table.
    auto& fans = game.Get<FansDatabase>();
    fans.LoadData();
    std::int64_t count = BandViews(game.Random(), *channel.bands, rating, channel.base(fans));
    // Rounding up keeps a small count alive: 1 stays 1, and 101 becomes 91. The failure cut then
    // works on this reduced count.
    if (channel.photoFeed) count = launch::CeilStreams(F(count) * 0.9f);
    return FailureCut(game, count);
}

void LogCreateDate(Game& game, DateTime today) { game.Logger().Info("createDate: " + today.ToString("dd.MM.yyyy")); }

}  // namespace post_views
