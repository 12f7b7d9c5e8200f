// LifeRules: the figures of everyday life — the six food plans, the grade of an owned home,
// and the five merch points with their prices, labels, monthly costs and income curve. The
// screens and the day's month start read them here, so each figure has one home.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/ui/Geometry.h"

namespace life {

// The marker of what the player owns (red: press to sell) and of what is for sale (green:
// press to buy), on the shops' and the merch points' buttons.
inline const ui::Color kOwnedMarker{0.682f, 0, 0, 1};
inline const ui::Color kForSaleMarker{0, 0.643f, 0.027f, 1};

// ---------------------------------------------------------------- food and housing

struct FoodPlan {
    std::int32_t cost;   // per month, charged on the 1st
    std::int32_t bonus;  // daily energy on top of the refill, from the next 1st on
};
inline constexpr std::array<FoodPlan, 6> kFoodPlans{{{100, 0}, {190, 3}, {350, 6}, {700, 9}, {3000, 12}, {7000, 15}}};

// The plan of that monthly cost, 0 to 5; -1 when the cost is no plan's.
int FoodTier(std::int32_t cost);
// The daily bonus a food cost gives from the month start: 0 up to 100, a plan's own bonus,
// and `current` unchanged for a cost that is no plan's.
std::int32_t FoodBonus(std::int32_t cost, std::int32_t current);

// What housing costs a month without a home of one's own (the studio apartment, grade 1).
inline constexpr std::int32_t kStudioApartmentCost = 200;
// The grade of the n-th owned home (1-based, in table order): 2, 3, 4, 5, then 6 for the 5th
// and 6th, ... 10 for the 14th and 15th; from the 16th on the grade is 1 again.
int HomeGrade(int n);

// ---------------------------------------------------------------- merch points

struct MerchPoint {
    std::int32_t price;
    const char* buyLabel;
    std::int32_t sellPrice;
    const char* sellLabel;
    std::int32_t monthlyCost;
    float fullFans;     // fans at which the income reaches its maximum
    float fullIncome;   // the maximum monthly income
    std::int64_t minimum;  // the income of a point with few fans
};
inline constexpr std::array<MerchPoint, 5> kMerchPoints{{
    {63000, "$63K", 47000, "$47K", 7500, 750000, 13000, 20},
    {121000, "$121K", 90000, "$90K", 11500, 1500000, 21000, 45},
    {255000, "$255K", 190000, "$190K", 17000, 3000000, 32000, 80},
    {650000, "$650K", 485000, "$485K", 23000, 6000000, 44000, 160},
    {1700000, "$1.7M", 1200000, "$1.2M", 38000, 13000000, 77000, 270},
}};

// The month's income of the points whose flag is 1: per point max(ceil(min(fans / D, 1) x M), F),
// in single precision with the fans as a float.
std::int64_t MerchIncome(std::int64_t fans, std::span<const std::int32_t> flags);
// The month's costs of the points whose flag is 1 (what the month start charges).
std::int32_t MerchCosts(std::span<const std::int32_t> flags);
// The costs the merch screen's line shows: every point whose flag is not 0.
std::int32_t MerchCostLine(std::span<const std::int32_t> flags);

}  // namespace life
