// RewardedAd: rewarded ad offers with a placement and a cooldown each.
#include "core/RewardedAd.h"

#include "core/ScreenRatio.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

// Runs a set of rewarded ad offers, each known by its index in the placement list. Loading clears
// an offer's ready flag and OnAdLoaded sets it; ShowAd acts on the offer in statusAdId and needs
// both the flag and an elapsed cooldown. When the show ends, a completed ad grants the reward and
// starts the cooldown, and the next ad is requested. Callbacks bring a placement name, which
// OfferOf turns back into an index. The flags are sized from rewardedAdId, so that member has to
// be declared before isAdLoaded.
RewardedAd::RewardedAd(std::vector<std::string> placements, bool readyLine)
    : rewardedAdId(std::move(placements)), isAdLoaded(rewardedAdId.size(), false), readyLine_(readyLine) {}

int RewardedAd::OfferOf(const std::string& placement) const {
    for (std::size_t i = 0; i < rewardedAdId.size(); ++i)
        if (rewardedAdId[i] == placement) return static_cast<int>(i);
    // -1 marks a placement that is not in the list, and callers test for it before indexing.
    return -1;
}

void RewardedAd::LoadAd() { LoadAd(statusAdId); }

void RewardedAd::LoadAd(int offer) {
    if (offer < 0 || offer >= static_cast<int>(rewardedAdId.size())) return;
    // Cleared before the request, so the offer becomes ready only through OnAdLoaded. Without an
    // ads service it simply stays unready.
    isAdLoaded[static_cast<std::size_t>(offer)] = false;
    if (AdsService* ads = AdsServiceOf(game())) ads->Load(rewardedAdId[static_cast<std::size_t>(offer)], this, node().Ref());
}

void RewardedAd::LoadAll() {
    for (std::size_t i = 0; i < rewardedAdId.size(); ++i)
        if (!isAdLoaded[i]) LoadAd(static_cast<int>(i));
}

bool RewardedAd::CooledDown(int offer) const {
    // The limit is inclusive: with a cooldown of 60 and a last ad at 100, the offer is open again
    // at exactly 160.
    return Now() - LastAdTime(offer) >= AdCooldown();
}

void RewardedAd::ShowAd() {
    // Checked before the cast below, which would turn a negative index into a huge one.
    if (statusAdId < 0 || statusAdId >= static_cast<int>(rewardedAdId.size())) {
        game().Logger().Warning("No rewarded offer " + std::to_string(statusAdId));
        return;
    }
    const auto offer = static_cast<std::size_t>(statusAdId);
    auto& log = game().Logger();
    log.Info(Fmt("{0} adCooldown ({1})", NumberFormat::ToString(Now() - LastAdTime(statusAdId)), NumberFormat::ToString(AdCooldown())));
    if (isAdLoaded[offer] && CooledDown(statusAdId)) {
        if (readyLine_) log.Info("READY AD");
        if (AdsService* ads = AdsServiceOf(game())) ads->Show(rewardedAdId[offer], this, node().Ref());
        return;
    }
    log.Warning("Rewarded ad is not ready yet");
    LoadAd();
}

void RewardedAd::OnAdLoaded(const std::string& placement) {
    const int offer = OfferOf(placement);
    if (offer < 0) return;
    isAdLoaded[static_cast<std::size_t>(offer)] = true;
    game().Logger().Info("Rewarded ad successfully loaded: " + placement);
}

void RewardedAd::OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) {
    // Nothing is retried here. The flag stays false, so a later LoadAll or ShowAd asks again.
    game().Logger().Error(Fmt("Failed to load rewarded ad {0}: {1} - {2}", placement, error, message));
}

void RewardedAd::OnShowStart(const std::string& placement) {
    // The letterboxes are off while the ad is on screen; OnShowComplete turns them back on.
    LetterboxDrawer::OffLetterBoxes(ui());
    game().Logger().Info("Rewarded ad started showing: " + placement);
}

void RewardedAd::OnShowClick(const std::string& placement) { game().Logger().Info("Rewarded ad clicked: " + placement); }

void RewardedAd::OnShowComplete(const std::string& placement, AdCompletion state) {
    // Done ahead of the placement test, so the letterboxes return even for a placement that is not
    // in the list.
    LetterboxDrawer::OnLetterBoxes(ui());
    const int offer = OfferOf(placement);
    if (offer < 0) return;
    // The shown placement is spent either way.
    isAdLoaded[static_cast<std::size_t>(offer)] = false;
    if (state == AdCompletion::Completed) {
        game().Logger().Info("Rewarded ad completed, grant reward.");
        Grant(offer);
        // Only a completed ad starts the cooldown; after one that was broken off, the offer can be
        // shown again as soon as the next ad has loaded.
        SetLastAdTime(offer, Now());
    } else {
        game().Logger().Info("Rewarded ad not completed, no reward.");
    }
    LoadAd(offer);
}

void RewardedAd::OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) {
    game().Logger().Error(Fmt("Failed to show rewarded ad {0}: {1} - {2}", placement, error, message));
    const int offer = OfferOf(placement);
    // An unlisted placement falls back to the selected offer, and LoadAd ignores an index out of
    // range.
    LoadAd(offer < 0 ? statusAdId : offer);
}
