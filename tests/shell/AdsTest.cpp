// Interstitial ads: the first-ad delay, the cooldown, and our placeholder ad.
#include <gtest/gtest.h>

#include "core/ScreenRatio.h"
#include "platform/ui/Ui.h"
#include "shell/Ads.h"
#include "shell/LocalAds.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    Fixture() {
        u.SetScreenSize({1080, 2400});
        scenes::StartGame(u, 0);
        d.Tick(2);
    }
    InterstitialAd& Ad() { return *t.game().Get<InterstitialAd::Statics>()._instance; }
    void At(double seconds) {
        while (u.Time() < seconds) u.Tick(0.25f);
    }
    auto& Service() { return static_cast<LocalAds&>(LocalAds::For(u)); }
};

TEST(Interstitial, TheRunKeepsOneOfEachAcrossSceneLoads) {
    Fixture f;
    f.u.LoadScene(scenes::kPhone);
    f.d.Tick(2);
    f.u.LoadScene(scenes::kMenu);
    f.d.Tick(2);
    int count = 0;
    for (const auto& c : f.u.Persistent().Children()) count += c->Name() == "InterstitialAd";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(f.u.SceneRoot().Child("InterstitialAd"), nullptr);
    f.d.Wait(1);
    EXPECT_TRUE(f.Ad().isAdLoaded);
}

TEST(Interstitial, ADayTooEarlyOnlyLogs) {
    Fixture f;
    f.At(200);
    AdsManager::ShowInterstitialAD(f.t.game());
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Interstitial ad is not available yet"));
    EXPECT_FALSE(f.Service().Showing());
}

TEST(Interstitial, ShowsThenCoolsDownWhetherCompletedOrSkipped) {
    Fixture f;
    f.At(400);
    AdsManager::ShowInterstitialAD(f.t.game());
    f.d.Tick();
    EXPECT_TRUE(f.Service().Showing());
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Ad started showing: Day_Loading_Android"));
    EXPECT_EQ(f.u.Viewport(), (ui::Rect{0, 0, 1, 1}));  // no bars while the ad shows
    f.d.Press("LocalAds/Ad/Close");  // skipped
    f.d.Tick();
    EXPECT_FALSE(f.Service().Showing());
    EXPECT_NEAR(f.u.Viewport().h, 0.8f, 1e-5f);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Interstitial ad completed: Day_Loading_Android"));
    const float shownAt = f.Ad().lastAdTime;
    EXPECT_GT(shownAt, 399);

    f.At(shownAt + 100);
    AdsManager::ShowInterstitialAD(f.t.game());
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Ad cooldown active, please wait."));
    EXPECT_FALSE(f.Service().Showing());

    // Leaving for the menu 60 s after a day's ad: still cooling down.
    f.t.log().ClearCapture();
    AdsManager::ShowInterstitialAD2(f.t.game());
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "Ad cooldown active, please wait."));

    // After the cooldown the exit placement was never loaded: the show fails and reloads it.
    f.At(shownAt + 400);
    AdsManager::ShowInterstitialAD2(f.t.game());
    f.d.Tick();
    EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Error, "Failed to show ad Loading_Exit_Android"));
    f.At(f.u.Time() + 1);
    AdsManager::ShowInterstitialAD2(f.t.game());
    f.d.Tick();
    EXPECT_TRUE(f.Service().Showing());
    f.At(f.u.Time() + 6);
    f.d.Press("LocalAds/Ad/Close");  // watched to the end
    EXPECT_GT(f.Ad().lastAdTime, shownAt + 400);
}

TEST(Interstitial, StartedStraightInASlotThereAreNoAdsObjects) {
    TestGame t;
    ui::Ui u(t.game());
    scenes::StartGame(u, 1);
    u.Tick(0.016f);
    AdsManager::ShowInterstitialAD(t.game());
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Ads are not set up in this run"));
}

}  // namespace
