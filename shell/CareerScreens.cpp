// The Career tab's screens, section by section, in the order the page shows them.
#include "shell/CareerScreens.h"

#include "career/CreditScreen.h"
#include "career/JobManager.h"
#include "career/TextSwitcher.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/CareerPage.h"

namespace scenes {

void BuildCareerScreens(CareerPage& page, const std::function<ui::Node&(panels::Panel)>& panel) {
    (void)page;
    (void)panel;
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

    // The industry: the label, the distributor and the music software.

    // Artists: relations and feat requests.
}

}  // namespace scenes
