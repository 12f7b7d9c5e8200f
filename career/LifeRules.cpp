// LifeRules: food plans, home grades and the merch points' monthly figures.
#include "career/LifeRules.h"

#include <algorithm>
#include <cmath>

namespace life {

// Turns life choices into figures from the tables in the header: food cost to plan and bonus, home
// number to grade, merch flags to monthly income and costs. The functions keep no state, and the
// merch sums pair flags with points by position.
int FoodTier(std::int32_t cost) {
    for (std::size_t k = 0; k < kFoodPlans.size(); ++k)
        if (kFoodPlans[k].cost == cost) return static_cast<int>(k);
    return -1;
}

std::int32_t FoodBonus(std::int32_t cost, std::int32_t current) {
    if (cost <= kFoodPlans[0].cost) return 0;
    const int tier = FoodTier(cost);
    // A cost of 190 gives 3; 200 matches no plan and keeps the current bonus.
    return tier < 0 ? current : kFoodPlans[static_cast<std::size_t>(tier)].bonus;
}

int HomeGrade(int n) {
    if (n < 1) return 1;
    if (n <= 4) return n + 1;
    if (n <= 10) return (n + 7) / 2;  // 5, 6 -> 6; 7, 8 -> 7; 9, 10 -> 8
    if (n <= 13) return 9;
    if (n <= 15) return 10;
    return 1;
}

std::int64_t MerchIncome(std::int64_t fans, std::span<const std::int32_t> flags) {
    std::int64_t total = 0;
    // Flags or points beyond the shorter list are ignored.
    const std::size_t n = std::min(flags.size(), kMerchPoints.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (flags[i] != 1) continue;
        const MerchPoint& p = kMerchPoints[i];
        // At the first point 375,000 fans give half of 13,000, so 6,500; 1,000 fans give 18 after
        // rounding up, which the minimum lifts to 20.
        const float share = std::min(static_cast<float>(fans) / p.fullFans, 1.0f);
        total += std::max(static_cast<std::int64_t>(std::ceil(share * p.fullIncome)), p.minimum);
    }
    return total;
}

std::int32_t MerchCosts(std::span<const std::int32_t> flags) {
    std::int32_t total = 0;
    const std::size_t n = std::min(flags.size(), kMerchPoints.size());
    for (std::size_t i = 0; i < n; ++i)
        if (flags[i] == 1) total += kMerchPoints[i].monthlyCost;
    return total;
}

// Unlike MerchCosts, this also counts a flag such as 2.
std::int32_t MerchCostLine(std::span<const std::int32_t> flags) {
    std::int32_t total = 0;
    const std::size_t n = std::min(flags.size(), kMerchPoints.size());
    for (std::size_t i = 0; i < n; ++i)
        if (flags[i] != 0) total += kMerchPoints[i].monthlyCost;
    return total;
}

}  // namespace life
