// FeatsPanel: the feats panel and its artist picker on an editor of production.
#include "industry/FeatsPanel.h"

#include "industry/ArtistListManager.h"
#include "industry/SongsCreatorCont.h"
#include "platform/ui/Node.h"

namespace feats_panel {

FeatsPanel& Add(ui::Node& screen) { return screen.Add<SongsCreatorCont>(); }

Parts Build(ui::Node& screen, FeatsPanel& glue, const Setup& setup) {
    const ArtistListManager::Panels panels = ArtistListManager::Build(screen, dynamic_cast<SongsCreatorCont&>(glue), setup);
    return {panels.featsPanel, panels.artistsPanel};
}

}  // namespace feats_panel
