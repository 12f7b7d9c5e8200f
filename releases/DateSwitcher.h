// DateSwitcher: the release screen of the workbenches — the release-date picker overlay with
// the 28 dates from tomorrow, and the release buttons that turn the draft on the bench into a
// release on the picked date: launch streams, the release record, the notification, hype, the
// draft's removal, the label's quota, the optional cover, and the way back to the song list.
// It holds the launch engine's working values for the release under way.
//
// Sections: what the bench gives - scene references and state - the picker - releasing -
// building.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"
#include "releases/LaunchEngine.h"

class Game;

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

class DateSwitcher : public ui::Component {
public:
    // ------------------------------------------------------------ scene references and state
    ui::Text* displayText = nullptr;    // the picked date
    ui::Node* Background2 = nullptr;    // the picker overlay
    ReleaseBench* upgradeSong = nullptr;   // the song workbench this screen releases from
    ReleaseBench* upgradeRemix = nullptr;  // or the remix workbench
    std::array<ui::Node*, 2> Buttons{};    // 0 the next-day button, 1 the previous-day button
    ui::Text* AlbumName = nullptr;         // the album editor's title

    DateTime initialDate;                  // tomorrow, the first date offered
    DateTime currentDate;                  // the picked date
    std::array<std::string, 28> datesToShow{};
    std::array<ui::Vec3, 2> StartPos{};

    struct Statics {
        Text NameCover = Text::Empty();  // the cover picked for the release being made
    };

    // The launch engine's working values: every release overwrites them.
    launch::LaunchState engine;

    static constexpr int kDates = 28;

    // ------------------------------------------------------------ the picker
    void NextSceneDate();
    void BackSceneDate();
    void Next();
    void Previous();
    // The days from the first date to the picked one, plus one: 1 on tomorrow, 28 on the last.
    int PickedDay() const;

    // ------------------------------------------------------------ releasing
    // i == 1: a cover is picked from the gallery too.
    void SaveReleaseDate(int i);
    void ReleaseRemix(int i);
    // Whether a release is under way (waiting for its cover): the release buttons then do
    // nothing, so a release happens once.
    bool Releasing() const { return releasing_; }

    // ------------------------------------------------------------ building
    // The overlay over a workbench root (hidden until the bench's release button opens it) and
    // the component on the root, which stays shown while the overlay comes and goes.
    static DateSwitcher& Build(ui::Node& benchRoot, ReleaseBench* songBench, ReleaseBench* remixBench);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OfferDates();
    void FillDates();
    void Press(int button);
    void StartCoverPick(int i);
    // After the record is saved: the cover wait, or straight to the song list.
    void Finish(const Text& title, int i, ReleaseBench& bench);
    ui::Sequence WaitForFinished(Text title, ReleaseBench& bench);

    bool releasing_ = false;
};
