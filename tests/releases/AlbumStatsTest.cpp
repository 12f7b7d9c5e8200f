// A released album's statistics page as a player uses it: the way in from the album grid and
// back, the figures, the artist line, first-week sales, the track list, and the cover change
// through the gallery — where it goes, a pick that gives no photo, and tables that changed
// while the gallery was open.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/AlbumDataManager.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Panels.h"
#include "core/ReleasesDatabase.h"
#include "core/Today.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumStreamsManager.h"
#include "releases/PreloadManager.h"
#include "support/AlbumPanels.h"
#include "support/HeldPicker.h"
#include "support/Records.h"

namespace {

using panels::kAlbumList, panels::kAlbumStats;

// The two longer paths are built from this one. Constants in one source file are set up from top
// to bottom, so the page path must stay above them.
const std::string kPage = "Panel16/AlbumStats/";
const std::string kBody = kPage + "Stats/Body/Content/";
const std::string kRows = kPage + "Tracklist/List/Content/";

// The total and the platform counts are passed separately and nothing here checks them against
// each other. In this fixture they agree: 1000 + 300 + 150 + 50 = 1500 for "Intro".
SongReleased Track(const std::string& name, std::int64_t total, std::array<std::int64_t, 4> platforms, std::int64_t sales,
                   std::int64_t income, const std::string& feat1 = "") {
    SongReleased r = records::Released({.name = name, .album = "Night Lines", .feat1 = feat1});
    r.TotalStreams = total;
    r.TotalStreamsPlat = Array<std::int64_t>{platforms[0], platforms[1], platforms[2], platforms[3]};
    r.sales = sales;
    r.AllIncome = income;
    return r;
}

// "Night Lines", out on 25 December 2025 (six days before the fixture's today) with three
// tracks of 1,500, 2,500 and 500 streams, and a single linked to it that is not among its
// tracks unless a test lists it; a gallery that answers when told.
struct Stats : AlbumPanels {
    HeldPicker* picker = nullptr;

    // Sets up the device, the clock and both tables before a page is shown. Tests choose the track
    // names, and a name without a release or the linked "Summer" may be among them.
    explicit Stats(std::vector<std::string> tracks = {"Intro", "Run", "Fade"}, std::string collaborator = "") {
        auto p = std::make_unique<HeldPicker>();
        // The plain pointer is taken before the picker is moved into the device, which owns it
        // from then on. It may be used as long as the device keeps that photo source.
        picker = p.get();
        g().GetDevice().SetPhotoSource(std::move(p));
        // A fixed clock makes the name of a stored photo predictable, as the name begins with the
        // date and time.
        g().Get<GalleryManager>().clock = [] { return DateTime(2025, 12, 31, 10, 0, 0); };
        SongReleased summer = records::Released({.name = "Summer"});
        // More streams than the three tracks have together. If a linked single were counted
        // without being listed, the total and the most streamed track would both come out visibly
        // different.
        summer.TotalStreams = 9000;
        // Inside this struct the plain name Text finds the inherited helper that reads a label, so
        // the string type has to be written with the leading colons.
        summer.SingleInALB = ::Text("Night Lines");
        SaveReleases({Track("Intro", 1500, {1000, 300, 150, 50}, 1200, 12000, "Mira Vale"), Track("Run", 2500, {2000, 300, 150, 50}, 20, 300),
                      Track("Fade", 500, {250, 150, 50, 50}, 5, 40), summer});
        AlbumData album = Making("Night Lines", std::move(tracks));
        album.releasedStatus = ::Text("Released");
        album.ReleaseDate = DateTime(2025, 12, 25);
        album.CollaborateStatus = ::Text(collaborator);
        album.SalesDebut = 1234;
        SaveAlbums({album});
    }

    // The album list, and the album's tile pressed.
    void OpenFromGrid() {
        OpenList();
        d.Press("Panel34/AlbumList/List/Content/Released/Tile0");
        d.Tick();
    }
    // The page takes its album from the stored selection, so the name must be written before the
    // page is shown. The name need not exist, which lets a test open an album that is not there.
    void Open(const std::string& album) {
        hand_over::kSelectedAlbumName.Write(g().Prefs(), album);
        Show(kAlbumStats);
    }
    std::string Figure(const std::string& row, const char* text = "Value") { return Text(kBody + "Figures/" + row + "/" + text); }
    std::string Service(int p) { return Text(kBody + "Services/Grid/Service" + std::to_string(p) + "/Streams"); }
    std::string Row(int n, const char* text) { return Text(kRows + "Track" + std::to_string(n) + "/" + text); }
    ui::Image& Cover() { return d.Node(kBody + "Hero/Cover").Require<ui::Image>(); }

    static imaging::Image Red() {
        imaging::Image red;
        red.width = red.height = 8;
        for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
        return red;
    }
    // The gallery gives a small picture; its stored name ends in "_7".
    void Pick() {
        t.WriteFile("pick.png", imaging::EncodePng(Red()).Value());
        t.random().Int(7);
        picker->Answer({PhotoPick::Outcome::Picked, t.dir() / "pick.png"});
        d.Tick(3);
    }
    // A stored photo on the album and on every release.
    void SetCovers(const std::string& cover) {
        std::filesystem::create_directories(g().PhotosDir());
        t.WriteFile("Photos/" + cover + ".jpg", imaging::EncodeJpeg(Red(), 90).Value());
        // Both tables are loaded, changed and saved whole. The loop covers every release, the
        // linked single included, so a later change to any of the covers can be seen.
        auto albums = g().Get<AlbumDataManager>().Load();
        albums[0].CoverName = ::Text(cover);
        g().Get<AlbumDataManager>().Save(albums);
        auto releases = g().Get<ReleasesDatabase>().LoadSongs();
        for (auto& r : releases) r.CoverName = ::Text(cover);
        g().Get<ReleasesDatabase>().SaveSongs(releases);
    }
    // The order is fixed, with the album first, then its three tracks and the linked single last,
    // so one comparison shows who received a cover.
    std::vector<std::string> Covers() {
        std::vector<std::string> out{Album("Night Lines")->CoverName.ToString()};
        for (const char* name : {"Intro", "Run", "Fade", "Summer"}) out.push_back(Release(name)->CoverName.ToString());
        return out;
    }
};

// Two of the album's lists on the phone's services, published as the phone scene publishes
// them: the main service's singles and EPs (0) and the second service's albums (3).
struct Catalogue {
    CatalogueList* eps = nullptr;
    CatalogueList* albums = nullptr;
    explicit Catalogue(AlbumPanels& s) {
        {
            // Nodes are added while this scope is open. The inner braces close it before the lists
            // are filled.
            auto scope = s.u.Building();
            Make(s);
        }
        // The two entries share a title and differ in the subtitle, so a cover change that matched
        // by title alone would also reach the single. "Old Tapes" below is the entry with another
        // title, which must keep its cover.
        eps->Assign({{::Text("Night Lines"), "2025 • EP", ::Text("null")}, {::Text("Night Lines"), "2025 • Single", ::Text("null")}});
        albums->Assign({{::Text("Night Lines"), "2025", ::Text("null")}, {::Text("Old Tapes"), "2024", ::Text("tapes")}});
    }
    void Make(AlbumPanels& s) {
        const auto list = [&s](const char* name, int number) -> CatalogueList& {
            ui::Node& n = s.u.SceneRoot().AddChild(name);
            auto& c = n.Add<CatalogueList>();
            // The list builds its rows through this template, and each row needs child nodes with
            // these two names to hold its texts.
            c.rowTemplate = [](ui::Node& parent, const std::string& row) -> ui::Node& {
                ui::Node& r = parent.AddChild(row);
                r.AddChild("Title").Add<ui::Text>();
                r.AddChild("Subtitle").Add<ui::Text>();
                return r;
            };
            // The statistics page does not know these lists directly. It can reach them through
            // this shared table, where the position tells which service and which kind of list it
            // is.
            s.g().Get<PreloadManager::Statics>().ContentsSt[static_cast<std::size_t>(number)] = n.Ref();
            return c;
        };
        eps = &list("SinglesAndEPs", 0);
        albums = &list("Albums", 3);
    }
    static std::vector<std::string> CoversOf(const CatalogueList& list) {
        std::vector<std::string> out;
        for (const auto& e : list.Entries()) out.push_back(e.cover.ToString());
        return out;
    }
};

// ---------------------------------------------------------------- the page

TEST(AlbumStatsPage, TheGridOpensTheAlbumsFiguresAndBackLeadsToTheGrid) {
    Stats s;
    s.OpenFromGrid();
    EXPECT_EQ(hand_over::kSelectedAlbumName.Read(s.g().Prefs()), "Night Lines");
    EXPECT_FALSE(s.d.Visible("Panel34"));
    ASSERT_TRUE(s.d.Visible("Panel16"));

    EXPECT_EQ(s.Text(kPage + "Stats/Header/Title"), "Night Lines");
    EXPECT_EQ(s.Text(kBody + "Hero/Name"), "Night Lines");
    EXPECT_EQ(s.Text(kBody + "Hero/Artist"), "Vera Nova • 2025");
    // The text is read raw, with its colour tags, as the number and the word beside it have
    // different colours. 1500 + 2500 + 500 = 4500 is shortened to 4.5K.
    EXPECT_EQ(s.d.Node(kBody + "Hero/Total").Require<ui::Text>().GetText(), "<color=#FFFFFF>4.5K</color> <color=#969696> STREAMS </color>");
    // The first service has 1000 + 2000 + 250 = 3250 streams, which reads 3.2K and not 3.3K. The
    // others are below a thousand and shown in full: 300 + 300 + 150 = 750, then 350 and 150.
    EXPECT_EQ(s.Service(0), "3.2K");
    EXPECT_EQ(s.Service(1), "750");
    EXPECT_EQ(s.Service(2), "350");
    EXPECT_EQ(s.Service(3), "150");
    EXPECT_EQ(s.Figure("Streams"), "4,500");
    // Sales are 1200 + 20 + 5 and income is 12,000 + 300 + 40. The linked single adds to neither.
    EXPECT_EQ(s.Figure("Sales"), "1,225");
    EXPECT_EQ(s.Figure("Income"), "$12,340");
    EXPECT_EQ(s.Figure("Tracks"), "3");
    // "Run" leads with 2,500 although "Summer" has 9,000, as "Summer" is linked but not a track of
    // this album.
    EXPECT_EQ(s.Figure("MostStreamed"), "Run");
    EXPECT_EQ(s.Figure("MostStreamed", "Streams"), "2,500");
    // Without a cover the page shows the album's placeholder.
    EXPECT_EQ(s.Cover().GetSource(), ui::Image::Source::Color);
    EXPECT_EQ(s.Text(kBody + "Hero/Cover/Initials"), "NL");

    s.d.Press(kPage + "Stats/Header/Back");
    s.d.Tick();
    EXPECT_FALSE(s.d.Visible("Panel16"));
    EXPECT_TRUE(s.d.Visible("Panel34"));
}

TEST(AlbumStatsPage, TheArtistLineNamesTheCollaboratorAndFirstWeekSalesShowFromTheSeventhDay) {
    struct Case {
        const char* collaborator;
        DateTime today;
        const char* artistLine;
        const char* firstWeek;
    };
    // The release was on 25 December. One minute before midnight on the 31st is still the sixth
    // day and shows a dash, and 1 January is the seventh. Whole dates count, not hours since the
    // release.
    for (const Case c : {Case{"", DateTime(2025, 12, 31, 23, 59, 0), "Vera Nova • 2025", "-"},
                         Case{"Mira Vale", DateTime(2026, 1, 1), "Vera Nova, Mira Vale • 2025", "1,234"}}) {
        SCOPED_TRACE(c.artistLine);
        Stats s({"Intro", "Run", "Fade"}, c.collaborator);
        // The day is set before the page opens, since the figures are worked out when it is shown.
        SetToday(s.g(), c.today);
        s.Open("Night Lines");
        EXPECT_EQ(s.Text(kBody + "Hero/Artist"), c.artistLine);
        EXPECT_EQ(s.Figure("FirstWeek"), c.firstWeek);
    }
}

TEST(AlbumStatsPage, ATrackWithoutItsReleaseIsLeftOutWithAWarningAndListedWithoutFigures) {
    Stats s({"Intro", "Ghost", "Run"});
    s.Open("Night Lines");
    // 1500 from "Intro" and 2500 from "Run". "Fade" has a release but is not listed on this album,
    // so it adds nothing, and "Ghost" has no release to add.
    EXPECT_EQ(s.Figure("Streams"), "4,000");
    EXPECT_EQ(s.Figure("Tracks"), "3");  // the names listed
    EXPECT_EQ(s.Figure("MostStreamed"), "Run");
    EXPECT_TRUE(s.t.log().HasContaining(LogLevel::Warning, "'Ghost'"));

    // The track list, named for the album, numbered in track order.
    hand_over::kSelectedAlbumName.Write(s.g().Prefs(), "another");
    s.d.Press(kBody + "Actions/Tracks");
    EXPECT_EQ(hand_over::kSelectedAlbumName.Read(s.g().Prefs()), "Night Lines");
    ASSERT_TRUE(s.d.Visible(kPage + "Tracklist"));
    EXPECT_FALSE(s.d.Visible(kPage + "Stats"));
    EXPECT_EQ(s.Text(kPage + "Tracklist/Header/Title"), "Night Lines");
    struct Row {
        const char *number, *name, *streams, *line;
    };
    // "Ghost" keeps its place and number, with a dash for its streams and the artist alone, as its
    // feat would come from the release. The other two take both from their records.
    const Row rows[] = {{"1", "Intro", "1.5K", "Vera Nova, Mira Vale"}, {"2", "Ghost", "-", "Vera Nova"}, {"3", "Run", "2.5K", "Vera Nova"}};
    for (int n = 1; n <= 3; ++n) {
        const Row& r = rows[n - 1];
        EXPECT_EQ(s.Row(n, "Number"), r.number);
        EXPECT_EQ(s.Row(n, "Title"), r.name);
        EXPECT_EQ(s.Row(n, "Streams"), r.streams);
        EXPECT_EQ(s.Row(n, "Line"), r.line);
    }
    // Exactly one row for each listed name: a fourth would be left over or made twice.
    EXPECT_FALSE(s.d.Exists(kRows + "Track4"));

    // Back, to the figures.
    s.d.Press(kPage + "Tracklist/Header/Back");
    EXPECT_FALSE(s.d.Visible(kPage + "Tracklist"));
    EXPECT_TRUE(s.d.Visible(kPage + "Stats"));
}

TEST(AlbumStatsPage, AnAlbumThatIsNotThereShowsNothingAndItsTrackListLogsIt) {
    Stats s;
    s.Open("Gone");
    EXPECT_TRUE(s.t.log().Has(LogLevel::Warning, "Album 'Gone' not found"));
    // The heading still shows the selected name, while the figures fall back to zero or a dash
    // instead of keeping those of an album shown earlier.
    EXPECT_EQ(s.Text(kBody + "Hero/Name"), "Gone");
    EXPECT_EQ(s.Figure("Streams"), "0");
    EXPECT_EQ(s.Figure("MostStreamed"), "-");
    EXPECT_EQ(s.Figure("FirstWeek"), "-");
    // No cover to change: the gallery is not asked.
    s.d.Press(kBody + "Actions/ChangeCover");
    EXPECT_FALSE(s.picker->pending);

    // The track list still opens for a missing album, but without a single row, and reports the
    // album as an error where the page itself gave a warning.
    s.d.Press(kBody + "Actions/Tracks");
    EXPECT_EQ(s.d.Node(kRows).ChildCount(), 0u);
    EXPECT_TRUE(s.t.log().Has(LogLevel::Error, "Album not found"));
    s.t.log().ClearCapture();  // the one error expected here
}

// ---------------------------------------------------------------- the cover

TEST(AlbumStatsCover, ANewCoverGoesToTheAlbumItsTracksAndItsCatalogueRowsButNotToALinkedSingle) {
    // "Summer" is listed among the tracks here and is still only linked as a single. Being in the
    // track list is therefore not enough to receive the album's cover.
    Stats s({"Intro", "Run", "Summer", "Fade"});
    Catalogue lists(s);
    s.OpenFromGrid();
    s.d.Press(kBody + "Actions/ChangeCover");
    ASSERT_TRUE(s.picker->pending) << "the gallery was asked";
    s.Pick();

    const std::string cover = s.Album("Night Lines")->CoverName.ToString();
    // The fixed clock gives 2025-12-31 10:00:00 as 20251231100000, and the random number set in
    // Pick adds the 7.
    EXPECT_EQ(cover, "20251231100000_7");
    EXPECT_EQ(s.Covers(), (std::vector<std::string>{cover, cover, cover, cover, "null"}));  // the album, its three tracks, the linked single
    // The first entry is the EP and receives the cover. The single with the same title keeps
    // "null", so the kind of the entry counts as well as its title.
    EXPECT_EQ(Catalogue::CoversOf(*lists.eps), (std::vector<std::string>{cover, "null"}));  // not the single of the same name
    EXPECT_EQ(Catalogue::CoversOf(*lists.albums), (std::vector<std::string>{cover, "tapes"}));
    // The page shows the photo in its own colours.
    EXPECT_EQ(s.Cover().GetSource(), ui::Image::Source::Photo);
    EXPECT_EQ(s.Cover().GetColor(), (ui::Color{1, 1, 1, 1}));
    EXPECT_FALSE(s.d.Visible(kBody + "Hero/Cover/Initials"));
    // The page must stop waiting once the pick has ended. A wait left on would treat a later photo
    // as the new cover.
    EXPECT_FALSE(s.d.Node(kPage).Require<AlbumStreamsManager>().ChangingCover());

    // Back on the grid, the tile shows it a frame later.
    s.d.Press(kPage + "Stats/Header/Back");
    s.d.Tick(2);
    ui::Image& tile = s.d.Node("Panel34/AlbumList/List/Content/Released/Tile0/Cover").Require<ui::Image>();
    EXPECT_EQ(tile.GetSource(), ui::Image::Source::Photo);
    EXPECT_EQ(tile.GetColor(), (ui::Color{1, 1, 1, 1}));
}

TEST(AlbumStatsCover, APickWithoutAPhotoOrLeftBehindKeepsEveryCoverAndWritesNothing) {
    struct Case {
        const char* what;
        // Each case ends the open pick in its own way, given the screen so that it can press
        // buttons or write files before the picker answers.
        std::function<void(Stats&)> end;
    };
    const Case cases[] = {
        {"cancelled", [](Stats& s) { s.picker->Answer({PhotoPick::Outcome::Cancelled, {}}); }},
        {"refused", [](Stats& s) { s.picker->Answer({PhotoPick::Outcome::Denied, {}}); }},
        {"unreadable", [](Stats& s) {
             // Three bytes are no image, so the pick succeeds but decoding fails. That must end
             // the same way as a cancelled pick.
             s.t.WriteFile("pick.png", {1, 2, 3});
             s.picker->Answer({PhotoPick::Outcome::Picked, s.t.dir() / "pick.png"});
         }},
        {"page left first", [](Stats& s) {
             // Back comes before the answer. The photo itself is good, so what keeps it off the
             // album is that the page waiting for it has been left.
             s.d.Press(kPage + "Stats/Header/Back");
             s.Pick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stats s({"Intro", "Run", "Summer", "Fade"});
        // With real covers in place, clearing them to "null" would be noticed too. Starting from
        // no cover, such a loss would look like no change.
        s.SetCovers("old");
        Catalogue lists(s);
        s.Open("Night Lines");
        s.d.Tick();
        // Both files are read after the page has opened and a frame has passed, so a save made
        // while opening it is not blamed on the pick.
        const auto albums = s.t.ReadFile("albumData1.dat"), releases = s.t.ReadFile("SongsReleased1.dat");
        s.d.Press(kBody + "Actions/ChangeCover");
        ASSERT_TRUE(s.picker->pending);
        c.end(s);
        s.d.Tick(3);
        EXPECT_EQ(s.t.ReadFile("albumData1.dat"), albums);
        EXPECT_EQ(s.t.ReadFile("SongsReleased1.dat"), releases);
        EXPECT_EQ(Catalogue::CoversOf(*lists.eps), (std::vector<std::string>{"null", "null"}));
        EXPECT_FALSE(s.d.Node(kPage).Require<AlbumStreamsManager>().ChangingCover());
        s.t.log().ClearCapture();  // the gallery logs an unreadable pick as an error
    }
}

TEST(AlbumStatsCover, WhatChangedWhileTheGalleryWasOpenSurvivesTheCoverAndOnlyThePicksEndCountsForTheWait) {
    Stats s;
    s.Open("Night Lines");
    s.d.Press(kBody + "Actions/ChangeCover");
    ASSERT_TRUE(s.picker->pending);

    // Meanwhile a track gains streams, a new album is started, and another photo loads: that
    // raises the gallery's flag, but the pick has not answered yet.
    auto releases = s.g().Get<ReleasesDatabase>().LoadSongs();
    releases[1].TotalStreams = 9999;
    s.g().Get<ReleasesDatabase>().SaveSongs(releases);
    s.g().Get<AlbumDataManager>().CreateAlbum(::Text("Demos"), ::Text("31.12.2025"), List<::Text>::New(), List<::Text>::New(),
                                              List<::Text>::New(), ::Text("Not released"), ::Text(""), {0, 0, 0, 0});
    auto& gallery = s.g().Get<GalleryManager>();
    ui::Image& other = s.d.Node(kBody + "Services").Require<ui::Image>();
    // Loading "null" into another image raises the same flag that a finished pick does. If the
    // page went by the flag alone, it would end its wait here and take a cover that was never
    // picked.
    gallery.LoadPhoto(other, ::Text("null"));
    ASSERT_TRUE(gallery.finished);
    s.d.Tick(3);
    EXPECT_EQ(s.Album("Night Lines")->CoverName, "null");
    // Three frames later the page is still waiting, and the album has not been touched.
    EXPECT_TRUE(s.d.Node(kPage).Require<AlbumStreamsManager>().ChangingCover());

    s.Pick();
    EXPECT_EQ(s.Album("Night Lines")->CoverName, "20251231100000_7");
    EXPECT_EQ(s.Release("Intro")->CoverName, "20251231100000_7");
    // The cover must go into freshly read tables. Saving the copies the page read when it opened
    // would bring back 2500 and drop the album "Demos".
    EXPECT_EQ(s.Release("Run")->TotalStreams, 9999);
    EXPECT_TRUE(s.Album("Demos").has_value());
}

}  // namespace
