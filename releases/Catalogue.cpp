// Catalogue: the release catalogue's rules, and the operations on the phone scene's lists.
#include "releases/Catalogue.h"

#include <algorithm>
#include <functional>

#include "core/Localization.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "releases/AlbumRules.h"
#include "releases/PreloadManager.h"

// ---------------------------------------------------------------- the rules

namespace catalogue {
namespace {

std::string Year(DateTime d) { return d.ToString("yyyy"); }

// A single or an album of the merged lists, with its date for the order.
struct Dated {
    // The date is kept beside the row because an entry carries only the year, inside its subtitle.
    // Without it, two releases of the same year could not be put in order.
    DateTime date;
    Entry entry;
};

// With `stable` set, rows of equal date keep the order they were pushed in: singles before albums,
// and table order within a kind. Without it, the order of equal dates is left open.
void NewestFirst(std::vector<Dated>& v, bool stable) {
    const auto newer = [](const Dated& a, const Dated& b) { return a.date > b.date; };
    if (stable) std::stable_sort(v.begin(), v.end(), newer);
    else std::sort(v.begin(), v.end(), newer);
}

// Strips the dates once the order is settled. The rows are moved out, so the vector handed in must
// not be read afterwards.
std::vector<Entry> Entries(std::vector<Dated>&& v) {
    std::vector<Entry> out;
    out.reserve(v.size());
    for (auto& d : v) out.push_back(std::move(d.entry));
    return out;
}

// Lists 0, 2, 4 and 5: the released singles in table order, with their subtitle.
void Singles(std::vector<Dated>& out, const Array<SongReleased>& songs, DateTime today, const std::function<std::string(DateTime)>& subtitle) {
    // A null table adds nothing and is no error, so a merged list still gets the rows of the other
    // table.
    if (songs.IsNull()) return;
    for (const auto& s : songs)
        if (IsReleasedSingle(s, today)) out.push_back({s.ReleaseDate, {s.SongName, subtitle(s.ReleaseDate), s.CoverName}});
}

// `take` narrows the albums that are already out, and `subtitle` is asked only for those it
// accepts.
void Albums(std::vector<Dated>& out, const Array<AlbumData>& albums, DateTime today, const std::function<bool(const AlbumData&)>& take,
            const std::function<std::string(const AlbumData&)>& subtitle) {
    if (albums.IsNull()) return;
    for (const auto& a : albums)
        if (IsReleasedAlbum(a, today) && take(a)) out.push_back({a.ReleaseDate, {a.albumName, subtitle(a), a.CoverName}});
}

// The search for an empty string succeeds in any text, so an empty word is refused here. Otherwise
// a blank localised word would match rows of the wrong kind.
bool Contains(const std::string& s, const std::string& part) { return !part.empty() && s.find(part) != std::string::npos; }

}  // namespace

// Each word is replaced only if the table reaches its index. A table of one text gives the
// single's word and leaves "Album" as it stands.
Words WordsOf(Game& game) {
    Words w;
    const Array<Text>& general = LocalizationLoader::GeneralLocal(game);
    if (!general.IsNull() && general.Length() >= 1) w.single = general[0].ToString();
    if (!general.IsNull() && general.Length() >= 2) w.album = general[1].ToString();
    return w;
}

// A release dated 18:00 today, seen at 00:00, is -0.75 days away, which truncates to 0 and counts
// as out. Dated a full day ahead it gives -1 and does not.
bool IsOut(DateTime releaseDate, DateTime today) { return (today - releaseDate).Days() >= 0; }

// A track released with an album carries the album's name as its status, so this test keeps it out
// of the singles lists.
bool IsReleasedSingle(const SongReleased& song, DateTime today) {
    return song.albumStatus == albums::kSingleStatus && IsOut(song.ReleaseDate, today);
}

// The status alone is not enough: DateSwitcher marks an album released when the player confirms,
// with a date from tomorrow on. The date test holds it back until that day.
bool IsReleasedAlbum(const AlbumData& album, DateTime today) {
    return album.releasedStatus == albums::kReleased && IsOut(album.ReleaseDate, today);
}

// A null track list counts as 0 tracks, so it makes an EP. 8 tracks are still an EP, 9 are a full
// album.
bool IsEP(const AlbumData& album) { return (album.songNames.IsNull() ? 0 : album.songNames.Count()) <= 8; }

std::vector<Entry> Fill(int list, const Array<SongReleased>& songs, const Array<AlbumData>& albums, DateTime today, const Words& w) {
    std::vector<Dated> v;
    const auto year = [](DateTime d) { return Year(d); };
    const auto singleLine = [&w](DateTime d) { return Year(d) + " • " + w.single; };
    const auto all = [](const AlbumData&) { return true; };
    switch (list) {
        case 0:
            // Singles go in before the EPs, and the stable sort keeps that order for equal dates:
            // a single and an EP of the same day show the single first.
            Singles(v, songs, today, singleLine);
            Albums(v, albums, today, IsEP, [](const AlbumData& a) { return Year(a.ReleaseDate) + " • EP"; });
            NewestFirst(v, true);
            break;
        case 1:
            // The exact complement of list 0's test, so a released album lands in one of the two
            // lists and not in both.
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
        // An unknown list number yields no rows.
        default:
            break;
    }
    return Entries(std::move(v));
}

std::string AddedSingleSubtitle(int list, DateTime releaseDate, const Words& w) {
    return list == 0 || list == 4 ? Year(releaseDate) + " • " + w.single : Year(releaseDate);
}

// Lists 0 and 3 are settled before `isEP` is looked at, so callers may pass either value for them.
std::string AddedAlbumSubtitle(int list, bool isEP, DateTime releaseDate, const Words& w) {
    if (list == 0) return Year(releaseDate) + " • EP";
    if (list == 3) return Year(releaseDate);
    if (isEP) return Year(releaseDate) + " • EP";
    return Year(releaseDate) + " • " + w.album;
}

// Lists 0 and 4 mix singles with albums, so a single and an EP of the same title are told apart by
// subtitle: "2024 • Single" against "2024 • EP". Lists 2 and 5 hold singles alone, and the title
// is enough.
bool IsRowOfSingle(int list, const Entry& row, const Text& songName, const Words& w) {
    if (row.title != songName) return false;
    return list == 0 || list == 4 ? Contains(row.subtitle, w.single) : true;
}

// "EP" is a fixed text while the album word is localised, so either one marks an album's row.
bool IsRowOfAlbum(int list, const Entry& row, const Text& albumName, const Words& w) {
    if (row.title != albumName) return false;
    return list == 0 || list == 1 || list == 4 ? Contains(row.subtitle, w.album) || Contains(row.subtitle, "EP") : true;
}

}  // namespace catalogue

// ---------------------------------------------------------------- the operations

void catalogue::Refill(Game& game, ui::Node* content, int list, const Array<SongReleased>& songs, const Array<AlbumData>& albums) {
    if (!content) return;
    if (auto* l = content->Get<CatalogueList>()) l->Assign(Fill(list, songs, albums, Today(game), WordsOf(game)));
}

// The date is not checked here: the caller must hand over a single that is out. The four lists are
// the ones Fill gives singles to.
void catalogue::AddReleasedSingle(Game& game, const SongReleased& song) {
    for (int list : {0, 2, 4, 5}) PreloadManager::AddSingle(game, song, list);
}

// An album of 8 tracks goes to lists 0, 4, 6 and 3, one of 9 to lists 1, 4, 6 and 3. Passing false
// for list 0 is harmless, since its subtitle says EP whatever the flag.
void catalogue::AddReleasedAlbum(Game& game, const AlbumData& album) {
    const bool isEP = IsEP(album);
    PreloadManager::AddAlbum(game, album, isEP ? 0 : 1, false);
    PreloadManager::AddAlbum(game, album, 4, isEP);
    PreloadManager::AddAlbum(game, album, 6, isEP);
    PreloadManager::AddAlbum(game, album, 3, false);
}
