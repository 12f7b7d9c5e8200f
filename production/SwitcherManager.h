// SwitcherManager: the step-by-step song creator on the song-creator panel (panel 10),
// beside the one-screen creator. Step 1 takes the title, genre and theme; step 2 the
// lyrics, producer and studio, each on a carousel of names with its price; step 3 sums up
// the prices, the feats and the total and pays for the song (money and 50 energy, booked
// as the day's production spending) before the new draft is made.
//
// The screen is made of several parts of this one class, one per carousel or step, linked
// to one another; step 1 hands the title on to the later steps as a carried TempSongData.
// What the parts share with the remix setup's is StepPart's.
//
// Sections: statics - the part's fields - handlers - building.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "production/StepPart.h"

class Game;
class CreatorSteps;

class SwitcherManager : public StepPart {
public:
    static constexpr std::int32_t kEnergyCost = 50;
    static inline const ui::Color kMoneyRest = creator_layout::kMoneyRest;
    static inline const ui::Color kEnergyRest = creator_layout::kEnergyRest;

    // ------------------------------------------------------------ statics
    struct Statics {
        // Lyrics, producer and studio positions of the last step 2; unset until one ends.
        std::optional<std::array<std::int32_t, 3>> indexsUpg;
    };

    // ------------------------------------------------------------ the part's fields
    std::vector<std::string> amountsMoneyLyrics;
    int currentIndexMoney = 0;  // the lyrics price position
    ui::InputField* songNameInput = nullptr;
    SwitcherManager* genreSwitcher = nullptr;
    SwitcherManager* themeSwitcher = nullptr;
    SwitcherManager* LyricsMoneySwitcher = nullptr;
    SwitcherManager* ProducerMoneySwitcher = nullptr;
    SwitcherManager* StudioMoneySwitcher = nullptr;
    SwitcherManager* switcherManager1 = nullptr;
    ui::Text* displayTextMoney = nullptr;
    ui::Text* lyricsText = nullptr;
    ui::Node* SongTitleExists = nullptr;
    ui::Node* SongTitleInvalid = nullptr;  // shown for a title with characters a title cannot hold
    std::int32_t ghostwriterPoints = 0, producerPoints = 0, voicePoints = 0;
    CreatorSteps* songsCreatorCont = nullptr;

    // ------------------------------------------------------------ handlers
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

    void UpdateDisplayMoney();
    void LoadAndDisplayMoneyValues() override;
    void CheckIndexs(int ProdValue, int LyricsValue, int StudioValue);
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
    std::string CannotCreate() override;

private:
    bool PricesLinked() const { return displayTextMoney && displayTextMoney2 && displayTextMoney3; }
    bool SummaryLinked() const { return lyricsText && producerText && studioText; }
    void StepMoney(int which, int delta);
};
