// AlbumList: the album list (panel 34) — the albums being assembled, each row opening its
// track-list editor (36), and the grid of released albums, newest first, whose covers load a
// frame after their tiles and each of which opens its album's statistics (16). The header's "+" opens the new-album screen (35).
//
// Sections: the panel - its rows.
#pragma once

#include <functional>
#include <string>

#include "platform/Text.h"
#include "releases/AlbumListManager.h"

// ---------------------------------------------------------------- the panel

class AlbumList : public AlbumListManager {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    ui::Node* contentContainer = nullptr;  // the rows of the albums being assembled
    RowTemplate albumRowTemplate;          // among its texts: the name, then the line
    ui::Node* releasedContainer = nullptr; // the grid of released albums
    RowTemplate releasedRowTemplate;       // among its texts: the name, then the year; its first image the cover
    ui::Node* emptyNote = nullptr;         // shown while no album is being assembled
    ui::Node* releasedHeading = nullptr;   // shown over the grid while it has tiles

    static AlbumList& Build(ui::Node& panel);

protected:
    void OnDisable() override;
    void Shown() override;

private:
    void FillReleased();
    void FillAssembling();
};

// ---------------------------------------------------------------- its rows

// An album being assembled: a press names it for the editor and opens the editor.
class AlbumRow : public ui::Component {
public:
    explicit AlbumRow(Text name) : albumName(std::move(name)) {}
    Text albumName;
    void Open();
};

// A released album's tile: its stored cover loads one frame after the tile is made; "null"
// keeps the default cover. A press names the album and opens its statistics (16).
class ReleasedAlbumTile : public ui::Component {
public:
    ReleasedAlbumTile(Text name, Text coverName) : albumName(std::move(name)), CoverName(std::move(coverName)) {}
    Text albumName;
    Text CoverName;
    ui::Image* cover = nullptr;
    void Open();

protected:
    void OnEnable() override;

private:
    ui::Sequence LoadCover();
};
