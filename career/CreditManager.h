// CreditManager: the five credit tiers and the rules of taking, owing and repaying a credit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/DateTime.h"
#include "platform/ui/Node.h"

// A component so the day can find it beside its own: the day settles an overdue credit
// only where one sits. The credit screen builds on it.
class CreditManager : public ui::Component {
public:
    static constexpr int kTiers = 5;

    // Borrowed: 100 x (tier + 1) for tiers 0 to 4, else 0.
    static std::int32_t AddCredit(int tier);
    // Repaid: 120 x (tier + 1) for tiers 0 to 4, else 0.
    static std::int32_t RepayCredit(int tier);
    // The idle caption of a tier button: "+$100" .. "+$500", else "0".
    static std::string txtCredit(int tier);
    // A credit taken on `currentDate` is due six calendar months later (clamped to the month's end).
    static DateTime DueDate(DateTime currentDate) { return currentDate.AddMonths(6); }
    // Whole days from `currentDate` to the due date, truncated toward zero; negative once past.
    static int DaysLeft(DateTime currentDate, DateTime creditDate) { return (creditDate - currentDate).Days(); }
    // The day deducts a credit only from the day after its due date on.
    static bool IsOverdue(DateTime currentDate, DateTime creditDate) { return DaysLeft(currentDate, creditDate) < 0; }
};
