// StudioPage: the Studio tab — the way into song production: a new song, the songs in progress,
// the home studio and the artist's skills, each opening its screen over the page.
#pragma once

#include "platform/ui/Widgets.h"

class StudioPage : public ui::Component {
public:
    ui::Text* songsLine = nullptr;  // how many songs are in progress

    // Opens one of the page's screens (a numbered panel) over it.
    void Open(int panel);
    // Counts the songs in progress again (a screen over the page made, deleted or released one).
    void Refresh();
    static StudioPage& Build(ui::Node& page);

protected:
    void OnEnable() override;
};
