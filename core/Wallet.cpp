// The wallet: money and energy.
#include "core/Wallet.h"

#include "core/MoneyText.h"
#include "core/PlayerData.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {

ui::Sequence Flash(ui::Text& text, ui::Color from, ui::Color to, float seconds) {
    const ui::NodeRef ref = text.node().Ref();
    ui::Ui& u = text.node().ui();
    float t = 0;
    while (t < seconds) {
        if (!ref) co_return;
        text.SetColor(ui::Color::Lerp(from, to, t / seconds));
        co_await ui::NextFrame();
        t += u.DeltaTime();
    }
    if (ref) text.SetColor(to);
}

}  // namespace

// ---------------------------------------------------------------- MoneyManager

void MoneyManager::Awake() {
    if (moneyText) moneyColor_ = moneyText->GetColor();
    ui().OnActionEnd(this, [this] { SaveIfChanged(); });
}

void MoneyManager::OnEnable() {
    energyManager = node().Get<EnergyManager>();
    if (auto record = game().Get<SaveLoadManager>().Load()) {
        money = record->Money;
        if (energyManager) energyManager->energy = record->Energy;
    }
    dirty_ = false;
    game().Get<Statics>().hud = this;
    UpdateMoneyText();
    if (energyManager) energyManager->UpdateEnergyText();
}

void MoneyManager::OnDisable() {
    SaveData();
    auto& s = game().Get<Statics>();
    if (s.hud == this) s.hud = nullptr;
}

void MoneyManager::OnDestroy() {
    auto& s = game().Get<Statics>();
    if (s.hud == this) s.hud = nullptr;
}

MoneyManager* MoneyManager::Hud(Game& game) { return game.Get<Statics>().hud; }

void MoneyManager::SpendMoney(std::int64_t amount) {
    if (money < amount) {
        game().Logger().Warning("Not enough money!");
        return;
    }
    money -= amount;
    Changed();
    UpdateMoneyText();
}

bool MoneyManager::SpendMoney2(std::int32_t amount) {
    const bool paid = money >= amount;
    SpendMoney(amount);
    return paid;
}

void MoneyManager::SpendMoney3(std::int64_t amount) {
    money -= amount;
    Changed();
    UpdateMoneyText();
}

void MoneyManager::SpendMoney4(std::int64_t amount) {
    money -= amount;
    Changed();
}

void MoneyManager::AddMoney(std::int64_t amount) {
    money += amount;
    Changed();
    UpdateMoneyText();
}

void MoneyManager::AddMoney2(std::int32_t amount) { AddMoney(amount); }

void MoneyManager::UpdateMoneyText() {
    if (moneyText) moneyText->SetText(money_text::FormatMoney(static_cast<float>(money)));
}

void MoneyManager::SaveData() {
    PlayerData data;
    data.Money = money;
    data.Energy = energyManager ? energyManager->energy : node().Get<EnergyManager>() ? node().Get<EnergyManager>()->energy : 100;
    data.UpgradePoints = 0;
    game().Get<SaveLoadManager>().Save(data);
    game().Logger().Info("SAVE DATA");
    dirty_ = false;
}

void MoneyManager::SaveIfChanged() {
    if (dirty_) SaveData();
}

void MoneyManager::ClearPlayerData() {
    auto& log = game().Logger();
    log.Info("ClearPlayerData method called");
    money = 0;
    if (energyManager) energyManager->energy = 100;
    PlayerData data;
    data.Energy = 100;
    game().Get<SaveLoadManager>().Save(data);
    log.Info("Money after clearing: " + std::to_string(money));
    log.Info("Energy after clearing: " + std::to_string(energyManager ? energyManager->energy : 100));
    log.Info("PlayerData cleared successfully");
    dirty_ = false;
    UpdateMoneyText();
    if (energyManager) energyManager->UpdateEnergyText();
}

std::string MoneyManager::FormatString(float amount) { return money_text::FormatString(amount); }
std::string MoneyManager::StringMoneyReward(std::int64_t amount) { return money_text::StringMoneyReward(amount); }

void MoneyManager::FlashShort(float seconds) {
    if (moneyText && node().ActiveInHierarchy()) StartSequence(Flash(*moneyText, kWarningFlash, moneyColor_, seconds));
}

// ---------------------------------------------------------------- EnergyManager

void EnergyManager::Awake() {
    if (energyText) energyColor_ = energyText->GetColor();
}

void EnergyManager::Changed() {
    if (auto* m = node().Get<MoneyManager>()) m->Changed();
}

void EnergyManager::SubtractEnergy(std::int32_t amount) {
    if (energy < amount) return;
    energy -= amount;
    Changed();
    UpdateEnergyText();
}

void EnergyManager::SetEnergy(std::int32_t value) {
    energy = value;
    Changed();
}

void EnergyManager::AddEnergy(std::int32_t amount) {
    energy += amount;
    Changed();
    UpdateEnergyText();
}

void EnergyManager::UpdateEnergyText() {
    if (energyText) energyText->SetText(money_text::EnergyText(energy));
}

void EnergyManager::FlashShort(float seconds) {
    if (energyText && node().ActiveInHierarchy()) StartSequence(Flash(*energyText, MoneyManager::kWarningFlash, energyColor_, seconds));
}
