// RewardedAdSkills: the rewarded ad of the skills screen — loads its placement when the screen
// is shown, shows it when it is loaded and the cooldown has passed, and grants the screen's
// bonus only when the ad was watched to the end.
#pragma once

#include "core/RewardedAd.h"

class UpgradeManager;

class RewardedAdSkills : public RewardedAd {
public:
    // Game time of the run, in seconds; not saved, so a relaunch makes the offer available again.
    struct Statics {
        float adCooldown = 270;
        float lastAdTime = -270;  // the last completed skills ad
    };

    UpgradeManager* upgradeManager = nullptr;

    RewardedAdSkills() : RewardedAd({"Rewarded_Skills_Android"}, false) {}

    // True when at least the cooldown has passed since the last completed skills ad.
    static bool CooledDown(Game& game, float now);

protected:
    void OnEnable() override { LoadAd(); }
    float LastAdTime(int) const override;
    void SetLastAdTime(int, float time) override;
    float AdCooldown() const override;
    void Grant(int) override;
};
