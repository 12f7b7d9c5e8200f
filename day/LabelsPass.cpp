// LabelsPass: the day's label contracts — offers expire, and a signed contract that ends with
// its quotas unmet costs a fine.
#include <cstdint>

#include "career/WikiDB.h"
#include "core/DailyStatDB.h"
#include "core/LabelDatabase.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/Game.h"

void TimeManager::LabelsPass(const DayContext& day) {
    Game& g = day.game;
    auto& db = g.Get<LabelDatabase>();
    const auto labels = db.LoadLabels();
    if (labels.IsNull()) return;
    for (const auto& l : labels) {
        const int de = (l.EndDate - day.today).Days();
        if (de < 0 && l.Status == "offer") {
            db.RemoveLabel(l.LabelName);
        } else if (de <= 0 && l.Status == "signed" && !LabelDatabase::QuotasMet(l)) {
            const std::int64_t fine = LabelDatabase::Fine(l);
            day.wallet.SpendMoney3(fine);
            g.Get<DailyStatDB>().OtherSpend += fine;
            g.Get<WikiDB>().TerminateContractLabel(l, day.today, 0);
            db.RemoveLabel(l.LabelName);
        }
    }
}
