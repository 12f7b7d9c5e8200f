// CampaignTargeting: selectors, genre profiles, efficiency and the budget entry.
#include "promotion/CampaignTargeting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/CampaignData.h"
#include "platform/NumberFormat.h"
#include "promotion/VideoForm.h"

namespace targeting {

// An ad campaign's set-up is worked out here from three selector positions, a genre and a typed
// budget. Selectors turns positions into points, DatabaseGenres gives the genre's ideal points,
// and Efficiency scores the distance between the two through Penalty. On the money side
// BudgetAmount reads the text, RegroupedEntry rewrites it with a matching caret, and Screenings,
// Auditions and Costs convert the amount. Apart from Selectors, which keeps its positions, the
// functions hold no state and can be called in any order.
bool Selectors::Next(int i) {
    std::int32_t& at = currentIndex.at(static_cast<std::size_t>(i));
    // The sum is tested before the step, and a step adds exactly one point, so 9 may become 10 but
    // never 11. From 1, 1, 1 there are seven steps to give; all on one selector end at 8, 1, 1.
    if (at >= 8 || TotalPoints() >= kPoints) return false;
    at = (at + 1) % 10;
    return true;
}

bool Selectors::Previous(int i) {
    std::int32_t& at = currentIndex.at(static_cast<std::size_t>(i));
    if (at <= 0) return false;
    // Adding 9 modulo 10 steps back by one: position 3 gives 12 % 10 = 2. Position 0 has already
    // returned, so it cannot wrap to 9.
    at = (at + 9) % 10;
    return true;
}

std::int32_t Selectors::Value(int i) const {
    return kAmounts.at(static_cast<std::size_t>(currentIndex.at(static_cast<std::size_t>(i))));
}

std::int32_t Selectors::TotalPoints() const { return Value(0) + Value(1) + Value(2); }

std::array<std::int32_t, 3> Selectors::Points() const { return {Value(0), Value(1), Value(2)}; }

bool DatabaseGenres(std::string_view genre, Profile& profile) {
    // Each row adds up to 10 with no entry below 1, so the selectors can reach every profile
    // exactly.
    static constexpr std::pair<std::string_view, Profile> kProfiles[] = {
        {"Rap", {6, 3, 1}},        {"Trap", {6, 3, 1}},       {"Hip-Hop", {5, 4, 1}},     {"Pop", {5, 4, 1}},
        {"K-Pop", {5, 4, 1}},      {"Electronic", {5, 4, 1}}, {"R&B", {4, 5, 1}},         {"Drill", {4, 5, 1}},
        {"Metal", {4, 5, 1}},      {"Dubstep", {4, 4, 2}},    {"Gangsta Rap", {3, 6, 1}}, {"Afrobeat", {3, 5, 2}},
        {"Rock", {3, 4, 3}},       {"Custom", {3, 4, 3}},     {"Funk", {2, 5, 3}},        {"Soul", {2, 4, 4}},
        {"Blues", {2, 3, 5}},      {"Old-school", {1, 5, 4}}, {"Reggae", {1, 4, 5}},      {"Country", {1, 3, 6}},
        {"Jazz", {1, 3, 6}},
    };
    for (const auto& [name, p] : kProfiles)
        if (name == genre) {
            profile = p;
            return true;
        }
    return false;
}

float Penalty(int choice, std::int32_t d) {
    static constexpr float kTable[5][3] = {
        {0, 0, 0}, {7.5f, 5.5f, 5}, {12.5f, 12.5f, 9.5f}, {17.5f, 16.5f, 14.5f}, {21.5f, 21.5f, 19.5f}};
    // Too many points cost as much as too few; the row is the distance and the column is the
    // choice, which the caller must keep within 0 to 2.
    d = std::abs(d);
    // Has to come before the lookup, as the table ends at row 4.
    if (d >= 5) return 25;
    return kTable[d][choice];
}

std::int32_t Efficiency(const Profile& profile, const std::array<std::int32_t, 3>& points) {
    float sum = 0;
    for (int k = 0; k < 3; ++k) sum += Penalty(k, profile[static_cast<std::size_t>(k)] - points[static_cast<std::size_t>(k)]);
    // Halves round up. Pop wants 5, 4, 1; points of 4, 4, 2 cost 7.5 + 0 + 5 = 12.5, and 87.5
    // becomes 88.
    return static_cast<std::int32_t>(std::ceil(100.0f - sum));
}

std::int64_t BudgetAmount(std::string_view typed) {
    std::string digits;
    // Anything but a digit is skipped, a minus or a decimal sign included, so "-50" reads as 50
    // and "1,50" as 150. A zero is dropped while no other digit has come: "0050" is 50, "1005"
    // stays whole.
    for (const char c : typed)
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    // Past seven significant digits the amount is over the cap, however long it runs.
    if (digits.size() > 7) return kMaxBudget;
    if (digits.empty()) return 0;
    // Seven digits at most reach this point, so stoll cannot overflow; 9999999 comes down to the
    // cap here.
    return std::min<std::int64_t>(std::stoll(digits), kMaxBudget);
}

std::string FormatNumber(std::string_view number) {
    const auto value = NumberFormat::TryParseInt64(number);
    if (!value) return std::string(number);
    return "$" + video_form::Grouped(*value);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `typed` is `before` with one separator taken out at `at`: no digit and no "$" went.
bool OnlySeparatorDeleted(std::string_view before, std::string_view typed, std::size_t at) {
    // Besides ruling out an insertion, this keeps `at` and `at + gone` inside their strings, so
    // substr cannot throw. An empty `before`, the default, ends here too.
    if (before.size() <= typed.size() || at > typed.size()) return false;
    // Counted in bytes, so a separator that takes several bytes is recognised as well.
    const std::size_t gone = before.size() - typed.size();
    if (before.substr(0, at) != typed.substr(0, at) || before.substr(at + gone) != typed.substr(at)) return false;
    for (const char c : before.substr(at, gone))
        if (IsDigit(c) || c == '$') return false;
    return true;
}

}  // namespace

BudgetEntry RegroupedEntry(std::string_view typed, std::size_t caret, std::string_view before, std::size_t caretBefore) {
    std::string edited(typed);
    caret = std::min(caret, edited.size());
    // Taking a one-byte space as separator: Backspace after the space in "$1 234" leaves "$1234"
    // with the caret at 2, down from 3. The 1 is erased, the caret moves to 1 and the entry
    // becomes "$234". Delete from caret 2 erases the 2 instead and gives "$134".
    if (OnlySeparatorDeleted(before, edited, caret)) {
        if (caretBefore <= caret) {  // Delete: the digit after the caret
            for (std::size_t i = caret; i < edited.size(); ++i)
                if (IsDigit(edited[i])) {
                    edited.erase(i, 1);
                    break;
                }
        } else {  // Backspace: the digit before it
            for (std::size_t i = caret; i-- > 0;)
                if (IsDigit(edited[i])) {
                    edited.erase(i, 1);
                    caret = i;
                    break;
                }
        }
    }
    const std::int64_t amount = BudgetAmount(edited);
    // The text is rebuilt from the capped amount, so an eighth digit typed turns the entry into
    // the grouped 1000000.
    BudgetEntry out{FormatNumber(std::to_string(amount)), 0};
    if (amount == 0) {
        out.caret = out.text.size();
        return out;
    }
    // The digits before the caret that count: leading zeros are no part of the amount.
    std::size_t digits = 0;
    bool leading = true;
    for (std::size_t i = 0; i < edited.size() && i < caret; ++i) {
        const char c = edited[i];
        // For "$0050" with the caret at 4, the zeros are passed over and the 5 counts, so one
        // digit stands before the caret and it lands at 2 in "$50".
        if (!IsDigit(c) || (leading && c == '0')) continue;
        leading = false;
        ++digits;
    }
    out.caret = 1;  // after the "$"
    // The caret stops right behind the last counted digit, before any separator that follows. If
    // the cap left fewer digits than were counted, the loop runs out at the end of the text.
    for (std::size_t i = 1, seen = 0; i < out.text.size() && seen < digits; ++i)
        if (IsDigit(out.text[i])) {
            ++seen;
            out.caret = i + 1;
        }
    return out;
}

std::int64_t Screenings(std::int64_t amount, std::string_view kind) { return amount * (video_campaigns::IsVideo(kind) ? 250 : 125); }

std::string ScreeningsText(std::string_view caption, std::int64_t screenings) {
    std::string grouped;
    for (const char c : NumberFormat::Format(screenings, "N0")) grouped += c == ',' ? ' ' : c;
    return std::string(caption) + ": " + grouped + "/d";
}

std::int64_t Auditions(std::int32_t efficiency, std::int64_t screenings) {
    // The division is done in float, since whole numbers would give 0. Efficiency 100 on 125000
    // screenings is about 22727.3, so 22728. At the cap a video campaign has 250 million
    // screenings and about 45 million auditions, which fits 32 bits.
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(efficiency) / 550.0f * static_cast<float>(screenings)));
}

// Gives the exact budget back only when `kind` is of the same sort as in Screenings; a mix-up
// doubles or halves it.
std::int64_t Costs(std::int64_t screenings, std::string_view kind) { return screenings / (video_campaigns::IsVideo(kind) ? 250 : 125); }

}  // namespace targeting
