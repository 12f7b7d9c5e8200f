// AlbumDataManager: the album table and the shared album operations.
#include "core/AlbumDataManager.h"

#include <algorithm>

#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"

// Keeps the album rows in step with the songs that refer to them. An operation loads the rows into
// a local array, looks one up by name with Find, edits it through the returned pointer and saves
// the whole array; an edit not followed by Save is lost with that array. Removing a single,
// deleting an album or changing a cover can also rewrite the releases, and deletion rewrites the
// drafts too, all within the same call.
Array<AlbumData> AlbumDataManager::Load() {
    if (!tables::TableExists(game_, GetFilePath())) {
        game_.Logger().Warning(kTexts.notFound);
        // Saving the zero-row table at once leaves a file for the next Load to find, so the
        // warning above is not repeated.
        Array<AlbumData> empty(std::vector<AlbumData>{});
        Save(empty);
        return empty;
    }
    return ArrayStore::Load();
}

// The result points into the array's own storage, so it holds only while that array lives and
// gains or loses no rows.
const AlbumData* AlbumDataManager::Find(const Array<AlbumData>& albums, const Text& albumName) {
    if (albums.IsNull()) return nullptr;
    const auto& v = albums.Vec();
    auto it = std::find_if(v.begin(), v.end(), [&](const AlbumData& a) { return a.albumName == albumName; });
    return it == v.end() ? nullptr : &*it;
}

AlbumData* AlbumDataManager::Find(Array<AlbumData>& albums, const Text& albumName) {
    // The cast to const picks the other overload; without it this function would call itself
    // forever. Dropping const afterwards is allowed because the table came in non-const.
    return const_cast<AlbumData*>(Find(static_cast<const Array<AlbumData>&>(albums), albumName));
}

// Appends without checking the name. Find stops at the first match, so a later row of the same
// name stays out of reach by name; CheckIfAlbumExists can tell beforehand.
void AlbumDataManager::CreateAlbum(Text albumName, Text createDate, List<Text> songNames, List<Text> songGenres,
                                   List<Text> songThemes, Text releasedStatus, Text collaborateStatus,
                                   Array<std::int32_t> PrePromoPoints) {
    Array<AlbumData> albums = Load();
    albums.Vec().emplace_back(std::move(albumName), std::move(createDate), std::move(songNames), std::move(songGenres),
                              std::move(songThemes), std::move(releasedStatus), std::move(collaborateStatus),
                              std::move(PrePromoPoints));
    Save(albums);
}

void AlbumDataManager::AddSongToAlbum(const Text& albumName, const Text& songName, const Text& songGenre,
                                      const Text& songTheme) {
    Array<AlbumData> albums = Load();
    AlbumData* album = Find(albums, albumName);
    if (!album) {
        game_.Logger().Error("Album does not exist");
        return;
    }
    if (album->songNames.IsNull()) album->songNames = List<Text>::New();
    if (album->songGenres.IsNull()) album->songGenres = List<Text>::New();
    if (album->songThemes.IsNull()) album->songThemes = List<Text>::New();
    album->songNames.Add(songName);
    album->songGenres.Add(songGenre);
    album->songThemes.Add(songTheme);
    Save(albums);
    for (const Text& track : album->songNames) game_.Logger().Info("Track = " + track.ToString());
    game_.Logger().Info("Song added to album successfully");
}

// A non-null result means songNames exists and contains the title, so the callers go straight to
// Remove and then save the array the pointer leads into.
AlbumData* AlbumDataManager::FindForRemoval(Array<AlbumData>& albums, const Text& albumName, const Text& songName) {
    AlbumData* album = Find(albums, albumName);
    if (!album) {
        game_.Logger().Warning("Album '" + albumName.ToString() + "' does not exist");
        return nullptr;
    }
    if (album->songNames.IsNull()) {
        game_.Logger().Error("Song list is not initialized for the album");
        return nullptr;
    }
    if (!album->songNames.Contains(songName)) {
        game_.Logger().Warning("Song '" + songName.ToString() + "' is not present in the album '" + albumName.ToString() + "'");
        return nullptr;
    }
    return album;
}

void AlbumDataManager::RemoveSongFromAlbum(const Text& albumName, const Text& songName) {
    Array<AlbumData> albums = Load();
    AlbumData* album = FindForRemoval(albums, albumName, songName);
    if (!album) return;
    // Only the title goes. With titles A, B and genres Pop, Rock, removing A leaves B beside Pop,
    // Rock, so an index into songNames no longer picks the matching genre or theme.
    album->songNames.Remove(songName);
    Save(albums);
    game_.Logger().Info("Song removed from album successfully");
}

void AlbumDataManager::RemoveSingleFromAlbum(const Text& albumName, SongReleased& single, Array<SongReleased>& releases) {
    Array<AlbumData> albums = Load();
    const Text songName = single.SongName;
    AlbumData* album = FindForRemoval(albums, albumName, songName);
    if (!album) return;
    album->songNames.Remove(songName);
    // The link is cleared in the caller's array, which is saved as it stands and not reloaded, so
    // other edits made there are written too. A failed check above returns before either table is
    // saved.
    single.SingleInALB = Text::Empty();
    game_.Get<ReleasesDatabase>().SaveSongs(releases);
    Save(albums);
    game_.Logger().Info("Song removed from album successfully");
}

void AlbumDataManager::RemoveAlbum(const Text& albumName) {
    Array<AlbumData> albums = Load();
    auto& drafts = game_.Get<SongDataManager>();
    drafts.LoadSongsFromFile();
    auto& releasesDb = game_.Get<ReleasesDatabase>();
    Array<SongReleased> releases = releasesDb.LoadSongs();

    AlbumData* album = Find(albums, albumName);
    if (!album) {
        game_.Logger().Warning("Album '" + albumName.ToString() + "' not found");
        return;
    }
    if (!album->songNames.IsNull()) {
        for (const Text& title : album->songNames) {
            auto draft = std::find_if(drafts.songsList.begin(), drafts.songsList.end(),
                                      [&](const SongData& s) { return s.songName == title; });
            if (draft != drafts.songsList.end()) {
                draft->PrePromoPoints = {0, 0, 0, 0};
                if (draft->PrePromo < 99) draft->PrePromo = 0;  // 99 and more marks a viral short video
                continue;
            }
            auto& v = releases.Vec();
            // The match is on the album link, not the title. Clearing the link takes that release
            // out of the next search, so two tracks that are not drafts free two linked releases,
            // one per pass.
            auto linked = std::find_if(v.begin(), v.end(), [&](const SongReleased& r) { return r.SingleInALB == albumName; });
            if (linked != v.end()) linked->SingleInALB = Text::Empty();
        }
    }
    drafts.SaveSongsToFile();
    releasesDb.SaveSongs(releases);
    auto& v = albums.Vec();
    // No row was added or removed since Find, so the pointer still yields the index: 2 for the
    // third row.
    v.erase(v.begin() + (album - v.data()));
    Save(albums);
    game_.Logger().Info("Album '" + albumName.ToString() + "' removed successfully");
}

void AlbumDataManager::ClearAllAlbums() {
    // Clear comes first; in the other order it would delete the empty table just saved.
    Clear();
    Save(Array<AlbumData>(std::vector<AlbumData>{}));
}

bool AlbumDataManager::CheckIfAlbumExists(const Text& albumName) {
    // Even this lookup can write: when the file is missing, Load creates it.
    Array<AlbumData> albums = Load();
    return Find(albums, albumName) != nullptr;
}

std::optional<AlbumData> AlbumDataManager::SetAlbumCover(const Text& albumName, const Text& cover) {
    // The marker of a song in no album names no album: its singles are not an album's tracks.
    if (albumName.IsNullOrEmpty() || albumName == albums::kSingleStatus) return std::nullopt;
    Array<AlbumData> albums = Load();
    AlbumData* album = Find(albums, albumName);
    if (!album) {
        game_.Logger().Warning("Album '" + albumName.ToString() + "' not found: its cover is unchanged");
        return std::nullopt;
    }
    auto& releasesDb = game_.Get<ReleasesDatabase>();
    Array<SongReleased> releases = releasesDb.LoadSongs();
    bool tracks = false;
    if (!releases.IsNull())
        for (SongReleased& r : releases)
            if (r.albumStatus == albumName) {
                r.CoverName = cover;
                tracks = true;
            }
    // When no release carries the album's name, only the album table is written.
    if (tracks) releasesDb.SaveSongs(releases);
    album->CoverName = cover;
    Save(albums);
    return *album;
}
