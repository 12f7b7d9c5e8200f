// AlbumList: the album list and its rows.
#include "releases/AlbumList.h"

#include <vector>

#include "core/GalleryManager.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumRules.h"

using album_layout::kWidth;

namespace {

// Shows the saved albums in two sections, those still being assembled as rows and the released
// ones as cover tiles. Build makes the node tree and gives the component its containers and
// templates; each showing of the panel then clears both sections and fills them from the shared
// album list. Pressing a row or a tile first stores that album's name and then switches panel, to
// the editor for an unfinished album and to the statistics for a released one. Tiles start with a
// placeholder cover and load their photo a frame later.
constexpr float kHeading = 72;

ui::Text& Heading(ui::Node& parent, const char* name, const char* key, const char* english) {
    ui::Text& t = kit::LocalLabel(parent, name, key, english, theme::kHeading, theme::kText, ui::TextAnchor::LowerLeft);
    t.bold = true;
    t.node().Add<ui::LayoutElement>().preferredHeight = kHeading;
    return t;
}

}  // namespace

// ---------------------------------------------------------------- the panel

void AlbumList::Shown() {
    // Does the same as the header's back button by hiding the parent panel. The handler is
    // registered under `this`, which is how OnDisable removes it when the list goes away.
    ui().PushBackHandler(this, [this] {
        if (node().Parent()) node().Parent()->SetActive(false);
        return true;
    });
    FillReleased();
    FillAssembling();
}

void AlbumList::OnDisable() { ui().RemoveBackHandlers(this); }

void AlbumList::FillReleased() {
    if (!releasedContainer || !releasedRowTemplate) return;
    // Clearing first keeps a second showing from adding the same tiles again.
    ClearRows(*releasedContainer);
    const auto released = albums::ReleasedNewestFirst(Shared().SavedAlbums);
    auto scope = ui().Building();
    for (std::size_t i = 0; i < released.size(); ++i) {
        const AlbumData& a = *released[i];
        ui::Node& tile = releasedRowTemplate(*releasedContainer, "Tile" + std::to_string(i));
        std::vector<ui::Text*> texts;
        tile.CollectInChildren(texts);
        // Texts are taken by position, 0 for the name and 1 for the year, and are collected before
        // the placeholder adds its initials. A template with fewer than two texts leaves the tile
        // unlabelled.
        if (texts.size() >= 2) {
            texts[0]->SetText(remix::Shown(a.albumName.View()));
            texts[1]->SetText(a.ReleaseDate.ToString("yyyy"));
        }
        // The tile keeps the stored name, not the display form made by remix::Shown, because Open
        // hands this name on to identify the album.
        auto& t = tile.Add<ReleasedAlbumTile>(a.albumName, a.CoverName);
        if (ui::Node* cover = tile.Child("Cover")) {
            // OnEnable starts the photo load only when `cover` is already set.
            t.cover = cover->Get<ui::Image>();
            album_layout::CoverPlaceholder(*cover, a.albumName.ToString(), theme::kDisplay);
        }
        // Capturing the component by reference works because it sits on the same node as the
        // button that calls it.
        if (auto* button = tile.Get<ui::Button>()) button->onClick.AddListener([&t] { t.Open(); });
    }
    // With nothing released the heading disappears too, whereas an empty upper section keeps its
    // heading and shows a note.
    if (releasedHeading) releasedHeading->SetActive(!released.empty());
}

// Mirrors FillReleased for unfinished albums: it needs both a container and a template, clears the
// old rows and fills texts by position, here the name and the album's summary line. The album word
// is looked up once and shared by all rows.
void AlbumList::FillAssembling() {
    if (!contentContainer || !albumRowTemplate) return;
    ClearRows(*contentContainer);
    const auto making = albums::Assembling(Shared().SavedAlbums);
    const std::string word = AlbumWord(game());
    auto scope = ui().Building();
    for (std::size_t i = 0; i < making.size(); ++i) {
        const AlbumData& a = *making[i];
        ui::Node& row = albumRowTemplate(*contentContainer, "Row" + std::to_string(i));
        std::vector<ui::Text*> texts;
        row.CollectInChildren(texts);
        if (texts.size() >= 2) {
            texts[0]->SetText(remix::Shown(a.albumName.View()));
            texts[1]->SetText(albums::AlbumLine(a, word));
        }
        auto& r = row.Add<AlbumRow>(a.albumName);
        if (auto* button = row.Get<ui::Button>()) button->onClick.AddListener([&r] { r.Open(); });
    }
    if (emptyNote) emptyNote->SetActive(making.empty());
}

AlbumList& AlbumList::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "AlbumList");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    auto& m = root.Add<AlbumList>();
    // The game is held as a pointer so that the button's lambda can copy it; the lambda runs long
    // after Build has returned.
    Game* game = &panel.ui().game();

    album_layout::Header header = album_layout::BuildHeader(root, "Albums", "Albums", [&panel] { panel.SetActive(false); });
    ui::Button& create = kit::IconButton(*header.node, "New", "fa:plus", theme::kTouch);
    create.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    create.onClick.AddListener([game] { NextSceneManager::NextSceneSt(*game, panels::kAlbumList, panels::kNewAlbum); });

    ui::Node& view = kit::Fill(root, "List", theme::kMargin, 0, theme::kMargin, album_layout::kHeader);
    ui::Node& content = kit::ScrollColumn(view, theme::kSpace2, {0, 0, 0, theme::kSpace5});
    // The sections take the heights they ask for: a list of rows, a grid of tiles.
    content.Require<ui::LinearLayout>().controlChildHeight = true;
    // Children are created in their order on screen: heading, rows, empty note, released heading,
    // grid.
    Heading(content, "MakingHeading", "AlbumsInTheMaking", "In the making");
    ui::Node& making = content.AddChild("Making");
    auto& column = making.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    column.spacing = theme::kRowGap;
    // The column takes each row's height from the LayoutElement that album_layout::Row adds.
    column.controlChildWidth = column.forceExpandWidth = column.controlChildHeight = true;

    ui::Text& empty = kit::LocalLabel(content, "Empty", "NoAlbumsInTheMaking", "No album in the making. Start one with +.",
                                      theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    empty.node().Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;

    ui::Text& released = Heading(content, "ReleasedHeading", "AlbumsReleased", "Released");
    ui::Node& grid = album_layout::CoverGrid(content, "Released");

    m.contentContainer = &making;
    m.releasedContainer = &grid;
    m.emptyNote = &empty.node();
    m.releasedHeading = &released.node();
    m.albumRowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = album_layout::Row(parent, name);
        const float left = theme::kSpace4 + theme::kRowCover + theme::kSpace3;
        // The right-hand reserve matches the chevron placed below: its 40 units, the margin
        // outside it and a gap before it. The texts are made before the cover and chevron, so
        // title and line come first when FillAssembling collects them.
        album_layout::RowTexts(row, left, theme::kSpace4 + 40 + theme::kSpace3);
        ui::Node& icon = row.AddChild("Cover");
        icon.Place({0, 0.5f}, {theme::kSpace4, 0}, {theme::kRowCover, theme::kRowCover}, {0, 0.5f});
        kit::Card(icon, theme::kRaised).raycastTarget = false;
        kit::Icon(icon, "Icon", "fa:compact-disc", 56, theme::kAccent).node().SetAnchor({0.5f, 0.5f});
        kit::Icon(row, "Chevron", "fa:chevron-right", 40, theme::kTextSecondary).node().Place({1, 0.5f}, {-(theme::kSpace4 + 20), 0}, {40, 40});
        row.Add<ui::Button>();
        return row;
    };
    m.releasedRowTemplate = album_layout::CoverTile;
    return m;
}

// ---------------------------------------------------------------- its rows

void AlbumRow::Open() {
    Game& g = game();
    // The name must be stored before the switch, because the editor works on whichever album is
    // selected.
    AlbumListManager::SaveAlbumPrefs(g, albumName.ToString());
    NextSceneManager::NextSceneSt(g, panels::kAlbumList, panels::kAlbumEditor);
}

void ReleasedAlbumTile::Open() {
    Game& g = game();
    AlbumListManager::SaveAlbumPrefs(g, albumName.ToString());
    NextSceneManager::NextSceneSt(g, panels::kAlbumList, panels::kAlbumStats);
}

// The word "null" in the cover name stands for no cover, so it is skipped like an empty name and
// the placeholder stays. The load starts again each time the tile is enabled.
void ReleasedAlbumTile::OnEnable() {
    if (cover && CoverName != "null" && !CoverName.IsNullOrEmpty()) StartSequence(LoadCover());
}

ui::Sequence ReleasedAlbumTile::LoadCover() {
    // Waiting a frame lets the list appear with its placeholders before photos are loaded.
    co_await ui::NextFrame();
    if (!cover) co_return;
    album_layout::ShowCoverPhoto(game(), *cover, CoverName);
}
