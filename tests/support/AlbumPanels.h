// AlbumPanels: the phone's numbered panels for the album screens' tests — the song list and
// both workbenches, the album statistics (16), the album list (34), the new-album screen (35)
// and the track-list editor (36) — with the wallet, the artist's name and the ways a player
// reaches the album screens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

class AlbumPanels {
public:
    AlbumPanels();
    // A handler that failed is logged by the dispatcher rather than thrown: no test may leave one.
    ~AlbumPanels();
    AlbumPanels(const AlbumPanels&) = delete;
    AlbumPanels& operator=(const AlbumPanels&) = delete;

    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};

    Game& g() { return t.game(); }
    ui::Node& panel(int i) { return d.Node("Panel" + std::to_string(i)); }

    // ------------------------------------------------------------ the slot
    // An album being assembled (made on 01.03.2024), its tracks as given.
    static AlbumData Making(const std::string& name, std::vector<std::string> tracks = {});
    void SaveAlbums(std::vector<AlbumData> albums);
    std::vector<AlbumData> Albums();
    std::optional<AlbumData> Album(const std::string& name);
    void AddDrafts(std::vector<SongData> drafts);
    void SaveReleases(std::vector<SongReleased> releases);
    std::optional<SongData> Draft(const std::string& name);
    std::optional<SongReleased> Release(const std::string& name);

    // ------------------------------------------------------------ the screens
    // Shows a panel afresh (hidden first when it shows), as a switch to it does.
    void Show(int panel);
    void OpenList() { Show(34); }
    // The editor of that album, named as an album row names it.
    void OpenEditor(const std::string& album);
    std::string Editor(const std::string& path) { return "Panel36/AlbumEditor/" + path; }
    std::string Text(const std::string& path) { return d.Text(path); }
    bool Interactable(const std::string& path) { return d.Node(path).Require<ui::Button>().Interactable(); }
    // The texts of the track rows, top down: "1. Intro".
    std::vector<std::string> Tracks();
};
