// NewGameRules: what the new-game form makes of what the player typed and chose, as plain
// functions of values — the custom start values, the selectors' wrap and the start money of a
// difficulty. The names follow the title rule (core/TitleRule.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace newgame {

// The custom start values, by their input's index.
enum StartValue { kMoney = 0, kFans = 1, kHype = 2, kRep = 3 };

inline constexpr std::int64_t kDefaultMoney = 750;
inline constexpr std::int64_t kEasyMoney = 1500;
inline constexpr std::int32_t kDefaultFans = 0;
inline constexpr std::int32_t kDefaultHype = 0;   // on the 0..10 scale the form shows
inline constexpr std::int32_t kMaxHype = 10;
inline constexpr std::int32_t kDefaultRep = 50;
inline constexpr std::int32_t kMaxRep = 100;

// A start value as the form keeps it, and the text its input then shows ("" when the input
// went back to the default).
struct Cleaned {
    std::int64_t value = 0;
    std::string shown;
};
// Keeps the digits of what was typed; nothing but blanks gives the default and an empty input.
// A run of digits that is no 64-bit number gives 0; fans are kept within 0..2^31-1 (the 32 bits
// the fans entry has), hype at most 10, reputation at most 100.
Cleaned CleanStartValue(std::string_view typed, int index);
// The default of each start value.
std::int64_t DefaultStartValue(int index);

// Whole numbers with thousands separators and no decimals: 1500 is "1,500".
std::string Grouped(std::int64_t value);

// The start money: the default 750 on Easy becomes 1,500; anything else stays as typed.
std::int64_t StartMoney(std::int64_t money, std::int32_t levelComplexity);

// A selector's position after a step, wrapping round a list of `count` entries.
int Wrap(int position, int count);

}  // namespace newgame
