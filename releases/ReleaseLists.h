// ReleaseLists: the rules of the released-songs lists — their orders, the singles and the
// releases that can be remixed, a full-list row's stream line, the year and date texts, and the
// rows of a page. Plain functions over the release table, used by the lists of this folder and by
// the promotion screens that list releases.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"

namespace release_lists {

// The sort choices of the full list; any other choice keeps table order.
enum Sort : int { kNewestFirst = 0, kOldestFirst = 1, kMostStreamed = 2 };

// The releases in that order; every order is stable (ties keep table order).
std::vector<const SongReleased*> Sorted(const Array<SongReleased>& songs, int choice);
// The singles ("%singlestatus%"), newest first.
std::vector<const SongReleased*> Singles(const Array<SongReleased>& songs);
// The releases that can still be remixed (not "Remixed"), newest first.
std::vector<const SongReleased*> Remixable(const Array<SongReleased>& songs);

// The second line of a full-list row: the streams with invariant grouping (1,234,567), then
// " • " and the feats, or for another artist's song that features the artist,
// " • " + that artist + " ft. " + the artist's own name.
std::string StreamLine(const SongReleased& song, const std::string& nameArtist);
std::string Year(const DateTime& date);  // "yyyy"
std::string Date(const DateTime& date);  // "dd.MM.yyyy"

// The rows the full list makes at first in faster mode, and per page after that.
inline constexpr std::size_t kFirstRows = 20;
inline constexpr std::size_t kPageRows = 8;

}  // namespace release_lists
