// Money and count texts: the compact forms the whole game shows ($12.3K, 1.25M, 3.5K).
//
// Amounts are taken to single precision first, as they are shown; divisions are float
// divisions and floor rounds towards minus infinity.
#pragma once

#include <cstdint>
#include <string>

namespace money_text {

// The status bar's money text.
std::string FormatMoney(float amount);
// The compact count or amount text many screens use (no currency sign).
std::string FormatString(float amount);
// The money reward on a rewarded-ad offer.
std::string StringMoneyReward(std::int64_t amount);
// The status bar's energy text.
std::string EnergyText(std::int32_t energy);

}  // namespace money_text
