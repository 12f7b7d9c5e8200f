// ReleasesDatabase: the released songs of the slot ("SongsReleased{0}.dat").
#pragma once

#include <vector>

#include "core/SongReleased.h"
#include "core/Tables.h"

class ReleasesDatabase : public tables::ArrayStore<SongReleased> {
public:
    static constexpr const char* kFile = "SongsReleased{0}.dat";
    static constexpr tables::ArrayTexts kTexts{
        "Song data file not found.", "Error loading song data: ", "Error saving song data: ",
        "All songs cleared from the database.", "Error clearing songs from the database: "};

    explicit ReleasesDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    Array<SongReleased> LoadSongs() { return Load(); }
    void SaveSongs(const Array<SongReleased>& songs) { Save(songs); }
    // Deletes the table and leaves a file holding an empty array in its place.
    void ClearAllSongs();
    // Loads the table; true when a release has this exact name.
    bool CheckIfReleasesExists(const Text& name);
    // Replaces the first release of the same name and rewrites the table.
    void SaveSong(const SongReleased& song);
    // A new cover on the first release of each name, in the table as it is now (not as a screen
    // loaded it before a wait), every other value left as it stands; saved when any was found.
    bool SetCoverName(const std::vector<Text>& names, const Text& cover);
};

// The check made before a new song name is accepted: not empty, not a draft in memory,
// not a release, not reserved (the titles of accepted feat requests).
class SongDataManager;
bool IsSongNameTaken(SongDataManager& drafts, ReleasesDatabase& releases, const Text& name, const std::vector<Text>& reserved = {});
