// PreloadManager: what the phone scene does as it opens, and the lists of the release catalogue
// of the streaming-service pages (their rules are in Catalogue.h).
//
// As the scene opens the loading overlay shows while the date, the tables, the artist figure,
// the income tables, the seven catalogue lists, the look and the statement are made ready;
// the lists are published in the run's registry (Statics) for as long as the scene lives, so
// the day engine and the statistics pages can add a release at the top of its lists or
// refresh its cover from any screen. With no phone scene open those operations do nothing.
//
// The number of a list (Catalogue.h) is its index in Contents. A list is a CatalogueList on its container: the rows as data, top first, of which only
// those in view are built (from the row template: title text, subtitle text, cover image
// as its first three children).
//
// Sections: a catalogue list - the component - the registry operations.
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
#include "releases/Catalogue.h"

class Game;
class MonthStatManager;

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
