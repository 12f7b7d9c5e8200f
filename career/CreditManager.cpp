// CreditManager: the tier table.
#include "career/CreditManager.h"

namespace {
bool IsTier(int tier) { return tier >= 0 && tier < CreditManager::kTiers; }
}  // namespace

std::int32_t CreditManager::AddCredit(int tier) { return IsTier(tier) ? 100 * (tier + 1) : 0; }

// Tier 2 borrows 300 and repays 360, a fifth more; a status of -1 gives 0 for both amounts.
std::int32_t CreditManager::RepayCredit(int tier) { return IsTier(tier) ? 120 * (tier + 1) : 0; }

std::string CreditManager::txtCredit(int tier) {
    return IsTier(tier) ? "+$" + std::to_string(AddCredit(tier)) : std::string("0");
}
