// CompactCount: the compact stream counts.
#include "core/CompactCount.h"

#include <cmath>

#include "platform/Device.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"

namespace compact {
namespace {

// Fixed-point text of a single-precision value, with the separator in place of ".".
std::string Fixed(float v, int decimals, std::string_view separator) {
    // The format rounds, so callers that want digits cut off must floor the value first.
    std::string s = NumberFormat::Format(v, "F" + std::to_string(decimals));
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, separator);
    return s;
}

// How billions are cut. For 1,239,500,000 OneDecimal gives 1.2B and TwoDecimals 1.23B, both from
// 1.23; FromMillions keeps 1.239 and rounds it to 1.24B.
enum class Billions { OneDecimal, TwoDecimals, FromMillions };

// `v` is the count in single precision; `wholeThousand` and the band tests are the caller's.
std::string Bands(float v, bool below1000, bool below10000, bool below1M, bool plainK, bool below100M, bool below1B,
                  Billions billions, std::string_view sep, bool tenthsOfHundredsOfMillions = false) {
    // The tests run from the smallest band up, and each relies on the ones before it having
    // failed.
    if (below1000) return Fixed(v, 0, sep);
    // Cuts to a tenth, so 1,999 becomes 19 hundreds and then 1.9K. This band uses "." whatever
    // separator was passed.
    if (below10000) return Fixed(std::floor(v / 100.0f) / 10.0f, 1, ".") + "K";
    if (below1M) return Fixed(std::floor(v / 100.0f) / 10.0f, plainK ? 0 : 1, sep) + "K";
    // Cut to hundredths, then rounded to a tenth: 1,960,000 gives 1.96 and shows as 2.0M.
    if (below100M) return Fixed(std::floor(v / 10000.0f) / 100.0f, 1, sep) + "M";
    // The value is already whole, so the optional decimal is a zero: 123,456,789 shows as 123.0M
    // or 123M.
    if (below1B) return Fixed(std::floor(v / 1000000.0f), tenthsOfHundredsOfMillions ? 1 : 0, sep) + "M";
    switch (billions) {
        case Billions::OneDecimal: return Fixed(std::floor(v / 10000000.0f) / 100.0f, 1, sep) + "B";
        case Billions::TwoDecimals: return Fixed(std::floor(v / 10000000.0f) / 100.0f, 2, sep) + "B";
        case Billions::FromMillions: break;
    }
    return Fixed(std::floor(v / 1000000.0f) / 1000.0f, 2, sep) + "B";
}

std::string OfFloat(float v, Billions billions, std::string_view sep) {
    if (!(v >= 1.0f)) return "0";  // below 1, and a value that is not a number
    // From 100,000 up, or at an exact thousand, the K form has no decimal: 45,000 gives 45K and
    // 45,300 gives 45.3K.
    const bool plainK = v >= 100000.0f || std::fmod(v, 1000.0f) == 0.0f;
    return Bands(v, v < 1000.0f, v < 10000.0f, v < 1000000.0f, plainK, v < 100000000.0f, v < 1000000000.0f, billions, sep);
}

}  // namespace

std::string Streams(std::int64_t count, std::string_view sep) {
    if (count <= 0) return "0";
    const float v = static_cast<float>(count);
    // Bands are chosen on the integer, because single precision turns 99,999,999 into 100,000,000,
    // which would land in the next band.
    const bool plainK = count > 99999 || count % 1000 == 0;
    return Bands(v, count < 1000, count < 10000, count < 1000000, plainK, count < 100000000, count < 1000000000,
                 Billions::OneDecimal, sep);
}

std::string Social(std::int64_t count, int variant, std::string_view sep) {
    if (count <= 0) return "0";
    // Variants 2 and 3 keep a decimal in thousands. A variant outside 1 to 4 gets the same result
    // as variant 1, here and in the next line.
    const bool plainK = variant == 1 || variant == 4 || variant < 1 || variant > 4;
    const bool tenthsM = !(variant == 3 || variant == 4);
    return Bands(static_cast<float>(count), count < 1000, count < 10000, count < 1000000, plainK, count < 100000000, count < 1000000000,
                 Billions::OneDecimal, sep, tenthsM);
}

std::string StreamsOfFloat(float value, std::string_view sep) { return OfFloat(value, Billions::TwoDecimals, sep); }

std::string StreamsInWidget(float value, std::string_view sep) { return OfFloat(value, Billions::FromMillions, sep); }

namespace {

// steps / per, written with one decimal (rounded to the tenth).
std::string OneDecimal(std::int64_t steps, double per, std::string_view sep) {
    // Callers cut to whole steps by integer division first, so the only rounding left is from
    // hundredths to a tenth.
    std::string s = NumberFormat::Format(static_cast<double>(steps) / per, "F1");
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, sep);
    return s;
}

}  // namespace

std::string ChannelViews(std::int64_t x, std::string_view sep) {
    if (x <= 0) return "0";
    if (x < 1000) return std::to_string(x);
    if (x < 10000) return OneDecimal(x / 100, 10, ".") + "K";
    // An exact thousand skips this line and is written whole by the next: 45,000 gives 45K.
    if (x < 100000 && x % 1000 != 0) return OneDecimal(x / 100, 10, sep) + "K";
    if (x < 1000000) return std::to_string(x / 1000) + "K";
    if (x < 100000000) return OneDecimal(x / 10000, 100, sep) + "M";
    if (x < 1000000000) return std::to_string(x / 1000000) + "M";
    // Cut straight to tenths, so 1,960,000,000 gives 1.9B; ChannelSubscribers cuts to hundredths
    // and rounds the same count to 2.0B.
    return OneDecimal(x / 100000000, 10, sep) + "B";
}

std::string ChannelSubscribers(std::int64_t x, std::string_view sep) {
    if (x <= 0) return "0";
    if (x < 1000) return std::to_string(x);
    if (x < 10000) return OneDecimal(x / 100, 10, ".") + "K";
    if (x < 1000000) return OneDecimal(x / 100, 10, sep) + "K";
    if (x < 100000000) return OneDecimal(x / 10000, 100, sep) + "M";
    // Whole millions with a fixed zero decimal, 123.0M for 123,456,789, where ChannelViews writes
    // 123M.
    if (x < 1000000000) return OneDecimal(x / 1000000, 1, sep) + "M";
    return OneDecimal(x / 10000000, 100, sep) + "B";
}

std::string DeviceSeparator(Game& game) { return game.GetDevice().DecimalSeparator(); }

}  // namespace compact
