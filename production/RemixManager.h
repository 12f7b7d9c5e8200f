// RemixManager: the remix setup scene (scene 2), opened once the release catalogue has
// stored the release to remix under hand_over::kSelectedName. Step 1 shows the remix's title, genre
// and theme (taken from the source release) and carries the source's feats over at no
// cost; step 2 a producer and a studio carousel with their prices; step 3 the summary and
// the button that pays (money and 40 energy, booked as the day's production spending),
// appends the remix to the song table, marks the source release "Remixed" and goes back
// to the phone.
//
// Like the step-by-step song creator, the screen is made of several parts of this one
// class, linked to one another; what they share with the song creator's is StepPart's.
//
// Sections: statics - the part's fields - handlers - building.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/SongReleased.h"
#include "platform/Array.h"
#include "production/StepPart.h"

class RemixManager : public StepPart {
public:
    static constexpr std::int32_t kEnergyCost = 40;
    // The part of a title before its first "<color=" tag, logged; nothing without a tag.
    std::optional<std::string> SubstringKey2(std::string_view text);

    // ------------------------------------------------------------ statics
    struct Statics {
        // Producer and studio positions of the last step 2; unset until one ends.
        std::optional<std::array<std::int32_t, 2>> indexsUpg;
    };

    // ------------------------------------------------------------ the part's fields
    ui::Text* songNameInput = nullptr;  // the remix's title as shown
    ui::Text* GenreText = nullptr;
    ui::Text* ThemeTxt = nullptr;
    RemixManager* ProducerMoneySwitcher = nullptr;
    RemixManager* StudioMoneySwitcher = nullptr;
    RemixManager* RemixManager1 = nullptr;

    // ------------------------------------------------------------ handlers
    void NextMoney2();
    void NextMoney3();
    void PreviousMoney2();
    void PreviousMoney3();
    void TempSongDataSave();
    void MoneySummary();
    void TempMoneyDataSave();
    void SpendMoneySong();
    void CreateSong();

    void UpdateDisplayMoney();
    void LoadAndDisplayMoneyValues() override;
    void CheckFeats();
    void CheckIndexs(int StudioValue);
    void SetTempMoneyData(std::string_view producer, std::string_view studio);

    // ------------------------------------------------------------ building
    // The whole scene: status bar with the wallet, the three steps and the feats panel.
    static void BuildScene(ui::Node& root);

protected:
    void OnEnable() override;
    std::string CannotCreate() override;
    void ProducerSkillRead(std::int32_t skill) override;

private:
    bool PricesLinked() const { return displayTextMoney2 && displayTextMoney3; }
    bool SummaryLinked() const { return producerText && studioText; }
    void StepMoney(int which, int delta);
    void SetUp();
    // The release the remix is made of: the one hand_over::kSelectedName names.
    std::optional<SongReleased> Source(Array<SongReleased>& releases, std::size_t* at = nullptr);
    bool setUp_ = false;
};
