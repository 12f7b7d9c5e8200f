// RemixPicker: the releases that can still be remixed (panel 18) — every release not marked
// "Remixed", newest first. A row hands its title to the remix creators through the
// preference hand_over::kSelectedName: a press opens the remix creator (panel 19); its second control
// opens the step-by-step remix setup. Only the rows in view are built: "Row<i>" shows the
// i-th release offered while it is on screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/VirtualList.h"
#include "releases/ReleaseSceneManager.h"

class RemixPicker : public ReleaseSceneManager {
public:
    // Builds one row: its first text is the title, its second the release line; the row's
    // button opens the remix creator, a child "Steps" with a button the remix setup.
    std::function<ui::Node&(ui::Node& parent, const std::string& name)> remixRowTemplate;
    ui::Node* emptyNote = nullptr;
    // Opens the step-by-step remix setup (a scene of its own); unset, rows offer only the creator.
    std::function<void()> openRemixSetup;

    void PopulateSongListREMIX();

    static RemixPicker& Build(ui::Node& panel);

protected:
    void Fill() override { PopulateSongListREMIX(); }

private:
    ui::Node& MakeRow(ui::Node& parent, const std::string& name) override;
    void BindRow(ui::Node& row, std::size_t index) override;

    std::vector<const SongReleased*> offered_;  // into SavedSongs
    std::vector<ui::Text*> texts_;
};
