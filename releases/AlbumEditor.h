// AlbumEditor: the track-list editor of one album being assembled (panel 36) — its title and
// renaming, the numbered tracks with their artist line and their moves, the release button
// that needs three tracks and opens the release-date picker, the add-songs panel, and the
// delete that counts three presses and acts on the fourth.
//
// The album is the one hand_over::kSelectedAlbumName names. The track list refills after every move
// through the shared model, for as long as the editor is shown.
//
// Sections: the panel - its rows.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/Text.h"
#include "releases/AlbumListManager.h"
#include "releases/AlbumRules.h"

class AddSongsPanel;
class DateSwitcher;

// ---------------------------------------------------------------- the panel

class AlbumEditor : public AlbumListManager {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;

    // ------------------------------------------------------------ scene references
    ui::Text* textAlbumTitle = nullptr;
    ui::Text* infoLine = nullptr;          // the album word, the track count and the date
    ui::Button* ButtonRelease = nullptr;   // its first text is its label
    ui::Node* contentContainer3 = nullptr; // the track rows
    RowTemplate trackRowTemplate;          // texts: number and title, artist; children 2 and 3 move up and down
    ui::Node* emptyNote = nullptr;         // shown while the album has no track
    std::array<ui::Node*, 2> ChangeTitleObj{};  // 0 the title editor, 1 the title display
    ui::InputField* InputTitle = nullptr;
    ui::Text* TextDeleteButton = nullptr;
    ui::Node* RenameNotice = nullptr;      // says for a moment why a title was refused
    AddSongsPanel* AddSongScene = nullptr;
    DateSwitcher* release = nullptr;       // the release-date picker over the editor

    // ------------------------------------------------------------ operations
    // The album named by the title, in the shared table.
    AlbumData* Album();
    // The release-button rule: three tracks or more, on with "RELEASE", else off with
    // "RELEASE (Min 3 songs)"; an album already out stays off.
    void ApplyReleaseRule();
    // Empties the track list and fills it again from the table as it is now.
    void PopulateTracks();
    void UpdateTrackNumbers();
    void ChangeTitleOn();
    void ChangeTitleOff();
    // Renames the album, its unreleased songs and the singles linked to it; the editor closes
    // either way. Returns why a title was refused (Ok when it was applied).
    albums::TitleCheck ApplyNewTitle();
    // Counts presses 1/3 to 3/3; the fourth frees the album's songs and deletes it.
    void DeleteAlbum();
    // 1 opens the add-songs panel on its songs tab, -1 closes it; other values do nothing.
    void OnOffSceneAddSong(int i);

    static AlbumEditor& Build(ui::Node& panel);

protected:
    void Shown() override;
    void OnDisable() override;

private:
    void ShowRenameNotice(albums::TitleCheck why);
    long subscription_ = 0;
    long noticeSequence_ = 0;
};

// ---------------------------------------------------------------- its rows

// A track of the list: its two buttons move it up or down.
class TrackRow : public ui::Component {
public:
    explicit TrackRow(Text name) : songName(std::move(name)) {}
    Text songName;
    void MoveUp();
    void MoveDown();
};
