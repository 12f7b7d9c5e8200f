// CreatorLayout: the building blocks the production screens share — the step headers and
// pages, carousel cards, the summary rows, the foot buttons, a title notice, the way back
// through the feats panels, a scene of their own — and their measures on the 1080 canvas.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/Kit.h"
#include "core/Theme.h"

#include "platform/ui/Widgets.h"

class CreatorSteps;
class FeatsPanel;
class Game;
class Wallet;

namespace creator_layout {

inline constexpr float kWidth = 984;
inline constexpr float kHeader = 236;
inline constexpr float kCarousel = 232;
inline constexpr float kProductionCarousel = 280;
inline constexpr float kInner = 32;
inline constexpr float kRow = 84;

// What the refusals of the step-by-step creators flash on their own rows: from dark red back
// to the money row's grey or the energy row's blue.
inline const ui::Color kFlashRed{0.588f, 0, 0, 1};
inline const ui::Color kMoneyRest{0.588f, 0.588f, 0.588f, 1};
inline const ui::Color kEnergyRest{0.35686275f, 0.5568628f, 0.92941177f, 1};

// A creator's title with its three step bars and the "Step n of 3" line under them.
struct StepHeader {
    std::array<ui::Image*, 3> bars{};
    ui::Text* line = nullptr;
};
StepHeader BuildStepHeader(ui::Node& parent, const char* titleKey, const char* english);
// Lights the bars up to the step and writes the line from the localised pattern.
void ShowStep(Game& game, const StepHeader& header, int step);
// A step's page, opaque over the step below it, its header showing its step each time it shows.
ui::Node& StepPage(ui::Node& parent, int step, const char* titleKey, const char* english);
// The page's body, below its header.
ui::Node& StepBody(ui::Node& page);

// Esc on an editor with feats panels: the artist picker goes back to the feats panel, the
// feats panel closes (refused while the feats take more than the whole song). False when
// neither is open, so the editor's own step back comes next.
bool BackThroughFeats(FeatsPanel* cont);

// Esc on the step-by-step creators: the feats panels first, then step 3 to step 2, step 2 to
// step 1, and from step 1 the creator closes.
class StepsBack : public ui::Component {
public:
    CreatorSteps* cont = nullptr;
    FeatsPanel* feats = nullptr;
    std::array<ui::Node*, 3> steps{};
    std::function<void()> close;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A scene of its own (the remix setup, a workbench opened as a scene): a status bar with the
// screen's name, the wallet's chips and, when `back` is set, a cancel button; returns the area
// below the bar.
ui::Node& OwnScene(ui::Node& root, const char* areaName, const char* titleKey, const char* english, std::function<void()> back);

using kit::WhenHidden;

struct CarouselParts {
    ui::Text* label = nullptr;
    ui::Text* price = nullptr;
    ui::Button* next = nullptr;
    ui::Button* prev = nullptr;
};

ui::Text& Caption(ui::Node& parent, const char* key, const char* english);
// A card with its caption, the choice in the middle and an arrow on each side.
CarouselParts CarouselCard(ui::Node& page, const char* name, float top, const char* key, const char* english, bool withPrice);
// A notice under the title field, shown for a moment when a title is refused. Without a key
// its text is the screen's to set.
ui::Node& Notice(ui::Node& page, const char* name, float top, const char* key, const char* english);
// A new song's title card at the top of its first page: the field with its hint, and under it
// the notices of a taken title and of one with characters a title cannot hold.
struct TitleCard {
    ui::InputField* input = nullptr;
    ui::Text* hint = nullptr;
    ui::Node* exists = nullptr;
    ui::Node* invalid = nullptr;
};
TitleCard BuildTitleCard(ui::Node& page);
inline constexpr float kBelowTitle = 232 + 16 + 88 + 16;  // where the cards under the title card start
// One line of the summary: a caption on the left, its amount on the right.
ui::Text& SummaryRow(ui::Node& card, const char* name, float top, const char* key, const char* english, bool strong = false);
// Below the last cost row (whose top is given): a line, then the total in the money colour;
// top moves on to where the next row goes.
ui::Text& TotalRow(ui::Node& card, float& top);
// The two buttons at the foot of a page: back on the left (side -1), on on the right (1), or on alone (0).
ui::Button& FootButton(ui::Node& page, const char* name, const char* key, const char* english, bool primary, int side);
// The step-by-step creators' production carousels: a card per row, one under another, each
// with a name part of its own (its labels, its own-option label refreshed from itself); the
// arrows step the name part and the price part together, as the two must stay in line.
template <class Part>
struct PriceRow {
    const char* name;
    const char* key;
    const char* english;
    std::vector<std::string> labels;
    void (Part::*next)();
    void (Part::*prev)();
};
template <class Part, std::size_t N>
std::array<ui::Text*, N> PriceCarousels(ui::Node& body, Part& prices, const std::array<PriceRow<Part>, N>& rows, Part* Part::*selfLink) {
    std::array<ui::Text*, N> priceTexts{};
    for (std::size_t k = 0; k < N; ++k) {
        const PriceRow<Part>& r = rows[k];
        const CarouselParts parts = CarouselCard(body, r.name, static_cast<float>(k) * (kProductionCarousel + theme::kCardGap), r.key,
                                                 r.english, true);
        auto& carousel = parts.label->node().Parent()->template Add<Part>();
        carousel.amounts = r.labels;
        carousel.displayText = parts.label;
        carousel.upgradeManager = true;
        carousel.*selfLink = &carousel;
        priceTexts[k] = parts.price;
        const auto next = r.next, prev = r.prev;
        parts.next->onClick.AddListener([&carousel, &prices, next] {
            carousel.Next();
            (prices.*next)();
        });
        parts.prev->onClick.AddListener([&carousel, &prices, prev] {
            carousel.Previous();
            (prices.*prev)();
        });
    }
    return priceTexts;
}

// "Add feats" under the summary card, whose top edge is given.
ui::Button& FeatsButton(ui::Node& page, float top);

// The one-screen creators' summary page: a card with a row per price, the feats, the total,
// the energy the draft takes and the quality it would start at; the feats button under it;
// back and create at the foot; and the feats panel over the page (carrying a remix's source
// feats when its title is given), which runs `refresh` whenever it closes.
struct CostRow {
    const char* name;
    const char* key;
    const char* english;
};
struct SummaryPage {
    std::vector<ui::Text*> costs;  // the price rows, then the feats, then the total
    ui::Text* quality = nullptr;
    ui::Button* back = nullptr;
    ui::Button* create = nullptr;
    FeatsPanel* cont = nullptr;
    ui::Node* featsPanel = nullptr;
    ui::Node* artistsPanel = nullptr;
};
SummaryPage BuildSummaryPage(ui::Node& page, const std::vector<CostRow>& prices, std::int32_t energyCost, const char* createKey,
                             const char* createEnglish, ui::Text* remixTitle, std::function<void()> refresh);
// The quality a draft would start at: one decimal, in its colour band.
void ShowStartingQuality(ui::Text* text, float quality);

// A carousel arrow's pop when pressed (1.35 times over 0.08 s from its rest), and all the
// arrows put back at rest (a pop cut short by hiding the screen would leave one enlarged).
void PopArrow(ui::Component& owner, ui::Button* arrow, ui::Vec3 scale, ui::Vec3 rest);
void RestArrows(std::span<ui::Button* const> arrows, std::span<const ui::Vec3> rest, ui::Vec3 scale);
// A creator's pages: the one on show (1 up; 0 when none is), and showing one alone.
int PageShown(std::span<ui::Node* const> pages);
void ShowOnly(std::span<ui::Node* const> pages, int page);
// A one-screen creator's refusal: the status bar flashes what is short, money first. True
// when anything is short.
bool RefuseShort(Wallet& wallet, bool moneyShort, bool energyShort);

// The workbenches' delete control at the foot of the screen, outlined in the warning colour;
// returns its caption (the press count goes there) and sets its button.
ui::Text& DeleteControl(ui::Node& root, ui::Button*& button);

// The shared colour flash (Animations::ColorFade); ends at once when the graphic's node goes.
ui::Sequence ColorFade(ui::NodeRef ref, ui::Graphic& target, ui::Color from, ui::Color to, float duration);

}  // namespace creator_layout
