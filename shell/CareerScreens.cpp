// The Career tab's screens, section by section, in the order the page shows them.
#include "shell/CareerScreens.h"

#include <algorithm>

#include "core/FeatRequestDatabase.h"
#include "core/Localization.h"
#include "industry/ArtistsManager.h"
#include "industry/FeatsFromArtists.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/CareerPage.h"

namespace scenes {

void BuildCareerScreens(CareerPage& page, const std::function<ui::Node&(panels::Panel)>& panel) {
    // Work and money: the job, credit, living costs and donations.

    // Property: homes, cars and merch.

    // On stage: tours and the day's events.

    // The industry: the label, the distributor and the music software.

    // Artists: relations and feat requests.
    page.AddSection("Artists", "CareerArtists", "Artists");
    ArtistsManager::Build(panel(panels::kRelations));
    page.AddEntry("Relations", "fa:user-group", "RelationsTitle", "Relations", "RelationsLine", "Friends, rivals and invitations",
                  panels::kRelations);
    FeatsFromArtists::Build(panel(panels::kFeatInbox));
    Game* game = &page.node().ui().game();
    page.AddEntry("FeatRequests", "fa:envelope", "FeatRequestsTitle", "Feat requests", nullptr, "", panels::kFeatInbox,
                  [game](ui::Text& line) {
                      const auto requests = game->Get<FeatRequestDatabase>().LoadFeatRequests();
                      const auto open = std::count_if(requests.begin(), requests.end(), FeatsFromArtists::WithoutSong);
                      std::string text = LocalizationCont::UpdateTextStatic(*game, "FeatRequestsOpen", "Open requests: {0}").ToString();
                      if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(open));
                      line.SetText(text);
                  });
}

}  // namespace scenes
