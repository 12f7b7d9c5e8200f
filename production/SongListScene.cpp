// SongListScene: the song list.
#include "production/SongListScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/ColorsManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "core/SongDataManager.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

namespace {

constexpr float kWidth = 984;
constexpr float kHeader = 160;
constexpr float kBadgeWidth = 136;
constexpr float kBadgeHeight = 80;
constexpr float kSceneButton = theme::kTouch;
const ui::Color kOnBand = theme::kBackground;  // the figure on its bright band colour
// The empty list's two lines: nothing written yet, or nothing in progress with songs out (named
// by the Music tab's caption and its released-songs card's).
constexpr const char* kEmptyKey = "NoSongsInList";
constexpr const char* kEmptyEnglish = "No songs yet. Your first hit starts here.";
constexpr const char* kReleasedKey = "NoDraftsSongsOut";
constexpr const char* kReleasedEnglish = "No songs in progress. Your released songs are on the Music tab, under Released songs.";

}  // namespace

// ---------------------------------------------------------------- rules

std::string SongListScene::DetailLine(const SongData& song, const std::string& singleWord) {
    // The stored marker "%singlestatus%" is replaced by the translated word; other statuses are
    // shown as they are. Feat2 is looked at only when Feat1 is filled, so a single with both reads
    // "Single • 2 feats • " followed by its creation date.
    std::string line = song.albumStatus == "%singlestatus%" ? singleWord : song.albumStatus.ToString();
    line += " • ";
    if (!song.Feat1.IsNullOrEmpty()) line += song.Feat2.IsNullOrEmpty() ? "1 feat • " : "2 feats • ";
    line += song.CreateDate.ToString("dd.MM.yyyy");
    return line;
}

std::string SongListScene::QualityText(float songOVR) {
    return NumberFormat::Format(NumberFormat::Round(static_cast<double>(songOVR), 1), "0.#");
}

// Counts whole tenths and rounds down, unlike QualityText. A quality of 6.47 is band 64 although
// its badge reads "6.5", so the colour changes only once the next tenth is really reached.
int SongListScene::QualityBand(float songOVR) {
    const double v = std::floor(static_cast<double>(songOVR) * 10.0);
    if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<int>::max() : 0;  // NaN and -inf read as the lowest band
    // Clamped while still a double, because converting a value outside the range of int is
    // undefined behaviour.
    return static_cast<int>(std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// ---------------------------------------------------------------- the screen

void SongListScene::OnEnable() {
    // Back hides the parent, the panel that Build was given, and not just this node; the header's
    // back button hides the same panel. Returning true reports the press as handled.
    ui().PushBackHandler(this, [this] {
        if (node().Parent()) node().Parent()->SetActive(false);
        return true;
    });
    // A part that is not linked loads nothing, so loaded_ stays false and SaveSongs will not
    // write.
    if (!contentContainer || !rowTemplate) return;
    game().Get<SongDataManager>().LoadSongsFromFile();
    loaded_ = true;
    // Every showing binds the rows again, to the table as it is now.
    PopulateSongList();
}

// A hidden list must not go on answering the back key; OnEnable registers the handler again at the
// next showing.
void SongListScene::OnDisable() { ui().RemoveBackHandlers(this); }

// Hiding the list does not save; the table is written when the screen is destroyed.
void SongListScene::OnDestroy() {
    ui().RemoveBackHandlers(this);
    SaveSongs();
}

void SongListScene::SaveSongs() {
    // Only a list this screen has loaded is written back: it may otherwise be another slot's.
    if (loaded_) game().Get<SongDataManager>().SaveSongsToFile();
}

// The virtual list is set to zero rows first, so that it no longer counts on nodes about to be
// destroyed. The children then go from last to first, which keeps the remaining positions valid
// even if a destroyed child leaves the list at once.
void SongListScene::ClearContentContainer(ui::Node& container) {
    if (auto* list = container.Get<ui::VirtualList>()) list->SetCount(0);
    for (std::size_t i = container.ChildCount(); i > 0; --i) container.ChildAt(i - 1).Destroy();
}

// Reuses the list Build has put on the container and adds one only if it is absent.
// contentContainer must be set, which OnEnable checks before it fills the list.
ui::VirtualList& SongListScene::List() {
    if (auto* list = contentContainer->Get<ui::VirtualList>()) return *list;
    auto& list = contentContainer->Add<ui::VirtualList>();
    list.rowHeight = theme::kRowHeight;
    return list;
}

// Pointers are sorted instead of the songs, so the saved table keeps its own order. The newest
// song comes first, and songs with equal dates stay in table order. The pointers are used only
// until the copies below are made.
void SongListScene::PopulateSongList() {
    const auto& list = game().Get<SongDataManager>().songsList;
    std::vector<const SongData*> songs;
    if (!list.IsNull())
        for (const auto& s : list) songs.push_back(&s);
    std::stable_sort(songs.begin(), songs.end(), [](const SongData* a, const SongData* b) { return a->CreateDate > b->CreateDate; });

    const Array<Text>& general = LocalizationLoader::GeneralLocal(game());
    // The word for a single is the first entry of the general texts; without loaded texts the
    // English word is used.
    const std::string single = general.IsNull() || general.Length() == 0 ? "Single" : general[0].ToString();

    // The drafts as the table stands now: a row shown later shows the same.
    singleWord_ = single;
    shown_.clear();
    shown_.reserve(songs.size());
    for (const SongData* song : songs) {
        // Only the fields that the rows and their buttons use are copied. A row that is to show
        // anything more, such as Remixed, needs that field copied here as well, or it would read
        // an empty value.
        SongData& s = shown_.emplace_back().song;
        s.songName = song->songName;
        s.genre = song->genre;
        s.theme = song->theme;
        s.albumStatus = song->albumStatus;
        s.Feat1 = song->Feat1;
        s.Feat2 = song->Feat2;
        s.SongOVR = song->SongOVR;
        s.CreateDate = song->CreateDate;
    }

    // shown_ and both callbacks are in place before SetCount, because rows may be made and bound
    // from then on and BindRow reads shown_.
    ui::VirtualList& rows = List();
    rows.makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& { return MakeRow(parent, name); };
    rows.bindRow = [this](ui::Node& row, std::size_t i) { BindRow(row, i); };
    auto scope = ui().Building();
    rows.SetCount(shown_.size());
    if (emptyNote) emptyNote->SetActive(shown_.empty());
    if (shown_.empty()) ShowEmptyLine();
}

// Chooses between the two lines for an empty list. The key and its English text are changed as a
// pair, and UpdateText then puts the new line on the screen.
void SongListScene::ShowEmptyLine() {
    if (!emptyLine) return;
    Game& g = game();
    auto& releases = g.Get<ReleasesDatabase>();
    // The file is looked for first, so the releases are loaded only when there is a table to read.
    const bool out = tables::TableExists(g, releases.GetFilePath()) && releases.LoadSongs().Length() > 0;
    emptyLine->localizationKey = out ? kReleasedKey : kEmptyKey;
    emptyLine->OriginalTxt = out ? kReleasedEnglish : kEmptyEnglish;
    emptyLine->UpdateText();
}

// A row node can be bound to another song later, so the handlers keep the node and ask DraftOf at
// the moment of the click. A title stored here would open the wrong song once the row had been
// bound again.
ui::Node& SongListScene::MakeRow(ui::Node& parent, const std::string& name) {
    ui::Node& row = rowTemplate(parent, name);
    ui::Node* at = &row;
    if (auto* button = row.Get<ui::Button>())
        button->onClick.AddListener([this, at] {
            if (const SongData* song = DraftOf(*at)) NextSceneUpg(song->songName.ToString());
        });
    // The row as a whole opens the workbench as a panel, while this smaller button opens it as a
    // scene of its own through CreateSong.
    if (ui::Node* scene = row.Child("Scene"))
        if (auto* button = scene->Get<ui::Button>())
            button->onClick.AddListener([this, at] {
                if (const SongData* song = DraftOf(*at)) CreateSong(song->songName.ToString(), song->genre.ToString(), song->theme.ToString());
            });
    return row;
}

// Gives null when the list does not know the row or its index is beyond the copies. The pointer
// leads into shown_, so it is valid only until PopulateSongList next clears it.
const SongData* SongListScene::DraftOf(const ui::Node& row) {
    const auto index = List().IndexOf(row);
    return index && *index < shown_.size() ? &shown_[*index].song : nullptr;
}

// Called whenever a row node is given a song, so it must set everything that differs between
// songs; whatever it left out would still show the previous song's value.
void SongListScene::BindRow(ui::Node& row, std::size_t index) {
    Shown& shown = shown_.at(index);
    const SongData& song = shown.song;
    // The two texts are made at the first binding and kept with the copy. A finished detail line
    // always contains a separator, so an empty one can only mean that it has not been made yet.
    if (shown.detail.empty()) {
        shown.detail = DetailLine(song, singleWord_);
        shown.quality = QualityText(song.SongOVR);
    }
    texts_.clear();
    row.CollectInChildren(texts_);
    // The texts are told apart by position alone: title, detail, then the quality figure, in the
    // order rowTemplate adds them. A text added before these would shift them.
    if (texts_.size() >= 3) {
        texts_[0]->SetText(song.songName.ToString());
        texts_[1]->SetText(shown.detail);
        texts_[2]->SetText(shown.quality);
    }
    // Child 2 is the quality badge, after the title and the detail.
    if (row.ChildCount() >= 3)
        if (auto* image = row.ChildAt(2).Get<ui::Image>()) image->SetColor(ColorsManager::ApplyColorUpg(QualityBand(song.SongOVR)));
}

void SongListScene::NextSceneUpg(const std::string& title) { NextSceneUpg(game(), title); }

// The title is stored before the panel changes, so the workbench can find it. Song or remix is
// decided here from the title itself, whereas CreateSong goes by the draft's Remixed field.
void SongListScene::NextSceneUpg(Game& game, const std::string& title) {
    hand_over::kSelectedSongName.Write(game.Prefs(), title);
    NextSceneManager::NextSceneSt(game, panels::kSongList, remix::IsRemix(title) ? panels::kRemixWorkbench : panels::kSongWorkbench);
}

// Hands the title, genre and theme over through the preferences, then looks the draft up in the
// live table, since the list's copies do not carry Remixed. With no such draft, or a Remixed value
// other than "true" or "false", no scene is loaded.
void SongListScene::CreateSong(const std::string& title, const std::string& genre, const std::string& theme) {
    newSongName = title;
    newSongGenre = genre;
    newSongTheme = theme;
    auto& prefs = game().Prefs();
    hand_over::kSelectedSongName.Write(prefs, newSongName);
    hand_over::kSelectedSongGenre.Write(prefs, newSongGenre);
    hand_over::kSelectedSongTheme.Write(prefs, newSongTheme);
    const SongData* draft = game().Get<SongDataManager>().FindSong(newSongName);
    if (!draft) return;
    if (draft->Remixed == "false") ui().LoadScene(scenes::kSongWorkbench);
    else if (draft->Remixed == "true") ui().LoadScene(scenes::kRemixWorkbench);
}

void SongListScene::OnCreateSongRemix() {
    if (CreatedSongRemix) CreatedSongRemix->SetActive(true);
}

void SongListScene::OffCreateSongRemix() {
    if (CreatedSongRemix) CreatedSongRemix->SetActive(false);
}

// ---------------------------------------------------------------- layout

SongListScene& SongListScene::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "SongList");
    // Links first: the component wakes once the screen is complete.
    auto scope = panel.ui().Building();
    auto& m = root.Add<SongListScene>();

    ui::Node& header = root.AddChild("Header");
    header.Place({0.5f, 1}, {0, 0}, {kWidth, kHeader}, {0.5f, 1});
    ui::Button& back = kit::IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    back.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    back.onClick.AddListener([&panel] { panel.SetActive(false); });
    ui::Text& title = kit::LocalLabel(header, "Title", "MySongs", "My songs", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    // Twice the button width and gap is taken off, once for the back button and once for the plus
    // button, so a long title runs under neither.
    title.node().Place({0, 0.5f}, {theme::kTouch + theme::kSpace3, 0}, {kWidth - 2 * (theme::kTouch + theme::kSpace3), 80}, {0, 0.5f});
    ui::Button& create = kit::IconButton(header, "New", "fa:plus", theme::kTouch);
    create.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    // The click handlers outlive this function, so they copy a pointer to the game and do not
    // capture a local reference.
    Game* game = &panel.ui().game();
    create.onClick.AddListener([game] { NextSceneManager::NextSceneSt(*game, panels::kSongList, panels::kSongCreator); });

    ui::Node& view = kit::Fill(root, "List", theme::kMargin, 0, theme::kMargin, kHeader + theme::kSpace2);
    ui::Node& content = kit::ScrollColumn(view, theme::kRowGap);
    // Must equal the height rowTemplate gives its rows, because the list places rows by this
    // figure.
    content.Add<ui::VirtualList>().rowHeight = theme::kRowHeight;

    // Nothing written yet: a friendly line and the way to the creator.
    ui::Node& empty = root.AddChild("Empty");
    empty.Place({0.5f, 1}, {0, -(kHeader + 200)}, {kWidth, 400}, {0.5f, 1});
    kit::Icon(empty, "Icon", "fa:music", 112, theme::kTextDisabled).node().Place({0.5f, 1}, {0, 0}, {112, 112}, {0.5f, 1});
    ui::Text& line = kit::LocalLabel(empty, "Line", kEmptyKey, kEmptyEnglish, theme::kBody, theme::kTextSecondary);
    line.autoSize = true;  // the line saying where the released songs are runs to three lines in some languages
    line.minFontSize = theme::kCaption;
    line.node().Place({0.5f, 1}, {0, -136}, {kWidth, 130}, {0.5f, 1});
    ui::Button& write = kit::PrimaryButton(empty, "Create", "WriteASong", "Write a song");
    write.node().Place({0.5f, 0}, {0, 0}, {600, theme::kPrimaryButton}, {0.5f, 0});
    write.onClick.AddListener([game] { NextSceneManager::NextSceneSt(*game, panels::kSongList, panels::kSongCreator); });
    // Hidden until PopulateSongList knows whether there are songs, so the note does not flash up
    // above a filled list.
    empty.SetActive(false);

    m.contentContainer = &content;
    m.emptyNote = &empty;
    // ShowEmptyLine works on this component rather than on the text, so that the line it chooses
    // is translated.
    m.emptyLine = &line.node().Require<LocalizationCont>();
    m.rowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
        ui::Node& row = parent.AddChild(name);
        row.SetSizeDelta({kWidth, theme::kRowHeight});
        row.Add<ui::LayoutElement>().preferredHeight = theme::kRowHeight;
        kit::Card(row);
        const float textLeft = theme::kSpace4 + theme::kRowCover + theme::kSpace3;
        // What is left beside the cover once the badge, the scene button and three gaps are taken
        // off: one gap at the right edge, one between button and badge, and one between badge and
        // text. Changing any of these widths means checking the badge's offset below too.
        const float textWidth = kWidth - textLeft - kBadgeWidth - kSceneButton - 3 * theme::kSpace4;
        ui::Text& name0 = kit::Label(row, "Title", "", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
        name0.bold = true;
        name0.wrap = false;
        name0.ellipsis = true;
        name0.autoSize = true;
        name0.minFontSize = theme::kCaption;
        name0.node().Place({0, 0.5f}, {textLeft, 28}, {textWidth, 60}, {0, 0.5f});
        ui::Text& detail = kit::Label(row, "Detail", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
        detail.wrap = false;
        detail.ellipsis = true;
        detail.autoSize = true;
        detail.minFontSize = theme::kTiny;
        detail.node().Place({0, 0.5f}, {textLeft, -30}, {textWidth, 50}, {0, 0.5f});
        // Has to stay the third child of the row, since BindRow colours the badge by that
        // position.
        ui::Node& badge = row.AddChild("Quality");
        badge.Place({1, 0.5f}, {-(2 * theme::kSpace4 + kSceneButton), 0}, {kBadgeWidth, kBadgeHeight}, {1, 0.5f});
        // The badge lets touches through, so a tap on it still reaches the row's own button; the
        // cover below does the same.
        kit::Card(badge, ColorsManager::Color12, theme::kChipRadius).raycastTarget = false;
        ui::Text& value = kit::Label(badge, "Value", "", theme::kHeading, kOnBand);
        value.bold = true;
        value.tabularFigures = true;
        value.node().SetStretch();
        ui::Node& cover = row.AddChild("Cover");
        cover.Place({0, 0.5f}, {theme::kSpace4, 0}, {theme::kRowCover, theme::kRowCover}, {0, 0.5f});
        kit::Card(cover, theme::kRaised, theme::kRadius).raycastTarget = false;
        kit::Icon(cover, "Icon", "fa:music", 48, theme::kTextSecondary).node().SetAnchor({0.5f, 0.5f});
        // The second control: the draft's workbench on a screen of its own.
        ui::Button& scene = kit::IconButton(row, "Scene", "fa:sliders", kSceneButton);
        scene.node().Place({1, 0.5f}, {-theme::kSpace3, 0}, {kSceneButton, kSceneButton}, {1, 0.5f});
        // MakeRow finds this button on the row itself and the other one through the child named
        // "Scene", so both the place and that name matter.
        row.Add<ui::Button>();
        return row;
    };
    return m;
}
