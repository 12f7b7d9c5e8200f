// Unicode: UTF-8 code points, grapheme clusters and simple case mappings.
#include "Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace unicode {

namespace {

// Calls `next(offset)` with the byte offset of each grapheme-cluster boundary after the start,
// in order, until it returns false or the text ends. Without ICU's rules (an iterator that
// cannot be made, a text too long for its 32-bit offsets) the boundaries are code points'.
template <class Next>
void ForEachBoundary(std::string_view s, Next next) {
    if (s.empty()) return;
    if (s.size() < static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        UErrorCode status = U_ZERO_ERROR;
        // The UText reads the caller's bytes in place, so s must stay alive throughout. Declared
        // before the iterator, it is closed after the iterator is gone.
        const std::unique_ptr<UText, UText* (*)(UText*)> text(
            utext_openUTF8(nullptr, s.data(), static_cast<std::int64_t>(s.size()), &status), utext_close);
        // The root locale keeps the boundaries the same whatever the user's language.
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_SUCCESS(status) && it) it->setText(text.get(), status);
        // Asked again because setText can fail as well; a failure falls through to the code point
        // loop.
        if (U_SUCCESS(status) && it) {
            for (std::int32_t at = it->next(); at != icu::BreakIterator::DONE; at = it->next()) {
                if (at <= 0 || static_cast<std::size_t>(at) > s.size()) break;
                if (!next(static_cast<std::size_t>(at))) return;
            }
            return;
        }
    }
    // A boundary is the end of the text or a byte that does not continue a sequence. For C3 A9 61,
    // offset 1 is passed over, then 2 and 3 are reported.
    for (std::size_t i = 1; i <= s.size(); ++i)
        if ((i == s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) && !next(i)) return;
}

}  // namespace

// Broken input never fails: U+FFFD takes the place of what cannot be read. There are never more
// code points than bytes, so the reserve is enough.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* e = p + s.size();
    while (p < e) {
        const unsigned c = *p;
        int n = 0;
        char32_t cp = c;
        if (c < 0x80) n = 0;
        else if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
        else { out.push_back(0xFFFD); ++p; continue; }
        // A sequence needs n + 1 bytes, so this keeps p[i] below inside the text. One U+FFFD
        // stands for the whole cut-off tail.
        if (e - p <= n) { out.push_back(0xFFFD); break; }
        bool ok = true;
        for (int i = 1; i <= n; ++i) {
            if ((p[i] & 0xC0) != 0x80) { ok = false; break; }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // Only the lead byte is skipped, so the bytes after it are read afresh: E2 41 42 gives
        // U+FFFD, A, B.
        if (!ok) { out.push_back(0xFFFD); ++p; continue; }
        out.push_back(cp);
        p += n + 1;
    }
    return out;
}

// The reverse of Decode's bit work: 0xE9 becomes C3 (0xC0 | 3) and A9 (0x80 | 0x29).
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t c : cps) Append(out, c);
    return out;
}

// Maps one code point to one; those outside the ranges below come back unchanged, so ß stays ß.
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // 0xF7 is the division sign, which sits among the letters.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;                       // Latin-1
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {  // Latin Extended-A pairs
        // Capitals are usually even here, but odd in these two stretches: 0x101 goes to 0x100,
        // while 0x13A goes to 0x139.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
        return c;
    }
    // Final sigma, 0x3C2, is left alone because 32 below it is an unassigned code point.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;                       // Greek
    if (c >= 0x430 && c <= 0x44F) return c - 32;                                      // Cyrillic а-я
    if (c >= 0x450 && c <= 0x45F) return c - 80;                                      // ѐ-џ
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // Must come before the next range, which contains 0x178 and would pair it with 0x179.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
        return c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

// The result can be longer in bytes than the input, since each malformed byte may become a
// three-byte U+FFFD.
std::string ToUpper(std::string_view s) {
    auto cps = Decode(s);
    for (auto& c : cps) c = ToUpper(c);
    return Encode(cps);
}

std::string ToLower(std::string_view s) {
    auto cps = Decode(s);
    for (auto& c : cps) c = ToLower(c);
    return Encode(cps);
}

// Counts the bytes that start a code point without decoding, so for malformed text it can differ
// from Decode's size.
std::size_t Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Each boundary after the start closes one cluster: e followed by U+0301 counts as 1 under ICU's
// rules, 2 by code points.
std::size_t GraphemeCount(std::string_view s) {
    std::size_t n = 0;
    ForEachBoundary(s, [&](std::size_t) {
        ++n;
        return true;
    });
    return n;
}

// The result is a view into s and lives no longer than its bytes. Zero gives an empty view; more
// than there are gives all of s.
std::string_view FirstGraphemes(std::string_view s, std::size_t keep) {
    std::size_t end = 0, n = 0;
    if (keep > 0)
        ForEachBoundary(s, [&](std::size_t at) {
            end = at;
            // Stops the walk at the last wanted cluster: with keep 2, the second boundary makes 2
            // < 2 false and end stays there.
            return ++n < keep;
        });
    return s.substr(0, end);
}

}  // namespace unicode
