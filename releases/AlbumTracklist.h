// AlbumTracklist: a released album's track list, shown from its statistics page — the tracks
// of the album hand_over::kSelectedAlbumName names, numbered from 1, each with its name, its streams in
// the compact form and its artist line. Read only: it is filled afresh each time it shows.
#pragma once

#include <functional>
#include <string>

#include "releases/AlbumListManager.h"

class AlbumTracklist : public AlbumListManager {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;
    ui::Text* title = nullptr;                 // the album's name
    ui::Node* releasedTrackContainer = nullptr;
    RowTemplate releasedRowTemplate;           // texts: the number, the name, the streams, the artist line

    // The sub-panel over `parent`, hidden; its back button runs `close`.
    static AlbumTracklist& Build(ui::Node& parent, std::function<void()> close);

protected:
    void Shown() override;
};
