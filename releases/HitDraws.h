// HitDraws: the draws that can make a release a hit and that move the artist into, deeper
// into and out of a failure state, as plain rules over the launch state and the profile's two
// failure values, plus thin helpers that load and save the profile as the release flows need.
//
// Sections: the failure state - hit draws - flop steps - reading the run's stores.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Text.h"
#include "releases/LaunchEngine.h"

class Game;
class Log;
class RandomSource;

namespace launch {

// ---------------------------------------------------------------- the failure state

// The profile's failure values: status 0 none, 1 to 3 growing severity; level 0 to 5.
struct FailureState {
    std::int32_t FailureStatus = 0;
    std::int32_t FailureLevel = 0;
    friend bool operator==(const FailureState&, const FailureState&) = default;
};

// The cut of the failure reduction table for a level and fan count, or nothing for level 0
// and levels above 5 (no draw then). Launches, posts and videos are all cut by it.
std::optional<float> FailureReduction(RandomSource& random, std::int32_t level, std::int64_t fans);

// ---------------------------------------------------------------- hit draws

// The base chance range of each kind of release; a larger range makes hits rarer.
inline constexpr std::int32_t kSingleHitRange = 1671;
inline constexpr std::int32_t kRemixHitRange = 1581;
inline constexpr std::int32_t kAlbumTrackHitRange = 1701;

// trunc(base x 0.75) easy, trunc(base x 1.15) hard, the base on standard.
std::int32_t LoadChancesHit(std::int32_t base, std::int32_t difficulty);
// M: the difficulty's range scaled by the rating (x 2 below 2 down to x 0.9 at 10), rounded up.
std::int32_t HitRange(std::int32_t base, float rating, std::int32_t difficulty);
// 1 below 10,000 fans, 2 below 150,000, 3 below 2,000,000, 4 below 10,000,000, 5 below
// 25,000,000, 6 from there on.
std::int32_t FanClass(std::int64_t fans);

// After a hit: a failure ends with 83 in 100; without one, chanceFailure below the threshold
// starts one (status 3 and 2 only when limitation is 0).
void FailureStatus(FailureState& failure, RandomSource& random, std::int32_t chanceFailure, std::int32_t threshold,
                   std::int32_t limitation);
// Adds or multiplies the hit of the row the draws pick and, on a hit row, runs FailureStatus.
// Class 6 may then be cut by the lose draw, hit or not. True when a hit row ran FailureStatus,
// that is when the profile is to be saved.
bool CalculateStreamsHit(LaunchState& state, RandomSource& random, FailureState& failure, std::int32_t hit,
                         std::int32_t hit2, std::int32_t lose, std::int32_t fanClass);
// Draws hit = R(1, M), hit2 = R(1, ceil(M x 0.43)), lose = R(1, ceil(M x 0.2)) and
// chanceFailure = R(1, 101), in that order, and applies them. True as CalculateStreamsHit.
bool ChanceHit(LaunchState& state, RandomSource& random, FailureState& failure, std::int32_t base, float rating,
               std::int32_t difficulty, std::int64_t fans);

// ---------------------------------------------------------------- flop steps

// AllStreams := ceil(cut x AllStreams) with the failure reduction of the level; unchanged at
// level 0 and above 5.
void CalculateDeubuffFail(LaunchState& state, RandomSource& random, std::int32_t level, std::int64_t fans);
// The flop step of a single or remix. In a failure the level deepens (0 to 1 at once, then by 1
// with 11 in 100 up to 5), the draw is logged and this release is cut; out of one, a release
// with a featured artist starts one with 39 in 1000, and one without with 27 in 1000 from
// 50,001 fans. True when the profile is to be saved.
bool FailureDebuff(FailureState& failure, LaunchState& state, RandomSource& random, Log& log, bool featured,
                   std::int64_t fans);
// The flop step of one album track: adds to the album's failure points, then cuts the track by
// the current level.
void CalculateChanceDebuffALB(LaunchState& state, RandomSource& random, const FailureState& failure, bool featured,
                              std::int64_t fans);
// Once per album, after its tracks: the points decide a deeper level, or the start of a failure
// from 50,001 fans. The decision is logged.
void FailureDebuffALB2(FailureState& failure, LaunchState& state, RandomSource& random, Log& log, std::int64_t fans);

// ---------------------------------------------------------------- reading the run's stores

// Loads the profile (the failure step reads the saved state), reads the difficulty from it and
// the fans as held, and saves the profile when a hit row moved the failure state.
void ChanceHit(Game& game, LaunchState& state, std::int32_t base, float rating);
// Loads the profile and saves it when the flop step says so. feat is the song's Feat1; empty
// or missing means no featured artist.
void FailureDebuff(Game& game, LaunchState& state, const Text& feat);
// Reads the profile as the album flow loaded it; saves nothing.
void CalculateChanceDebuffALB(Game& game, LaunchState& state, const Text& feat);
// Changes the profile as held; the album flow saves it right after.
void FailureDebuffALB2(Game& game, LaunchState& state);

}  // namespace launch
