// SubscriptionScreens: the distributor and music-software screens — a carousel of entries that
// wraps both ways, arrows that pulse when pressed, and the button that chooses the entry shown.
// Choosing costs nothing at once; the day takes the first yearly fee the next day.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Widgets.h"

// What the two screens share; each screen says which store it writes and what it shows.
class SubscriptionScreen : public ui::Component {
public:
    ui::Text* nameText = nullptr;
    ui::Text* percentsText = nullptr;
    ui::Text* pricesText = nullptr;
    ui::Text* ButtonText = nullptr;
    ui::Button* chooseButton = nullptr;
    std::vector<std::string> names, percents, prices;
    int shownIndex = 0;
    // Only displays: marks no entry as chosen (and the distributor screen looks for no contract).
    bool status = false;
    std::array<ui::Button*, 2> Buttons{};  // next, previous
    std::array<ui::Vec3, 2> StartPos{};
    std::array<std::string, 5> LocalizeTexts{};

    void Next();
    void Previous();
    void Choose();
    void UpdateTexts();
    void UpdateButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual std::string StoredIndex() = 0;
    virtual void Store(const Text& index) = 0;  // the index and the next day's due date, saved
    virtual void LoadStores() = 0;
    virtual void Shown() {}
    // The localised word after the share or bonus, and the entries' yearly fees.
    virtual std::pair<const char*, const char*> ShareWord() const = 0;
    virtual std::vector<std::int64_t> Fees() const = 0;

private:
    void Pulse(int button);
    bool startTaken_ = false;
};

class DistributorManager : public SubscriptionScreen {
public:
    static constexpr std::array<const char*, 5> kNames{"OneRBN", "Muzee", "TurboKid", "SGBaby", "TuneCom"};
    // 0 the carousel, 1 what shows in its place while a label contract is signed.
    std::array<ui::Node*, 2> GameObj{};
    ui::Text* MoneyTextDistr = nullptr;  // this screen's copy of the status bar's money

    void ChooseDistributor() { Choose(); }
    void CheckContract();

    static DistributorManager& Build(ui::Node& panel);

protected:
    std::string StoredIndex() override;
    void Store(const Text& index) override;
    void LoadStores() override;
    void Shown() override;
    std::pair<const char*, const char*> ShareWord() const override { return {"OfProfit", "of profit"}; }
    std::vector<std::int64_t> Fees() const override;
};

class SoftwareManager : public SubscriptionScreen {
public:
    static constexpr std::array<const char*, 3> kNames{"Audiocity", "Adleton Live", "FG Studio"};
    // The name of a stored index, or the free entry's for a text that names none.
    template <std::size_t N>
    static const char* NameOf(const std::array<const char*, N>& names, const std::string& index) {
        for (std::size_t i = 0; i < N; ++i)
            if (index == std::to_string(i)) return names[i];
        return names[0];
    }
    void ChooseSoftware() { Choose(); }

    static SoftwareManager& Build(ui::Node& panel);

protected:
    std::string StoredIndex() override;
    void Store(const Text& index) override;
    void LoadStores() override;
    void Shown() override;
    std::pair<const char*, const char*> ShareWord() const override { return {"ToSongQuality", "to song quality"}; }
    std::vector<std::int64_t> Fees() const override;
};
