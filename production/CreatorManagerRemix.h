// CreatorManagerRemix: the one-screen remix creator (panel 19). Opened for one released song,
// named by hand_over::kSelectedName: a producer and a studio on two carousels, the cost
// summary with the carried feats and the label discount, and the new remix draft — paid for
// with money and 50 energy — that marks its source "Remixed".
//
// Sections: rules - screen state - operations.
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
#include "production/OneScreenCreator.h"

class Game;

class CreatorManagerRemix : public OneScreenCreator<4, 2> {
public:
    // ------------------------------------------------------------ rules
    // The remix's rules (its title, the points, the quality, the costs, the fees) are
    // ProductionRules', CostRules' and RemixTitle's; these are the screen's own.
    static constexpr std::int32_t kEnergyCost = 50;
    enum Carousel { kProducer = 0, kStudio = 1 };

    // "Genre  /  Theme", two blanks each side of the slash.
    static std::string GenreThemeLine(const SongReleased& source);

    // ------------------------------------------------------------ statics
    struct Statics {
        std::array<int, 2> indexsUpg{};  // producer, studio, as the last TotalCosts saw them
    };

    // ------------------------------------------------------------ screen state
    std::array<ui::Text*, 2> displayText{};       // producer, studio
    std::array<ui::Text*, 2> displayTextMoney{};  // producer, studio prices
    std::array<ui::Text*, 4> costsText{};         // producer, studio, feats, total
    ui::Text* SongNameTxt = nullptr;
    ui::Text* GenreThemeTxt = nullptr;
    ui::Node* SongTitleExists = nullptr;  // kept hidden: a remix's title is never typed
    ui::Node* SceneList = nullptr;        // hidden when a remix is created
    std::int32_t prodPoints = 0;
    std::int32_t studioPoints = 0;  // the chosen studio's points, set by TotalCosts
    std::int32_t Arrange = 0;
    std::int32_t Mastering = 0;
    std::array<int, 2> currentIndex{};
    std::array<int, 2> moneyIndex{};
    Text NameArtist;
    std::vector<std::string> amounts2, amounts3, amountsMoneyProducer, amountsMoneyStudio;
    std::int32_t AllCosts = 0;
    std::optional<SongReleased> Song;  // the source song; none when hand_over::kSelectedName names no release
    std::optional<LabelData> Label;
    Array<SongReleased> SavedSongs;

    // Extras of this layout: the quality the remix will start at, a note shown when the song
    // to remix cannot be found.
    ui::Text* qualityText = nullptr;
    ui::Node* missingNote = nullptr;
    ui::Button* createButton = nullptr;

    // ------------------------------------------------------------ operations
    void Next(int i);
    void Previous(int i);
    void TotalCosts() override;
    void CreateSong();
    // Back to the list of songs that can be remixed.
    void Close() override;

    static CreatorManagerRemix& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CheckFeats();
    void CheckLabel();
    void CheckIndexs(int StudioValue, int prodValue);
    void ApplyMyUpg(int carousel);
    void UpdateDisplayMoney(int carousel);
    void Turn(int i, int delta);
    std::int64_t PriceOf(int carousel) const;
    std::int32_t SourcePoints() const;

    std::int32_t homeStudioShown_ = 0;  // the home studio's rating as points, taken when shown
};
