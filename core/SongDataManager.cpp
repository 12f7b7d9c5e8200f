// SongDataManager: the list of songs in production.
#include "core/SongDataManager.h"

#include <algorithm>

// Searches and empties the list in memory: names must match exactly, and clearing also saves the
// empty list.
bool SongDataManager::CheckIfSongExists(const Text& name) const {
    return std::any_of(songsList.begin(), songsList.end(), [&](const SongData& s) { return s.songName == name; });
}

void SongDataManager::ClearAllSongs() {
    songsList = List<SongData>::New();
    SaveSongsToFile();
}

// The pointer aims into the list's storage, so use it before the list is changed or reloaded.
SongData* SongDataManager::FindSong(std::string_view name) {
    if (songsList.IsNull()) return nullptr;
    for (auto& d : songsList)
        if (d.songName == name) return &d;
    return nullptr;
}
