// AlbumStreamsManager: a released album's statistics page and its cover change.
//
// Sections: showing - the sub-panels - the cover - building.
#include "releases/AlbumStreamsManager.h"

#include "core/AlbumDataManager.h"
#include "core/CompactCount.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "core/Services.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumLayout.h"
#include "releases/AlbumListManager.h"
#include "releases/AlbumRules.h"
#include "releases/AlbumTracklist.h"
#include "releases/PreloadManager.h"

using album_layout::kWidth;

namespace {

// PickCoverThen gets this kind with each request ChangeCover makes.
constexpr int kCoverKind = 1;  // a square release cover

// For the figure rows, which show the full count; the total and the four services go through
// FormatStreams and its compact form instead.
std::string N0(std::int64_t v) { return NumberFormat::Format(v, "N0"); }

// A missing cover can be an empty name or the literal word "null", so both count as none. The
// stored CoverName and the gallery's answer are judged by this same test.
bool HasCover(const Text& name) { return !name.IsNullOrEmpty() && name != "null"; }

}  // namespace

// ---------------------------------------------------------------- showing

void AlbumStreamsManager::Awake() {
    // Fill puts this word after the compact total, so it has to be set before the page is first
    // filled.
    LocalizeText = LocalizationCont::UpdateTextStatic(game(), "Streams2", "STREAMS").ToString();
}

// The page goes back to its statistics before Fill runs, because it may have been left with the
// track list open. The back handler takes one step at a time: from the track list to the
// statistics, and from there to the album list. It returns true on both paths.
void AlbumStreamsManager::OnEnable() {
    ui().PushBackHandler(this, [this] {
        if (sceneTracklist && sceneTracklist->ActiveSelf()) {
            OnOffTracklist(-1);
            OnOffStatScene(1);
        } else {
            NextSceneManager::NextSceneSt(game(), panels::kAlbumStats, panels::kAlbumList);
        }
        return true;
    });
    OnOffTracklist(-1);
    OnOffStatScene(1);
    Fill();
}

void AlbumStreamsManager::OnDisable() {
    // OnEnable adds a handler at each showing, so it is removed here; otherwise they would pile up
    // and answer for a hidden page.
    ui().RemoveBackHandlers(this);
    // Leaving the page ends the wait: a pick that answers later changes nothing.
    EndCoverWait();
}

void AlbumStreamsManager::OnDestroy() { EndCoverWait(); }

// Reads the profile, the albums and the releases again, then writes every label. An album that is
// not found does not stop it: the totals stay at their defaults and the dashes and the plain
// artist name stand in, so nothing from the album shown before remains.
void AlbumStreamsManager::Fill() {
    Game& g = game();
    auto& log = g.Logger();
    try {
        NameArtist = g.Get<PlayerProfileDB>().NameArtist().ToString();
    } catch (const std::exception& e) {
        // An unreadable profile costs the page its artist name and nothing more; the rest is still
        // filled.
        log.Error(std::string("The profile cannot be read: ") + e.what());
        NameArtist.clear();
    }
    ReleaseName = Text(hand_over::kSelectedAlbumName.Read(g.Prefs()));
    AllAlbums = g.Get<AlbumDataManager>().Load();
    const AlbumData* found = AlbumDataManager::Find(AllAlbums, ReleaseName);
    // A copy, not a pointer into AllAlbums: ApplyCover can change its CoverName and leave the
    // loaded array as it was read.
    album = found ? std::optional<AlbumData>(*found) : std::nullopt;
    if (!album) log.Warning("Album '" + ReleaseName.ToString() + "' not found");

    // The placeholder at once; a stored photo a frame later.
    if (coverAlbum) album_layout::CoverPlaceholder(coverAlbum->node(), ReleaseName.ToString(), theme::kDisplay * 2);
    if (album && HasCover(album->CoverName)) StartSequence(LoadCoverNextFrame());

    allSongs = g.Get<ReleasesDatabase>().LoadSongs();
    if (AlbumInfo) AlbumInfo->SetText(album ? albums::AlbumArtistLine(NameArtist, album->CollaborateStatus, album->ReleaseDate) : NameArtist);

    // Totals matches the album's titles against allSongs, so the releases are loaded first. Titles
    // without a release come back in missing and are logged one by one.
    const albums::AlbumTotals totals = album ? albums::Totals(*album, allSongs) : albums::AlbumTotals{};
    for (const Text& missing : totals.missing)
        log.Warning("No release named '" + missing.ToString() + "' for the album '" + ReleaseName.ToString() + "': left out of its figures");
    // Fill runs at each showing; without the clear, an album of 10 tracks would hold 20 entries
    // after the second.
    AllSongsAlb.clear();
    for (const SongReleased* r : totals.tracks) AllSongsAlb.push_back(*r);
    ReleaseStreams = totals.streams;
    AllSales = totals.sales;
    AllIncome = totals.income;

    for (ui::Text* t : textComponents)
        if (t) t->SetText(ReleaseName.ToString());
    // The colour tags need rich text on this label, which is why Build turns it off for the name
    // and the artist line but not here. The count passes through a float, exact up to 16,777,216;
    // the Streams row below shows the whole number.
    if (totalStreams)
        totalStreams->SetText("<color=#FFFFFF>" + FormatStreams(static_cast<float>(ReleaseStreams)) + "</color> <color=#969696> " +
                              LocalizeText + " </color>");
    // The order is the platform index used by totals.platforms and by the tiles in Build. Moving
    // one entry would put a service's streams under another's name.
    const std::array<ui::Text*, 4> platforms{SpotifyStreams, AppleStreams, AmazonStreams, YoutubeStreams};
    for (std::size_t p = 0; p < platforms.size(); ++p)
        if (platforms[p]) platforms[p]->SetText(FormatStreams(static_cast<float>(totals.platforms[p])));

    // Null when there is no track to choose from; both of its slots then show a dash.
    const SongReleased* top = albums::MostStreamed(totals.tracks);
    // False without an album, and that is what allows slots to read album->SalesDebut behind this
    // flag alone.
    const bool weekOver = album && albums::FirstWeekOver(album->ReleaseDate, Today(g));
    // In the order of the Slot enum, since the loop below pairs slots[k] with StatText[k]: index 3
    // is Tracks, index 5 MostStreamedStreams. A new figure needs its place in the enum, in this
    // array and in Build. The track count comes from the album itself, not from the tracks the
    // totals matched.
    const std::array<std::string, 7> slots{
        N0(ReleaseStreams),
        N0(AllSales),
        "$" + N0(AllIncome),
        N0(album ? albums::TrackCount(*album) : 0),
        top ? remix::Shown(top->SongName.View()) : "-",
        top ? N0(top->TotalStreams) : "-",
        weekOver ? N0(album->SalesDebut) : "-",
    };
    for (std::size_t k = 0; k < StatText.size(); ++k)
        if (StatText[k]) StatText[k]->SetText(slots[k]);
}

// The separator is asked for at each call, so it follows the device's setting at the time the page
// is filled.
std::string AlbumStreamsManager::FormatStreams(float count) const {
    return compact::StreamsOfFloat(count, compact::DeviceSeparator(game()));
}

// ---------------------------------------------------------------- the sub-panels

void AlbumStreamsManager::OnOffStatScene(int i) {
    // Hiding is 0 here but -1 in OnOffTracklist, and the wrong one is silently ignored. Neither
    // method touches the other panel, so callers switch both.
    if (!sceneStat || (i != 0 && i != 1)) return;
    sceneStat->SetActive(i == 1);
}

void AlbumStreamsManager::OnOffTracklist(int i) {
    if (!sceneTracklist || (i != 1 && i != -1)) return;
    // The list reads the album's name from the prefs when it shows, so the name is stored before
    // the panel is made active.
    if (i == 1) SaveAlbumPrefs();
    sceneTracklist->SetActive(i == 1);
}

void AlbumStreamsManager::SaveAlbumPrefs() { AlbumListManager::SaveAlbumPrefs(game(), ReleaseName.ToString()); }

// ---------------------------------------------------------------- the cover

void AlbumStreamsManager::LoadCover() {
    if (!coverAlbum) return;
    // The placeholder is drawn again first, so an album without a cover, or a page without an
    // album, ends with the title's picture and not with an earlier photo.
    album_layout::CoverPlaceholder(coverAlbum->node(), ReleaseName.ToString(), theme::kDisplay * 2);
    if (album && HasCover(album->CoverName)) album_layout::ShowCoverPhoto(game(), *coverAlbum, album->CoverName);
}

ui::Sequence AlbumStreamsManager::LoadCoverNextFrame() {
    // The wait lets the placeholder from Fill appear before the photo is loaded. LoadCover then
    // looks at album as it is in that later frame.
    co_await ui::NextFrame();
    LoadCover();
}

// Starts a gallery pick as a sequence; its answer goes to ApplyCover. changing_ is true from the
// press until the answer, or until the page is hidden or destroyed. That second way out matters: a
// dropped pick never answers, and the flag would block every later press.
void AlbumStreamsManager::ChangeCover() {
    Game& g = game();
    if (changing_) return;  // one pick at a time
    if (!album) {
        g.Logger().Warning("Album '" + ReleaseName.ToString() + "' not found: no cover to change");
        return;
    }
    changing_ = true;
    // Copied into the callback, because Fill may put another album in the member before the answer
    // arrives.
    const Text albumName = album->albumName;
    StartSequence(g.Get<GalleryManager>().PickCoverThen(*this, kCoverKind, [this, albumName](const Text& cover) {
        // Cleared before ApplyCover, whose early returns would otherwise have to do it themselves.
        changing_ = false;
        ApplyCover(albumName, cover);
    }));
}

// Stores the cover first and touches the screen and the catalogue lists after that. When
// SetAlbumCover returns nothing, neither of them changes.
void AlbumStreamsManager::ApplyCover(const Text& albumName, const Text& cover) {
    Game& g = game();
    // No photo (cancelled, refused, unreadable): the album and its tracks keep their covers.
    if (!HasCover(cover)) {
        g.Logger().Info("No new cover for the album '" + albumName.ToString() + "': it keeps its own");
        return;
    }
    const std::optional<AlbumData> saved = g.Get<AlbumDataManager>().SetAlbumCover(albumName, cover);
    if (!saved) return;
    // The page's own copy changes only if it still shows the album the pick was made for. This
    // comes before LoadCover, which reads the name from that copy.
    if (album && album->albumName == albumName) album->CoverName = cover;
    LoadCover();
    // Takes the saved record, not the page's copy, so the lists get the right album whatever the
    // page shows by now.
    PreloadManager::UpdateCoverPrefabALB(g, *saved);
}

void AlbumStreamsManager::EndCoverWait() { changing_ = false; }

// ---------------------------------------------------------------- building

namespace {

constexpr float kCover = 440;
// The same steps as the running top in Build: cover, name, artist line and total, 440 + 72 + 52 +
// 72 = 636, plus the three gaps. A change to one has to be made in the other.
constexpr float kHero = kCover + theme::kSpace3 + 72 + theme::kSpace1 + 52 + theme::kSpace2 + 72;
constexpr float kPad = theme::kSpace4;
constexpr float kCardHeading = 64;
constexpr float kServiceTile = 136;
// Four tiles in two columns make two rows, 2 * 136 = 272, with one gap between them, under the
// heading and inside the padding.
constexpr float kServices = kPad + kCardHeading + theme::kSpace2 + 2 * kServiceTile + theme::kSpace3 + kPad;
constexpr float kFigure = 96;
constexpr float kFigureTall = 128;
// Seven slots fill six rows, as the most streamed track and its streams share the tall one: 5 * 96
// + 128 = 608, plus the padding above and below.
constexpr float kFigures = 2 * theme::kSpace3 + 5 * kFigure + kFigureTall;

ui::Node& Section(ui::Node& parent, const std::string& name, float height) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({kWidth, height});
    // The content column controls its children's heights, so it goes by this preferred height; the
    // size delta alone would not hold.
    n.Add<ui::LayoutElement>().preferredHeight = height;
    return n;
}

ui::Text& Centred(ui::Node& parent, const std::string& name, float top, float height, float size, ui::Color color) {
    ui::Text& t = kit::Label(parent, name, "", size, color);
    t.wrap = false;
    t.ellipsis = true;
    t.autoSize = true;
    t.minFontSize = theme::kCaption;
    // Hung from the top centre of the parent, where y grows upwards; a distance down from the top
    // is therefore negative.
    t.node().Place({0.5f, 1}, {0, -top}, {kWidth, height}, {0.5f, 1});
    return t;
}

// One service's tile: its mark, its name and the album's streams there.
ui::Text& ServiceTile(ui::Node& grid, std::size_t p) {
    const services::Service& s = services::kServices[p];
    ui::Node& tile = grid.AddChild("Service" + std::to_string(p));
    kit::Card(tile, theme::kRaised, theme::kChipRadius).raycastTarget = false;
    constexpr float kMark = 72;
    ui::Node& mark = tile.AddChild("Mark");
    mark.Place({0, 0.5f}, {theme::kSpace3, 0}, {kMark, kMark}, {0, 0.5f});
    ui::Image& icon = mark.Add<ui::Image>();
    icon.SetAsset(s.mark);
    icon.raycastTarget = false;
    const float left = theme::kSpace3 + kMark + theme::kSpace3;
    ui::Text& name = kit::Label(tile, "Name", s.name, theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    name.wrap = false;
    // The insets run left, bottom, right, top. A bottom inset of half the tile, 68, keeps the name
    // in the upper half; the streams get nearly the same inset at the top and fill the lower half.
    name.node().SetStretch(left, kServiceTile / 2, theme::kSpace2, theme::kSpace2);
    ui::Text& value = kit::Label(tile, "Streams", "0", theme::kHeading, theme::kText, ui::TextAnchor::MiddleLeft);
    value.bold = true;
    value.tabularFigures = true;
    value.wrap = false;
    value.node().SetStretch(left, theme::kSpace2, theme::kSpace2, kServiceTile / 2 - theme::kSpace1);
    return value;
}

// A figure's row: its caption at the left, the value at the right.
ui::Text& FigureRow(ui::Node& column, const std::string& name, const char* key, const char* english, float height = kFigure) {
    ui::Node& row = column.AddChild(name);
    row.SetSizeDelta({kWidth, height});
    row.Add<ui::LayoutElement>().preferredHeight = height;
    ui::Text& caption = kit::LocalLabel(row, "Caption", key, english, theme::kBody, theme::kTextSecondary, ui::TextAnchor::MiddleLeft);
    caption.wrap = false;
    caption.node().SetStretch(kPad, 0, kWidth / 2, 0);
    ui::Text& value = kit::Label(row, "Value", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleRight);
    value.bold = true;
    value.tabularFigures = true;
    value.wrap = false;
    value.ellipsis = true;
    // The value starts kSpace5 left of the middle, which gives long figures a little more room
    // than the caption's half leaves.
    value.node().SetStretch(kWidth / 2 - theme::kSpace5, 0, kPad, 0);
    return value;
}

}  // namespace

// The component sits on the root, with the statistics and the track list as two children under it.
// Hiding either one therefore leaves the component, its back handler and a running pick alive.
AlbumStreamsManager& AlbumStreamsManager::Build(ui::Node& panel) {
    ui::Node& root = kit::Fill(panel, "AlbumStats");
    root.Add<ui::Image>().SetColor(theme::kBackground);
    auto scope = panel.ui().Building();
    auto& m = root.Add<AlbumStreamsManager>();
    // The click handlers run long after Build has returned, so they copy this pointer and do not
    // refer to a local.
    Game* game = &panel.ui().game();

    ui::Node& stats = kit::Fill(root, "Stats");
    album_layout::Header header = album_layout::BuildHeader(
        stats, nullptr, nullptr, [game] { NextSceneManager::NextSceneSt(*game, panels::kAlbumStats, panels::kAlbumList); });
    ui::Node& view = kit::Fill(stats, "Body", theme::kMargin, 0, theme::kMargin, album_layout::kHeader);
    ui::Node& content = kit::ScrollColumn(view, theme::kCardGap, {0, 0, 0, theme::kSpace5});
    content.Require<ui::LinearLayout>().controlChildHeight = true;

    // The cover, the title, the artist line and the total.
    ui::Node& hero = Section(content, "Hero", kHero);
    ui::Node& cover = hero.AddChild("Cover");
    cover.Place({0.5f, 1}, {0, 0}, {kCover, kCover}, {0.5f, 1});
    ui::Image& art = kit::Card(cover, theme::kRaised);
    art.raycastTarget = false;
    album_layout::CoverPlaceholder(cover, "", theme::kDisplay * 2);
    float top = kCover + theme::kSpace3;
    ui::Text& name = Centred(hero, "Name", top, 72, theme::kTitle, theme::kText);
    name.bold = true;
    name.SetRichText(false);
    top += 72 + theme::kSpace1;
    ui::Text& artist = Centred(hero, "Artist", top, 52, theme::kBody, theme::kTextSecondary);
    artist.SetRichText(false);
    top += 52 + theme::kSpace2;
    ui::Text& total = Centred(hero, "Total", top, 72, theme::kTitle, theme::kText);
    total.bold = true;
    total.tabularFigures = true;

    ui::Node& actions = Section(content, "Actions", theme::kSecondaryButton);
    album_layout::HalfButton(actions, "ChangeCover", 0, false, "ChangeCover", "Change cover").onClick.AddListener([&m] { m.ChangeCover(); });
    album_layout::HalfButton(actions, "Tracks", 1, true, "TrackList", "Track list").onClick.AddListener([&m] {
        m.OnOffStatScene(0);
        m.OnOffTracklist(1);
    });

    // The four services.
    ui::Node& services = Section(content, "Services", kServices);
    kit::Card(services).raycastTarget = false;
    ui::Text& heading = kit::LocalLabel(services, "Heading", "StreamsByService", "Streams by service", theme::kHeading, theme::kText,
                                        ui::TextAnchor::MiddleLeft);
    heading.bold = true;
    heading.node().Place({0, 1}, {kPad, -kPad}, {kWidth - 2 * kPad, kCardHeading}, {0, 1});
    ui::Node& grid = services.AddChild("Grid");
    grid.Place({0.5f, 0}, {0, kPad}, {kWidth - 2 * kPad, 2 * kServiceTile + theme::kSpace3}, {0.5f, 0});
    auto& cells = grid.Add<ui::GridLayout>();
    // Two cells and the gap between them fill the grid's width exactly.
    cells.cellSize = {(kWidth - 2 * kPad - theme::kSpace3) / 2, kServiceTile};
    cells.spacing = {theme::kSpace3, theme::kSpace3};
    cells.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    cells.constraintCount = 2;
    std::array<ui::Text*, services::kCount> sums{};
    for (std::size_t p = 0; p < services::kCount; ++p) sums[p] = &ServiceTile(grid, p);

    // The figures.
    ui::Node& figures = Section(content, "Figures", kFigures);
    kit::Card(figures).raycastTarget = false;
    auto& column = figures.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    column.padding = {0, 0, theme::kSpace3, theme::kSpace3};
    column.controlChildWidth = column.forceExpandWidth = column.controlChildHeight = true;
    m.StatText[Streams] = &FigureRow(figures, "Streams", "Streams", "Streams");
    m.StatText[Sales] = &FigureRow(figures, "Sales", "AlbumSales", "Sales");
    m.StatText[Income] = &FigureRow(figures, "Income", "Income", "Income");
    m.StatText[Tracks] = &FigureRow(figures, "Tracks", "AlbumTracks", "Tracks");
    // The most streamed track: its name over its streams.
    ui::Text& topName = FigureRow(figures, "MostStreamed", "MostStreamed", "Most streamed", kFigureTall);
    // Moves the name from the whole row to its upper part, with a bottom inset just under 64, half
    // of 128. The streams label is added to the same row and takes the lower part.
    topName.node().SetStretch(kWidth / 2 - theme::kSpace5, kFigureTall / 2 - theme::kSpace1, kPad, theme::kSpace2);
    ui::Text& topStreams =
        kit::Label(*topName.node().Parent(), "Streams", "", theme::kCaption, theme::kTextSecondary, ui::TextAnchor::MiddleRight);
    topStreams.tabularFigures = true;
    topStreams.wrap = false;
    topStreams.node().SetStretch(kWidth / 2 - theme::kSpace5, theme::kSpace2, kPad, kFigureTall / 2 - theme::kSpace1);
    m.StatText[MostStreamed] = &topName;
    m.StatText[MostStreamedStreams] = &topStreams;
    m.StatText[FirstWeekSales] = &FigureRow(figures, "FirstWeek", "FirstWeekSales", "First-week sales");

    m.textComponents = {header.title, &name};
    m.totalStreams = &total;
    // The tiles were built in the order of services::kServices, so these four lines tie that order
    // to the platform index Fill uses.
    m.SpotifyStreams = sums[0];
    m.AppleStreams = sums[1];
    m.AmazonStreams = sums[2];
    m.YoutubeStreams = sums[3];
    m.AlbumInfo = &artist;
    m.coverAlbum = &art;
    m.sceneStat = &stats;
    // The list's own back button makes the same two calls as the page's back handler, so both ways
    // out end on the statistics.
    m.sceneTracklist = &AlbumTracklist::Build(root, [&m] {
                           m.OnOffTracklist(-1);
                           m.OnOffStatScene(1);
                       }).node();
    return m;
}
