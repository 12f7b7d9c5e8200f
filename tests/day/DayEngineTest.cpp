// The day engine: the order of the day, the date, and the household steps.
#include <gtest/gtest.h>

#include "career/CreditDB.h"
#include "career/JobDB.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/DistributorIndex.h"
#include "core/MonthStat.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "core/SoftwareIndex.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A slot played in the phone scene with the game's own random source (the day draws events,
// offers and drifts that these tests do not look at).
struct DayFixture {
    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};
    explicit DayFixture(std::function<void(Game&)> seed = nullptr) {
        auto& p = t.game().Get<PlayerProfileDB>();
        p.Save();  // the slot holds a game
        if (seed) seed(t.game());
        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    TimeManager& Engine() { return d.Node("Wallet").Require<TimeManager>(); }
    MoneyManager& Money() { return d.Node("Wallet").Require<MoneyManager>(); }
    EnergyManager& Energy() { return d.Node("Wallet").Require<EnergyManager>(); }
    // Presses the next-day button and lets the day run.
    void Day(int n = 1) {
        for (int i = 0; i < n; ++i) {
            if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");  // the last day's summary first
            d.Press("NextDay");
            d.Tick(2);
        }
    }
};

TEST(DayEngine, TheOrderOfTheDay) {
    DayFixture f;
    f.Day();
    EXPECT_EQ(f.Engine().dayTrace,
              (std::vector<std::string>{"start", "energy", "hype and reputation", "job and date", "new year", "month start",
                                        "credit", "subscriptions", "listeners", "releases", "videos", "posts", "tours",
                                        "feat requests", "labels", "beats", "marketplace", "events and label offers",
                                        "ledger and statement", "hype drift", "requests cleared", "end"}));
    EXPECT_EQ(f.t.game().Get<TimeManager::Statics>().end, 1);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Not Saved Releases"));
    EXPECT_TRUE(f.d.Visible("DaySummary/Card/Summary"));
}

TEST(DayEngine, ANewSlotStartsOnASundayAndTheFirstDayIsMonday) {
    DayFixture f;
    EXPECT_EQ(f.d.Text("DateText"), "01.01.2023 Sunday");
    EXPECT_EQ(TimeManager::FormatDate(DateTime(2023, 1, 5), "en"), "05.01.2023 Thursday");
    EXPECT_EQ(TimeManager::FormatDate(DateTime(2023, 1, 5), "de"), "05.01.2023 Thursday");
    EXPECT_EQ(TimeManager::FormatDate(DateTime(2023, 1, 5), "ru"), "05.01.2023 · Чт");
    f.Day();
    EXPECT_EQ(f.d.Text("DateText"), "02.01.2023 Monday");
    auto& p = f.t.game().Get<PlayerProfileDB>();
    p.Load();
    EXPECT_EQ(p.Date, DateTime(2023, 1, 2));
    // The preferences of the slot's requests are gone after a day.
    f.t.game().Prefs().SetInt("FeatRequest1", 1);
    f.t.game().Prefs().SetInt("AlbumRequest1", 1);
    f.Day();
    EXPECT_FALSE(f.t.game().Prefs().HasKey("FeatRequest1"));
    EXPECT_FALSE(f.t.game().Prefs().HasKey("AlbumRequest1"));
}

TEST(DayEngine, NewYearOpensTheAwardsAgesTheArtistAndChargesTheMonth) {
    DayFixture f([](Game& g) {
        auto& p = g.Get<PlayerProfileDB>();
        p.Date = DateTime(2024, 12, 31);
        p.Age = 20;
        p.Costs = {200, 190, 80};
        p.Save();
        g.Get<SaveLoadManager>().Save(PlayerData{1000, 50, 0});
    });
    f.Day();
    EXPECT_EQ(f.t.game().Prefs().GetInt("YearAwards"), 2024);
    EXPECT_TRUE(f.t.game().Get<ScenesController::Statics>().scenesSt[45]->ActiveSelf());
    auto& p = f.t.game().Get<PlayerProfileDB>();
    p.Load();
    EXPECT_EQ(p.Date, DateTime(2025, 1, 1));
    EXPECT_EQ(p.Age, 21);
    EXPECT_EQ(p.EnergyBonusFood, 3);  // the food plan of 190
    EXPECT_EQ(f.Money().money(), 1000 - 200 - 190 - 80);
    // The month's costs were booked before the summary cleared the ledger.
    auto table = f.t.game().Get<MonthStatDB>().Load();
    ASSERT_EQ(table.Length(), 1u);
    EXPECT_EQ(table[0].Time, "2025-01");
    EXPECT_EQ(table[0].Costs, 470);
}

TEST(DayEngine, TheEveOfANewYearAfterTheCeremonyOpensNothing) {
    DayFixture f([](Game& g) {
        auto& p = g.Get<PlayerProfileDB>();
        p.Date = DateTime(2024, 12, 31);
        p.Save();
        g.Prefs().SetInt("NewYearAwards", 1);
    });
    f.Day();
    EXPECT_FALSE(f.t.game().Get<ScenesController::Statics>().scenesSt[45]->ActiveSelf());
    EXPECT_EQ(f.t.game().Prefs().GetInt("NewYearAwards", 0), 0);  // cleared by the end of the day
}

TEST(DayEngine, MonthStartTaxesOnLastMonthsIncome) {
    DayFixture f([](Game& g) {
        auto& p = g.Get<PlayerProfileDB>();
        p.Date = DateTime(2024, 3, 31);
        p.Costs = {0, 0, 0};
        p.Save();
        MonthStat march(Text("2024-03"));
        march.Income = 49999;
        g.Get<MonthStatDB>().Save({march});
        g.Get<SaveLoadManager>().Save(PlayerData{20000, 100, 0});
    });
    f.Day();
    EXPECT_EQ(f.Money().money(), 20000 - 10499);  // floor(0.21 x 49999) on Normal
    auto table = f.t.game().Get<MonthStatDB>().Load();
    ASSERT_EQ(table.Length(), 2u);
    EXPECT_EQ(table[0].Finished, 1);
    EXPECT_EQ(table[1].Costs, 10499);
}

TEST(DayEngine, AFailingStepKeepsNothingOfTheDay) {
    DayFixture f([](Game& g) {
        auto& p = g.Get<PlayerProfileDB>();
        p.Date = DateTime(2024, 5, 31);
        p.Save();
    });
    // Something that cannot be read stands where the listener table goes: the listener
    // step, after the date moved, cannot write it, and may not write over it.
    std::filesystem::create_directories(f.t.dir() / "SpotifyListenerData1.dat" / "in-the-way");
    const bool hadWallet = f.t.Exists("playerData1.dat");
    f.Day();
    EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Error, "The day stopped and was not kept: "));
    // The player is told, and the game leaves the day that was not kept for the menu.
    EXPECT_EQ(f.u.SceneIndex(), scenes::kMenu);
    EXPECT_TRUE(f.d.Visible("SaveProblem/Layer/Card"));
    f.t.game().Prefs().SetInt("save", 1);  // the menu's probe moved on to slot 9
    auto& p = f.t.game().Get<PlayerProfileDB>();
    p.Load();
    EXPECT_EQ(p.Date, DateTime(2024, 5, 31));  // nothing of the day reached the slot
    EXPECT_EQ(f.t.Exists("playerData1.dat"), hadWallet);
    EXPECT_FALSE(f.t.Exists("DailyStatDB1.dat"));
    f.t.log().ClearCapture();
}

TEST(HouseholdSteps, Examples) {
    // Energy refill.
    {
        DayFixture f([](Game& g) {
            auto& p = g.Get<PlayerProfileDB>();
            p.EnergyBonusFood = 6;
            p.Save();
            g.Get<SaveLoadManager>().Save(PlayerData{0, 60, 0});
        });
        f.Day();
        EXPECT_EQ(f.Energy().energy(), 106);
        f.Energy().SetEnergy(120);
        f.Day();
        EXPECT_EQ(f.Energy().energy(), 120);
    }
    // The job: 41 is no job, 40 pays 40.
    for (const auto& [income, paid, index] : {std::tuple{41, 0, -1}, std::tuple{40, 40, 2}}) {
        DayFixture f([income = income](Game& g) {
            auto& job = g.Get<JobDB>();
            job.Income = income;
            job.EnergyCost = 10;
            job.IndexButton = 2;
            job.Save();
        });
        f.Day();
        EXPECT_EQ(f.Money().money(), paid) << income;
        EXPECT_EQ(f.t.game().Get<JobDB>().IndexButton, index) << income;
    }
}

TEST(HouseholdSteps, RulesAsTables) {
    struct Tax {
        std::int64_t income;
        std::int64_t tax;
    };
    EXPECT_EQ(TimeManager::FoodBonus(250, 7), 7);
    EXPECT_EQ(TimeManager::FoodBonus(100, 7), 0);
    EXPECT_EQ(TimeManager::FoodBonus(7000, 0), 15);
    EXPECT_EQ(TimeManager::CalculateMerch(0, 1, 0, 0, 0, 0), 20);
    EXPECT_EQ(TimeManager::CalculateMerch(1500000, 1, 0, 0, 0, 0), 13000);
    EXPECT_EQ(TimeManager::CalculateMerch(375000, 1, 1, 0, 0, 0), 6500 + 5250);
    EXPECT_EQ(TimeManager::CalculateMerchCosts(1, 0, 0, 0, 1), 7500 + 38000);
    for (const auto& c : {Tax{49999, 10499}, Tax{749, 0}, Tax{750, 75}, Tax{50000, 12000}}) {
        DayFixture f([c](Game& g) {
            auto& p = g.Get<PlayerProfileDB>();
            p.Date = DateTime(2024, 7, 31);
            p.Costs = {0, 0, 0};
            p.Save();
            MonthStat july(Text("2024-07"));
            july.Income = c.income;
            g.Get<MonthStatDB>().Save({july});
        });
        f.Day();
        EXPECT_EQ(-f.Money().money(), c.tax) << c.income;
    }
}

TEST(HouseholdSteps, OverdueLoanAndYearlyFees) {
    DayFixture f([](Game& g) {
        auto& p = g.Get<PlayerProfileDB>();
        p.Date = DateTime(2024, 2, 10);
        p.Save();
        auto& c = g.Get<CreditDB>();
        c.creditStatus = 2;
        c.creditDate = DateTime(2024, 2, 10);  // due yesterday, once the day has moved on
        c.Save();
        auto& d = g.Get<DistributorIndex>();
        d.IndexDistributor = Text("2");
        d.DateDistributor = DateTime(2024, 2, 11);
        d.SaveData();
    });
    f.t.game().Get<DailyStatDB>().Book(&DailyStat::Purchases, 5);
    f.Day();
    EXPECT_EQ(f.Money().money(), -360 - 90);
    auto& credit = f.t.game().Get<CreditDB>();
    credit.Load();
    EXPECT_EQ(credit.creditStatus, -1);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Credit overdue. Automatically deducting money."));
    auto& dist = f.t.game().Get<DistributorIndex>();
    dist.LoadData();
    EXPECT_EQ(dist.DateDistributor, DateTime(2025, 2, 11));
    auto months = f.t.game().Get<MonthStatDB>().Load();
    EXPECT_EQ(months[0].Costs, 5 + 360 + 90);
}

// The day repays an overdue loan from its own tables: the engine needs no credit screen beside it.
TEST(HouseholdSteps, AnOverdueLoanIsRepaidWithoutTheCreditScreen) {
    TestGame t{20240101};
    Game& g = t.game();
    auto& p = g.Get<PlayerProfileDB>();
    p.Date = DateTime(2024, 2, 10);
    p.Save();
    auto& c = g.Get<CreditDB>();
    c.creditStatus = 2;
    c.creditDate = DateTime(2024, 2, 10);
    c.Save();
    ui::Ui u(g);
    TimeManager* engine = nullptr;
    {
        auto scope = u.Building();
        engine = &u.SceneRoot().AddChild("Day").Add<TimeManager>();
    }
    ASSERT_EQ(engine->creditManager, nullptr);
    engine->OnButtonClick();
    c.Load();
    EXPECT_EQ(c.creditStatus, -1);
    EXPECT_EQ(g.Get<Wallet>().money(), -360);
    EXPECT_EQ(g.Get<DailyStatDB>().OtherSpend, 360);
}

TEST(DayEngine, TheDifficultyTablesFollowTheSlot) {
    TestGame t;
    auto& p = t.game().Get<PlayerProfileDB>();
    auto& s = t.game().Get<TimeManager::Statics>();
    p.LevelComplexity = 1;
    TimeManager::LoadIncomeComplexity(t.game());
    TimeManager::LoadTaxesComplexity(t.game());
    EXPECT_EQ(s.TaxesIncome[0], 0.30f);
    p.LevelComplexity = 0;  // a Normal slot after a Hard one
    TimeManager::LoadIncomeComplexity(t.game());
    TimeManager::LoadTaxesComplexity(t.game());
    EXPECT_EQ(s.TaxesIncome[0], 0.24f);
    EXPECT_EQ(s.IncomePlatforms[1], 0.0059f);
    EXPECT_EQ(s.IncomeYT[2], 0.0039f);
}

// The phone scene's start installs the slot's stream and video rates: a release's day of
// 100,000 streams on the main service (its first full day, so the launch figures stream as
// they are) pays 0.8 x 0.0036 x 100,000 = 288 on Easy, 256 on Normal and 208 on Hard, with
// the free distributor's 0.8, before its sales; the sales are the same on all three.
TEST(DayEngine, TheSlotsDifficultySetsItsStreamRatesFromTheSceneStart) {
    struct Case {
        std::int32_t level;
        std::array<float, 4> platforms;
        std::array<float, 3> videos;
    };
    const Case cases[] = {{-1, {0.0036f, 0.0067f, 0.0039f, 0.0023f}, {0.0021f, 0.0031f, 0.0044f}},
                          {0, {0.0032f, 0.0059f, 0.0035f, 0.0021f}, {0.0019f, 0.0028f, 0.0039f}},
                          {1, {0.0026f, 0.0049f, 0.0029f, 0.0017f}, {0.0016f, 0.0024f, 0.0034f}}};
    std::vector<std::int64_t> income;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        DayFixture f([&](Game& g) {
            auto& p = g.Get<PlayerProfileDB>();
            p.LevelComplexity = c.level;
            p.Date = DateTime(2024, 6, 10);
            p.Save();
            g.Get<ReleasesDatabase>().SaveSongs(
                Array<SongReleased>{records::Released({.name = "Launch", .date = p.Date, .quality = 5.0f, .launch = {100000, 0, 0, 0}})});
        });
        const auto& s = f.t.game().Get<TimeManager::Statics>();
        EXPECT_EQ(s.IncomePlatforms, c.platforms);
        EXPECT_EQ(s.IncomeYT, c.videos);
        f.Day();
        income.push_back(f.Engine().day.streamIncome);
    }
    EXPECT_EQ(income[0] - income[1], 288 - 256);
    EXPECT_EQ(income[1] - income[2], 256 - 208);
}

TEST(DayEngine, TheJobOfAnotherSlotIsNeverPaid) {
    TestGame t(7);
    {
        t.game().Prefs().SetInt("save", 2);
        auto& job = t.game().Get<JobDB>();
        job.Income = 30;
        job.IndexButton = 1;
        job.Save();
    }
    t.game().Prefs().SetInt("save", 1);
    t.game().Get<PlayerProfileDB>().Save();
    ui::Ui u(t.game());
    UiDriver d(u);
    scenes::StartGame(u, 2);
    d.Tick(2);
    u.LoadScene(scenes::kMenu);
    d.Tick(2);
    d.Press("Home/Play");
    d.Press("Slots/Slot1");  // the menu moves to slot 1, which has no job
    d.Tick(2);
    d.Press("NextDay");
    d.Tick(2);
    EXPECT_EQ(d.Node("Wallet").Require<MoneyManager>().money(), 0);
}

}  // namespace
