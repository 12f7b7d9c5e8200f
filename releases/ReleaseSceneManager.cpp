// ReleaseSceneManager: the remix picker.
#include "releases/ReleaseSceneManager.h"

#include <algorithm>

#include "core/Kit.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"

namespace {
constexpr float kWidth = 984;
constexpr float kHeader = 160;
}  // namespace

std::vector<const SongReleased*> ReleaseSceneManager::Remixable(const Array<SongReleased>& songs) {
    std::vector<const SongReleased*> v;
    if (songs.IsNull()) return v;
    for (const auto& s : songs) v.push_back(&s);
    std::stable_sort(v.begin(), v.end(), [](const SongReleased* a, const SongReleased* b) { return a->ReleaseDate > b->ReleaseDate; });
    std::erase_if(v, [](const SongReleased* s) { return s->Remixed == "Remixed"; });
    return v;
}

void ReleaseSceneManager::LoadedSceneREMIX(Game& game, const std::string& title) { game.Prefs().SetString("SelectedName", title); }

void ReleaseSceneManager::OnEnable() {
    ui().PushBackHandler(this, [this] {
        if (node().Parent()) node().Parent()->SetActive(false);
        return true;
    });
    if (!contentContainer || !remixRowTemplate) return;
    SavedSongs = game().Get<ReleasesDatabase>().LoadSongs();
    // Every showing binds the rows again, to the table as it is now.
    PopulateSongListREMIX();
}

void ReleaseSceneManager::OnDisable() { ui().RemoveBackHandlers(this); }

void ReleaseSceneManager::PopulateSongListREMIX() {
    Game& g = game();
    if (!SavedSongs.IsNull())
        for (const auto& s : SavedSongs) g.Logger().Info("Release: " + s.SongName.ToString() + " / Remixed: " + s.Remixed.ToString());
    const auto songs = Remixable(SavedSongs);
    entries_.clear();
    entries_.reserve(songs.size());
    for (const SongReleased* song : songs)
        entries_.push_back({song->SongName.ToString(),
                            song->Genre.ToString() + " • " + song->Theme.ToString() + " • " + song->ReleaseDate.ToString("dd.MM.yyyy")});
    ui::VirtualList& rows = List();
    rows.makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& { return MakeRow(parent, name); };
    rows.bindRow = [this](ui::Node& row, std::size_t i) { BindRow(row, i); };
    auto scope = ui().Building();
    rows.SetCount(entries_.size());
    if (emptyNote) emptyNote->SetActive(entries_.empty());
}

ui::VirtualList& ReleaseSceneManager::List() {
    if (auto* list = contentContainer->Get<ui::VirtualList>()) return *list;
    auto& list = contentContainer->Add<ui::VirtualList>();
    list.rowHeight = theme::kRowHeight;
    return list;
}

std::string ReleaseSceneManager::TitleOf(const ui::Node& row) {
    const auto index = List().IndexOf(row);
    return index && *index < entries_.size() ? entries_[*index].title : std::string();
}

ui::Node& ReleaseSceneManager::MakeRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = remixRowTemplate(parent, name);
    ui::Node* at = &row;
    Game* game = &this->game();
    if (auto* button = row.Get<ui::Button>())
        button->onClick.AddListener([this, game, at] {
            LoadedSceneREMIX(*game, TitleOf(*at));
            NextSceneManager::NextSceneSt(*game, panels::kRemixPicker, panels::kRemixCreator);
        });
    if (ui::Node* steps = row.Child("Steps"))
        if (auto* b = steps->Get<ui::Button>())
            b->onClick.AddListener([this, game, at] {
                LoadedSceneREMIX(*game, TitleOf(*at));
                if (openRemixSetup) openRemixSetup();
            });
    return row;
}

void ReleaseSceneManager::BindRow(ui::Node& row, std::size_t index) {
    const Entry& e = entries_.at(index);
    texts_.clear();
    row.CollectInChildren(texts_);
    if (!texts_.empty()) texts_[0]->SetText(e.title);
    if (texts_.size() >= 2) texts_[1]->SetText(e.detail);
    if (ui::Node* steps = row.Child("Steps")) steps->SetActive(static_cast<bool>(openRemixSetup));
}

ReleaseSceneManager& ReleaseSceneManager::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "RemixPicker");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    auto& m = root.Add<ReleaseSceneManager>();

    ui::Node& header = root.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, kHeader}, {0.5f, 1});
    ui::Button& back = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    back.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    back.onClick.AddListener([&panel] { panel.SetActive(false); });
    ui::Text& title = kit::LocalLabel(header, "Title", "RemixASong", "Remix a song", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 0.5f}, {theme::kTouch + theme::kSpace3, 0}, {kWidth - 2 * (theme::kTouch + theme::kSpace3), 80}, {0, 0.5f});

    ui::Node& view = kit::Fill(root, "List", theme::kMargin, 0, theme::kMargin, kHeader + theme::kSpace2);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap);
    content.Add<ui::VirtualList>().rowHeight = theme::kRowHeight;

    ui::Node& empty = root.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -(kHeader + 200)}, {kWidth, 300}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:headphones", 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    ui::Text& line = kit::LocalLabel(empty, "Line", "NothingToRemix", "Release a song first: released songs can be remixed once.",
                                     theme::kBody, theme::kTextSecondary);
    line.node().Place({0.5f, 1}, {0, -136}, {kWidth, 140}, {0.5f, 1});
    empty.SetActive(false);

    m.contentContainer = &content;
    m.emptyNote = &empty;
    m.remixRowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = parent.AddChild(name);
        row.SetSizeDelta({kWidth, theme::kRowHeight});
        row.Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;
        kit::Card(row);
        const float left = theme::kSpace4;
        const float textWidth = kWidth - left - theme::kTouch - 2 * theme::kSpace4;
        ui::Text& t = kit::Label(row, "Title", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        t.bold = true;
        t.wrap = false;
        t.ellipsis = true;
        t.autoSize = true;
        t.minFontSize = theme::kCaption;
        t.node().Place({0, 0.5f}, {left, 28}, {textWidth, 60}, {0, 0.5f});
        ui::Text& d = kit::Label(row, "Detail", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        d.wrap = false;
        d.autoSize = true;
        d.minFontSize = theme::kTiny;
        d.node().Place({0, 0.5f}, {left, -30}, {textWidth, 50}, {0, 0.5f});
        ui::Button& steps = kit::IconButton(row, "Steps", "fa:list-ol", theme::kTouch);
        steps.node().Place({1, 0.5f}, {-theme::kSpace3, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
        row.Add<ui::Button>();
        return row;
    };
    return m;
}
