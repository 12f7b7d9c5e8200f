// CostRules: labels, totals and money texts of the creators.
#include "production/CostRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/MoneyText.h"
#include "platform/Format.h"
#include "platform/NumberFormat.h"
#include "production/ProductionTables.h"

namespace production {

namespace {

// Fixed-point text with a point for the decimal mark, whatever the device's number format.
std::string Fixed(double v, int decimals) {
    // Any decimals value other than 0 gives one decimal. The replacement below takes each comma
    // for a decimal mark, so it must not be used with a format that groups thousands.
    std::string s = NumberFormat::Format(v, decimals == 0 ? "F0" : "F1");
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

// The test is negated so that NaN, which fails every comparison, is held at the maximum too. As a
// float the limit rounds up to 2147483648, so whatever passes fits the cast. There is no lower
// bound here: the callers clamp their sums and discounts at 0 first.
std::int32_t HeldCost(float total) {
    if (!(total < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(total);
}

// NaN has to be tested first, because std::max would hand it back. It then counts as full price,
// while a negative discount makes the total 0. A factor above 1 passes through.
float SaneDiscount(float discount) { return std::isnan(discount) ? 1.0f : std::max(discount, 0.0f); }

}  // namespace

// The index is first brought into 0..n-1, so a negative one wraps as well: -1 of 10 is taken as 9.
// Just the sign of delta counts: above zero moves one forward, anything else one back.
int Step(int index, int delta, int n) {
    if (n <= 0) return 0;
    const int i = ((index % n) + n) % n;
    return delta > 0 ? (i + 1) % n : (i + n - 1) % n;
}

std::string OwnLabel(std::string_view name, float value) { return std::string(name) + " (" + Fixed(static_cast<double>(value), 1) + ")"; }

std::string OwnPointsLabel(std::string_view name, std::int32_t points) { return OwnLabel(name, static_cast<float>(points) / 10.0f); }

std::string LabelStudioLabel(std::int32_t studio) {
    // Unlike OwnLabel this does not pass through Fixed, so neither a single decimal nor a point is
    // forced.
    return Fmt(kLabelStudioFormat, NumberFormat::ToString(static_cast<float>(studio) / 10.0f));
}

void FitStudioNames(std::vector<std::string>& names, std::optional<std::int32_t> labelStudio) {
    constexpr std::size_t kRows = kStudio.size();
    if (labelStudio) {
        // Growing to at least kRows + 1 keeps a longer list whole, and writing by index rather
        // than appending makes a repeated call replace the label's entry instead of adding
        // another.
        names.resize(std::max(names.size(), kRows + 1));
        names[kRows] = LabelStudioLabel(*labelStudio);
    } else if (names.size() > kRows) {
        names.resize(kRows);
    }
}

void FitStudioPrices(std::vector<std::string>& prices, bool labelSigned) {
    constexpr std::size_t kRows = kStudio.size();
    if (labelSigned) {
        // Fitted by the same rule as the names, so that one carousel index means the same studio
        // in both lists.
        prices.resize(std::max(prices.size(), kRows + 1));
        prices[kRows] = kLabelStudioPrice;
    } else if (prices.size() > kRows) {
        prices.resize(kRows);
    }
}

// ---------------------------------------------------------------- the one-screen summaries

std::int32_t TotalCost(std::int64_t lyrics, std::int64_t producer, std::int64_t studio, std::int64_t feat1, std::int64_t feat2,
                       float discount) {
    // Each fee is clamped on its own, so a negative one cannot lower the others.
    const std::int64_t sum = std::max<std::int64_t>(lyrics, 0) + std::max<std::int64_t>(producer, 0) + std::max<std::int64_t>(studio, 0) +
                             std::max<std::int64_t>(feat1, 0) + std::max<std::int64_t>(feat2, 0);
    // Rounding is upwards: 1,001 at 0.5 is 500.5 and costs 501.
    return HeldCost(std::ceil(SaneDiscount(discount) * static_cast<float>(sum)));
}

std::string CostText(std::int64_t amount) { return "$" + NumberFormat::Format(amount, "N0"); }

std::string DiscountTag(std::int32_t discount) { return Fmt(" <size=80%><color=#007906>(-{0}%)", std::to_string(discount)); }

// ---------------------------------------------------------------- the step-by-step summaries

float ParseMoneyValue(std::string_view text) {
    std::string s;
    for (const char c : text)
        if (c != ',') s += c;
    if (s.empty()) return 0;
    s.erase(0, 1);
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text left over after the number fails the end test, and isfinite turns away "inf" and "nan",
    // which from_chars accepts. For "0$" just "$" remains, which does not read, so the result is
    // 0.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return 0;
    return v;
}

std::string GetMoneyValue(std::string_view text) { return "$" + std::string(text.empty() ? text : text.substr(1)); }

std::string SummaryPrice(std::string_view priceText) {
    // The paid tiers read "$1,200" and show as they are; the own options' "0$" would read "$$".
    if (!priceText.empty() && priceText.front() == '$') return GetMoneyValue(priceText);
    return CostText(PriceAmount(priceText));
}

std::string FeatsCostText(std::int64_t featsCost) {
    if (featsCost <= 99999) return "$" + NumberFormat::Format(featsCost, "N0");
    return "$" + money_text::StepSummaryMoney(featsCost);
}

std::int32_t TotalAmount(float sum, float discount) { return HeldCost(std::ceil(SaneDiscount(discount) * std::max(sum, 0.0f))); }

std::string TotalText(float sum, float discount) {
    const auto n0 = [](double v) { return NumberFormat::Format(v, "N0"); };
    // A zero sum shows no discount tag, whatever the discount.
    if (sum == 0 || (discount == 1.0f && sum < 100000)) return "$" + n0(sum);
    if (discount == 1.0f) return "$" + money_text::StepSummaryMoney(static_cast<std::int64_t>(sum));
    const std::int32_t total = TotalAmount(sum, discount);
    // The short form is chosen by the sum before the discount: 120,000 at 0.5 still goes to
    // StepSummaryMoney although 60,000 is to be paid.
    const std::string amount = sum < 100000 ? n0(total) : money_text::StepSummaryMoney(total);
    // The share to pay is rounded up, so the percentage shown is rounded down: 0.875 gives 87.5,
    // then 88, and the tag reads 12%.
    const auto off = static_cast<std::int32_t>(100.0f - std::ceil(discount * 100.0f));
    return Fmt("${0} <size=80%><color=#007906>(-{1}%)", amount, std::to_string(off));
}

}  // namespace production
