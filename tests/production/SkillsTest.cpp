// The artist's skills: energy prices, purchases through the "+" buttons, the overall value,
// the rewarded-ad offer, its bonus and its cooldown in game time, and odd or unreadable files.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/Kit.h"
#include "core/PlayerData.h"
#include "core/SaveUpgradeData.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "production/RewardedAdSkills.h"
#include "production/UpgradeManager.h"
#include "shell/LocalAds.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using Skills = std::array<std::int32_t, 4>;  // lyrics, flow, voice, production
constexpr std::array<const char*, 4> kNames{"Lyrics", "Flow", "Voice", "Production"};
// Four offer draws that offer nothing.
const std::vector<std::int32_t> kNoOffer{50, 50, 50, 50};

std::string Slot(std::size_t k) { return std::string("Skills/List/") + kNames[k]; }

// A status bar with the wallet and the skills screen on a hidden panel. The slot's skills are
// written first (the store draws four levels when it is first used in a run).
struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    EnergyManager* energy = nullptr;
    ui::Node* panel = nullptr;
    UpgradeManager* screen = nullptr;

    Fixture(const Skills& skills, std::int32_t startEnergy) {
        t.random().Int(1).Int(1).Int(1).Int(1);
        auto& store = t.game().Get<SaveUpgradeData>();
        store.UpgradePoints = skills[0];
        store.UpgradePoints2 = skills[1];
        store.UpgradePoints3 = skills[2];
        store.UpgradePoints4 = skills[3];
        store.Save();
        t.game().Get<SaveLoadManager>().Save(PlayerData{0, startEnergy, 0});
        LocalAds::For(u);  // the advertising service the shell installs for a run
        auto scope = u.Building();
        ui::Node& hud = u.SceneRoot().AddChild("Hud");
        energy = &hud.Add<EnergyManager>();
        hud.Add<MoneyManager>();
        panel = &kit::Panel(u.SceneRoot(), "Panel7");
        screen = &UpgradeManager::Build(*panel);
    }
    // Shows the screen with the draws its offer takes; a draw too many would be an error.
    void Show(const std::vector<std::int32_t>& draws, bool unreadable = false) {
        for (auto v : draws) t.random().Int(v);
        const std::size_t errors = t.log().Count(LogLevel::Error);
        panel->SetActive(true);
        d.Tick();
        EXPECT_EQ(t.random().Remaining(), 0u);
        EXPECT_EQ(t.log().Count(LogLevel::Error), errors + (unreadable ? 1 : 0));
    }
    void Hide() { panel->SetActive(false); }
    Skills Saved() {
        auto& store = t.game().Get<SaveUpgradeData>();
        store.Load();
        return {store.UpgradePoints, store.UpgradePoints2, store.UpgradePoints3, store.UpgradePoints4};
    }
    std::string Price(std::size_t k) { return d.Node(Slot(k) + "/Row/Plus/Price").Require<ui::Text>().GetText(); }
    std::string Value(std::size_t k) { return d.Text(Slot(k) + "/Row/Value"); }
    float Bar(std::size_t k) { return d.Node(Slot(k) + "/Row/Bar").Require<ui::Slider>().Value(); }
    bool Offered(std::size_t k) { return d.Visible(Slot(k) + "/Offer"); }
    float RowY(std::size_t k) { return d.Node(Slot(k) + "/Row").AnchoredPosition().y; }
    // Presses the offer, waits for the placeholder ad and closes it, watched or not.
    void WatchAd(std::size_t k, bool toTheEnd) {
        d.Press(Slot(k) + "/Offer/Button");
        d.Tick();
        ASSERT_TRUE(d.Exists("LocalAds/Ad")) << "no ad came up";
        d.Wait(toTheEnd ? LocalAds::kRunSeconds + 0.1f : 1.0f);
        d.Press("LocalAds/Ad/Close");
        d.Tick();
    }
    float LastAdTime() { return t.game().Get<RewardedAdSkills::Statics>().lastAdTime; }
};

TEST(SkillRules, EnergyCostOfTheNextPoint) {
    struct Case {
        std::int32_t skill, cost;
    };
    for (const auto& c : {Case{0, 5}, Case{1, 6}, Case{50, 55}, Case{95, 100}, Case{96, 100}, Case{99, 100}, Case{-7, 5}})
        EXPECT_EQ(UpgradeManager::CalculateEnergyCost(c.skill), c.cost) << c.skill;
    std::int32_t all = 0;
    for (std::int32_t p = 0; p < 100; ++p) all += UpgradeManager::CalculateEnergyCost(p);
    EXPECT_EQ(all, 5440);
}

TEST(SkillsScreen, ShowsTheSkillsTheirPricesAndTheOverallValue) {
    Fixture f({55, 40, 31, 70}, 100);
    f.Show(kNoOffer);
    EXPECT_EQ(f.d.Text("Skills/Overall/Value"), "49");
    const std::array<const char*, 4> prices{"<sprite=0> 60", "<sprite=0> 45", "<sprite=0> 36", "<sprite=0> 75"};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(f.Price(k), prices[k]);
        EXPECT_FALSE(f.Offered(k));
        EXPECT_EQ(f.RowY(k), 0);
    }
    EXPECT_EQ(f.Value(0), "55");
    EXPECT_FLOAT_EQ(f.Bar(3), 0.7f);
}

TEST(SkillsScreen, BuyingAPointWithEnergy) {
    struct Case {
        const char* what;
        std::size_t skill;
        std::int32_t level, energy;
        std::int32_t levelAfter, energyAfter;
        const char* priceAfter;
    };
    for (const auto& c : {Case{"0 with 4 energy", 0, 0, 4, 0, 4, "<sprite=0> 5"},
                          Case{"0 with 5 energy", 1, 0, 5, 1, 0, "<sprite=0> 6"},
                          Case{"95 with 100 energy", 2, 95, 100, 96, 0, "<sprite=0> 100"},
                          Case{"99 to the top", 3, 99, 150, 100, 50, "<sprite=0> 100"},
                          Case{"already 100", 0, 100, 500, 100, 500, "<sprite=0> 100"},
                          Case{"40 with 44 energy", 1, 40, 44, 40, 44, "<sprite=0> 45"}}) {
        SCOPED_TRACE(c.what);
        Skills skills{10, 10, 10, 10};
        skills[c.skill] = c.level;
        Fixture f(skills, c.energy);
        f.Show(kNoOffer);
        const bool pressable = f.d.Node(Slot(c.skill) + "/Row/Plus").Require<ui::Button>().Interactable();
        EXPECT_EQ(pressable, c.level < 100);
        if (pressable) f.d.Press(Slot(c.skill) + "/Row/Plus");
        else f.screen->UpgradeButtonClick();  // a handler called past the quiet button
        EXPECT_EQ(f.energy->energy(), c.energyAfter);
        EXPECT_EQ(f.Value(c.skill), std::to_string(c.levelAfter));
        EXPECT_EQ(f.Price(c.skill), c.priceAfter);
        EXPECT_FLOAT_EQ(f.Bar(c.skill), static_cast<float>(c.levelAfter) / 100);
        skills[c.skill] = c.levelAfter;
        EXPECT_EQ(f.Saved(), skills);
        EXPECT_EQ(f.d.Text("Skills/Overall/Value"), std::to_string((skills[0] + skills[1] + skills[2] + skills[3]) / 4));
    }
}

TEST(SkillsScreen, APurchasePopsItsRowAndPutsItBack) {
    Fixture f({10, 10, 10, 10}, 100);
    f.Show(kNoOffer);
    ui::Node& row = f.d.Node(Slot(2) + "/Row");
    const ui::Vec3 rest = row.LocalPosition();
    f.d.Press(Slot(2) + "/Row/Plus");
    f.d.Tick(4);
    EXPECT_GT(row.LocalScale().x, 1.0f);
    EXPECT_LE(row.LocalScale().x, 1.12f);
    f.d.Wait(0.3f);
    EXPECT_EQ(row.LocalScale(), (ui::Vec3{1, 1, 1}));
    EXPECT_NEAR(row.LocalPosition().x, rest.x, 1e-3f);
    EXPECT_NEAR(row.LocalPosition().y, rest.y, 1e-3f);
    // Leaving mid-pop and coming back finds the row at rest.
    f.d.Press(Slot(2) + "/Row/Plus");
    f.d.Tick(3);
    f.d.Press("Skills/Back");
    EXPECT_FALSE(f.panel->ActiveSelf());
    f.Show(kNoOffer);
    EXPECT_EQ(row.LocalScale(), (ui::Vec3{1, 1, 1}));
}

TEST(SkillsScreen, TheOfferGoesToTheFirstDrawnSkillBelow100) {
    struct Case {
        const char* what;
        Skills skills;
        std::vector<std::int32_t> draws;  // the four offer draws, then the bonus when one is offered
        int offered;                      // -1: none
    };
    for (const auto& c : {Case{"lyrics at 11", {50, 50, 50, 50}, {11, 0, 0, 0, 4}, 0},
                          Case{"flow after a miss", {50, 50, 50, 50}, {12, 11, 0, 0, 3}, 1},
                          Case{"skills at 100 are passed over", {100, 100, 50, 50}, {0, 0, 100, 7, 5}, 3},
                          Case{"no draw low enough", {50, 50, 50, 50}, {12, 100, 12, 12}, -1},
                          Case{"all at 100", {100, 100, 100, 100}, {0, 0, 0, 0}, -1}}) {
        SCOPED_TRACE(c.what);
        Fixture f(c.skills, 100);
        f.Show(c.draws);
        for (std::size_t k = 0; k < 4; ++k) {
            const bool offered = static_cast<int>(k) == c.offered;
            EXPECT_EQ(f.Offered(k), offered) << kNames[k];
            EXPECT_EQ(f.RowY(k), offered ? -52 : 0) << kNames[k];
        }
        if (c.offered >= 0) {
            EXPECT_EQ(f.d.Text(Slot(static_cast<std::size_t>(c.offered)) + "/Offer/Button/Bonus"), "+" + std::to_string(c.draws.back()));
        }
    }
}

TEST(SkillsScreen, WatchedAdGrantsTheOfferedBonusUpTo100) {
    struct Case {
        std::int32_t skill, bonus, after;
        const char* price;
    };
    for (const auto& c : {Case{20, 4, 24, "<sprite=0> 29"}, Case{97, 5, 100, "<sprite=0> 100"}, Case{0, 3, 3, "<sprite=0> 8"}}) {
        SCOPED_TRACE(c.skill);
        Fixture f({c.skill, 60, 60, 60}, 100);
        f.Show({0, 50, 50, 50, c.bonus});
        f.d.Wait(1);  // the ad loads
        f.WatchAd(0, true);
        EXPECT_EQ(f.Value(0), std::to_string(c.after));
        EXPECT_EQ(f.Price(0), c.price);
        EXPECT_EQ(f.Saved()[0], c.after);
        EXPECT_FALSE(f.Offered(0));
        EXPECT_EQ(f.RowY(0), 0);
        EXPECT_EQ(f.energy->energy(), 100);  // a bonus costs no energy
        EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Rewarded ad completed, grant reward."));
    }
}

TEST(SkillsScreen, NoBonusWithoutAWatchedAdAndACooldownAfterOne) {
    Fixture f({20, 20, 20, 20}, 100);
    f.Show({50, 5, 50, 50, 5});
    ASSERT_TRUE(f.Offered(1));

    // Pressed before the ad has loaded: a warning and a new load, nothing else.
    f.d.Press(Slot(1) + "/Offer/Button");
    f.d.Tick();
    EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "Rewarded ad is not ready yet"));
    EXPECT_FALSE(f.d.Exists("LocalAds/Ad"));

    // Closed early: skipped, no reward, the offer stays for another try.
    f.d.Wait(1);
    f.WatchAd(1, false);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Rewarded ad not completed, no reward."));
    EXPECT_EQ(f.Saved()[1], 20);
    EXPECT_TRUE(f.Offered(1));
    EXPECT_EQ(f.LastAdTime(), -270);

    f.d.Wait(1);
    f.WatchAd(1, true);
    EXPECT_EQ(f.Saved()[1], 25);
    const float watchedAt = f.LastAdTime();
    EXPECT_GT(watchedAt, 5);

    // Within 270 s of game time the screen makes no offer (and draws nothing).
    f.Hide();
    f.d.Wait(200);
    f.Show({});
    for (std::size_t k = 0; k < 4; ++k) EXPECT_FALSE(f.Offered(k));
    // The grant cannot be asked for again either: the ad itself waits out the cooldown.
    f.t.log().ClearCapture();
    f.screen->ShowAD(1);
    f.d.Tick();
    EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "Rewarded ad is not ready yet"));
    EXPECT_FALSE(f.d.Exists("LocalAds/Ad"));

    // From 270 s on it offers again.
    f.Hide();
    while (f.u.Time() - static_cast<double>(watchedAt) < 270) f.d.Tick();
    f.Show({50, 50, 3, 50, 4});
    EXPECT_TRUE(f.Offered(2));
}

TEST(SkillsScreen, OddAndUnreadableFiles) {
    {
        // Skills outside 0..100 count as their nearest end.
        Fixture f({150, -5, 10, 10}, 100);
        f.Show(kNoOffer);
        EXPECT_EQ(f.Value(0), "100");
        EXPECT_EQ(f.Value(1), "0");
        EXPECT_EQ(f.Price(1), "<sprite=0> 5");
        EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "The skill Lyrics of 150 is out of range; it counts as 100"));
        f.d.Press(Slot(1) + "/Row/Plus");
        EXPECT_EQ(f.energy->energy(), 95);
        EXPECT_EQ(f.Saved(), (Skills{100, 1, 10, 10}));
    }
    {
        // A damaged file is kept aside and the skills start afresh, drawn as a new artist's.
        Fixture f({10, 10, 10, 10}, 100);
        const std::vector<std::uint8_t> junk{0x00, 0x01, 0x02};
        f.t.WriteFile("DataUpgrade1.dat", junk);
        f.t.random().Int(3).Int(4).Int(2).Int(5);
        f.Show(kNoOffer, true);
        EXPECT_FALSE(f.d.Visible("Skills/Notice"));
        EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Error, "Error loading skills data: "));
        EXPECT_EQ(f.t.ReadFile("DataUpgrade1.dat.damaged"), junk);
        EXPECT_EQ(f.Saved(), (Skills{3, 4, 2, 5}));
    }
    {
        // A skill the offer buttons do not have.
        Fixture f({10, 10, 10, 10}, 100);
        f.Show(kNoOffer);
        f.screen->ShowAD(7);
        EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "No skill 7 to offer a bonus for"));
    }
}

}  // namespace
