// PrePromoSteps: the step ladders of pre-release promotion — per channel and kind, the energy
// and the pre-promotion bonus of each step and the progress stored once the last one is
// taken — and the taking of a step against the stored tables. A single is a song in
// production; an album's bonus goes to each of its tracks still in production.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Array.h"
#include "platform/Text.h"

class Game;

namespace pre_promo {

// The channel numbers of the promotion screens.
enum Channel : int { kPhotoFeed = 0, kVideoSite = 1, kShortVideos = 2, kMicroblog = 3 };
inline constexpr int kChannels = 4;

struct Ladder {
    int steps;
    std::array<std::int32_t, 5> costs;
    std::array<float, 5> bonuses;
    // Stored once the last step is taken. Not always the number of steps: saved progress of
    // the photo feed and the microblog reads 5 and 6 for four and five steps.
    std::int32_t done;
};

const Ladder& SingleLadder(int channel);
const Ladder& AlbumLadder(int channel);
// The channel's entry in PrePromoPoints: 0 photo feed, 1 short videos, 2 video site, 3 microblog.
int ProgressIndex(int channel);

// The stored progress of the channel; 0 when the array is missing or too short.
std::int32_t Progress(const Array<std::int32_t>& points, int channel);
// The progress after step `step` of the ladder.
std::int32_t After(const Ladder& ladder, int step);

// Takes step `step` of the channel for the single of that name: the song table is reloaded,
// the bonus added, the progress stored and saved, then the energy spent. Refused (false,
// nothing changed) when the energy is short, when the step is not the channel's next one or
// when no song in production has the name.
bool TakeSingleStep(Game& game, const Text& name, int channel, int step);
// Likewise for the album of that name, against the album and song tables as stored now.
bool TakeAlbumStep(Game& game, const Text& name, int channel, int step);

}  // namespace pre_promo
