// AlbumRules: the rules of the album screens and the album release.
#include "releases/AlbumRules.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/TitleRule.h"
#include "releases/LaunchEngine.h"

namespace albums {

// ---------------------------------------------------------------- lists and lines

std::vector<const AlbumData*> Assembling(const Array<AlbumData>& albums) {
    // The result points into the table passed in, so it is usable only as long as that table is
    // neither replaced nor resized. A record whose status is neither of the two markers appears in
    // this list no more than in the released one.
    std::vector<const AlbumData*> v;
    if (albums.IsNull()) return v;
    for (const AlbumData& a : albums)
        if (a.releasedStatus == kNotReleased) v.push_back(&a);
    return v;
}

std::vector<const AlbumData*> ReleasedNewestFirst(const Array<AlbumData>& albums) {
    std::vector<const AlbumData*> v;
    if (albums.IsNull()) return v;
    for (const AlbumData& a : albums)
        if (a.releasedStatus == kReleased) v.push_back(&a);
    // The comparison is strict, as the sort requires; equal dates compare as neither first, and
    // the stable sort then keeps their stored order.
    std::stable_sort(v.begin(), v.end(), [](const AlbumData* a, const AlbumData* b) { return a->ReleaseDate > b->ReleaseDate; });
    return v;
}

int TrackCount(const AlbumData& album) { return album.songNames.IsNull() ? 0 : album.songNames.Count(); }

std::string AlbumLine(const AlbumData& album, const std::string& albumWord) {
    return albumWord + " • " + std::to_string(TrackCount(album)) + " tracks • " + album.createDate.ToString();
}

std::string ArtistLine(const std::string& artist, const Text& feat1, const Text& feat2) {
    if (feat1.IsNullOrEmpty()) return artist;
    // The second feat is looked at only once there is a first, so a record with just feat2 filled
    // shows the artist alone.
    if (feat2.IsNullOrEmpty()) return artist + ", " + feat1.ToString();
    return artist + ", " + feat1.ToString() + ", " + feat2.ToString();
}

bool CanRelease(const AlbumData* album) { return album && TrackCount(*album) >= kMinTracks; }

// ---------------------------------------------------------------- the track list

Move MoveSongUpDown(AlbumData& album, const Text& name, int direction) {
    if (album.songNames.IsNull()) return Move::NoList;
    const int n = album.songNames.Count();
    int at = -1;
    // Stops at the first match, so of two tracks with the same name the earlier one moves.
    for (int i = 0; i < n && at < 0; ++i)
        if (album.songNames[static_cast<std::size_t>(i)] == name) at = i;
    // With three tracks, index 1 moved up swaps with 0; index 0 up gives -1 and index 2 down gives
    // 3, both refused. A name not found leaves `at` at -1, which moved down would give the
    // valid-looking neighbour 0, so `at` needs its own test.
    const int other = direction == -1 ? at + 1 : direction == 1 ? at - 1 : -1;
    if (at < 0 || other < 0 || other >= n) return Move::Refused;
    std::swap(album.songNames[static_cast<std::size_t>(at)], album.songNames[static_cast<std::size_t>(other)]);
    return Move::Done;
}

std::optional<std::string> Renumbered(const std::string& text, std::size_t position) {
    const auto dot = text.find('.');
    if (dot == std::string::npos) return std::nullopt;
    // The first dot and what follows are kept, so later dots in the title survive: "10. St. Ives"
    // at position 0 becomes "1. St. Ives".
    return std::to_string(position + 1) + text.substr(dot);
}

// ---------------------------------------------------------------- the add-songs tabs

std::vector<TabRow> SongsTab(const List<SongData>& songs, const Text& album) {
    std::vector<TabRow> rows;
    if (songs.IsNull()) return rows;
    for (const SongData& s : songs)
        if (s.albumStatus == kSingleStatus || s.albumStatus == album) rows.push_back({s.songName, s.albumStatus == album});
    return rows;
}

std::vector<TabRow> SinglesTab(const Array<SongReleased>& releases, const Text& album) {
    std::vector<const SongReleased*> offered;
    if (releases.IsNull()) return {};
    for (const SongReleased& r : releases) {
        // A free single needs both marks: the single status and no linked album. One linked to
        // another album fails this and the test below, so it is not offered; one linked to this
        // album passes through the second test, which lets it be shown as chosen.
        const bool free = r.albumStatus == kSingleStatus && r.SingleInALB.IsNullOrEmpty();
        if ((free || r.SingleInALB == album) && r.Collaborate.IsNullOrEmpty()) offered.push_back(&r);
    }
    // Sorted as release pointers before the rows are made, because a TabRow no longer carries the
    // date.
    std::stable_sort(offered.begin(), offered.end(),
                     [](const SongReleased* a, const SongReleased* b) { return a->ReleaseDate > b->ReleaseDate; });
    std::vector<TabRow> rows;
    for (const SongReleased* r : offered) rows.push_back({r->SongName, r->SingleInALB == album});
    return rows;
}

// ---------------------------------------------------------------- titles

TitleCheck CheckTitle(std::string_view trimmed, const Array<AlbumData>& albums) {
    // The text rule decides first, so an empty or invalid title is reported as such without a look
    // at the table. Only an Ok goes on to the name comparison, which covers released albums as
    // well as those being assembled.
    switch (titles::CheckText(trimmed)) {
        case titles::Check::Empty: return TitleCheck::Empty;
        case titles::Check::Invalid: return TitleCheck::Invalid;
        case titles::Check::Ok: break;
    }
    if (!albums.IsNull())
        for (const AlbumData& a : albums)
            if (a.albumName == trimmed) return TitleCheck::Taken;
    return TitleCheck::Ok;
}

// ---------------------------------------------------------------- releasing

bool IsEP(std::size_t titles) { return titles <= static_cast<std::size_t>(kMaxEPTracks); }

BonusRange AlbumBonusRange(std::int64_t fans) {
    // Tested from the largest limit down, each limit exclusive: 25,000,000 fans exactly fall to
    // the next range, 0.003 to 0.005, and 1,000,000 exactly get the last one. The share shrinks as
    // the fans grow, so the order of the tests must stay descending.
    if (fans > 25'000'000) return {0.0015f, 0.0025f};
    if (fans > 10'000'000) return {0.003f, 0.005f};
    if (fans > 5'000'000) return {0.004f, 0.008f};
    if (fans > 2'500'000) return {0.009f, 0.014f};
    if (fans > 1'000'000) return {0.015f, 0.02f};
    return {0.021f, 0.031f};
}

std::int64_t AlbumTotal(const Array<SongReleased>& releases, const Text& album) {
    std::int64_t total = 0;
    if (releases.IsNull()) return total;
    // One test with "or", so a release that matches by status and by link is still added once.
    for (const SongReleased& r : releases)
        if (r.albumStatus == album || r.SingleInALB == album) total += r.AllStreams;
    return total;
}

// With u = 0.021 and a total of 1010 the product is 21.21 and the gain 22. Totals above 16,777,216
// may be rounded by the conversion to float, so doing this in double could change results.
std::int64_t AlbumBonus(float u, std::int64_t total) { return launch::CeilStreams(u * static_cast<float>(total)); }

void AddAlbumBonus(SongReleased& track, std::int64_t gain) {
    constexpr float kShares[4] = {0.64f, 0.15f, 0.06f, 0.05f};
    // The loop below writes four entries, so a missing or short array is first widened with zeros:
    // {10, 20} becomes {10, 20, 0, 0}. An array of four or more is left as it is, and entries past
    // the fourth are not touched.
    if (track.Streams.IsNull() || track.Streams.Length() < 4) {
        std::vector<std::int64_t> four(4, 0);
        for (std::size_t i = 0; !track.Streams.IsNull() && i < track.Streams.Length(); ++i) four[i] = track.Streams[i];
        track.Streams = Array<std::int64_t>(std::move(four));
    }
    // A gain of 101 adds 64, 15, 6 and 5, which is 90, while AllStreams below takes the full 101.
    // The shares add up to 0.90, so the platform figures are not meant to sum to AllStreams.
    for (std::size_t i = 0; i < 4; ++i)
        track.Streams[i] += static_cast<std::int64_t>(static_cast<float>(gain) * kShares[i]);
    track.AllStreams += gain;
}

void Shuffle(std::vector<Text>& titles, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    // Each step fixes the last open place: three titles draw from 0 to 2, then from 0 to 1, and
    // fewer than two are left alone. The engine's sequence is set by the C++ standard and the
    // plain remainder adds nothing that varies by library, so a seed gives the same order
    // everywhere; a standard distribution would not promise that.
    for (std::size_t n = titles.size(); n >= 2; --n) std::swap(titles[n - 1], titles[engine() % n]);
}

// ---------------------------------------------------------------- statistics

namespace {

// Figures read from a damaged table may be anything; a sum stops at the largest count.
std::int64_t Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum can overflow only when both numbers have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

}  // namespace

AlbumTotals Totals(const AlbumData& album, const Array<SongReleased>& releases) {
    AlbumTotals t;
    if (album.songNames.IsNull()) return t;
    // Goes by the album's names, not by the releases, so a name listed twice is counted twice and
    // appears twice in `tracks`.
    for (const Text& name : album.songNames) {
        const SongReleased* found = nullptr;
        if (!releases.IsNull())
            for (const SongReleased& r : releases)
                if (r.SongName == name) {
                    found = &r;
                    break;
                }
        if (!found) {
            // The name is kept for the caller, and `continue` skips the sums, which would
            // otherwise read through a null pointer.
            t.missing.push_back(name);
            continue;
        }
        t.streams = Add(t.streams, found->TotalStreams);
        t.sales = Add(t.sales, found->sales);
        t.income = Add(t.income, found->AllIncome);
        // A short or missing array adds what it has.
        const std::size_t n = found->TotalStreamsPlat.IsNull() ? 0 : std::min<std::size_t>(found->TotalStreamsPlat.Length(), 4);
        // Limited to four because `platforms` has four places; a release with two entries adds to
        // the first two and leaves the others unchanged.
        for (std::size_t p = 0; p < n; ++p) t.platforms[p] = Add(t.platforms[p], found->TotalStreamsPlat[p]);
        // A pointer into `releases`, so the totals must not be used after that table is replaced.
        t.tracks.push_back(found);
    }
    return t;
}

const SongReleased* MostStreamed(const std::vector<const SongReleased*>& tracks) {
    // Starting from null instead of a count of 0 lets the first track win even when its streams
    // are 0, so null comes back only for an empty list.
    const SongReleased* best = nullptr;
    for (const SongReleased* r : tracks)
        if (!best || r->TotalStreams > best->TotalStreams) best = r;
    return best;
}

std::string AlbumArtistLine(const std::string& artist, const Text& collaborator, DateTime releaseDate) {
    // Joined rather than formatted: a name with braces in it is shown as it is.
    const std::string year = releaseDate.ToString("yyyy");
    if (collaborator.IsNullOrEmpty()) return artist + " • " + year;
    return artist + ", " + collaborator.ToString() + " • " + year;
}

// Counts elapsed whole days: an album released on the 1st at midnight gives 6 on the 7th, which is
// not over, and 7 on the 8th, which is. A release date after today gives no positive count and so
// is not over.
bool FirstWeekOver(DateTime releaseDate, DateTime today) { return (today - releaseDate).Days() >= kFirstWeekDays; }

}  // namespace albums
