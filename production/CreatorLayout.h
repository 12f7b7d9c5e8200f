// CreatorLayout: the building blocks the production screens share — carousel cards, the
// summary rows, the foot buttons, a title notice — and their measures on the 1080 canvas.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/Theme.h"

#include "platform/ui/Widgets.h"

namespace creator_layout {

inline constexpr float kWidth = 984;
inline constexpr float kHeader = 236;
inline constexpr float kCarousel = 232;
inline constexpr float kProductionCarousel = 280;
inline constexpr float kInner = 32;
inline constexpr float kRow = 84;

// Runs a callback each time its node is hidden.
class WhenHidden : public ui::Component {
public:
    explicit WhenHidden(std::function<void()> f) : f_(std::move(f)) {}

protected:
    void OnDisable() override {
        if (f_) f_();
    }

private:
    std::function<void()> f_;
};

struct CarouselParts {
    ui::Text* label = nullptr;
    ui::Text* price = nullptr;
    ui::Button* next = nullptr;
    ui::Button* prev = nullptr;
};

ui::Text& Caption(ui::Node& parent, const char* key, const char* english);
// A card with its caption, the choice in the middle and an arrow on each side.
CarouselParts CarouselCard(ui::Node& page, const char* name, float top, const char* key, const char* english, bool withPrice);
// A notice under the title field, shown for a moment when a title is refused.
ui::Node& Notice(ui::Node& page, const char* name, float top, const char* key, const char* english);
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

// The workbenches' delete control at the foot of the screen, outlined in the warning colour;
// returns its caption (the press count goes there) and sets its button.
ui::Text& DeleteControl(ui::Node& root, ui::Button*& button);

// Fades a graphic's colour from one to another over a time, a frame at a time; ends at once
// when the graphic's node goes.
ui::Sequence ColorFade(ui::NodeRef ref, ui::Graphic& target, ui::Color from, ui::Color to, float duration);

}  // namespace creator_layout
