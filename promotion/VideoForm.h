// VideoForm: the video studio's rules as plain functions — the budget entry (digits kept,
// grouped the French way, read back), the discounted total and the cost of a video, the line
// of a made video's row and whether a made video may come out yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace video_form {

// The ad amounts a video can carry, as stored; the selector walks them round.
inline constexpr const char* kAmountsAD[4] = {"ABSENT", "FEW", "MEDIUM", "MANY"};
inline constexpr int kAmounts = 4;
int NextAmount(int index);
int PreviousAmount(int index);

// The energy each kind of video takes.
inline constexpr std::int32_t kMusicEnergy = 100;
inline constexpr std::int32_t kCustomEnergy = 60;

// The French thousands separator: a no-break space.
inline constexpr std::string_view kGroupSeparator = "\u00A0";
// 1234567 as "1 234 567" with the no-break space; no decimals.
std::string Grouped(std::int64_t value);

// What the budget entry shows for a typed text: its digits, grouped; empty when there are
// none or they make no 64-bit number.
std::string CleanBudget(std::string_view typed);
// The entry read back: without "$" and blanks (the group separator among them) as a 64-bit
// number; 0 when nothing is left or it is no number.
std::int64_t ReadBudget(std::string_view entry);

// The label discount in percent: 100 - ceil(discount x 100).
std::int32_t DiscountPercent(float discount);
// What a music video costs: ceil(discount x budget) in single precision; exactly the budget
// without a discount, so a large budget is charged as typed.
std::int64_t DiscountedCost(float discount, std::int64_t budget);
// "800<size=80%><color=#007906> (-20%)": the discounted total, grouped.
std::string TotalLabel(float discount, std::int64_t budget);

// The second line of a made video's row: "Music video • 01.03.2024" (the kind's caption given).
std::string RowLine(std::string_view kindCaption, DateTime date);

// A custom video may always come out; a music video once its song is out or comes out within
// a day (days from the song's release to today above -2; none while the song is not out).
bool CanRelease(bool musicVideo, std::optional<std::int32_t> songDays);

}  // namespace video_form
