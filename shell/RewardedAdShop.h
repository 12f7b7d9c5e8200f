// RewardedAdShop: the rewards panel — a rewarded ad for money or for energy, each offer on its
// own placement with its own cooldown, the money reward growing with the artist's money.
#pragma once

#include <array>
#include <cstdint>

#include "core/RewardedAd.h"

namespace ui {
class Button;
class Text;
}

// The money a watched money ad pays for the money the artist has: 200 below 1,500; up to
// 10,000 8 % of it to the nearest ten, up to 100,000 7 % to the nearest hundred (single
// precision, halves to even); 5,000 above. Never below 200 nor above 5,000.
std::int32_t MoneyRewardFor(std::int64_t money);

class RewardedAdShop : public RewardedAd {
public:
    static constexpr int kMoney = 0, kEnergy = 1;
    static constexpr std::int32_t kEnergyReward = 20;

    // Run-long, not saved: a relaunch makes both offers available again.
    struct Statics {
        std::array<float, 2> lastAdTime{-270, -270};  // the last completed ad of each offer
    };

    ui::Text* RewardMoneyText = nullptr;
    ui::Text* moneyMenuText = nullptr;  // the panel's own money line
    ui::Text* notice = nullptr;         // what the player is told when a press shows nothing
    std::array<ui::Button*, 2> ButtonReward{};
    std::array<ui::Text*, 2> stateText{};  // under each offer: watch now, or come back later
    std::int32_t moneyReward = 200;
    float adCooldown = 270;

    RewardedAdShop() : RewardedAd({"Rewarded_Money_Android", "Rewarded_Energy_Android"}, true) {}

    // The button of offer i (0 money, 1 energy).
    void ShowAdReward(int i);

    // The panel: a card over the phone scene on its own layer, hidden until shown.
    static RewardedAdShop& Build(ui::Node& root);

protected:
    void OnEnable() override;
    float LastAdTime(int offer) const override;
    void SetLastAdTime(int offer, float time) override;
    float AdCooldown() const override { return adCooldown; }
    void Grant(int offer) override;

private:
    void CalculateMoney();
    void ShowOffer(int offer);
    void ShowMoneyLine();
};
