// The Career tab's screens, section by section, in the order the page shows them.
#include "shell/CareerScreens.h"

#include "career/EventManager.h"
#include "career/ToursManager.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/CareerPage.h"

namespace scenes {

void BuildCareerScreens(CareerPage& page, const std::function<ui::Node&(panels::Panel)>& panel) {
    // Work and money: the job, credit, living costs and donations.

    // Property: homes, cars and merch.

    // On stage: tours and the day's events.
    {
        ToursManager::Build(panel(panels::kTours));
        ui::Node& eventsPanel = panel(panels::kEvents);
        ui::Node& detailPanel = panel(panels::kEventDetail);
        EventManager::BuildList(eventsPanel, detailPanel);
        EventManager::BuildDetail(detailPanel, eventsPanel);
        Game& game = page.node().ui().game();
        page.AddSection("OnStage", "CareerOnStage", "On stage");
        page.AddEntry("Tours", "fa:globe", "ToursTitle", "Tours", nullptr, "", panels::kTours,
                      [&game](ui::Text& line) { line.SetText(ToursManager::StatusLine(game)); });
        ui::Text& badge = page.AddEntry("Events", "fa:calendar", "EventsTitle", "Today's events", nullptr, "", panels::kEvents,
                                        [&game](ui::Text&) { EventManager::UpdateEventsText(game); });
        auto scope = page.node().ui().Building();
        badge.node().Add<EventManager>().AmountEventsText = &badge;
    }

    // The industry: the label, the distributor and the music software.

    // Artists: relations and feat requests.
}

}  // namespace scenes
