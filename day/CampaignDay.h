// CampaignDay: one day of a paid ad campaign — its charge against the money held, the totals it
// books, and the day its run ends. The album campaigns' charge before the release pass, the
// singles' charge inside it and the videos pass all go through this one rule.
#pragma once

#include <cstdint>

struct CampaignData;
struct DayContext;

namespace campaign_day {

// A campaign runs up to the age (in the pass's days of its release or video) of its last day:
// that day is still charged and counted, and the campaign is gone after it, paid or not.
inline constexpr int kLastDay = 29;
constexpr bool EndsWith(int age) { return age >= kLastDay; }

// The day's charge against the money held: paid (statusEff 1) when the money covers the daily
// price, else unpaid (statusEff 0), and then nothing is taken. True when paid.
bool Charge(CampaignData& campaign, std::int64_t money);

// The totals of a day the campaign ran: the auditions it delivered, and, with the day's
// payment (once a day however many releases one campaign feeds), its screenings and price.
void BookDay(CampaignData& campaign, std::int64_t delivered, bool withPayment = true);

// The charge of the day being played, against the wallet's money: a paid price leaves the
// wallet and is booked as ads in the day's ledger. True when paid.
bool PayDay(const DayContext& day, CampaignData& campaign);

}  // namespace campaign_day
