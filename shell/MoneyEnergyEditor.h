// MoneyEnergyEditor: the sandbox's money and energy editor, over the phone scene — two number
// inputs, each with its apply button. An applied value is shown and written at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Widgets.h"

class MoneyManager;
class EnergyManager;

class MoneyEnergyEditor : public ui::Component {
public:
    enum Input { kMoney = 0, kEnergy = 1 };

    MoneyManager* moneyManager = nullptr;
    EnergyManager* energyManager = nullptr;
    std::array<ui::InputField*, 2> inputs{};

    // What an input holds: money its digits as a 64-bit number (0 when there are none or too
    // many); energy the same, kept within the 32 bits energy has.
    static std::int64_t MoneyValue(std::string_view typed);
    static std::int32_t EnergyValue(std::string_view typed);

    void UpdateInputs();
    void OnValueChanged(int input, const std::string& text);
    void OnValueChanged1(const std::string& text) { OnValueChanged(kMoney, text); }
    void OnValueChanged2(const std::string& text) { OnValueChanged(kEnergy, text); }
    // 0 money, 1 energy; anything else does nothing.
    void ChangeMoneyEnergy(int input);

    // The editor ("MoneyEnergyEditor": "Card/Money/Input", "Card/Money/Apply", the same under
    // "Energy", and "Card/Close") on a layer over the scene, hidden until shown.
    static MoneyEnergyEditor& Build(ui::Node& root, MoneyManager* money, EnergyManager* energy);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
