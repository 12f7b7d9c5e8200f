// BenchScreens: what the song and remix workbenches (production's screens) and the release
// screens on them know of each other — what the release screen and the album popup ask of the
// bench they sit on, and the builder a bench is handed to put them on it. The screens are
// DateSwitcher and AlbumPicker; the shell, which assembles the benches, hands the builder over.
#pragma once

#include <functional>
#include <string>

namespace ui {
class Node;
}

// What the release screen needs of the workbench it sits on: the song and remix workbenches
// are production's screens, so they hand these over rather than being known here.
class ReleaseBench {
public:
    virtual ~ReleaseBench() = default;
    // The title the bench shows.
    virtual std::string ReleaseTitle() const = 0;
    // The rating the bench shows, and the rating to show from now on (the music software's
    // bonus is written back into it).
    virtual float ReleaseRating() const = 0;
    virtual void ShowReleaseRating(float rating) = 0;
    // The draft has been released: it leaves the unreleased songs.
    virtual void RemoveReleased() = 0;
    // From the bench to the song list.
    virtual void ToSongList() = 0;
};

// What the album popup needs of the workbench it sits on.
class AlbumBench {
public:
    virtual ~AlbumBench() = default;
    // The draft's album changed: the bench finds it again and relabels its release button
    // ("RELEASE" for a single, "RELEASE (not a single)" off for a track) and its album button
    // ("ADD TO ALBUM", "CONVERT TO SINGLE").
    virtual void AlbumChanged() = 0;
};

// What a workbench is handed to put the release screens on it. Each puts its screen over the
// bench's root and returns what the bench's button does to open it.
class BenchScreens {
public:
    virtual ~BenchScreens() = default;
    // The release screen, hidden until its release button opens the date picker; it releases
    // from the song bench or from the remix bench (the other one is null).
    virtual std::function<void()> Release(ui::Node& benchRoot, ReleaseBench* songBench, ReleaseBench* remixBench) const = 0;
    // The album popup over everything on the bench, opened by its album button.
    virtual std::function<void()> AlbumPopup(ui::Node& benchRoot, AlbumBench& bench) const = 0;
};
