// The compact money and count texts, over every example the game defines.
#include <gtest/gtest.h>

#include "core/MoneyText.h"

namespace {

struct Case {
    double amount;
    const char* text;
};

TEST(MoneyText, FormatMoney) {
    const Case cases[] = {
        {0, "$0"}, {7, "$7"}, {999, "$999"}, {1000, "$1.00K"}, {1234, "$1.23K"}, {9999, "$9.99K"},
        {12000, "$12K"}, {12345, "$12.3K"}, {12050, "$12.0K"}, {123456, "$123K"}, {999999, "$999K"},
        {1000000, "$1.0M"}, {1234567, "$1.2M"}, {1250000, "$1.3M"}, {12345678, "$12.3M"}, {123456789, "$123M"},
        {999999999, "$1.00B"}, {1234567890, "$1.23B"},
        {-500, "-$500"}, {-1000, "-$1000"}, {-1001, "-$1.1K"}, {-1234, "-$1.3K"}, {-12345, "-$12.4K"},
        {-100000, "-$100K"}, {-123456, "-$124K"}, {-1000000, "-$1.0M"}, {-1234567, "-$2.0M"},
        // Deep debts keep their sign.
        {-100000000, "-100000000"}, {-200000000, "-200000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(money_text::FormatMoney(static_cast<float>(c.amount)), c.text) << c.amount;
}

TEST(MoneyText, FormatString) {
    const Case cases[] = {
        {0, "0"}, {7, "7"}, {999.6, "1000"}, {1000, "1.00K"}, {1234, "1.23K"}, {10000, "10.0K"}, {12345, "12.3K"},
        {123456, "123K"}, {123950, "124K"}, {999999, "1000K"}, {2000000, "2M"}, {1234567, "1.23M"}, {1250000, "1.25M"},
        {20000000, "20M"}, {12345678, "12.3M"}, {123456789, "123M"}, {1234567890, "1.23B"},
        {-500, "-500"}, {-1234, "-1.3K"}, {-123456, "-124K"}, {-1234567, "-1.24M"}, {-12345678, "-13.00M"},
        {-1000000000, "-1000000000"}, {-2000000000, "-2000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(money_text::FormatString(static_cast<float>(c.amount)), c.text) << c.amount;
}

TEST(MoneyText, RewardAndEnergy) {
    struct IntCase {
        std::int64_t n;
        const char* text;
    };
    for (const auto& c : {IntCase{999, "999"}, IntCase{5000, "5K"}, IntCase{1234, "1.2K"}, IntCase{1500, "1.5K"},
                          IntCase{3500, "3.5K"}, IntCase{15000, "15K"}, IntCase{12345, "12.345K"}, IntCase{250000, "250000"}})
        EXPECT_EQ(money_text::StringMoneyReward(c.n), c.text) << c.n;
    for (const auto& c : {IntCase{0, "0"}, IntCase{999, "999"}, IntCase{1000, "1.0K"}, IntCase{1250, "1.2K"}, IntCase{1999, "1.9K"}})
        EXPECT_EQ(money_text::EnergyText(static_cast<std::int32_t>(c.n)), c.text) << c.n;
}

}  // namespace
