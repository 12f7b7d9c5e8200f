// BeatStudioRules: the beat studio's rules as plain functions — the production tiers and their
// labels, the points and the rating, the cost of an upgrade step and its gain, the price
// entry, the launch plays of a beat put on sale with its hit draw, and the table's order.
//
// Every rounding is in single precision where the game has always rounded so; stored beats
// rely on the values (15 points, not 14, for samples 0.2 with plugins 1.2).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/BeatData.h"

class Log;
class RandomSource;

namespace beat_studio {

// ------------------------------------------------------------ making a beat
struct Tier {
    const char* label;
    float value;
    std::int32_t price;
};
inline constexpr int kTiers = 10;
inline constexpr std::int32_t kNewBeatEnergy = 40;
// Samples, plugins and the rented studios. Studio tier 0 is the home studio: its label and
// value come from the studio's level. Tier 8 counts 9.2, as stored beats were made with it.
extern const std::array<Tier, kTiers> kSamples;
extern const std::array<Tier, kTiers> kPlugins;
extern const std::array<Tier, kTiers> kStudios;
// "MY STUDIO (x.x)": the level rounded up to a tenth.
std::string HomeStudioLabel(std::string_view caption, float level);
// "$1,990".
std::string PriceText(std::int64_t dollars);

// ceil((samples + plugins) x 10) and ceil(studio x 10), in single precision.
std::int32_t SoftwarePoints(float samples, float plugins);
std::int32_t StudioPoints(float studio);
// ceil(sum / 5) in single precision; the five points of a beat (melody and mastering 0 when new).
std::int32_t Rating(std::int32_t production, std::int32_t software, std::int32_t studio, std::int32_t melody, std::int32_t mastering);
// Why a new beat cannot be paid for: nothing, the money, the energy or both.
struct Shortage {
    bool money = false, energy = false;
    bool Any() const { return money || energy; }
};
Shortage NewBeatShortage(std::int64_t cost, std::int64_t money, std::int32_t energy);

// ------------------------------------------------------------ upgrading a beat
inline constexpr std::int32_t kMaxPoints = 100;
// The energy of the next step of a bar: 1 below 10 points, else ceil(points x 0.2).
std::int32_t EnergyCost(std::int32_t points);
// One step's gain by the production skill (one draw).
std::int32_t UpgradeGain(RandomSource& random, std::int32_t skill);

// ------------------------------------------------------------ pricing
// What a price entry shows and means after an edit: its digits as "$1 234" (French groups,
// no-break spaces) and the price; empty and 0 without digits or past 32 bits.
struct PriceEntry {
    std::string text;
    std::int32_t price = 0;
};
PriceEntry ReadPrice(std::string_view typed);
// Each price of 0 takes the recommended one.
std::array<std::int32_t, 4> ConfirmedPrices(std::array<std::int32_t, 4> typed, const std::array<std::int32_t, 4>& recommended);

// ------------------------------------------------------------ launch plays
// The hype factor of a launch: m = hype / 200 + 1, raised by difficulty (standard 21 x, easy
// 35 x the part above 1; hard, or an unknown difficulty, m alone).
float HypeBonus(float hype, std::int32_t difficulty);
// The damping of a large audience: 1 up to 5,000, down to 0.48 above 5,000,000.
float AudienceDamping(std::int64_t audience);
// The audience: the marketplace followers and a hundredth of all fans (single precision).
std::int64_t Audience(std::int64_t followers, std::int64_t fans);
// floor(D x (b x (ceil(u x A) + ceil(H x n)))), with the bonus b and the draws n and u by rating.
std::int64_t LaunchPlays(RandomSource& random, float ovr, std::int64_t audience, float hype);
// The hit draw's range by difficulty: easy x 0.75, hard x 1.15 (truncated).
std::int32_t HitRange(std::int32_t range, std::int32_t difficulty);
// The hit draw: may add plays (a hit) or scale them (a flop or a small lift); none from 100,000
// followers. Logs the range and the two draws.
std::int64_t HitDraw(RandomSource& random, Log& log, std::int64_t plays, float ovr, std::int64_t followers, std::int32_t difficulty);
inline constexpr std::int32_t kHitRange = 1131;

// A beat moved to the front of the table, the others in their order; false when it was first
// (or is not in the table).
bool MoveToFront(std::vector<BeatData>& beats, std::size_t index);

}  // namespace beat_studio
