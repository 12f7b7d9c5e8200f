// AlbumListManager: what every album screen shares — the album model the panels and rows of
// the album list (34), the track-list editor (36) and the workbench's album popup work on,
// and the base of their components with the steps each showing starts with.
//
// The model (AlbumScreens, one per run) holds the album table as last loaded by any album
// screen, the album being edited within it, and the track-list refills that subscribe while
// their editor is shown. Moves and renames change records inside the held table and save it
// whole, so the album being edited is always a record of that same table.
//
// Sections: the shared model - the base component.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/AlbumData.h"
#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;

// ---------------------------------------------------------------- the shared model

class AlbumScreens {
public:
    Array<AlbumData> SavedAlbums = Array<AlbumData>(std::vector<AlbumData>{});

    // Album1: the album being edited, a record of SavedAlbums; null when none is named.
    AlbumData* Album1();
    // Album1 := the first album of SavedAlbums with exactly that name (null when none).
    AlbumData* SetAlbum1(const Text& name);
    // Loads the album table into SavedAlbums; Album1 keeps its name.
    void Reload(Game& game);
    // Saves SavedAlbums whole.
    void Save(Game& game);

    // OnTracklistUpdated: raised after every move of a track. A refill subscribes while its
    // editor is shown and unsubscribes when it is hidden.
    long Subscribe(std::function<void()> refill);
    void Unsubscribe(long id);
    void RaiseTracklistUpdated();
    std::size_t Subscribers() const { return refills_.size(); }

    // MoveUpSong and MoveDownSong: the track of that name one place up (towards 1) or down
    // in Album1, the table saved, then OnTracklistUpdated. A move that cannot be made saves
    // nothing and is logged.
    void MoveUpSong(Game& game, const Text& name) { MoveSong(game, name, 1); }
    void MoveDownSong(Game& game, const Text& name) { MoveSong(game, name, -1); }

private:
    void MoveSong(Game& game, const Text& name, int direction);
    std::optional<Text> album1_;  // found by name, so a reload never leaves it on another record
    std::map<long, std::function<void()>> refills_;
    long nextId_ = 1;
};

// ---------------------------------------------------------------- the base component

class AlbumListManager : public ui::Component {
public:
    // The texts every album screen may show.
    enum Caption : std::size_t { Release, ReleaseAlbumMin, ConvertToSingle, NotASingle, AddToAlbum, ForSure, DeleteThisAlbum };
    std::array<std::string, 7> LocalizeTexts{};
    std::string NameArtist;  // the artist's stage name, read when shown
    int SaverDel = 0;        // presses of the delete button since the panel was last shown

    static AlbumScreens& Shared(Game& game);
    AlbumScreens& Shared() const { return Shared(game()); }
    // An album row's press: hand_over::kSelectedAlbumName := its title.
    static void SaveAlbumPrefs(Game& game, const std::string& albumName);
    const std::string& Localized(Caption c) const { return LocalizeTexts[c]; }
    // The shared word "Album", localised.
    static std::string AlbumWord(Game& game);
    // A track's streams in the compact form ("1.2K"), in the device's number format.
    static std::string FormatStreams(Game& game, std::int64_t count);

protected:
    void Awake() override;
    // Every showing, in this order: the delete count reset, the artist's name, the album
    // table into the shared model, the unreleased songs reloaded; then the panel's own fill.
    void OnEnable() override;
    virtual void Shown() = 0;
};

// Empties a list's container (its rows go at the end of the frame).
void ClearRows(ui::Node& container);
