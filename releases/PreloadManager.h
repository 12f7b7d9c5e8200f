// PreloadManager: what the phone scene does as it opens, and the release catalogue of the
// streaming-service pages.
//
// As the scene opens the loading overlay shows while the date, the tables, the artist figure,
// the income tables, the seven catalogue lists, the look and the statement are made ready;
// the lists are published in the run's registry (Statics) for as long as the scene lives, so
// the day engine and the statistics pages can add a release at the top of its lists or
// refresh its cover from any screen. With no phone scene open those operations do nothing.
//
// The seven lists (the number is the list's index in Contents):
//   0 main service, singles and EPs     1 main service, full albums
//   2 second service, singles           3 second service, every album
//   4 third service, singles and albums 5 video service's music page, singles
//   6 video service's music page, every album
// A list is a CatalogueList on its container: the rows as data, top first, of which only
// those in view are built (from the row template: title text, subtitle text, cover image
// as its first three children).
//
// Sections: the catalogue rules - a catalogue list - the component - the registry operations.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/VirtualList.h"
#include "platform/ui/Widgets.h"

class Game;
class MonthStatManager;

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

// A catalogue list on its container (a scroll view's content): its rows top first, of which
// the rows in view are built from the registry's row template.
class CatalogueList : public ui::Component {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    RowTemplate rowTemplate;
    // Shown when the list has no row.
    ui::Node* emptyNote = nullptr;

    const std::vector<catalogue::Entry>& Entries() const { return entries_; }
    void Assign(std::vector<catalogue::Entry> entries);
    void AddOnTop(catalogue::Entry entry);
    // Sets the cover of the rows `matches` picks; their built rows load it at once.
    void SetCover(const std::function<bool(const catalogue::Entry&)>& matches, const Text& cover);

protected:
    void Awake() override;

private:
    ui::VirtualList& List();
    ui::Node& MakeRow(ui::Node& parent, const std::string& name);
    void BindRow(ui::Node& row, std::size_t index);
    void Shown();

    std::vector<catalogue::Entry> entries_;
};

namespace catalogue {
// Fills catalogue list `list` on its content node from the given tables, as the preload does;
// a node without its list is left alone.
void Refill(Game& game, ui::Node* content, int list, const Array<SongReleased>& songs, const Array<AlbumData>& albums);
}  // namespace catalogue

class PreloadManager : public ui::Component {
public:
    using RowTemplate = CatalogueList::RowTemplate;

    // ------------------------------------------------------------ screen objects
    ui::Node* LoadScene = nullptr;  // the loading overlay
    RowTemplate Prefabs;            // the catalogue row
    std::array<ui::Node*, catalogue::kLists> Contents{};
    // The day engine's date, loaded from the slot as the scene opens (the shell's engine).
    std::function<void()> loadDate;
    MonthStatManager* monthStatManager = nullptr;
    // The artist figure (the shell's look editor): placed and shown at the menu position, and
    // dressed in its look.
    std::function<void()> showFigure;
    std::function<void()> loadLook;

    Array<AlbumData> allAlbums;
    Array<SongReleased> allSongs;

    // The lists of the phone scene that opened last, while it lives.
    struct Statics {
        RowTemplate PrefabsSt;
        std::array<ui::NodeRef, catalogue::kLists> ContentsSt;
    };

    // ------------------------------------------------------------ the preload
    ui::Sequence StartPreload();
    void PopulateSpotify();
    void PopulateSpotifyALB();
    void PopulateApple();
    void PopulateAppleALB();
    void PopulateAmazon();
    void PopulateYTMusic();
    void PopulateYTMusicALB();

    // ------------------------------------------------------------ while the scene is open
    // A single out today (the day engine, the feat release): at the top of lists 0, 2, 4, 5.
    static void AddSinglePrefab(Game& game, const SongReleased& song);
    // An album out today: list 0 (EP) or 1, then lists 4, 6 and 3.
    static void AddAlbumPrefab(Game& game, const AlbumData& album);
    // A new cover of a single, or of an album, on the lists that show it.
    static void UpdateCoverPrefab(Game& game, const SongReleased& song);
    static void UpdateCoverPrefabALB(Game& game, const AlbumData& album);

    static void AddSingle(Game& game, const SongReleased& song, int list);
    static void AddAlbum(Game& game, const AlbumData& album, int list, bool isEP);
    static void UpdateCover(Game& game, const SongReleased& song);
    static void UpdateCoverALB(Game& game, const AlbumData& album);

    // The published list of that number, or nullptr (no phone scene, or a list it lacks).
    static CatalogueList* ListSt(Game& game, int list);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Populate(int list);
    DateTime CurrentDate();
};
