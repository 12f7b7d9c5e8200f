// SwitcherManager: the step-by-step song creator on the song-creator panel (panel 10),
// beside the one-screen creator. Step 1 takes the title, genre and theme; step 2 the
// lyrics, producer and studio, each on a carousel of names with its price; step 3 sums up
// the prices, the feats and the total and pays for the song (money and 50 energy, booked
// as the day's production spending) before the new draft is made.
//
// The screen is made of several parts of this one class, one per carousel or step, linked
// to one another; step 1 hands the title on to the later steps as a carried TempSongData.
//
// Sections: rules (plain functions) - statics - the part's fields - handlers - building.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Widgets.h"
#include "production/TempSongData.h"

class Game;
class MoneyManager;
class EnergyManager;
class TimeManager;
class SongsCreatorCont;

class SwitcherManager : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    static constexpr std::int32_t kEnergyCost = 50;
    static inline const ui::Color kWarning{0.588f, 0, 0, 1};
    static inline const ui::Color kMoneyRest{0.588f, 0.588f, 0.588f, 1};
    static inline const ui::Color kEnergyRest{0.35686275f, 0.5568628f, 0.92941177f, 1};

    // The compact money text: "0", "850", "1.2K", "12.5K", "250K", "1.2M", "120M", "1.5B".
    static std::string FormatMoney(std::int64_t amount);
    // A price text as a number: commas dropped, the first character (the "$") dropped, the
    // rest read as a decimal number; no text, or one that does not read, is 0.
    static float ParseMoneyValue(std::string_view text);
    // "$" followed by the text without its first character.
    static std::string GetMoneyValue(std::string_view text);
    // A chosen price as the summary shows it: "$1,200"; the own options' "0$" reads "$0".
    static std::string SummaryPrice(std::string_view priceText);
    // The feats' line: "$" + the fee in thousands form up to 99,999, compact above.
    static std::string FeatsCostText(std::int64_t featsCost);
    // The total to pay: ceil(discount x sum) in single precision, held to what a cost holds.
    static std::int32_t TotalAmount(float sum, float discount);
    // The total's text: the plain sum without a discount ("$99,999", "$100K"), else the
    // discounted total with the green tag ("$11,111 <size=80%><color=#007906>(-10%)").
    static std::string TotalText(float sum, float discount);
    // The own option's label with one decimal and a point ("Vera Nova (3.7)").
    static std::string OwnLabel(std::string_view name, float value);
    // The carousel position after a step of +1 or -1 over n entries, wrapping both ways.
    static int Step(int index, int delta, int n);
    // Deletes the seven feat hand-over keys.
    static void DelPrefs(Game& game);

    // ------------------------------------------------------------ statics
    struct Statics {
        // Lyrics, producer and studio positions of the last step 2; unset until one ends.
        std::optional<std::array<std::int32_t, 3>> indexsUpg;
    };

    // ------------------------------------------------------------ the part's fields
    std::vector<std::string> amounts;  // this carousel's names
    std::vector<std::string> amountsMoneyLyrics, amountsMoneyProducer, amountsMoneyStudio;
    int currentIndex = 0;
    int currentIndexMoney = 0, currentIndexMoney2 = 0, currentIndexMoney3 = 0;
    ui::InputField* songNameInput = nullptr;
    SwitcherManager* genreSwitcher = nullptr;
    SwitcherManager* themeSwitcher = nullptr;
    SwitcherManager* LyricsMoneySwitcher = nullptr;
    SwitcherManager* ProducerMoneySwitcher = nullptr;
    SwitcherManager* StudioMoneySwitcher = nullptr;
    SwitcherManager* switcherManager1 = nullptr;
    bool upgradeManager = false;  // stepping this carousel refreshes its own-option label
    MoneyManager* moneyManager = nullptr;
    EnergyManager* energyManager = nullptr;
    TimeManager* timeManager = nullptr;
    ui::Text* displayText = nullptr;
    ui::Text* displayTextMoney = nullptr;
    ui::Text* displayTextMoney2 = nullptr;
    ui::Text* displayTextMoney3 = nullptr;
    ui::Text* lyricsText = nullptr;
    ui::Text* producerText = nullptr;
    ui::Text* studioText = nullptr;
    ui::Text* featsText = nullptr;
    ui::Text* totalAmountText = nullptr;
    ui::Text* textMoneyColor = nullptr;
    ui::Text* textEnergyColor = nullptr;
    ui::Image* imageComponent = nullptr;
    ui::Node* SongTitleExists = nullptr;
    ui::Node* SongTitleInvalid = nullptr;  // shown for a title with characters a title cannot hold
    std::int64_t featsCost = 0;
    std::int32_t totalAmountInt = 0;
    std::int32_t ghostwriterPoints = 0, producerPoints = 0, studioPoints = 0, voicePoints = 0;
    std::int32_t prodPoints = 0, lyricsPoints = 0;
    Text NameArtist;
    std::string createDate;
    bool MoneyCheck = false;
    float colorChangeDuration = 1.0f;
    ui::Color targetColor = kWarning;
    ui::Color originalColor = kMoneyRest;
    ui::Color originalColor2 = kEnergyRest;
    std::optional<TempSongData> tempSongData;
    std::optional<TempMoneyData> tempMoneyData;

    // Extras of this layout: the wallet's figures on the summary, the feats panel's glue.
    ui::Text* walletMoneyText = nullptr;
    SongsCreatorCont* songsCreatorCont = nullptr;

    // ------------------------------------------------------------ handlers
    void Next();
    void Previous();
    void NextMoney();
    void NextMoney2();
    void NextMoney3();
    void PreviousMoney();
    void PreviousMoney2();
    void PreviousMoney3();
    void TempSongDataSave();
    void MoneySummary();
    void TempMoneyDataSave();
    void SpendMoneySong();
    void CreateSong();

    void UpdateDisplay();
    void UpdateDisplayMoney();
    void NextUpdate();
    void CheckLabel();
    void LoadAndDisplayMoneyValues();
    void UpdateTotalAmountText();
    void CheckIndexs(int ProdValue, int LyricsValue, int StudioValue);
    std::string GetCurrentValue() const;
    void SetTempSongData(std::string_view title, std::string_view genre, std::string_view theme);
    void SetTempMoneyData(std::string_view lyrics, std::string_view producer, std::string_view studio);

    // ------------------------------------------------------------ building
    // Lays the three steps out on the creator panel under "SongCreatorSteps", hidden until
    // opened; returns that root.
    static ui::Node& BuildSteps(ui::Node& panel);
    // Shows the step-by-step creator at step 1 on panel 10 (hiding the one-screen one).
    static void OpenMultiStep(Game& game);
    // Shows the one-screen creator on panel 10 (hiding the step-by-step one).
    static void OpenOneScreen(Game& game);
    // Closes panel 10 and leaves the one-screen creator as the panel's default.
    static void CloseSteps(Game& game);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class nextscene;  // its Pay reads the wallet links and what stops a creation
    bool PricesLinked() const { return displayTextMoney && displayTextMoney2 && displayTextMoney3; }
    bool SummaryLinked() const { return lyricsText && producerText && studioText; }
    void StepMoney(int which, int delta);
    void FindWallet();
    // Why the song cannot be made now, or empty when it can.
    std::string CannotCreate();
    void ShowWallet();
    float sum_ = 0;
};
