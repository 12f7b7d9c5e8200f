// FeatsPanel: the feats panel and its artist picker as the editors of production use them —
// the glue put on an editor's screen, the two panels laid over it and wired to that glue, and
// what an editor asks of them: open the feats panel, close it or the picker, and whether either
// is on screen. The panels are ArtistListManager's, the glue SongsCreatorCont's.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Node;
class Text;
}  // namespace ui

// What an editor asks of the feats panel on it.
class FeatsPanel {
public:
    virtual ~FeatsPanel() = default;
    // Opens the feats panel (the editor's feats button).
    virtual void FeatsOn() = 0;
    // Closes it; refused, with a flash, while the feats take more than the whole song.
    virtual void FeatsOff() = 0;
    // From the artist picker back to the feats panel.
    virtual void ArtistsOff() = 0;
    // Whether the feats panel, or the artist picker, is on screen.
    virtual bool FeatsShown() const = 0;
    virtual bool ArtistsShown() const = 0;
};

namespace feats_panel {

// A workbench's feats line, refreshed with the booked feats when the confirm pays them.
using FeatsLine = std::function<void(const std::string& feat1, const std::string& feat2)>;

struct Setup {
    ui::Text* songName = nullptr;   // workbench: the text that names the draft; its confirm pays the fees
    ui::Text* remixText = nullptr;  // remix editors: the remix's title, to carry the source song's feats
    FeatsLine featsLine;            // a workbench's feats line, which the confirm refreshes
};

// The two panels laid over a screen.
struct Parts {
    ui::Node* featsPanel = nullptr;    // "FeatsPanel"
    ui::Node* artistsPanel = nullptr;  // "ArtistsPanel"
};

// The glue on an editor's screen, to which the panels laid later are wired.
FeatsPanel& Add(ui::Node& screen);
// Lays the feats panel and its artist picker over a screen, both hidden, wired to the glue Add
// made; the editor opens them with FeatsOn().
Parts Build(ui::Node& screen, FeatsPanel& glue, const Setup& setup);

}  // namespace feats_panel
