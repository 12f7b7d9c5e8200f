// Money and count texts: the compact forms, one function each.
#include "core/MoneyText.h"

#include <cmath>

#include "platform/NumberFormat.h"

namespace money_text {

namespace {

// Turns amounts into short screen texts by choosing a size band, scaling the amount, flooring it
// and printing it with fixed decimals. The bands are tested in order, so a branch relies on the
// earlier ones having failed, and moving one changes the result. The last decimal is kept by
// flooring before the final division: 1,234 / 10 floors to 123, and 123 / 100 prints as 1.23.
std::string F(float v, int decimals) { return NumberFormat::Format(v, "F" + std::to_string(decimals)); }
std::string FDouble(double v, int decimals) { return NumberFormat::Format(v, "F" + std::to_string(decimals)); }
std::string Shortest(float v) { return NumberFormat::ToString(v); }
float Floor(float v) { return std::floor(v); }
// Lets the caller put the minus before the dollar sign; a text that has no minus comes back
// unchanged.
std::string Unsigned(std::string s) {
    if (!s.empty() && s[0] == '-') s.erase(0, 1);
    return s;
}

}  // namespace

std::string StatusBarMoney(float v) {
    if (v == 0) return "$0";
    if (v > 0) {
        if (v < 1000) return "$" + F(v, 0);
        if (v < 10000) return "$" + F(Floor(v / 10) / 100, 2) + "K";
        // Only an exact thousand drops the decimal: 12,000 gives "$12K", but 12,040 gives
        // "$12.0K".
        if (v < 100000) return "$" + F(Floor(v / 100) / 10, std::fmod(v, 1000.0f) == 0 ? 0 : 1) + "K";
        if (v < 1000000) return "$" + F(Floor(v / 1000), 0) + "K";
        if (v < 100000000) return "$" + F(Floor(v / 10000) / 100, 1) + "M";
        if (v < 1000000000) return "$" + F(Floor(v / 1000000), 0) + "M";
        return "$" + F(Floor(v / 10000000) / 100, 2) + "B";
    }
    // The limit is inclusive here, so -1,000 prints as "-$1000" while 1,000 prints as "$1.00K".
    if (v >= -1000) return "-$" + Unsigned(F(v, 0));
    // -1,234 / 100 is -12.34, which floors to -13 and prints as "-$1.3K".
    if (v > -100000) return "-$" + Unsigned(F(Floor(v / 100) / 10, 1)) + "K";
    if (v > -1000000) return "-$" + Unsigned(F(Floor(v / 1000), 0)) + "K";
    if (v > -100000000) return "-$" + Unsigned(F(Floor(v / 100000 / 10), 1)) + "M";
    // A debt this deep is shown in full, and still as a debt.
    return F(v, 0);
}

std::string CompactAmount(float v) {
    if (v == 0) return "0";
    if (v > 0) {
        if (v < 1000) return F(v, 0);
        if (v < 10000) return F(Floor(v / 10) / 100, 2) + "K";
        if (v < 100000) return F(Floor(v / 100) / 10, 1) + "K";
        // The tenth is floored, then the format rounds it away: 123,500 becomes 123.5 and prints
        // as "124K".
        if (v < 1000000) return F(Floor(v / 100) / 10, 0) + "K";
        if (v < 10000000) {
            // Exact millions lose their decimals: 2,000,000 gives "2M", but 2,500,000 gives
            // "2.50M".
            if (std::fmod(v, 1000000.0f) == 0) return Shortest(v / 1000000) + "M";
            return F(Floor(v / 10000) / 100, 2) + "M";
        }
        if (v < 100000000) {
            if (std::fmod(v, 1000000.0f) == 0) return F(Floor(v / 1000000), 0) + "M";
            return F(Floor(v / 10000) / 100, 1) + "M";
        }
        if (v < 1000000000) return F(Floor(v / 1000000), 0) + "M";
        return F(Floor(v / 10000000) / 100, 2) + "B";
    }
    // Debts carry the minus the formatter prints, so a caller that wants "-$" passes the positive
    // amount, as MonthStatManager::NetText does.
    if (v >= -1000) return F(v, 0);
    if (v > -100000) return F(Floor(v / 100) / 10, 1) + "K";
    if (v > -1000000) return F(Floor(v / 1000), 0) + "K";
    if (v > -10000000) return F(Floor(v / 10000) / 100, 2) + "M";
    if (v > -1000000000) return F(Floor(v / 1000000), 2) + "M";
    // A debt this deep is shown in full, and still as a debt.
    return F(v, 0);
}

std::string OneScreenSummaryCost(std::int64_t amount) {
    if (amount < 100000) return "$" + NumberFormat::Format(amount, "N0");
    return "$" + CompactAmount(static_cast<float>(amount));
}

std::string StepSummaryMoney(std::int64_t a) {
    const double d = static_cast<double>(a);
    if (a <= 0) return "0";
    if (a < 1000) return std::to_string(a);
    if (a < 10000) return FDouble(std::floor(d / 100) / 10, 1) + "K";
    if (a < 1000000) {
        // 12,345 gives "12.3K" and 12,000 gives "12K". From 100,000 up the floored tenth is
        // rounded away, so 250,700 gives "251K".
        const bool decimal = a <= 99999 && a % 1000 != 0;
        return FDouble(std::floor(d / 100) / 10, decimal ? 1 : 0) + "K";
    }
    if (a < 100000000) return FDouble(std::floor(d / 10000) / 100, 1) + "M";
    if (a < 1000000000) return FDouble(std::floor(d / 1000000), 0) + "M";
    return FDouble(std::floor(d / 10000000) / 100, 1) + "B";
}

std::string TourMoney(std::int64_t amount) {
    if (amount <= 0) return "0";
    // Bands are tested on the integer, so float rounding moves the printed number but not the
    // band: 999,999,999 becomes 1,000,000,000 as a float and prints as "1000.0M".
    const float a = static_cast<float>(amount);
    if (amount <= 999) return F(a, 0);
    if (amount <= 9999) return F(Floor(a / 10) / 100, 2) + "K";
    if (amount <= 99999) return F(Floor(a / 100) / 10, 1) + "K";
    if (amount <= 999999) return F(Floor(a / 100) / 10, 0) + "K";
    if (amount <= 9999999) return F(Floor(a / 10000) / 100, 2) + "M";
    if (amount <= 99999999) return F(Floor(a / 10000) / 100, 1) + "M";
    if (amount <= 999999999) return F(Floor(a / 1000000), 1) + "M";
    return F(Floor(a / 10000000) / 100, 1) + "B";
}

std::string FeatFee(std::int64_t amount) {
    if (amount <= 0) return "0";
    if (amount < 1000) return std::to_string(amount);
    const float a = static_cast<float>(amount);
    if (amount < 1'000'000) return F(Floor(a / 100.0f) / 10.0f, 1) + "K";
    if (amount < 100'000'000) return F(Floor(a / 10000.0f) / 100.0f, 1) + "M";
    if (amount < 1'000'000'000) return F(Floor(a / 1000000.0f), 1) + "M";
    return F(Floor(a / 10000000.0f) / 100.0f, 1) + "B";
}

std::string StudioPrice(float a) {
    // NaN fails every comparison below, so without this test it would fall through to the debt
    // form at the end.
    if (std::isnan(a) || a == 0) return "$0";
    if (a > 0 && a < 1000) return "$" + F(a, 0);
    if (a >= 1000 && a < 10000) return "$" + F(Floor(a / 100) / 10, 1) + "K";
    if (a >= 10000 && a < 100000) return "$" + Shortest(a / 1000) + "K";
    if (a >= 100000) return "$" + F(a, 0);
    if (a >= -1000) return "-$" + F(std::fabs(a), 0);
    // Hundredths of thousands, shown with one decimal: the runtime's rounding of the tenth.
    return "-$" + F(Floor(std::fabs(a) / 10) / 100, 1) + "K";
}

std::string AdRewardMoney(std::int64_t n) {
    // Negative amounts also end here and are printed in full.
    if (n <= 999) return std::to_string(n);
    if (n <= 9999) {
        if (n % 1000 == 0) return Shortest(static_cast<float>(n) / 1000) + "K";
        // n / 100 is an integer division, which does the flooring: 1,999 gives 19, then "1.9K".
        return F(static_cast<float>(n / 100) / 10, 1) + "K";
    }
    if (n <= 99999) return Shortest(static_cast<float>(n) / 1000) + "K";
    return std::to_string(n);
}

std::string StatusBarEnergy(std::int32_t e) {
    if (e <= 999) return std::to_string(e);
    return F(Floor(static_cast<float>(e) / 100) / 10, 1) + "K";
}

std::string FrenchGrouped(std::int64_t value) {
    std::string out;
    // The text is rebuilt rather than edited in place because the no-break space takes more than
    // one byte in UTF-8.
    for (const char c : NumberFormat::Format(value, "N0"))
        if (c == ',') out += "\u00A0";
        else out += c;
    return out;
}

}  // namespace money_text
