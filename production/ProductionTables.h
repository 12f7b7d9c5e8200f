// ProductionTables: the production options a song is made with — ghostwriters, producers and
// rented studios, each with its carousel label, price text and quality points (0 to 100) —
// and the genre and theme lists. Row 0 of each table is the artist's own option.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace production {

struct TierRow {
    const char* label;  // carousel label; row 0's is never shown
    const char* price;  // price text, read with PriceAmount
    std::int32_t points;  // row 0: the own option's points come from the skills or the studio
};

inline constexpr std::array<TierRow, 13> kLyrics{{
    {"YourName", "0$", 0},
    {"GHOSTWRITER (1.5)", "$250", 15},
    {"GHOSTWRITER (2.1)", "$400", 21},
    {"GHOSTWRITER (3.3)", "$800", 33},
    {"GHOSTWRITER (4.1)", "$1,200", 41},
    {"GHOSTWRITER (5.2)", "$1,800", 52},
    {"GHOSTWRITER (6.4)", "$2,800", 64},
    {"GHOSTWRITER (7.2)", "$3,500", 72},
    {"GHOSTWRITER (7.9)", "$5,000", 79},
    {"GHOSTWRITER (8.4)", "$8,000", 84},
    {"GHOSTWRITER (8.9)", "$12,000", 89},
    {"GHOSTWRITER (9.4)", "$15,000", 94},
    {"GHOSTWRITER (10)", "$24,000", 100},
}};

inline constexpr std::array<TierRow, 13> kProducer{{
    {"YourName", "0$", 0},
    {"Kestrel Moy (1.4)", "$150", 14},
    {"Tannerby (2.2)", "$300", 22},
    {"Solvane (3.3)", "$500", 33},
    {"Marrow Jet (4.2)", "$750", 42},
    {"Ostrik (5.1)", "$1,000", 51},
    {"Felmark (6.2)", "$1,500", 62},
    {"Quenlow (7.1)", "$2,500", 71},
    {"Brisko (7.8)", "$4,000", 78},
    {"Lumtree (8.4)", "$7,500", 84},
    {"Caddock (8.9)", "$18,000", 89},
    {"Ravelin (9.5)", "$23,000", 95},
    {"Pellcross (10)", "$35,000", 100},
}};

// Ten rows; while a label contract is signed the creators add an eleventh, the label's studio.
inline constexpr std::array<TierRow, 10> kStudio{{
    {"MY STUDIO", "0$", 0},
    {"RENT STUDIO (2.1)", "$100", 21},
    {"RENT STUDIO (3.2)", "$200", 32},
    {"RENT STUDIO (4.1)", "$300", 41},
    {"RENT STUDIO (5.2)", "$450", 52},
    {"RENT STUDIO (6.2)", "$650", 62},
    {"RENT STUDIO (7.3)", "$1,000", 73},
    {"RENT STUDIO (8.2)", "$1,500", 82},
    {"RENT STUDIO (9.3)", "$2,800", 93},
    {"RENT STUDIO (10)", "$4,000", 100},
}};
inline constexpr const char* kLabelStudioFormat = "LABEL STUDIO ({0})";
inline constexpr const char* kLabelStudioPrice = "$0";

inline constexpr std::array<const char*, 20> kGenres{
    "Afrobeat", "Blues", "Country", "Drill", "Dubstep", "Electronic", "Funk",   "Gangsta Rap", "Hip-Hop", "Jazz",
    "K-Pop",    "Metal", "Old-school", "Pop", "R&B",     "Rap",        "Reggae", "Rock",        "Soul",    "Trap",
};

// "Future" comes last, out of alphabetical order, as the lists have always had it.
inline constexpr std::array<const char*, 20> kThemes{
    "Addiction", "Crime",     "Dreams",  "Drugs",   "Family", "Freedom", "Friends", "Life", "Love", "Money",
    "Motherland", "Nostalgia", "Party",  "Past",    "Sadness", "Society", "Success", "Time", "War",  "Future",
};

// A remix's producers: the carousel labels and prices of kProducer, each with the arrangement
// and mastering points a hired remix producer brings (row 0, own production, starts at 0 and 0).
struct RemixProducerRow {
    std::int32_t arrange;
    std::int32_t mastering;
};
inline constexpr std::array<RemixProducerRow, 13> kRemixProducer{{
    {0, 0},   {14, 12}, {20, 22}, {31, 33}, {42, 40}, {49, 51}, {62, 60},
    {73, 71}, {76, 78}, {84, 82}, {87, 89}, {93, 95}, {100, 100},
}};

// The amount of a price text: every character that is not a decimal digit is dropped and the
// rest read as a number ("$1,200" is 1200, "0$" and "$0" are 0). Digits beyond what a 32-bit
// amount holds give the largest amount rather than wrapping.
std::int32_t PriceAmount(std::string_view text);

// A table's carousel labels and price texts, and a list of names, as the carousels hold them.
template <std::size_t N>
std::vector<std::string> Labels(const std::array<TierRow, N>& rows) {
    std::vector<std::string> v;
    for (const auto& r : rows) v.emplace_back(r.label);
    return v;
}
template <std::size_t N>
std::vector<std::string> Prices(const std::array<TierRow, N>& rows) {
    std::vector<std::string> v;
    for (const auto& r : rows) v.emplace_back(r.price);
    return v;
}
// Entry i of a carousel's list, or no text past its ends.
inline std::string Entry(const std::vector<std::string>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : std::string();
}
template <std::size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace production
