// ArtistPage: the artist's pages on the second and third streaming services (AppleManager,
// AmazonManager) and on the video service's music page (YTmusicManager). Each page is made
// again each time it shows: the stage name, the top songs of its own service, the block
// that follows them (latest release; albums ranked; music videos), and the service's
// 100-place song and album charts, built on the charts panel when the player asks.
//
// The rules are in ServicePageRules; the rows come from the shell's templates and are read
// by their children's names: "Title", "Subtitle", "Cover" for a release row; "Name",
// "Place", "Artists", "Background", the marks "New", "Fell", "Same", "Rose" and "Cover" for
// a chart row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "apps/ServicePageRules.h"
#include "core/AlbumData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/ui/Widgets.h"

struct ChartArrays;

class ArtistPage : public ui::Component {
public:
    using RowTemplate = std::function<ui::Node&(ui::Node& parent, const std::string& name)>;

    // ------------------------------------------------------------ screen objects
    RowTemplate releasePrefab;             // top-song row
    RowTemplate releasePrefab3;            // chart row
    ui::Node* contentContainer = nullptr;  // top songs
    ui::Node* contentContainer3 = nullptr; // the chart list (on the charts panel)
    ui::Node* chartEmptyNote = nullptr;    // shown while the chart holds none of the artist's places
    ui::Image* AvatarObject = nullptr;
    ui::Text* NameArtistTxt = nullptr;
    ui::Text* ChartTxt = nullptr;
    ui::Component* ChartsBehaviour = nullptr;  // the charts panel's, where chart covers load

    int statusChart = 1;
    std::string NameArtist;
    Array<AlbumData> allAlbums;
    Array<SongReleased> allSongs;

    // ------------------------------------------------------------ controls
    // Album chart, then song chart, in turn; the label names the chart the next press shows.
    void UpdateChartContainer();
    void PopulateChartS();
    virtual void NewAvatar();

    std::size_t Platform() const { return platform_; }

protected:
    ArtistPage(std::size_t platform, const char* avatarKey, std::size_t chartRows);
    void Awake() override;
    void OnEnable() override { Refresh(); }
    virtual void Refresh() = 0;
    // The service's chart as its store last read it.
    virtual const ChartArrays& Chart() = 0;
    // The album chart's diagnostic lines (the music page writes them).
    virtual void LogAlbumRow(const service_page::ChartRow&) {}

    // The start of every refresh: toggle state, cleared lists, name, the tables.
    void BeginRefresh(std::vector<ui::Node*> clear);
    void PopulateChartA();
    void ClearContainerChart();
    static void ClearContentContainer(ui::Node* container);
    // A column of rows takes the height of its rows, so the page's blocks stack.
    static void FitColumn(ui::Node* column);

    // A release row from `prefab` at the end of `parent`: its title, subtitle and the cover
    // (the placeholder at once, a stored photo a frame later on `host`, or at once).
    enum class CoverLoad { NextFrame, AtOnce };
    // `release`: the release's own name, which its placeholder cover is made from (the title
    // may carry a place in front); empty, the title.
    ui::Node& ReleaseRow(const RowTemplate& prefab, ui::Node& parent, const std::string& name, const std::string& title,
                         const std::string& subtitle, const Text& cover, CoverLoad load = CoverLoad::NextFrame,
                         const std::string& release = {});
    void ShowCover(ui::Node* cover, const std::string& title, const Text& name, ui::Component& host, CoverLoad load);
    // The general table's word at `i` (0 Single, 1 Album, 2 Singles, 3 Albums, 4 views).
    std::string General(std::size_t i, const char* english);
    DateTime Today();
    // The chart rows just built, so the second page can stripe them.
    virtual void ChartBuilt() {}

    const char* avatarKey_;

private:
    void BuildChart(const std::vector<service_page::ChartRow>& rows, bool albums);

    std::size_t platform_;
    std::size_t chartRows_;
};

// The second service's page: twelve top songs, the latest release, a tint from the avatar.
class AppleManager : public ArtistPage {
public:
    AppleManager();
    std::array<ui::Text*, 2> LatestReleaseText{};
    ui::Node* LastReleaseRaw = nullptr;     // the latest release's cover
    ui::Image* backgroundApple = nullptr;   // carries the tint
    ui::Node* contentContainer2 = nullptr;  // the singles list (catalogue list 2)
    ui::Node* contentContainer4 = nullptr;  // the albums list (catalogue list 3)
    void NewAvatar() override;
    // The page's catalogue lists afresh from the tables the last showing read.
    void PopulateSongList();
    void PopulateAlbumList();

    static constexpr const char* kColorKey = "AppleColor{0}";

protected:
    void Awake() override;
    void Refresh() override;
    const ChartArrays& Chart() override;
    void ChartBuilt() override { ImageOffOn(contentContainer3); }

private:
    void PopulateLatestRelease();
    void ImageOffOn(ui::Node* container);
    void ApplySavedBackground();
    void ApplyBackground(ui::Image& rawImage);
    ui::Sequence ApplyNewColorBackg(ui::Image* rawImage);
};

// The third service's page: five numbered top songs with their artists, every album out ranked.
class AmazonManager : public ArtistPage {
public:
    AmazonManager();
    RowTemplate releasePrefab2;             // top-album row
    ui::Node* contentContainer4 = nullptr;  // top albums
    ui::Node* contentContainer2 = nullptr;  // the releases list (catalogue list 4)
    void PopulateTopAlbums();
    // The releases list afresh from the tables the last showing read.
    void PopulateReleases();

protected:
    void Refresh() override;
    const ChartArrays& Chart() override;
};

// The video service's music page: subscribers, five top songs as views, the latest release,
// the released music videos by the last day's views.
class YTmusicManager : public ArtistPage {
public:
    YTmusicManager();
    RowTemplate releasePrefab4;             // music-video row
    ui::Node* contentContainer5 = nullptr;  // music videos
    ui::Text* SubsText = nullptr;
    std::array<ui::Text*, 2> LatestReleaseText{};
    ui::Node* LastReleaseCover = nullptr;
    std::string LocalizeSubsText;

    // The page's compact count, the channel's subscriber count ("12.0K").
    std::string FormatSubs(std::int64_t count);

protected:
    void Awake() override;
    void Refresh() override;
    const ChartArrays& Chart() override;
    void LogAlbumRow(const service_page::ChartRow& row) override;

private:
    void PopulateLatestRelease();
    void UpdateSubsText();
    void PopulateTrendingVideos();
};
