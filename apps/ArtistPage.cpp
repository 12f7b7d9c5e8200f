// ArtistPage: the pages of the second and third services and the video service's music page.
#include "apps/ArtistPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>

#include "apps/SpotifyManager.h"
#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/CompactCount.h"
#include "core/GalleryManager.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/Today.h"
#include "core/VideosReleased.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/Catalogue.h"
#include "sim/Charts.h"

using service_page::ChartRow;

namespace {
// Fills service pages from the saved songs, albums and charts when their panel is enabled. Showing
// a page runs its Refresh, which first calls BeginRefresh to reset the chart toggle, empty the
// lists and read the tables into shared members, then reads the service's chart store and builds
// the rows. The chart list is filled later from those same members, so it needs a refresh before
// it. Rows go through ReleaseRow or BuildChart, and both leave the covers to ShowCover.
constexpr float kInitials = 40;
// A row template may lack the child or its text component; the text is then skipped and the rest
// of the row still fills.
void SetText(ui::Node& row, const char* child, const std::string& text) {
    if (ui::Node* n = row.Child(child))
        if (auto* t = n->Get<ui::Text>()) t->SetText(text);
}
}  // namespace

// ---------------------------------------------------------------- the shared skeleton

ArtistPage::ArtistPage(std::size_t platform, const char* avatarKey, std::size_t chartRows)
    : avatarKey_(avatarKey), platform_(platform), chartRows_(chartRows) {}

void ArtistPage::Awake() {
    if (AvatarObject) game().Get<GalleryManager>().LoadAvatar(*AvatarObject, Text(avatarKey_));
}

void ArtistPage::NewAvatar() {
    if (AvatarObject) game().Get<GalleryManager>().AddNew(*this, *AvatarObject, Text(avatarKey_));
}

// Falls back to the English word when the table is not loaded or is too short to hold slot `i`, so
// callers need no check of their own.
std::string ArtistPage::General(std::size_t i, const char* english) {
    const Array<Text>& general = LocalizationLoader::GeneralLocal(game());
    return !general.IsNull() && general.Length() > i ? general[i].ToString() : english;
}

DateTime ArtistPage::Today() { return ::Today(game()); }

void ArtistPage::ClearContentContainer(ui::Node* container) {
    if (container) container->DestroyChildren();
}

// Must run after the column's rows are added, since it sums what is there at that moment. Three
// rows of 100 with a spacing of 10 give 3 * 100 + 2 * 10 = 320. A row without a positive preferred
// height adds nothing itself, though the spacing before it still counts.
void ArtistPage::FitColumn(ui::Node* column) {
    if (!column) return;
    float height = 0;
    const auto* layout = column->Get<ui::LinearLayout>();
    for (std::size_t i = 0; i < column->ChildCount(); ++i) {
        const auto* e = column->ChildAt(i).Get<ui::LayoutElement>();
        height += (e && e->preferredHeight > 0 ? e->preferredHeight : 0) + (i > 0 && layout ? layout->spacing : 0);
    }
    // The height goes both to the layout element, for a parent layout that stacks the blocks, and
    // to the node's own size.
    column->Require<ui::LayoutElement>().preferredHeight = height;
    column->SetSizeDelta({column->SizeDelta().x, height});
}

void ArtistPage::ClearContainerChart() { ClearContentContainer(contentContainer3); }

// Must come first in a Refresh: the row builders and both charts read NameArtist, allSongs and
// allAlbums from here. Leaving statusChart at 1 with the label "Albums" makes the next press of
// the toggle show the album chart.
void ArtistPage::BeginRefresh(std::vector<ui::Node*> clear) {
    statusChart = 1;
    if (ChartTxt) ChartTxt->SetText(General(3, "Albums"));
    for (ui::Node* c : clear) ClearContentContainer(c);
    NameArtist = game().Get<PlayerProfileDB>().Name.ToString();
    if (NameArtistTxt) NameArtistTxt->SetText(NameArtist);
    allSongs = game().Get<ReleasesDatabase>().LoadSongs();
    allAlbums = game().Get<AlbumDataManager>().Load();
}

// statusChart holds the chart on show: 1 songs, 0 albums. A press at 1 builds the albums, stores 0
// and labels the button "Singles"; the next press goes back. State and label have to change
// together, or the label would announce the wrong chart.
void ArtistPage::UpdateChartContainer() {
    if (statusChart == 1) {
        ClearContainerChart();
        PopulateChartA();
        statusChart = 0;
        if (ChartTxt) ChartTxt->SetText(General(2, "Singles"));
    } else if (statusChart == 0) {
        ClearContainerChart();
        PopulateChartS();
        statusChart = 1;
        if (ChartTxt) ChartTxt->SetText(General(3, "Albums"));
    }
}

// Appends to the chart list without clearing it and leaves statusChart alone. Called straight
// after a refresh this fits, as the list is then empty and the state already says songs.
void ArtistPage::PopulateChartS() { BuildChart(service_page::SongChart(Chart(), chartRows_, allSongs, platform_, NameArtist), false); }

void ArtistPage::PopulateChartA() { BuildChart(service_page::AlbumChart(Chart(), chartRows_, allAlbums, platform_, NameArtist), true); }

// Shared by both charts. With no rows the list stays empty and the note is shown in its place;
// ChartBuilt runs last, because striping needs the finished rows.
void ArtistPage::BuildChart(const std::vector<ChartRow>& rows, bool albums) {
    if (!contentContainer3 || !releasePrefab3) return;
    auto scope = ui().Building();
    // Cover loading runs as sequences on this component, so chart covers belong to the charts
    // panel when one is set and to the page otherwise.
    ui::Component& host = ChartsBehaviour ? *ChartsBehaviour : static_cast<ui::Component&>(*this);
    for (const ChartRow& r : rows) {
        if (albums) LogAlbumRow(r);
        ui::Node& row = releasePrefab3(*contentContainer3, "Place" + std::to_string(r.place));
        service_page::BindChartRow(row, r);
        ShowCover(row.Child("Cover"), r.name, r.cover, host, CoverLoad::NextFrame);
    }
    if (chartEmptyNote) chartEmptyNote->SetActive(rows.empty());
    ChartBuilt();
}

// `title` is what the row displays, while `release` is the bare name for the placeholder cover.
// They differ where a place number is put in front, as in "1. Song" with the release "Song".
ui::Node& ArtistPage::ReleaseRow(const RowTemplate& prefab, ui::Node& parent, const std::string& name, const std::string& title,
                                 const std::string& subtitle, const Text& cover, CoverLoad load, const std::string& release) {
    ui::Node& row = prefab(parent, name);
    // Both name releases (a title, a track's album) among plain words and figures.
    SetText(row, "Title", remix::Shown(title));
    SetText(row, "Subtitle", remix::Shown(subtitle));
    ShowCover(row.Child("Cover"), release.empty() ? title : release, cover, *this, load);
    return row;
}

// The placeholder is drawn first in both load modes, so a row has a cover even if no photo
// follows. An empty name or the word "null" means that no photo is stored, and the placeholder
// stays; filler rows pass "null" for this reason.
void ArtistPage::ShowCover(ui::Node* cover, const std::string& title, const Text& name, ui::Component& host, CoverLoad load) {
    if (!cover) return;
    album_layout::CoverPlaceholder(*cover, ui::StripTags(title), kInitials);
    if (name.IsNullOrEmpty() || name == "null") return;
    if (load == CoverLoad::AtOnce) {
        if (auto* image = cover->Get<ui::Image>()) album_layout::ShowCoverPhoto(game(), *image, name);
        return;
    }
    // Stored covers load a frame after their row is made, so a long list shows at once.
    struct Load {
        // The arguments are taken by value because the coroutine outlives the call that started
        // it. The node travels as a NodeRef and is looked up again after the wait, since a refresh
        // may have destroyed the row in that frame.
        static ui::Sequence Run(Game* g, ui::NodeRef node, Text photo) {
            co_await ui::NextFrame();
            if (ui::Node* n = node.Get())
                if (auto* image = n->Get<ui::Image>()) album_layout::ShowCoverPhoto(*g, *image, photo);
        }
    };
    host.StartSequence(Load::Run(&game(), cover->Ref(), name));
}

// ---------------------------------------------------------------- the second service

AppleManager::AppleManager() : ArtistPage(1, "Apple", AppleChartDB::kRows) {}

const ChartArrays& AppleManager::Chart() { return game().Get<AppleChartDB>(); }

// The stored tint goes on at start-up, without waiting for the avatar picture to load.
void AppleManager::Awake() {
    ApplySavedBackground();
    ArtistPage::Awake();
}

// The chart store is read here though no chart row is built yet: Chart() returns that store, and
// the toggle later builds its rows from what this call loaded.
void AppleManager::Refresh() {
    BeginRefresh({contentContainer, contentContainer3});
    service_page::LoadChartOrEmpty(game().Logger(), game().Get<AppleChartDB>());
    if (contentContainer && releasePrefab) {
        auto scope = ui().Building();
        const auto top = service_page::TopSongs(allSongs, Platform(), 12, Today());
        const std::string single = General(0, "Single");
        for (std::size_t i = 0; i < top.size(); ++i) {
            const std::string name = "Top" + std::to_string(i + 1);
            // TopSongs can hold null slots. Each gets a row of dashes, so the places after it keep
            // their numbers.
            if (!top[i]) {
                ReleaseRow(releasePrefab, *contentContainer, name, "—", "—", TextLiteral<"null">());
                continue;
            }
            ReleaseRow(releasePrefab, *contentContainer, name, service_page::FeatTitle(*top[i], NameArtist),
                       service_page::TrackSubtitle(*top[i], single), top[i]->CoverName);
        }
    }
    // Runs even when no rows were made, so an emptied column shrinks to zero height.
    FitColumn(contentContainer);
    PopulateLatestRelease();
}

void AppleManager::PopulateSongList() { catalogue::Refill(game(), contentContainer2, 2, allSongs, allAlbums); }
void AppleManager::PopulateAlbumList() { catalogue::Refill(game(), contentContainer4, 3, allSongs, allAlbums); }

void AppleManager::PopulateLatestRelease() {
    const auto candidates = service_page::LatestCandidates(allSongs, allAlbums, Today());
    for (const auto& c : candidates)
        game().Logger().Info(std::string(c.single ? "ReleaseDate Single:" : "ReleaseDate Album:") + c.date.ToString());
    if (candidates.empty()) return;  // the panel keeps what it showed
    // The first candidate is the one shown, so the order LatestCandidates returns decides the
    // release; the log above lists them all.
    const service_page::Release& r = candidates.front();
    if (LatestReleaseText[0]) LatestReleaseText[0]->SetText(remix::Shown(r.name.View()));
    if (LatestReleaseText[1]) LatestReleaseText[1]->SetText(service_page::ReleaseSubtitle(r, General(0, "Single"), General(1, "Album")));
    // Without a cover of its own the release shows its placeholder.
    ShowCover(LastReleaseRaw, r.name.ToString(), r.cover, *this, CoverLoad::NextFrame);
}

// Works by position in the container, so the list must hold nothing but chart rows and must be
// complete. It runs through ChartBuilt after either chart is built.
void AppleManager::ImageOffOn(ui::Node* container) {
    if (!container) return;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        if (!service_page::StripeHidden(i)) continue;
        if (ui::Node* back = container->ChildAt(i).Child("Background"))
            if (auto* image = back->Get<ui::Image>()) {
                ui::Color c = image->GetColor();
                // Clearing the alpha alone hides the stripe while the node stays in the layout and
                // keeps its red, green and blue.
                c.a = 0;
                image->SetColor(c);
            }
    }
}

// Without a saved tint the background keeps the colour it has.
void AppleManager::ApplySavedBackground() {
    if (!backgroundApple) return;
    if (const auto c = spotify_page::SavedTint(game(), kColorKey)) backgroundApple->SetColor(*c);
}

void AppleManager::ApplyBackground(ui::Image& rawImage) {
    if (!backgroundApple) return;
    if (const auto c = spotify_page::PhotoTint(game(), kColorKey, rawImage)) backgroundApple->SetColor(*c);
}

void AppleManager::NewAvatar() {
    if (!AvatarObject) return;
    ArtistPage::NewAvatar();
    // Started after the base call, which begins the choice of a picture: the sequence waits on the
    // gallery's `finished` flag and would tint from the present picture if that flag were already
    // set.
    StartSequence(ApplyNewColorBackg(AvatarObject));
}

// Polls once a frame and then takes the tint from whatever the image shows. The image is held as a
// plain pointer, so it has to outlive the wait.
ui::Sequence AppleManager::ApplyNewColorBackg(ui::Image* rawImage) {
    GalleryManager* gallery = &game().Get<GalleryManager>();
    while (!gallery->finished) co_await ui::NextFrame();
    ApplyBackground(*rawImage);
}

// ---------------------------------------------------------------- the third service

AmazonManager::AmazonManager() : ArtistPage(2, "Amazon", AmazonChartDB::kRows) {}

const ChartArrays& AmazonManager::Chart() { return game().Get<AmazonChartDB>(); }

void AmazonManager::Refresh() {
    BeginRefresh({contentContainer, contentContainer3, contentContainer4});
    service_page::LoadChartOrEmpty(game().Logger(), game().Get<AmazonChartDB>());
    if (contentContainer && releasePrefab) {
        auto scope = ui().Building();
        const auto top = service_page::TopSongs(allSongs, Platform(), 5, Today());
        for (std::size_t i = 0; i < top.size(); ++i) {
            const std::string name = "Top" + std::to_string(i + 1);
            if (!top[i]) {
                ReleaseRow(releasePrefab, *contentContainer, name, "—", "—", TextLiteral<"null">());
                continue;
            }
            // The place number is part of the displayed title, so the song's own name is passed
            // separately; otherwise the placeholder would be made from "1. Song".
            ReleaseRow(releasePrefab, *contentContainer, name, std::to_string(i + 1) + ". " + top[i]->SongName.ToString(),
                       service_page::Artists(*top[i], NameArtist), top[i]->CoverName, CoverLoad::NextFrame, top[i]->SongName.ToString());
        }
    }
    FitColumn(contentContainer);
    PopulateTopAlbums();
    // The albums column is measured after PopulateTopAlbums has filled it; measured earlier it
    // would come out at zero.
    FitColumn(contentContainer4);
}

void AmazonManager::PopulateReleases() { catalogue::Refill(game(), contentContainer2, 4, allSongs, allAlbums); }

// Appends without clearing: Refresh empties contentContainer4 through BeginRefresh beforehand, and
// a caller using this alone has to do the same or the ranking shows twice.
void AmazonManager::PopulateTopAlbums() {
    if (!contentContainer4 || !releasePrefab2) return;
    auto scope = ui().Building();
    const std::string album = General(1, "Album");
    const auto ranked = service_page::TopAlbums(allAlbums, allSongs, Platform(), Today());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const AlbumData& a = *ranked[i];
        ReleaseRow(releasePrefab2, *contentContainer4, "Album" + std::to_string(i + 1), std::to_string(i + 1) + ". " + a.albumName.ToString(),
                   service_page::AlbumYearSubtitle(a, album), a.CoverName, CoverLoad::NextFrame, a.albumName.ToString());
    }
}

// ---------------------------------------------------------------- the video service's music page

YTmusicManager::YTmusicManager() : ArtistPage(3, "YTmusic", YTmusChartDB::kRows) {}

const ChartArrays& YTmusicManager::Chart() { return game().Get<YTmusChartDB>(); }

void YTmusicManager::Awake() {
    // Looked up once and kept, since UpdateSubsText appends this word to the count at each
    // refresh.
    LocalizeSubsText = LocalizationCont::UpdateTextStatic(game(), "Subscribers", "Subscribers").ToString();
    ArtistPage::Awake();
}

// Despite its name it also formats song streams and video views, so a change here alters all three
// kinds of count on the page.
std::string YTmusicManager::FormatSubs(std::int64_t count) { return compact::ChannelSubscribers(count, compact::DeviceSeparator(game())); }

void YTmusicManager::Refresh() {
    BeginRefresh({contentContainer, contentContainer3, contentContainer5});
    service_page::LoadChartOrEmpty(game().Logger(), game().Get<YTmusChartDB>());
    if (contentContainer && releasePrefab) {
        auto scope = ui().Building();
        const std::string views = General(4, "views");
        const auto top = service_page::TopSongs(allSongs, Platform(), 5, Today());
        for (std::size_t i = 0; i < top.size(); ++i) {
            const std::string name = "Top" + std::to_string(i + 1);
            if (!top[i]) {
                ReleaseRow(releasePrefab, *contentContainer, name, "—", "—", TextLiteral<"null">());
                continue;
            }
            const SongReleased& s = *top[i];
            // The photos load at once here, unlike on the other two pages, which a list of five
            // songs keeps to a few loads.
            ReleaseRow(releasePrefab, *contentContainer, name, service_page::FeatTitle(s, NameArtist),
                       service_page::LeadArtist(s, NameArtist) + " • " + FormatSubs(service_page::TotalStreams(s, Platform())) + " " + views,
                       s.CoverName, CoverLoad::AtOnce);
        }
    }
    FitColumn(contentContainer);
    PopulateLatestRelease();
    UpdateSubsText();
    PopulateTrendingVideos();
    // The videos column is fitted last, after its rows exist.
    FitColumn(contentContainer5);
}

void YTmusicManager::PopulateLatestRelease() {
    const auto candidates = service_page::LatestCandidates(allSongs, allAlbums, Today());
    for (const auto& c : candidates)
        game().Logger().Info(std::string(c.single ? "ReleaseDate Single:" : "ReleaseDate Album:") + c.date.ToString());
    if (candidates.empty()) return;
    const service_page::Release& r = candidates.front();
    if (LatestReleaseText[0]) LatestReleaseText[0]->SetText(remix::Shown(r.name.View()));
    if (LatestReleaseText[1]) LatestReleaseText[1]->SetText(service_page::ReleaseSubtitle(r, General(0, "Single"), General(1, "Album")));
    ShowCover(LastReleaseCover, r.name.ToString(), r.cover, *this, CoverLoad::NextFrame);
}

void YTmusicManager::UpdateSubsText() {
    FansDatabase& fans = game().Get<FansDatabase>();
    // The saved figures are read again before use, so the count follows changes made since the
    // last showing.
    fans.LoadData();
    if (SubsText) SubsText->SetText(FormatSubs(fans.FansYT) + " " + LocalizeSubsText);
}

void YTmusicManager::PopulateTrendingVideos() {
    if (!contentContainer5 || !releasePrefab4) return;
    auto scope = ui().Building();
    const std::string views = General(4, "views");
    // Kept in a local for the whole loop, because MusicVideos hands back pointers to the videos
    // and not copies.
    const Array<VideosReleased> videos = game().Get<VideosDatabase>().LoadVideos();
    std::size_t n = 0;
    for (const VideosReleased* v : service_page::MusicVideos(videos))
        ReleaseRow(releasePrefab4, *contentContainer5, "Video" + std::to_string(++n), v->VideoName.ToString(),
                   NameArtist + " • " + FormatSubs(v->TotalViews) + " " + views, v->CoverName);
}

// BuildChart calls this for album rows just before it makes the row; song rows are not logged.
void YTmusicManager::LogAlbumRow(const ChartRow& row) {
    game().Logger().Info("album.StatusChart[3] = " + row.name);
    game().Logger().Info("status == " + std::to_string(row.status) + " / name: " + row.name);
}
