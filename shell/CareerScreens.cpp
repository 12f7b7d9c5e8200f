// The Career tab's screens, section by section, in the order the page shows them.
#include "shell/CareerScreens.h"

#include "core/DistributorIndex.h"
#include "core/LabelDatabase.h"
#include "core/Localization.h"
#include "core/SoftwareIndex.h"
#include "industry/LabelScreen.h"
#include "industry/SubscriptionScreens.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/CareerPage.h"

namespace scenes {

void BuildCareerScreens(CareerPage& page, const std::function<ui::Node&(panels::Panel)>& panel) {
    (void)page;
    (void)panel;
    // Work and money: the job, credit, living costs and donations.

    // Property: homes, cars and merch.

    // On stage: tours and the day's events.

    // The industry: the label, the distributor and the music software.
    {
        Game& game = panel(panels::kLabel).ui().game();
        LabelScreen::Build(panel(panels::kLabel));
        DistributorManager::Build(panel(panels::kDistributor));
        SoftwareManager::Build(panel(panels::kSoftware));
        page.AddSection("Industry", "CareerIndustry", "The industry");
        page.AddEntry("LabelCard", "fa:compact-disc", "CareerLabel", "Record label", "CareerLabelLine", "Offers and your contract",
                      panels::kLabel, [&game](ui::Text& line) {
                          const auto labels = game.Get<LabelDatabase>().LoadLabels();
                          const auto local = [&game](const char* key, const char* english) {
                              return LocalizationCont::UpdateTextStatic(game, key, english).ToString();
                          };
                          if (const LabelData* c = LabelDatabase::FirstSigned(labels)) {
                              line.SetText(Fmt(local("LabelCardSigned", "Signed to {0}"), c->LabelName.ToString()));
                              return;
                          }
                          const std::size_t n = labels.IsNull() ? 0 : labels.Count();
                          line.SetText(n == 0 ? local("LabelCardNone", "No offers yet")
                                              : Fmt(local("LabelCardOffers", "Open offers: {0}"), std::to_string(n)));
                      });
        page.AddEntry("DistributorCard", "fa:globe", "CareerDistributor", "Distributor", "CareerDistributorLine", "", panels::kDistributor,
                      [&game](ui::Text& line) {
                          auto& d = game.Get<DistributorIndex>();
                          d.LoadData();
                          line.SetText(SoftwareManager::NameOf(DistributorManager::kNames, d.IndexDistributor.ToString()));
                      });
        page.AddEntry("SoftwareCard", "fa:sliders", "CareerSoftware", "Music software", "CareerSoftwareLine", "", panels::kSoftware,
                      [&game](ui::Text& line) {
                          auto& s = game.Get<SoftwareIndex>();
                          s.LoadData();
                          line.SetText(SoftwareManager::NameOf(SoftwareManager::kNames, s.IndexSoftware.ToString()));
                      });
    }

    // Artists: relations and feat requests.
}

}  // namespace scenes
