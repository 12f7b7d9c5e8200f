// ReleaseLists: the released-songs lists' rules.
#include "releases/ReleaseLists.h"

#include <algorithm>

#include "platform/NumberFormat.h"

namespace release_lists {

namespace {

// The pointers refer into the caller's array, so every list built from them is valid only while
// that array lives unchanged. A null array gives an empty list.
std::vector<const SongReleased*> All(const Array<SongReleased>& songs) {
    std::vector<const SongReleased*> v;
    if (songs.IsNull()) return v;
    v.reserve(songs.Length());
    for (const auto& s : songs) v.push_back(&s);
    return v;
}

bool Newer(const SongReleased* a, const SongReleased* b) { return a->ReleaseDate > b->ReleaseDate; }

bool Set(const Text& t) { return !t.IsNullOrEmpty(); }

}  // namespace

// Equal dates or stream counts keep their stored order, because the sorts are stable and the
// comparisons strict. An unknown choice leaves the whole list in stored order.
std::vector<const SongReleased*> Sorted(const Array<SongReleased>& songs, int choice) {
    auto v = All(songs);
    switch (choice) {
        case kNewestFirst: std::stable_sort(v.begin(), v.end(), Newer); break;
        case kOldestFirst:
            std::stable_sort(v.begin(), v.end(), [](const SongReleased* a, const SongReleased* b) { return a->ReleaseDate < b->ReleaseDate; });
            break;
        case kMostStreamed:
            std::stable_sort(v.begin(), v.end(), [](const SongReleased* a, const SongReleased* b) { return a->TotalStreams > b->TotalStreams; });
            break;
        default: break;
    }
    return v;
}

std::vector<const SongReleased*> Singles(const Array<SongReleased>& songs) {
    auto v = Sorted(songs, kNewestFirst);
    // Erasing keeps the remaining songs in order, so the result is still newest first.
    std::erase_if(v, [](const SongReleased* s) { return s->albumStatus != "%singlestatus%"; });
    return v;
}

std::vector<const SongReleased*> Remixable(const Array<SongReleased>& songs) {
    auto v = Sorted(songs, kNewestFirst);
    // Only the exact text drops a song; an empty or different value keeps it in the list.
    std::erase_if(v, [](const SongReleased* s) { return s->Remixed == "Remixed"; });
    return v;
}

// Collaborate takes precedence over the feats: with Feat1 "A" and nameArtist "B" the line ends in
// "A ft. B", even if Feat2 is set. A Feat2 without Feat1 adds nothing, leaving the stream count
// alone.
std::string StreamLine(const SongReleased& song, const std::string& nameArtist) {
    std::string line = NumberFormat::Format(song.TotalStreams, "N0");
    if (Set(song.Collaborate)) line += " • " + song.Feat1.ToString() + " ft. " + nameArtist;
    else if (Set(song.Feat1) && Set(song.Feat2)) line += " • " + song.Feat1.ToString() + ", " + song.Feat2.ToString();
    else if (Set(song.Feat1)) line += " • " + song.Feat1.ToString();
    return line;
}

std::string Year(const DateTime& date) { return date.ToString("yyyy"); }
std::string Date(const DateTime& date) { return date.ToString("dd.MM.yyyy"); }

}  // namespace release_lists
