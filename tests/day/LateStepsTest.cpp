// Tours and label contracts in the day: ticket sales, concert days, closing, fines and expiry.
#include <gtest/gtest.h>

#include <climits>

#include "career/WikiDB.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/LabelDatabase.h"
#include "core/NotificationData.h"
#include "core/PlayerData.h"
#include "core/TourDatabase.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

// Runs the tour and label steps of a day one at a time on hand-made rows and checks what they
// leave behind. The fixture saves 1,000 money and 100 energy, then hangs both managers and the
// engine on one node and wires them together. A test stores its rows, picks the date with On,
// calls the static pass with the engine's context and reloads the tables, since the results are
// read from the databases and not from the rows it built. DayValues holds what one day booked,
// while wallet, energy and tables carry over between days.
struct LateFixture {
    TestGame t;
    ui::Ui u{t.game()};
    TimeManager* engine = nullptr;
    MoneyManager* money = nullptr;
    EnergyManager* energy = nullptr;
    LateFixture() {
        t.game().Get<SaveLoadManager>().Save(PlayerData{1000, 100, 0});
        ui::Node& hud = u.SceneRoot().AddChild("Hud");
        energy = &hud.Add<EnergyManager>();
        money = &hud.Add<MoneyManager>();
        engine = &hud.Add<TimeManager>();
        engine->moneyManager = money;
        engine->energyManager = energy;
    }
    // Clears the day's values as well as setting the date, so a figure read after a pass belongs
    // to that day alone and is not a running sum.
    void On(DateTime day) {
        engine->currentDate = day;
        engine->day = DayValues{};
    }
    Array<TourData> Tours() { return t.game().Get<TourDatabase>().Loadtours(); }
};

// The expected figures below rest on these defaults: a hall of 100, 20 energy a concert, tickets
// at 30 and three concert days. The end date is the day after the last concert, so March 10 to 13
// plays on the 10th, 11th and 12th.
TourData Tour(const char* name, DateTime created, DateTime start, DateTime end, std::int32_t profit = 3000) {
    TourData tour(Text(name), 0, 100, 20, 30, 0, 3, profit, 0, 3, Text("false"), created, start, end, 2);
    return tour;
}

TEST(Tours, TicketsSellBeforeTheStartUpToCapacity) {
    LateFixture f;
    f.t.game().Get<FansDatabase>().FansAmount = 10000;
    const DateTime today(2024, 3, 1);
    auto t = Tour("Small", today.AddDays(-1), DateTime(2024, 3, 10), DateTime(2024, 3, 13), 0);
    t.allCosts = 500;
    auto full = Tour("Full", today.AddDays(-1), DateTime(2024, 3, 10), DateTime(2024, 3, 13), 0);
    // 37 more would make 127, so this row reaches the limit of 100.
    full.tickets = 90;
    f.t.game().Get<TourDatabase>().Savetours({t, full});
    f.On(today);
    TimeManager::ToursPass(f.engine->Context());
    const auto tours = f.Tours();
    EXPECT_EQ(tours[0].tickets, 37);  // ceil(0.037 / 10 x 10,000)
    // 1,110 from tickets less the 500 of costs gives 610.
    EXPECT_EQ(tours[0].profit, 30 * 37 - 500);
    EXPECT_EQ(tours[1].tickets, 100);  // never more than the hall holds
}

TEST(Tours, ConcertDaysPayAShareThenTheTourClosesAndRests) {
    LateFixture f;
    f.t.game().Get<TourDatabase>().Savetours({Tour("Spring", DateTime(2024, 2, 1), DateTime(2024, 3, 10), DateTime(2024, 3, 13))});
    for (int day = 10; day <= 12; ++day) {
        f.On(DateTime(2024, 3, day));
        TimeManager::ToursPass(f.engine->Context());
        EXPECT_EQ(f.engine->day.tourIncome, 1000) << day;  // 3,000 over 3 concert days
        EXPECT_TRUE(f.engine->day.concert);
        EXPECT_EQ(f.Tours()[0].ended, "started");
    }
    EXPECT_EQ(f.money->money(), 1000 + 3000);
    EXPECT_EQ(f.energy->energy(), 100 - 3 * 20);
    // One notification for each concert day.
    EXPECT_EQ(f.t.game().Get<NotificationDatabase>().Load().Length(), 3u);
    // The end date itself pays nothing: this pass closes the tour, sets the rest to 180 days and
    // enters the tour in the wiki.
    f.On(DateTime(2024, 3, 13));
    TimeManager::ToursPass(f.engine->Context());
    EXPECT_EQ(f.engine->day.tourIncome, 0);
    EXPECT_EQ(f.Tours()[0].ended, "true");
    EXPECT_EQ(f.Tours()[0].PauseDays, 180);
    auto& wiki = f.t.game().Get<WikiDB>();
    wiki.Load();
    ASSERT_EQ(wiki.Tours.Count(), 1);
    // A closed tour only counts its rest down, one day per pass.
    f.On(DateTime(2024, 3, 14));
    TimeManager::ToursPass(f.engine->Context());
    EXPECT_EQ(f.Tours()[0].PauseDays, 179);
}

TEST(Tours, TwoToursOnOneDayAreBothBooked) {
    LateFixture f;
    // A plays its first day and B its second. Their shares, 3,000 / 3 and 600 / 3, must add up in
    // the day's income; a plain assignment would keep just one of them.
    f.t.game().Get<TourDatabase>().Savetours({Tour("A", DateTime(2024, 2, 1), DateTime(2024, 3, 10), DateTime(2024, 3, 13), 3000),
                                             Tour("B", DateTime(2024, 2, 1), DateTime(2024, 3, 9), DateTime(2024, 3, 12), 600)});
    f.On(DateTime(2024, 3, 10));
    TimeManager::ToursPass(f.engine->Context());
    EXPECT_EQ(f.engine->day.tourIncome, 1000 + 200);
    EXPECT_EQ(f.money->money(), 1000 + 1200);
}

// Two guards of the tour step: a profit past what 32 bits hold (a huge hall at a huge price)
// is held at the largest figure, and a tour of no days pays nothing on its concert day
// rather than dividing by zero.
TEST(Tours, AProfitPast32BitsIsHeldAndATourOfNoDaysPaysNothing) {
    LateFixture f;
    f.t.game().Get<FansDatabase>().FansAmount = 10000;
    const DateTime today(2024, 3, 1);
    auto huge = Tour("Arena", today.AddDays(-1), DateTime(2024, 3, 10), DateTime(2024, 3, 13), 0);
    // The hall leaves room for the 37 new tickets, so the capacity limit does not hide the profit
    // limit.
    huge.capacity = 1000000;
    huge.tickets = 999000;
    // 999,037 tickets at this price come to about 2.1 x 10^15, far past 32 bits, so the product
    // needs a wider type before it is capped.
    huge.priceTicket = INT32_MAX;
    // It starts today and ends tomorrow, so today is a concert day, and its profit of 5,000 would
    // show in the income if anything were paid.
    auto none = Tour("None", today.AddDays(-20), today, today.AddDays(1), 5000);
    none.DaysDuration = 0;
    f.t.game().Get<TourDatabase>().Savetours({huge, none});
    f.On(today);
    TimeManager::ToursPass(f.engine->Context());
    const auto tours = f.Tours();
    EXPECT_EQ(tours[0].tickets, 999037);  // ceil(0.037 / 10 x 10,000) more
    EXPECT_EQ(tours[0].profit, INT32_MAX);
    EXPECT_EQ(tours[1].ended, "started");  // its concert day came
    EXPECT_TRUE(f.engine->day.concert);
    EXPECT_EQ(f.engine->day.tourIncome, 0);
    EXPECT_EQ(f.money->money(), 1000);
}

TEST(Tours, TicketRatesByScaleAndDays) {
    struct Case {
        int scale, dc;
        float rate;
    };
    // The cases sit on the edges: at scale 0 the rate falls between day 7 and day 8, and day 0
    // gets the late rate, not the first day's. Scales -1 and 5 yield 0.
    for (const auto& c : {Case{0, 1, 0.037f}, Case{0, 7, 0.014f}, Case{0, 8, 0.004f}, Case{0, 0, 0.004f}, Case{1, 30, 0.00025f},
                          Case{4, 31, 0}, Case{5, 1, 0}, Case{-1, 1, 0}})
        EXPECT_EQ(TimeManager::TicketRate(c.scale, c.dc), c.rate) << c.scale << "/" << c.dc;
}

// The singles count is measured against a quota of 2, so 1 falls short and 2 fulfils the contract.
// The 10,000 is the sum the fine is worked from.
LabelData Label(const char* name, const char* status, DateTime end, std::int32_t singles) {
    return LabelData(Text(name), 0, 0, singles, 0, 0, 2, 10000, 10, 10, 10, 10, 50, 12, 0, Text(status), DateTime(2023, 1, 1), end);
}

TEST(Labels, OffersExpireAndUnmetContractsAreFined) {
    LateFixture f;
    const DateTime today(2024, 5, 1);
    // The two kinds of row end differently: an offer goes only once its end date has passed, while
    // a signed contract is settled on the end date itself.
    f.t.game().Get<LabelDatabase>().SaveLabels({Label("Old offer", "offer", today.AddDays(-1), 0), Label("Fresh offer", "offer", today, 0),
                                               Label("Short", "signed", today, 1), Label("Done", "signed", today, 2)});
    f.On(today);
    TimeManager::LabelsPass(f.engine->Context());
    const auto left = f.t.game().Get<LabelDatabase>().LoadLabels();
    ASSERT_EQ(left.Length(), 2u);
    EXPECT_EQ(left[0].LabelName, "Fresh offer");  // ends today: stays until tomorrow
    EXPECT_EQ(left[1].LabelName, "Done");         // every quota met: still signed
    // The fine is charged in full although only 1,000 is there, which takes the balance to
    // -10,500.
    EXPECT_EQ(f.money->money(), 1000 - 11500);      // 10,000 x 1.15
    EXPECT_EQ(f.t.game().Get<DailyStatDB>().OtherSpend, 11500);
}

// A step books what it charged: with no status bar on screen the day still charges the
// game's wallet, so the ledger never holds a spending the money did not see.
TEST(Labels, AFineIsChargedAndBookedWithoutAStatusBar) {
    TestGame t;
    Game& g = t.game();
    g.Get<SaveLoadManager>().Save(PlayerData{1000, 100, 0});
    const DateTime today(2024, 5, 1);
    g.Get<LabelDatabase>().SaveLabels({Label("Short", "signed", today, 1)});
    // The context is built straight from the game, with no engine or MoneyManager, so the charge
    // has to be read from the Wallet.
    DayValues values;
    TimeManager::LabelsPass(DayContext::For(g, today, values));
    EXPECT_EQ(g.Get<Wallet>().money(), 1000 - 11500);
    EXPECT_EQ(g.Get<DailyStatDB>().OtherSpend, 11500);
}

}  // namespace
