// AlbumListManager: the shared album model and the showing steps of the album screens.
#include "releases/AlbumListManager.h"

#include "core/AlbumDataManager.h"
#include "core/CompactCount.h"
#include "core/HandOver.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/SongDataManager.h"
#include "platform/Game.h"
#include "releases/AlbumRules.h"

// ---------------------------------------------------------------- the shared model

AlbumData* AlbumScreens::Album1() { return album1_ ? AlbumDataManager::Find(SavedAlbums, *album1_) : nullptr; }

// The name is stored before the lookup and kept even when no album carries it, so Album1 can find
// a record of that name after a later Reload. The pointer leads into SavedAlbums: fetch it again
// after a Reload instead of holding on to it.
AlbumData* AlbumScreens::SetAlbum1(const Text& name) {
    album1_ = name;
    return Album1();
}

// Replaces the whole table, so record pointers taken from the old one must not be used afterwards.
void AlbumScreens::Reload(Game& game) { SavedAlbums = game.Get<AlbumDataManager>().Load(); }

void AlbumScreens::Save(Game& game) { game.Get<AlbumDataManager>().Save(SavedAlbums); }

long AlbumScreens::Subscribe(std::function<void()> refill) {
    // Ids count up from 1 and are not handed out twice, so a late Unsubscribe with an old id
    // cannot remove a newer refill. The map is ordered by id, which makes refills run in the order
    // they subscribed.
    const long id = nextId_++;
    refills_.emplace(id, std::move(refill));
    return id;
}

void AlbumScreens::Unsubscribe(long id) { refills_.erase(id); }

void AlbumScreens::RaiseTracklistUpdated() {
    // A refill may unsubscribe or subscribe; it runs on a copy.
    const auto refills = refills_;
    // Because of the copy, a refill removed during this round still runs if its turn has not come,
    // and one added during it waits for the next round. What a refill captures must therefore
    // outlive the round.
    for (const auto& [id, refill] : refills) refill();
}

void AlbumScreens::MoveSong(Game& game, const Text& name, int direction) {
    AlbumData* album = Album1();
    auto& log = game.Logger();
    // With no album being edited the move counts as Refused, and the warning below then prints an
    // empty album name.
    const albums::Move done = album ? albums::MoveSongUpDown(*album, name, direction) : albums::Move::Refused;
    switch (done) {
        case albums::Move::Done: Save(game); break;
        case albums::Move::NoList: log.Error("Song list is not initialized for the album"); return;
        case albums::Move::Refused:
            log.Warning("Song '" + name.ToString() + "' cannot move " + (direction == 1 ? "up" : "down") + " in the album '" +
                        (album ? album->albumName.ToString() : std::string()) + "'");
            break;
    }
    // Reached after a refused move as well as a made one, so the lists are refilled in both cases;
    // a missing track list has already returned above.
    RaiseTracklistUpdated();
}

// ---------------------------------------------------------------- the base component

AlbumScreens& AlbumListManager::Shared(Game& game) { return game.Get<AlbumScreens>(); }

void AlbumListManager::SaveAlbumPrefs(Game& game, const std::string& albumName) {
    hand_over::kSelectedAlbumName.Write(game.Prefs(), albumName);
}

std::string AlbumListManager::AlbumWord(Game& game) {
    const Array<Text>& general = LocalizationLoader::GeneralLocal(game);
    // The word sits at index 1, so the array needs two entries before it can be read; otherwise
    // the English word stands in.
    return general.IsNull() || general.Length() < 2 ? "Album" : general[1].ToString();
}

std::string AlbumListManager::FormatStreams(Game& game, std::int64_t count) {
    return compact::Streams(count, compact::DeviceSeparator(game));
}

void AlbumListManager::Awake() {
    struct Entry {
        const char* key;
        const char* english;
    };
    // The order must match the Caption enum, since Localized uses the enum value as an index into
    // the array filled from here. A new caption needs its entry at the same position in both, and
    // both sizes raised.
    static constexpr Entry kTexts[7] = {
        {"Release", "RELEASE"},          {"ReleaseAlbumMin", "RELEASE (Min 3 songs)"}, {"ConvertToSingle", "CONVERT TO SINGLE"},
        {"NotASingle", "RELEASE (not a single)"}, {"AddToAlbum", "ADD TO ALBUM"},   {"ForSure", "For sure?"},
        {"DeleteThisAlbum", "DELETE THIS ALBUM"},
    };
    for (std::size_t i = 0; i < LocalizeTexts.size(); ++i)
        LocalizeTexts[i] = LocalizationCont::UpdateTextStatic(game(), kTexts[i].key, kTexts[i].english).ToString();
}

void AlbumListManager::OnEnable() {
    Game& g = game();
    SaverDel = 0;
    try {
        NameArtist = g.Get<PlayerProfileDB>().NameArtist().ToString();
    } catch (const std::exception& e) {
        // The lists still show; only the tracks' artist line goes without the name.
        g.Logger().Error(std::string("The profile cannot be read: ") + e.what());
        NameArtist.clear();
    }
    // Both loads come before Shown, because the panels fill their rows from the shared table and
    // the song list.
    Shared().Reload(g);
    g.Get<SongDataManager>().LoadSongsFromFile();
    Shown();
}

void ClearRows(ui::Node& container) {
    // Runs from the last child to the first, so the index stays valid whether a destroyed child
    // leaves the container at once or later.
    for (std::size_t i = container.ChildCount(); i > 0; --i) container.ChildAt(i - 1).Destroy();
}
