// The job, credit and donations screens of the Career tab, played in the phone scene: taking
// and quitting a job and its pay the next day, borrowing and repaying a credit, giving money
// away, and what each screen shows after a day ran under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career/CreditDB.h"
#include "career/JobDB.h"
#include "career/TextSwitcher.h"
#include "core/DailyStatDB.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A slot on `date` with no monthly costs, the wallet holding `money`, played in the phone scene.
struct Fixture {
    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};
    // Everything is stored before the scene starts, so the screens are built on a finished slot.
    // The seed runs last and can therefore change the profile saved just above it.
    explicit Fixture(std::int64_t money, DateTime date = DateTime(2024, 3, 10), std::function<void(Game&)> seed = nullptr) {
        auto& p = t.game().Get<PlayerProfileDB>();
        p.Date = date;
        // With no costs, a day changes the wallet only through what the test set up, so the money
        // can be compared exactly.
        p.Costs = {0, 0, 0};
        p.Save();
        // The 100 is the starting energy, which the job test counts down from.
        t.game().Get<SaveLoadManager>().Save(PlayerData{money, 100, 0});
        if (seed) seed(t.game());
        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    Game& g() { return t.game(); }
    std::int64_t Money() { return g().Get<Wallet>().money(); }
    // Opens a Career card's screen the way a player does.
    void Open(const std::string& card) {
        d.Press("TabBar/Tab4");
        d.Press(card);
        d.Tick();
    }
    void Back(const std::string& screen) {
        d.Press(screen + "/Back");
        d.Tick();
    }
    // The next-day button is on the home tab; what was open on the Career tab stays open there.
    void Day() {
        d.Press("TabBar/Tab0");
        // A summary still open from an earlier day is closed first. The method ends on the home
        // tab with the new summary closed, so a caller must press the Career tab itself to see
        // that screen again.
        if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");
        d.Press("NextDay");
        d.Tick(2);
        d.Press("DaySummary/Card/Close");
    }
    DailyStatDB& Ledger() {
        auto& l = g().Get<DailyStatDB>();
        // Loads on each call, so a test compares what was written to storage and not just what is
        // in memory. A reference from an earlier call sees the reloaded values too.
        l.Load();
        return l;
    }
    bool Usable(const std::string& button) { return d.Node(button).Require<ui::Button>().Interactable(); }
};

const std::string kJobs = "Panel46/Jobs/List/";
// Indices count from 0 but the node names count from 1, so job 2 is the node Job3. The credit
// tiers are named the same way.
std::string JobButton(int k) { return kJobs + "Job" + std::to_string(k + 1) + "/Button"; }
const std::string kCredit = "Panel47/Credit";
std::string Tier(int k) { return kCredit + "/Tiers/Tier" + std::to_string(k + 1) + "/Button"; }
const std::string kGift = "Panel52/Donations";

// ------------------------------------------------------------------ jobs

TEST(JobScreen, PayFollowsTheDifficultyAndHardPaysStandard) {
    struct Case {
        std::int32_t difficulty;
        int job;
        std::int32_t pay;
        const char* line;
    };
    // The last job pays 40 at difficulty -1 and 35 at both 0 and 1. Its energy is 40 at each, as
    // it depends only on the job: 20 + 5 x 4.
    for (const Case& c : {Case{-1, 4, 40, "$40/day   <color=#5B8EED><sprite=0> 40/day</color>"}, Case{0, 4, 35, "$35/day   <color=#5B8EED><sprite=0> 40/day</color>"},
                          Case{1, 4, 35, "$35/day   <color=#5B8EED><sprite=0> 40/day</color>"}, Case{0, 0, 15, "$15/day   <color=#5B8EED><sprite=0> 20/day</color>"}}) {
        Fixture f(0, DateTime(2024, 3, 10), [&c](Game& g) {
            auto& p = g.Get<PlayerProfileDB>();
            p.LevelComplexity = c.difficulty;
            p.Save();
        });
        f.Open("JobCard");
        EXPECT_EQ(f.d.Node(kJobs + "Job" + std::to_string(c.job + 1) + "/Pay").Require<ui::Text>().GetText(), c.line) << c.difficulty;
        f.d.Press(JobButton(c.job));
        // Loads the job again, so the checks below see what the press stored.
        auto& job = f.g().Get<JobDB>();
        job.Load();
        EXPECT_EQ(job.Income, c.pay) << c.difficulty;
        EXPECT_EQ(job.EnergyCost, 20 + 5 * c.job);
        EXPECT_EQ(job.IndexButton, c.job);
        f.Day();
        // The wallet began at 0, so after one day it holds exactly one wage.
        EXPECT_EQ(f.Money(), c.pay) << c.difficulty;
    }
}

TEST(JobScreen, TakingMarksTheJobAndOnlyItsButtonQuits) {
    Fixture f(0);
    f.Open("JobCard");
    f.d.Press(JobButton(2));
    for (int k = 0; k < 5; ++k) {
        // The taken job's button is the only one left enabled, and it has turned into the quit
        // button.
        EXPECT_EQ(f.Usable(JobButton(k)), k == 2) << k;
        EXPECT_EQ(f.d.Text(JobButton(k) + "/Caption"), k == 2 ? "Stop" : "Start") << k;
    }
    f.d.Press(JobButton(4));  // pressed while disabled: nothing changes
    EXPECT_EQ(f.g().Get<JobDB>().IndexButton, 2);
    f.Back("Panel46/Jobs");
    EXPECT_EQ(f.d.Text("JobCard/Line"), "Barista: $25/day");

    // The next day pays the wage, takes the energy and books the pay as work.
    f.Day();
    EXPECT_EQ(f.Money(), 25);
    // Job 2 costs 20 + 5 x 2 = 30 energy a day.
    EXPECT_EQ(f.g().Get<Wallet>().energy(), 100 - 30);

    f.Open("JobCard");
    f.d.Press(JobButton(2));
    auto& job = f.g().Get<JobDB>();
    job.Load();
    // -1 stands for no job, because 0 is the index of the first one.
    EXPECT_EQ(job.IndexButton, -1);
    EXPECT_EQ(job.Income, 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(f.Usable(JobButton(k))) << k;
        EXPECT_EQ(f.d.Text(JobButton(k) + "/Caption"), "Start") << k;
    }
    f.Day();
    // The money stays at the 25 of the first day, so a job that was quit pays nothing more.
    EXPECT_EQ(f.Money(), 25);
}

TEST(JobScreen, AStoredJobIsMarkedAtOnceAndADayThatEndsItIsShownOnReturn) {
    // The job is stored before the scene starts, so the screen must read it from storage; no press
    // has marked it.
    Fixture f(0, DateTime(2024, 3, 10), [](Game& g) {
        auto& job = g.Get<JobDB>();
        job.Income = 41;  // not a wage the day pays: the day ends the job
        job.EnergyCost = 25;
        job.IndexButton = 1;
        job.Save();
    });
    f.Open("JobCard");
    EXPECT_TRUE(f.Usable(JobButton(1)));
    EXPECT_FALSE(f.Usable(JobButton(0)));
    EXPECT_EQ(f.d.Text(JobButton(1) + "/Caption"), "Stop");
    // The day runs while the screen stays open on its tab.
    f.Day();
    f.d.Press("TabBar/Tab4");
    ASSERT_TRUE(f.d.Visible("Panel46/Jobs"));
    // The screen was never closed, so coming back to its tab must be enough to redraw the buttons
    // from the job the day cleared.
    EXPECT_EQ(f.g().Get<JobDB>().IndexButton, -1);
    EXPECT_TRUE(f.Usable(JobButton(0)));
    EXPECT_EQ(f.d.Text(JobButton(1) + "/Caption"), "Start");
}

TEST(JobScreen, HelpOpensAndCloses) {
    Fixture f(0);
    f.Open("JobCard");
    EXPECT_FALSE(f.d.Visible("Panel46/Jobs/HelpPanel"));
    f.d.Press("Panel46/Jobs/Help");
    EXPECT_TRUE(f.d.Visible("Panel46/Jobs/HelpPanel"));
    f.d.Press("Panel46/Jobs/HelpPanel/Card/Close");
    EXPECT_FALSE(f.d.Visible("Panel46/Jobs/HelpPanel"));
}

// ------------------------------------------------------------------ credit

TEST(CreditScreen, DueSixCalendarMonthsOnClampedToTheMonthsEnd) {
    struct Case {
        DateTime today;
        const char* due;
        int days;
    };
    // Six months after 31 August would be 31 February, so the date falls back to the month's last
    // day: the 28th in 2025 and the 29th in the leap year 2024. That one day is the difference
    // between 181 and 182 days.
    for (const Case& c : {Case{DateTime(2024, 8, 31), "28.02.2025", 181}, Case{DateTime(2023, 8, 31), "29.02.2024", 182}}) {
        Fixture f(0, c.today);
        f.Open("CreditCard");
        EXPECT_EQ(f.d.Text(kCredit + "/DueDate"), std::string("Repayment by ") + c.due);
        EXPECT_EQ(f.d.Text(kCredit + "/Status/Line"), "No active credit");
        f.d.Press(Tier(0));
        // The first tier lends $100 and asks for $120, a fifth more. The other tiers tested here
        // follow the same rule: 200 becomes 240 and 500 becomes 600.
        EXPECT_EQ(f.d.Text(kCredit + "/Status/Line"), "Credit: $120\nPayment due in: " + std::to_string(c.days) + "d");
        auto& credit = f.g().Get<CreditDB>();
        credit.Load();
        // The status holds the index of the tier, so 0 is an active credit and -1 means none.
        EXPECT_EQ(credit.creditStatus, 0);
        EXPECT_EQ(credit.creditDate.ToString("dd.MM.yyyy"), c.due);
    }
}

TEST(CreditScreen, BorrowingIsNotIncomeAndRepayingIsOtherSpending) {
    Fixture f(0);
    f.Open("CreditCard");
    f.d.Press(Tier(4));
    EXPECT_EQ(f.Money(), 500);
    // The $500 reached the wallet but neither total of the day, because borrowed money is not
    // earned.
    EXPECT_EQ(f.Ledger().IncomeTotal(), 0);
    EXPECT_EQ(f.Ledger().CostsTotal(), 0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(f.Usable(Tier(k)), k == 4) << k;
        EXPECT_EQ(f.d.Text(Tier(k) + "/Caption"), k == 4 ? "REPAY" : "+$" + std::to_string(100 * (k + 1))) << k;
    }
    // Brings the wallet to exactly the 600 owed, which shows that repaying down to 0 is allowed.
    f.g().Get<Wallet>().AddMoney(100);
    f.d.Press(Tier(4));
    EXPECT_EQ(f.Money(), 0);
    // The whole repayment is booked as spending, the 500 lent as well as the 100 on top.
    EXPECT_EQ(f.Ledger().OtherSpend, 600);
    EXPECT_EQ(f.g().Get<CreditDB>().creditStatus, -1);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(f.Usable(Tier(k))) << k;
    EXPECT_EQ(f.d.Text(Tier(4) + "/Caption"), "+$500");
    EXPECT_EQ(f.d.Text(kCredit + "/Status/Line"), "No active credit");
}

TEST(CreditScreen, ShortMoneyCannotRepay) {
    // 39 plus the 200 borrowed is 239, one dollar short of the repayment, so the test sits right
    // at the limit.
    Fixture f(39);
    f.Open("CreditCard");
    f.d.Press(Tier(1));  // 239 in the wallet, 240 to repay
    ASSERT_EQ(f.Money(), 239);
    f.d.Press(Tier(1));
    EXPECT_EQ(f.Money(), 239);
    EXPECT_EQ(f.g().Get<CreditDB>().creditStatus, 1);
    EXPECT_EQ(f.Ledger().OtherSpend, 0);
    EXPECT_EQ(f.d.Text(Tier(1) + "/Caption"), "REPAY");
}

TEST(CreditScreen, TheDueDayIsNotOverdueAndTheDayAfterIsCharged) {
    Fixture f(0, DateTime(2024, 3, 10), [](Game& g) {
        auto& c = g.Get<CreditDB>();
        // Status 1 is the second tier, $200 lent and $240 owed, due one day after the fixture's
        // date.
        c.creditStatus = 1;
        c.creditDate = DateTime(2024, 3, 11);
        c.Save();
    });
    f.Day();  // the due day
    f.Open("CreditCard");
    EXPECT_EQ(f.d.Text(kCredit + "/Status/Line"), "Credit: $240\nPayment due in: 0d");
    EXPECT_EQ(f.Money(), 0);
    f.Back(kCredit);
    EXPECT_EQ(f.d.Text("CreditCard/Line"), "$240 owed, 0 days left");
    f.Day();  // the day after: the bank takes it, the money goes below 0
    EXPECT_EQ(f.Money(), -240);
    f.d.Press("TabBar/Tab4");
    EXPECT_EQ(f.d.Text("CreditCard/Line"), "No active credit");
}

// The day settles the credit while the screen still reads "REPAY": the screen shows what is
// stored, and a press cannot charge the repayment a second time.
TEST(CreditScreen, AStaleRepayCannotChargeTwice) {
    // Runs the same day twice, once with the screen closed and opened again and once with it left
    // open on its tab, since each way refreshes the buttons by a different route.
    for (const bool closedMeanwhile : {true, false}) {
        Fixture f(1000, DateTime(2024, 3, 10), [](Game& g) {
            auto& c = g.Get<CreditDB>();
            c.creditStatus = 1;
            // The credit is due on the starting day, so the one day played makes it overdue and
            // the bank takes the 240.
            c.creditDate = DateTime(2024, 3, 10);
            c.Save();
        });
        f.Open("CreditCard");
        ASSERT_EQ(f.d.Text(Tier(1) + "/Caption"), "REPAY");
        if (closedMeanwhile) f.Back(kCredit);
        f.Day();
        if (closedMeanwhile) f.Open("CreditCard");
        else f.d.Press("TabBar/Tab4");  // the screen was left open on its tab
        EXPECT_EQ(f.Money(), 1000 - 240) << closedMeanwhile;
        for (int k = 0; k < 5; ++k) EXPECT_TRUE(f.Usable(Tier(k))) << k;
        EXPECT_EQ(f.d.Text(Tier(1) + "/Caption"), "+$200");
        EXPECT_EQ(f.d.Text(kCredit + "/Status/Line"), "No active credit");
        f.d.Press(Tier(1));  // now a new credit, as the caption says
        EXPECT_EQ(f.Money(), 1000 - 240 + 200) << closedMeanwhile;
        // A repayment by button is booked as other spending, so 0 here confirms that the last
        // press borrowed and did not repay.
        EXPECT_EQ(f.Ledger().OtherSpend, 0) << closedMeanwhile;
    }
}

// ------------------------------------------------------------------ donations

TEST(Donations, AmountsParseFromTheirTexts) {
    struct Case {
        const char* text;
        std::int32_t amount;
    };
    // K, M and B multiply by a thousand, a million and a billion. "$3B" gives 0 because
    // 3,000,000,000 does not fit in 32 signed bits, whose limit is 2,147,483,647; a text without a
    // number gives 0 as well.
    for (const Case& c : {Case{"$1K", 1000}, Case{"$250K", 250000}, Case{"$500M", 500000000}, Case{"$1B", 1000000000},
                          Case{"$750", 750}, Case{"$3B", 0}, Case{"$xK", 0}, Case{"$", 0}})
        EXPECT_EQ(TextSwitcher::ParseAmount(c.text), c.amount) << c.text;
}

TEST(Donations, ArrowsWrapBothWays) {
    Fixture f(0);
    f.Open("DonationsCard");
    EXPECT_EQ(f.d.Text(kGift + "/Picker/Amount"), "$1K");
    // From the first amount, back goes to the last one, and next returns to the first. Six more
    // steps reach $250K, the seventh amount.
    f.d.Press(kGift + "/Picker/Previous");
    EXPECT_EQ(f.d.Text(kGift + "/Picker/Amount"), "$1B");
    f.d.Press(kGift + "/Picker/Next");
    EXPECT_EQ(f.d.Text(kGift + "/Picker/Amount"), "$1K");
    for (int k = 0; k < 6; ++k) f.d.Press(kGift + "/Picker/Next");
    EXPECT_EQ(f.d.Text(kGift + "/Picker/Amount"), "$250K");
}

TEST(Donations, AGiftIsOtherSpendingAndRestsTheButton) {
    // The wallet holds exactly the largest gift, so giving away the last dollar must be accepted.
    Fixture f(1000000000);
    f.Open("DonationsCard");
    f.d.Press(kGift + "/Picker/Previous");  // $1B
    f.d.Press(kGift + "/Donate");
    EXPECT_EQ(f.Money(), 0);
    EXPECT_EQ(f.Ledger().OtherSpend, 1000000000);
    EXPECT_EQ(f.d.Text(kGift + "/Donate/Label"), "READY!");
    EXPECT_FALSE(f.Usable(kGift + "/Donate"));
    f.d.Press(kGift + "/Picker/Next");  // the arrows still work while it rests
    EXPECT_EQ(f.d.Text(kGift + "/Picker/Amount"), "$1K");
    // The button still rests after 1.4 s and is ready 0.2 s later, which holds the length of the
    // rest between those two points. A change of that time has to move both waits.
    f.d.Wait(1.4f);
    EXPECT_FALSE(f.Usable(kGift + "/Donate"));
    f.d.Wait(0.2f);
    EXPECT_EQ(f.d.Text(kGift + "/Donate/Label"), "DONATE");
    EXPECT_TRUE(f.Usable(kGift + "/Donate"));
}

TEST(Donations, ARefusedGiftChangesNothing) {
    // One dollar less than the $1K first offered, so the refusal is tested right at its edge.
    Fixture f(999);
    f.Open("DonationsCard");
    f.d.Press(kGift + "/Donate");
    EXPECT_EQ(f.Money(), 999);
    EXPECT_EQ(f.Ledger().OtherSpend, 0);
    EXPECT_EQ(f.d.Text(kGift + "/Donate/Label"), "DONATE");
    EXPECT_TRUE(f.Usable(kGift + "/Donate"));
    EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "Not enough money!"));
}

TEST(Donations, LeavingDuringTheRestComesBackReady) {
    Fixture f(5000);
    f.Open("DonationsCard");
    f.d.Press(kGift + "/Donate");
    f.Back(kGift);
    // No time is waited out here: leaving the screen ends the rest, so the button must be ready as
    // soon as the screen is back.
    f.d.Press("DonationsCard");
    f.d.Tick();
    EXPECT_EQ(f.d.Text(kGift + "/Donate/Label"), "DONATE");
    EXPECT_TRUE(f.Usable(kGift + "/Donate"));
    f.d.Press(kGift + "/Donate");
    // Both gifts of $1K went through, 5,000 - 2 x 1,000. A button that only looked ready would
    // leave 4,000.
    EXPECT_EQ(f.Money(), 3000);
}

}  // namespace
