// The home studio: price texts, purchases at the edges, the rating, the compact card, the
// day's ledger, and what an unreadable or odd studio file shows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/MoneyText.h"
#include "core/PlayerData.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "core/StudioDatabase.h"
#include "production/StudioManager.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using Levels = std::array<std::int32_t, 6>;  // micro, head, monitors, sound, laptop, card
// These are node names in the screen's paths, in the same order as Levels, so one index k picks a
// piece's level, its price and its buttons. Changing the order here alone would test one piece
// against another's numbers.
constexpr std::array<const char*, 6> kPieces{"Micro", "Head", "Monitors", "Sound", "Laptop", "Card"};

// Puts the levels in the file just as given, without bringing them into 0..10, so a test can plant
// a 12 or a -3. The rating is worked out from the same raw levels and saved with them.
void WriteStudio(Game& game, const Levels& l) {
    auto& db = game.Get<StudioDatabase>();
    db.microPoints = l[0];
    db.headPoints = l[1];
    db.monitorsPoints = l[2];
    db.soundPoints = l[3];
    db.laptopPoints = l[4];
    db.cardPoints = l[5];
    db.StudioOVR = StudioDatabase::Rating(l[0], l[1], l[2], l[3], l[4], l[5]);
    db.SaveData();
}

// Colours are compared with a tolerance of 0.001 a channel, alpha included, because a fading
// colour is computed in floats and need not land exactly on its end value.
bool Near(ui::Color a, ui::Color b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f && std::fabs(a.a - b.a) < 1e-3f;
}

// A status bar with the wallet, the studio screen on a hidden panel and, when asked, the
// compact card beside it.
struct Fixture {
    // The order of these members matters: u is built from t's game and d from u, and members are
    // initialised in the order they are declared.
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    MoneyManager* wallet = nullptr;
    ui::Text* moneyText = nullptr;
    ui::Node* panel = nullptr;
    StudioManager* screen = nullptr;
    StudioManager* compact = nullptr;

    // The player's money and the studio levels are saved before any component is built, so what
    // reads them while starting finds the test's values. Without a studio argument no studio file
    // is written, which is the state of a new slot.
    explicit Fixture(std::int64_t money, const Levels* studio = nullptr, bool withCompact = false) {
        t.game().Get<SaveLoadManager>().Save(PlayerData{money, 100, 0});
        if (studio) WriteStudio(t.game(), *studio);
        // Held until the constructor returns, so the whole tree below is put together within this
        // one scope.
        auto scope = u.Building();
        ui::Node& root = u.SceneRoot();
        ui::Node& hud = root.AddChild("Hud");
        moneyText = &kit::Label(hud, "MoneyText", "", theme::kCaption, theme::kText);
        hud.Add<EnergyManager>();
        wallet = &hud.Add<MoneyManager>();
        wallet->moneyText = moneyText;
        // The card hangs on the root and not on the panel, so its texts can be read before Show
        // and stay visible when the studio screen is closed.
        if (withCompact) compact = &StudioManager::BuildCompact(root);
        panel = &kit::Panel(root, "Panel6");
        screen = &StudioManager::Build(*panel);
    }
    // The screen reads its data when it is shown, so a test may replace a file between building
    // the fixture and calling this. The tick lets the newly active panel run a frame before its
    // texts are read.
    void Show() {
        panel->SetActive(true);
        d.Tick();
    }
    std::string Price(std::size_t k) { return d.Text(std::string("HomeStudio/Pieces/") + kPieces[k] + "/Upgrade/Price"); }
    std::string Level(std::size_t k) { return d.Text(std::string("HomeStudio/Pieces/") + kPieces[k] + "/Level"); }
    void Buy(std::size_t k) { d.Press(std::string("HomeStudio/Pieces/") + kPieces[k] + "/Upgrade"); }
    bool CanBuy(std::size_t k) {
        return d.Node(std::string("HomeStudio/Pieces/") + kPieces[k] + "/Upgrade").Require<ui::Button>().Interactable();
    }
    // Loads the file again into the game's shared StudioDatabase, so the result is what was saved
    // and not what a purchase left in memory. The values follow StudioData's order: six levels,
    // then the rating.
    StudioData Saved() {
        auto& db = t.game().Get<StudioDatabase>();
        db.LoadData();
        return {db.microPoints, db.headPoints, db.monitorsPoints, db.soundPoints, db.laptopPoints, db.cardPoints, db.StudioOVR};
    }
    // Reloads the ledger first for the same reason as Saved: a purchase counts here only once it
    // has reached the file.
    std::int64_t BookedPurchases() {
        auto& ledger = t.game().Get<DailyStatDB>();
        ledger.Load();
        return ledger.Purchases;
    }
};

TEST(StudioPrices, PriceTable) {
    struct Case {
        float amount;
        const char* text;
    };
    // The format changes with the size: below 1000 in full, then one decimal (1950 gives $1.9K,
    // not $2.0K), then as many decimals as needed (12345 gives $12.345K), and 100000 in full
    // again. On the negative side -1000 stays in full while -1234 is shortened. NAN is worth a
    // case because it fails ordinary comparisons and must still give a text.
    for (const auto& c : {Case{0, "$0"}, Case{60, "$60"}, Case{650, "$650"}, Case{999, "$999"}, Case{1000, "$1.0K"}, Case{1400, "$1.4K"},
                          Case{1900, "$1.9K"}, Case{1950, "$1.9K"}, Case{9800, "$9.8K"}, Case{12000, "$12K"}, Case{12345, "$12.345K"},
                          Case{15000, "$15K"}, Case{24000, "$24K"}, Case{100000, "$100000"}, Case{-500, "-$500"}, Case{-1000, "-$1000"},
                          Case{-1234, "-$1.2K"}, Case{NAN, "$0"}})
        EXPECT_EQ(money_text::StudioPrice(c.amount), c.text) << c.amount;
}

TEST(StudioScreen, ANewSlotShowsBarePiecesAndTheirFirstPrices) {
    Fixture f(0);
    f.Show();
    const std::array<const char*, 6> prices{"$200", "$60", "$150", "$150", "$300", "$150"};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(f.Level(k), "Level 0 / 10") << kPieces[k];
        EXPECT_EQ(f.Price(k), prices[k]) << kPieces[k];
        // The wallet holds 0 here and the button can still be pressed: lack of money is answered
        // at the press, and only the top level locks the button.
        EXPECT_TRUE(f.CanBuy(k));
    }
    EXPECT_EQ(f.d.Text("HomeStudio/Rating/Value"), "0.0");
    EXPECT_FALSE(f.t.Exists("StudioData1.dat"));  // showing writes nothing
}

TEST(StudioScreen, BuyingEveryLevelCostsTheTablesAndEndsAtMax) {
    // The sum of a piece's ten prices, in kPieces order. Together they make 255910, which is all
    // the wallet gets, so a price too high by one would have a later purchase refused and a price
    // too low would leave money over.
    const std::array<std::int64_t, 6> totals{62400, 23810, 50050, 35150, 53950, 30550};
    std::int64_t all = 0;
    for (auto v : totals) all += v;
    Fixture f(all);
    f.Show();
    for (std::size_t k = 0; k < 6; ++k) {
        const std::int64_t before = f.wallet->money();
        // Ten presses take the piece from 0 to exactly 10. The next piece starts from what this
        // one left in the wallet, which is why the balance is noted anew for each.
        for (int i = 0; i < 10; ++i) f.Buy(k);
        EXPECT_EQ(before - f.wallet->money(), totals[k]) << kPieces[k];
        EXPECT_EQ(f.Level(k), "Level 10 / 10");
        EXPECT_EQ(f.Price(k), "MAX.");
        EXPECT_FALSE(f.CanBuy(k));
    }
    EXPECT_EQ(f.wallet->money(), 0);
    // The last 10 is the rating, 60 / 6.
    EXPECT_EQ(f.Saved(), (StudioData{10, 10, 10, 10, 10, 10, 10}));
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "StudioOVR = 10"));
    // Every purchase is in the day's ledger, where the day summary and the statement read it.
    EXPECT_EQ(f.BookedPurchases(), all);
    EXPECT_EQ(f.d.Text("HomeStudio/Rating/Value"), "10");
}

TEST(StudioScreen, PurchasesAtTheEdges) {
    struct Case {
        const char* what;
        std::size_t piece;
        std::int32_t level;
        std::int64_t money;
        bool buys;
        const char* levelAfter;
        const char* priceAfter;
    };
    // The second number is the index into kPieces and the third the starting level. The two micro
    // cases stand on either side of the price: 24000 buys and 23999 does not. The laptop case
    // shows the next price after a purchase, the card case a refusal with an empty wallet.
    for (const auto& c : {Case{"micro 9 to 10 with exactly its price", 0, 9, 24000, true, "Level 10 / 10", "MAX."},
                          Case{"micro 9 one short", 0, 9, 23999, false, "Level 9 / 10", "$24K"},
                          Case{"head 0 to 1 with exactly its price", 1, 0, 60, true, "Level 1 / 10", "$100"},
                          Case{"laptop 3 to 4 with more than enough", 4, 3, 5000, true, "Level 4 / 10", "$2.1K"},
                          Case{"card 4 with nothing", 5, 4, 0, false, "Level 4 / 10", "$1.1K"}}) {
        SCOPED_TRACE(c.what);
        // The other five pieces stay at 0, so a purchase that touched the wrong piece would show
        // in the comparison of the whole saved studio.
        Levels levels{};
        levels[c.piece] = c.level;
        Fixture f(c.money, &levels);
        f.Show();
        const StudioData before = f.Saved();
        // Must be read before the press, since a refusal changes the colour at once and this is
        // the one it has to come back to.
        const ui::Color resting = f.moneyText->GetColor();
        f.Buy(c.piece);
        EXPECT_EQ(f.Level(c.piece), c.levelAfter);
        EXPECT_EQ(f.Price(c.piece), c.priceAfter);
        if (c.buys) {
            // The price is taken from what left the wallet and then compared with the ledger, so
            // both must have seen the same amount. For the first case that is 24000 - 0.
            const std::int64_t price = c.money - f.wallet->money();
            EXPECT_GT(price, 0);
            EXPECT_EQ(f.BookedPurchases(), price);
            // Turns the starting levels into the expected ones, from which the rating below is
            // worked out again.
            levels[c.piece] = c.level + 1;
            const StudioData after = f.Saved();
            EXPECT_EQ(after, (StudioData{levels[0], levels[1], levels[2], levels[3], levels[4], levels[5],
                                         StudioDatabase::Rating(levels[0], levels[1], levels[2], levels[3], levels[4], levels[5])}));
            // From 9 the piece arrives at 10 and the button locks; from 0 or 3 it stays open.
            EXPECT_EQ(f.CanBuy(c.piece), c.level + 1 < 10);
            EXPECT_TRUE(Near(f.moneyText->GetColor(), resting));
        } else {
            // Refused: the money text flashes from dark red back to its own colour in a second.
            EXPECT_EQ(f.wallet->money(), c.money);
            EXPECT_EQ(f.Saved(), before);
            EXPECT_EQ(f.BookedPurchases(), 0);
            EXPECT_TRUE(Near(f.moneyText->GetColor(), {0.588f, 0, 0, 1}));
            // Halfway through the fade the colour must be neither end, which tells a gradual fade
            // from a jump.
            f.d.Wait(0.5f);
            EXPECT_FALSE(Near(f.moneyText->GetColor(), {0.588f, 0, 0, 1}));
            EXPECT_FALSE(Near(f.moneyText->GetColor(), resting));
            // Brings the total to 1.05 seconds, a little past the end of the fade, so the check
            // does not depend on the last frame falling exactly on one second.
            f.d.Wait(0.55f);
            EXPECT_TRUE(Near(f.moneyText->GetColor(), resting));
        }
    }
}

TEST(StudioScreen, APieceAtMaxIsRefusedEvenWithMoney) {
    Levels levels{0, 0, 0, 0, 10, 0};
    Fixture f(100000, &levels);
    f.Show();
    EXPECT_EQ(f.Price(4), "MAX.");
    EXPECT_FALSE(f.CanBuy(4));
    f.screen->ButtonUpgrade5();  // a handler called past the quiet button
    EXPECT_EQ(f.wallet->money(), 100000);
    EXPECT_EQ(f.Saved().LaptopPoints, 10);
    // The refusal at the top level gives the same red flash as a lack of money, although the
    // wallet holds 100000.
    EXPECT_TRUE(Near(f.moneyText->GetColor(), {0.588f, 0, 0, 1}));
}

TEST(StudioScreen, RatingText) {
    struct Case {
        Levels levels;
        const char* text;
    };
    // The rating is the mean of six levels with one decimal: 59 / 6 = 9.83 gives 9.8, 1 / 6 = 0.17
    // gives 0.2 and 27 / 6 gives 4.5. A full 10 drops its decimal while zero keeps it.
    for (const auto& c : {Case{{10, 10, 10, 10, 10, 9}, "9.8"}, Case{{10, 10, 10, 10, 10, 10}, "10"}, Case{{1, 0, 0, 0, 0, 0}, "0.2"},
                          Case{{0, 0, 0, 0, 0, 0}, "0.0"}, Case{{5, 4, 5, 4, 5, 4}, "4.5"}}) {
        Fixture f(0, &c.levels, true);
        f.Show();
        EXPECT_EQ(f.d.Text("HomeStudio/Rating/Value"), c.text);
        EXPECT_EQ(f.d.Text("StudioCompact/Rating"), c.text);
    }
    // 59 / 6 in single precision is what production reads.
    Levels nine{10, 10, 10, 10, 10, 9};
    // The screen is not shown here, since only the number in the file matters and not its rounded
    // text.
    Fixture f(0, &nine);
    EXPECT_FLOAT_EQ(f.Saved().studioOVR, 59.0f / 6);
}

TEST(StudioScreen, CompactCardShowsLevelsAndFollowsPurchases) {
    // These add up to 23, and 23 / 6 = 3.83 reads 3.8. One more level on the head makes 24 / 6, so
    // the text must move to 4.0.
    Levels levels{3, 0, 7, 10, 1, 2};
    Fixture f(350, &levels, true);
    EXPECT_EQ(f.d.Text("StudioCompact/Grid/Micro/Level"), "Lvl. 3");
    EXPECT_EQ(f.d.Text("StudioCompact/Grid/Sound/Level"), "Lvl. 10");
    EXPECT_EQ(f.d.Text("StudioCompact/Rating"), "3.8");
    EXPECT_FALSE(f.compact->IsFullScreen());
    // The compact card only displays: it has no button anywhere below it, so purchases have to
    // come from the full screen.
    std::vector<ui::Button*> buttons;
    f.d.Node("StudioCompact").CollectInChildren(buttons);
    EXPECT_TRUE(buttons.empty());

    f.Show();
    f.Buy(1);  // head 0 to 1 for $60
    EXPECT_EQ(f.d.Text("StudioCompact/Grid/Head/Level"), "Lvl. 1");
    EXPECT_EQ(f.d.Text("StudioCompact/Rating"), "4.0");
    EXPECT_EQ(f.d.Text("HomeStudio/Rating/Value"), "4.0");  // the screen's own rating follows too

    f.d.Press("HomeStudio/Back");
    EXPECT_FALSE(f.panel->ActiveSelf());
    // Opened a second time because the Back button has just closed it, and Esc needs an open
    // screen to close.
    f.Show();
    f.u.Back();  // Esc closes the screen
    EXPECT_FALSE(f.panel->ActiveSelf());
}

TEST(StudioScreen, OddAndUnreadableFiles) {
    {
        // Levels outside 0..10 count as their nearest end; nothing is written until a purchase.
        Levels odd{12, -3, 0, 0, 0, 0};
        Fixture f(1000, &odd);
        f.Show();
        EXPECT_EQ(f.Level(0), "Level 10 / 10");
        EXPECT_EQ(f.Price(0), "MAX.");
        EXPECT_EQ(f.Level(1), "Level 0 / 10");
        EXPECT_EQ(f.Price(1), "$60");
        EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "The studio's Micro level 12 is out of range; it counts as 10"));
        // The file still holds the raw 12 after the screen has shown 10, so the correction is made
        // for display only at this point.
        EXPECT_EQ(f.Saved().MicroPints, 12);
        f.Buy(1);
        // Buying the head writes the whole studio back within bounds: micro 12 becomes 10 and head
        // -3 counts as 0 before it rises to 1. The rating follows from those values, 11 / 6.
        EXPECT_EQ(f.Saved(), (StudioData{10, 1, 0, 0, 0, 0, 11.0f / 6}));
    }
    {
        // A damaged file is kept aside and the studio starts afresh, empty, so buying goes on.
        Fixture f(100000);
        const std::vector<std::uint8_t> junk{0x00, 0x01, 0x02, 0x03};
        // Written after the fixture is built and before Show, so that it is the screen's own load
        // that meets the damage.
        f.t.WriteFile("StudioData1.dat", junk);
        f.Show();
        EXPECT_FALSE(f.d.Visible("HomeStudio/Notice"));
        EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Error, "Error loading studio data: "));
        // The copy must hold the same bytes as the damaged file, so nothing of the player's data
        // is lost by starting afresh.
        EXPECT_EQ(f.t.ReadFile("StudioData1.dat.damaged"), junk);
        EXPECT_EQ(f.Price(0), "$200");
        f.Buy(0);
        EXPECT_EQ(f.wallet->money(), 99800);
        EXPECT_EQ(f.Saved().MicroPints, 1);
    }
    {
        // A damaged ledger is kept aside and starts afresh, with the purchase booked in it.
        Fixture f(200);
        // Only the ledger is damaged. The 200 in the wallet is exactly the first micro price, so
        // the purchase has to go through and leave 0.
        f.t.WriteFile("DailyStatDB1.dat", {0xFF, 0xFF});
        f.Show();
        f.Buy(0);
        EXPECT_EQ(f.wallet->money(), 0);
        EXPECT_EQ(f.Saved().MicroPints, 1);
        EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Error, "Error loading daily stat data: "));
        EXPECT_TRUE(f.t.Exists("DailyStatDB1.dat.damaged"));
        auto& ledger = f.t.game().Get<DailyStatDB>();
        ledger.Load();
        EXPECT_EQ(ledger.Purchases, 200);
    }
}

}  // namespace
