// VideoLaunch: the launch views of a released video — the base of a music video from its
// song's streams and rating or of a custom video from the video-service fans, the budget's
// bonus, the reach among fans and listeners, a percentile roll, the cut of a failure state and
// the decay by the song's age. Each step is a plain rule in single precision that takes the
// run's random source; LaunchViews runs them in their order against the run's stores.
#pragma once

#include <cstdint>

#include "core/SongReleased.h"
#include "platform/DateTime.h"

class Game;
class RandomSource;
struct VideosReleased;

namespace video_launch {

// The budget's bonus factor: 0 for no budget, else drawn from the range of the budget's tier.
float FoundBonusBudget(RandomSource& random, std::int64_t budget);

struct Start {
    float multiplier = 0;
    std::int64_t views = 0;
};
// A music video: the bonus first, then (with streams) a share of the streams by the rating.
Start StartViews(RandomSource& random, std::int64_t streamsSong, std::int64_t budget, float songOVR);
// A custom video: the bonus, then a share of the video-service fans and 10 to 20 more.
Start StartViewsCustom(RandomSource& random, std::int64_t budget, std::int64_t fansYT);

// The streams a music video starts from: the song's own, plus 0.4 % of its platform totals
// when those are more than a hundred times as many.
std::int64_t StreamsSong(const SongReleased& song);
// Whole days from the song's release to today; negative while the song is still to come.
std::int32_t DaysSince(DateTime release, DateTime today);
// The age factor: 1 on the release day and the day before, less and less after, next to
// nothing for a video out days before its song.
float BaffSongDays(RandomSource& random, std::int32_t days);

// views + ceil(5-7 % of the video-service fans + 1-2 % of the listeners).
std::int64_t Reach(RandomSource& random, std::int64_t views, std::int64_t fansYT, std::int64_t allListeners);
// A roll of 0 to 100 that may cut (0-36) or lift (37-39) the views.
std::int64_t PercentileRoll(RandomSource& random, std::int64_t views);
// An album teaser's roll: the same tiers, cutting deeper and lifting higher.
std::int64_t PercentileRollAlbum(RandomSource& random, std::int64_t views);
// The failure reduction of the level; levels outside 1 to 5 leave the views as they are.
std::int64_t CalculateDeubuffFail(RandomSource& random, std::int64_t views, std::int32_t level, std::int64_t fans);

// ---- teasers: released at once when the video-site promotion ends
// A single's teaser: a share of the video-service fans and a few more by the rating's row, and
// a multiple of the first feat's fee when there is one; 0 for a rating above 10.
std::int64_t TeaserViews(RandomSource& random, float songOVR, std::int64_t featPrice1, std::int64_t fansYT);
// An album's teaser by the average rating of its tracks in production; 0 for an average above
// 10 or none (not a number).
std::int64_t AlbumTeaserViews(RandomSource& random, float average, std::int64_t fansYT);
// views + ceil(3-6 % of the video-service fans + 0.5-1 % of the listeners).
std::int64_t TeaserReach(RandomSource& random, std::int64_t views, std::int64_t fansYT, std::int64_t allListeners);
// An album teaser reaches 10-20 % further: ceil(R(1.1, 1.2) x views).
std::int64_t AlbumTeaserLift(RandomSource& random, std::int64_t views);

// The whole computation for a video being released: reads the song (music videos), the fans,
// the listeners and the profile, adds hype, and saves the profile when a failure cut the views.
// A music video whose song is gone starts from no streams at factor 1.
std::int64_t LaunchViews(Game& game, const VideosReleased& video);

}  // namespace video_launch
