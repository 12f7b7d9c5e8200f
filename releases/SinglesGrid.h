// SinglesGrid: the released singles (panel 15), newest first, as cover tiles with the title
// and the year. A tile opens the single's statistics page over the grid; its back button
// returns here.
#pragma once

#include <functional>
#include <string>

#include "releases/ReleaseSceneManager.h"

class SinglesGrid : public ReleaseSceneManager {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    RowTemplate singlesRowTemplate;  // its first two texts: the title, the year; its "Cover" the cover
    ui::Node* emptyNote = nullptr;   // shown while no single is out

    static SinglesGrid& Build(ui::Node& panel);

protected:
    void Fill() override;
};
