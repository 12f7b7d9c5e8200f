// NewGameRules: the new-game form's values.
#include "shell/NewGameRules.h"

#include <algorithm>
#include <limits>

#include "platform/NumberFormat.h"

namespace newgame {

// These stateless functions turn the form's typed text into a bounded start value plus the text to
// show back, and settle the start money and the selector positions.
std::int64_t DefaultStartValue(int index) {
    switch (index) {
        case kMoney: return kDefaultMoney;
        case kFans: return kDefaultFans;
        case kHype: return kDefaultHype;
        default: return kDefaultRep;
    }
}

Cleaned CleanStartValue(std::string_view typed, int index) {
    // Only blank text gets the default: "abc" goes on to the digit parse and gives 0.
    if (typed.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos) return {DefaultStartValue(index), ""};
    std::int64_t value = NumberFormat::DigitsValue(typed);
    switch (index) {
        case kFans: value = std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()); break;
        case kHype: value = std::min<std::int64_t>(value, kMaxHype); break;
        case kRep: value = std::min<std::int64_t>(value, kMaxRep); break;
        // Money has no cap of its own.
        default: break;
    }
    return {value, Grouped(value)};
}

std::string Grouped(std::int64_t value) { return NumberFormat::Format(value, "N0"); }

std::int64_t StartMoney(std::int64_t money, std::int32_t levelComplexity) {
    return money == kDefaultMoney && levelComplexity == -1 ? kEasyMoney : money;
}

int Wrap(int position, int count) {
    if (count <= 0) return 0;
    // The remainder of a negative position is negative, so count is added back: for -1 of 5, -1 +
    // 5 = 4, the last entry.
    return ((position % count) + count) % count;
}

}  // namespace newgame
