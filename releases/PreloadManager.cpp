// PreloadManager: the phone scene's preload and the release catalogue's lists.
#include "releases/PreloadManager.h"

#include <algorithm>

#include "core/AlbumDataManager.h"
#include "core/DayState.h"
#include "core/GalleryManager.h"
#include "core/MonthStat.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"
#include "releases/AlbumLayout.h"

// ---------------------------------------------------------------- a catalogue list

void CatalogueList::Awake() { List(); }

// Finds or adds the VirtualList on this node and wires it once: a set makeRow marks it as done, so
// repeated calls change nothing. The callbacks capture this component, so they must not be called
// after it is gone.
ui::VirtualList& CatalogueList::List() {
    // Wired here rather than when awake: the preload fills the lists of pages not shown yet.
    auto* list = node().Get<ui::VirtualList>();
    if (!list) list = &node().Add<ui::VirtualList>();
    if (!list->makeRow) {
        list->makeRow = [this](ui::Node& parent, const std::string& name) -> ui::Node& { return MakeRow(parent, name); };
        list->bindRow = [this](ui::Node& row, std::size_t i) { BindRow(row, i); };
    }
    return *list;
}

ui::Node& CatalogueList::MakeRow(ui::Node& parent, const std::string& name) {
    // The template is needed only when a row is built, not when the list is wired.
    // PreloadManager::Awake can therefore add the component first and set rowTemplate after it, as
    // long as both happen before any entries are assigned.
    if (!rowTemplate) throw ui::UiError("a catalogue list without its row template: " + node().Path());
    ui::Node& row = rowTemplate(parent, name);
    std::vector<ui::Text*> texts;
    row.CollectInChildren(texts);
    // A template with too few texts is logged here, once per row made, and the row is still
    // returned; BindRow then leaves it untouched instead of logging at each binding.
    if (texts.size() < 2) game().Logger().Error("The catalogue row template has fewer than two text components: " + row.Path());
    return row;
}

void CatalogueList::BindRow(ui::Node& row, std::size_t index) {
    // The index must lie within entries_, otherwise at() throws. This is why callers change
    // entries_ before they tell the virtual list its new count.
    const catalogue::Entry& e = entries_.at(index);
    // The parts are found by child position, so reordering the template's children breaks the
    // binding. A missing third child costs only the cover, while a missing title or subtitle stops
    // the binding.
    ui::Node* title = row.ChildCount() > 0 ? &row.ChildAt(0) : nullptr;
    ui::Node* subtitle = row.ChildCount() > 1 ? &row.ChildAt(1) : nullptr;
    ui::Node* cover = row.ChildCount() > 2 ? &row.ChildAt(2) : nullptr;
    auto* t0 = title ? title->Get<ui::Text>() : nullptr;
    auto* t1 = subtitle ? subtitle->Get<ui::Text>() : nullptr;
    if (!t0 || !t1) return;  // logged when the row was made; it keeps the template's texts
    t0->SetText(remix::Shown(e.title.View()));
    t1->SetText(e.subtitle);
    auto* image = cover ? cover->Get<ui::Image>() : nullptr;
    if (!image) return;
    // Until its photo loads (and without one) a row shows its release's placeholder: the
    // initials of the title on a colour taken from it.
    const std::string plain = ui::StripTags(e.title.ToString());
    // A row can be bound again after its cover changed, so the placeholder is put back first.
    // Without this, a row whose new cover is "null" would keep what it showed before.
    image->SetPlain();
    image->SetColor(album_layout::CoverColor(plain));
    ui::Node* initials = cover->Child("Initials");
    if (initials) {
        if (auto* t = initials->Get<ui::Text>()) t->SetText(album_layout::Initials(plain));
        initials->SetActive(true);
    }
    // The text "null" means no cover, just as an empty name does; both keep the placeholder.
    if (e.cover == "null" || e.cover.IsNullOrEmpty()) return;
    game().Get<GalleryManager>().LoadPhoto(*image, e.cover);
    // The initials go only once the image really holds a photo; if LoadPhoto did not set one, they
    // stay over the colour.
    if (initials && image->GetSource() == ui::Image::Source::Photo) initials->SetActive(false);
}

// Must follow each change in the number of entries. SetCover skips it because it changes no count.
void CatalogueList::Shown() {
    if (emptyNote) emptyNote->SetActive(entries_.empty());
}

void CatalogueList::Assign(std::vector<catalogue::Entry> entries) {
    entries_ = std::move(entries);
    auto scope = ui().Building();
    List().SetCount(entries_.size());
    Shown();
}

void CatalogueList::AddOnTop(catalogue::Entry entry) {
    // Each older entry moves down by one, so an index kept from before now names another release:
    // with three entries, the former row 0 becomes row 1 and the count goes to 4.
    entries_.insert(entries_.begin(), std::move(entry));
    auto scope = ui().Building();
    List().SetCount(entries_.size());
    Shown();
}

// The entry is updated whether or not its row is built. RowOf gives null for a row that is not
// built, and that row picks up the new cover from entries_ when it is bound later.
void CatalogueList::SetCover(const std::function<bool(const catalogue::Entry&)>& matches, const Text& cover) {
    auto& list = List();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!matches(entries_[i])) continue;
        entries_[i].cover = cover;
        if (ui::Node* row = list.RowOf(i)) BindRow(*row, i);
    }
}

// ---------------------------------------------------------------- the component

void PreloadManager::Awake() {
    if (LoadScene) LoadScene->SetActive(true);
    // Runs before Start, because the preload passes the current date to catalogue::Fill for each
    // list.
    if (loadDate) loadDate();
    auto& s = game().Get<Statics>();
    s.PrefabsSt = Prefabs;
    for (int k = 0; k < catalogue::kLists; ++k) {
        ui::Node* c = Contents[static_cast<std::size_t>(k)];
        // A container that is not set publishes an empty reference, which ListSt turns into
        // nullptr, so additions and cover updates pass over that list.
        s.ContentsSt[static_cast<std::size_t>(k)] = c ? c->Ref() : ui::NodeRef();
        if (c && !c->Get<CatalogueList>()) c->Add<CatalogueList>();
        if (c) c->Get<CatalogueList>()->rowTemplate = Prefabs;
    }
}

void PreloadManager::Start() {
    Game& g = game();
    // Both tables must be loaded before the sequence starts, since Populate builds its rows from
    // these two members and loads nothing itself.
    allAlbums = g.Get<AlbumDataManager>().Load();
    allSongs = g.Get<ReleasesDatabase>().LoadSongs();
    if (showFigure) showFigure();
    DayState::LoadIncomeComplexity(g);
    StartSequence(StartPreload());
}

void PreloadManager::OnDestroy() {
    // The registry dies with the scene: a later call finds no list.
    auto& s = game().Get<Statics>();
    for (int k = 0; k < catalogue::kLists; ++k) {
        ui::Node* c = Contents[static_cast<std::size_t>(k)];
        // Clears a slot only while it still points to this scene's own container. If another phone
        // scene has published its lists in the meantime, they stay registered.
        if (c && s.ContentsSt[static_cast<std::size_t>(k)].Get() == c) s.ContentsSt[static_cast<std::size_t>(k)] = ui::NodeRef();
    }
}

DateTime PreloadManager::CurrentDate() { return Today(game()); }

// The steps run without a wait between them, and the single co_await comes after the overlay is
// hidden. A wait placed earlier would let a frame pass with some lists still unfilled.
ui::Sequence PreloadManager::StartPreload() {
    PopulateSpotify();
    PopulateSpotifyALB();
    PopulateApple();
    PopulateAppleALB();
    PopulateAmazon();
    PopulateYTMusic();
    PopulateYTMusicALB();
    if (loadLook) loadLook();
    if (monthStatManager) monthStatManager->PopulateStats();
    if (LoadScene) LoadScene->SetActive(false);
    co_await ui::NextFrame();
}

// Rebuilds one list from the loaded tables and replaces its rows, including those added on top
// since. It relies on Awake having put a CatalogueList on the container.
void PreloadManager::Populate(int list) {
    ui::Node* c = Contents[static_cast<std::size_t>(list)];
    if (!c) return;
    std::vector<catalogue::Entry> rows = catalogue::Fill(list, allSongs, allAlbums, CurrentDate(), catalogue::WordsOf(game()));
    Log& log = game().Logger();
    // The level is checked first so that the loop over the rows is skipped when Info is off. Only
    // list 0 is logged.
    if (list == 0 && log.IsLogged(LogLevel::Info))
        for (std::size_t i = 0; i < rows.size(); ++i) log.Info("TRACK");
    // Taken before the move below, after which the size of rows can no longer be relied on.
    const std::size_t count = rows.size();
    c->Require<CatalogueList>().Assign(std::move(rows));
    if (list == 0) log.Info("releases.count = " + std::to_string(count));
}

void PreloadManager::PopulateSpotify() { Populate(0); }
void PreloadManager::PopulateSpotifyALB() { Populate(1); }
void PreloadManager::PopulateApple() { Populate(2); }
void PreloadManager::PopulateAppleALB() { Populate(3); }
void PreloadManager::PopulateAmazon() { Populate(4); }
void PreloadManager::PopulateYTMusic() { Populate(5); }
void PreloadManager::PopulateYTMusicALB() { Populate(6); }

// ---------------------------------------------------------------- the registry operations

CatalogueList* PreloadManager::ListSt(Game& game, int list) {
    // The number is used as an array index, so it is checked here; callers may pass any value and
    // need only test the result for null.
    if (list < 0 || list >= catalogue::kLists) return nullptr;
    ui::Node* c = game.Get<Statics>().ContentsSt[static_cast<std::size_t>(list)].Get();
    return c && !c->IsDestroyed() ? c->Get<CatalogueList>() : nullptr;
}

void PreloadManager::AddSinglePrefab(Game& game, const SongReleased& song) { catalogue::AddReleasedSingle(game, song); }

void PreloadManager::AddAlbumPrefab(Game& game, const AlbumData& album) { catalogue::AddReleasedAlbum(game, album); }

// Adds to the published list only, not to allSongs, so calling Populate again builds the list
// without this row unless the table has been reloaded.
void PreloadManager::AddSingle(Game& game, const SongReleased& song, int list) {
    CatalogueList* l = ListSt(game, list);
    if (!l) return;
    l->AddOnTop({song.SongName, catalogue::AddedSingleSubtitle(list, song.ReleaseDate, catalogue::WordsOf(game)), song.CoverName});
}

// isEP affects only the subtitle; the caller picks the matching list.
void PreloadManager::AddAlbum(Game& game, const AlbumData& album, int list, bool isEP) {
    CatalogueList* l = ListSt(game, list);
    if (!l) return;
    l->AddOnTop({album.albumName, catalogue::AddedAlbumSubtitle(list, isEP, album.ReleaseDate, catalogue::WordsOf(game)), album.CoverName});
}

void PreloadManager::UpdateCoverPrefab(Game& game, const SongReleased& song) { UpdateCover(game, song); }
void PreloadManager::UpdateCoverPrefabALB(Game& game, const AlbumData& album) { UpdateCoverALB(game, album); }

void PreloadManager::UpdateCover(Game& game, const SongReleased& song) {
    const catalogue::Words w = catalogue::WordsOf(game);
    // Lists 0 and 4 are visited by both cover updates because they can hold singles as well as
    // albums. The matcher therefore receives the list number and the words along with the title.
    for (int list : {0, 2, 4, 5})
        if (CatalogueList* l = ListSt(game, list))
            l->SetCover([&](const catalogue::Entry& e) { return catalogue::IsRowOfSingle(list, e, song.SongName, w); }, song.CoverName);
}

void PreloadManager::UpdateCoverALB(Game& game, const AlbumData& album) {
    const catalogue::Words w = catalogue::WordsOf(game);
    for (int list : {0, 1, 3, 4, 6})
        if (CatalogueList* l = ListSt(game, list))
            l->SetCover([&](const catalogue::Entry& e) { return catalogue::IsRowOfAlbum(list, e, album.albumName, w); }, album.CoverName);
}
