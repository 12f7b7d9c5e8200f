// The wallet: money and energy, and the status bar that shows them.
#include "core/Wallet.h"

#include "core/MoneyText.h"
#include "core/PlayerData.h"
#include "core/Theme.h"
#include "platform/Game.h"
#include "platform/Saturating.h"
#include "platform/ui/Ui.h"

// ---------------------------------------------------------------- Wallet

void Wallet::EnsureLoaded() {
    // A match means the held values belong to the current slot, so the accessors and most of the
    // operations can call this first at little cost.
    if (loadedSlot_ == game_.Slot()) return;
    if (dirty_) game_.Logger().Warning("The wallet's unsaved changes belong to another slot; they are dropped");
    dirty_ = false;
    Load();
}

void Wallet::Load() {
    const int slot = game_.Slot();
    // Changes held for another slot do not stop the read; only those of the current slot win over
    // its record.
    if (dirty_ && loadedSlot_ == slot) return;
    // No record (a new or wiped slot, or one that could not be read): a fresh wallet.
    money_ = 0;
    energy_ = kStartEnergy;
    if (auto record = game_.Get<SaveLoadManager>().Load()) {
        money_ = record->Money;
        energy_ = record->Energy;
    }
    loadedSlot_ = slot;
    dirty_ = false;
    // A read counts as a change too, so a status bar still showing the old values sees that it is
    // behind.
    ++revision_;
}

std::int64_t Wallet::money() {
    EnsureLoaded();
    return money_;
}

std::int32_t Wallet::energy() {
    EnsureLoaded();
    return energy_;
}

// The common ending of the operations that spend, add or set. With show false only the revision
// moves, and MoneyManager::CatchUp redraws the texts from it when the action ends.
void Wallet::Changed(bool show, bool moneyChanged) {
    dirty_ = true;
    ++revision_;
    if (show && view_) {
        if (moneyChanged) view_->ShowMoney();
        else view_->ShowEnergy();
    }
}

void Wallet::SpendMoney(std::int64_t amount) {
    EnsureLoaded();
    // A price equal to the money is accepted: 100 held and 100 asked leaves 0. A refusal changes
    // neither the revision nor the dirty flag.
    if (money_ < amount) {
        game_.Logger().Warning("Not enough money!");
        return;
    }
    money_ = saturating::Sub(money_, amount);
    Changed(true, true);
}

bool Wallet::SpendMoney2(std::int32_t amount) {
    // The answer is taken before the payment, because the payment moves the balance: with 150 held
    // and 100 asked, a test afterwards would compare 50 with 100 and report a refusal.
    const bool paid = money() >= amount;
    SpendMoney(amount);
    return paid;
}

void Wallet::SpendMoney3(std::int64_t amount) {
    EnsureLoaded();
    money_ = saturating::Sub(money_, amount);
    Changed(true, true);
}

void Wallet::SpendMoney4(std::int64_t amount) {
    EnsureLoaded();
    money_ = saturating::Sub(money_, amount);
    Changed(false, true);
}

void Wallet::AddMoney(std::int64_t amount) {
    EnsureLoaded();
    money_ = saturating::Add(money_, amount);
    Changed(true, true);
}

void Wallet::SubtractEnergy(std::int32_t amount) {
    EnsureLoaded();
    // Refused without a log line or a flash; a caller that wants the player to notice calls
    // FlashEnergy itself. Energy equal to the amount is spent down to 0.
    if (energy_ < amount) return;
    energy_ = saturating::Sub(energy_, amount);
    Changed(true, false);
}

void Wallet::SetMoney(std::int64_t value) {
    EnsureLoaded();
    money_ = value;
    Changed(true, true);
}

void Wallet::SetEnergy(std::int32_t value) {
    EnsureLoaded();
    energy_ = value;
    Changed(false, false);
}

void Wallet::AddEnergy(std::int32_t amount) {
    EnsureLoaded();
    energy_ = saturating::Add(energy_, amount);
    Changed(true, false);
}

void Wallet::SaveData() {
    // The slot must be read before it is written, or a save on an unread slot would replace its
    // record with the starting values.
    EnsureLoaded();
    PlayerData data;
    data.Money = money_;
    data.Energy = energy_;
    data.UpgradePoints = 0;
    game_.Get<SaveLoadManager>().Save(data);
    game_.Logger().Info("SAVE DATA");
    dirty_ = false;
}

void Wallet::SaveIfChanged() {
    // The slot is compared here because SaveData would otherwise drop the old slot's changes, load
    // the current slot and write that straight back.
    if (dirty_ && loadedSlot_ == game_.Slot()) SaveData();
}

void Wallet::ClearPlayerData() {
    auto& log = game_.Logger();
    log.Info("ClearPlayerData method called");
    money_ = 0;
    energy_ = kStartEnergy;
    PlayerData data;
    data.Energy = kStartEnergy;
    game_.Get<SaveLoadManager>().Save(data);
    // The held values now stand for the current slot, whatever was loaded before, so the next use
    // does not read the record again.
    loadedSlot_ = game_.Slot();
    dirty_ = false;
    ++revision_;
    log.Info("Money after clearing: " + std::to_string(money_));
    log.Info("Energy after clearing: " + std::to_string(energy_));
    log.Info("PlayerData cleared successfully");
    // This path does not go through Changed, so it refreshes both texts itself.
    if (view_) {
        view_->ShowMoney();
        view_->ShowEnergy();
    }
}

void Wallet::Forget() {
    money_ = 0;
    energy_ = kStartEnergy;
    loadedSlot_ = 0;
    // With the flag down, a status bar hidden after the wipe finds nothing to write in
    // SaveIfChanged.
    dirty_ = false;
    ++revision_;
}

void Wallet::FlashMoney(float seconds) {
    if (view_) view_->FlashMoney(seconds);
}

void Wallet::FlashEnergy(float seconds) {
    if (view_) view_->FlashEnergy(seconds);
}

void Wallet::Attach(WalletView* view) { view_ = view; }

void Wallet::Detach(WalletView* view) {
    // When another status bar has attached in the meantime, the late detach of the old one must
    // leave it in place.
    if (view_ == view) view_ = nullptr;
}

// ---------------------------------------------------------------- the status bar

namespace {

// Blends linearly over the given time: a quarter of the way through, the colour is a quarter of
// the way to its target. With zero seconds the loop is skipped and the target is set at once.
ui::Sequence Flash(ui::Graphic& graphic, ui::Color from, ui::Color to, float seconds) {
    const ui::NodeRef ref = graphic.node().Ref();
    // Fetched before the first wait, since the time step is read after each resume, before the
    // node is known to be still there.
    ui::Ui& u = graphic.node().ui();
    float t = 0;
    while (t < seconds) {
        // The node can be destroyed while the sequence waits for a frame, and graphic would go
        // with it.
        if (!ref) co_return;
        graphic.SetColor(ui::Color::Lerp(from, to, t / seconds));
        co_await ui::NextFrame();
        t += u.DeltaTime();
    }
    // The loop stops before drawing the full blend, so the exact final colour is set here.
    if (ref) graphic.SetColor(to);
}

}  // namespace

Wallet& MoneyManager::wallet() const { return game().Get<::Wallet>(); }

void MoneyManager::Awake() {
    // Must be read before UpdateMoneyText first runs, or the loss colour could be stored as the
    // text's own.
    if (moneyText) moneyColor_ = moneyText->GetColor();
    // After every action: write what changed, and catch the texts up with what the day or a
    // screen did to the wallet without showing it.
    ui().OnActionEnd(this, [this] {
        // The save runs even when the status bar is disabled; CatchUp then returns early and
        // OnEnable redraws later.
        wallet().SaveIfChanged();
        CatchUp();
    });
}

void MoneyManager::OnEnable() {
    energyManager = node().Get<EnergyManager>();
    wallet().Load();
    wallet().Attach(this);
    game().Get<Statics>().hud = this;
    // Attaching draws nothing, so both texts are filled here, and the revision is noted once they
    // are current.
    UpdateMoneyText();
    if (energyManager) energyManager->UpdateEnergyText();
    shown_ = wallet().Revision();
}

void MoneyManager::OnDisable() {
    // Every change is written by the end of its action already; what is left is written now
    // (never a wallet of a slot that was wiped meanwhile).
    wallet().SaveIfChanged();
    wallet().Detach(this);
    auto& s = game().Get<Statics>();
    if (s.hud == this) s.hud = nullptr;
}

void MoneyManager::OnDestroy() {
    wallet().Detach(this);
    // The hook holds this object's pointer and would be called after its destruction if it stayed
    // registered.
    ui().RemoveActionEndHooks(this);
    auto& s = game().Get<Statics>();
    if (s.hud == this) s.hud = nullptr;
}

MoneyManager* MoneyManager::Hud(Game& game) { return game.Get<Statics>().hud; }

void MoneyManager::CatchUp() {
    if (!IsEnabled() || shown_ == wallet().Revision()) return;
    UpdateMoneyText();
    if (energyManager) energyManager->UpdateEnergyText();
    shown_ = wallet().Revision();
}

std::int64_t MoneyManager::money() const { return wallet().money(); }
void MoneyManager::SpendMoney(std::int64_t amount) { wallet().SpendMoney(amount); }
bool MoneyManager::SpendMoney2(std::int32_t amount) { return wallet().SpendMoney2(amount); }
void MoneyManager::SpendMoney3(std::int64_t amount) { wallet().SpendMoney3(amount); }
void MoneyManager::SpendMoney4(std::int64_t amount) { wallet().SpendMoney4(amount); }
void MoneyManager::AddMoney(std::int64_t amount) { wallet().AddMoney(amount); }
void MoneyManager::AddMoney2(std::int32_t amount) { wallet().AddMoney2(amount); }
void MoneyManager::SaveData() { wallet().SaveData(); }
void MoneyManager::ClearPlayerData() { wallet().ClearPlayerData(); }

// Exactly 0 still reads in the text's own colour; -1 is the first debt.
ui::Color MoneyManager::RestingMoneyColor() const { return wallet().money() < 0 ? theme::kLoss : moneyColor_; }

void MoneyManager::UpdateMoneyText() {
    if (!moneyText) return;
    moneyText->SetText(money_text::StatusBarMoney(static_cast<float>(wallet().money())));
    // A debt reads in the loss colour; a flash running ends on it by itself.
    if (RunningSequences() == 0) moneyText->SetColor(RestingMoneyColor());
}

void MoneyManager::ShowMoney() { UpdateMoneyText(); }

void MoneyManager::ShowEnergy() {
    if (energyManager) energyManager->UpdateEnergyText();
}

void MoneyManager::FlashEnergy(float seconds) {
    if (energyManager) energyManager->FlashShort(seconds);
}

void MoneyManager::FlashShort(float seconds) {
    // The target colour is worked out when the flash starts, so a refused payment while in debt
    // fades to the loss colour.
    if (moneyText && node().ActiveInHierarchy()) StartSequence(Flash(*moneyText, kWarningFlash, RestingMoneyColor(), seconds));
}

// ---------------------------------------------------------------- EnergyManager

void EnergyManager::Awake() {
    // These colours are both the end of a flash and what OnDisable restores, so they are taken
    // before any flash can tint them.
    if (energyText) energyColor_ = energyText->GetColor();
    if (energyIcon) iconColor_ = energyIcon->GetColor();
}

void EnergyManager::OnDisable() {
    // A flash cut short by the hiding ends on the resting colours.
    if (energyText) energyText->SetColor(energyColor_);
    if (energyIcon) energyIcon->SetColor(iconColor_);
}

std::int32_t EnergyManager::energy() const { return game().Get<Wallet>().energy(); }
void EnergyManager::SubtractEnergy(std::int32_t amount) { game().Get<Wallet>().SubtractEnergy(amount); }
void EnergyManager::SetEnergy(std::int32_t value) { game().Get<Wallet>().SetEnergy(value); }
void EnergyManager::AddEnergy(std::int32_t amount) { game().Get<Wallet>().AddEnergy(amount); }

void EnergyManager::UpdateEnergyText() {
    if (energyText) energyText->SetText(money_text::StatusBarEnergy(game().Get<Wallet>().energy()));
}

void EnergyManager::FlashShort(float seconds) {
    if (!node().ActiveInHierarchy()) return;
    // Text and icon run as separate sequences of equal length, so either may be absent without
    // stopping the other.
    if (energyText) StartSequence(Flash(*energyText, MoneyManager::kWarningFlash, energyColor_, seconds));
    if (energyIcon) StartSequence(Flash(*energyIcon, MoneyManager::kWarningFlash, iconColor_, seconds));
}
