// LaunchEngine: the launch streams a single, a remix or an album track starts with, as plain
// rules over an explicit working state, plus thin helpers that read the run's stores for the
// release flows. The hit and flop draws that run between these steps are in HitDraws.h.
//
// A release runs, in this order: the base (StartStreams, StartStreamsRemix, StartStreamsAlbum
// or StartStreamsRemixInALB), PrePromoBonus, ChanceHit, ListenerStreams, the flop step,
// DampStreams or DampRemixStreams, and SplitStreams.
//
// Draws: R(a, b) is RandomSource::Range of integers (b excluded), U(a, b) the float range (both
// included). Every product is a float product, as the game has always computed them.
//
// Sections: working state - base streams - promotion, listeners, damping, split - reading the
// run's stores.
#pragma once

#include <array>
#include <cstdint>

#include "platform/DateTime.h"
#include "platform/Text.h"

class Game;
class RandomSource;

namespace launch {

// ---------------------------------------------------------------- working state

// What one release builds; the release screen owns one and every release overwrites it.
struct LaunchState {
    std::int64_t AllStreams = 0;               // the launch streams being built
    std::array<std::int64_t, 4> Streams{};     // per platform, filled by the split
    float BuffStreamsAlb = 1;                  // difficulty multiplier, taken once per album
    float hypeBonusALB = 1;                    // hype multiplier, taken once per album
    std::int32_t chanceFailure = 0;            // the release's failure draw, R(1, 101)
    std::int32_t FailureChance = 0;            // album: points towards a deeper failure level
    std::int32_t FailureStatusChance = 0;      // album: points towards entering a failure
    float ListnsUnbaff = 1;                    // written into the release record only
};

// Difficulty as the profile stores it; any other value plays as standard.
inline constexpr std::int32_t kEasy = -1;
inline constexpr std::int32_t kStandard = 0;
inline constexpr std::int32_t kHard = 1;

// A float count rounded up to whole streams; not a number counts 0 and the ends of the range
// hold, so a damaged store can never make the conversion undefined.
std::int64_t CeilStreams(float v);

// ---------------------------------------------------------------- base streams

// The rating band 1..10 (2 and below is 1, 10 exactly is 10); 0 for a rating above 10 or not
// a number.
int RatingBand(float rating);

// 1.2 easy, 1 standard, 0.85 hard.
float LoadBuffStreams(std::int32_t difficulty);
// From hype 0..100: m = hype / 200 + 1, then m + 21 (m - 1) standard, m + 35 (m - 1) easy, m hard.
float LoadBuffHype(float hype, std::int32_t difficulty);

struct SingleInputs {
    float rating = 0;              // the rating the song workbench shows
    Text software;                 // the chosen music software, "0" to "2"
    std::int64_t fans = 0;
    float hype = 0;
    std::int32_t difficulty = kStandard;
    std::int64_t featPrice1 = 0;
    std::int64_t featPrice2 = 0;
};
// AllStreams := fan term + hype term + feat term, drawn in that order. Returns the rating the
// workbench is to show from now on: the software bonus added, at most 10. A rating that is not
// a number gives 0 streams and draws nothing.
float StartStreams(LaunchState& state, RandomSource& random, const SingleInputs& in);

struct AlbumTrackInputs {
    float rating = 0;              // the track's own rating
    Text software;
    std::int64_t fans = 0;
    std::int64_t featPrice1 = 0;
    std::int64_t featPrice2 = 0;
};
// As a single, with the album's feat multipliers and the hype term
// trunc(BuffStreamsAlb x R(hype base) x hypeBonusALB) from the multipliers the album took.
void StartStreamsAlbum(LaunchState& state, RandomSource& random, const AlbumTrackInputs& in);

struct RemixInputs {
    float rating = 0;                  // the remix's rating; no software bonus
    std::int64_t originalStreams = 0;  // the original's launch streams
    bool originalHasFeat1 = false;     // the original already has an artist in that slot
    bool originalHasFeat2 = false;
    std::int64_t featPrice1 = 0;       // the remix record's fees
    std::int64_t featPrice2 = 0;
};
// AllStreams := ceil(U(share) x original's streams + U(feat) x fees), one ceiling over the sum;
// a slot the original already fills earns nothing. A rating above 10 or not a number gives 0.
void StartStreamsRemix(LaunchState& state, RandomSource& random, const RemixInputs& in);
// The same for a remix released as an album track: the album shares of band 10, and above a
// rating of 8 both fees count whatever the original holds.
void StartStreamsRemixInALB(LaunchState& state, RandomSource& random, const RemixInputs& in);

// ---------------------------------------------------------------- promotion, listeners, damping, split

// Below 99 a share of the streams (p / 200); above 99 a flat draw by tier; 99 itself and
// nothing at all add nothing.
void PrePromoBonus(LaunchState& state, RandomSource& random, float prePromo);

// The main service's listeners tune in: x = floor(U(0.003, 0.006) x listeners) is added, and
// ListnsUnbaff is 1 - 0.998 k with k = x / AllStreams in whole numbers (1 when x is 0, and k is
// 0 while AllStreams is 0).
void ListenerStreams(LaunchState& state, RandomSource& random, std::int64_t allListeners);

// The damping of large fan bases: 1 up to 10,000,000 fans, down to 0.25 above 250,000,000.
float DebuffFans(std::int64_t fans);
// What a remix keeps by its original's age in whole days (negative while the original is due).
float UnbuffRemixDays(RandomSource& random, std::int32_t days);
// Whole days from the original's release to today, negative while the original is due.
std::int32_t RemixAgeDays(DateTime originalRelease, DateTime today);
// AllStreams := ceil(DebuffFans(fans) x AllStreams).
void DampStreams(LaunchState& state, std::int64_t fans);
// AllStreams := ceil(DebuffFans(fans) x UnbuffRemixDays(days) x AllStreams).
void DampRemixStreams(LaunchState& state, RandomSource& random, std::int64_t fans, std::int32_t days);

// Streams[i] := ceil(p_i / 100 x AllStreams), the shares drawn as R(64, 75), R(15, 20), R(6, 9),
// R(5, 8) in platform order.
void GeneratePlatformStreams(LaunchState& state, RandomSource& random);
// The split, then AllStreams := the sum of the four platforms.
void SplitStreams(LaunchState& state, RandomSource& random);

// ---------------------------------------------------------------- reading the run's stores
// Each reads what the release flows have loaded (fans, profile, software, the song list as
// held), loads what the release itself loads, and draws from the run's random source.

// The single on the song workbench, found by its title in the song list as held; loads the
// hype store. Returns the rating the workbench is to show (see above); a title that is not
// in the list earns no feat streams.
float StartStreams(Game& game, LaunchState& state, const Text& title, float shownRating);
// Reloads the song list; a title without a song leaves AllStreams as it is.
void StartStreamsAlbum(Game& game, LaunchState& state, const Text& title);
// The remix named by hand_over::kSelectedSongName (reloaded song list) and its original named by
// hand_over::kSelectedOriginalName (the releases); either missing leaves AllStreams as it is.
void StartStreamsRemix(Game& game, LaunchState& state, float remixRating);
// A remix track by its full title, its original by the text before the title's colour tag;
// either missing leaves AllStreams as it is.
void StartStreamsRemixInALB(Game& game, LaunchState& state, const Text& title);
// The song of that title in the song list as held; none adds nothing.
void PrePromoBonus(Game& game, LaunchState& state, const Text& title);
// From the profile and the hype store as held.
float LoadBuffStreams(Game& game);
float LoadBuffHype(Game& game);
// An album release takes its two multipliers once and starts its failure points at 0.
void BeginAlbumRelease(Game& game, LaunchState& state);
// Loads the listener store.
void ListenerStreams(Game& game, LaunchState& state);
void DampStreams(Game& game, LaunchState& state);
// The original's age is counted to today's date.
void DampRemixStreams(Game& game, LaunchState& state, DateTime originalRelease);
void SplitStreams(Game& game, LaunchState& state);

}  // namespace launch
