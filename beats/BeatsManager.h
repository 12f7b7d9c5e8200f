// BeatsManager: the beat studio. Here so far: the rules the marketplace and the day share —
// the studio's genres, the recommended licence prices, the day's plays by age and the
// licence sale rates by rating.
#pragma once

#include <array>
#include <cstdint>

#include "core/BeatData.h"
#include "platform/ui/Widgets.h"

class Game;

class BeatsManager : public ui::Component {
public:
    // The studio's genres, in carousel order; custom orders ask for one of them.
    static const std::array<Text, 22>& genres();

    // Recommended price of licence tier 0..3: floor(OVR / 10 x base), at least the tier's
    // minimum. A tier outside 0..3 is an ArgumentError.
    static std::int32_t RecommendedCalculate(const BeatData& beat, int tier);
    // The beat's base plays on its `days`-th day on sale: the launch plays on day 1, a share
    // falling with age from day 2 on (one draw), 0 before day 1.
    static std::int64_t CalculatePlays(Game& game, const BeatData& beat, int days);
    // The day's sales per play of licence tier 0, 1 or 2 (any other tier reads as 2), drawn
    // from a range set by the rating.
    static float CalculateMultiplier(Game& game, const BeatData& beat, int tier);
    // The rating factor of the marketplace's chance bounds (inquiries, sales by chance).
    static float ChanceFactor(float ovr);

    static constexpr std::array<std::int32_t, 4> kBasePrices{4, 7, 17, 95};
    static constexpr std::array<std::int32_t, 4> kMinPrices{3, 5, 15, 90};
};
