// BeatsManager: recommended prices, plays by age, sale rates by rating.
#include "beats/BeatsManager.h"

#include <cmath>
#include <limits>

#include "platform/Errors.h"
#include "platform/Game.h"

namespace {

struct Span {
    float from, to;
};

// Rounds up to a 32-bit count, saturating rather than wrapping.
std::int32_t CeilToInt(float v) {
    const float c = std::ceil(v);
    if (!(c == c)) return 0;
    if (c >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (c <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(c);
}

// The share of the launch plays a day of that age plays.
Span PlaysShare(int d) {
    if (d == 2) return {0.55f, 1.3f};
    if (d == 3) return {0.4f, 1.15f};
    if (d == 4) return {0.3f, 1.03f};
    if (d == 5) return {0.25f, 0.85f};
    if (d == 6) return {0.2f, 0.65f};
    if (d == 7) return {0.2f, 0.5f};
    if (d == 8) return {0.15f, 0.4f};
    if (d == 9) return {0.15f, 0.3f};
    if (d == 10) return {0.1f, 0.25f};
    if (d <= 20) return {0.04f, 0.18f};
    if (d <= 35) return {0.02f, 0.11f};
    if (d <= 64) return {0.01f, 0.07f};
    if (d <= 109) return {0.006f, 0.05f};
    if (d <= 219) return {0.004f, 0.04f};
    if (d <= 364) return {0.001f, 0.02f};
    return {0.0005f, 0.01f};
}

}  // namespace

const std::array<Text, 22>& BeatsManager::genres() {
    static const std::array<Text, 22> list{"Afrobeat", "Blues", "Country", "Drill", "Drum & Bass", "Dubstep", "Electronic",
                                           "Folk", "Funk", "Grime", "Hip-Hop", "House", "Jazz", "K-Pop", "Lo-Fi", "Pop",
                                           "R&B", "Rap", "Reggae", "Soul", "Techno", "Trap"};
    return list;
}

std::int32_t BeatsManager::RecommendedCalculate(const BeatData& beat, int tier) {
    if (tier < 0 || tier > 3) throw ArgumentError("a licence tier is 0 to 3, not " + std::to_string(tier));
    const auto t = static_cast<std::size_t>(tier);
    const float rating = beat.OVR / 10.0f;
    const float price = std::floor(rating * static_cast<float>(kBasePrices[t]));
    const std::int32_t p = CeilToInt(price);  // already whole
    return p > kMinPrices[t] ? p : kMinPrices[t];
}

std::int64_t BeatsManager::CalculatePlays(Game& game, const BeatData& beat, int days) {
    if (days <= 0) return 0;
    if (days == 1) return beat.plays;
    const Span s = PlaysShare(days);
    const float share = game.Random().Range(s.from, s.to);
    return CeilToInt(share * static_cast<float>(beat.plays));
}

float BeatsManager::CalculateMultiplier(Game& game, const BeatData& beat, int tier) {
    // Rows by rating: the bands read the stored 0..100 rating against 2..10, so every beat
    // rated 10 or more takes the last row.
    static constexpr Span kRates[8][3] = {
        {{0.0006f, 0.0013f}, {0.00018f, 0.0005f}, {0.000045f, 0.00012f}},
        {{0.0007f, 0.0017f}, {0.0003f, 0.00073f}, {0.00007f, 0.00017f}},
        {{0.0011f, 0.0023f}, {0.00046f, 0.001f}, {0.00011f, 0.00023f}},
        {{0.0016f, 0.0026f}, {0.00065f, 0.0012f}, {0.00016f, 0.00026f}},
        {{0.0021f, 0.0034f}, {0.001f, 0.0015f}, {0.00021f, 0.00034f}},
        {{0.0029f, 0.0044f}, {0.0013f, 0.0019f}, {0.00029f, 0.00044f}},
        {{0.0033f, 0.0052f}, {0.0014f, 0.0023f}, {0.00033f, 0.00052f}},
        {{0.0039f, 0.0062f}, {0.0016f, 0.0025f}, {0.00039f, 0.00062f}},
    };
    const float r = beat.OVR;
    const int row = r < 2 ? 0 : r < 4 ? 1 : r < 6 ? 2 : r < 7 ? 3 : r < 8 ? 4 : r < 9 ? 5 : r < 10 ? 6 : 7;
    const int column = tier == 0 ? 0 : tier == 1 ? 1 : 2;
    const Span s = kRates[row][column];
    return game.Random().Range(s.from, s.to);
}

float BeatsManager::ChanceFactor(float ovr) {
    if (ovr < 2) return 1.5f;
    if (ovr < 4) return 1.3f;
    if (ovr < 6) return 1.2f;
    if (ovr < 8) return 1.0f;
    if (ovr < 9) return 0.95f;
    if (ovr < 10) return 0.93f;
    return 0.9f;
}
