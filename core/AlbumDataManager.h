// AlbumDataManager: the slot's album table ("albumData{0}.dat") and the album operations
// several screens share. Every operation loads the whole table, changes it and saves it.
#pragma once

#include <optional>

#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "core/Tables.h"

class AlbumDataManager : public tables::ArrayStore<AlbumData> {
public:
    static constexpr const char* kFile = "albumData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{
        "AlbumData data file not found.", "Error loading AlbumData data: ", "Error saving AlbumData data: ",
        "All albums cleared from the database.", "Error clearing albums from the database: "};

    explicit AlbumDataManager(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // Declared by the store and used by nothing.
    List<AlbumData> albumsList = List<AlbumData>::New();

    // The table; a missing file is created holding zero albums.
    Array<AlbumData> Load();
    void CreateAlbum(Text albumName, Text createDate, List<Text> songNames, List<Text> songGenres, List<Text> songThemes,
                     Text releasedStatus, Text collaborateStatus, Array<std::int32_t> PrePromoPoints);
    void AddSongToAlbum(const Text& albumName, const Text& songName, const Text& songGenre, const Text& songTheme);
    void RemoveSongFromAlbum(const Text& albumName, const Text& songName);
    // `single` must be an element of `releases` for its unlinking to be written.
    void RemoveSingleFromAlbum(const Text& albumName, SongReleased& single, Array<SongReleased>& releases);
    // Deletes the first album of that name and frees its tracks.
    void RemoveAlbum(const Text& albumName);
    // Deletes the table and leaves a file holding zero albums.
    void ClearAllAlbums();
    bool CheckIfAlbumExists(const Text& albumName);
    // A new cover for an album and the tracks released with it (the releases recorded with
    // its name; linked singles keep theirs), written into both tables as they are now so
    // nothing else in them changes. The album as saved, or nothing when there is no such album.
    std::optional<AlbumData> SetAlbumCover(const Text& albumName, const Text& cover);

    // The first album of exactly that name, or null (a null table holds none).
    static AlbumData* Find(Array<AlbumData>& albums, const Text& albumName);
    static const AlbumData* Find(const Array<AlbumData>& albums, const Text& albumName);

private:
    // The shared checks of the two track removals; the album when they pass, else null.
    AlbumData* FindForRemoval(Array<AlbumData>& albums, const Text& albumName, const Text& songName);
};
