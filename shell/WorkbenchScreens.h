// WorkbenchScreens: the release screens the shell hands the song and remix workbenches as it
// assembles them — the release engine's date picker and the album popup of releases.
#pragma once

#include "releases/BenchScreens.h"

class WorkbenchScreens final : public BenchScreens {
public:
    std::function<void()> Release(ui::Node& benchRoot, ReleaseBench* songBench, ReleaseBench* remixBench) const override;
    std::function<void()> AlbumPopup(ui::Node& benchRoot, AlbumBench& bench) const override;
};
