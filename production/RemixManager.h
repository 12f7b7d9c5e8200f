// RemixManager: the remix setup scene (scene 2), opened once the release catalogue has
// stored the release to remix under "SelectedName". Step 1 shows the remix's title, genre
// and theme (taken from the source release) and carries the source's feats over at no
// cost; step 2 a producer and a studio carousel with their prices; step 3 the summary and
// the button that pays (money and 40 energy, booked as the day's production spending),
// appends the remix to the song table, marks the source release "Remixed" and goes back
// to the phone.
//
// Like the step-by-step song creator, the screen is made of several parts of this one
// class, linked to one another.
//
// Sections: rules - statics - the part's fields - handlers - building.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SongReleased.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"
#include "production/TempSongData.h"

class Game;
class MoneyManager;
class EnergyManager;
class SongsCreatorCont;

class RemixManager : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    static constexpr std::int32_t kEnergyCost = 40;
    // The remix's title: the source's name with the light-blue remix mark.
    static std::string RemixTitle(std::string_view source);
    // The part of a title before its first "<color=" tag, logged; nothing without a tag.
    std::optional<std::string> SubstringKey2(std::string_view text);

    // ------------------------------------------------------------ statics
    struct Statics {
        // Producer and studio positions of the last step 2; unset until one ends.
        std::optional<std::array<std::int32_t, 2>> indexsUpg;
        // Raised when a remix was made, so the phone scene opens on the song list; the phone
        // scene lowers it once it has done so.
        bool openSongList = false;
    };

    // ------------------------------------------------------------ the part's fields
    std::vector<std::string> amounts;
    std::vector<std::string> amountsMoneyProducer, amountsMoneyStudio;
    int currentIndex = 0;
    int currentIndexMoney2 = 0, currentIndexMoney3 = 0;
    ui::Text* songNameInput = nullptr;  // the remix's title as shown
    ui::Text* GenreText = nullptr;
    ui::Text* ThemeTxt = nullptr;
    RemixManager* ProducerMoneySwitcher = nullptr;
    RemixManager* StudioMoneySwitcher = nullptr;
    RemixManager* RemixManager1 = nullptr;
    bool upgradeManager = false;
    MoneyManager* moneyManager = nullptr;
    EnergyManager* energyManager = nullptr;
    ui::Text* displayText = nullptr;
    ui::Text* displayTextMoney2 = nullptr;
    ui::Text* displayTextMoney3 = nullptr;
    ui::Text* producerText = nullptr;
    ui::Text* studioText = nullptr;
    ui::Text* featsText = nullptr;
    ui::Text* totalAmountText = nullptr;
    ui::Text* textMoneyColor = nullptr;
    ui::Text* textEnergyColor = nullptr;
    ui::Image* imageComponent = nullptr;
    std::int64_t featsCost = 0;
    std::int32_t totalAmountInt = 0;
    std::int32_t studioPoints = 0;
    std::int32_t prodPoints = 0;
    Text NameArtist;
    std::string createDate;
    bool MoneyCheck = false;
    float colorChangeDuration = 1.0f;
    ui::Color targetColor{0.588f, 0, 0, 1};
    ui::Color originalColor{0.588f, 0.588f, 0.588f, 1};
    ui::Color originalColor2{0.35686275f, 0.5568628f, 0.92941177f, 1};
    std::optional<TempSongData> tempSongData;
    std::optional<TempMoneyData> tempMoneyData;

    ui::Text* walletMoneyText = nullptr;  // the player's money on the summary

    // ------------------------------------------------------------ handlers
    void Next();
    void Previous();
    void NextMoney2();
    void NextMoney3();
    void PreviousMoney2();
    void PreviousMoney3();
    void TempSongDataSave();
    void MoneySummary();
    void TempMoneyDataSave();
    void SpendMoneySong();
    void CreateSong();

    void CheckLabel();
    void NextUpdate();
    void UpdateDisplay();
    void UpdateDisplayMoney();
    void LoadAndDisplayMoneyValues();
    void UpdateTotalAmountText();
    void CheckFeats();
    void CheckIndexs(int StudioValue);
    std::string GetCurrentValue() const;
    void SetTempSongData(std::string_view title, std::string_view genre, std::string_view theme);
    void SetTempMoneyData(std::string_view producer, std::string_view studio);

    // ------------------------------------------------------------ building
    // The whole scene: status bar with the wallet, the three steps and the feats panel.
    static void BuildScene(ui::Node& root);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class nextscene;  // its Pay reads the wallet links and what stops a creation
    bool PricesLinked() const { return displayTextMoney2 && displayTextMoney3; }
    bool SummaryLinked() const { return producerText && studioText; }
    void StepMoney(int which, int delta);
    void FindWallet();
    void SetUp();
    void ShowWallet();
    // The release the remix is made of: the one "SelectedName" names.
    std::optional<SongReleased> Source(Array<SongReleased>& releases, std::size_t* at = nullptr);
    std::string CannotCreate();
    bool setUp_ = false;
    float sum_ = 0;
};
