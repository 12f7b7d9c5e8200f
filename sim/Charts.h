// Charts: the daily song and album charts of the four streaming services — their saved
// records, their stores, and the placement engines that put the player's releases on them.
//
// A release's row comes from a fixed table of stream bounds per place, after a decay by its
// age; two releases wanting one row are settled by a push-down. The four services share one
// engine, parameterised by a ChartService; each service's manager keeps its own entry points
// (ChartSpot, ChartAppleALB, ...).
//
// Sections: records - stores - rules - engine - the four services - the day's calls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "core/AlbumData.h"
#include "core/SongNameIndex.h"
#include "core/SongReleased.h"
#include "core/Tables.h"
#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

// ---------------------------------------------------------------- records

struct SpotChartData {
    Array<Text> NameChart;      // row i is place i+1: a song's name, or null
    Array<Text> NameArtist;     // the feat text of the same row, or null
    Array<Text> NameChartALB;   // album chart: an album's name, or null
    Array<Text> NameArtistALB;  // the collaboration text of the same album row, or null

    SpotChartData() = default;
    SpotChartData(Array<Text> nameChart, Array<Text> nameArtist, Array<Text> nameChartAlb, Array<Text> nameArtistAlb)
        : NameChart(std::move(nameChart)), NameArtist(std::move(nameArtist)), NameChartALB(std::move(nameChartAlb)),
          NameArtistALB(std::move(nameArtistAlb)) {}
    friend bool operator==(const SpotChartData&, const SpotChartData&) = default;
};

struct AppleChartData {
    Array<Text> NameChart;
    Array<Text> NameArtist;
    Array<Text> NameChartALB;
    Array<Text> NameArtistALB;

    AppleChartData() = default;
    AppleChartData(Array<Text> nameChart, Array<Text> nameArtist, Array<Text> nameChartAlb, Array<Text> nameArtistAlb)
        : NameChart(std::move(nameChart)), NameArtist(std::move(nameArtist)), NameChartALB(std::move(nameChartAlb)),
          NameArtistALB(std::move(nameArtistAlb)) {}
    friend bool operator==(const AppleChartData&, const AppleChartData&) = default;
};

struct AmazonChartData {
    Array<Text> NameChart;
    Array<Text> NameArtist;
    Array<Text> NameChartALB;
    Array<Text> NameArtistALB;

    AmazonChartData() = default;
    AmazonChartData(Array<Text> nameChart, Array<Text> nameArtist, Array<Text> nameChartAlb, Array<Text> nameArtistAlb)
        : NameChart(std::move(nameChart)), NameArtist(std::move(nameArtist)), NameChartALB(std::move(nameChartAlb)),
          NameArtistALB(std::move(nameArtistAlb)) {}
    friend bool operator==(const AmazonChartData&, const AmazonChartData&) = default;
};

struct YTmusChartData {
    Array<Text> NameChart;
    Array<Text> NameArtist;
    Array<Text> NameChartALB;
    Array<Text> NameArtistALB;

    YTmusChartData() = default;
    YTmusChartData(Array<Text> nameChart, Array<Text> nameArtist, Array<Text> nameChartAlb, Array<Text> nameArtistAlb)
        : NameChart(std::move(nameChart)), NameArtist(std::move(nameArtist)), NameChartALB(std::move(nameChartAlb)),
          NameArtistALB(std::move(nameArtistAlb)) {}
    friend bool operator==(const YTmusChartData&, const YTmusChartData&) = default;
};

namespace charts_detail {
template <class R>
auto ChartSchema(const char* className) {
    using nrbf::Prop;
    return nrbf::MakeSchema<R>(className, Prop("NameChart", &R::NameChart), Prop("NameArtist", &R::NameArtist),
                               Prop("NameChartALB", &R::NameChartALB), Prop("NameArtistALB", &R::NameArtistALB));
}
}  // namespace charts_detail

inline const auto& SchemaOf(nrbf::Tag<SpotChartData>) {
    static const auto s = charts_detail::ChartSchema<SpotChartData>("SpotChartData");
    return s;
}
inline const auto& SchemaOf(nrbf::Tag<AppleChartData>) {
    static const auto s = charts_detail::ChartSchema<AppleChartData>("AppleChartData");
    return s;
}
inline const auto& SchemaOf(nrbf::Tag<AmazonChartData>) {
    static const auto s = charts_detail::ChartSchema<AmazonChartData>("AmazonChartData");
    return s;
}
inline const auto& SchemaOf(nrbf::Tag<YTmusChartData>) {
    static const auto s = charts_detail::ChartSchema<YTmusChartData>("YTmusChartData");
    return s;
}

// ---------------------------------------------------------------- stores

// The in-memory chart of one service: the store's four statics, which the engine fills.
struct ChartArrays {
    Array<Text> NameChart;
    Array<Text> NameArtist;
    Array<Text> NameChartALB;
    Array<Text> NameArtistALB;

    // Null or short arrays grow to `rows` rows (new rows empty); longer ones are left alone.
    void EnsureRows(std::size_t rows);
};

template <class R, std::size_t Rows>
class ChartStore : public tables::StaticRecordStore<R>, public ChartArrays {
public:
    static constexpr std::size_t kRows = Rows;
    ChartStore(Game& game, const char* fileFormat) : tables::StaticRecordStore<R>(game, fileFormat) {}

    // The file's chart, or new empty arrays when there is no file; throws on a damaged file.
    void Load();
    void Save();
    // Empties the chart and saves it. A damaged file is replaced rather than read: its copy
    // was kept aside by the read, and the chart is emptied anyway.
    void ClearData();
};

class SpotChartDB : public ChartStore<SpotChartData, 50> {
public:
    static constexpr const char* kFile = "SpotChartDB{0}.dat";
    explicit SpotChartDB(Game& game) : ChartStore(game, kFile) {}
};
class AppleChartDB : public ChartStore<AppleChartData, 100> {
public:
    static constexpr const char* kFile = "AppleChartDB{0}.dat";
    explicit AppleChartDB(Game& game) : ChartStore(game, kFile) {}
};
class AmazonChartDB : public ChartStore<AmazonChartData, 100> {
public:
    static constexpr const char* kFile = "AmazonChartDB{0}.dat";
    explicit AmazonChartDB(Game& game) : ChartStore(game, kFile) {}
};
class YTmusChartDB : public ChartStore<YTmusChartData, 100> {
public:
    static constexpr const char* kFile = "YTmusChartDB{0}.dat";
    explicit YTmusChartDB(Game& game) : ChartStore(game, kFile) {}
};

// ---------------------------------------------------------------- rules

namespace charts {

// A place table cell that no value ever gets (its row is reached only by push-down).
inline constexpr std::int64_t kNone = INT64_MAX;

// The song decay factor by quality, as the double of the single-precision constant.
double DecayFactor(float songOVR);
// streams × factor^days, truncated; nullopt when the product is infinite or beyond a 64-bit integer.
std::optional<std::int64_t> Decay(std::int64_t streams, double factor, std::int32_t days);
// The first place (from 1) whose bound v exceeds; 0 when none does.
int FindPlace(std::int64_t v, std::span<const std::int64_t> table);
// ", Feat1" / ", Feat1, Feat2" / null.
Text FeatText(const SongReleased& song);
// ", CollaborateStatus" / null.
Text CollaborationText(const AlbumData& album);

}  // namespace charts

// ---------------------------------------------------------------- engine

// What sets one service's charts apart.
struct ChartService {
    enum class AlbumLog { None, OneLine, Full };

    std::size_t p;                                 // platform index of the per-platform arrays
    std::size_t rows;                              // rows of both charts
    std::int64_t songLine;                         // raw and decayed streams must exceed it
    std::int64_t albumLine;
    std::int32_t albumOutPlace;                    // LastPlace of an album below the line
    std::span<const std::int64_t> songTable;      // lower bound per place
    std::span<const std::int64_t> albumTable;
    bool warnMissingSong;                          // "SONG = NULL!!!!"
    AlbumLog albumLog;
    ChartArrays& (*arrays)(Game&);                 // the service's store
};

class ChartEngine {
public:
    static constexpr std::int32_t kPushedOff = 101;
    static constexpr std::int32_t kSongOut = 105;

    // Working state of a pass: the release being placed (replaced by the entry being pushed
    // during a push-down) and the ages of the current song and album. The pointers point into
    // LoadedSongs and LoadedAlbums and mean nothing once those are reloaded.
    SongReleased* song = nullptr;
    std::int32_t DaysDiff = 0;
    std::int32_t DaysDiffAlb = 0;
    AlbumData* album = nullptr;

    const ChartService& Service() const { return service_; }

    // Songs. A release handed in must be an element of DayState::LoadedSongs
    // (LoadedAlbums for albums): push-downs find occupants there by name.
    void GeneretePlace(int i);
    void CreateChart(int i, SongReleased& Song);
    void Redefinition(int i);
    void StatusCheck(SongReleased& Song);

    // Albums. An album's streams are its tracks' (the first loaded song of each name).
    std::int64_t CalculateAll(const AlbumData& Album);
    void GeneretePlaceALB(int i);
    void CreateChartALB(int i, AlbumData& Album);
    void RedefinitionALB(int i);
    void StatusCheckALB(AlbumData& Album);

protected:
    ChartEngine(Game& game, const ChartService& service, std::int32_t initialDays);
    // The bodies of ChartSpot and ChartSpotALB and their counterparts. `songs` indexes
    // LoadedSongs as it stands; without one, each lookup indexes it afresh.
    void PlaceSong(SongReleased& Song, int DaysDifference, const SongNameIndex* songs = nullptr);
    void PlaceAlbums();
    void PlaceAlbums(const SongNameIndex& songs);

private:
    struct SongSide;
    struct AlbumSide;
    template <class S>
    void Generate(int i);
    template <class S>
    void Create(int i, typename S::Release& r);
    template <class S>
    void Push(int i);

    ChartArrays& Arrays();
    class IndexScope;
    // The pass's index of LoadedSongs, or one made now in `own` outside such a pass.
    const SongNameIndex& SongIndex(std::optional<SongNameIndex>& own);
    // The loaded song of that name (the first), or nullptr.
    SongReleased* LoadedSong(const SongNameIndex& index, const Text& name);

    // Most releases a pass checks stand in no row: the rows' names are looked up in a set,
    // made again whenever the rows hold other texts than when it was made. The texts are kept
    // so that the set's views stay valid and an identity cannot be reused meanwhile.
    class RowNames {
    public:
        bool MayHold(const Array<Text>& names, std::size_t rows, const Text& name);

    private:
        std::vector<Text> held_;
        std::unordered_set<std::string_view> set_;
    };

    Game& game_;
    const ChartService& service_;
    const SongNameIndex* songIndex_ = nullptr;  // LoadedSongs' index while a pass that has one runs
    RowNames songRows_, albumRows_;
};

// ---------------------------------------------------------------- the four services

class SpotChartManager : public ChartEngine {
public:
    explicit SpotChartManager(Game& game);
    void ChartSpot(SongReleased& Song, int DaysDifference) { PlaceSong(Song, DaysDifference); }
    void ChartSpot(SongReleased& Song, int DaysDifference, const SongNameIndex& songs) { PlaceSong(Song, DaysDifference, &songs); }
    void ChartSpotALB() { PlaceAlbums(); }
    void ChartSpotALB(const SongNameIndex& songs) { PlaceAlbums(songs); }
};

class AppleChartManager : public ChartEngine {
public:
    explicit AppleChartManager(Game& game);
    void ChartApple(SongReleased& Song, int DaysDifference) { PlaceSong(Song, DaysDifference); }
    void ChartApple(SongReleased& Song, int DaysDifference, const SongNameIndex& songs) { PlaceSong(Song, DaysDifference, &songs); }
    void ChartAppleALB() { PlaceAlbums(); }
    void ChartAppleALB(const SongNameIndex& songs) { PlaceAlbums(songs); }
};

class AmazonChartManager : public ChartEngine {
public:
    explicit AmazonChartManager(Game& game);
    void ChartAmazon(SongReleased& Song, int DaysDifference) { PlaceSong(Song, DaysDifference); }
    void ChartAmazon(SongReleased& Song, int DaysDifference, const SongNameIndex& songs) { PlaceSong(Song, DaysDifference, &songs); }
    void ChartAmazonALB() { PlaceAlbums(); }
    void ChartAmazonALB(const SongNameIndex& songs) { PlaceAlbums(songs); }
};

class YTmusChartManager : public ChartEngine {
public:
    explicit YTmusChartManager(Game& game);
    void ChartYTmus(SongReleased& Song, int DaysDifference) { PlaceSong(Song, DaysDifference); }
    void ChartYTmus(SongReleased& Song, int DaysDifference, const SongNameIndex& songs) { PlaceSong(Song, DaysDifference, &songs); }
    void ChartYTmusALB() { PlaceAlbums(); }
    void ChartYTmusALB(const SongNameIndex& songs) { PlaceAlbums(songs); }
};

// ---------------------------------------------------------------- the day's calls

// The chart parts of the day's release step, each over the four services in order.
class ChartsDay {
public:
    // Every chart starts empty and is saved empty (also the slot wipe's chart step).
    static void ClearAll(Game& game);
    // The four album charts over DayState::LoadedAlbums, their tracks found in
    // one index of LoadedSongs.
    static void AlbumCharts(Game& game);
    static void AlbumCharts(Game& game, const SongNameIndex& songs);
    // One song of LoadedSongs on the four song charts; d = whole days since release minus 1.
    // A pass over every song hands in one index of LoadedSongs for all of them.
    static void SongCharts(Game& game, SongReleased& song, int daysDifference);
    static void SongCharts(Game& game, SongReleased& song, int daysDifference, const SongNameIndex& songs);
    static void SaveAll(Game& game);
};
