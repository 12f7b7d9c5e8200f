// DateSwitcher: the release screen of the workbenches and of the album editor — the
// release-date picker overlay with the 28 dates from tomorrow, and the release buttons that
// turn the draft on the bench, or every unreleased track of the album, into releases on the
// picked date: launch streams, the release records, the notification, hype, the drafts'
// removal, the label's quota, the optional cover, and the way back to the song list or the
// album list. It holds the launch engine's working values for the release under way.
//
// What the bench gives (ReleaseBench) is in BenchScreens.h.
//
// Sections: scene references and state - the picker - releasing -
// releasing an album - building.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"
#include "releases/BenchScreens.h"
#include "releases/LaunchEngine.h"

class Game;

class DateSwitcher : public ui::Component {
public:
    // A cover pick's own answer (GalleryManager::CoverAnswer): empty until it ends.
    using CoverAnswer = std::shared_ptr<const std::optional<Text>>;

    // ------------------------------------------------------------ scene references and state
    ui::Text* displayText = nullptr;    // the picked date
    ui::Node* Background2 = nullptr;    // the picker overlay
    ReleaseBench* upgradeSong = nullptr;   // the song workbench this screen releases from
    ReleaseBench* upgradeRemix = nullptr;  // or the remix workbench
    std::array<ui::Node*, 2> Buttons{};    // 0 the next-day button, 1 the previous-day button
    ui::Text* AlbumName = nullptr;         // the album editor's title: set, the buttons release that album

    DateTime initialDate;                  // tomorrow, the first date offered
    DateTime currentDate;                  // the picked date
    std::array<std::string, 28> datesToShow{};
    std::array<ui::Vec3, 2> StartPos{};

    struct Statics {
        // The album shuffle's own generator is seeded from the clock unless a seed is set here.
        std::optional<std::uint64_t> shuffleSeed;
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

    // ------------------------------------------------------------ releasing an album
    // a == 1: a cover is picked from the gallery too. The album named by AlbumName releases
    // once: its tracks in shuffled order, each through the launch engine, then the album's
    // flop step, its status and date, the album bonus, hype, the notification and the label's
    // EP or LP; an album already "Released" does nothing.
    void ReleaseAlbum(int a);
    // One track by its title; a title without an unreleased song (a linked single) is skipped.
    void SaveReleaseALBUM(const Text& title, const Text& albumName);
    // Shuffled in place by the shuffle's own generator, and returned.
    std::vector<Text>& ShuffleArray(std::vector<Text>& titles);
    // Each release of the album gains its share of the album's streams.
    void CalculateALBBonus(const Text& albumName);

    // ------------------------------------------------------------ building
    // The overlay over a workbench root (hidden until the bench's release button opens it) and
    // the component on the root, which stays shown while the overlay comes and goes.
    static DateSwitcher& Build(ui::Node& benchRoot, ReleaseBench* songBench, ReleaseBench* remixBench);
    // The same over the album editor, whose title names the album its buttons release.
    static DateSwitcher& BuildForAlbum(ui::Node& editorRoot, ui::Text& albumTitle);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static DateSwitcher& BuildPicker(ui::Node& root);
    void OfferDates();
    void FillDates();
    void Press(int button);
    // This pick's own answer (i == 1), or none.
    CoverAnswer StartCoverPick(int i);
    // After the record is saved: the wait for the release's own cover pick, or (without one)
    // straight to the song list.
    void Finish(const Text& title, CoverAnswer cover, ReleaseBench& bench);
    ui::Sequence WaitForFinished(Text title, ReleaseBench& bench, CoverAnswer cover);
    // The wait for the album's own cover pick, then the way to the album list.
    ui::Sequence PopulateAndLoadSceneAsync(Text albumName, CoverAnswer cover);
    ui::Sequence WaitForFinishedALB(Text albumName, CoverAnswer cover);

    bool releasing_ = false;
};
