// RewardedAdShop: the rewards panel's money and energy ads.
#include "shell/RewardedAdShop.h"

#include <algorithm>

#include "core/Kit.h"
#include "core/Localization.h"
#include "core/MoneyText.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

// Pays money or energy for a watched ad and keeps the panel's texts in step with the wallet.
// OnEnable refreshes both offers, loads the ads and fixes the money reward; a press goes through
// ShowAdReward to the base class's ShowAd, and Grant pays and saves. The reward is held in
// moneyReward from the moment it is shown, so the amount paid is the amount on the row. The times
// of the last ads lie in Statics, held by the game and not by the panel. Build sets the widget
// pointers, which the other methods test for null.
std::int32_t MoneyRewardFor(std::int64_t money) {
    std::int32_t reward = 5000;
    if (money < 1500) {
        reward = 200;
    } else if (money <= 10000) {
        // Counts in tens, so that rounding acts on the last digit kept: 6,000 gives 48 and pays
        // 480.
        const float tenths = static_cast<float>(money) * 0.08f / 10.0f;
        reward = 10 * static_cast<std::int32_t>(NumberFormat::RoundHalfEven(tenths));
    } else if (money <= 100000) {
        // The same in hundreds: 12,500 gives 8.75, which rounds to 9 and pays 900.
        const float hundredths = static_cast<float>(money) * 0.07f / 100.0f;
        reward = 100 * static_cast<std::int32_t>(NumberFormat::RoundHalfEven(hundredths));
    }
    // The percentages can leave the range at both ends: 1,500 works out at 120 and is raised to
    // 200, 100,000 works out at 7,000 and is cut to 5,000.
    return std::clamp(reward, 200, 5000);
}

float RewardedAdShop::LastAdTime(int offer) const {
    // The checked at() throws for an offer other than 0 or 1, as it does in SetLastAdTime.
    return game().Get<Statics>().lastAdTime.at(static_cast<std::size_t>(offer));
}

void RewardedAdShop::SetLastAdTime(int offer, float time) {
    game().Get<Statics>().lastAdTime.at(static_cast<std::size_t>(offer)) = time;
}

void RewardedAdShop::OnEnable() {
    const float now = Now();
    for (int i = 0; i < 2; ++i) {
        game().Logger().Info(NumberFormat::ToString(now - LastAdTime(i)));
        ShowOffer(i);
    }
    if (notice) notice->node().SetActive(false);
    LoadAll();
    // One wallet serves the status bar and this panel, so the reward is worked out at once.
    CalculateMoney();
}

void RewardedAdShop::ShowOffer(int offer) {
    // Only the cooldown decides whether the button can be pressed. A press may therefore meet an
    // ad that is not loaded, which ShowAdReward answers with the notice.
    const bool ready = CooledDown(offer);
    const auto i = static_cast<std::size_t>(offer);
    if (ButtonReward[i]) ButtonReward[i]->SetInteractable(ready);
    if (stateText[i])
        stateText[i]->SetText(ready ? LocalizationCont::UpdateTextStatic(game(), "WatchAd", "Watch an ad").ToString()
                                    : LocalizationCont::UpdateTextStatic(game(), "RewardLater", "Watched. Come back later").ToString());
}

void RewardedAdShop::ShowMoneyLine() {
    if (moneyMenuText) moneyMenuText->SetText(money_text::StatusBarMoney(static_cast<float>(game().Get<Wallet>().money())));
}

void RewardedAdShop::CalculateMoney() {
    // Grant pays this stored amount, so a change of the wallet does not alter the offer until this
    // runs again.
    moneyReward = MoneyRewardFor(game().Get<Wallet>().money());
    if (RewardMoneyText) RewardMoneyText->SetText(money_text::AdRewardMoney(moneyReward));
    ShowMoneyLine();
}

void RewardedAdShop::ShowAdReward(int i) {
    if (notice) notice->node().SetActive(false);
    // ShowAd takes no argument, so the chosen offer is stored before the call.
    statusAdId = i;
    const auto offer = static_cast<std::size_t>(i == kEnergy ? kEnergy : kMoney);
    // Worked out before ShowAd, so that nothing the call changes in the loaded flags or the
    // cooldown can turn a shown ad into a "not ready" notice.
    const bool canShow = isAdLoaded.at(offer) && CooledDown(static_cast<int>(offer));
    ShowAd();
    if (!canShow && notice) {
        notice->SetText(LocalizationCont::UpdateTextStatic(game(), "RewardNotReady", "The ad is not ready yet. Try again in a moment.").ToString());
        notice->node().SetActive(true);
    }
}

void RewardedAdShop::Grant(int offer) {
    auto& wallet = game().Get<Wallet>();
    // Energy leaves the money reward as it is, so this branch needs no new calculation.
    if (offer == kEnergy) {
        wallet.AddEnergy(kEnergyReward);
        wallet.SaveData();
    } else {
        wallet.AddMoney(moneyReward);
        wallet.SaveData();
        // Must follow the payment, as it overwrites moneyReward. With 6,000 the ad pays 480; the
        // new balance of 6,480 then offers 520.
        CalculateMoney();
    }
    // Set directly and not through ShowOffer, so the row is closed whether or not the new ad time
    // is stored yet. The next OnEnable asks the cooldown again.
    if (ButtonReward[static_cast<std::size_t>(offer)]) ButtonReward[static_cast<std::size_t>(offer)]->SetInteractable(false);
    if (stateText[static_cast<std::size_t>(offer)])
        stateText[static_cast<std::size_t>(offer)]->SetText(
            LocalizationCont::UpdateTextStatic(game(), "RewardLater", "Watched. Come back later").ToString());
}

// ---------------------------------------------------------------- layout

RewardedAdShop& RewardedAdShop::Build(ui::Node& root) {
    constexpr float kWidth = 984, kHeight = 980, kHeader = 176;
    constexpr float kOfferWidth = kWidth - 2 * theme::kMargin, kOfferHeight = 240;
    auto scope = root.ui().Building();
    ui::Node& overlay = kit::Overlay(root, "RewardsCanvas", 56);
    ui::Node& card = overlay.AddChild("Rewards");
    card.Place({0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
    kit::Card(card, theme::kRaised);
    auto& shop = card.Add<RewardedAdShop>();

    ui::Text& title = kit::LocalLabel(card, "Title", "Rewards", "Rewards", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin, -kHeader / 2}, {kWidth - 2 * theme::kMargin - theme::kTouch, 80}, {0, 0.5f});
    ui::Button& back = kit::IconButton(card, "Back", "fa:xmark", theme::kTouch);
    back.node().Place({1, 1}, {-theme::kSpace4 - theme::kTouch / 2, -kHeader / 2}, {theme::kTouch, theme::kTouch});
    // Hides the whole overlay, not just the card. The overlay is an ancestor of this button, so
    // the reference is good while the button exists.
    back.onClick.AddListener([&overlay] { overlay.SetActive(false); });

    ui::Text& money = kit::Label(card, "Balance", "", theme::kHeading, theme::kMoney, ui::TextAnchor::MiddleLeft);
    money.tabularFigures = true;
    money.node().Place({0, 1}, {theme::kMargin, -kHeader - 40}, {kOfferWidth, 70}, {0, 0.5f});
    shop.moneyMenuText = &money;

    struct Offer {
        const char* name;
        const char* icon;
        ui::Color color;
        const char* key;
        const char* english;
    };
    // The order must follow kMoney and kEnergy, because the loop index serves as the offer number
    // for the texts, the buttons and ShowAdReward.
    const Offer offers[2] = {{"MoneyOffer", "fa:wallet", theme::kMoney, "RewardMoney", "Money"},
                             {"EnergyOffer", "fa:bolt", theme::kCaution, "RewardEnergy", "Energy"}};
    for (int k = 0; k < 2; ++k) {
        const Offer& o = offers[k];
        ui::Node& row = card.AddChild(o.name);
        row.Place({0.5f, 1}, {0, -(kHeader + 120 + static_cast<float>(k) * (kOfferHeight + theme::kSpace3))}, {kOfferWidth, kOfferHeight}, {0.5f, 1});
        kit::Card(row);
        kit::Icon(row, "Icon", o.icon, 72, o.color).node().Place({0, 0.5f}, {theme::kSpace5 + 36, 0}, {72, 72});
        kit::LocalLabel(row, "Name", o.key, o.english, theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft)
            .node()
            .Place({0, 0.5f}, {160, 36}, {420, 64}, {0, 0.5f});
        ui::Text& state = kit::Label(row, "State", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        state.node().Place({0, 0.5f}, {160, -36}, {460, 50}, {0, 0.5f});
        shop.stateText[static_cast<std::size_t>(k)] = &state;
        // The energy reward is fixed and written once here; the money reward stays empty until
        // CalculateMoney fills it.
        ui::Text& reward = kit::Label(row, "Reward", k == kEnergy ? std::to_string(kEnergyReward) : "", theme::kTitle, o.color,
                                      ui::TextAnchor::MiddleRight);
        reward.bold = true;
        reward.tabularFigures = true;
        reward.node().Place({1, 0.5f}, {-theme::kSpace5, 0}, {280, 80}, {1, 0.5f});
        if (k == kMoney) shop.RewardMoneyText = &reward;
        auto& button = row.Add<ui::Button>();
        // The index is captured by value, since the loop variable is gone when the row is pressed.
        button.onClick.AddListener([&shop, k] { shop.ShowAdReward(k); });
        shop.ButtonReward[static_cast<std::size_t>(k)] = &button;
    }

    ui::Text& note = kit::Label(card, "Notice", "", theme::kBody, theme::kCaution);
    note.node().Place({0.5f, 0}, {0, theme::kSpace5 + 50}, {kOfferWidth, 100});
    note.node().SetActive(false);
    shop.notice = &note;
    return shop;
}
