// ProductionTables: reading price texts.
#include "production/ProductionTables.h"

#include <limits>

namespace production {

std::int32_t PriceAmount(std::string_view text) {
    std::int64_t v = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        v = v * 10 + (c - '0');
        // Tested after every digit: v is at most the 32-bit maximum before each multiplication, so
        // the 64-bit value cannot overflow however many digits follow.
        if (v > kMax) return static_cast<std::int32_t>(kMax);
    }
    return static_cast<std::int32_t>(v);
}

}  // namespace production
