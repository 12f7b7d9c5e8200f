// SinglesGrid: the released singles' grid.
#include "releases/SinglesGrid.h"

#include <vector>

#include "core/Kit.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumListManager.h"

// Rebuilds the grid of released singles each time it is filled: the old tiles go, and every single
// gets a tile with its title, cover, year and a press that opens its release. Build lays out the
// panel once and sets the container, the note and the tile template that Fill depends on. Without
// a template Fill returns before it clears anything.
void SinglesGrid::Fill() {
    if (!singlesRowTemplate) return;
    ClearRows(*contentContainer);
    const auto singles = release_lists::Singles(SavedSongs);
    auto scope = ui().Building();
    std::vector<ui::Text*> texts;
    for (std::size_t i = 0; i < singles.size(); ++i) {
        const SongReleased& s = *singles[i];
        ui::Node& tile = singlesRowTemplate(*contentContainer, "Tile" + std::to_string(i));
        // The ReleaseRow sits on the tile beside the button, so the reference the listener keeps
        // lasts as long as the button does.
        ReleaseRow& row = ReleaseRow::Attach(tile);
        row.Show(s.SongName.ToString(), s.CoverName);
        // One vector serves all tiles, so it is emptied for each; otherwise entry 1 would stay the
        // first tile's year.
        texts.clear();
        tile.CollectInChildren(texts);
        if (texts.size() >= 2) texts[1]->SetText(release_lists::Year(s.ReleaseDate));
        tile.Require<ui::Button>().onClick.AddListener([&row] { row.LoadedRelease2(0); });
    }
    if (emptyNote) emptyNote->SetActive(singles.empty());
}

SinglesGrid& SinglesGrid::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "SinglesGrid");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    auto& m = root.Add<SinglesGrid>();
    album_layout::BuildHeader(root, "Singles", "Singles", [&panel] { panel.SetActive(false); });

    ui::Node& view = kit::Fill(root, "List", theme::kMargin, 0, theme::kMargin, album_layout::kHeader);
    ui::Node& content = kit::ScrollColumn(view, 0, {0, 0, 0, theme::kSpace5});
    // The scrolling column has one child, the grid, and sets that child's height.
    content.Require<ui::LinearLayout>().controlChildHeight = true;
    ui::Node& grid = album_layout::CoverGrid(content, "Grid");

    ui::Node& empty = root.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -(album_layout::kHeader + 200)}, {album_layout::kWidth, 300}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:music", 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    ui::Text& line = kit::LocalLabel(empty, "Line", "NoSinglesYet", "No single is out yet. Release a song from its workbench.",
                                     theme::kBody, theme::kTextSecondary);
    line.node().Place({0.5f, 1}, {0, -136}, {album_layout::kWidth, 140}, {0.5f, 1});
    empty.SetActive(false);

    // The container is the grid and not the scrolling column, so ClearRows removes the tiles and
    // leaves the grid itself in place.
    m.contentContainer = &grid;
    m.emptyNote = &empty;
    m.singlesRowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& tile = album_layout::CoverTile(parent, name);
        album_layout::CoverPlaceholder(tile.At("Cover"), "", theme::kDisplay);
        return tile;
    };
    return m;
}
