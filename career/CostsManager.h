// CostsManager: the living-costs screen — the six food plans (the chosen one marked, its cost
// from the next month start and its energy bonus from the same day), what food and housing
// cost a month, the credit owed, and the owned homes with their grades.
//
// The screen reads the profile, the credit and the product table each time it is shown; a
// plan's button writes the profile at once. It opens the homes and cars shops beside it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Widgets.h"

class CostsManager : public ui::Component {
public:
    static constexpr std::size_t kPlans = 6;

    std::array<ui::Button*, kPlans> CostsButton{};
    std::array<ui::Image*, kPlans> ImagesButton{};
    ui::Node* foodHelp = nullptr;  // what the plans do, over the screen
    ui::Text* TextFoodCost = nullptr;
    ui::Text* TextFoodCostRE = nullptr;
    ui::Text* TextCreditMoney = nullptr;
    ui::Node* ContentContainer = nullptr;  // the owned homes' rows

    std::int32_t monthIncome = 0;    // the food plan's cost, as read
    std::int32_t monthIncomeRE = 0;  // housing, as read
    // [0] home label, [1] quality label, [2] month word, [3] the studio apartment's name.
    std::array<std::string, 4> LocalizeTexts;

    // Set by the scene: the two shops.
    std::function<void()> openHomes, openCars;

    // Chooses food plan k (0 to 5): the profile's food cost at once, the bonus from the next 1st.
    void ButtonCLickCosts(std::size_t k);
    // 1 shows the food help, -1 hides it.
    void OnOffHelpFood(int i);
    // Reads everything again and shows it (what showing the screen does).
    void Refresh();
    void UpdateRE();
    void CheckFood();
    // Every plan's button pressable but the chosen one's.
    void DisableOtherButtons(std::size_t chosen);
    void UpdateTextCosts();
    void UpdateTextCostsRE();
    void UpdateTextCostsCredit();
    void ClearContentContainer();
    // The n-th owned home's grade.
    static int QualityCompiler(int n);

    static CostsManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void AddHomeRow(const std::string& name, const std::string& cost, const std::string& quality);
    std::array<ui::Text*, kPlans> bonusTexts_{};
    int homeRows_ = 0;
};
