// Home and life, played in the phone scene: the living costs with the food plans and the owned
// homes, the homes and cars shops, the merch points, and what the month start makes of them.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "career/CreditDB.h"
#include "career/MerchManager.h"
#include "career/ProductsData.h"
#include "career/ShopManager.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// Plays the shops, the living costs and the merch points through the phone scene, from seeded
// tables to what a month start charges. Each test seeds its tables, opens a screen from the Career
// tab, presses its buttons and reads the result from the wallet, the profile, the ledger and the
// hype table. The screens share the profile's Costs, where 0 is housing, 1 is food and 2 is cars.
// Home and merch purchases are booked under Purchases and cars under OtherSpend, while sales go to
// Other.
const ui::Color kRed{0.682f, 0, 0, 1};
// Green marks the price of something to buy, red the price an owned one sells for.
const ui::Color kGreen{0, 0.643f, 0.027f, 1};

// A slot in the phone scene; `seed` writes its tables first.
struct Life {
    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};
    // The profile is saved first so that a seed can overwrite it, and the scene starts last so
    // that it begins from the seeded tables.
    explicit Life(std::function<void(Game&)> seed = nullptr) {
        t.game().Get<PlayerProfileDB>().Save();
        if (seed) seed(t.game());
        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    Game& g() { return t.game(); }
    // From the Career tab, as a player opens a screen.
    void Open(const char* card) {
        // The summary shown after a day is closed before a tab is pressed.
        if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");
        d.Press("Tab4");
        d.Tick();
        d.Press(card);
        d.Tick();
    }
    std::int64_t Money() { return g().Get<Wallet>().money(); }
    // Loads first, so a check sees what was saved. The reference is to the game's own object,
    // which the next load fills again.
    PlayerProfileDB& Profile() {
        auto& p = g().Get<PlayerProfileDB>();
        p.Load();
        return p;
    }
    DailyStatDB& Ledger() {
        auto& l = g().Get<DailyStatDB>();
        l.Load();
        return l;
    }
    float Hype() {
        auto& h = g().Get<HypeRepDatabase>();
        h.Load();
        return h.HypeAmount;
    }
    // Gives the shop itself, so a test can click a product by its number without a press on its
    // row.
    ShopManager& Shop(const char* root) { return d.Node(root).Require<ShopManager>(); }
    // Moves one day on from the home tab. Screens opened from the Career tab are left by their
    // Back button before this is called.
    void Day() {
        if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");
        d.Press("Tab0");
        d.Press("NextDay");
        d.Tick(2);
    }
};

// Writes the whole player record, so the two values beside the money are set again too.
void SetMoney(Game& g, std::int64_t money) { g.Get<SaveLoadManager>().Save(PlayerData{money, 100, 0}); }

// Costs are given as housing, food, cars. Profile fields not named here keep the values they had.
void SetProfile(Game& g, DateTime date, std::initializer_list<std::int32_t> costs, std::int32_t bonus = 0) {
    auto& p = g.Get<PlayerProfileDB>();
    p.Date = date;
    p.Costs = Array<std::int32_t>(std::vector<std::int32_t>(costs));
    p.EnergyBonusFood = bonus;
    p.Save();
}

// Starts from the default table, so a call replaces earlier ownership instead of adding to it.
// Each name must be in that table, since the result of Find is used at once.
void Own(Game& g, const std::vector<const char*>& names) {
    auto table = ProductsDataDB::DefaultTable();
    for (const char* name : names) {
        ProductsData* p = products::Find(table, name);
        // Both marks are set, as they are for a product that was really bought.
        p->PurchaseStatus = 1;
        p->LastStatus = 1;
    }
    g.Get<ProductsDataDB>().Save(table);
}

}  // namespace

// ---------------------------------------------------------------- the product table

TEST(ProductTable, DefaultsAreWrittenOnceAndComeBackAfterADelete) {
    TestGame t;
    auto& db = t.game().Get<ProductsDataDB>();
    auto table = db.Load();
    ASSERT_EQ(table.Length(), 36u);
    struct Row {
        std::size_t at;
        const char* name;
        std::int32_t price, costs;
    };
    // The first and last car and the first and last home: 20 cars at 0 to 19, then 16 homes at 20
    // to 35, which makes the 36 rows.
    for (const Row& r : {Row{0, "car1", 1600, 40}, Row{19, "car20", 18700000, 252000}, Row{20, "home1", 48000, 150},
                         Row{35, "home16", 225000000, 910000}}) {
        EXPECT_EQ(table[r.at].ProductName, r.name);
        EXPECT_EQ(table[r.at].Price, r.price) << r.name;
        EXPECT_EQ(table[r.at].Costs, r.costs) << r.name;
    }
    for (const ProductsData& p : table) EXPECT_EQ(p.PurchaseStatus + p.LastStatus, 0) << p.ProductName.ToString();
    EXPECT_TRUE(t.Exists("ProductsData1.dat"));
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Product data file not found. Initializing default data."));

    // A bought product is forgotten, LastStatus with it, once the file is gone.
    table[20].PurchaseStatus = table[20].LastStatus = 1;
    // Saved before the delete, so the bought mark really is in the file that Clear removes.
    db.Save(table);
    db.Clear();
    EXPECT_FALSE(t.Exists("ProductsData1.dat"));
    const auto again = db.Load();
    ASSERT_EQ(again.Length(), 36u);
    EXPECT_EQ(again[20], ProductsData(Text("home1"), 48000, 150, 0));
}

TEST(ProductTable, AMissingFileThatCannotBeWrittenIsTriedOnceAndTheDefaultsServe) {
    TestGame t;
    int writes = 0;
    // Only writes to the product table fail. The name is matched at its start, so a file with
    // something added after .dat counts as well.
    t.game().Files().SetFaultHook([&writes](files::DiskOp op, const std::filesystem::path& path) {
        if (op != files::DiskOp::Write || path.filename().string().rfind("ProductsData1.dat", 0) != 0) return files::DiskFault::None;
        ++writes;
        return files::DiskFault::NoSpace;
    });
    const auto table = t.game().Get<ProductsDataDB>().Load();
    EXPECT_EQ(table.Length(), 36u);
    // One attempt only: the load neither retries nor fails, but hands out the defaults from
    // memory.
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(t.Exists("ProductsData1.dat"));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Warning, "The default products could not be written"));
    t.log().ClearCapture();
}

// ---------------------------------------------------------------- the shops

TEST(Shops, BuyingAndSellingTheFirstHome) {
    // Exactly the price of the first home, so the purchase must pass with nothing to spare.
    Life f([](Game& g) { SetMoney(g, 48000); });
    f.Open("HomesCard");
    const std::string row = "HomesShop/Products/Content/Product1";
    EXPECT_EQ(f.d.Text(row + "/Marker/Price"), "$48,000");
    EXPECT_EQ(f.d.Text(row + "/Cost"), "$150\n/month");

    // Short of money for the second home: nothing is bought.
    f.d.Press("HomesShop/Products/Content/Product2/Marker");
    EXPECT_EQ(f.Money(), 48000);
    EXPECT_EQ(f.d.Text("HomesShop/Products/Content/Product2/Marker/Price"), "$98,000");

    f.d.Press(row + "/Marker");
    EXPECT_EQ(f.Money(), 0);
    EXPECT_EQ(f.Ledger().Purchases, 48000);
    // The first purchase of this home brings 1 hype, and the sale further down does not take it
    // back.
    EXPECT_FLOAT_EQ(f.Hype(), 1);
    // A sale returns 80 percent: 48,000 * 0.8 = 38,400.
    EXPECT_EQ(f.d.Text(row + "/Marker/Price"), "$38,400");
    EXPECT_EQ(f.d.ColorOf(row + "/Marker"), kRed);
    // The housing cost is the home's at once, before the shop is left.
    EXPECT_EQ(f.Profile().Costs[0], 150);
    EXPECT_EQ(f.d.Text("HomesShop/Sum"), "Housing: $150/month");
    f.d.Press("HomesShop/Back");
    EXPECT_EQ(f.Profile().Costs[0], 150);
    EXPECT_EQ(f.d.Text("HomesCard/Line"), "1 owned");

    f.d.Press("HomesCard");
    f.d.Press(row + "/Marker");
    EXPECT_EQ(f.Money(), 38400);
    // The sale is booked as income of its own; it is not taken off Purchases.
    EXPECT_EQ(f.Ledger().Other, 38400);
    // With no home left the housing cost falls back to the 200 of the studio apartment, which is
    // more than this home's 150.
    EXPECT_EQ(f.Profile().Costs[0], 200);
    EXPECT_EQ(f.d.Text(row + "/Marker/Price"), "$48,000");
    EXPECT_EQ(f.d.ColorOf(row + "/Marker"), kGreen);
    EXPECT_FLOAT_EQ(f.Hype(), 1);
}

TEST(Shops, HypeComesWithAProductsFirstPurchaseOnly) {
    struct Case {
        const char* root;
        int number;
        std::int64_t price;
        float startHype, hype;
    };
    // The car shows that hype comes once, 0.5 and not 1. The home starts at 98 and shows that the
    // gain stops at 100.
    for (const Case& c : {Case{"CarsShop", 1, 1600, 0, 0.5f}, Case{"HomesShop", 16, 225000000, 98, 100}}) {
        Life f([&c](Game& g) {
            // Twice the price covers the round trip: one price is left after buying, 1.8 after
            // selling at 80 percent, and 0.8 after buying again.
            SetMoney(g, 2 * c.price);
            auto& h = g.Get<HypeRepDatabase>();
            h.HypeAmount = c.startHype;
            h.SaveData();
        });
        f.Open(c.root == std::string("CarsShop") ? "CarsCard" : "HomesCard");
        ShopManager& shop = f.Shop(c.root);
        // The same click buys a product that is not owned and sells one that is, so the order of
        // the three calls matters.
        shop.ButtonClick(c.number);  // buy
        shop.ButtonClick(c.number);  // sell
        shop.ButtonClick(c.number);  // buy again
        EXPECT_FLOAT_EQ(f.Hype(), c.hype) << c.root;
    }
}

// Homes and cars run on the same shop class, so each must write only its own cost entry and ledger
// column.
TEST(Shops, EachTwinBooksAndSumsItsOwn) {
    Life f([](Game& g) { SetMoney(g, 2400000 + 18700000); });
    f.Open("CarsCard");
    ShopManager& cars = f.Shop("CarsShop");
    cars.ButtonClick(19);
    cars.ButtonClick(20);
    EXPECT_EQ(f.Money(), 0);
    // The monthly cost is the sum over all owned cars, 316,000 here, and drops to 252,000 when car
    // 19 is sold.
    EXPECT_EQ(f.Profile().Costs[2], 64000 + 252000);
    EXPECT_EQ(f.Profile().Costs[0], 200);  // no home: the studio apartment
    EXPECT_EQ(f.Ledger().OtherSpend, 2400000 + 18700000);
    EXPECT_EQ(f.Ledger().Purchases, 0);
    cars.ButtonClick(19);
    EXPECT_EQ(f.Profile().Costs[2], 252000);
    // 80 percent of 2,400,000.
    EXPECT_EQ(f.Ledger().Other, 1920000);
}

TEST(Shops, AnUnreadableTableChangesNothing) {
    const std::vector<std::uint8_t> damaged{0x00, 0x01, 0x02, 0x03, 0x04};
    Life f([&damaged](Game& g) {
        SetMoney(g, 1000000);
        SetProfile(g, DateTime(2024, 5, 10), {150, 100, 40});
        (void)g;
    });
    // Damaged after the scene has started, so it is the opening of the shop that meets the
    // unreadable file.
    f.t.WriteFile("ProductsData1.dat", damaged);
    f.Open("HomesCard");
    EXPECT_TRUE(f.d.Visible("HomesShop/Notice"));
    EXPECT_FALSE(f.d.Visible("HomesShop/Products"));
    // The products are hidden, so the shop is clicked directly: the click itself must refuse, not
    // just the screen.
    f.Shop("HomesShop").ButtonClick(1);
    f.d.Press("HomesShop/Back");
    EXPECT_EQ(f.Money(), 1000000);
    // The file must stay byte for byte as it was, as writing defaults over it would lose whatever
    // the player owned.
    EXPECT_EQ(f.t.ReadFile("ProductsData1.dat"), damaged);
    const auto& costs = f.Profile().Costs;
    // Leaving the shop must not recompute housing from a table it could not read, which would turn
    // the 150 into the studio's 200.
    EXPECT_EQ((std::vector<std::int32_t>{costs[0], costs[1], costs[2]}), (std::vector<std::int32_t>{150, 100, 40}));
    EXPECT_EQ(f.d.Text("HomesCard/Line"), "-");
    f.d.Press("LivingCostsCard");
    EXPECT_EQ(f.d.Text("LivingCosts/Homes/Content/Home1/Name"), "Your homes cannot be read");
    f.t.log().ClearCapture();
}

TEST(Shops, APurchaseThatCannotBeSavedCostsNothing) {
    Life f([](Game& g) { SetMoney(g, 1600); });
    f.Open("CarsCard");
    // Set once the shop is open, so the write that fails is the one made by the purchase.
    f.g().Files().SetFaultHook([](files::DiskOp op, const std::filesystem::path& path) {
        return op == files::DiskOp::Write && path.filename().string().rfind("ProductsData1.dat", 0) == 0 ? files::DiskFault::NoSpace
                                                                                                      : files::DiskFault::None;
    });
    f.d.Press("CarsShop/Products/Content/Product1/Marker");
    // A purchase holds as a whole or not at all: with the table unsaved, the money, the price on
    // the button, the monthly cost and the hype all stay as they were.
    EXPECT_EQ(f.Money(), 1600);
    EXPECT_EQ(f.d.Text("CarsShop/Products/Content/Product1/Marker/Price"), "$1,600");
    EXPECT_EQ(f.Profile().Costs[2], 0);
    EXPECT_FLOAT_EQ(f.Hype(), 0);
    f.t.log().ClearCapture();
}

// ---------------------------------------------------------------- living costs

TEST(LivingCosts, AFreshSlotAndACredit) {
    Life f;
    f.Open("LivingCostsCard");
    EXPECT_EQ(f.d.Text("LivingCosts/Summary/Food/Value"), "-$100/month");
    // A player without a home still pays for the studio apartment, which is listed below as the
    // only home.
    EXPECT_EQ(f.d.Text("LivingCosts/Summary/Housing/Value"), "-$200/month");
    EXPECT_EQ(f.d.Text("LivingCosts/Summary/Credit/Value"), "$0");
    EXPECT_EQ(f.d.Text("LivingCosts/Homes/Content/Home1/Name"), "STUDIO APARTAMENT");
    EXPECT_EQ(f.d.Text("LivingCosts/Homes/Content/Home1/Cost"), "$200/month");
    EXPECT_EQ(f.d.Text("LivingCosts/Homes/Content/Home1/Quality"), "Quality: 1");
    // The plan in use cannot be chosen again, so its button is off while the others stay on.
    EXPECT_FALSE(f.d.Node("LivingCosts/Plans/Plan1").Require<ui::Button>().Interactable());
    EXPECT_TRUE(f.d.Node("LivingCosts/Plans/Plan2").Require<ui::Button>().Interactable());

    // Esc closes the food help first, then the screen.
    f.d.Press("LivingCosts/FoodHelpButton");
    f.u.Back();
    EXPECT_FALSE(f.d.Visible("LivingCosts/FoodHelp"));
    EXPECT_TRUE(f.d.Visible("LivingCosts"));
    f.u.Back();
    EXPECT_FALSE(f.d.Visible("LivingCosts"));

    // Changed while the screen is closed; opening it again must read the credit afresh and show
    // $240 in place of $0.
    auto& credit = f.g().Get<CreditDB>();
    credit.creditStatus = 1;
    credit.creditDate = DateTime(2024, 6, 1);
    credit.Save();
    f.d.Press("LivingCostsCard");
    EXPECT_EQ(f.d.Text("LivingCosts/Summary/Credit/Value"), "$240");
}

TEST(LivingCosts, OwnedHomesAreListedInTableOrderWithTheirGrades) {
    struct Case {
        std::vector<const char*> owned;  // owns its names: a list member would dangle
        // Cost and grade are joined with a bar so that one string checks both.
        std::vector<std::pair<int, std::string>> rows;  // row, its cost and grade
    };
    const std::vector<Case> cases{
        {{"home3", "home9", "home12"}, {{1, "$350/month|Quality: 2"}, {2, "$3,900/month|Quality: 3"}, {3, "$17,000/month|Quality: 4"}}},
        {{"home1", "home2", "home3", "home4", "home5", "home6", "home7", "home8", "home9", "home10", "home11", "home12", "home13",
          "home14", "home15", "home16"},
         {{15, "$430,000/month|Quality: 10"}, {16, "$910,000/month|Quality: 1"}}},
    };
    for (const Case& c : cases) {
        Life f([&c](Game& g) { Own(g, c.owned); });
        f.Open("LivingCostsCard");
        for (const auto& [n, want] : c.rows) {
            const std::string row = "LivingCosts/Homes/Content/Home" + std::to_string(n);
            // Homes are numbered by their row in the list, not by product: with home3, home9 and
            // home12 owned, home3 is shown as Home #1.
            EXPECT_EQ(f.d.Text(row + "/Name"), "Home #" + std::to_string(n));
            EXPECT_EQ(f.d.Text(row + "/Cost") + "|" + f.d.Text(row + "/Quality"), want);
        }
    }
}

TEST(LivingCosts, ARicherPlanIsPaidAndGivesItsBonusFromTheFirst) {
    Life f([](Game& g) {
        SetMoney(g, 100000);
        // The 14th is a day before the plan is changed, so the change falls in mid-month with the
        // old bonus of 6 still running.
        SetProfile(g, DateTime(2024, 5, 14), {200, 350, 0}, 6);
    });
    f.Day();  // the 15th
    f.Open("LivingCostsCard");
    f.d.Press("LivingCosts/Plans/Plan6");
    EXPECT_EQ(f.Profile().Costs[1], 7000);
    EXPECT_FALSE(f.d.Node("LivingCosts/Plans/Plan6").Require<ui::Button>().Interactable());
    EXPECT_TRUE(f.d.Node("LivingCosts/Plans/Plan3").Require<ui::Button>().Interactable());
    f.d.Press("LivingCosts/Back");
    // Sixteen days, from the 15th to the 31st, stopping just short of the month start.
    for (int day = 16; day <= 31; ++day) f.Day();
    // The new cost is saved at the choice, but the bonus waits for the first of the month, when
    // the plan is paid.
    EXPECT_EQ(f.Profile().EnergyBonusFood, 6);
    const std::int64_t before = f.Money();
    f.Day();  // 1 June
    // Food at 7,000 and the studio at 200 make 7,200 in one charge.
    EXPECT_EQ(f.Money(), before - 7000 - 200);
    EXPECT_EQ(f.Profile().EnergyBonusFood, 15);
    // Lowered to show that the next day fills energy to 100 plus the bonus, 115, whatever was
    // left.
    f.g().Get<Wallet>().SetEnergy(50);
    f.Day();
    EXPECT_EQ(f.g().Get<Wallet>().energy(), 100 + 15);
}

// ---------------------------------------------------------------- merch

TEST(Merch, TheBiggestPointWithExactlyItsPrice) {
    Life f([](Game& g) { SetMoney(g, 1700000); });
    f.Open("MerchCard");
    EXPECT_EQ(f.d.Text("Merch/Costs"), "Costs: $0/month");
    f.d.Press("Merch/Point5/Button");
    EXPECT_EQ(f.Money(), 0);
    EXPECT_EQ(f.Ledger().Purchases, 1700000);
    // Points are numbered from 1 on screen and from 0 in the profile, so Point5 is entry 4.
    EXPECT_EQ(f.Profile().Merchs[4], 1);
    // Merch points have their own resale price: $1.2M for $1.7M paid, not the 80 percent of the
    // shops.
    EXPECT_EQ(f.d.Text("Merch/Point5/Button/Price"), "$1.2M");
    EXPECT_EQ(f.d.ColorOf("Merch/Point5/Button"), kRed);
    EXPECT_EQ(f.d.Text("Merch/Costs"), "Costs: $38,000/month");

    // Refused for want of money: the line flashes, nothing is saved.
    f.d.Press("Merch/Point1/Button");
    f.d.Tick();
    // Read just after the refusal, while the line is off its resting grey; 0.6 seconds later it
    // must be back.
    EXPECT_NE(f.d.ColorOf("Merch/Intro"), (ui::Color{0.588f, 0.588f, 0.588f, 1}));
    f.d.Wait(0.6f);
    EXPECT_EQ(f.d.ColorOf("Merch/Intro"), (ui::Color{0.588f, 0.588f, 0.588f, 1}));
    EXPECT_EQ(f.Profile().Merchs[0], 0);

    f.d.Press("Merch/Point5/Button");
    EXPECT_EQ(f.Money(), 1200000);
    EXPECT_EQ(f.Ledger().Other, 1200000);
    EXPECT_EQ(f.Profile().Merchs[4], 0);
    EXPECT_EQ(f.d.Text("Merch/Point5/Button/Price"), "$1.7M");
    EXPECT_EQ(f.d.ColorOf("Merch/Point5/Button"), kGreen);
}

TEST(Merch, TheMonthStartPaysAndChargesTheOwnedPoints) {
    struct Case {
        std::vector<std::int32_t> flags;
        std::int64_t fans, income, costs;
        const char* line;
    };
    // Income grows with the fans while costs do not: one point earns 20 with none and 6,500 with
    // 375,000, against 7,500 either way. With all five points and no fans the player ends at
    // 100,000 + 575 - 97,000 = 3,575.
    for (const Case& c : {Case{{1, 0, 0, 0, 0}, 0, 20, 7500, "Costs: $7,500/month"},
                          Case{{1, 0, 0, 0, 0}, 375000, 6500, 7500, "Costs: $7,500/month"},
                          Case{{1, 1, 1, 1, 1}, 0, 575, 97000, "Costs: $97,000/month"}}) {
        Life f([&c](Game& g) {
            SetMoney(g, 100000);
            // The last day of May, so a single day brings the month start; the costs are zero so
            // that merch alone moves the money.
            SetProfile(g, DateTime(2024, 5, 31), {0, 0, 0});
            auto& p = g.Get<PlayerProfileDB>();
            p.Merchs = Array<std::int32_t>(std::vector<std::int32_t>(c.flags));
            p.Save();
            auto& fans = g.Get<FansDatabase>();
            // The total and the one platform are set to the same number so that they agree.
            fans.FansYT = fans.FansAmount = c.fans;
            fans.SaveData();
        });
        f.Open("MerchCard");
        EXPECT_EQ(f.d.Text("Merch/Costs"), c.line);
        f.d.Press("Merch/Back");
        f.Day();
        EXPECT_EQ(f.Money(), 100000 + c.income - c.costs) << c.fans;
    }
}

TEST(Merch, ClearMerchDeletesTheOldPointPreferences) {
    Life f;
    auto& prefs = f.g().Prefs();
    // The keys are written first, so their absence afterwards is the work of ClearMerch.
    for (int k = 1; k <= 5; ++k) prefs.SetInt("MerchPoints" + std::to_string(k), 1);
    f.d.Node("Merch").Require<MerchManager>().ClearMerch();
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(prefs.HasKey("MerchPoints" + std::to_string(k))) << k;
}
