// The Career tab's screens, section by section, in the order the page shows them.
#include "shell/CareerScreens.h"

#include "shell/CareerPage.h"

namespace scenes {

void BuildCareerScreens(CareerPage& page, const std::function<ui::Node&(panels::Panel)>& panel) {
    (void)page;
    (void)panel;
    // Work and money: the job, credit, living costs and donations.

    // Property: homes, cars and merch.

    // On stage: tours and the day's events.

    // The industry: the label, the distributor and the music software.

    // Artists: relations and feat requests.
}

}  // namespace scenes
