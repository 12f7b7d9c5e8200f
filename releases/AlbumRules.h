// AlbumRules: the album screens' and the album release's rules as plain functions over the
// records — which albums a list shows and in what order, a row's lines, the release-button
// rule, moving and renumbering tracks, the add-songs tabs, a typed title, the album kinds,
// the album bonus, the shuffle of the tracks, and a released album's statistics.
//
// Sections: markers - lists and lines - the track list - the add-songs tabs - titles -
// releasing - statistics.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/List.h"
#include "platform/Text.h"

namespace albums {

// ---------------------------------------------------------------- markers

inline constexpr const char* kNotReleased = "Not released";
inline constexpr const char* kReleased = "Released";
inline constexpr int kMinTracks = 3;     // an album needs this many to be released
inline constexpr int kMaxEPTracks = 8;   // up to here an EP, from 9 on an album (LP)

// ---------------------------------------------------------------- lists and lines

// The albums being assembled, in stored order.
std::vector<const AlbumData*> Assembling(const Array<AlbumData>& albums);
// The released albums, newest ReleaseDate first; ties keep stored order.
std::vector<const AlbumData*> ReleasedNewestFirst(const Array<AlbumData>& albums);
// The tracks listed; 0 when the album has no track list.
int TrackCount(const AlbumData& album);
// An album row's second line: "Album • 3 tracks • 01.03.2024", the word localised.
std::string AlbumLine(const AlbumData& album, const std::string& albumWord);
// A track's artist line: the artist alone, with the first feat, or with both.
std::string ArtistLine(const std::string& artist, const Text& feat1, const Text& feat2);
// The release-button rule: at least three tracks. An album that is not there cannot be.
bool CanRelease(const AlbumData* album);

// ---------------------------------------------------------------- the track list

enum class Move { Done, NoList, Refused };
// Swaps the track with its neighbour in the name list only: direction 1 up, -1 down. The
// first track up, the last down, a name not listed or any other direction is Refused.
Move MoveSongUpDown(AlbumData& album, const Text& name, int direction);
// A row's number put right: everything before the first "." becomes position + 1
// ("7. Intro" at position 1 is "2. Intro"); nothing when the text has no ".".
std::optional<std::string> Renumbered(const std::string& text, std::size_t position);

// ---------------------------------------------------------------- the add-songs tabs

struct TabRow {
    Text title;
    bool inAlbum = false;  // shown highlighted
};
// The unreleased songs that are singles or already in this album, in table order.
std::vector<TabRow> SongsTab(const List<SongData>& songs, const Text& album);
// The released singles free of any album or linked to this one, newest ReleaseDate first
// (ties keep table order); another artist's song that features the player never.
std::vector<TabRow> SinglesTab(const Array<SongReleased>& releases, const Text& album);

// ---------------------------------------------------------------- titles

enum class TitleCheck { Ok, Empty, Invalid, Taken };
// A typed album title, already trimmed: the song titles' rule, then no album of exactly that
// name (a title that differs only in letter case is another album).
TitleCheck CheckTitle(std::string_view trimmed, const Array<AlbumData>& albums);

// ---------------------------------------------------------------- releasing

// An EP up to eight titles, an album (LP) from nine.
bool IsEP(std::size_t titles);
struct BonusRange {
    float low, high;
};
// The share of the album's streams each track gains, by the artist's fans.
BonusRange AlbumBonusRange(std::int64_t fans);
// The album's launch streams: every release recorded with the album's exact name, and every
// single linked to it.
std::int64_t AlbumTotal(const Array<SongReleased>& releases, const Text& album);
// One track's gain: ceil(u x total) in single precision.
std::int64_t AlbumBonus(float u, std::int64_t total);
// The gain onto a track: 64, 15, 6 and 5 % of it, each truncated, to the four platforms and
// all of it to AllStreams.
void AddAlbumBonus(SongReleased& track, std::int64_t gain);
// Shuffles in place from the seed: for n from the length down to 2, element n - 1 swaps with
// one drawn from 0 to n - 1. The same seed gives the same order.
void Shuffle(std::vector<Text>& titles, std::uint64_t seed);

// ---------------------------------------------------------------- statistics

inline constexpr int kFirstWeekDays = 7;  // first-week sales are known from this many days on

// A released album's figures, from its track names in order: each name counts through the
// first release of that name; a name without one is listed in `missing` and counts nothing.
struct AlbumTotals {
    std::int64_t streams = 0, sales = 0, income = 0;
    std::array<std::int64_t, 4> platforms{};  // TotalStreamsPlat, summed per platform
    std::vector<const SongReleased*> tracks;  // the releases found, in track order
    std::vector<Text> missing;
};
AlbumTotals Totals(const AlbumData& album, const Array<SongReleased>& releases);
// The track with the most TotalStreams; the earlier of two equal ones. Null when there is none.
const SongReleased* MostStreamed(const std::vector<const SongReleased*>& tracks);
// "Vera Nova • 2025", or with a collaborator "Vera Nova, Mira Vale • 2025".
std::string AlbumArtistLine(const std::string& artist, const Text& collaborator, DateTime releaseDate);
// Whether the first week is over: whole days from the release to today, at least seven.
bool FirstWeekOver(DateTime releaseDate, DateTime today);

}  // namespace albums
