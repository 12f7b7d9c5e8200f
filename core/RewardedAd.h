// RewardedAd: rewarded ad offers, each on its own placement with its own cooldown. An offer's
// ad is shown when its placement has loaded and its cooldown has passed; the reward is granted
// only for an ad watched to the end, and only that restarts the offer's cooldown. Whether a
// placement has loaded is kept per offer, so each offer can be pressed the moment it shows.
// The rewards panel and the skills screen each hold one.
#pragma once

#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/ui/Widgets.h"

class RewardedAd : public ui::Component, public AdsListener {
public:
    std::vector<std::string> rewardedAdId;  // placement per offer
    std::vector<bool> isAdLoaded;           // per offer: its last requested load has finished
    int statusAdId = 0;                     // the offer in hand

    // Asks for the placement of the offer in hand, or of that offer.
    void LoadAd();
    void LoadAd(int offer);
    // Every offer's placement that has not loaded yet.
    void LoadAll();
    // Shows the offer in hand when it has loaded and cooled down; else a warning and a new load.
    void ShowAd();
    // Whether the cooldown has passed since the offer's last reward.
    bool CooledDown(int offer) const;
    float Now() const { return AdsNow(ui()); }

    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowClick(const std::string& placement) override;
    void OnShowComplete(const std::string& placement, AdCompletion state) override;
    void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) override;

protected:
    // `readyLine`: the "READY AD" line before a show.
    RewardedAd(std::vector<std::string> placements, bool readyLine);

    // The time of the offer's last reward (run-long, shared by every holder of the offer).
    virtual float LastAdTime(int offer) const = 0;
    virtual void SetLastAdTime(int offer, float time) = 0;
    virtual float AdCooldown() const = 0;
    // The offer's reward, for an ad watched to the end; its cooldown starts after it.
    virtual void Grant(int offer) = 0;

private:
    int OfferOf(const std::string& placement) const;
    bool readyLine_;
};
