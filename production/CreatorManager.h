// CreatorManager: the one-screen song creator (panel 10). Three pages — title, genre and
// theme; the production carousels (lyrics, producer, studio); the cost summary with the
// feats and the label discount — and the new draft, paid for with money and 60 energy.
//
// Sections: the screen's constants - statics shared by the run - the component.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LabelData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"
#include "production/CreatorLayout.h"
#include "production/OneScreenCreator.h"

class Game;

class CreatorManager : public OneScreenCreator<10, 3> {
public:
    // ------------------------------------------------------------ rules
    // The song's rules (the title check, the points, the costs, the fees, the draft) are
    // ProductionRules' and CostRules'; these are the screen's own.
    static constexpr std::int32_t kEnergyCost = 60;

    // The carousels, in the order of currentIndex and of the arrows (2i next, 2i + 1 previous).
    enum Carousel { kGenre = 0, kTheme = 1, kLyrics = 2, kProducer = 3, kStudio = 4 };

    // ------------------------------------------------------------ statics
    struct Statics {
        std::array<int, 3> indexsUpg{};  // lyrics, producer, studio, as the last TotalCosts saw them
    };

    // ------------------------------------------------------------ screen state
    std::array<ui::Text*, 5> displayText{};       // genre, theme, lyrics, producer, studio
    std::array<ui::Text*, 3> displayTextMoney{};  // lyrics, producer, studio prices
    std::array<ui::Text*, 5> costsText{};         // lyrics, producer, studio, feats, total
    ui::InputField* songNameInput = nullptr;
    ui::Node* SongTitleExists = nullptr;   // shown for 3 s when the title is taken
    ui::Node* SongTitleInvalid = nullptr;  // shown for 3 s when the title has characters a title cannot hold
    ui::Node* SceneList = nullptr;         // hidden when a song is created
    std::int32_t prodPoints = 0;
    std::int32_t lyricsPoints = 0;
    std::int32_t ghostwriterPoints = 0;
    std::int32_t producerPoints = 0;
    std::int32_t studioPoints = 0;
    std::int32_t voicePoints = 0;
    std::array<int, 5> currentIndex{};
    std::array<int, 3> moneyIndex{};
    Text NameArtist;
    std::vector<std::string> amountsGenres, amountsThemes;
    std::vector<std::string> amounts1, amounts2, amounts3;  // lyrics, producer, studio labels
    std::vector<std::string> amountsMoneyLyrics, amountsMoneyProducer, amountsMoneyStudio;
    std::int32_t AllCosts = 0;
    Array<SongReleased> SavedSongs;
    std::optional<LabelData> Label;

    // Extras of this layout: the step header, the summary's quality line.
    creator_layout::StepHeader stepHeader;
    ui::Text* qualityText = nullptr;

    // ------------------------------------------------------------ operations
    void Next(int i);
    void Previous(int i);
    void NextScene2();
    void TotalCosts() override;
    void CreateSong();
    void Close() override;

    // Lays the creator out on its panel (filling it) and returns its component.
    static CreatorManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowPage(int page) override;

private:
    void CheckLabel();
    void Turn(int i, int delta);
    void CheckIndexs(int ProdValue, int LyricsValue, int StudioValue);
    void ApplyMyUpg(int carousel);
    void UpdateDisplay(int carousel, const std::vector<std::string>& labels);
    void UpdateDisplayMoney(int carousel, int priceSlot, const std::vector<std::string>& labels, const std::vector<std::string>& prices);
    void ShowAllLabels();
    void ShowNotice(ui::Node* notice);
    void ColorFlash(ui::Graphic& target, ui::Color from, ui::Color to, float duration);
    void FinishFlashes();
    const std::vector<std::string>& Labels(int carousel) const;
    std::int64_t PriceOf(int slot) const;
    float PreviewQuality() const;

    long noticeSequence_ = 0;
    struct Flash {
        ui::NodeRef node;
        ui::Graphic* graphic;
        ui::Color target;
    };
    std::vector<Flash> flashes_;
};
