// Tours: the preview of a plan, the planner's steps and refusals, starting and deleting a tour,
// the cards, and the screen's compact money form.
#include <gtest/gtest.h>

#include "career/ToursManager.h"
#include "core/AudienceTables.h"
#include "core/Kit.h"
#include "core/LabelDatabase.h"
#include "core/MoneyText.h"
#include "core/Today.h"
#include "core/TourDatabase.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// Exercises the tour planner at two levels: bare arithmetic on a plan, and a built panel worked by
// presses. The screen tests store their rows or label first, open the panel, then walk from the
// main cards through settings, countries, shows and date to the summary, reading labels back as
// text and the results as stored rows. Start dates, days left and the date limits are all counted
// from this fixed day, so changing it shifts the expected texts.
const DateTime kToday(2025, 3, 1);

// The members are built in order: the UI needs the game and the driver needs the UI. The manager
// pointer stays null until Open, so a test that uses it must open the screen first.
struct Screen {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    ToursManager* m = nullptr;
    // Only stores the date and the fans. The panel is not built yet, which leaves room for a test
    // to save rows or a label before Open.
    explicit Screen(std::int64_t fans = 100000) {
        Game& g = t.game();
        SetToday(g, kToday);
        auto& f = g.Get<FansDatabase>();
        f.FansAmount = fans;
        f.SaveData();
    }
    void Open() {
        {
            // The building scope closes before the panel is activated and ticked, so the screen
            // comes to life only once its nodes are complete.
            auto scope = u.Building();
            ui::Node& panel = kit::Panel(u.SceneRoot(), "Panel53");
            m = &ToursManager::Build(panel);
        }
        u.SceneRoot().At("Panel53").SetActive(true);
        d.Tick(2);
    }
    void Press(const std::string& path) {
        d.Press("Panel53/Tours/" + path);
        d.Tick();
    }
    std::string Text(const std::string& path) { return d.Text("Panel53/Tours/" + path); }
    bool Visible(const std::string& path) { return d.Visible("Panel53/Tours/" + path); }
    // Main -> settings -> countries at `reach`, the first `countries` of the list chosen.
    void ToCountries(int reach, int countries) {
        // Countries are clicked on their components in list order, so `countries` = 4 means
        // indices 0 to 3. The caller must keep within what the reach admits: one at reach 1, four
        // at reach 2.
        Press("Main/Cards/PlanBox/Plan");
        Press("Settings/Reach/Reach" + std::to_string(reach));
        for (int k = 0; k < countries; ++k) m->AnimationsCountry[static_cast<std::size_t>(k)]->CountryClick();
        // Each toggle ignores clicks while it pulses, so the wait lets them settle before a test
        // clicks one again.
        d.Wait(0.3f);
    }
    // Through to the preview with `shows` shows and the typed name.
    void ToPreview(int shows, const std::string& name) {
        // Must start on the countries step with at least one country chosen; otherwise this press
        // is refused and the later paths act on a step that never opened.
        Press("Countries/Next");
        m->ConcertSlider->SetValue(static_cast<float>(shows));
        d.Type("Panel53/Tours/ShowsDate/NameCard/NameInput", name);
        Press("ShowsDate/Next");
    }
    Array<TourData> Rows() { return t.game().Get<TourDatabase>().Loadtours(); }
};

// `ended` is a text with three values here: "false" for a planned tour, "started" for one on the
// road and "true" for a finished one. The end date is 15 days after the start, and the fixed 540
// and 100 come back as the capacity and the profit on the planned card.
TourData Row(const char* name, const char* ended, std::int32_t pause, std::int64_t tickets = 0, DateTime start = DateTime(2025, 3, 20)) {
    TourData r(Text(name), 0, 540, 25, 36, 0, 3, 100, 1620, 15, Text(ended), kToday, start, start.AddDays(15), 1);
    r.tickets = tickets;
    r.PauseDays = pause;
    return r;
}

TEST(Tours, ThePreviewOfAPlan) {
    // 100,000 fans, clubs and bars, reach 1, one country, a show every 5 days, 3 shows.
    tours::Plan plan;
    plan.fans = 100000;
    plan.concerts = 3;
    const tours::Preview p = tours::Compute(plan);
    EXPECT_EQ(p.maxTickets, 1750);
    // 1,750 tickets over 3 shows is 583.3, which rounds up to 584. That is above the capacity of
    // 540, so the capacity limits the sale: 540 x 36 = 19,440 gross.
    EXPECT_EQ(p.ticketsPerShow, 584);
    EXPECT_EQ(p.capacity, 540);
    EXPECT_EQ(p.daysDuration, 15);
    EXPECT_EQ(p.energy, 25);
    EXPECT_EQ(p.gross, 19440);
    // Without a label: 19,440 x 0.95 = 18,468, plus ceil(18,468 x 0.039) = 721, gives 19,189.
    // Taking off the 1,620 of costs leaves the profit of 17,569.
    EXPECT_EQ(p.income, 19189);
    EXPECT_EQ(p.allCosts, 1620);
    EXPECT_EQ(p.profit, 17569);

    // A label keeping 20 % of concerts: ceil(0.8 x 19,440 x 0.95) = 14,775, plus ceil(14,775 x 0.039) = 577.
    plan.concertsShare = 0.8f;
    const tours::Preview l = tours::Compute(plan);
    EXPECT_EQ(l.income, 15352);
    EXPECT_EQ(l.profit, 13732);

    // Prices by difficulty, costs by reach, energy and days by frequency.
    EXPECT_EQ(tours::TicketPrice(4, -1), 67);
    EXPECT_EQ(tours::TicketPrice(4, 1), 58);
    EXPECT_EQ(tours::TicketPrice(4, 7), 61);
    EXPECT_EQ(tours::CostPerShow(2, 5), 14200);
    // Going from 5 to 6 drops the cost from 14,200 to 0, so a caller that passes 6 gets a free
    // show and no error.
    EXPECT_EQ(tours::CostPerShow(2, 6), 0);
    EXPECT_EQ(tours::EnergyPerDay(3), 100);
    EXPECT_EQ(tours::DaysPerShow(3), 2);
}

TEST(Tours, ThePlannerShowsThePreviewAndTheLabelsShare) {
    Screen s;
    // The label is stored before the screen opens. Its 20 % cut leaves the 0.8 that the log line
    // at the end of the test reports.
    s.t.game().Get<LabelDatabase>().SaveLabels(Array<LabelData>{
        LabelData(Text("Echo Beats"), 0, 0, 0, 1, 1, 2, 5000, 60, 20, 25, 5, 40, 365, 0, Text("signed"), kToday, kToday.AddDays(365))});
    s.Open();
    s.ToCountries(1, 1);
    EXPECT_EQ(s.Text("Countries/Counter"), "Countries 1/1");
    s.ToPreview(3, "  Spring Run ");
    ASSERT_TRUE(s.Visible("Summary"));
    // The name was typed with spaces around it; the summary shows it trimmed.
    EXPECT_EQ(s.Text("Summary/Head/Name"), "Spring Run");
    // The default start is today + 7, 8 March, and 3 shows at 5 days each end 15 days later, on 23
    // March.
    EXPECT_EQ(s.Text("Summary/Head/Dates"), "08.03.25 - 23.03.25");
    EXPECT_EQ(s.Text("Summary/Facts/Capacity"), "540 \ncapacity");
    EXPECT_EQ(s.Text("Summary/Facts/Duration"), "15 \ndays");
    EXPECT_EQ(s.Text("Summary/Money/TourCosts"), "$1.62K");
    // The compact form cuts digits off: 15,352 shows as 15.3K, where rounding would give 15.4K.
    EXPECT_EQ(s.Text("Summary/Money/TourIncome"), "~$15.3K");
    EXPECT_EQ(s.Text("Summary/Money/TourProfitTotal"), "~$13.7K");
    // The logged label figure is 14,775, the amount before the extra 577, so it is lower than the
    // income of 15,352 behind the summary.
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "NON LABEL = 19440 / LABEL = 14775 / LabelIncome = 0.8"));
}

TEST(Tours, RefusalsFlashAndChangeNothing) {
    Screen s;
    s.Open();
    // Without a country the next step is refused and the counter flashes.
    s.Press("Main/Cards/PlanBox/Plan");
    s.Press("Settings/Reach/Reach1");
    s.Press("Countries/Next");
    EXPECT_TRUE(s.Visible("Countries"));
    // A flash turns the text red, so its green channel falls close to 0. After 0.75 s the counter
    // must be plain white again.
    EXPECT_LT(s.d.ColorOf("Panel53/Tours/Countries/Counter").g, 0.1f);
    s.d.Wait(0.75f);
    EXPECT_EQ(s.d.ColorOf("Panel53/Tours/Countries/Counter"), (ui::Color{1, 1, 1, 1}));
    // A second country at reach 1 is refused the same way.
    s.m->AnimationsCountry[0]->CountryClick();
    s.d.Wait(0.3f);
    s.m->AnimationsCountry[1]->CountryClick();
    EXPECT_EQ(s.m->AmountCountries, 1);
    EXPECT_FALSE(s.m->AnimationsCountry[1]->Selected());

    // A blank name or one with markup does not reach the preview.
    for (const char* name : {"   ", "<b>Run</b>"}) {
        // Country 0 is still chosen, so this step succeeds in both rounds. The Back press at the
        // end returns to the countries step, where the next round and the later ToPreview have to
        // begin.
        s.Press("Countries/Next");
        s.d.Type("Panel53/Tours/ShowsDate/NameCard/NameInput", name);
        s.Press("ShowsDate/Next");
        EXPECT_TRUE(s.Visible("ShowsDate")) << name;
        s.Press("ShowsDate/Back");
    }
    // A profit of exactly 0 is refused like a loss; one dollar starts the tour.
    s.ToPreview(1, "Even");
    // Overwrites the computed preview behind the open summary. This works because the press judges
    // the stored profit and does not compute the plan again.
    s.m->preview.profit = 0;
    s.Press("Summary/Next");
    // No tour file means the refused press saved nothing, not even an empty list.
    EXPECT_FALSE(s.t.Exists("TourData1.dat"));
    EXPECT_LT(s.d.ColorOf("Panel53/Tours/Summary/Money/TourProfitTotal").g, 0.1f);
    s.m->preview.profit = 1;
    s.Press("Summary/Next");
    ASSERT_EQ(s.Rows().Length(), 1u);
    EXPECT_EQ(s.Rows()[0].tourName, Text("Even"));
}

TEST(Tours, ALowerReachDeselectsTheEarliestCountriesFirst) {
    Screen s;
    s.Open();
    s.ToCountries(2, 4);
    EXPECT_EQ(s.Text("Countries/Counter"), "Countries 4/4");
    s.Press("Countries/Back");
    s.Press("Settings/Reach/Reach1");
    std::vector<bool> selected;
    for (int k = 0; k < 5; ++k) selected.push_back(s.m->AnimationsCountry[static_cast<std::size_t>(k)]->Selected());
    // Countries 0 to 3 were chosen and reach 1 has room for one, so 0, 1 and 2 are dropped and 3
    // stays. Country 4 was never chosen and must not be picked up.
    EXPECT_EQ(selected, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(s.Text("Countries/Counter"), "Countries 1/1");
    // The selected look: white with the accent, its plus hidden; the others grey with it.
    auto& kept = s.m->AnimationsCountry[3]->node();
    EXPECT_EQ(kept.Require<ui::Image>().GetColor(), (ui::Color{1, 1, 1, 1}));
    EXPECT_FALSE(kept.At("Plus").ActiveSelf());
    EXPECT_TRUE(s.m->AnimationsCountry[0]->node().At("Plus").ActiveSelf());

    // A second press while the toggle still pulses is ignored; once it settles, it deselects.
    s.m->AnimationsCountry[3]->CountryClick();
    s.m->AnimationsCountry[3]->CountryClick();
    // The first click deselected and the second came during the pulse. Had it counted, the country
    // would be selected again and the count would be 1.
    EXPECT_FALSE(s.m->AnimationsCountry[3]->Selected());
    EXPECT_EQ(s.m->AmountCountries, 0);
    s.d.Wait(0.25f);
    EXPECT_EQ(kept.LocalScale().x, 1.0f);
    s.m->AnimationsCountry[3]->CountryClick();
    EXPECT_TRUE(s.m->AnimationsCountry[3]->Selected());
}

TEST(Tours, TheShowsSliderAndTheStartDateStayInTheirRanges) {
    Screen s;
    s.Open();
    s.ToCountries(2, 2);
    s.Press("Countries/Next");
    struct Case {
        float value;
        const char* shown;
    };
    // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. Values outside the range are
    // pulled to its ends, 2 and 24 for this plan.
    for (const Case c : {Case{2.5f, "Concerts: 2"}, {3.5f, "Concerts: 4"}, {0, "Concerts: 2"}, {100, "Concerts: 24"}, {7.4f, "Concerts: 7"}}) {
        s.m->ConcertSlider->SetValue(c.value);
        EXPECT_EQ(s.Text("ShowsDate/Shows/Count"), c.shown) << c.value;
    }
    // From today + 7, never before it, never past today + 34.
    EXPECT_EQ(s.Text("ShowsDate/Date/Value"), "08.03.25");
    s.Press("ShowsDate/Date/Previous");
    EXPECT_EQ(s.Text("ShowsDate/Date/Value"), "08.03.25");
    // From 8 March to 4 April is 27 steps, so the last 3 of the 30 do nothing. The single step
    // back then lands on 3 April, which shows that the extra calls were not saved up.
    for (int k = 0; k < 30; ++k) s.m->NextDate();
    EXPECT_EQ(s.Text("ShowsDate/Date/Value"), "04.04.25");
    s.m->PreviousDate();
    EXPECT_EQ(s.Text("ShowsDate/Date/Value"), "03.04.25");
}

TEST(Tours, TheCardsFollowTheRows) {
    struct Case {
        std::vector<TourData> rows;
        std::vector<const char*> shown;
    };
    // A finished tour counts only while it has pause days left; with 0 it is history and the
    // planning cards show. A planned row after a finished one decides the card.
    const Case cases[] = {
        {{}, {"Intro", "PlanBox"}},
        {{Row("Old", "true", 0)}, {"Intro", "PlanBox"}},
        {{Row("Old", "true", 0), Row("Run", "false", 0, 270)}, {"Planned"}},
        {{Row("Run", "started", 0, 540, DateTime(2025, 2, 25))}, {"OnTour"}},
        {{Row("Run", "true", 42)}, {"Break"}},
    };
    for (const auto& c : cases) {
        Screen s;
        // The empty case saves nothing at all, so it also covers a game whose tours were never
        // written.
        if (!c.rows.empty()) s.t.game().Get<TourDatabase>().Savetours(Array<TourData>(c.rows));
        s.Open();
        std::vector<const char*> shown;
        for (const char* n : {"Intro", "PlanBox", "Planned", "OnTour", "Break"})
            if (s.Visible(std::string("Main/Cards/") + n)) shown.push_back(n);
        // Both lists become std::string because comparing const char* would compare addresses, not
        // the words.
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.end()), std::vector<std::string>(c.shown.begin(), c.shown.end()))
            << c.rows.size();
    }
    Screen planned;
    planned.t.game().Get<TourDatabase>().Savetours(Array<TourData>{Row("Run", "false", 0, 270)});
    planned.Open();
    EXPECT_EQ(planned.Text("Main/Cards/Planned/Tickets"), "270/540");
    EXPECT_EQ(planned.Text("Main/Cards/Planned/Profit"), "$100");
    // 20 March is 19 days after 1 March. The slider below stands at 270 / 540 = 0.5.
    EXPECT_EQ(planned.Text("Main/Cards/Planned/StartsIn"), "19d");
    EXPECT_FLOAT_EQ(planned.m->TicketSlider->Value(), 0.5f);
    EXPECT_EQ(ToursManager::StatusLine(planned.t.game()), "Planned: starts in 19d");

    Screen road;
    road.t.game().Get<TourDatabase>().Savetours(Array<TourData>{Row("Run", "started", 0, 540, DateTime(2025, 2, 25))});
    road.Open();
    // A start on 25 February plus 15 days ends on 12 March, 11 days from today.
    EXPECT_EQ(road.Text("Main/Cards/OnTour/Progress"), "TOUR IN  PROGRESS...\n11d left");
    Screen rest;
    rest.t.game().Get<TourDatabase>().Savetours(Array<TourData>{Row("Run", "true", 42)});
    rest.Open();
    EXPECT_EQ(rest.Text("Main/Cards/Break/Text"), "TAKE A BREAK! \n42d left");
    EXPECT_EQ(ToursManager::StatusLine(rest.t.game()), "On a break: 42d left");
}

TEST(Tours, StartingAndDeletingActOnTheNewRowNotAnOlderOneOfTheSameName) {
    Screen s;
    // History: an older tour of the same name, finished, with its tickets sold.
    s.t.game().Get<TourDatabase>().Savetours(Array<TourData>{Row("World", "true", 0, 540)});
    s.Open();
    s.ToCountries(1, 1);
    s.ToPreview(3, "World");
    s.Press("Summary/Next");
    ASSERT_EQ(s.Rows().Length(), 2u);
    ASSERT_TRUE(s.Visible("Main/Cards/Planned"));
    // Finding the tour by its name would hit the older row first and show 540/540.
    EXPECT_EQ(s.Text("Main/Cards/Planned/Tickets"), "0/540");
    EXPECT_EQ(s.Text("Main/Cards/Planned/Profit"), "$0");
    EXPECT_EQ(s.Text("Main/Cards/Planned/StartsIn"), "7d");
    // Keeps the loaded array alive, since the reference on the next line points into it. The new
    // tour is at index 1 because it is added behind the history.
    const auto rows = s.Rows();
    const TourData& added = rows[1];
    EXPECT_EQ(added.ended, Text("false"));
    EXPECT_EQ(added.startDate, DateTime(2025, 3, 8));
    EXPECT_EQ(added.endDate, DateTime(2025, 3, 23));
    EXPECT_EQ(added.CreateDate, kToday);
    EXPECT_EQ(added.priceTicket, 36);
    EXPECT_EQ(added.allCosts, 1620);
    EXPECT_EQ(added.Countries, 1);

    // The first press only counts; the second deletes.
    s.Press("Main/Cards/Planned/Delete");
    EXPECT_EQ(s.Text("Main/Cards/Planned/Delete"), "Cancel this tour (1/2)");
    ASSERT_EQ(s.Rows().Length(), 2u);
    s.Press("Main/Cards/Planned/Delete");
    ASSERT_EQ(s.Rows().Length(), 1u);
    EXPECT_EQ(s.Rows()[0].ended, Text("true"));  // the history stays
    EXPECT_TRUE(s.Visible("Main/Cards/PlanBox"));
    EXPECT_FALSE(s.Visible("Main/Cards/Planned"));
}

TEST(Tours, TheCompactMoneyForm) {
    // Negative amounts show as 0. Below 100,000 extra digits are cut, so 9,999 gives 9.99K, but
    // 999,999 rounds up to 1000K, and from 100 million the decimal is a fixed .0, as in 123.0M.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "0"},           {0, "0"},           {999, "999"},         {1000, "1.00K"},       {9999, "9.99K"},
        {10000, "10.0K"},    {99999, "99.9K"},   {100000, "100K"},     {999999, "1000K"},     {1000000, "1.00M"},
        {9999999, "9.99M"}, {12345678, "12.3M"}, {123456789, "123.0M"}, {1234567890, "1.2B"},
    };
    for (auto [amount, shown] : cases) EXPECT_EQ(money_text::TourMoney(amount), shown) << amount;
}

}  // namespace
