// PreloadManager: the phone scene's preload and the release catalogue lists.
#include "releases/PreloadManager.h"

#include <algorithm>

#include "core/AlbumDataManager.h"
#include "core/DayState.h"
#include "core/GalleryManager.h"
#include "core/Localization.h"
#include "core/MonthStat.h"
#include "core/ReleasesDatabase.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumRules.h"

// ---------------------------------------------------------------- the catalogue rules

namespace catalogue {
namespace {

std::string Year(DateTime d) { return d.ToString("yyyy"); }

// A single or an album of the merged lists, with its date for the order.
struct Dated {
    DateTime date;
    Entry entry;
};

void NewestFirst(std::vector<Dated>& v, bool stable) {
    const auto newer = [](const Dated& a, const Dated& b) { return a.date > b.date; };
    if (stable) std::stable_sort(v.begin(), v.end(), newer);
    else std::sort(v.begin(), v.end(), newer);
}

std::vector<Entry> Entries(std::vector<Dated>&& v) {
    std::vector<Entry> out;
    out.reserve(v.size());
    for (auto& d : v) out.push_back(std::move(d.entry));
    return out;
}

// Lists 0, 2, 4 and 5: the released singles in table order, with their subtitle.
void Singles(std::vector<Dated>& out, const Array<SongReleased>& songs, DateTime today, const std::function<std::string(DateTime)>& subtitle) {
    if (songs.IsNull()) return;
    for (const auto& s : songs)
        if (IsReleasedSingle(s, today)) out.push_back({s.ReleaseDate, {s.SongName, subtitle(s.ReleaseDate), s.CoverName}});
}

void Albums(std::vector<Dated>& out, const Array<AlbumData>& albums, DateTime today, const std::function<bool(const AlbumData&)>& take,
            const std::function<std::string(const AlbumData&)>& subtitle) {
    if (albums.IsNull()) return;
    for (const auto& a : albums)
        if (IsReleasedAlbum(a, today) && take(a)) out.push_back({a.ReleaseDate, {a.albumName, subtitle(a), a.CoverName}});
}

bool Contains(const std::string& s, const std::string& part) { return !part.empty() && s.find(part) != std::string::npos; }

}  // namespace

Words WordsOf(Game& game) {
    Words w;
    const Array<Text>& general = LocalizationLoader::GeneralLocal(game);
    if (!general.IsNull() && general.Length() >= 1) w.single = general[0].ToString();
    if (!general.IsNull() && general.Length() >= 2) w.album = general[1].ToString();
    return w;
}

bool IsOut(DateTime releaseDate, DateTime today) { return (today - releaseDate).Days() >= 0; }

bool IsReleasedSingle(const SongReleased& song, DateTime today) {
    return song.albumStatus == albums::kSingleStatus && IsOut(song.ReleaseDate, today);
}

bool IsReleasedAlbum(const AlbumData& album, DateTime today) {
    return album.releasedStatus == albums::kReleased && IsOut(album.ReleaseDate, today);
}

bool IsEP(const AlbumData& album) { return (album.songNames.IsNull() ? 0 : album.songNames.Count()) <= 8; }

std::vector<Entry> Fill(int list, const Array<SongReleased>& songs, const Array<AlbumData>& albums, DateTime today, const Words& w) {
    std::vector<Dated> v;
    const auto year = [](DateTime d) { return Year(d); };
    const auto singleLine = [&w](DateTime d) { return Year(d) + " • " + w.single; };
    const auto all = [](const AlbumData&) { return true; };
    switch (list) {
        case 0:
            Singles(v, songs, today, singleLine);
            Albums(v, albums, today, IsEP, [](const AlbumData& a) { return Year(a.ReleaseDate) + " • EP"; });
            NewestFirst(v, true);
            break;
        case 1:
            Albums(v, albums, today, [](const AlbumData& a) { return !IsEP(a); },
                   [&w](const AlbumData& a) { return Year(a.ReleaseDate) + " • " + w.album; });
            NewestFirst(v, false);
            break;
        case 2: case 5:
            Singles(v, songs, today, year);
            NewestFirst(v, true);
            break;
        case 3:
            Albums(v, albums, today, all, [](const AlbumData& a) { return Year(a.ReleaseDate); });
            NewestFirst(v, false);
            break;
        case 4:
            Singles(v, songs, today, singleLine);
            Albums(v, albums, today, all, [&w](const AlbumData& a) {
                return Year(a.ReleaseDate) + (IsEP(a) ? " • EP" : " • " + w.album);
            });
            NewestFirst(v, true);
            break;
        case 6:
            Albums(v, albums, today, all, [&w](const AlbumData& a) { return (IsEP(a) ? std::string("EP") : w.album) + " • " + Year(a.ReleaseDate); });
            NewestFirst(v, false);
            break;
        default:
            break;
    }
    return Entries(std::move(v));
}

std::string AddedSingleSubtitle(int list, DateTime releaseDate, const Words& w) {
    return list == 0 || list == 4 ? Year(releaseDate) + " • " + w.single : Year(releaseDate);
}

std::string AddedAlbumSubtitle(int list, bool isEP, DateTime releaseDate, const Words& w) {
    if (list == 0) return Year(releaseDate) + " • EP";
    if (list == 3) return Year(releaseDate);
    if (isEP) return Year(releaseDate) + " • EP";
    return Year(releaseDate) + " • " + w.album;
}

bool IsRowOfSingle(int list, const Entry& row, const Text& songName, const Words& w) {
    if (row.title != songName) return false;
    return list == 0 || list == 4 ? Contains(row.subtitle, w.single) : true;
}

bool IsRowOfAlbum(int list, const Entry& row, const Text& albumName, const Words& w) {
    if (row.title != albumName) return false;
    return list == 0 || list == 1 || list == 4 ? Contains(row.subtitle, w.album) || Contains(row.subtitle, "EP") : true;
}

}  // namespace catalogue

// ---------------------------------------------------------------- a catalogue list

void CatalogueList::Awake() { List(); }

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
    if (!rowTemplate) throw ui::UiError("a catalogue list without its row template: " + node().Path());
    ui::Node& row = rowTemplate(parent, name);
    std::vector<ui::Text*> texts;
    row.CollectInChildren(texts);
    if (texts.size() < 2) game().Logger().Error("The catalogue row template has fewer than two text components: " + row.Path());
    return row;
}

void CatalogueList::BindRow(ui::Node& row, std::size_t index) {
    const catalogue::Entry& e = entries_.at(index);
    ui::Node* title = row.ChildCount() > 0 ? &row.ChildAt(0) : nullptr;
    ui::Node* subtitle = row.ChildCount() > 1 ? &row.ChildAt(1) : nullptr;
    ui::Node* cover = row.ChildCount() > 2 ? &row.ChildAt(2) : nullptr;
    auto* t0 = title ? title->Get<ui::Text>() : nullptr;
    auto* t1 = subtitle ? subtitle->Get<ui::Text>() : nullptr;
    if (!t0 || !t1) return;  // logged when the row was made; it keeps the template's texts
    t0->SetText(e.title.ToString());
    t1->SetText(e.subtitle);
    auto* image = cover ? cover->Get<ui::Image>() : nullptr;
    if (!image) return;
    // Until its photo loads (and without one) a row shows its release's placeholder: the
    // initials of the title on a colour taken from it.
    const std::string plain = ui::StripTags(e.title.ToString());
    image->SetPlain();
    image->SetColor(album_layout::CoverColor(plain));
    ui::Node* initials = cover->Child("Initials");
    if (initials) {
        if (auto* t = initials->Get<ui::Text>()) t->SetText(album_layout::Initials(plain));
        initials->SetActive(true);
    }
    if (e.cover == "null" || e.cover.IsNullOrEmpty()) return;
    game().Get<GalleryManager>().LoadPhoto(*image, e.cover);
    if (initials && image->GetSource() == ui::Image::Source::Photo) initials->SetActive(false);
}

void CatalogueList::Shown() {
    if (emptyNote) emptyNote->SetActive(entries_.empty());
}

void catalogue::Refill(Game& game, ui::Node* content, int list, const Array<SongReleased>& songs, const Array<AlbumData>& albums) {
    if (!content) return;
    if (auto* l = content->Get<CatalogueList>()) l->Assign(Fill(list, songs, albums, Today(game), WordsOf(game)));
}

void CatalogueList::Assign(std::vector<catalogue::Entry> entries) {
    entries_ = std::move(entries);
    auto scope = ui().Building();
    List().SetCount(entries_.size());
    Shown();
}

void CatalogueList::AddOnTop(catalogue::Entry entry) {
    entries_.insert(entries_.begin(), std::move(entry));
    auto scope = ui().Building();
    List().SetCount(entries_.size());
    Shown();
}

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
    if (loadDate) loadDate();
    auto& s = game().Get<Statics>();
    s.PrefabsSt = Prefabs;
    for (int k = 0; k < catalogue::kLists; ++k) {
        ui::Node* c = Contents[static_cast<std::size_t>(k)];
        s.ContentsSt[static_cast<std::size_t>(k)] = c ? c->Ref() : ui::NodeRef();
        if (c && !c->Get<CatalogueList>()) c->Add<CatalogueList>();
        if (c) c->Get<CatalogueList>()->rowTemplate = Prefabs;
    }
}

void PreloadManager::Start() {
    Game& g = game();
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
        if (c && s.ContentsSt[static_cast<std::size_t>(k)].Get() == c) s.ContentsSt[static_cast<std::size_t>(k)] = ui::NodeRef();
    }
}

DateTime PreloadManager::CurrentDate() { return Today(game()); }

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

void PreloadManager::Populate(int list) {
    ui::Node* c = Contents[static_cast<std::size_t>(list)];
    if (!c) return;
    std::vector<catalogue::Entry> rows = catalogue::Fill(list, allSongs, allAlbums, CurrentDate(), catalogue::WordsOf(game()));
    Log& log = game().Logger();
    if (list == 0 && log.IsLogged(LogLevel::Info))
        for (std::size_t i = 0; i < rows.size(); ++i) log.Info("TRACK");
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
    if (list < 0 || list >= catalogue::kLists) return nullptr;
    ui::Node* c = game.Get<Statics>().ContentsSt[static_cast<std::size_t>(list)].Get();
    return c && !c->IsDestroyed() ? c->Get<CatalogueList>() : nullptr;
}

void PreloadManager::AddSinglePrefab(Game& game, const SongReleased& song) {
    for (int list : {0, 2, 4, 5}) AddSingle(game, song, list);
}

void PreloadManager::AddAlbumPrefab(Game& game, const AlbumData& album) {
    const bool isEP = catalogue::IsEP(album);
    AddAlbum(game, album, isEP ? 0 : 1, false);
    AddAlbum(game, album, 4, isEP);
    AddAlbum(game, album, 6, isEP);
    AddAlbum(game, album, 3, false);
}

void PreloadManager::AddSingle(Game& game, const SongReleased& song, int list) {
    CatalogueList* l = ListSt(game, list);
    if (!l) return;
    l->AddOnTop({song.SongName, catalogue::AddedSingleSubtitle(list, song.ReleaseDate, catalogue::WordsOf(game)), song.CoverName});
}

void PreloadManager::AddAlbum(Game& game, const AlbumData& album, int list, bool isEP) {
    CatalogueList* l = ListSt(game, list);
    if (!l) return;
    l->AddOnTop({album.albumName, catalogue::AddedAlbumSubtitle(list, isEP, album.ReleaseDate, catalogue::WordsOf(game)), album.CoverName});
}

void PreloadManager::UpdateCoverPrefab(Game& game, const SongReleased& song) { UpdateCover(game, song); }
void PreloadManager::UpdateCoverPrefabALB(Game& game, const AlbumData& album) { UpdateCoverALB(game, album); }

void PreloadManager::UpdateCover(Game& game, const SongReleased& song) {
    const catalogue::Words w = catalogue::WordsOf(game);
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
