// MusicPage: the Music tab — the ways into the artist's music: the albums (in the making and
// out, counted on the card that opens the album list), the singles out (the singles grid) and
// every release with its streams (the full list). Each opens its screen over the page.
#pragma once

#include "platform/ui/Widgets.h"

class MusicPage : public ui::Component {
public:
    ui::Text* albumsLine = nullptr;    // how many albums are in the making and out
    ui::Text* singlesLine = nullptr;   // how many singles are out
    ui::Text* releasesLine = nullptr;  // the streams of every release

    // Counts again (a screen over the page made, deleted or released something).
    void Refresh();
    static MusicPage& Build(ui::Node& page);

protected:
    void OnEnable() override;
};
