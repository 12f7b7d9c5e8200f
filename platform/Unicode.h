// Unicode: UTF-8 code points, grapheme clusters (ICU), and the simple case mappings of the
// game's languages (Latin, Latin-1, Latin Extended-A, Greek and Cyrillic).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace unicode {

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> Decode(std::string_view utf8);
std::string Encode(const std::vector<char32_t>& cps);
void Append(std::string& out, char32_t cp);

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
// Characters (code points), not bytes.
std::size_t Length(std::string_view utf8);

// Grapheme clusters: what a reader takes for one character (a letter with its combining marks,
// a flag's two halves, an emoji sequence joined by U+200D with its skin tone), by Unicode's
// extended rules as ICU implements them. Bytes that are not UTF-8 count one cluster apiece.
std::size_t GraphemeCount(std::string_view utf8);
// The text's first `keep` grapheme clusters: a cut never falls inside one.
std::string_view FirstGraphemes(std::string_view utf8, std::size_t keep);

}  // namespace unicode
