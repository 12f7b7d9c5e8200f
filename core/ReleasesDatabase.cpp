// ReleasesDatabase: the released songs of the slot.
#include "core/ReleasesDatabase.h"

#include <algorithm>

#include "core/SongDataManager.h"

// Finds and edits released songs by exact name, and decides whether a new song name is free. An
// edit loads the whole table, changes the first entry that matches and writes the table back. The
// name check tries the reserved titles and the drafts before the releases, so the table is loaded
// only when the earlier tests have not settled it.
void ReleasesDatabase::ClearAllSongs() {
    Clear();
    // Built from an empty vector, the array has length zero.
    Save(Array<SongReleased>(std::vector<SongReleased>{}));
}

bool ReleasesDatabase::CheckIfReleasesExists(const Text& name) {
    try {
        const Array<SongReleased> songs = LoadSongs();
        game_.Logger().Info("Number of songs loaded: " + std::to_string(songs.Length()));
        game_.Logger().Info("GOTOVO");
        return std::any_of(songs.begin(), songs.end(), [&](const SongReleased& s) { return s.SongName == name; });
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string("Error checking if song exists: ") + e.what());
        // A failed load ends in the log, and the caller sees the same answer as for an unknown
        // name.
        return false;
    }
}

void ReleasesDatabase::SaveSong(const SongReleased& song) {
    try {
        Array<SongReleased> songs = LoadSongs();
        auto& v = songs.Vec();
        auto it = std::find_if(v.begin(), v.end(), [&](const SongReleased& s) { return s.SongName == song.SongName; });
        // An unknown name is not added; it only brings a warning.
        if (it != v.end()) *it = song;
        else game_.Logger().Warning("Песня не найдена в базе данных.");
        SaveSongs(songs);
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string("Ошибка при сохранении данных песни: ") + e.what());
    }
}

bool ReleasesDatabase::SetCoverName(const std::vector<Text>& names, const Text& cover) {
    Array<SongReleased> songs = LoadSongs();
    if (songs.IsNull()) return false;
    auto& v = songs.Vec();
    bool any = false;
    for (const Text& name : names) {
        auto it = std::find_if(v.begin(), v.end(), [&](const SongReleased& s) { return s.SongName == name; });
        // Names without a release are skipped. For names A and X with only A released, A gets the
        // cover and the result is true.
        if (it == v.end()) continue;
        it->CoverName = cover;
        any = true;
    }
    // One write covers all the names, and none is made when no name matched.
    if (any) SaveSongs(songs);
    return any;
}

bool IsSongNameTaken(SongDataManager& drafts, ReleasesDatabase& releases, const Text& name, const std::vector<Text>& reserved) {
    // An empty name counts as taken, so the caller's single test rejects it too.
    if (name.IsNullOrEmpty()) return true;
    if (std::find(reserved.begin(), reserved.end(), name) != reserved.end()) return true;
    if (drafts.CheckIfSongExists(name)) return true;
    return releases.CheckIfReleasesExists(name);
}
