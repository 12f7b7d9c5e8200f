// CampaignTargeting: the rules of an ad campaign's set-up as plain functions — the three point
// selectors, the genre profiles and the efficiency score, the daily budget entry (kept to its
// digits, capped, grouped the French way) with the screenings, auditions and costs it gives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace targeting {

// The point value of each selector position.
inline constexpr std::array<std::int32_t, 10> kAmounts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr std::int32_t kPoints = 10;           // to be spread over the three choices
inline constexpr std::int64_t kMaxBudget = 1'000'000;  // a day

// The three selectors: each holds 1 to 9 points and their sum is never raised past 10.
struct Selectors {
    std::array<std::int32_t, 3> currentIndex{0, 0, 0};

    // False when nothing changed (at 9 points, or the sum already 10; at 1 point for Previous).
    bool Next(int i);
    bool Previous(int i);
    std::int32_t Value(int i) const;
    std::int32_t TotalPoints() const;
    std::array<std::int32_t, 3> Points() const;
};

using Profile = std::array<std::int32_t, 3>;
// The ideal points of a genre (exact, case-sensitive); false for a genre outside the table,
// which leaves `profile` as it was.
bool DatabaseGenres(std::string_view genre, Profile& profile);

// What a difference of `d` points on choice k (0 to 2) costs; 5 or more costs 25.
float Penalty(int choice, std::int32_t d);
// ceil(100 - (penalty1 + penalty2 + penalty3)): 25 to 100.
std::int32_t Efficiency(const Profile& profile, const std::array<std::int32_t, 3>& points);

// The amount a typed budget stands for: its digits, 0 with none, at most 1,000,000 however
// many digits there are.
std::int64_t BudgetAmount(std::string_view typed);
// "$" and the number grouped in threes with the French separator; the text unchanged when it
// is no 64-bit integer.
std::string FormatNumber(std::string_view number);
// The budget entry as it shows after an edit: the amount's text, and where the caret goes (a
// byte offset). `typed` is the entry as the edit left it, `caret` where the player's caret
// stood in it: the caret stays after as many of the amount's digits as stood before it. With
// no amount the entry reads "$0" with the caret after it, so the next digit typed stands
// first, never before a leftover zero. `before` and `caretBefore` are the entry and caret
// before the edit: a key that deleted nothing but a group separator deletes the digit beyond
// it (after the caret for Delete, before it for Backspace), or the separator would come back
// and the key do nothing.
struct BudgetEntry {
    std::string text;
    std::size_t caret = 0;
};
BudgetEntry RegroupedEntry(std::string_view typed, std::size_t caret, std::string_view before = {}, std::size_t caretBefore = 0);
// A day's screenings of a budget: x 125, or x 250 for a video campaign.
std::int64_t Screenings(std::int64_t amount, std::string_view kind);
// "Screenings: 125 000/d" (the caption given; plain spaces).
std::string ScreeningsText(std::string_view caption, std::int64_t screenings);
// ceil(efficiency / 550 x screenings) in single precision, as a 32-bit count.
std::int64_t Auditions(std::int32_t efficiency, std::int64_t screenings);
// The daily budget back from the screenings: / 125, or / 250 for a video campaign.
std::int64_t Costs(std::int64_t screenings, std::string_view kind);

}  // namespace targeting
