// SongDataManager: the list of songs and remixes in production ("songsData{0}.dat").
#pragma once

#include <string_view>

#include "core/SongData.h"
#include "core/Tables.h"

class SongDataManager : public tables::ListStore<SongData> {
public:
    static constexpr const char* kFile = "songsData{0}.dat";
    explicit SongDataManager(Game& game) : ListStore(game, kFile) {}

    // The drafts as last loaded; a caller that does not load first sees the previous load,
    // possibly of another slot.
    List<SongData> songsList = List<SongData>::New();

    void LoadSongsFromFile() { LoadList(songsList); }
    bool SaveSongsToFile() { return SaveList(songsList); }
    // Appends a draft built from the constructor's values; the caller saves.
    void AddSong(SongData song) { songsList.Add(std::move(song)); }
    // Answers from the list in memory (exact, case-sensitive); does not reload.
    bool CheckIfSongExists(const Text& name) const;
    // The first draft of that name in the list in memory, or nullptr; does not reload.
    SongData* FindSong(std::string_view name);
    void ClearAllSongs();
};
