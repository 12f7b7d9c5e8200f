// VideoForm: the video studio's rules.
#include "promotion/VideoForm.h"

#include <cmath>

#include "core/MoneyText.h"
#include "platform/Format.h"
#include "platform/NumberFormat.h"
#include "releases/LaunchEngine.h"

namespace video_form {

// The remainder of a negative index is negative in C++, so adding kAmounts and reducing again
// keeps the result in 0..3: -2 gives -1, then 3.
int NextAmount(int index) { return ((index + 1) % kAmounts + kAmounts) % kAmounts; }
// Three steps forward equal one step back only while kAmounts is 4: 0 gives 3, 3 gives 2.
int PreviousAmount(int index) { return ((index + 3) % kAmounts + kAmounts) % kAmounts; }

std::string Grouped(std::int64_t value) { return money_text::FrenchGrouped(value); }

// Signs and decimal points are dropped too, so "-12.50" becomes 1250.
std::string CleanBudget(std::string_view typed) {
    std::string digits;
    for (const char c : typed)
        if (c >= '0' && c <= '9') digits += c;
    const auto value = NumberFormat::TryParseInt64(digits);
    if (digits.empty() || !value) return {};
    return Grouped(*value);
}

std::int64_t ReadBudget(std::string_view entry) {
    std::string kept;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char c = entry[i];
        if (c == '$' || c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        // The separator takes two bytes in UTF-8, so it is matched as a substring; the loop's own
        // ++i skips its last byte.
        if (entry.substr(i, kGroupSeparator.size()) == kGroupSeparator) {
            i += kGroupSeparator.size() - 1;
            continue;
        }
        kept += c;
    }
    if (kept.empty()) return 0;
    return NumberFormat::TryParseInt64(kept).value_or(0);
}

std::int32_t DiscountPercent(float discount) { return 100 - static_cast<std::int32_t>(std::ceil(discount * 100.0f)); }

std::int64_t DiscountedCost(float discount, std::int64_t budget) {
    // A float holds whole numbers exactly only up to 16,777,216, so 16,777,217 would lose its last
    // unit below.
    if (discount == 1.0f) return budget;
    return launch::CeilStreams(discount * static_cast<float>(budget));
}

std::string TotalLabel(float discount, std::int64_t budget) {
    return Fmt("{0}<size=80%><color=#007906> (-{1}%)", Grouped(DiscountedCost(discount, budget)),
               std::to_string(DiscountPercent(discount)));
}

std::string RowLine(std::string_view kindCaption, DateTime date) {
    return std::string(kindCaption) + " • " + date.ToString("dd.MM.yyyy");
}

bool CanRelease(bool musicVideo, std::optional<std::int32_t> songDays) {
    if (!musicVideo) return true;
    // -1, a song due tomorrow, passes; -2 and an empty value do not.
    return songDays && *songDays > -2;
}

}  // namespace video_form
