// Unicode: UTF-8 code points and the simple case mappings of the game's languages
// (Latin, Latin-1, Latin Extended-A, Greek and Cyrillic).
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

}  // namespace unicode
