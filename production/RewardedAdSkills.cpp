// RewardedAdSkills: the skills screen's rewarded ad.
#include "production/RewardedAdSkills.h"

#include "core/ScreenRatio.h"
#include "platform/Ads.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "production/UpgradeManager.h"

float RewardedAdSkills::Now() const { return static_cast<float>(ui().Time()); }

bool RewardedAdSkills::CooledDown(Game& game, float now) {
    const auto& s = game.Get<Statics>();
    return now - s.lastAdTime >= s.adCooldown;
}

void RewardedAdSkills::LoadAd() {
    isAdLoaded = false;
    if (AdsService* ads = AdsServiceOf(game())) ads->Load(rewardedAdId, this, node().Ref());
}

void RewardedAdSkills::ShowAd() {
    const auto& s = game().Get<Statics>();
    const float now = Now();
    game().Logger().Info(Fmt("{0} adCooldown ({1})", NumberFormat::ToString(now - s.lastAdTime), NumberFormat::ToString(s.adCooldown)));
    if (isAdLoaded && CooledDown(game(), now)) {
        if (AdsService* ads = AdsServiceOf(game())) ads->Show(rewardedAdId, this, node().Ref());
        return;
    }
    game().Logger().Warning("Rewarded ad is not ready yet");
    LoadAd();
}

void RewardedAdSkills::OnAdLoaded(const std::string& placement) {
    if (placement != rewardedAdId) return;
    isAdLoaded = true;
    game().Logger().Info("Rewarded ad successfully loaded: " + placement);
}

void RewardedAdSkills::OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) {
    game().Logger().Error(Fmt("Failed to load rewarded ad {0}: {1} - {2}", placement, error, message));
}

void RewardedAdSkills::OnShowStart(const std::string& placement) {
    LetterboxDrawer::OffLetterBoxes(ui());
    game().Logger().Info("Rewarded ad started showing: " + placement);
}

void RewardedAdSkills::OnShowClick(const std::string& placement) { game().Logger().Info("Rewarded ad clicked: " + placement); }

void RewardedAdSkills::OnShowComplete(const std::string& placement, AdCompletion state) {
    LetterboxDrawer::OnLetterBoxes(ui());
    if (placement != rewardedAdId) return;
    if (state == AdCompletion::Completed) {
        game().Logger().Info("Rewarded ad completed, grant reward.");
        if (upgradeManager) upgradeManager->AddPointsAD();
        game().Get<Statics>().lastAdTime = Now();
    } else {
        game().Logger().Info("Rewarded ad not completed, no reward.");
    }
    LoadAd();
}

void RewardedAdSkills::OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) {
    game().Logger().Error(Fmt("Failed to show rewarded ad {0}: {1} - {2}", placement, error, message));
    LoadAd();
}
