// The wallet: spending rules, its texts, loading and saving — also after every action.
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "core/Theme.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    ui::Node& hud = u.SceneRoot().AddChild("Hud");
    ui::Text* moneyText = nullptr;
    ui::Text* energyText = nullptr;
    EnergyManager* energy = nullptr;
    MoneyManager* money = nullptr;

    explicit Fixture(bool texts = true, std::int64_t saved = -1) {
        if (saved >= 0) t.game().Get<SaveLoadManager>().Save(PlayerData{saved, 40, 0});
        hud.SetActive(false);
        if (texts) {
            moneyText = &hud.AddChild("Money").Add<ui::Text>();
            energyText = &hud.AddChild("Energy").Add<ui::Text>();
        }
        energy = &hud.Add<EnergyManager>();
        energy->energyText = energyText;
        money = &hud.Add<MoneyManager>();
        money->moneyText = moneyText;
        hud.SetActive(true);
    }
    std::optional<PlayerData> Saved() { return t.game().Get<SaveLoadManager>().Load(); }
};

TEST(Wallet, SpendingRules) {
    Fixture f(true, 500);
    MoneyManager& m = *f.money;
    EXPECT_EQ(m.money(), 500);
    EXPECT_EQ(f.energy->energy(), 40);
    EXPECT_EQ(f.moneyText->GetText(), "$500");
    EXPECT_FALSE(m.SpendMoney2(501));
    EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "Not enough money!"));
    EXPECT_EQ(m.money(), 500);
    EXPECT_TRUE(m.SpendMoney2(500));  // exactly the price pays and leaves 0
    EXPECT_EQ(m.money(), 0);
    m.SpendMoney3(1234);  // the day's charges take no refusal
    EXPECT_EQ(m.money(), -1234);
    EXPECT_EQ(f.moneyText->GetText(), "-$1.3K");
    m.SpendMoney4(100);   // no text refresh
    EXPECT_EQ(f.moneyText->GetText(), "-$1.3K");
    m.AddMoney(12050 + 1334);
    EXPECT_EQ(f.moneyText->GetText(), "$12.0K");

    f.energy->SubtractEnergy(41);  // not enough: nothing, not even a log line
    EXPECT_EQ(f.energy->energy(), 40);
    f.energy->AddEnergy(960);
    EXPECT_EQ(f.energyText->GetText(), "1.0K");
}

// A balance below 0 reads in the loss colour; a refused payment flashes from the warning
// colour back to whichever colour the balance rests in.
TEST(Wallet, ADebtShowsInTheLossColour) {
    Fixture f(true, 100);
    const ui::Color own = f.moneyText->GetColor();
    ASSERT_NE(own, theme::kLoss);
    f.money->SpendMoney3(150);
    EXPECT_EQ(f.moneyText->GetText(), "-$50");
    EXPECT_EQ(f.moneyText->GetColor(), theme::kLoss);
    f.money->FlashShort();  // a refused payment
    f.d.Tick();
    EXPECT_NE(f.moneyText->GetColor(), theme::kLoss);
    f.d.Wait(1.1f);
    EXPECT_EQ(f.moneyText->GetColor(), theme::kLoss);
    f.money->AddMoney(60);
    EXPECT_EQ(f.moneyText->GetColor(), own);
    f.money->SpendMoney3(10);
    EXPECT_EQ(f.moneyText->GetText(), "$0");
    EXPECT_EQ(f.moneyText->GetColor(), own);  // nothing is no debt
    // Hidden in the middle of a flash, shown again in the colour of the balance.
    f.money->SpendMoney3(5);
    f.money->FlashShort();
    f.d.Tick();
    f.hud.SetActive(false);
    f.hud.SetActive(true);
    EXPECT_EQ(f.moneyText->GetColor(), theme::kLoss);
}

TEST(Wallet, SavedAfterEveryActionWhenHiddenAndWhenCleared) {
    Fixture f(true, 100);
    ui::Node& buy = f.u.SceneRoot().AddChild("Buy");
    buy.Add<ui::Image>();
    buy.Add<ui::Button>().onClick.AddListener([&] { f.money->SpendMoney(60); });
    f.d.Press("Buy");
    EXPECT_EQ(f.Saved()->Money, 40);  // a quit right after the purchase keeps it
    f.money->AddMoney(5);
    f.d.Tick();                        // a day step or sequence: saved at the end of the frame
    EXPECT_EQ(f.Saved()->Money, 45);
    f.money->AddMoney(5);
    f.hud.SetActive(false);
    EXPECT_EQ(f.Saved()->Money, 50);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "SAVE DATA"));
    f.hud.SetActive(true);
    f.money->ClearPlayerData();
    EXPECT_EQ(f.Saved(), (PlayerData{0, 100, 0}));
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "PlayerData cleared successfully"));
}

TEST(Wallet, WorksWithoutTextsAndWithoutASavedRecord) {
    Fixture f(false);
    EXPECT_EQ(f.money->money(), 0);
    EXPECT_EQ(f.energy->energy(), 100);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "Save file not found"));
    f.money->AddMoney(10);
    f.money->SpendMoney(3);
    f.hud.SetActive(false);
    EXPECT_EQ(f.Saved(), (PlayerData{7, 100, 0}));
}

// The wallet is the game's, not the status bar's: it reads the slot's record on first use,
// follows a change of slot, keeps changes not yet written over a reload, and writes only
// what changed.
TEST(Wallet, TheGameHoldsItWithOrWithoutAStatusBar) {
    TestGame t;
    Game& g = t.game();
    g.Get<SaveLoadManager>().Save(PlayerData{300, 70, 0});
    g.Prefs().SetInt("save", 2);
    g.Get<SaveLoadManager>().Save(PlayerData{9000, 20, 0});
    g.Prefs().SetInt("save", 1);

    auto& w = g.Get<::Wallet>();
    EXPECT_EQ(w.money(), 300);
    EXPECT_EQ(w.energy(), 70);
    w.SpendMoney(301);  // refused: short by one
    EXPECT_EQ(w.money(), 300);
    w.SpendMoney(100);
    w.SubtractEnergy(71);  // refused
    EXPECT_EQ(w.energy(), 70);
    w.Load();  // a status bar shown again: the unsaved change is newer than the file
    EXPECT_EQ(w.money(), 200);
    w.SaveIfChanged();
    EXPECT_EQ(g.Get<SaveLoadManager>().Load()->Money, 200);
    t.log().ClearCapture();
    w.SaveIfChanged();  // nothing changed since
    EXPECT_FALSE(t.log().Has(LogLevel::Info, "SAVE DATA"));

    g.Prefs().SetInt("save", 2);  // another slot: its own record
    EXPECT_EQ(w.money(), 9000);
    EXPECT_EQ(w.energy(), 20);
    g.Prefs().SetInt("save", 3);  // a slot without a record starts fresh
    EXPECT_EQ(w.money(), 0);
    EXPECT_EQ(w.energy(), 100);
}

}  // namespace
