// Ads on a clock the test sets: the interstitial's first-ad delay and cooldown, and the
// rewarded money and energy offers with their own placements, cooldowns and rewards.
#include <gtest/gtest.h>

#include <limits>

#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "shell/Ads.h"
#include "shell/LocalAds.h"
#include "shell/RewardedAdShop.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// The ads read `now`; the frame clock only runs the stand-in's own waits.
struct Clocked {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    double now = 0;
    // `money`: a slot 1 with a profile and that much money.
    explicit Clocked(int startSlot, std::int64_t money = 0) {
        if (startSlot == 1) {
            t.game().Get<PlayerProfileDB>().Save();
            t.game().Get<SaveLoadManager>().Save(PlayerData{money, 80, 0});
        }
        t.game().Get<AdsHub>().clock = [this] { return now; };
        u.SetScreenSize({1080, 2400});
        LocalAds::For(u);
        scenes::StartGame(u, startSlot);
        d.Tick(2);
        d.Wait(1);  // placements load
    }
    auto& Service() { return static_cast<LocalAds&>(LocalAds::For(u)); }
    // The ad on screen, closed after it ran to the end or at once (skipped).
    void Close(bool watched) {
        d.Tick();
        ASSERT_TRUE(Service().Showing()) << "no ad came up";
        if (watched) d.Wait(LocalAds::kRunSeconds + 0.1f);
        d.Press("LocalAds/Ad/Close");
        d.Wait(1);  // the next load
    }
};

struct Menu : Clocked {
    Menu() : Clocked(0) {}
    InterstitialAd& Ad() { return *t.game().Get<InterstitialAd::Statics>()._instance; }
    void Day() { AdsManager::ShowInterstitialAD(t.game()); }
    void Leave() { AdsManager::ShowInterstitialAD2(t.game()); }
    bool Cooling() { return t.log().Has(LogLevel::Info, "Ad cooldown active, please wait."); }
};

TEST(Interstitial, TheRunKeepsOneOfEachAndLoadsBothPlacements) {
    Menu m;
    m.u.LoadScene(scenes::kPhone);
    m.d.Tick(2);
    m.u.LoadScene(scenes::kMenu);
    m.d.Tick(2);
    int count = 0;
    for (const auto& c : m.u.Persistent().Children()) count += c->Name() == "InterstitialAd";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(m.u.SceneRoot().Child("InterstitialAd"), nullptr);
    EXPECT_TRUE(m.Ad().isAdLoaded[0]);
    EXPECT_TRUE(m.Ad().isAdLoaded[1]);
}

// The first ad waits 360 s for the object and 390 s from the cooldown's start at -1.
TEST(Interstitial, NoAdBefore389Seconds) {
    Menu m;
    m.now = 200;
    m.Day();
    EXPECT_TRUE(m.t.log().Has(LogLevel::Info, "Interstitial ad is not available yet"));
    m.now = 388.5;
    m.Day();
    EXPECT_TRUE(m.t.log().Has(LogLevel::Info, "389.5 < 390"));
    EXPECT_TRUE(m.Cooling());
    m.d.Tick();
    EXPECT_FALSE(m.Service().Showing());
    m.now = 389;
    m.Day();
    m.d.Tick();
    EXPECT_TRUE(m.Service().Showing());
    EXPECT_TRUE(m.t.log().Has(LogLevel::Info, "Ad started showing: Day_Loading_Android"));
}

TEST(Interstitial, CompletedAndSkippedBothRestartTheCooldown) {
    Menu m;
    m.now = 400;
    m.Day();
    m.d.Tick();
    EXPECT_EQ(m.u.Viewport(), (ui::Rect{0, 0, 1, 1}));  // no bars while the ad shows
    m.Close(false);
    EXPECT_NEAR(m.u.Viewport().h, 0.8f, 1e-5f);
    EXPECT_EQ(m.Ad().lastAdTime, 400.0f);

    m.now = 500;  // the next day, 100 s later
    m.Day();
    EXPECT_TRUE(m.Cooling());
    m.t.log().ClearCapture();
    m.now = 460;  // leaving for the menu 60 s after the ad
    m.Leave();
    EXPECT_TRUE(m.Cooling());
    m.d.Tick();
    EXPECT_FALSE(m.Service().Showing());

    // The exit placement loaded at start: its first request after the cooldown shows it.
    m.now = 790;
    m.Leave();
    m.d.Tick();
    EXPECT_TRUE(m.t.log().Has(LogLevel::Info, "Ad started showing: Loading_Exit_Android"));
    m.Close(true);
    EXPECT_EQ(m.Ad().lastAdTime, 790.0f);
    m.t.log().ClearCapture();
    m.now = 1000;
    m.Day();
    EXPECT_TRUE(m.Cooling());
    m.now = 1180;  // the day's placement was loaded again after its show
    m.Day();
    m.d.Tick();
    EXPECT_TRUE(m.Service().Showing());
}

TEST(Interstitial, StartedStraightInASlotThereAreNoAdsObjects) {
    TestGame t;
    ui::Ui u(t.game());
    scenes::StartGame(u, 1);
    u.Tick(0.016f);
    AdsManager::ShowInterstitialAD(t.game());
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Ads are not set up in this run"));
}

// ---------------------------------------------------------------- rewarded

TEST(RewardedMoney, TheRewardFollowsTheMoneyInSinglePrecisionHalvesToEven) {
    struct Case {
        std::int64_t money;
        std::int32_t reward;
    };
    const Case cases[] = {
        {0, 200},         {1499, 200},      {1500, 200},  // 120 before the lower limit
        {5000, 400},      {10000, 800},     {10001, 700},     {50000, 3500},
        {15000, 1000},    // 10.5 hundreds: to the even 10
        {35000, 2400},    // 24.5 in single precision (a double gives 24.500000000000004, so 25)
        {80000, 5000},    // 5,600 before the upper limit
        {100000, 5000},   {100001, 5000},   {1000000, 5000},  {-50, 200},
    };
    for (const Case& c : cases) EXPECT_EQ(MoneyRewardFor(c.money), c.reward) << c.money;
}

// The phone with the rewards panel open; the wallet holds `money`.
struct Rewards : Clocked {
    explicit Rewards(std::int64_t money) : Clocked(1, money) {
        d.Press("StatusBar/Wallet");
        d.Wait(1);  // both placements load
    }
    RewardedAdShop& Shop() { return d.Node("RewardsCanvas/Rewards").Require<RewardedAdShop>(); }
    bool Open(const char* offer) { return d.Node(std::string("RewardsCanvas/Rewards/") + offer).Require<ui::Button>().Interactable(); }
    Wallet& Money() { return t.game().Get<Wallet>(); }
};

TEST(RewardedMoney, AWatchedAdPaysSavesAndOffersTheRewardForTheNewMoney) {
    Rewards r(50000);
    EXPECT_EQ(r.d.Text("RewardsCanvas/Rewards/MoneyOffer/Reward"), "3.5K");
    r.now = 10;
    r.d.Press("RewardsCanvas/Rewards/MoneyOffer");
    EXPECT_TRUE(r.t.log().Has(LogLevel::Info, "READY AD"));
    r.d.Tick();
    EXPECT_EQ(r.u.Viewport(), (ui::Rect{0, 0, 1, 1}));
    r.Close(true);
    EXPECT_EQ(r.Money().money(), 53500);
    EXPECT_EQ(r.t.game().Get<SaveLoadManager>().Load()->Money, 53500);
    EXPECT_EQ(r.d.Text("RewardsCanvas/Rewards/MoneyOffer/Reward"), "3.7K");  // 37.45 hundreds
    EXPECT_FALSE(r.Open("MoneyOffer"));

    // 200 s later the money offer still cools down; the energy offer does not, and its
    // placement was loaded with the panel, so the first press shows it.
    r.now = 210;
    r.t.log().ClearCapture();
    r.Shop().ShowAdReward(RewardedAdShop::kMoney);
    EXPECT_TRUE(r.t.log().Has(LogLevel::Warning, "Rewarded ad is not ready yet"));
    EXPECT_TRUE(r.d.Visible("RewardsCanvas/Rewards/Notice"));
    EXPECT_TRUE(r.Open("EnergyOffer"));
    r.d.Press("RewardsCanvas/Rewards/EnergyOffer");
    r.Close(true);
    EXPECT_EQ(r.Money().energy(), 100);
    EXPECT_EQ(r.Money().money(), 53500);

    // Shown again after the cooldown, the money offer is open once more.
    r.now = 281;
    r.d.Press("RewardsCanvas/Rewards/Back");
    r.d.Press("StatusBar/Wallet");
    EXPECT_TRUE(r.Open("MoneyOffer"));
    EXPECT_FALSE(r.Open("EnergyOffer"));
}

TEST(RewardedMoney, AFullWalletStaysFullAfterARewardInsteadOfWrapping) {
    // The money and energy editor and the new-game form both keep the largest amounts.
    constexpr std::int64_t kMaxMoney = std::numeric_limits<std::int64_t>::max();
    constexpr std::int32_t kMaxEnergy = std::numeric_limits<std::int32_t>::max();
    Rewards r(kMaxMoney);
    r.now = 10;
    r.d.Press("RewardsCanvas/Rewards/MoneyOffer");
    r.Close(true);
    EXPECT_EQ(r.Money().money(), kMaxMoney);
    EXPECT_EQ(r.t.game().Get<SaveLoadManager>().Load()->Money, kMaxMoney);

    r.Money().SetEnergy(kMaxEnergy);
    r.d.Press("RewardsCanvas/Rewards/EnergyOffer");
    r.Close(true);
    EXPECT_EQ(r.Money().energy(), kMaxEnergy);

    // Nor does a charge carry a deep debt round to a fortune.
    r.Money().SetMoney(std::numeric_limits<std::int64_t>::min() + 10);
    r.Money().SpendMoney3(500);
    EXPECT_EQ(r.Money().money(), std::numeric_limits<std::int64_t>::min());
}

TEST(RewardedMoney, ASkippedAdGrantsNothingAndStartsNoCooldown) {
    Rewards r(5000);
    EXPECT_EQ(r.d.Text("RewardsCanvas/Rewards/MoneyOffer/Reward"), "400");
    r.d.Press("RewardsCanvas/Rewards/MoneyOffer");
    r.Close(false);
    EXPECT_TRUE(r.t.log().Has(LogLevel::Info, "Rewarded ad not completed, no reward."));
    EXPECT_EQ(r.Money().money(), 5000);
    EXPECT_TRUE(r.Open("MoneyOffer"));
    r.d.Press("RewardsCanvas/Rewards/MoneyOffer");  // loaded again: it shows
    r.d.Tick();
    EXPECT_TRUE(r.Service().Showing());
}

}  // namespace
