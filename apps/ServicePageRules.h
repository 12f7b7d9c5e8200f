// ServicePageRules: what the streaming services' artist pages show, as plain values — the
// top songs of a service, the titles and artists of a row, the latest release, the albums
// ranked by a service's streams, the chart rows, and the music videos of the video
// service's page. The pages only write these into their rows.
//
// Sections: streams - top songs - row texts - latest release - albums - charts - videos.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "core/VideosReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/ui/Node.h"

class SongNameIndex;

struct ChartArrays;

namespace service_page {

// ---------------------------------------------------------------- streams

// A per-platform figure of a release, 0 (or -1 for a chart status) when its array is short.
std::int64_t DayStreams(const SongReleased& song, std::size_t p);
std::int64_t TotalStreams(const SongReleased& song, std::size_t p);
int ChartStatus(const Array<std::int32_t>& statusChart, std::size_t p);

// ---------------------------------------------------------------- top songs

// The first `count` places of the table ranked by today's streams on `p` (stable: ties keep
// table order). A place beyond the table, or held by a song not out yet, is nullptr; an
// empty table has no places at all.
std::vector<const SongReleased*> TopSongs(const Array<SongReleased>& songs, std::size_t p, std::size_t count, DateTime today);

// ---------------------------------------------------------------- row texts

// The title with its feats in brackets; a song the artist is featured on names the artist.
std::string FeatTitle(const SongReleased& song, std::string_view nameArtist);
// Everyone on the song, lead artist first: the artist then the feats, or on a collaboration
// the lead artist then the artist.
std::string Artists(const SongReleased& song, std::string_view nameArtist);
// Whose song it is: the lead artist of a collaboration, else the artist.
std::string LeadArtist(const SongReleased& song, std::string_view nameArtist);
// The second service's subtitle: "name - Single • 2024", or the album's name for a track.
std::string TrackSubtitle(const SongReleased& song, std::string_view singleWord);
// "2024 • EP" up to 8 tracks, else "2024 • Album".
std::string AlbumYearSubtitle(const AlbumData& album, std::string_view albumWord);

// ---------------------------------------------------------------- latest release

struct Release {
    bool single = true;
    Text name;
    DateTime date;
    Text cover;
    bool ep = false;  // an album of up to 8 tracks
};
// The newest single out and the newest album out ("Released"), newest first; a single and an
// album of one day keep the single first. A release still scheduled is passed over, so older
// ones stay in the choice.
std::vector<Release> LatestCandidates(const Array<SongReleased>& songs, const Array<AlbumData>& albums, DateTime today);
// "2024 • Single", "2024 • EP" or "2024 • Album".
std::string ReleaseSubtitle(const Release& release, std::string_view singleWord, std::string_view albumWord);

// ---------------------------------------------------------------- albums

// The album's streams of today on `p`: each track name counts the first released song of
// that name; a track without one counts nothing. Saturates rather than overflow.
std::int64_t AlbumStreams(const AlbumData& album, const Array<SongReleased>& songs, std::size_t p);
// The same with an index of `songs` made once for many albums.
std::int64_t AlbumStreams(const AlbumData& album, const Array<SongReleased>& songs, const SongNameIndex& index, std::size_t p);
// Every album out ("Released", of any size), most streamed today on `p` first, stable.
std::vector<const AlbumData*> TopAlbums(const Array<AlbumData>& albums, const Array<SongReleased>& songs, std::size_t p, DateTime today);

// ---------------------------------------------------------------- charts

inline constexpr const char* kMissing = "—";

// One of the artist's places. A place whose song or album is gone shows its name with
// "—" for the artists, no movement mark and no cover.
struct ChartRow {
    int place = 0;
    std::string name;
    std::string artists;
    int status = -1;  // 0 new entry, 1 fell, 2 same place, 3 rose; -1 none
    Text cover;       // "null": the placeholder
    bool found = false;  // the place's song or album is in the tables
};
// The artist's places of the first `rows` places, in place order.
std::vector<ChartRow> SongChart(const ChartArrays& chart, std::size_t rows, const Array<SongReleased>& songs, std::size_t p,
                                std::string_view nameArtist);
std::vector<ChartRow> AlbumChart(const ChartArrays& chart, std::size_t rows, const Array<AlbumData>& albums, std::size_t p,
                                 std::string_view nameArtist);
// Writes a chart place into a row of the charts' row template: its "Name", "Place" and
// "Artists", and lights the one of its "New", "Fell", "Same" and "Rose" marks that applies.
void BindChartRow(ui::Node& row, const ChartRow& place);

// Reads a service's chart file. A damaged one is logged and the page shows empty charts; the
// next day writes a new file.
template <class Store>
void LoadChartOrEmpty(Log& log, Store& store) {
    try {
        store.Load();
    } catch (const std::exception& e) {
        log.Error(std::string("Cannot read the chart ") + Store::kFile + ": " + e.what());
        store.NameChart = Array<Text>();
        store.NameChartALB = Array<Text>();
    }
}
// The second service's charts stripe their rows: the 2nd, 4th, ... row has no background.
inline bool StripeHidden(std::size_t rowIndex) { return rowIndex % 2 == 1; }

// ---------------------------------------------------------------- videos

// The released music videos (not teasers, not custom videos), most viewed on the last day
// first, stable.
std::vector<const VideosReleased*> MusicVideos(const Array<VideosReleased>& videos);

}  // namespace service_page
