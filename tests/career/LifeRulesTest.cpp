// Everyday life's figures: home grades, food plans, merch income and costs, sell-back prices.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "career/LifeRules.h"
#include "career/ProductsData.h"

// Checks stateless rule functions against figures written out by hand. Each test passes literal
// inputs to the functions in life or products and compares the results. No game object or save is
// involved, so the tests share nothing and may run in any order. In the looped tables the input is
// streamed after the expectation, so a failure names its row.
TEST(LifeRules, TheNthOwnedHomesGrade) {
    // n = 1 .. 17; the 16th and later are graded 1 again.
    const std::array<int, 17> grades{2, 3, 4, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 10, 10, 1, 1};
    for (int n = 1; n <= 17; ++n) EXPECT_EQ(life::HomeGrade(n), grades[static_cast<std::size_t>(n - 1)]) << n;
}

TEST(LifeRules, FoodPlansAndTheirBonusAtTheMonthStart) {
    struct Case {
        std::int32_t cost, current, bonus;
        int tier;
    };
    for (const Case& c : {Case{100, 9, 0, 0}, Case{190, 0, 3, 1}, Case{350, 0, 6, 2}, Case{700, 0, 9, 3}, Case{3000, 0, 12, 4},
                          Case{7000, 0, 15, 5}, Case{150, 6, 6, -1}, Case{50, 6, 0, -1}}) {
        // The current bonus shows through only in the row costing 150, which is no plan and keeps
        // the 6. A cost of 50 is no plan either, yet drops the 6 to 0.
        EXPECT_EQ(life::FoodBonus(c.cost, c.current), c.bonus) << c.cost;
        EXPECT_EQ(life::FoodTier(c.cost), c.tier) << c.cost;
    }
}

TEST(LifeRules, MerchIncomeAndCosts) {
    struct Case {
        std::vector<std::int32_t> flags;
        std::int64_t fans, income;
        std::int32_t costs, line;
    };
    // With no fans an item still earns a little: all five bring 575 against costs of 97000.
    const std::vector<Case> cases{
        {{1, 0, 0, 0, 0}, 0, 20, 7500, 7500},
        {{1, 0, 0, 0, 0}, 375000, 6500, 7500, 7500},
        {{1, 0, 0, 0, 0}, 900000, 13000, 7500, 7500},
        {{1, 1, 1, 1, 1}, 0, 20 + 45 + 80 + 160 + 270, 97000, 97000},
        {{0, 0, 0, 0, 1}, 6500000, 38500, 38000, 38000},
        // A flag that is neither 0 nor 1 is shown as a cost but neither charged nor paid.
        {{2, 0, 0, 0, 0}, 750000, 0, 0, 7500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(life::MerchIncome(c.fans, c.flags), c.income) << c.fans;
        EXPECT_EQ(life::MerchCosts(c.flags), c.costs) << c.fans;
        EXPECT_EQ(life::MerchCostLine(c.flags), c.line) << c.fans;
    }
}

TEST(LifeRules, SellBackPricesAndFirstPurchaseHype) {
    EXPECT_EQ(products::SellPrice(48000), 38400);
    EXPECT_EQ(products::SellPrice(1600), 1280);
    EXPECT_EQ(products::SellPrice(12500), 10000);
    EXPECT_EQ(products::SellPrice(225000000), 180000000);
    EXPECT_FLOAT_EQ(products::FirstPurchaseHype("car", 1), 0.5f);
    EXPECT_FLOAT_EQ(products::FirstPurchaseHype("home", 16), 46);
    // Numbers outside the list, such as car 21 or home 0, give no hype.
    EXPECT_FLOAT_EQ(products::FirstPurchaseHype("car", 21), 0);
    EXPECT_FLOAT_EQ(products::FirstPurchaseHype("home", 0), 0);
}
