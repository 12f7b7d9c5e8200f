// Base64 text for byte streams kept in string preferences.
#include "Base64.h"

#include <array>

namespace {

// A character's position here is its six-bit value; SextetOf spells out the inverse, so the two
// must change together.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsSkipped(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// Returns 0 to 63, as 'b' gives 27 and '7' gives 59, or -1 for a character outside the alphabet.
// '=' also gives -1, so the decoder handles padding before it calls this.
int SextetOf(char ch) {
    if (ch >= 'A' && ch <= 'Z') return ch - 'A';
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
    if (ch >= '0' && ch <= '9') return ch - '0' + 52;
    if (ch == '+') return 62;
    if (ch == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += Alphabet[(group >> 6) & 63];
        out += Alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left over makes two characters and "==", two make three and "=". The byte 0x4D
    // alone becomes the group 0x4D0000, whose top sextets 19 and 16 give "TQ==".
    if (rest > 0) {
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            group |= std::uint32_t{bytes[i + 1]} << 8;
        }
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += rest == 2 ? Alphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::array<int, 4> quad{};
    int filled = 0;
    int padding = 0;
    for (const char ch : text) {
        if (IsSkipped(ch)) {
            continue;
        }
        if (ch == '=') {
            // Only the last one or two places of the final group may be padding.
            if (filled < 2) {
                return std::nullopt;
            }
            ++padding;
            ++filled;
        } else {
            const int sextet = SextetOf(ch);
            // Once a '=' was seen, no alphabet character may follow, so "TQ=A" is refused.
            if (sextet < 0 || padding > 0) {
                return std::nullopt;
            }
            quad[static_cast<std::size_t>(filled++)] = sextet;
        }
        if (filled == 4) {
            // Padded places were not written in this round and still hold the previous group's
            // sextets, so they must be read as zero.
            const std::uint32_t group = (static_cast<std::uint32_t>(quad[0]) << 18) | (static_cast<std::uint32_t>(quad[1]) << 12) |
                                        (static_cast<std::uint32_t>(padding < 2 ? quad[2] : 0) << 6) |
                                        static_cast<std::uint32_t>(padding < 1 ? quad[3] : 0);
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            if (padding < 2) {
                out.push_back(static_cast<std::uint8_t>(group >> 8));
            }
            if (padding < 1) {
                out.push_back(static_cast<std::uint8_t>(group));
            }
            filled = 0;
            if (padding > 0) {
                // The value stays above zero, which refuses a later alphabet character, while a
                // later '=' fails because filled is back at 0. Only skipped characters can still
                // follow.
                padding = 3;  // the text must end here
            }
        }
    }
    // An unfinished group such as "TQ=" is refused; an empty text has none and decodes to an empty
    // vector.
    if (filled != 0) {
        return std::nullopt;
    }
    return out;
}
