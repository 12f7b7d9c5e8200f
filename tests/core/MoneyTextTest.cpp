// The compact money and count texts, over every example the game defines, and every form
// side by side over one table of amounts.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/MoneyText.h"

namespace {

struct Case {
    double amount;
    const char* text;
};

TEST(MoneyText, StatusBarMoney) {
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
    for (const auto& c : cases) EXPECT_EQ(money_text::StatusBarMoney(static_cast<float>(c.amount)), c.text) << c.amount;
}

TEST(MoneyText, CompactAmount) {
    const Case cases[] = {
        {0, "0"}, {7, "7"}, {999.6, "1000"}, {1000, "1.00K"}, {1234, "1.23K"}, {10000, "10.0K"}, {12345, "12.3K"},
        {123456, "123K"}, {123950, "124K"}, {999999, "1000K"}, {2000000, "2M"}, {1234567, "1.23M"}, {1250000, "1.25M"},
        {20000000, "20M"}, {12345678, "12.3M"}, {123456789, "123M"}, {1234567890, "1.23B"},
        {-500, "-500"}, {-1234, "-1.3K"}, {-123456, "-124K"}, {-1234567, "-1.24M"}, {-12345678, "-13.00M"},
        {-1000000000, "-1000000000"}, {-2000000000, "-2000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(money_text::CompactAmount(static_cast<float>(c.amount)), c.text) << c.amount;
}

TEST(MoneyText, RewardAndEnergy) {
    struct IntCase {
        std::int64_t n;
        const char* text;
    };
    for (const auto& c : {IntCase{999, "999"}, IntCase{5000, "5K"}, IntCase{1234, "1.2K"}, IntCase{1500, "1.5K"},
                          IntCase{3500, "3.5K"}, IntCase{15000, "15K"}, IntCase{12345, "12.345K"}, IntCase{250000, "250000"}})
        EXPECT_EQ(money_text::AdRewardMoney(c.n), c.text) << c.n;
    for (const auto& c : {IntCase{0, "0"}, IntCase{999, "999"}, IntCase{1000, "1.0K"}, IntCase{1250, "1.2K"}, IntCase{1999, "1.9K"}})
        EXPECT_EQ(money_text::StatusBarEnergy(static_cast<std::int32_t>(c.n)), c.text) << c.n;
}

// One amount, every form, worked out by hand from each form's rounding. The columns differ where
// the forms do: the two decimals of the status bar and the compact amount below 10,000 against
// one elsewhere; whole thousands ("$12K", "12K") against "12.0K"; the compact amount rounding
// 100,000 to 999,999 to the thousand (the step summary likewise, in double precision) where the
// status bar floors; the float forms seeing 16,777,217 as 16,777,216 and 999,999,999 as
// 1,000,000,000 (and the studio's whole amount written with 7 significant digits) where the
// step summary and the ad reward keep the exact amount; debts floored away from zero, zero for
// the step summary and the feat fee.
TEST(MoneyForms, SideBySide) {
    struct Row {
        std::int64_t amount;
        const char* statusBar;    // StatusBarMoney
        const char* compact;      // CompactAmount
        const char* oneScreen;    // OneScreenSummaryCost
        const char* stepSummary;  // StepSummaryMoney
        const char* featFee;      // FeatFee
        const char* studio;       // StudioPrice
        const char* adReward;     // AdRewardMoney
        const char* energy;       // StatusBarEnergy
    };
    const Row rows[] = {
        // amount       status bar     compact      one screen       step      feat fee    studio          ad reward     energy
        {0,             "$0",          "0",         "$0",            "0",      "0",        "$0",           "0",          "0"},
        {999,           "$999",        "999",       "$999",          "999",    "999",      "$999",         "999",        "999"},
        {1000,          "$1.00K",      "1.00K",     "$1,000",        "1.0K",   "1.0K",     "$1.0K",        "1K",         "1.0K"},
        {1049,          "$1.04K",      "1.04K",     "$1,049",        "1.0K",   "1.0K",     "$1.0K",        "1.0K",       "1.0K"},
        {1050,          "$1.05K",      "1.05K",     "$1,050",        "1.0K",   "1.0K",     "$1.0K",        "1.0K",       "1.0K"},
        {1099,          "$1.09K",      "1.09K",     "$1,099",        "1.0K",   "1.0K",     "$1.0K",        "1.0K",       "1.0K"},
        {9999,          "$9.99K",      "9.99K",     "$9,999",        "9.9K",   "9.9K",     "$9.9K",        "9.9K",       "9.9K"},
        {12000,         "$12K",        "12.0K",     "$12,000",       "12K",    "12.0K",    "$12K",         "12K",        "12.0K"},
        {12345,         "$12.3K",      "12.3K",     "$12,345",       "12.3K",  "12.3K",    "$12.345K",     "12.345K",    "12.3K"},
        {99999,         "$99.9K",      "99.9K",     "$99,999",       "99.9K",  "99.9K",    "$99.999K",     "99.999K",    "99.9K"},
        {100500,        "$100K",       "101K",      "$101K",         "101K",   "100.5K",   "$100500",      "100500",     "100.5K"},
        {999999,        "$999K",       "1000K",     "$1000K",        "1000K",  "999.9K",   "$999999",      "999999",     "999.9K"},
        {1000000,       "$1.0M",       "1M",        "$1M",           "1.0M",   "1.0M",     "$1000000",     "1000000",    "1000.0K"},
        {1049999,       "$1.0M",       "1.04M",     "$1.04M",        "1.0M",   "1.0M",     "$1049999",     "1049999",    "1049.9K"},
        {1050000,       "$1.1M",       "1.05M",     "$1.05M",        "1.1M",   "1.1M",     "$1050000",     "1050000",    "1050.0K"},
        {16777217,      "$16.8M",      "16.8M",     "$16.8M",        "16.8M",  "16.8M",    "$16777220",    "16777217",   "16777.2K"},
        {99999999,      "$100M",       "100M",      "$100M",         "100.0M", "100.0M",   "$100000000",   "99999999",   "100000.0K"},
        {999999999,     "$1.00B",      "1.00B",     "$1.00B",        "999M",   "1000.0M",  "$1000000000",  "999999999",  "1000000.0K"},
        {1234567890,    "$1.23B",      "1.23B",     "$1.23B",        "1.2B",   "1.2B",     "$1234568000",  "1234567890", "1234568.0K"},
        {-500,          "-$500",       "-500",      "$-500",         "0",      "0",        "-$500",        "-500",       "-500"},
        {-1234,         "-$1.3K",      "-1.3K",     "$-1,234",       "0",      "0",        "-$1.2K",       "-1234",      "-1234"},
        {-123456,       "-$124K",      "-124K",     "$-123,456",     "0",      "0",        "-$123.5K",     "-123456",    "-123456"},
        {-1234567,      "-$2.0M",      "-1.24M",    "$-1,234,567",   "0",      "0",        "-$1234.6K",    "-1234567",   "-1234567"},
        {-200000000,    "-200000000",  "-200.00M",  "$-200,000,000", "0",      "0",        "-$200000.0K",  "-200000000", "-200000000"},
    };
    for (const auto& r : rows) {
        const auto single = static_cast<float>(r.amount);
        EXPECT_EQ(money_text::StatusBarMoney(single), r.statusBar) << r.amount;
        EXPECT_EQ(money_text::CompactAmount(single), r.compact) << r.amount;
        EXPECT_EQ(money_text::OneScreenSummaryCost(r.amount), r.oneScreen) << r.amount;
        EXPECT_EQ(money_text::StepSummaryMoney(r.amount), r.stepSummary) << r.amount;
        EXPECT_EQ(money_text::FeatFee(r.amount), r.featFee) << r.amount;
        EXPECT_EQ(money_text::StudioPrice(single), r.studio) << r.amount;
        EXPECT_EQ(money_text::AdRewardMoney(r.amount), r.adReward) << r.amount;
        EXPECT_EQ(money_text::StatusBarEnergy(static_cast<std::int32_t>(r.amount)), r.energy) << r.amount;
    }
}

}  // namespace
