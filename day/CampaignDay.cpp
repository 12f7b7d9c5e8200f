// CampaignDay: the day of an ad campaign.
#include "day/CampaignDay.h"

#include "core/CampaignData.h"
#include "core/DailyStatDB.h"
#include "core/DayContext.h"
#include "core/Wallet.h"
#include "platform/Game.h"

namespace campaign_day {

bool Charge(CampaignData& c, std::int64_t money) {
    // A price equal to the money counts as covered: 50 against 50 gives statusEff 1, 51 against 50
    // gives 0.
    c.statusEff = c.costs > money ? 0 : 1;
    return c.statusEff == 1;
}

void BookDay(CampaignData& c, std::int64_t delivered, bool withPayment) {
    c.allAuditions += delivered;
    if (!withPayment) return;
    c.allScreenings += c.screenings;
    c.allCosts += c.costs;
}

bool PayDay(const DayContext& day, CampaignData& c) {
    // The check has to come first, because SpendMoney4 never refuses and would take the wallet
    // below 0.
    if (!Charge(c, day.wallet.money())) return false;
    day.wallet.SpendMoney4(c.costs);
    day.game.Get<DailyStatDB>().Ads += c.costs;
    return true;
}

}  // namespace campaign_day
