// PostViews: the views model the three social post creators share — the rating of a single or
// an album in production, the count drawn from the channel's band of that rating and its fan
// base, the photo feed's 0.9, the cut of a failure state — and the publishing of one post.
// All arithmetic is single precision; every range here includes both ends.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/AlbumData.h"
#include "core/HypeRepManager.h"
#include "core/SocialPosts.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/Text.h"

class RandomSource;
struct FansData;
class SongDataManager;

namespace post_views {

// One rating band: a factor of the base from factorLow to factorHigh and low to high more.
struct Band {
    float factorLow, factorHigh;
    std::int32_t low, high;
};
// Up to 2, 3, ..., 9, below 10, exactly 10.
using Bands = std::array<Band, 10>;

struct Channel {
    const Bands* bands;
    std::int64_t (*base)(const FansData&);
    bool photoFeed;  // the photo feed keeps 0.9 of the count
    float hypeMin, hypeMax;
};

// The SongOVR of the first song of that name in production (the song table is reloaded);
// nothing when there is none.
std::optional<float> SingleRating(Game& game, const Text& name);
// The first album of that name (the album table is reloaded), or nothing.
std::optional<AlbumData> FindAlbum(Game& game, const Text& name);
// The average SongOVR of the album's tracks in the song table as held; not a number when none
// of them is there.
float AverageRating(const SongDataManager& songs, const AlbumData& album);
// The album's average SongOVR over its tracks still in production (the album and song tables
// are reloaded); not a number when none is; nothing when there is no album of that name.
std::optional<float> AlbumRating(Game& game, const Text& name);

// ceil(R(factorLow, factorHigh) x base + k), k a whole number of [low, high]; 0 without a
// draw for a rating above 10 or not a number.
std::int64_t BandViews(RandomSource& random, const Bands& bands, float rating, std::int64_t base);

// In a failure state count := ceil(R x count) with the failure reduction of the level and the
// fans as held (a level still at 0 counts as 1); the profile is saved then. Out of one the
// count stands and nothing is written.
std::int64_t FailureCut(Game& game, std::int64_t count);

// A promotion post's count: loads the fans, draws from the rating's band, keeps 0.9 on the
// photo feed, then the failure cut.
std::int64_t PromotionViews(Game& game, const Channel& channel, float rating);

// A float rounded down to a whole count; not a number counts 0.
std::int64_t FloorCount(float v);

void LogCreateDate(Game& game, DateTime today);

// Numbers the post, appends it to its table and adds the channel's hype; no hype when the
// table could not be written. True when written.
template <class Store, class R>
bool Publish(Game& game, const Array<R>& loaded, R post, bool logId, float hypeMin, float hypeMax) {
    post.ID = social::NextId(loaded);
    if (logId) game.Logger().Info("ID: " + std::to_string(post.ID));
    if (!game.Get<Store>().Add(std::move(post))) return false;
    HypeRepManager::AddHype(game, hypeMin, hypeMax);
    return true;
}

// A promotion post about the single or the album of that name: its rating, the count drawn for
// it, the post `make(count, today)` published. False when there is no such release or the
// table was not written.
template <class Store, class Make>
bool PromotionPost(Game& game, const Channel& channel, const Text& name, bool album, Make make) {
    const auto posts = game.Get<Store>().LoadVideos();
    const DateTime today = Today(game);
    LogCreateDate(game, today);
    const auto rating = album ? AlbumRating(game, name) : SingleRating(game, name);
    if (!rating) return false;
    const std::int64_t count = PromotionViews(game, channel, *rating);
    return Publish<Store>(game, posts, make(count, today), !album, channel.hypeMin, channel.hypeMax);
}

}  // namespace post_views
