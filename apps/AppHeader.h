// AppHeader: the header every app panel of the phone opens with — back, the app's mark and a
// title in the app's accent — and the accent line under it.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Widgets.h"

namespace app_header {

// From the panel's top to the end of the accent line: what a panel's content starts below.
inline constexpr float kHeight = 108 + 6;

// `key` empty: the title is a brand and shows as it stands; otherwise it is localised with
// `title` as the English default. Returns the header node ("Header": "Back", "Mark", "Name").
ui::Node& Build(ui::Node& panel, float width, float top, const std::string& mark, ui::Color accent, const std::string& key,
                const std::string& title, std::function<void()> back);

}  // namespace app_header
