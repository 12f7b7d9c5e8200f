// The Career tab's screens, section by section, in the order the page shows them.
#include "shell/CareerScreens.h"

#include "career/CreditScreen.h"
#include "career/EventManager.h"
#include "career/JobManager.h"
#include "career/TextSwitcher.h"
#include "career/ToursManager.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/CareerPage.h"

namespace scenes {

void BuildCareerScreens(CareerPage& page, const std::function<ui::Node&(panels::Panel)>& panel) {
    // Work and money: the job, credit, living costs and donations.
    {
        Game& game = page.node().ui().game();
        JobManager::Build(panel(panels::kJob));
        CreditScreen::Build(panel(panels::kCredit));
        TextSwitcher::Build(panel(panels::kDonations));
        page.AddSection("WorkMoney", "CareerWorkMoney", "Work and money");
        page.AddEntry("JobCard", "fa:money-bill", "Jobs", "Jobs", nullptr, "", panels::kJob,
                      [&game](ui::Text& line) { line.SetText(JobManager::CardLine(game)); });
        page.AddEntry("CreditCard", "fa:coins", "CreditTitle", "Bank credit", nullptr, "", panels::kCredit,
                      [&game](ui::Text& line) { line.SetText(CreditScreen::CardLine(game)); });
        page.AddEntry("DonationsCard", "fa:heart", "Donations", "Donations", "DonationsLine", "Give to a good cause", panels::kDonations);
    }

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
