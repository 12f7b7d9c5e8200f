// MerchManager: the merch screen — five merch points bought once and sold back for less,
// each costing a fixed amount and earning with the fans every month from the next 1st; the
// buttons show what a point costs or sells for, and a line sums the monthly costs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Widgets.h"

class MerchManager : public ui::Component {
public:
    static constexpr std::size_t kPoints = 5;

    struct PointButton {
        ui::Button* button = nullptr;
        ui::Text* text = nullptr;
        ui::Image* image = nullptr;
    };
    std::array<PointButton, kPoints> buttons{};
    ui::Text* textToChange = nullptr;  // flashes when the money is short
    ui::Text* textCosts = nullptr;     // the monthly cost line
    float colorChangeDuration = 0.5f;
    ui::Color startColor{0.588f, 0, 0, 1};
    ui::Color finalColor{0.588f, 0.588f, 0.588f, 1};
    // [0] the costs label, [1] the month word.
    std::array<std::string, 2> LocalizeTexts;

    void BuyMerch1() { BuyMerch(0); }
    void BuyMerch2() { BuyMerch(1); }
    void BuyMerch3() { BuyMerch(2); }
    void BuyMerch4() { BuyMerch(3); }
    void BuyMerch5() { BuyMerch(4); }
    // Buys point i (0 to 4), or sells it when owned.
    void BuyMerch(std::size_t i);
    // Every button as the profile holds it, and the cost line.
    void interactablesMerch();
    // Deletes the preferences "MerchPoints1" to "MerchPoints5" (nothing reads them; no button calls it).
    void ClearMerch();

    static MerchManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowBuyable(std::size_t i);
    void ShowOwned(std::size_t i);
    std::array<ui::Text*, kPoints> lines_{};
    bool loaded_ = false;
};
