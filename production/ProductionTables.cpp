// ProductionTables: reading price texts.
#include "production/ProductionTables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace production {

std::int32_t PriceAmount(std::string_view text) {
    std::int64_t v = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        v = v * 10 + (c - '0');
        if (v > kMax) return static_cast<std::int32_t>(kMax);
    }
    return static_cast<std::int32_t>(v);
}

std::optional<std::string> SourceKey(std::string_view title) {
    const std::size_t at = title.find(kColorTagStart);
    if (at == std::string_view::npos) return std::nullopt;
    return std::string(title.substr(0, at));
}

std::int32_t RemixSourcePoints(float songOVR) {
    if (std::isnan(songOVR)) return 0;
    return static_cast<std::int32_t>(std::ceil(std::clamp(songOVR, 0.0f, 10.0f) * 10.0f));
}

float RemixQuality(std::int64_t arrange, std::int64_t mastering, std::int64_t source, std::int64_t studio) {
    return static_cast<float>(arrange + mastering + source + studio) * 0.25f / 10.0f;
}

}  // namespace production
