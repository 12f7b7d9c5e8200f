// AlbumPicker: the album choice on the song and remix workbenches — the album button opens a
// popup over the bench: for a single, the albums being assembled, one of which takes the song;
// for an album's track, one row that makes it a single again. Either way the bench finds its
// draft again and relabels its release and album buttons.
//
// What the bench gives (AlbumBench) is in BenchScreens.h.
//
// Sections: the popup - its rows.
#pragma once

#include <functional>
#include <string>

#include "platform/Text.h"
#include "releases/AlbumListManager.h"
#include "releases/BenchScreens.h"

// ---------------------------------------------------------------- the popup

class AlbumPicker : public AlbumListManager {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    ui::Node* albumsList = nullptr;         // the popup
    ui::Node* contentContainer2 = nullptr;  // its rows
    RowTemplate albumRowTemplate;           // its first text is the album's name
    RowTemplate convertRowTemplate;
    ui::Node* emptyNote = nullptr;          // shown while a single has no album to go to
    AlbumBench* bench = nullptr;

    // The album button: the popup cleared, shown and filled.
    void NextSceneAlbum();
    void BackSceneAlbum();
    // An album row: the bench's song joins that album (its own genre and theme appended), its
    // promotion below 99 starts again from 0.
    void AddSongToAlbum(const Text& albumName);
    // The convert row: the song leaves its album and is a single again, its promotion below 99
    // starting again from 0.
    void ConvertToSingle();

    // The popup over a workbench root, and the component on the root (shown with the bench,
    // when it takes the album table into the shared model).
    static AlbumPicker& Build(ui::Node& benchRoot, AlbumBench& bench);

protected:
    void Shown() override;
    void OnDisable() override;
};

// ---------------------------------------------------------------- its rows

class AlbumChoiceRow : public ui::Component {
public:
    AlbumChoiceRow(AlbumPicker& picker, Text album) : picker_(&picker), album_(std::move(album)) {}
    void Choose() { picker_->AddSongToAlbum(album_); }

private:
    AlbumPicker* picker_;
    Text album_;
};

class ConvertRow : public ui::Component {
public:
    explicit ConvertRow(AlbumPicker& picker) : picker_(&picker) {}
    void Convert() { picker_->ConvertToSingle(); }

private:
    AlbumPicker* picker_;
};
