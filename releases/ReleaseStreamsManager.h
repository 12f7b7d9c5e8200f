// ReleaseStreamsManager: the statistics of one released song (panel 14) — its name and cover,
// its streams in compact form, the streams on each of the four services, and its exact
// streams, sales and income. A single can take a new cover from the gallery here (album
// tracks change cover with their album).
//
// The page shows the release named by hand_over::kReleaseName; the list row that opened
// it says in Statics where its back button returns: 0 the singles grid (15), 1 the full list (13).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/Widgets.h"

class Game;

class ReleaseStreamsManager : public ui::Component {
public:
    // The run's back target, set by the list rows; 0 at start.
    struct Statics {
        int StatusScene = 0;
    };

    // ------------------------------------------------------------ screen objects
    std::vector<ui::Text*> textComponents;  // texts that show the song's name
    ui::Text* totalStreams = nullptr;
    // The four services' totals, platform index 0 to 3.
    ui::Text* SpotifyStreams = nullptr;
    ui::Text* AppleStreams = nullptr;
    ui::Text* AmazonStreams = nullptr;
    ui::Text* YoutubeStreams = nullptr;
    std::vector<ui::Text*> StatText;  // exact streams, sales, "$" + income
    ui::Node* ButtonChangeCover = nullptr;
    ui::Image* cover = nullptr;  // its "Initials" child stands in while there is no photo

    // ------------------------------------------------------------ state, read when shown
    std::string ReleaseName;
    Array<SongReleased> AllSongs;
    std::optional<SongReleased> song;  // the first release of that name
    std::int64_t ReleaseStreams = 0;

    // ------------------------------------------------------------ operations
    void ClickBack();
    // Only a single's cover changes here; a pick that gives no photo keeps the cover it had.
    void ChangeCover();
    bool WaitingForCover() const { return waiting_; }
    static std::string FormatStreams(Game& game, std::int64_t count);

    static ReleaseStreamsManager& Build(ui::Node& panel);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsSingle() const;
    void ShowCover();
    // The picked cover onto the single, unless the pick gave none.
    void ApplyCover(const Text& picked);
    bool waiting_ = false;
};
