// FeatLaunch: the launch of the single an artist's feat request becomes when the player accepts —
// rating, base launch, hit draws, failure state, flop, fan damping, listeners and platform split,
// as one pure function of its inputs and a random source, drawing in that fixed order. The fan
// damping, the listener step and the split are the release engine's own (LaunchEngine.h); the
// listener factor is kept at 0.002 or above.
//
// Draws: R(a, b) is RandomSource::Range of integers (b excluded), U(a, b) the float range (both
// included). Products are float products.
#pragma once

#include <array>
#include <cstdint>

class RandomSource;

namespace feat_launch {

struct Inputs {
    std::int64_t fans = 0;           // total fans
    std::int64_t artistFee = 0;      // the requesting artist's fee (fitCost)
    std::int64_t allListeners = 0;   // monthly listeners of the main service
    std::int32_t difficulty = 0;     // -1 easy, 0 standard, 1 hard (anything else plays standard)
    std::int32_t failureStatus = 0;  // the profile's failure state before the launch
    std::int32_t failureLevel = 0;
};

struct Result {
    float rating = 0;                       // U(4, 10)
    std::int64_t allStreams = 0;            // the launch total after the split
    std::array<std::int64_t, 4> streams{};  // per platform
    float listenerFactor = 1;               // 1 - 0.998 q, never below 0.002
    std::int32_t failureStatus = 0;         // the profile's failure state after the launch
    std::int32_t failureLevel = 0;
    std::int32_t releaseAfterExpiry = 0;    // days from the request's last day to the release, 5..27
    // The hit draws, for the debug log: the range by difficulty, then the four draws.
    std::int32_t chancesHit = 0, hit = 0, hit2 = 0, lose = 0, chanceFailure = 0;
};

// 1 below 10,000 fans, 2 below 150,000, 3 below 2,000,000, 4 below 10,000,000, 5 below
// 25,000,000, 6 from there.
int FanClass(std::int64_t fans);
// The hit range: 1641 scaled by difficulty (x0.75 easy, x1.15 hard, truncated), then by rating.
std::int32_t HitRange(std::int32_t difficulty, float rating);

// The whole launch, drawing in the game's fixed order.
Result Simulate(RandomSource& random, const Inputs& in);

}  // namespace feat_launch
