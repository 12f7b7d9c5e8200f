// Colours from and to hex texts.
#include "platform/ui/Geometry.h"

#include <cstdio>

namespace ui {

namespace {
// Gives -1 for a non-hex character, so callers test both digits before combining them.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Hex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return {};
    // Alpha starts at 255 because a six-digit text fills only the first three entries.
    int v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return {};
        // The first digit is the high one: "7F" gives 7 * 16 + 15 = 127.
        v[i] = hi * 16 + lo;
    }
    return Rgb8(v[0], v[1], v[2], v[3]);
}

std::string Color::ToHex() const {
    // Clamping first keeps the result within 0 to 255, so two digits suffice; lround takes halves
    // away from zero.
    auto ch = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    // Room for '#', eight digits and the terminating zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ch(r), ch(g), ch(b), ch(a));
    return buf;
}

// Stricter than Hex: no '#' or alpha is accepted, and bad input yields nullopt instead of a
// default colour.
std::optional<Color> Color::FromRgbDigits(std::string_view digits) {
    if (digits.size() != 6) return std::nullopt;
    int v[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const int hi = HexDigit(digits[2 * i]), lo = HexDigit(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i] = hi * 16 + lo;
    }
    return Rgb8(v[0], v[1], v[2]);
}

std::string Color::RgbDigits() const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {r, g, b}) {
        // Half to even, as the stored tints have always been written.
        const float x = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
        float whole = std::floor(x);
        // An exact half moves up only from an odd whole: 127.5 becomes 128, while 2.5 stays 2,
        // where ToHex would give 3.
        if (x - whole > 0.5f || (x - whole == 0.5f && std::fmod(whole, 2.0f) != 0)) whole += 1;
        const int v = static_cast<int>(whole);
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

}  // namespace ui
