// MenuKit: what the menu scene's pages share — the page's width and title block, and its
// header with the back control — so the settings and help pages look like the others.
#pragma once

#include <cstddef>

#include "core/Theme.h"
#include "platform/ui/Widgets.h"

namespace scenes::menu_kit {

inline constexpr float kWidth = 1080 - 2 * theme::kMargin;  // a card across the page
inline constexpr float kInner = theme::kSpace4;              // inside a card
inline constexpr float kHeader = 240;                        // a page's title block

// A page's top: the back control ("Header/Back"), the title and, when given, the step under it.
ui::Button& PageHeader(ui::Node& page, const char* titleKey, const char* title, const char* stepKey, const char* step);

// A selector row of a card ("Label", "Prev", "Value", "Next"), row `index` from the card's
// top, with a rule above every row but the first.
struct Stepper {
    ui::Node* row;
    ui::Text* label;
    ui::Button* prev;
    ui::Text* value;
    ui::Button* next;
};
Stepper StepperRow(ui::Node& card, const char* name, const char* key, const char* english, std::size_t index, float height);

}  // namespace scenes::menu_kit
