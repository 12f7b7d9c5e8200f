// RemixPicker: the releases offered for a remix.
#include "releases/RemixPicker.h"

#include "core/Kit.h"
#include "core/Panels.h"
#include "core/ScenesController.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"

using album_layout::kWidth;

// Fills the remix list from the saved releases and hands a chosen one on to the remix screens.
// Build makes the panel and its row template. Each Fill then copies pointers to the offered
// releases into offered_ and gives the list their count, and MakeRow and BindRow supply the rows
// from there. The pointers lead into SavedSongs, so offered_ has to be taken again whenever that
// table changes.
void RemixPicker::PopulateSongListREMIX() {
    if (!remixRowTemplate) return;
    Game& g = game();
    if (!SavedSongs.IsNull())
        for (const auto& s : SavedSongs) g.Logger().Info("Release: " + s.SongName.ToString() + " / Remixed: " + s.Remixed.ToString());
    // This comes before SetCount, because BindRow reads offered_ by index and would otherwise meet
    // the previous showing's pointers.
    offered_ = release_lists::Remixable(SavedSongs);
    ui::VirtualList& rows = List();
    auto scope = ui().Building();
    // Every showing binds the rows again, to the table as it is now.
    rows.SetCount(offered_.size());
    if (emptyNote) emptyNote->SetActive(offered_.empty());
}

// Listeners are added here and not in BindRow, so binding a row again never stacks a second one.
// They hold the row's ReleaseRow instead of an index, and so act on the release it shows when
// pressed.
ui::Node& RemixPicker::MakeRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = remixRowTemplate(parent, name);
    ReleaseRow& r = ReleaseRow::Attach(row);
    Game* game = &this->game();
    if (auto* button = row.Get<ui::Button>())
        button->onClick.AddListener([&r, game] {
            // The title is handed over before the panel switches, so the creator finds it when it
            // opens.
            r.LoadedSceneREMIX();
            NextSceneManager::NextSceneSt(*game, panels::kRemixPicker, panels::kRemixCreator);
        });
    if (ui::Node* steps = row.Child("Steps"))
        if (auto* b = steps->Get<ui::Button>())
            b->onClick.AddListener([this, &r] {
                r.LoadedSceneREMIX();
                if (openRemixSetup) openRemixSetup();
            });
    return row;
}

void RemixPicker::BindRow(ui::Node& row, std::size_t index) {
    const SongReleased& s = *offered_.at(index);
    row.Require<ReleaseRow>().Show(s.SongName.ToString(), s.CoverName);
    // texts_ is a member only to keep its storage between binds. It is emptied first so that entry
    // 1 is this row's own release line.
    texts_.clear();
    row.CollectInChildren(texts_);
    if (texts_.size() >= 2)
        texts_[1]->SetText(s.Genre.ToString() + " • " + s.Theme.ToString() + " • " + release_lists::Date(s.ReleaseDate));
    // Decided at each bind: an openRemixSetup assigned after Build shows the control the next time
    // the rows are bound.
    if (ui::Node* steps = row.Child("Steps")) steps->SetActive(static_cast<bool>(openRemixSetup));
}

RemixPicker& RemixPicker::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "RemixPicker");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    auto& m = root.Add<RemixPicker>();
    album_layout::BuildHeader(root, "RemixASong", "Remix a song", [&panel] { panel.SetActive(false); });

    ui::Node& view = kit::Fill(root, "List", theme::kMargin, 0, theme::kMargin, album_layout::kHeader + theme::kSpace2);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap);
    content.Add<ui::VirtualList>().rowHeight = theme::kRowHeight;

    ui::Node& empty = root.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -(album_layout::kHeader + 200)}, {kWidth, 300}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:headphones", 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    ui::Text& line = kit::LocalLabel(empty, "Line", "NothingToRemix", "Release a song first: released songs can be remixed once.",
                                     theme::kBody, theme::kTextSecondary);
    // The icon is 112 high and the line starts at 136, a gap of 24. The line ends at 276, inside
    // the box's 300.
    line.node().Place({0.5f, 1}, {0, -136}, {kWidth, 140}, {0.5f, 1});
    empty.SetActive(false);

    m.contentContainer = &content;
    m.emptyNote = &empty;
    m.remixRowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = album_layout::Row(parent, name);
        const float left = theme::kSpace4;
        album_layout::RowTexts(row, left, theme::kTouch + 2 * theme::kSpace4);
        row.At("Line").Rename("Detail");
        ui::Button& steps = kit::IconButton(row, "Steps", "fa:list-ol", theme::kTouch);
        steps.node().Place({1, 0.5f}, {-theme::kSpace3, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
        // The button on the row itself is the one MakeRow looks for; without it a press on the row
        // would do nothing.
        row.Add<ui::Button>();
        return row;
    };
    return m;
}
