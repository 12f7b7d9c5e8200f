// The sandbox's money and energy editor: what an entry keeps, the energy kept within its 32
// bits, and applied values shown and written at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "core/PlayerData.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/MoneyEnergyEditor.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

constexpr std::int32_t kMaxEnergy = std::numeric_limits<std::int32_t>::max();

TEST(MoneyEnergyEditor, AnEntryKeepsItsDigitsAndEnergyStaysWithinItsBits) {
    struct Case {
        const char* typed;
        std::int64_t money;
        std::int32_t energy;
    };
    const Case cases[] = {
        {"12a5", 125, 125},
        {"", 0, 0},
        {"1,000,000", 1000000, 1000000},
        {"-40", 40, 40},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), kMaxEnergy},
        {"99999999999999999999", 0, 0},  // twenty digits: no 64-bit number
        {"2147483648", 2147483648LL, kMaxEnergy},  // would wrap to a negative energy
        {"4294967396", 4294967396LL, kMaxEnergy},  // would wrap to 100
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoneyEnergyEditor::MoneyValue(c.typed), c.money) << c.typed;
        EXPECT_EQ(MoneyEnergyEditor::EnergyValue(c.typed), c.energy) << c.typed;
    }
}

struct Phone {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    Phone() {
        t.game().Prefs().SetInt("save", 1);
        t.game().Get<SaveLoadManager>().Save(PlayerData{12500, 80, 0});
        scenes::StartGame(u, 1);
        d.Tick(3);
    }
    // The wallet file as a fresh run of the program would read it.
    PlayerData Saved() const {
        GameOptions o;
        o.dataDir = t.dir();
        Game fresh(std::move(o));
        return fresh.Get<SaveLoadManager>().Load().value_or(PlayerData{});
    }
    // From the options panel, as the player opens it.
    void Open() {
        d.Press("StatusBar/Options");
        d.Press("OptionsCanvas/Options/EditWallet");
    }
    std::string Input(const char* which) { return d.Node(std::string("MoneyEnergyEditor/Card/") + which + "/Input").Require<ui::InputField>().GetText(); }
};

TEST(MoneyEnergyEditor, ThePlayerSetsMoneyAndEnergyAndTheyAreWrittenAtOnce) {
    Phone p;
    p.Open();
    ASSERT_TRUE(p.d.Visible("MoneyEnergyEditor"));
    EXPECT_EQ(p.Input("Money"), "12,500");
    EXPECT_EQ(p.Input("Energy"), "80");

    p.d.Type("MoneyEnergyEditor/Card/Money/Input", "12a5");
    EXPECT_EQ(p.Input("Money"), "125");
    p.d.Type("MoneyEnergyEditor/Card/Money/Input", "99999999999999999999");
    EXPECT_EQ(p.Input("Money"), "0");
    p.d.Type("MoneyEnergyEditor/Card/Money/Input", "1000000");
    EXPECT_EQ(p.Input("Money"), "1,000,000");
    p.d.Press("MoneyEnergyEditor/Card/Money/Apply");
    EXPECT_EQ(p.t.game().Get<Wallet>().money(), 1000000);
    // Written with the status bar still shown: a crash now loses nothing.
    EXPECT_EQ(p.Saved().Money, 1000000);
    EXPECT_EQ(p.Saved().Energy, 80);

    p.d.Type("MoneyEnergyEditor/Card/Energy/Input", "5000000000");
    EXPECT_EQ(p.Input("Energy"), "2,147,483,647");
    p.d.Press("MoneyEnergyEditor/Card/Energy/Apply");
    EXPECT_EQ(p.t.game().Get<Wallet>().energy(), kMaxEnergy);
    EXPECT_EQ(p.Saved().Energy, kMaxEnergy);
    p.d.Type("MoneyEnergyEditor/Card/Energy/Input", "1500");
    p.d.Press("MoneyEnergyEditor/Card/Energy/Apply");
    EXPECT_EQ(p.d.Text("StatusBar/Wallet/Energy/EnergyText"), "1.5K");  // shown at once
    p.d.Type("MoneyEnergyEditor/Card/Energy/Input", "5000000000");
    p.d.Press("MoneyEnergyEditor/Card/Energy/Apply");

    // Closed and opened again, the inputs show the wallet and the edits still act.
    p.d.Press("MoneyEnergyEditor/Card/Close");
    EXPECT_FALSE(p.d.Visible("MoneyEnergyEditor"));
    p.Open();
    EXPECT_EQ(p.Input("Money"), "1,000,000");
    p.d.Type("MoneyEnergyEditor/Card/Money/Input", "7b");
    EXPECT_EQ(p.Input("Money"), "7");
    auto& editor = p.d.Node("MoneyEnergyEditor/Card").Require<MoneyEnergyEditor>();
    editor.inputs[0]->SetTextWithoutNotify("");
    editor.ChangeMoneyEnergy(0);
    EXPECT_EQ(p.t.game().Get<Wallet>().money(), 0);
    editor.ChangeMoneyEnergy(2);  // neither input: nothing
    EXPECT_EQ(p.t.game().Get<Wallet>().energy(), kMaxEnergy);
}

}  // namespace
