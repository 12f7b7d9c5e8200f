// The skill points store, the daily ledger, the day summary and the monthly statement.
#include <gtest/gtest.h>

#include "core/DailyStatDB.h"
#include "core/DailystatManager.h"
#include "core/Localization.h"
#include "core/MonthStat.h"
#include "core/SaveUpgradeData.h"
#include "core/Theme.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

TEST(SaveUpgradeData, ANewSlotDrawsItsLevelsOnceInFieldOrder) {
    TestGame t;
    t.random().Int(3).Int(1).Int(5).Int(2);  // drawn when the store is first used
    auto& s = t.game().Get<SaveUpgradeData>();
    t.random().Int(4).Int(4).Int(1).Int(5);  // drawn by the first load of a slot without a file
    s.Load();
    EXPECT_EQ((std::array{s.UpgradePoints, s.UpgradePoints2, s.UpgradePoints3, s.UpgradePoints4}), (std::array{4, 4, 1, 5}));
    EXPECT_TRUE(t.Exists("DataUpgrade1.dat"));
    s.UpgradePoints = 9;
    s.Load();  // the second load reads the saved levels
    EXPECT_EQ(s.UpgradePoints, 4);
    s.DeleteData();
    EXPECT_EQ(s.UpgradePoints2, 4);  // kept until the next load
    t.random().Int(5).Int(5).Int(5).Int(1);
    s.Load();
    EXPECT_EQ(s.UpgradePoints, 5);
    EXPECT_EQ(t.random().Remaining(), 0u);
}

TEST(DailyStatDB, BookingTheDaysFiguresAndClearing) {
    TestGame t;
    auto& d = t.game().Get<DailyStatDB>();
    d.Load();
    EXPECT_FALSE(t.Exists("DailyStatDB1.dat"));  // a missing file reads as zeros, creating nothing
    d.Book(&DailyStat::Reruveri, 120);
    d.Book(&DailyStat::Reruveri, 80);
    d.SaveStatDay(1000, 50, 70, 300, 5, -20, 90);
    EXPECT_EQ(d.Reruveri, 500);
    d.SaveStatDay(2000, 50, 70, 300, 5, -20, 90);  // a second end of day replaces, but adds the beats again
    EXPECT_EQ(d.Streams, 2000);
    EXPECT_EQ(d.Reruveri, 800);
    d.ClearData();
    d.Streams = 1;
    d.Load();
    EXPECT_EQ(static_cast<DailyStat&>(d), DailyStat{});
    EXPECT_TRUE(t.Exists("DailyStatDB1.dat"));
}

// The day summary's rows on one side, by the rule of the top three and the rest.
TEST(DaySummary, RowsOfOneSide) {
    using E = DailystatManager::Entry;
    using V = std::vector<E>;
    auto rows = [](V in) { return DailystatManager::Rows(std::move(in), "Other"); };
    auto labels = [](const V& v) {
        std::string s;
        for (const auto& e : v) s += e.label + "=" + std::to_string(e.amount) + " ";
        return s;
    };
    EXPECT_EQ(labels(rows({{"Streams", 500}, {"Views", 300}, {"Job", 200}, {"Merch", 100}, {"Other", 0}})),
              "Streams=500 Views=300 Job=200 Merch=100 ");
    EXPECT_EQ(labels(rows({{"Streams", 500}, {"Views", 300}, {"Job", 200}, {"Merch", 100}, {"Other", 50}})),
              "Streams=500 Views=300 Job=200 Other=150 ");
    EXPECT_EQ(labels(rows({{"Streams", 10}, {"Other", 900}})), "Streams=10 Other=900 ");
    EXPECT_EQ(labels(rows({{"Streams", 0}, {"Other", 900}})), "Other=900 ");
    EXPECT_EQ(labels(rows({{"A", 5}, {"B", 5}, {"C", 7}})), "C=7 A=5 B=5 ");  // ties keep their order
    EXPECT_EQ(labels(rows({{"A", 0}, {"B", 0}})), "");
    // Two labels that read the same are one category.
    EXPECT_EQ(labels(rows({{"Merch", 100}, {"Tour", 40}, {"Merch", 30}})), "Merch=130 Tour=40 ");
}

struct SummaryFixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    DailystatManager* m = nullptr;
    SummaryFixture() {
        auto scope = u.Building();
        m = &DailystatManager::Build(u.SceneRoot().AddChild("Canvas"));
    }
    std::vector<std::string> Side(const char* name) {
        std::vector<std::string> out;
        for (const auto& c : d.Node(name).Children()) {
            if (c->Name() == "Heading" || c->IsDestroyed()) continue;
            std::string line;
            std::vector<ui::Text*> texts;
            c->CollectInChildren(texts);
            for (auto* tx : texts) line += (line.empty() ? "" : " | ") + tx->PlainText();
            out.push_back(line);
        }
        return out;
    }
};

TEST(DaySummary, TourLossMovesToSpendingAndTheLedgerIsCleared) {
    SummaryFixture f;
    auto& ledger = f.t.game().Get<DailyStatDB>();
    ledger.Tour = -2000;
    ledger.Reruveri = 700;
    ledger.Streams = 1000;
    ledger.Taxes = 1234567;
    ledger.Save();
    DailystatManager::OnOffScene(f.t.game(), 0);
    EXPECT_TRUE(f.d.Visible("Waiting"));
    EXPECT_FALSE(f.d.Visible("Summary"));
    DailystatManager::OnOffScene(f.t.game(), 1);
    EXPECT_TRUE(f.d.Visible("Summary"));
    EXPECT_EQ(f.Side("Income"), (std::vector<std::string>{"Streams | +$1,000", "RERUVERI | +$700", "$1,700"}));
    EXPECT_EQ(f.Side("Spending"), (std::vector<std::string>{"Taxes | -$1,234,567", "Tour | -$2,000", "-$1,236,567"}));
    // Money going out reads in the loss colour, legible on the summary's card.
    EXPECT_EQ(f.d.Node("Spending/Row0/Amount").Require<ui::Text>().GetColor(), theme::kLoss);
    EXPECT_EQ(f.d.Node("Spending/Total/Label").Require<ui::Text>().GetColor(), theme::kLoss);
    EXPECT_EQ(f.d.Node("Income/Row0/Amount").Require<ui::Text>().GetColor(), theme::kMoney);
    ledger.Load();
    EXPECT_EQ(static_cast<DailyStat&>(ledger), DailyStat{});
    // An empty day: no rows, totals of nothing.
    f.d.Tick();
    DailystatManager::OnOffScene(f.t.game(), 1);
    f.d.Tick();
    EXPECT_EQ(f.Side("Income"), (std::vector<std::string>{"$0"}));
    EXPECT_EQ(f.Side("Spending"), (std::vector<std::string>{"-$0"}));
    f.d.Press("DaySummary/Card/Close");
    EXPECT_FALSE(f.d.Visible("DaySummary"));
}

struct StatementFixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    StatementFixture() {
        auto scope = u.Building();
        MonthStatManager::Build(u.SceneRoot().AddChild("Page"));
    }
    void Day(DateTime date, std::int64_t income, std::int64_t costs, std::int64_t tour = 0) {
        auto& ledger = t.game().Get<DailyStatDB>();
        ledger.ClearData();
        ledger.Streams = income;
        ledger.Vehicles = costs;
        ledger.Tour = tour;
        ledger.Save();
        MonthStatManager::MonthStat(t.game(), date);
    }
    Array<MonthStat> Table() { return t.game().Get<MonthStatDB>().Load(); }
};

TEST(MonthlyStatement, MonthsOpenCloseAndAreListedNewestFirst) {
    StatementFixture f;
    f.d.Tick();
    EXPECT_TRUE(f.d.Visible("Statement/Empty"));
    f.Day(DateTime(2024, 2, 14), 500, 100);  // a career's first day mid-month
    f.Day(DateTime(2024, 2, 15), 300, 50, -200);  // a tour loss lowers the income
    ASSERT_EQ(f.Table().Length(), 1u);
    EXPECT_EQ(f.Table()[0].Time, "2024-02");
    EXPECT_EQ(f.Table()[0].Income, 600);
    EXPECT_EQ(f.Table()[0].Costs, 150);  // vehicles count as costs
    f.Day(DateTime(2024, 3, 1), 10, 900);
    auto table = f.Table();
    ASSERT_EQ(table.Length(), 2u);
    EXPECT_EQ(table[0].Finished, 1);
    EXPECT_EQ(table[1].Time, "2024-03");
    EXPECT_EQ(table[1].Income, 10);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "ADDOBJECT"));
    f.d.Tick();
    EXPECT_EQ(f.d.Text("Month2024-02/Time"), "2024-02");
    EXPECT_EQ(f.d.Text("Month2024-02/Net"), "+$450");
    EXPECT_FALSE(f.d.Visible("Statement/Empty"));
    f.Day(DateTime(2024, 4, 1), 0, 0);  // March closes with a loss
    f.d.Tick();
    EXPECT_EQ(f.d.Node("Month2024-03/Net").Require<ui::Text>().GetText(), "<color=#FF5A5FFF>-$890</color>");  // the loss colour
    EXPECT_EQ(f.d.Node("Content").ChildAt(0).Name(), "Month2024-03");  // newest at the top
    // The shading alternates with each row added at the top: February was shaded, March is not.
    EXPECT_EQ(f.d.Node("Month2024-02").Require<ui::Image>().GetColor(), MonthStatManager::kShade);
    EXPECT_NE(f.d.Node("Month2024-03").Require<ui::Image>().GetColor(), MonthStatManager::kShade);
}

TEST(MonthlyStatement, AMissingMonthMidMonthIsOpenedAndAWipeStartsOver) {
    StatementFixture f;
    f.Day(DateTime(2024, 5, 1), 100, 0);
    // The table exists but has lost this month's entry (damaged and kept aside, for one).
    f.t.game().Get<MonthStatDB>().Save(Array<MonthStat>(std::vector<MonthStat>{}));
    f.Day(DateTime(2024, 5, 9), 70, 0);
    ASSERT_EQ(f.Table().Length(), 1u);
    EXPECT_EQ(f.Table()[0].Income, 70);
    f.t.game().Get<MonthStatDB>().Clear();
    f.Day(DateTime(2024, 5, 10), 5, 0);
    ASSERT_EQ(f.Table().Length(), 1u);
    EXPECT_EQ(f.Table()[0].Income, 5);
}

}  // namespace
