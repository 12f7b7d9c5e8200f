// Money and count texts: every compact form the game shows ($12.3K, 1.25M, 3.5K), in one place.
//
// The forms look alike and round differently, on purpose: each is the form its screen has
// always shown. The name says which screen's form it is; the line above it says how it rounds.
// tests/core/MoneyTextTest.cpp sets them side by side over one table of amounts.
//
// Common to all: "floored" is towards minus infinity, so a debt floors away from zero; decimals
// are the runtime's fixed form (7 significant digits of a float, 15 of a double, then halves
// away from zero), always with a point and without thousands groups unless a form says so.
// Where a form works in single precision ("float"), the amount is rounded to a float first,
// so from 16,777,217 up it has already moved (999,999,999 becomes 1,000,000,000).
#pragma once

#include <cstdint>
#include <string>

namespace money_text {

// The status bar's money: float, floored; "$1.23K" to 9,999, "$12.3K"/"$12K", "$123K", "$1.2M", "$123M", "$1.23B"; debts "-$1.3K".
std::string StatusBarMoney(float amount);
// The compact count (MoneyManager's FormatString): float, floored, but 100,000-999,999 rounds to the thousand ("124K", "1000K").
std::string CompactAmount(float amount);
// The one-screen creators' cost: exact and grouped below 100,000 ("$99,999"), else "$" + CompactAmount of the float ("$1.23M").
std::string OneScreenSummaryCost(std::int64_t amount);
// The step-by-step creators' money: double, floored, one decimal at most ("1.2K", "12K", "250K", "1.2M", "120M", "1.5B"); <= 0 "0".
std::string StepSummaryMoney(std::int64_t amount);
// The feat picker's fee: float, floored, always one decimal ("9.9K", "90.0K", "123.0M", "1.2B"); <= 0 "0".
std::string FeatFee(std::int64_t amount);
// The home studio's price: float; floored tenth to 9,999 ("$1.9K"), exact thousands to 99,999 ("$12.345K"), then whole ("$100000").
std::string StudioPrice(float amount);
// The rewarded-ad offer's money: exact to 999 and from 100,000; floored tenth to 9,999 ("1.2K", "5K"); exact thousands ("12.345K").
std::string AdRewardMoney(std::int64_t amount);
// A whole number in the French (France) groups of three, a no-break space between them ("1\u00A0234\u00A0567").
std::string FrenchGrouped(std::int64_t value);
// The tours screen's money: float, floored, invariant; "999", "1.23K", "12.3K", "123K", "1.23M", "12.3M", "123.0M", "1.2B"; <= 0 "0".
std::string TourMoney(std::int64_t amount);
// The status bar's energy: exact to 999, then the floored tenth of thousands in float, always one decimal ("1.9K" for 1,999).
std::string StatusBarEnergy(std::int32_t energy);

}  // namespace money_text
