// ServicePageRules: the artist pages' rules.
#include "apps/ServicePageRules.h"

#include <algorithm>
#include <limits>

#include "core/RemixTitle.h"
#include "core/SongNameIndex.h"
#include "platform/ui/Widgets.h"
#include "releases/AlbumRules.h"
#include "releases/Catalogue.h"
#include "sim/Charts.h"

namespace service_page {

// ---------------------------------------------------------------- streams

namespace {
// Reads one slot of a per-platform array, giving `none` when the array is null or ends before `p`:
// with a length of 3, p = 3 gives `none`. Callers name T outright, because a plain 0 or -1 is an
// int and would clash with the element type during deduction.
template <class T>
T At(const Array<T>& a, std::size_t p, T none) {
    return !a.IsNull() && a.Length() > p ? a[p] : none;
}
// Null and empty count alike as absent, so every feat and collaboration test below treats them the
// same.
bool Set(const Text& t) { return !t.IsNullOrEmpty(); }
std::string Year(DateTime d) { return d.ToString("yyyy"); }
}  // namespace

std::int64_t DayStreams(const SongReleased& song, std::size_t p) { return At<std::int64_t>(song.DayStreams, p, 0); }
std::int64_t TotalStreams(const SongReleased& song, std::size_t p) { return At<std::int64_t>(song.TotalStreamsPlat, p, 0); }
// The fallback is -1 because 0 is already a real status, the new entry.
int ChartStatus(const Array<std::int32_t>& statusChart, std::size_t p) { return At<std::int32_t>(statusChart, p, -1); }

// ---------------------------------------------------------------- top songs

std::vector<const SongReleased*> TopSongs(const Array<SongReleased>& songs, std::size_t p, std::size_t count, DateTime today) {
    // An empty table gives a vector of size 0, while a filled one gives exactly `count` entries,
    // some of them possibly null. Callers have to check both the size and the pointer.
    if (songs.IsNull() || songs.Length() == 0) return {};
    // By the day's streams, largest first, equal streams in table order: only the places
    // shown are sorted out of the whole table.
    struct Ranked {
        std::int64_t streams;
        // The row number breaks ties. std::partial_sort is not stable, so without it songs with
        // equal streams could change places between calls.
        std::size_t row;
        const SongReleased* song;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(songs.Length());
    // ranked.size() is read before the push, so it equals the row of the song being added.
    for (const auto& s : songs) ranked.push_back({DayStreams(s, p), ranked.size(), &s});
    // The sort's middle iterator may not pass the end, so a table shorter than `count` limits how
    // many places are sorted.
    const std::size_t placed = std::min(count, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(placed), ranked.end(),
                      [](const Ranked& a, const Ranked& b) { return a.streams != b.streams ? a.streams > b.streams : a.row < b.row; });
    std::vector<const SongReleased*> places(count, nullptr);
    // A song that is not out keeps its rank and leaves a hole; nobody moves up into it. With count
    // 5 and three songs of which the second ranked is not out, the result is first, null, third,
    // null, null. The pointers lead into `songs` and last only as long as its storage.
    for (std::size_t i = 0; i < placed; ++i)
        if (catalogue::IsOut(ranked[i].song->ReleaseDate, today)) places[i] = ranked[i].song;
    return places;
}

// ---------------------------------------------------------------- row texts

std::string FeatTitle(const SongReleased& song, std::string_view nameArtist) {
    const std::string name = song.SongName.ToString();
    // Feat1 is the gate: without it neither Collaborate nor Feat2 is looked at.
    if (!Set(song.Feat1)) return name;
    if (!Set(song.Collaborate)) {
        if (!Set(song.Feat2)) return name + " (ft. " + song.Feat1.ToString() + ")";
        return name + " (ft. " + song.Feat1.ToString() + ", " + song.Feat2.ToString() + ")";
    }
    // On a collaboration Feat1 holds the lead artist, so the bracket names the player's artist
    // instead, and Feat2 is not shown.
    return name + " (ft. " + std::string(nameArtist) + ")";
}

std::string Artists(const SongReleased& song, std::string_view nameArtist) {
    const std::string artist(nameArtist);
    if (!Set(song.Feat1)) return artist;
    // Feats "A" and "B" with no collaboration give "artist, A, B". With Collaborate set the same
    // song gives "A, artist".
    if (!Set(song.Collaborate)) {
        if (!Set(song.Feat2)) return artist + ", " + song.Feat1.ToString();
        return artist + ", " + song.Feat1.ToString() + ", " + song.Feat2.ToString();
    }
    return song.Feat1.ToString() + ", " + artist;
}

std::string LeadArtist(const SongReleased& song, std::string_view nameArtist) {
    return Set(song.Collaborate) ? song.Feat1.ToString() : std::string(nameArtist);
}

std::string TrackSubtitle(const SongReleased& song, std::string_view singleWord) {
    // albumStatus holds either the single marker or the name of the album the track is on. Only
    // the marker is swapped for the caller's word; an album name goes through as it is.
    const std::string x = song.albumStatus == albums::kSingleStatus ? std::string(singleWord) : song.albumStatus.ToString();
    return song.SongName.ToString() + " - " + x + " • " + Year(song.ReleaseDate);
}

std::string AlbumYearSubtitle(const AlbumData& album, std::string_view albumWord) {
    return Year(album.ReleaseDate) + (catalogue::IsEP(album) ? std::string(" • EP") : " • " + std::string(albumWord));
}

// ---------------------------------------------------------------- latest release

std::vector<Release> LatestCandidates(const Array<SongReleased>& songs, const Array<AlbumData>& albums, DateTime today) {
    std::vector<Release> out;
    // Scheduled releases leave first: the newest of what is out is the latest release.
    const SongReleased* single = nullptr;
    // The strict > keeps the earlier row when two singles share a date; the album loop below works
    // the same way.
    if (!songs.IsNull())
        for (const auto& s : songs)
            if (catalogue::IsReleasedSingle(s, today) && (!single || s.ReleaseDate > single->ReleaseDate)) single = &s;
    const AlbumData* album = nullptr;
    if (!albums.IsNull())
        for (const auto& a : albums)
            if (catalogue::IsReleasedAlbum(a, today) && (!album || a.ReleaseDate > album->ReleaseDate)) album = &a;
    // The single is pushed before the album, and the stable sort keeps that order when both dates
    // are equal. The result holds none, one or two releases.
    if (single) out.push_back({true, single->SongName, single->ReleaseDate, single->CoverName, false});
    if (album) out.push_back({false, album->albumName, album->ReleaseDate, album->CoverName, catalogue::IsEP(*album)});
    std::stable_sort(out.begin(), out.end(), [](const Release& a, const Release& b) { return a.date > b.date; });
    return out;
}

std::string ReleaseSubtitle(const Release& release, std::string_view singleWord, std::string_view albumWord) {
    const std::string year = Year(release.date);
    // `single` is tested first, so `ep` matters only for albums.
    if (release.single) return year + " • " + std::string(singleWord);
    return year + (release.ep ? std::string(" • EP") : " • " + std::string(albumWord));
}

// ---------------------------------------------------------------- albums

std::int64_t AlbumStreams(const AlbumData& album, const Array<SongReleased>& songs, const SongNameIndex& index, std::size_t p) {
    std::int64_t sum = 0;
    if (album.songNames.IsNull()) return sum;
    for (const Text& name : album.songNames) {
        // The index must have been built from this same `songs` array, because the row it returns
        // is used directly as a position in it.
        const auto row = index.Find(name);
        if (!row) continue;  // a track without its record counts nothing
        const std::int64_t v = DayStreams(songs[*row], p);
        // The limit is tested before adding, since signed overflow is undefined. With sum at max -
        // 5 and v = 6, the sum exceeds max - 6 and max is returned. The v > 0 test comes first
        // because max - v would itself overflow for a negative v.
        if (v > 0 && sum > std::numeric_limits<std::int64_t>::max() - v) return std::numeric_limits<std::int64_t>::max();
        sum += v;
    }
    return sum;
}

std::int64_t AlbumStreams(const AlbumData& album, const Array<SongReleased>& songs, std::size_t p) {
    // This builds a whole index for one album. For several albums, make the index once and call
    // the other overload, as TopAlbums does.
    return AlbumStreams(album, songs, SongNameIndex(songs), p);
}

std::vector<const AlbumData*> TopAlbums(const Array<AlbumData>& albums, const Array<SongReleased>& songs, std::size_t p, DateTime today) {
    std::vector<std::pair<const AlbumData*, std::int64_t>> ranked;
    if (albums.IsNull()) return {};
    const SongNameIndex index(songs);
    // Each album's sum is worked out once and stored beside it, so the sort compares ready numbers
    // instead of adding up tracks in every comparison.
    for (const auto& a : albums)
        if (catalogue::IsReleasedAlbum(a, today)) ranked.emplace_back(&a, AlbumStreams(a, songs, index, p));
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<const AlbumData*> out;
    for (const auto& r : ranked) out.push_back(r.first);
    return out;
}

// ---------------------------------------------------------------- charts

namespace {
Text NullCover() { return TextLiteral<"null">(); }
// Limits the asked-for rows to the names there are; a null array gives 0 and so an empty chart.
std::size_t Rows(const Array<Text>& names, std::size_t rows) { return names.IsNull() ? 0 : std::min(rows, names.Length()); }
// The suffix is joined to the artist's name with nothing between them, so any separator has to be
// part of the stored text.
std::string Suffix(const Array<Text>& suffixes, std::size_t i) {
    return !suffixes.IsNull() && suffixes.Length() > i ? suffixes[i].ToString() : std::string();
}
}  // namespace

std::vector<ChartRow> SongChart(const ChartArrays& chart, std::size_t rows, const Array<SongReleased>& songs, std::size_t p,
                                std::string_view nameArtist) {
    std::vector<ChartRow> out;
    const SongNameIndex index(songs);
    for (std::size_t i = 0; i < Rows(chart.NameChart, rows); ++i) {
        const Text& name = chart.NameChart[i];
        // A null name is skipped but its position still counts: names of null, "A", null, "B" give
        // rows with places 2 and 4.
        if (name.IsNull()) continue;
        // The row starts as a missing one, with the dash, status -1 and the "null" cover. The
        // lookup below overwrites these only when the song exists.
        ChartRow row{static_cast<int>(i) + 1, name.ToString(), kMissing, -1, NullCover()};
        if (const auto at = index.Find(name)) {
            const SongReleased& song = songs[*at];
            row.found = true;
            // A collaboration puts the lead artist first and leaves out the chart's suffix; any
            // other song is the artist's name plus the suffix.
            row.artists = Set(song.Collaborate) ? song.Feat1.ToString() + ", " + std::string(nameArtist)
                                                : std::string(nameArtist) + Suffix(chart.NameArtist, i);
            row.status = ChartStatus(song.StatusChart, p);
            row.cover = song.CoverName;
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<ChartRow> AlbumChart(const ChartArrays& chart, std::size_t rows, const Array<AlbumData>& albums, std::size_t p,
                                 std::string_view nameArtist) {
    std::vector<ChartRow> out;
    for (std::size_t i = 0; i < Rows(chart.NameChartALB, rows); ++i) {
        const Text& name = chart.NameChartALB[i];
        if (name.IsNull()) continue;
        ChartRow row{static_cast<int>(i) + 1, name.ToString(), kMissing, -1, NullCover()};
        const AlbumData* album = nullptr;
        // Albums are searched one by one and the first with the name wins. If none matches, the
        // row keeps its missing values.
        if (!albums.IsNull())
            for (const auto& a : albums)
                if (a.albumName == name) {
                    album = &a;
                    break;
                }
        if (album) {
            row.found = true;
            row.artists = std::string(nameArtist) + Suffix(chart.NameArtistALB, i);
            row.status = ChartStatus(album->StatusChart, p);
            row.cover = album->CoverName;
        }
        out.push_back(std::move(row));
    }
    return out;
}

void BindChartRow(ui::Node& row, const ChartRow& place) {
    // A row template without one of these children, or without a text on it, is passed over, so
    // templates may leave parts out.
    const auto set = [&row](const char* name, const std::string& text) {
        if (ui::Node* n = row.Child(name))
            if (auto* t = n->Get<ui::Text>()) t->SetText(text);
    };
    set("Name", remix::Shown(place.name));
    set("Place", std::to_string(place.place));
    set("Artists", place.artists);
    // The order is the status code: index 0 is "New" and index 3 is "Rose". Reordering the names
    // would light the wrong mark.
    static constexpr const char* kMarks[] = {"New", "Fell", "Same", "Rose"};
    for (int k = 0; k < 4; ++k)
        if (ui::Node* mark = row.Child(kMarks[k]))
            if (auto* image = mark->Get<ui::Image>()) {
                // Only the alpha changes, which keeps each mark's own tint. All four are written
                // on every bind, so a reused row loses its old mark: status 2 shows "Same" and
                // hides the rest, and -1 hides all four.
                ui::Color c = image->GetColor();
                c.a = k == place.status ? 1.0f : 0.0f;
                image->SetColor(c);
            }
}

// ---------------------------------------------------------------- videos

std::vector<const VideosReleased*> MusicVideos(const Array<VideosReleased>& videos) {
    std::vector<const VideosReleased*> out;
    if (videos.IsNull()) return out;
    for (const auto& v : videos)
        if (v.ReleaseStatus == "true" && v.TypeVideo == "Music") out.push_back(&v);
    // Videos with equal views keep their table order. The pointers lead into `videos`, so they
    // last only as long as its storage.
    std::stable_sort(out.begin(), out.end(), [](const VideosReleased* a, const VideosReleased* b) { return a->DayViews > b->DayViews; });
    return out;
}

}  // namespace service_page
