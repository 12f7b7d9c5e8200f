// ReleaseSceneManager: the released-songs lists' base and their row.
#include "releases/ReleaseSceneManager.h"

#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/ReleaseStreamsManager.h"

// ---------------------------------------------------------------- the base of the lists

void ReleaseSceneManager::Awake() {
    if (contentContainer) FasterMode = game().Prefs().GetInt("FasterMode", 0);
}

// The name and the table are read before Fill because a fill may bind rows at once:
// ReleasedSongsList takes its rows from SavedSongs and its stream lines from NameArtist.
void ReleaseSceneManager::OnEnable() {
    // Esc closes the list as its back button does.
    ui().PushBackHandler(this, [this] {
        if (node().Parent()) node().Parent()->SetActive(false);
        return true;
    });
    // The back handler is already in place here, so a list with no container still closes on Esc
    // but loads nothing.
    if (!contentContainer) return;
    Game& g = game();
    NameArtist = g.Get<PlayerProfileDB>().NameArtist().ToString();
    SavedSongs = g.Get<ReleasesDatabase>().LoadSongs();
    Fill();
}

// Pairs with the handler pushed in OnEnable, which captures this. A list that overrides OnDisable
// has to call this one too, or its handler stays behind after it hides.
void ReleaseSceneManager::OnDisable() { ui().RemoveBackHandlers(this); }

// ---------------------------------------------------------------- a row

ReleaseRow& ReleaseRow::Attach(ui::Node& row) {
    auto& r = row.Add<ReleaseRow>();
    std::vector<ui::Text*> texts;
    row.CollectInChildren(texts);
    if (!texts.empty()) r.title = texts[0];
    if (ui::Node* c = row.Child("Cover")) r.cover = c->Get<ui::Image>();
    return r;
}

void ReleaseRow::Show(const std::string& name, const Text& coverName) {
    name_ = name;
    if (title) title->SetText(remix::Shown(name));
    if (!cover) return;
    // A row handed on from another release drops that one's cover (and its pending load).
    StopSequences();
    // The placeholder goes up before any load, so the row never shows the last release's photo
    // during the frame of waiting, or when no photo comes.
    Placeholder(name);
    coverName_ = coverName;
    // A disabled row only remembers the cover name; OnEnable starts the load later.
    if (IsEnabled()) StartLoad();
}

void ReleaseRow::OnEnable() { StartLoad(); }

void ReleaseRow::StartLoad() {
    if (cover && !coverName_.IsNullOrEmpty() && coverName_ != "null") StartSequence(LoadCover(coverName_));
}

void ReleaseRow::Placeholder(const std::string& name) {
    if (cover->GetSource() == ui::Image::Source::Photo) cover->SetPlain();
    // When the name yields a source key, the colour and initials come from that key, otherwise
    // from the whole name.
    const std::string plain = remix::SourceKey(name).value_or(name);
    cover->SetColor(album_layout::CoverColor(plain));
    if (ui::Node* initials = cover->node().Child("Initials")) {
        initials->Require<ui::Text>().SetText(album_layout::Initials(plain));
        initials->SetActive(true);
    }
}

// The name is taken by value: the coroutine resumes a frame later, when coverName_ may already
// belong to another release. The wait also lets Show cancel a load for a row that has moved on
// within the frame.
ui::Sequence ReleaseRow::LoadCover(Text coverName) {
    co_await ui::NextFrame();
    if (!cover) co_return;
    game().Get<GalleryManager>().LoadPhoto(*cover, coverName);
    if (cover->GetSource() != ui::Image::Source::Photo) co_return;
    cover->SetColor({1, 1, 1, 1});  // the photo as it is, untinted
    if (ui::Node* initials = cover->node().Child("Initials")) initials->SetActive(false);
}

void ReleaseRow::LoadedRelease(int backTarget) {
    Game& g = game();
    // Target and name are written before the switch, because the statistics page reads the name in
    // its OnEnable.
    g.Get<ReleaseStreamsManager::Statics>().StatusScene = backTarget;
    hand_over::kReleaseName.Write(g.Prefs(), Title());
    NextSceneManager::NextSceneSt(g, panels::kReleaseList, panels::kReleaseStats);
}

void ReleaseRow::LoadedRelease2(int backTarget) {
    Game& g = game();
    g.Get<ReleaseStreamsManager::Statics>().StatusScene = backTarget;
    hand_over::kReleaseName.Write(g.Prefs(), Title());
    const auto& panels = g.Get<ScenesController::Statics>().scenesSt;
    if (panels.size() <= panels::kReleaseStats || !panels[panels::kReleaseStats]) return;
    ui::Node& page = *panels[panels::kReleaseStats];
    // Over the grid, which stays shown beneath it.
    page.SetAsLastSibling();
    page.SetActive(true);
}

void ReleaseRow::LoadedSceneREMIX() { hand_over::kSelectedName.Write(game().Prefs(), Title()); }

void ReleaseRow::LoadedSceneVideo() { hand_over::kSelectedName.Write(game().Prefs(), Title()); }

ui::VirtualList& ReleaseSceneManager::List() {
    auto* list = contentContainer->Get<ui::VirtualList>();
    if (!list) {
        list = &contentContainer->Add<ui::VirtualList>();
        list->rowHeight = theme::kRowHeight;
    }
    // Tested apart from the list's existence: a Build may have added the list with only its row
    // height, and it still needs these two callbacks.
    if (!list->makeRow) {
        list->makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& { return MakeRow(parent, name); };
        list->bindRow = [this](ui::Node& row, std::size_t i) { BindRow(row, i); };
    }
    return *list;
}

ui::Node& ReleaseSceneManager::MakeRow(ui::Node&, const std::string&) {
    throw ui::UiError("this list has no rows to make: " + node().Path());
}

void ReleaseSceneManager::BindRow(ui::Node&, std::size_t) {}
