// Catalogue: the release catalogue of the streaming-service pages — the rules of its seven
// lists (which releases each shows, in what order, with what subtitle; which rows are a
// release's) and the operations on the lists of the phone scene open: a list filled again, a
// single out today added at the top. The lists themselves are PreloadManager's; with no phone
// scene open the operations do nothing.
//
// The seven lists:
//   0 main service, singles and EPs     1 main service, full albums
//   2 second service, singles           3 second service, every album
//   4 third service, singles and albums 5 video service's music page, singles
//   6 video service's music page, every album
//
// Sections: the rules - the operations.
#pragma once

#include <string>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"

class Game;

namespace ui {
class Node;
}

// ---------------------------------------------------------------- the rules

namespace catalogue {

inline constexpr int kLists = 7;

// One row of a catalogue list.
struct Entry {
    Text title;
    std::string subtitle;
    Text cover;  // "null": the template's picture
    friend bool operator==(const Entry&, const Entry&) = default;
};

// The localised words the subtitles use: "Single" and "Album" of the general text table.
struct Words {
    std::string single = "Single";
    std::string album = "Album";
};
Words WordsOf(Game& game);

// Released on `today`: dated today or before (whole days, truncated toward zero).
bool IsOut(DateTime releaseDate, DateTime today);
// A released single: "%singlestatus%" and out.
bool IsReleasedSingle(const SongReleased& song, DateTime today);
// A released album: "Released" and out. Up to 8 tracks it is an EP.
bool IsReleasedAlbum(const AlbumData& album, DateTime today);
bool IsEP(const AlbumData& album);

// The rows a list gets as the scene opens, in their order.
std::vector<Entry> Fill(int list, const Array<SongReleased>& songs, const Array<AlbumData>& albums, DateTime today, const Words& words);

// The subtitles of the rows added while the scene is open.
std::string AddedSingleSubtitle(int list, DateTime releaseDate, const Words& words);
std::string AddedAlbumSubtitle(int list, bool isEP, DateTime releaseDate, const Words& words);

// Whether a row of the list is that single's, or that album's, for a cover refresh.
bool IsRowOfSingle(int list, const Entry& row, const Text& songName, const Words& words);
bool IsRowOfAlbum(int list, const Entry& row, const Text& albumName, const Words& words);

}  // namespace catalogue

// ---------------------------------------------------------------- the operations

namespace catalogue {

// Fills catalogue list `list` on its content node from the given tables, as the preload does;
// a node without its list is left alone.
void Refill(Game& game, ui::Node* content, int list, const Array<SongReleased>& songs, const Array<AlbumData>& albums);
// A single out today (the day engine, a feat's release): at the top of lists 0, 2, 4 and 5.
void AddReleasedSingle(Game& game, const SongReleased& song);
// An album out today joins the top of the album lists and the third and music services' lists.
void AddReleasedAlbum(Game& game, const AlbumData& album);

}  // namespace catalogue
