// The Career tab's screens: each built on its numbered panel and given its card on the page.
#pragma once

#include <functional>

#include "core/Panels.h"
#include "platform/ui/Node.h"

class CareerPage;

namespace scenes {

// `panel` gives the phone scene's numbered panel.
void BuildCareerScreens(CareerPage& page, const std::function<ui::Node&(panels::Panel)>& panel);

}  // namespace scenes
