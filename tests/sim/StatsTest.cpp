// Statistics of the main streaming service: the revenue month, the stream and subscriber
// rings, the listener windows, and the statistics screen.
#include <gtest/gtest.h>

#include <numeric>

#include "core/AudienceTables.h"
#include "core/Localization.h"
#include "core/Theme.h"
#include "core/Today.h"
#include "platform/ui/Ui.h"
#include "sim/SpotStatsManager.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using V = std::vector<std::int64_t>;

template <class T>
V Vec(const Array<T>& a) {
    return V(a.begin(), a.end());
}

SpotifyStatsDB& Stats(TestGame& t) {
    auto& s = t.game().Get<SpotifyStatsDB>();
    s.Load();
    return s;
}

// ---------------------------------------------------------------- window updates

TEST(StatWindows, StreamRingsOverwriteTheirFirstElementOneDayAfterTheyAreFull) {
    TestGame t;
    const DateTime start(2023, 1, 2);
    // Day d streams d: a ring of k holds day k + 1 in element 0 once it is written.
    for (int d = 1; d <= 366; ++d) {
        SpotStatsManager::AddRevenueAndStreams(t.game(), start.AddDays(d - 1), 0, d);
        auto& s = Stats(t);
        if (d == 7) {
            EXPECT_EQ(Vec(s.Streams7d), (V{1, 2, 3, 4, 5, 6, 7}));
        }
        if (d == 8) {
            EXPECT_EQ(Vec(s.Streams7d), (V{8, 2, 3, 4, 5, 6, 7}));
        }
        if (d == 28) {
            EXPECT_EQ(s.Streams28d[0], 1);
        }
        if (d == 29) {
            EXPECT_EQ(s.Streams28d[0], 29);
            EXPECT_EQ(s.Streams28d[27], 28);
        }
        if (d == 365) {
            EXPECT_EQ(s.DayStreams[2], 365);  // the position rests past the end until the next write
        }
    }
    auto& s = Stats(t);
    EXPECT_EQ(s.Streams1y[0], 366);
    EXPECT_EQ(s.Streams1y[1], 2);
    EXPECT_EQ(s.Streams1y[364], 365);
    EXPECT_EQ(Vec(s.DayStreams), (V{2, 2, 1}));
    EXPECT_EQ(Vec(s.Streams7d), (V{365, 366, 360, 361, 362, 363, 364}));
    EXPECT_EQ(s.AllStreams, 366 * 367 / 2);
    EXPECT_TRUE(s.Subs7d.IsNull());  // streams create only their own rings
    EXPECT_TRUE(s.Listeners7d.IsNull());
}

TEST(StatWindows, TheFirstDayOfAMonthClosesThePreviousMonthAndStartsTheNew) {
    TestGame t;
    auto& s = t.game().Get<SpotifyStatsDB>();
    auto day = [&](DateTime d, std::int64_t revenue) { SpotStatsManager::AddRevenueAndStreams(t.game(), d, revenue, 0); };
    day(DateTime(2024, 1, 30), 10);
    day(DateTime(2024, 1, 31), 20);
    EXPECT_TRUE(s.RevenueTxt.IsNull());  // no month has closed yet
    EXPECT_EQ(s.Revenue, 30);
    for (int d = 1; d <= 29; ++d) day(DateTime(2024, 2, d), 1);  // a leap February
    EXPECT_EQ(s.RevenueTxt, "2024-01");
    EXPECT_EQ(s.RevenueLast, 30);
    day(DateTime(2024, 3, 1), 100);
    s.Load();
    EXPECT_EQ(s.RevenueTxt, "2024-02");
    EXPECT_EQ(s.RevenueLast, 29);  // 1 February's revenue belongs to February
    EXPECT_EQ(s.Revenue, 100);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Revenue = 100"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "TextRevenue = 2024-02 / RevenueLast = 29 RevenueCurrent = 100"));
    day(DateTime(2025, 1, 1), 7);
    EXPECT_EQ(s.RevenueTxt, "2024-12");
    EXPECT_EQ(s.RevenueLast, 100);
    // The calendar's first month has none before it to name; it still closes.
    day(DateTime(1, 1, 1), 5);
    EXPECT_EQ(s.RevenueTxt, "2024-12");
    EXPECT_EQ(s.RevenueLast, 7);
    EXPECT_EQ(s.Revenue, 5);
}

TEST(StatWindows, SubscriberRingsKeepLossesAndWrapAtTheirEnds) {
    TestGame t;
    const V changes{5, -3, 0, 12, -40, 7, 1, -9};
    for (auto c : changes) SpotStatsManager::AddSubsDay(t.game(), c);
    auto& s = Stats(t);
    EXPECT_EQ(Vec(s.Subs7d), (V{-9, -3, 0, 12, -40, 7, 1}));
    EXPECT_EQ(Vec(s.Subs28d), (V{5, -3, 0, 12, -40, 7, 1, -9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.Subs1y.Length(), 365u);
    EXPECT_EQ(std::accumulate(s.Subs1y.begin(), s.Subs1y.end(), std::int64_t{0}), -27);
    EXPECT_EQ(Vec(s.DaySubs), (V{1, 8, 8}));
    EXPECT_TRUE(s.Streams7d.IsNull());
    EXPECT_EQ(s.AllStreams, 0);
}

TEST(StatWindows, ListenerWindowsShiftDailyAndTheYearOnlyOnTheFirstOfAMonth) {
    TestGame t;
    // A game started on 2 January: the 12-month window gets its first value on 1 February.
    const DateTime start(2024, 1, 2);
    for (int i = 0; i < 31; ++i) {
        const DateTime d = start.AddDays(i);
        SpotStatsManager::ListenersDay(t.game(), 1000 + i, d.Day());
        auto& s = Stats(t);
        if (i == 29) {
            EXPECT_EQ(Vec(s.Listeners1y), V(12, 0)) << "31 January";
        }
    }
    auto& s = Stats(t);
    EXPECT_EQ(Vec(s.Listeners7d), (V{1024, 1025, 1026, 1027, 1028, 1029, 1030}));
    EXPECT_EQ(s.Listeners28d[0], 1003);
    EXPECT_EQ(s.Listeners28d[27], 1030);
    EXPECT_EQ(Vec(s.Listeners1y), (V{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1030}));
    EXPECT_EQ(Vec(s.DayListeners), (V{0, 0, 0}));  // created, never moved
    SpotStatsManager::ListenersDay(t.game(), 2000, 1);  // the next first of a month
    EXPECT_EQ(s.Listeners1y[10], 1030);
    EXPECT_EQ(s.Listeners1y[11], 2000);
}

TEST(StatWindows, ShiftDropsTheOldestAndLeavesItsInputAlone) {
    const Array<std::int64_t> in{1, 2, 3};
    EXPECT_EQ(Vec(SpotStatsManager::ShiftArrayAndAddNewValue(in, 9)), (V{2, 3, 9}));
    EXPECT_EQ(Vec(in), (V{1, 2, 3}));
    EXPECT_EQ(Vec(SpotStatsManager::ShiftArrayAndAddNewValue(Array<std::int64_t>{4}, 5)), (V{5}));
    EXPECT_TRUE(SpotStatsManager::ShiftArrayAndAddNewValue(Array<std::int64_t>(V{}), 5).Length() == 0);
    EXPECT_TRUE(SpotStatsManager::ShiftArrayAndAddNewValue(Array<std::int64_t>(), 5).IsNull());
}

// A damaged file: windows of the wrong length and positions outside their rings.
TEST(StatWindows, DamagedWindowsAreFittedAndKeepWhatTheyHold) {
    TestGame t;
    auto& s = t.game().Get<SpotifyStatsDB>();
    s.Streams7d = Array<std::int64_t>{1, 2, 3};          // short: positions kept
    s.Streams28d = Array<std::int64_t>::OfLength(30);    // long: the tail past 28 dropped
    s.Streams28d[29] = 99;
    s.DayStreams = Array<std::int32_t>{-4};              // a negative position, two missing
    s.Subs7d = Array<std::int64_t>(V{});
    s.DaySubs = Array<std::int32_t>{3, 500, 7};         // 500 is past the 28-day ring
    s.Listeners7d = Array<std::int64_t>{10, 20, 30};     // short: the newest stay last
    s.Listeners28d = Array<std::int64_t>(V(30, 1));
    s.Listeners28d[29] = 77;
    s.DayListeners = Array<std::int32_t>{};
    s.Save();

    SpotStatsManager::AddRevenueAndStreams(t.game(), DateTime(2024, 5, 5), 0, 50);
    SpotStatsManager::AddSubsDay(t.game(), -6);
    SpotStatsManager::ListenersDay(t.game(), 40, 5);
    s.Load();
    EXPECT_EQ(Vec(s.Streams7d), (V{50, 2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(s.Streams28d.Length(), 28u);
    EXPECT_EQ(s.Streams28d[0], 50);  // the missing position starts the ring
    EXPECT_EQ(Vec(s.DayStreams), (V{1, 1, 1}));
    EXPECT_EQ(Vec(s.Subs7d), (V{0, 0, 0, -6, 0, 0, 0}));
    EXPECT_EQ(s.Subs28d[0], -6);
    EXPECT_EQ(s.Subs1y[7], -6);
    EXPECT_EQ(Vec(s.DaySubs), (V{4, 1, 8}));
    EXPECT_EQ(Vec(s.Listeners7d), (V{0, 0, 0, 10, 20, 30, 40}));
    EXPECT_EQ(s.Listeners28d[26], 77);
    EXPECT_EQ(s.Listeners28d[27], 40);
    EXPECT_EQ(s.DayListeners.Length(), 3u);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "The statistics window Streams7d held 3 values instead of 7; it is fitted to 7"));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Warning, "Listeners28d held 30 values"));
}

// ---------------------------------------------------------------- screen

class StatScreen : public ::testing::Test {
protected:
    void SetSubs(std::int64_t subs) {
        auto& l = t.game().Get<SpotifyListenersDB>();
        l.Load();
        l.Subs = subs;
        l.Save();
    }
    void Build() {
        {
            auto scope = u.Building();
            m = &SpotStatsManager::Build(u.SceneRoot());
        }
        u.RunLayout();
    }
    // Hides and shows the screen again, as leaving the tab and coming back does.
    void Reshow() {
        u.SceneRoot().At("SpotStats").SetActive(false);
        u.SceneRoot().At("SpotStats").SetActive(true);
    }
    std::string Figure(std::size_t i) const { return m->TextStat.at(i)->PlainText(); }

    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    SpotStatsManager* m = nullptr;
};

TEST_F(StatScreen, BelowAThousandSubscribersOnlyTheLockedViewShows) {
    SetSubs(999);
    Build();
    EXPECT_TRUE(d.Visible("SpotStats/Locked"));
    EXPECT_FALSE(d.Visible("SpotStats/Stats"));
    EXPECT_EQ(d.Text("SpotStats/Locked/Line"), "Statistics open at 1,000 subscribers.");
    EXPECT_EQ(d.Text("SpotStats/Locked/Count"), "999 of 1,000 subscribers");
    SetSubs(1000);
    Reshow();
    EXPECT_FALSE(d.Visible("SpotStats/Locked"));
    EXPECT_TRUE(d.Visible("SpotStats/Stats"));
}

TEST_F(StatScreen, FigureTexts) {
    SetSubs(12500);
    auto& s = t.game().Get<SpotifyStatsDB>();
    s.RevenueTxt = Text("2024-02");
    s.RevenueLast = 1234567;
    s.AllStreams = 2500000;
    s.Subs7d = Array<std::int64_t>{40, 0, 2, 0, 0, 0, 0};
    s.Subs28d = Array<std::int64_t>(V(28, 0));
    s.Subs28d[3] = -1500;
    s.Streams7d = Array<std::int64_t>{1000, 250};
    s.Streams1y = Array<std::int64_t>(V(365, 10));
    s.Save();
    Build();
    EXPECT_EQ(Figure(0), "Revenue for 2024-02\n$1,234,567");
    EXPECT_EQ(Figure(1), "Total\n12.5K");
    EXPECT_EQ(Figure(2), "In 7 days\n+42");
    EXPECT_EQ(Figure(3), "In 28 days\n-1.5K");  // a loss has no "+"
    EXPECT_EQ(Figure(4), "All-time\n2.50M");
    EXPECT_EQ(Figure(5), "In 7 days\n1.25K");
    EXPECT_EQ(Figure(6), "In 28 days\n0");     // a missing ring reads 0
    EXPECT_EQ(Figure(7), "In 1 year\n3.65K");
    EXPECT_EQ(Figure(8), "In 1 year\n0");
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "allSubs1y = 0"));
    // The label is small and grey, the number the text's own.
    EXPECT_EQ(m->TextStat[2]->GetText(), "<size=33><font=Montserrat-SemiBold SDF2><color=#969696>In 7 days</size></font></color>\n+42");
    EXPECT_EQ(m->TextStat[2]->GetColor(), theme::kMoney);
    EXPECT_EQ(m->TextStat[3]->GetColor(), theme::kWarning);
    // The figures are on their cards.
    EXPECT_EQ(d.Text("SpotStats/Stats/View/Content/Subs/Year/Figure"), "In 1 year\n0");
    EXPECT_EQ(d.Text("SpotStats/Stats/View/Content/Streams/AllTime/Figure"), "All-time\n2.50M");
}

TEST_F(StatScreen, AChangeThatFallsBackToZeroReadsZeroAgain) {
    SetSubs(5000);
    SpotStatsManager::AddSubsDay(t.game(), 5);
    Build();
    EXPECT_EQ(Figure(2), "In 7 days\n+5");
    EXPECT_EQ(Figure(8), "In 1 year\n+5");
    SpotStatsManager::AddSubsDay(t.game(), -5);
    Reshow();
    EXPECT_EQ(Figure(2), "In 7 days\n0");
    EXPECT_EQ(Figure(8), "In 1 year\n0");
    EXPECT_EQ(m->TextStat[2]->GetColor(), theme::kText);
}

// Before any month has closed the figure names the running month and its revenue so far;
// from the first close on, the month that closed.
TEST_F(StatScreen, TheRevenueNamesItsMonthBeforeAnyHasClosed) {
    SetSubs(1000);
    SetToday(t.game(), DateTime(2024, 3, 20));
    auto& s = t.game().Get<SpotifyStatsDB>();
    s.Load();
    SpotStatsManager::AddRevenue(t.game(), DateTime(2024, 3, 19), 700);
    s.Save();
    Build();
    EXPECT_EQ(Figure(0), "Revenue for 2024-03\n$700");
    SpotStatsManager::AddRevenue(t.game(), DateTime(2024, 4, 1), 50);
    s.Save();
    SetToday(t.game(), DateTime(2024, 4, 1));
    Reshow();
    EXPECT_EQ(Figure(0), "Revenue for 2024-03\n$700");
}

TEST_F(StatScreen, LabelsComeFromTheLanguageTable) {
    SetToday(t.game(), DateTime(2024, 1, 8));
    t.game().Get<LocalizationLoader::State>().localizedText = std::unordered_map<std::string, std::string>{
        {"In7days", "За 7 дней"}, {"RevenueFor", "Доход за"}};
    SetSubs(1000);
    Build();
    EXPECT_EQ(Figure(5), "За 7 дней\n0");
    EXPECT_EQ(Figure(0), "Доход за 2024-01\n$0");
    EXPECT_EQ(Figure(7), "In 1 year\n0");  // a key the table lacks keeps its default
}

TEST_F(StatScreen, BarsScaleToTheTallestAndTheYearHidesSmallValues) {
    SetSubs(1000);
    auto& s = t.game().Get<SpotifyStatsDB>();
    s.Listeners7d = Array<std::int64_t>{100, 200, 300, 400, 500, 600, 800};
    s.Listeners1y = Array<std::int64_t>{0, 0, 0, 0, 0, 0, 0, 0, 35, 36, 50, 100};
    s.Save();
    Build();
    const auto& bars = m->SliderListeners;
    ASSERT_EQ(bars.size(), 7u);
    EXPECT_EQ(bars[0]->maxValue, 800);
    EXPECT_EQ(bars[0]->Value(), 100);
    EXPECT_FLOAT_EQ(bars[0]->node().Require<ui::Image>().FillAmount(), 0.125f);
    EXPECT_FLOAT_EQ(bars[6]->node().Require<ui::Image>().FillAmount(), 1);
    EXPECT_EQ(m->SliderText[3]->GetText(), "400");
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "AllListenersD6800"));
    // The 28-day window is still missing: its bars stay empty.
    EXPECT_EQ(m->SliderListeners28[27]->node().Require<ui::Image>().FillAmount(), 0);
    // 35 % of 100 is 35: a bar at it has no value text, one above it has.
    EXPECT_FALSE(m->SliderText1y[8]->node().ActiveSelf());
    EXPECT_TRUE(m->SliderText1y[9]->node().ActiveSelf());
    EXPECT_EQ(m->SliderText1y[9]->GetText(), "36");
    EXPECT_FALSE(m->SliderText1y[0]->node().ActiveSelf());
    EXPECT_EQ(m->SliderListeners1y[11]->maxValue, 100);
    EXPECT_TRUE(t.Exists("SpotifyStatsDB1.dat"));
}

TEST_F(StatScreen, TabsShowOneViewAndMarkTheirButton) {
    SetSubs(1000);
    Build();
    const std::array<const char*, 3> views{"Days7", "Days28", "Months12"};
    const std::array<const char*, 3> tabs{"Tab7d", "Tab28d", "Tab12m"};
    const std::string chart = "SpotStats/Stats/View/Content/Listeners/";
    auto expectChosen = [&](std::size_t chosen) {
        for (std::size_t k = 0; k < 3; ++k) {
            const bool on = k == chosen;
            EXPECT_EQ(d.Visible(chart + views[k]), on) << views[k];
            EXPECT_EQ(d.ColorOf(chart + tabs[k]), on ? m->activeColor : m->inactiveColor) << tabs[k];
            const ui::Color text = on ? m->inactiveColor : ui::Color{1, 1, 1, 1};
            EXPECT_EQ(d.ColorOf(chart + tabs[k] + "/Label"), text);
        }
    };
    expectChosen(0);
    d.Press(chart + "Tab28d");
    expectChosen(1);
    d.Press(chart + "Tab12m");
    expectChosen(2);
    m->NextType(3);  // not a view
    expectChosen(2);
    Reshow();  // the chosen view stays when the tab is shown again
    expectChosen(2);
    d.Press(chart + "Tab7d");
    expectChosen(0);
}

}  // namespace
