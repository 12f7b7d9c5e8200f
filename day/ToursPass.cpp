// ToursPass: the day's tours — ticket sales before the start at the rate of the tour's scale,
// a share of the profit on each concert day, then the close and the pause before the next.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "career/WikiDB.h"
#include "core/AudienceTables.h"
#include "core/Localization.h"
#include "core/NotificationManager.h"
#include "core/TourDatabase.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "industry/LabelManager.h"
#include "platform/Format.h"
#include "platform/Game.h"

float TimeManager::TicketRate(int scale, int dc) {
    // Per scale: days 1 to 7 since the tour was planned, then days 8 to 14, then 15 to 30.
    static constexpr float kRates[5][9] = {
        {0.037f, 0.033f, 0.029f, 0.024f, 0.021f, 0.017f, 0.014f, 0.004f, 0.0018f},
        {0.012f, 0.009f, 0.0075f, 0.006f, 0.005f, 0.004f, 0.0035f, 0.00075f, 0.00025f},
        {0.005f, 0.0045f, 0.004f, 0.0035f, 0.0025f, 0.0015f, 0.001f, 0.0003f, 0.00007f},
        {0.014f, 0.011f, 0.009f, 0.008f, 0.007f, 0.0055f, 0.004f, 0.001f, 0.0003f},
        {0.0031f, 0.0027f, 0.0024f, 0.0021f, 0.0018f, 0.0015f, 0.0012f, 0.0003f, 0.00008f},
    };
    if (scale < 0 || scale > 4) return 0;
    const auto& r = kRates[scale];
    if (dc <= 0) return r[7];
    if (dc <= 7) return r[dc - 1];
    if (dc <= 14) return r[7];
    if (dc <= 30) return r[8];
    return 0;
}

void TimeManager::ToursPass(const DayContext& day) {
    Game& g = day.game;
    auto& db = g.Get<TourDatabase>();
    auto tours = db.Loadtours();
    if (tours.IsNull() || tours.Length() == 0) return;
    auto& log = g.Logger();
    auto& fans = g.Get<FansDatabase>();
    for (auto& t : tours) {
        if (t.PauseDays != 0) {
            t.PauseDays = std::max(0, t.PauseDays - 1);
            continue;
        }
        if (t.ended == "true") continue;
        const int ds = (t.startDate - day.today).Days();
        log.Info(Fmt("DifferenceStart: {0}", std::to_string(ds)));
        if (ds >= 1) {
            const int dc = (day.today - t.CreateDate).Days();
            const float rate = TicketRate(t.indexScale, dc);
            const auto sold = static_cast<std::int64_t>(std::ceil(rate / 10 * static_cast<float>(fans.FansAmount)));
            t.tickets = std::min<std::int64_t>(t.tickets + sold, t.capacity);
            // A profit beyond 32 bits (a huge hall at a huge price) is held at the largest figure.
            const std::int64_t profit = static_cast<std::int64_t>(t.priceTicket) * t.tickets - t.allCosts;
            t.profit = static_cast<std::int32_t>(std::clamp<std::int64_t>(profit, INT32_MIN, INT32_MAX));
            continue;
        }
        const int de = (t.endDate - day.today).Days();
        log.Info("currentDate: " + day.today.ToString("dd.MM.yy") + " / endDate: " + t.endDate.ToString("dd.MM.yy"));
        log.Info(Fmt("DifferenceEnd: {0}", std::to_string(de)));
        if (de >= 1) {
            t.ended = Text("started");
            const float lc = LabelManager::CalculateLabelConcerts(g);
            Text onTour = g.Get<NotificationManager::Statics>().LocalizeTexts[2];
            if (onTour.IsNull() || onTour.Length() == 0)
                onTour = LocalizationCont::UpdateTextStatic(g, "YourAreOnTheTour", "Your are on the tour");
            NotificationManager::NewNotifiTour(g, onTour, day.today);
            const float perDay = t.DaysDuration != 0 ? static_cast<float>(t.profit) / static_cast<float>(t.DaysDuration) : 0.0f;
            const auto inc = static_cast<std::int32_t>(std::clamp<double>(std::ceil(lc * perDay), INT32_MIN, INT32_MAX));
            day.wallet.AddMoney(inc);
            day.wallet.SubtractEnergy(t.energy);
            // Every tour that plays today is booked, not only the last one.
            day.values.tourIncome += inc;
            day.values.concert = true;
        } else {
            g.Get<WikiDB>().SaveNewTour(t);
            t.ended = Text("true");
            t.PauseDays = 180;
        }
    }
    db.Savetours(tours);
}
