// AddSongsPanel: the add-songs panel over the track-list editor — two tabs, the unreleased
// songs that are singles or in this album, and the released singles free of any album or
// linked to this one; a row's press puts its song in the album or takes it out, and its
// colour shows which.
//
// Sections: the panel - its rows.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/Text.h"
#include "platform/ui/Widgets.h"

// ---------------------------------------------------------------- the panel

class AddSongsPanel : public ui::Component {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    // The rows' two colours: in the album, and not.
    static inline const ui::Color kInAlbum{0.2f, 0.2f, 0.2f, 1};
    static inline const ui::Color kNotInAlbum{36 / 255.0f, 36 / 255.0f, 36 / 255.0f, 1};

    ui::Node* contentContainer5 = nullptr;
    RowTemplate songRowTemplate;    // its first text is the title, its own image the colour
    RowTemplate singleRowTemplate;
    std::array<ui::Button*, 2> SongsAndSingles{};  // 0 songs, 1 singles
    ui::Node* emptyNote = nullptr;  // shown while a tab has nothing to offer
    ui::Text* albumTitle = nullptr;  // the editor's title: the album the rows belong to
    // After the panel closed (the editor applies its release rule and refills).
    std::function<void()> onClosed;

    void Open();
    void Close();
    void SongsTransition();
    void SinglesTransition();
    // A row's press: toggles the song or single of that title in or out of the album that
    // hand_over::kSelectedAlbumName names, and recolours the row.
    void AddSongInAlbum(const Text& title, ui::Image* row);
    void AddSingleInAlbum(const Text& title, ui::Image* row);
    // Each button's image keeps its colour with the opacity given (held to 0..1).
    void ColorButton(ui::Button* a, ui::Button* b, float alphaA, float alphaB);

    static AddSongsPanel& Build(ui::Node& editorRoot);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shows one colour or the other, and the mark of a song in the album.
    static void Paint(ui::Image* row, bool inAlbum);
    template <class Row>
    void Fill(const RowTemplate& make, bool singles);
};

// ---------------------------------------------------------------- its rows

// An unreleased song of the songs tab.
class SongToggleRow : public ui::Component {
public:
    SongToggleRow(AddSongsPanel& panel, Text title) : panel_(&panel), title_(std::move(title)) {}
    void Toggle() { panel_->AddSongInAlbum(title_, node().Get<ui::Image>()); }

private:
    AddSongsPanel* panel_;
    Text title_;
};

// A released single of the singles tab.
class SingleToggleRow : public ui::Component {
public:
    SingleToggleRow(AddSongsPanel& panel, Text title) : panel_(&panel), title_(std::move(title)) {}
    void Toggle() { panel_->AddSingleInAlbum(title_, node().Get<ui::Image>()); }

private:
    AddSongsPanel* panel_;
    Text title_;
};
