// RewardedAdSkills: the skills screen's rewarded ad.
#include "production/RewardedAdSkills.h"

#include "platform/Game.h"
#include "production/UpgradeManager.h"

bool RewardedAdSkills::CooledDown(Game& game, float now) {
    const auto& s = game.Get<Statics>();
    // The starting values are -270 and 270, so at game time 0 exactly 270 seconds count as passed
    // and the first ad needs no wait.
    return now - s.lastAdTime >= s.adCooldown;
}

float RewardedAdSkills::LastAdTime(int) const { return game().Get<Statics>().lastAdTime; }
void RewardedAdSkills::SetLastAdTime(int, float time) { game().Get<Statics>().lastAdTime = time; }
float RewardedAdSkills::AdCooldown() const { return game().Get<Statics>().adCooldown; }

void RewardedAdSkills::Grant(int) {
    // Without a linked manager no points are given.
    if (upgradeManager) upgradeManager->AddPointsAD();
}
