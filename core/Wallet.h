// The wallet: money and energy while a scene runs, shown in the status bar, spent and
// added by every feature, kept in "playerData{0}.dat".
//
// It loads when its status bar is shown and saves when it is hidden, and also at the end of
// every action that changed it and when the program quits, so a quit or a crash right after
// a day never loses that day's money.
#pragma once

#include <cstdint>

#include "platform/ui/Widgets.h"

class EnergyManager;

class MoneyManager : public ui::Component {
public:
    struct Statics {
        MoneyManager* hud = nullptr;  // the wallet of the scene on screen
    };

    ui::Text* moneyText = nullptr;
    std::int64_t money = 0;
    EnergyManager* energyManager = nullptr;

    void SpendMoney(std::int64_t amount);
    bool SpendMoney2(std::int32_t amount);
    void SpendMoney3(std::int64_t amount);
    void SpendMoney4(std::int64_t amount);
    void AddMoney(std::int64_t amount);
    void AddMoney2(std::int32_t amount);
    void UpdateMoneyText();
    void SaveData();
    void ClearPlayerData();
    static std::string FormatString(float amount);
    static std::string StringMoneyReward(std::int64_t amount);

    // The money text flashes from the warning colour back to its own, for a refused payment.
    void FlashShort(float seconds = 1.0f);
    // Saves now if anything changed since the last save.
    void SaveIfChanged();
    // The wallet of the scene on screen, or nullptr.
    static MoneyManager* Hud(Game& game);

    static inline const ui::Color kWarningFlash{0.588f, 0, 0, 1};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class EnergyManager;
    void Changed() { dirty_ = true; }
    bool dirty_ = false;
    ui::Color moneyColor_{};
};

class EnergyManager : public ui::Component {
public:
    std::int32_t energy = 100;
    ui::Text* energyText = nullptr;

    void SubtractEnergy(std::int32_t amount);
    // Sets the energy without refreshing its text (the day refills it and shows it later).
    void SetEnergy(std::int32_t value);
    void AddEnergy(std::int32_t amount);
    void UpdateEnergyText();
    void FlashShort(float seconds = 1.0f);

protected:
    void Awake() override;

private:
    void Changed();
    ui::Color energyColor_{};
};
