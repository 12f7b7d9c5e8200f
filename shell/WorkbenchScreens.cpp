// WorkbenchScreens: the release screens on the workbenches.
#include "shell/WorkbenchScreens.h"

#include "releases/AlbumPicker.h"
#include "releases/DateSwitcher.h"

// Builds a release screen once under the bench's root and returns a callback that opens it; the
// callback holds only a reference, so it must not outlive that screen.
std::function<void()> WorkbenchScreens::Release(ui::Node& benchRoot, ReleaseBench* songBench, ReleaseBench* remixBench) const {
    DateSwitcher& release = DateSwitcher::Build(benchRoot, songBench, remixBench);
    return [&release] { release.NextSceneDate(); };
}

std::function<void()> WorkbenchScreens::AlbumPopup(ui::Node& benchRoot, AlbumBench& bench) const {
    AlbumPicker& picker = AlbumPicker::Build(benchRoot, bench);
    return [&picker] { picker.NextSceneAlbum(); };
}
