// SongListScene: the list of song and remix drafts (panel 9), rebuilt each time it is shown,
// newest first; a row opens its draft on the song workbench (panel 11) or, for a remix,
// on the remix workbench (panel 20), handing the title over through hand_over::kSelectedSongName. A
// row's second control opens the draft's workbench as a scene of its own (scene 19 or 47).
// Only the rows in view are built (a slot can hold a thousand drafts): "Row<i>" shows the
// i-th draft of the list while it is on screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SongData.h"
#include "platform/ui/VirtualList.h"
#include "platform/ui/Widgets.h"

class Game;
class LocalizationCont;

class SongListScene : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    // "Single • 1 feat • 05.03.2024": the single word (or the album's name), the feats, the date.
    static std::string DetailLine(const SongData& song, const std::string& singleWord);
    // The quality as the row shows it: one decimal, ties to even, no trailing zero ("6", "6.2").
    static std::string QualityText(float songOVR);
    // The 0..100 value the quality's colour band is chosen by: floor(SongOVR x 10).
    static int QualityBand(float songOVR);

    // ------------------------------------------------------------ screen objects
    ui::Node* contentContainer = nullptr;
    // Builds one row: among its texts in order the title, the detail line and the quality;
    // its third child holds the quality image; its child "Scene" is the second control.
    std::function<ui::Node&(ui::Node& parent, const std::string& name)> rowTemplate;
    ui::Node* emptyNote = nullptr;        // shown while there is no draft
    LocalizationCont* emptyLine = nullptr;  // its line: where to start, or where the songs out are
    ui::Node* CreatedSongRemix = nullptr;
    std::string newSongName, newSongGenre, newSongTheme;  // what the scene-based open read

    // ------------------------------------------------------------ operations
    // Empties the list on the container (its rows go with it).
    static void ClearContentContainer(ui::Node& container);
    void PopulateSongList();
    // Opens a row's draft: panel 20 for a remix title, else panel 11.
    void NextSceneUpg(const std::string& title);
    static void NextSceneUpg(Game& game, const std::string& title);
    // Opens a row's draft on its workbench scene: hand_over::kSelectedSongName, hand_over::kSelectedSongGenre and
    // hand_over::kSelectedSongTheme take the row's title, genre and theme; the draft of that title loads
    // scene 19 when its Remixed is "false", scene 47 when it is "true", nothing otherwise.
    void CreateSong(const std::string& title, const std::string& genre, const std::string& theme);
    void OnCreateSongRemix();
    void OffCreateSongRemix();
    void SaveSongs();

    // Lays the list out on a panel node.
    static SongListScene& Build(ui::Node& panel);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ui::VirtualList& List();
    ui::Node& MakeRow(ui::Node& parent, const std::string& name);
    void BindRow(ui::Node& row, std::size_t index);
    // The draft a row shows now (rows are handed from draft to draft as the list scrolls).
    const SongData* DraftOf(const ui::Node& row);
    // The empty list's line: with songs out, where they are; with none, where the first starts.
    void ShowEmptyLine();

    // What the rows show of each draft, newest first, taken when the list is filled; the
    // texts are made when the draft first comes into view.
    struct Shown {
        SongData song;
        std::string detail, quality;
    };
    std::vector<Shown> shown_;
    std::string singleWord_;
    std::vector<ui::Text*> texts_;
    bool loaded_ = false;
};
