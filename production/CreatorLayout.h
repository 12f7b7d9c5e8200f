// CreatorLayout: the building blocks the production screens share — carousel cards, the
// summary rows, the foot buttons, a title notice — and their measures on the 1080 canvas.
#pragma once

#include <functional>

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
// Fades a graphic's colour from one to another over a time, a frame at a time; ends at once
// when the graphic's node goes.
ui::Sequence ColorFade(ui::NodeRef ref, ui::Graphic& target, ui::Color from, ui::Color to, float duration);

}  // namespace creator_layout
