// RewardedAdSkills: the rewarded ad of the skills screen — loads its placement when the screen
// is shown, shows it when it is loaded and the cooldown has passed, and grants the screen's
// bonus only when the ad was watched to the end.
#pragma once

#include <string>

#include "platform/Ads.h"
#include "platform/ui/Widgets.h"

class UpgradeManager;

class RewardedAdSkills : public ui::Component, public AdsListener {
public:
    // Game time of the run, in seconds; not saved, so a relaunch makes the offer available again.
    struct Statics {
        float adCooldown = 270;
        float lastAdTime = -270;  // the last completed skills ad
    };

    UpgradeManager* upgradeManager = nullptr;
    std::string rewardedAdId = "Rewarded_Skills_Android";
    bool isAdLoaded = false;

    void LoadAd();
    // Shows the ad when it is loaded and the cooldown has passed; otherwise loads one.
    void ShowAd();
    // True when at least the cooldown has passed since the last completed skills ad.
    static bool CooledDown(Game& game, float now);

    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowClick(const std::string& placement) override;
    void OnShowComplete(const std::string& placement, AdCompletion state) override;
    void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) override;

protected:
    void OnEnable() override { LoadAd(); }

private:
    float Now() const;
};
