// Money and count texts.
#include "core/MoneyText.h"

#include <cmath>

#include "platform/NumberFormat.h"

namespace money_text {

namespace {

std::string F(float v, int decimals) { return NumberFormat::Format(v, "F" + std::to_string(decimals)); }
std::string Shortest(float v) { return NumberFormat::ToString(v); }
float Floor(float v) { return std::floor(v); }
std::string Unsigned(std::string s) {
    if (!s.empty() && s[0] == '-') s.erase(0, 1);
    return s;
}

}  // namespace

std::string FormatMoney(float v) {
    if (v == 0) return "$0";
    if (v > 0) {
        if (v < 1000) return "$" + F(v, 0);
        if (v < 10000) return "$" + F(Floor(v / 10) / 100, 2) + "K";
        if (v < 100000) return "$" + F(Floor(v / 100) / 10, std::fmod(v, 1000.0f) == 0 ? 0 : 1) + "K";
        if (v < 1000000) return "$" + F(Floor(v / 1000), 0) + "K";
        if (v < 100000000) return "$" + F(Floor(v / 10000) / 100, 1) + "M";
        if (v < 1000000000) return "$" + F(Floor(v / 1000000), 0) + "M";
        return "$" + F(Floor(v / 10000000) / 100, 2) + "B";
    }
    if (v >= -1000) return "-$" + Unsigned(F(v, 0));
    if (v > -100000) return "-$" + Unsigned(F(Floor(v / 100) / 10, 1)) + "K";
    if (v > -1000000) return "-$" + Unsigned(F(Floor(v / 1000), 0)) + "K";
    if (v > -100000000) return "-$" + Unsigned(F(Floor(v / 100000 / 10), 1)) + "M";
    // A debt this deep is shown in full, and still as a debt.
    return F(v, 0);
}

std::string FormatString(float v) {
    if (v == 0) return "0";
    if (v > 0) {
        if (v < 1000) return F(v, 0);
        if (v < 10000) return F(Floor(v / 10) / 100, 2) + "K";
        if (v < 100000) return F(Floor(v / 100) / 10, 1) + "K";
        if (v < 1000000) return F(Floor(v / 100) / 10, 0) + "K";
        if (v < 10000000) {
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
    if (v >= -1000) return F(v, 0);
    if (v > -100000) return F(Floor(v / 100) / 10, 1) + "K";
    if (v > -1000000) return F(Floor(v / 1000), 0) + "K";
    if (v > -10000000) return F(Floor(v / 10000) / 100, 2) + "M";
    if (v > -1000000000) return F(Floor(v / 1000000), 2) + "M";
    // A debt this deep is shown in full, and still as a debt.
    return F(v, 0);
}

std::string StringMoneyReward(std::int64_t n) {
    if (n <= 999) return std::to_string(n);
    if (n <= 9999) {
        if (n % 1000 == 0) return Shortest(static_cast<float>(n) / 1000) + "K";
        return F(static_cast<float>(n / 100) / 10, 1) + "K";
    }
    if (n <= 99999) return Shortest(static_cast<float>(n) / 1000) + "K";
    return std::to_string(n);
}

std::string EnergyText(std::int32_t e) {
    if (e <= 999) return std::to_string(e);
    return F(Floor(static_cast<float>(e) / 100) / 10, 1) + "K";
}

}  // namespace money_text
