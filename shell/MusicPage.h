// MusicPage: the Music tab — the way into the artist's albums: the albums in the making and
// those out, counted on the card that opens the album list over the page.
#pragma once

#include "platform/ui/Widgets.h"

class MusicPage : public ui::Component {
public:
    ui::Text* albumsLine = nullptr;  // how many albums are in the making and out

    // Counts the albums again (a screen over the page made, deleted or released one).
    void Refresh();
    static MusicPage& Build(ui::Node& page);

protected:
    void OnEnable() override;
};
