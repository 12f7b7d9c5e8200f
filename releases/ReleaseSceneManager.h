// ReleaseSceneManager: the releases that can still be remixed (panel 18) — every release not
// marked "Remixed", newest first. A row hands its title to the remix creators through the
// preference "SelectedName": a press opens the remix creator (panel 19); its second control
// opens the step-by-step remix setup. Only the rows in view are built: "Row<i>" shows the
// i-th release offered while it is on screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/ui/VirtualList.h"
#include "platform/ui/Widgets.h"

class Game;

class ReleaseSceneManager : public ui::Component {
public:
    // ------------------------------------------------------------ rules
    // The releases offered for a remix, newest ReleaseDate first (ties keep table order).
    static std::vector<const SongReleased*> Remixable(const Array<SongReleased>& songs);

    // ------------------------------------------------------------ screen objects
    ui::Node* contentContainer = nullptr;
    // Builds one row: its first text is the title, its second the release line; the row's
    // button opens the remix creator, a child "Steps" with a button the remix setup.
    std::function<ui::Node&(ui::Node& parent, const std::string& name)> remixRowTemplate;
    ui::Node* emptyNote = nullptr;
    // Opens the step-by-step remix setup (a scene of its own); unset, rows offer only the creator.
    std::function<void()> openRemixSetup;
    Array<SongReleased> SavedSongs;

    // ------------------------------------------------------------ operations
    void PopulateSongListREMIX();
    // A row's handler: "SelectedName" := the row's title.
    static void LoadedSceneREMIX(Game& game, const std::string& title);

    static ReleaseSceneManager& Build(ui::Node& panel);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What a row shows of its release, taken when the list is filled.
    struct Entry {
        std::string title, detail;
    };
    ui::VirtualList& List();
    ui::Node& MakeRow(ui::Node& parent, const std::string& name);
    void BindRow(ui::Node& row, std::size_t index);
    // The title of the release a row shows now (rows are handed on as the list scrolls).
    std::string TitleOf(const ui::Node& row);

    std::vector<Entry> entries_;
    std::vector<ui::Text*> texts_;
};
