// Ads: the interstitial ads after each day and on leaving for the menu — the initialiser
// that starts the service, the interstitial with its first-ad delay and cooldown, and the
// manager other screens call. All three live for the whole run, once each.
#pragma once

#include <array>
#include <string>

#include "platform/Ads.h"
#include "platform/ui/Node.h"

class Game;
class InterstitialAd;

class AdsInitializer : public ui::Component, public AdsListener {
public:
    std::string _androidGameId = "local";
    std::string _iOSGameId = "local";
    bool _testMode = true;
    std::string _gameId;

    struct Statics {
        AdsInitializer* _instance = nullptr;
    };
    void InitializeAds();
    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class AdsManager : public ui::Component {
public:
    InterstitialAd* interstitialAd = nullptr;
    struct Statics {
        AdsManager* _instance = nullptr;
    };
    // After each simulated day (placement 0).
    static void ShowInterstitialAD(Game& game);
    // On leaving for the menu or ending a career (placement 1).
    static void ShowInterstitialAD2(Game& game);

private:
    static void Show(Game& game, int placement);

protected:
    void Awake() override;
    void OnDestroy() override;
};

class InterstitialAd : public ui::Component, public AdsListener {
public:
    std::array<std::string, 2> interstitialAdId{"Day_Loading_Android", "Loading_Exit_Android"};
    // Per placement: its last requested load has finished (a show spends it).
    std::array<bool, 2> isAdLoaded{};
    float lastAdTime = -1;
    float adCooldown = 390;
    float firstAdDelay = 360;
    float gameStartTime = 0;

    struct Statics {
        InterstitialAd* _instance = nullptr;
        int statusAdId = 0;
    };

    // Asks for the selected placement, or for that one.
    void LoadAd();
    void LoadAd(int placement);
    void ShowAd();

    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowClick(const std::string& placement) override;
    void OnShowComplete(const std::string& placement, AdCompletion state) override;
    void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) override;

protected:
    void Awake() override;
    // Both placements, so the first ad of either can show.
    void Start() override {
        LoadAd(0);
        LoadAd(1);
    }
    void OnDestroy() override;

private:
    float Now() const;
    int Selected() const;
    // The index of one of the two placements, or -1.
    int IndexOf(const std::string& placement) const;
};

// Keeps a node for the whole run if it is the first of its kind; true when it stays.
bool KeepForRun(ui::Node& node);
