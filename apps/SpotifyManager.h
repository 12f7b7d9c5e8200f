// SpotifyManager: the artist's page on the main streaming service — avatar and stage name on a
// backdrop tinted from the avatar, monthly listeners and subscribers, the bio, today's top five
// songs and releases, and the service's song and album charts with the artist's places. It
// also carries the service's two catalogue lists, which the scene's preload fills.
//
// The page reads every table again each time it shows and saves only three things: the bio,
// the avatar (through the gallery) and the tint (the preference "SpotifyColor{slot}").
//
// Sections: rules - the component - building the page.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "apps/ServicePageRules.h"
#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/ImageCodec.h"
#include "platform/Text.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/Widgets.h"

class Game;
class iPhoneController;
struct ChartArrays;

namespace spotify_page {

// ---------------------------------------------------------------- rules

inline constexpr const char* kAvatarKey = "Spotify";
inline constexpr const char* kDefaultTint = "808080";
inline constexpr float kTintAlpha = 0.88f;
// The tint as the page is built, before any is kept; and the shade over a tinted card that
// keeps white text readable on a light tint.
inline constexpr ui::Color kBuiltTint{0.5f, 0.5f, 0.5f, kTintAlpha};
inline constexpr ui::Color kTintShade{0, 0, 0, 0.28f};
inline constexpr int kTintStep = 16;   // every 16th pixel is enough for an average
inline constexpr int kTopRows = 5;
inline constexpr int kChartPlaces = 50;

inline constexpr const char* kTintKey = "SpotifyColor{0}";

// The key of a page's kept tint for the current slot: `keyFormat` with the slot for {0}.
std::string TintKey(Game& game, const char* keyFormat);
// The slot's kept tint at the pages' alpha; the default grey while none is kept. A kept text
// that is no colour is reported and gives nothing.
std::optional<ui::Color> SavedTint(Game& game, const char* keyFormat);
// The tint of the stored photo the image shows, its average colour at the pages' alpha, kept
// for the slot (and logged); nothing when the image shows no photo or it cannot be read.
std::optional<ui::Color> PhotoTint(Game& game, const char* keyFormat, const ui::Image& rawImage);

struct Release {
    Text name;
    std::string subtitle;
    Text cover;
};
// The five releases out today with the most streams today (singles, then albums, in table
// order on a tie); fewer when fewer are out.
std::vector<Release> TopReleases(const Array<SongReleased>& songs, const Array<AlbumData>& albums, DateTime today,
                                 const std::string& singleWord, const std::string& albumWord);

// The average colour of every step-th pixel in storage order (0, step, 2 step, ...), alpha 1;
// a picture with no pixels, or a step below 1, gives nothing.
std::optional<ui::Color> AverageColor(const imaging::Image& image, int step);

// Figures: "N0" with comma thousands.
std::string Grouped(std::int64_t value);

}  // namespace spotify_page

// ---------------------------------------------------------------- the component

class SpotifyManager : public ui::Component {
public:
    // One row of a list of the page, built under the given parent.
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;

    // ------------------------------------------------------------ screen objects
    RowTemplate releasePrefab;   // top song: texts position, title, streams; first image the cover
    ui::Node* contentContainer = nullptr;
    RowTemplate releasePrefab2;  // catalogue row, for PopulateSongList and PopulateAlbumList
    ui::Node* contentContainer2 = nullptr;
    RowTemplate releasePrefab3;  // chart row: texts name, place, artists; images the four marks; child 4 the cover
    RowTemplate releasePrefab4;  // top release: texts title, subtitle; first image the cover
    ui::Node* contentContainer3 = nullptr;  // the chart
    ui::Node* contentContainer4 = nullptr;
    ui::Node* contentContainer5 = nullptr;  // the top releases
    ui::Text* MonthlyListeners = nullptr;
    ui::Text* SubsText = nullptr;
    std::array<ui::Text*, 3> DescText{};  // subscribers, listeners, bio
    ui::InputField* SpotifyDesc = nullptr;
    ui::Image* AvatarObject = nullptr;
    ui::Text* NameArtistTxt = nullptr;
    ui::Text* ChartTxt = nullptr;
    std::array<ui::Image*, 2> backgroundSpotify{};
    ui::Component* ChartsBehaviour = nullptr;  // where the chart rows' covers load
    ui::Node* chartEmptyNote = nullptr;        // shown while the chart shown has no place of the artist's

    // ------------------------------------------------------------ state of a showing
    int statusChart = 1;  // 1: the next press shows the albums; 0: the songs
    std::string NameArtist;
    Array<AlbumData> allAlbums;
    Array<SongReleased> allSongs;
    std::array<std::string, 6> LocalizeTexts{};

    // ------------------------------------------------------------ operations
    void SaveDesc();
    void NewAvatar();
    void UpdateChartContainer();
    // The charts panel opened: the song chart, and the toggle offering the albums.
    void OpenCharts();
    void PopulateChartS();
    void PopulateTopReleases();
    void PopulateSongList();
    void PopulateAlbumList();
    void CreatePrefabCharts(const service_page::ChartRow& row);
    // The tint from the picture the image shows; nothing when it shows no photo.
    void ApplyBackground(ui::Image& rawImage);
    // Waits one frame, then shows the photo in the image.
    static ui::Sequence LoadPhotoAsync(Game& game, ui::Image* rawImage, Text photoName);

    // Builds the page in `screen` (hidden), with its charts and bio panels, and hands them to
    // the controller. The catalogue lists 0 and 1 are made by `catalogueView` in their views;
    // their containers are contentContainer2 and contentContainer4.
    // `chartRow` makes the charts' rows, the same for every service.
    static SpotifyManager& Build(ui::Node& screen, float width, float top, iPhoneController& controller, RowTemplate catalogueRow,
                                 RowTemplate chartRow, std::function<ui::Node&(ui::Node& view)> catalogueView);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void LoadLocalizeTexts();
    void ApplySavedBackground();
    void Refresh();
    void PopulateChartA();
    void CreateSongPrefab(const SongReleased& song, int position);
    void CreateEmptySongPrefab(int position);
    void CreateEmptyReleasePrefab();
    void UpdateDescText();
    void ClearContainerChart();
    void SetTint(ui::Color color);
    ui::Sequence ApplyNewColorBackg(ui::Image* rawImage);
    void LoadCover(ui::Component& host, ui::Node& row, const Text& cover);
};
