// StepPart: what the parts of the two step-by-step creators share — a carousel of names, the
// title record carried between the steps, the producer and studio prices, the summary's feats,
// total and wallet rows, the label's studio, and the payment that refuses on the summary's own
// rows. SwitcherManager (a song) and RemixManager (a remix) are its two kinds.
//
// Sections: the part's fields - handlers - what the kinds share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FeatHandOver.h"
#include "core/SongData.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"
#include "production/CreatorLayout.h"
#include "production/TempSongData.h"

class CreatorSteps;
class FeatsPanel;

class StepPart : public ui::Component {
public:
    // ------------------------------------------------------------ the part's fields
    std::vector<std::string> amounts;  // this carousel's names
    std::vector<std::string> amountsMoneyProducer, amountsMoneyStudio;
    int currentIndex = 0;
    int currentIndexMoney2 = 0, currentIndexMoney3 = 0;  // producer and studio price positions
    bool upgradeManager = false;  // stepping this carousel refreshes its own-option label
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
    ui::Text* walletMoneyText = nullptr;  // the player's money on the summary
    std::int64_t featsCost = 0;
    std::int32_t totalAmountInt = 0;
    std::int32_t studioPoints = 0;
    std::int32_t prodPoints = 0, lyricsPoints = 0;  // the skills the own options show
    Text NameArtist;
    std::string createDate;
    bool MoneyCheck = false;  // true after the last payment was refused; blocks the creation
    float colorChangeDuration = 1.0f;
    ui::Color targetColor = creator_layout::kFlashRed;
    ui::Color originalColor = creator_layout::kMoneyRest;
    ui::Color originalColor2 = creator_layout::kEnergyRest;
    std::optional<TempSongData> tempSongData;
    std::optional<TempMoneyData> tempMoneyData;

    // ------------------------------------------------------------ handlers
    void Next();
    void Previous();
    void UpdateDisplay();
    std::string GetCurrentValue() const;
    // The own option's label of a producer or studio carousel at position 0, with the skills
    // and the home studio as they are now (a song's lyrics carousel too).
    void NextUpdate();
    // The label's studio on the studio carousel while a contract is signed.
    void CheckLabel();
    void SetTempSongData(std::string_view title, std::string_view genre, std::string_view theme);
    // The summary's prices, feats and sum as the last step 2 left them.
    virtual void LoadAndDisplayMoneyValues() = 0;
    // The total after the label discount, and its text.
    void UpdateTotalAmountText();

    // ------------------------------------------------------------ building
    // Step 3 on a step page: the summary card (the price rows, lyrics first for a song, the
    // feats, the total, the player's money and the energy the draft takes), the feats button,
    // back and create at the foot, and the feats panel over the page, which brings the summary
    // up to date whenever it closes. Returns the create button.
    struct SummaryStep {
        const char* createKey;
        const char* createEnglish;
        bool lyrics;
        std::int32_t energyCost;
        ui::Text* remixTitle = nullptr;  // a remix's title, for the feats panel to carry its source's feats
    };
    static ui::Button& BuildSummary(ui::Node& page, StepPart& summary, CreatorSteps& cont, FeatsPanel& feats, const SummaryStep& step,
                                    ui::Text** lyricsText);

protected:
    void OnDisable() override;
    void OnDestroy() override;

    // Fresh records, the title record filled from what step 1 carried.
    void CarryIn();
    // The summary's feats line and featsCost: the two fees when a first feat is set, else none.
    void ShowFeatsCost();
    // The player's money on the summary.
    void ShowWallet();
    // The payment: nothing when the part says why it cannot create; then money (also at a
    // total of 0), then energy, a refusal fading the summary's own rows; else the total is
    // paid, booked as production spending and the energy taken. MoneyCheck says whether it
    // was refused.
    void Pay(std::int32_t energyCost, const char* what);
    // Why the draft cannot be made now, or empty when it can.
    virtual std::string CannotCreate() = 0;
    // The feats of the new draft, kept under the title's own keys too (the workbench removes
    // them with the song), and their fees as the roster lists them.
    struct Feats {
        FeatHandOver handOver;
        std::int64_t fee1 = 0, fee2 = 0;
    };
    Feats TakeFeats(const std::string& title);
    // Today, kept under the title's "_DateIndex" too.
    DateTime StampDate(const std::string& title);
    // The new draft of the carried title, genre and theme with its feats and the given values.
    SongData CarriedDraft(bool remix, const Feats& feats, float quality, std::vector<std::int32_t> points,
                          std::vector<std::int32_t> indexes, DateTime created) const;
    // Keeps the paid draft; a table that cannot be written gives back what it cost, drops the
    // title's keys and keeps the step (MoneyCheck), with the error line naming `what`.
    bool KeepPaid(SongData draft, const std::string& title, std::int32_t energyCost, const char* what);
    // The skill the own producer option shows was just read; a kind may log it.
    virtual void ProducerSkillRead(std::int32_t) {}

    float sum_ = 0;  // the summary's sum before the discount
};
