// The artist rosters: the slot's roster ("ArtistData{0}.dat") and the global custom pack
// ("ArtistCustomPack.dat"), both starting from the same 73 built-in artists.
#pragma once

#include <array>
#include <string_view>

#include "core/ArtistData.h"
#include "core/Tables.h"

// What both rosters share: a load that writes the defaults when the file is missing.
class ArtistRoster : protected tables::ArrayStore<ArtistData> {
public:
    static constexpr tables::ArrayTexts kTexts{
        "Artist data file not found. Initializing default data.", "Error loading Artist data: ",
        "Error saving Artist data: ", "All Artist cleared from the database.", "Error clearing Artist from the database: "};
    static constexpr std::size_t kDefaultCount = 73;
    // The built-in artists and their fees, in roster order.
    static const std::array<std::string_view, kDefaultCount> kDefaultNames;
    static const std::array<std::int64_t, kDefaultCount> kDefaultFees;

    using ArrayStore::GetFilePath;

    // The whole roster. A missing file gets the defaults first; when they cannot be written
    // this call returns them unsaved, once. An unreadable file gives an empty roster and stays.
    Array<ArtistData> LoadArtists();
    // Whether the last load met a file it could not read (its empty roster is not the file's).
    bool LastLoadFailed() const { return lastLoadFailed_; }
    // True when the roster was written.
    bool SaveArtists(const Array<ArtistData>& artists);
    // Draws the friendships of the 73 defaults anew and saves them; true when written.
    bool InitializeDefaultData();

    // The 73 defaults with friendships drawn as RandInt(50, 73), row by row.
    static Array<ArtistData> DefaultRoster(Game& game);

protected:
    ArtistRoster(Game& game, std::string_view fileFormat) : ArrayStore(game, fileFormat, kTexts) {}

private:
    bool lastLoadFailed_ = false;
};

// The roster of the current save slot.
class ArtistsDatabase : public ArtistRoster {
public:
    static constexpr const char* kFile = "ArtistData{0}.dat";
    explicit ArtistsDatabase(Game& game) : ArtistRoster(game, kFile) {}

    // Deletes the slot's roster; the next load writes the defaults again.
    void ClearAllArtists() { Clear(); }
};

// The custom pack shared by every slot; it has no clear.
class ArtistsCustomPack : public ArtistRoster {
public:
    static constexpr const char* kFile = "ArtistCustomPack.dat";
    explicit ArtistsCustomPack(Game& game) : ArtistRoster(game, kFile) {}
};
