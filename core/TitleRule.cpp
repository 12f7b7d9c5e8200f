// TitleRule: trimming and checking a typed title.
#include "core/TitleRule.h"

#include <algorithm>
#include <vector>

#include "platform/Unicode.h"

namespace titles {

namespace {

// Blanks a title may not start or end with: spaces and tabs, and the Unicode spaces a
// keyboard or a paste can bring (no-break, the typographic spaces, zero-width ones). Line
// breaks are no blanks: a title that holds one is refused, wherever it stands.
bool IsBlank(char32_t c) {
    switch (c) {
        case U' ': case U'\t': case 0x00A0: case 0x1680: case 0x180E:
        case 0x202F: case 0x205F: case 0x3000: case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// Line breaks (LF, CR, VT, FF, U+0085, U+2028, U+2029) among them: a title is one line.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// The marks, embeddings, overrides and isolates that turn the text around them: in a title
// they would reorder what the screens show after it, and they cannot be seen to be removed.
bool IsBidiControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Strict UTF-8: decoding and encoding again gives the same bytes (no stray, truncated or
// overlong sequences), and no surrogate or value past U+10FFFF.
bool ValidUtf8(std::string_view s, const std::vector<char32_t>& cps) {
    if (unicode::Encode(cps) != s) return false;
    return std::none_of(cps.begin(), cps.end(), [](char32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF; });
}

}  // namespace

std::string Trim(std::string_view typed) {
    const std::vector<char32_t> cps = unicode::Decode(typed);
    if (!ValidUtf8(typed, cps)) {
        const auto first = typed.find_first_not_of(" \t");
        if (first == std::string_view::npos) return {};
        const auto last = typed.find_last_not_of(" \t");
        return std::string(typed.substr(first, last - first + 1));
    }
    std::size_t b = 0, e = cps.size();
    while (b < e && IsBlank(cps[b])) ++b;
    while (e > b && IsBlank(cps[e - 1])) --e;
    return unicode::Encode(std::vector<char32_t>(cps.begin() + static_cast<std::ptrdiff_t>(b), cps.begin() + static_cast<std::ptrdiff_t>(e)));
}

Check CheckText(std::string_view trimmed) {
    if (trimmed.empty()) return Check::Empty;
    const std::vector<char32_t> cps = unicode::Decode(trimmed);
    if (!ValidUtf8(trimmed, cps)) return Check::Invalid;
    const auto refused = [](char32_t c) { return c == U'<' || c == U'>' || IsControl(c) || IsBidiControl(c); };
    if (std::any_of(cps.begin(), cps.end(), refused)) return Check::Invalid;
    return Check::Ok;
}

}  // namespace titles
