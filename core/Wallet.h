// The wallet: the artist's money and energy, held by the game for the whole run and kept in
// "playerData{0}.dat". Every feature and every step of the day spends and adds through the
// `Wallet` service; the status bar's `MoneyManager` and `EnergyManager` only show it (and
// flash its texts when a payment is refused).
//
// The service reads the slot's record on first use, and again whenever the status bar is
// shown; it is written when the status bar is hidden, at the end of every action that
// changed it and when the program quits, so a quit or a crash right after a day never loses
// that day's money.
#pragma once

#include <cstdint>

#include "core/MoneyText.h"
#include "platform/ui/Widgets.h"

class Game;
class EnergyManager;

// What shows the wallet: the status bar of the scene on screen.
class WalletView {
public:
    virtual ~WalletView() = default;
    virtual void ShowMoney() = 0;
    virtual void ShowEnergy() = 0;
    virtual void FlashMoney(float seconds) = 0;
    virtual void FlashEnergy(float seconds) = 0;
};

class Wallet {
public:
    static constexpr std::int32_t kStartEnergy = 100;  // a wallet without a saved record

    explicit Wallet(Game& game) : game_(game) {}
    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    std::int64_t money();
    std::int32_t energy();

    // Refused (a warning "Not enough money!") when the money is short.
    void SpendMoney(std::int64_t amount);
    // As SpendMoney; true when it was paid.
    bool SpendMoney2(std::int32_t amount);
    // The day's charges: never refused, the money may go negative. SpendMoney4 leaves the
    // status bar as it is until the action ends.
    void SpendMoney3(std::int64_t amount);
    void SpendMoney4(std::int64_t amount);
    void AddMoney(std::int64_t amount);
    void AddMoney2(std::int32_t amount) { AddMoney(amount); }
    // Nothing happens when the energy is short.
    void SubtractEnergy(std::int32_t amount);
    // Sets the money and shows it (the money and energy editor).
    void SetMoney(std::int64_t value);
    // Sets the energy without refreshing its text (the day refills it and shows it later).
    void SetEnergy(std::int32_t value);
    void AddEnergy(std::int32_t amount);

    // Reads the slot's record, unless the wallet holds changes not written yet (they are newer).
    void Load();
    void SaveData();
    void SaveIfChanged();
    // Money 0, energy 100, written at once.
    void ClearPlayerData();
    // The slot was wiped: nothing held is written back, and the next use reads the slot afresh.
    void Forget();

    // A refused payment: the status bar's text flashes from the warning colour back to its own.
    void FlashMoney(float seconds = 1.0f);
    void FlashEnergy(float seconds = 1.0f);

    // The status bar that shows the wallet (one at a time; the last shown wins).
    void Attach(WalletView* view);
    void Detach(WalletView* view);
    // Bumped by every change, so a view can tell when its texts are behind.
    std::uint64_t Revision() const { return revision_; }

private:
    void EnsureLoaded();
    void Changed(bool show, bool moneyChanged);

    Game& game_;
    std::int64_t money_ = 0;
    std::int32_t energy_ = kStartEnergy;
    int loadedSlot_ = 0;  // 0: not read yet
    bool dirty_ = false;
    std::uint64_t revision_ = 0;
    WalletView* view_ = nullptr;
};

// The status bar's money text. The Part's wallet operations stay here for the screens that
// hold the status bar; they act on the game's `Wallet`.
class MoneyManager : public ui::Component, public WalletView {
public:
    struct Statics {
        MoneyManager* hud = nullptr;  // the wallet display of the scene on screen
    };

    ui::Text* moneyText = nullptr;
    EnergyManager* energyManager = nullptr;

    std::int64_t money() const;
    void SpendMoney(std::int64_t amount);
    bool SpendMoney2(std::int32_t amount);
    void SpendMoney3(std::int64_t amount);
    void SpendMoney4(std::int64_t amount);
    void AddMoney(std::int64_t amount);
    void AddMoney2(std::int32_t amount);
    void UpdateMoneyText();
    void SaveData();
    void ClearPlayerData();
    // The wallet's names for two of the money forms (core/MoneyText holds them all).
    static std::string FormatString(float amount) { return money_text::CompactAmount(amount); }
    static std::string StringMoneyReward(std::int64_t amount) { return money_text::AdRewardMoney(amount); }

    // The money text flashes from the warning colour back to its own, for a refused payment.
    void FlashShort(float seconds = 1.0f);
    // The wallet display of the scene on screen, or nullptr.
    static MoneyManager* Hud(Game& game);

    static inline const ui::Color kWarningFlash{0.588f, 0, 0, 1};

    // WalletView
    void ShowMoney() override;
    void ShowEnergy() override;
    void FlashMoney(float seconds) override { FlashShort(seconds); }
    void FlashEnergy(float seconds) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ::Wallet& wallet() const;
    // The money text's colour between flashes: its own, or the loss colour below 0.
    ui::Color RestingMoneyColor() const;
    void CatchUp();
    std::uint64_t shown_ = 0;  // the wallet's revision the texts show
    ui::Color moneyColor_{};
};

// The status bar's energy text, and the icon beside it that flashes with it.
class EnergyManager : public ui::Component {
public:
    ui::Text* energyText = nullptr;
    ui::Image* energyIcon = nullptr;

    std::int32_t energy() const;
    void SubtractEnergy(std::int32_t amount);
    void SetEnergy(std::int32_t value);
    void AddEnergy(std::int32_t amount);
    void UpdateEnergyText();
    // The text and the icon flash from the warning colour back to their own, for a refused payment.
    void FlashShort(float seconds = 1.0f);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    ui::Color energyColor_{};
    ui::Color iconColor_{};
};
