// AlbumStreamsManager: a released album's statistics page (panel 16) — its cover, title,
// artist line with the year, the compact total, the streams on each of the four services and
// the figures of its tracks (streams, sales, income, the track count, the most streamed
// track, first-week sales) — with the cover change through the gallery and the album's
// track list as a sub-panel.
//
// The album is the one hand_over::kSelectedAlbumName names; everything is read again each time the page
// shows. A new cover goes to the album and to the tracks released with it, then to the
// catalogue lists of the phone's services.
//
// Sections: the page - building.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class AlbumStreamsManager : public ui::Component {
public:
    // ------------------------------------------------------------ scene references
    std::vector<ui::Text*> textComponents;  // show the album's name
    std::array<ui::Text*, 7> StatText{};    // the seven figures (Slot)
    ui::Text* totalStreams = nullptr;
    ui::Text* SpotifyStreams = nullptr;     // platform 0 to 3
    ui::Text* AppleStreams = nullptr;
    ui::Text* AmazonStreams = nullptr;
    ui::Text* YoutubeStreams = nullptr;
    ui::Text* AlbumInfo = nullptr;          // the artist line
    ui::Node* sceneStat = nullptr;
    ui::Node* sceneTracklist = nullptr;
    ui::Image* coverAlbum = nullptr;        // a placeholder of the title until a photo shows

    enum Slot : std::size_t { Streams, Sales, Income, Tracks, MostStreamed, MostStreamedStreams, FirstWeekSales };

    // ------------------------------------------------------------ filled when shown
    Text ReleaseName;
    Array<AlbumData> AllAlbums;
    std::optional<AlbumData> album;           // none when no album has the name
    Array<SongReleased> allSongs;
    std::vector<SongReleased> AllSongsAlb;    // the album's releases, in track order
    std::int64_t ReleaseStreams = 0, AllSales = 0, AllIncome = 0;
    std::string NameArtist;
    std::string LocalizeText;                 // the word after the total

    // ------------------------------------------------------------ operations
    // 1 shows the statistics, 0 hides them; other values do nothing.
    void OnOffStatScene(int i);
    // 1 shows the track list (the album named for it first), -1 hides it; other values do nothing.
    void OnOffTracklist(int i);
    void SaveAlbumPrefs();
    // Picks a new cover from the gallery for the album and its tracks. A pick that gives no
    // photo changes nothing.
    void ChangeCover();
    bool ChangingCover() const { return changing_; }
    // Shows the album's cover, or its placeholder.
    void LoadCover();
    std::string FormatStreams(float count) const;

    static AlbumStreamsManager& Build(ui::Node& panel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fill();
    ui::Sequence LoadCoverNextFrame();
    // The picked cover onto the album and its tracks, unless the pick gave none.
    void ApplyCover(const Text& albumName, const Text& cover);
    // A pick dropped with the page: the next press may start another.
    void EndCoverWait();

    bool changing_ = false;
};
