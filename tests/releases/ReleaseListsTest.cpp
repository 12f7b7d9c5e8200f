// The released-songs lists and a release's statistics page, driven as a player does: the
// orders and the stream line, the full list's pages in faster mode and its sorts, the rows
// that open the page and its way back, the figures, and a single's cover change.
#include <gtest/gtest.h>

#include <fstream>

#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Kit.h"
#include "core/Panels.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/ScenesController.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"
#include "releases/PreloadManager.h"
#include "releases/ReleaseSceneManager.h"
#include "releases/ReleaseStreamsManager.h"
#include "releases/ReleasedSongsList.h"
#include "releases/SinglesGrid.h"
#include "support/HeldPicker.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// The first tests call the ordering and text rules directly on tables in memory; the others build
// numbered panels, save releases, open a panel and read its texts by node path. The list, the grid
// and the statistics page share the name of the chosen release through a stored preference, so it
// must be written before the page opens, by a pressed row or by the test itself. A cover change
// has two halves: the page asks the gallery, and nothing is decided until the test answers the
// held pick. A frame has to pass after most steps before the result can be read.
SongReleased Out(const std::string& name, DateTime date, std::int64_t streams, const std::string& album = "%singlestatus%") {
    SongReleased s = records::Released({.name = name, .date = date, .album = album});
    s.TotalStreams = streams;
    return s;
}

// The sorted lists are pointers to the songs passed in, so the array must outlive them.
std::vector<std::string> Names(const std::vector<const SongReleased*>& songs) {
    std::vector<std::string> out;
    for (const SongReleased* s : songs) out.push_back(s->SongName.ToString());
    return out;
}

// ---------------------------------------------------------------- the rules

TEST(ReleaseListRules, TheOrdersAreStableAndAnyOtherChoiceKeepsTableOrder) {
    // B and C share a date, A and C a count of streams.
    const Array<SongReleased> songs{Out("A", DateTime(2024, 1, 1), 500), Out("B", DateTime(2024, 3, 1), 900),
                                    Out("C", DateTime(2024, 3, 1), 500), Out("D", DateTime(2024, 2, 1), 100, "Night Album")};
    using V = std::vector<std::string>;
    // B and C tie on 1 March and keep their table order, B first.
    EXPECT_EQ(Names(release_lists::Sorted(songs, release_lists::kNewestFirst)), (V{"B", "C", "D", "A"}));
    // B still comes before C. Reversing the newest-first result would give A, D, C, B, so this
    // order has to be a stable sort of its own.
    EXPECT_EQ(Names(release_lists::Sorted(songs, release_lists::kOldestFirst)), (V{"A", "D", "B", "C"}));
    // 900, then A and C tied at 500 in table order, then 100.
    EXPECT_EQ(Names(release_lists::Sorted(songs, release_lists::kMostStreamed)), (V{"B", "A", "C", "D"}));
    // 7 is none of the named orders, so the songs come back as stored.
    EXPECT_EQ(Names(release_lists::Sorted(songs, 7)), (V{"A", "B", "C", "D"}));
    // D is dropped because it belongs to "Night Album"; the rest are newest first.
    EXPECT_EQ(Names(release_lists::Singles(songs)), (V{"B", "C", "A"}));
    EXPECT_TRUE(release_lists::Sorted(Array<SongReleased>(), release_lists::kNewestFirst).empty());
}

TEST(ReleaseListRules, TheStreamLineNamesTheFeatsOrTheLeadArtist) {
    struct Case {
        const char* what;
        const char* feat1;
        const char* feat2;
        const char* collaborate;
        const char* line;
    };
    // The second feat shows only behind a first one. When the song is another artist's, that
    // artist leads and the player follows as the feat; "Di" is in Feat1 as well but is written
    // once.
    const Case cases[] = {
        {"no feat", "", "", "", "1,234"},
        {"one feat", "Mia", "", "", "1,234 • Mia"},
        {"two feats", "Mia", "Jo", "", "1,234 • Mia, Jo"},
        {"a second feat alone", "", "Jo", "", "1,234"},
        {"another artist's song", "Di", "", "Di", "1,234 • Di ft. Vera Nova"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SongReleased s = Out("Song", DateTime(2024, 1, 1), 1234);
        s.Feat1 = Text(c.feat1);
        s.Feat2 = Text(c.feat2);
        s.Collaborate = Text(c.collaborate);
        // The player's name is passed in each time, yet it appears in the last case alone.
        EXPECT_EQ(release_lists::StreamLine(s, "Vera Nova"), c.line);
    }
}

// ---------------------------------------------------------------- the screens

// The phone's numbered panels with the full list (13), the statistics page (14) and the
// singles grid (15), the artist Vera Nova, a scripted gallery and, when asked, faster mode.
struct Lists {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    HeldPicker* picker = nullptr;

    // Builds every panel up to the singles grid, so that a panel's number, its node name and its
    // place in the vector agree: index 13 is "Panel13".
    explicit Lists(bool fasterMode = false) {
        Game& g = t.game();
        auto& profile = g.Get<PlayerProfileDB>();
        profile.Name = ::Text("Vera Nova");
        profile.Save();
        g.Prefs().SetInt("FasterMode", fasterMode ? 1 : 0);
        auto p = std::make_unique<HeldPicker>();
        // The device takes ownership in the next line, so the raw pointer is taken first. It is
        // how a test sees that a pick is pending and answers it.
        picker = p.get();
        g.GetDevice().SetPhotoSource(std::move(p));
        std::vector<ui::Node*> panels;
        {
            auto scope = u.Building();
            for (int i = 0; i <= panels::kReleaseStatsReturn; ++i) panels.push_back(&kit::Panel(u.SceneRoot(), "Panel" + std::to_string(i)));
            ReleasedSongsList::Build(*panels[panels::kReleaseList]);
            ReleaseStreamsManager::Build(*panels[panels::kReleaseStats]);
            SinglesGrid::Build(*panels[panels::kReleaseStatsReturn]);
        }
        // The registry takes the panels in number order, so the index of each is its panel number.
        g.Get<ScenesController::Statics>().scenesSt = panels;
        u.RunLayout();
    }
    // Any error in the log fails the test, even when its own checks pass; warnings are let
    // through. The body runs before the members are destroyed, so the game's log can still be
    // read.
    ~Lists() {
        for (const auto& line : t.log().Lines())
            if (line.level == LogLevel::Error) ADD_FAILURE() << "error in the log: " << line.text;
    }
    Game& g() { return t.game(); }
    void Save(std::vector<SongReleased> releases) { g().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(releases))); }
    // Reads the table afresh, so it shows what was saved rather than what a screen holds. An
    // unknown name is a failure that does not stop the test: the caller goes on with an empty
    // record.
    SongReleased Stored(const std::string& name) {
        for (const auto& r : g().Get<ReleasesDatabase>().LoadSongs())
            if (r.SongName == name) return r;
        ADD_FAILURE() << "no release " << name;
        return {};
    }
    // Activating the panel starts the screen, and the frame lets it fill. Opening a hidden panel
    // again starts it afresh.
    void Open(int panel) {
        d.Node("Panel" + std::to_string(panel)).SetActive(true);
        d.Tick();
    }
    std::size_t Rows() { return d.Node("ReleasedSongs/List/Content").Require<ui::VirtualList>().Count(); }
    // A wheel turn to the end of the list, then a frame.
    void ScrollToEnd() {
        // A turn far longer than the list needs, to reach the end whatever the row count. The
        // frame after it matters in faster mode, where one page is added per frame.
        d.Wheel("ReleasedSongs/List", -200);
        d.Tick();
    }
    bool Shown(int panel) { return d.Visible("Panel" + std::to_string(panel)); }
    ReleaseStreamsManager& Page() { return d.Node("ReleaseStats").Require<ReleaseStreamsManager>(); }
};

// Thirty releases, "Song 0" oldest; "Song 7" has the most streams, then the rest by age.
std::vector<SongReleased> Thirty() {
    std::vector<SongReleased> v;
    // "Song 29" falls on 30 January with 290 streams and "Song 0" on 1 January with 0. Newest
    // first starts with "Song 29" and most streamed with "Song 7", so the top row tells which
    // order is in use.
    for (int i = 0; i < 30; ++i) v.push_back(Out("Song " + std::to_string(i), DateTime(2024, 1, 1).AddDays(i), i == 7 ? 1'000'000 : i * 10));
    return v;
}

TEST(ReleasedSongsList, FasterModeMakesTwentyRowsThenAPageOfEightPerScrollToTheEnd) {
    Lists l(true);
    l.Save(Thirty());
    l.Open(panels::kReleaseList);
    EXPECT_EQ(l.Rows(), 20u);
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row0/Title"), "Song 29");

    l.d.Wheel("ReleasedSongs/List", -200);
    // The page of eight is added during the scroll itself, before any tick.
    EXPECT_EQ(l.Rows(), 28u);
    // One page a frame: a second scroll before the frame has passed adds nothing.
    l.d.Wheel("ReleasedSongs/List", 1);
    l.d.Wheel("ReleasedSongs/List", -1);
    EXPECT_EQ(l.Rows(), 28u);
    // Ends the frame, which lets the next scroll add a page again.
    l.d.Tick();

    l.ScrollToEnd();
    // Two of the thirty were left after 20 + 8, so the last page is a short one.
    EXPECT_EQ(l.Rows(), 30u);
    l.ScrollToEnd();
    l.ScrollToEnd();
    // Two more scrolls at the end find nothing to add and must not repeat rows.
    EXPECT_EQ(l.Rows(), 30u);
    // The oldest release is the last row, which shows that the pages continue the order without a
    // gap. Its 0 streams are written as "0", not left blank.
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row29/Title"), "Song 0");
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row29/Line"), "0");
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row29/Date"), "01.01.2024");
}

TEST(ReleasedSongsList, WithoutFasterModeEveryReleaseHasItsRowAndScrollingAddsNone) {
    Lists l(false);
    l.Save(Thirty());
    l.Open(panels::kReleaseList);
    // The same table gives 20 rows in faster mode; here there is nothing left for a scroll to add.
    EXPECT_EQ(l.Rows(), 30u);
    l.ScrollToEnd();
    EXPECT_EQ(l.Rows(), 30u);
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row29/Title"), "Song 0");
}

TEST(ReleasedSongsList, SortingAfterScrollingStartsAgainFromTheTopTwentyOfThatOrder) {
    Lists l(true);
    l.Save(Thirty());
    l.Open(panels::kReleaseList);
    l.ScrollToEnd();
    // The sort must start from a list that has already grown, otherwise the 20 below would not
    // show a reset.
    ASSERT_EQ(l.Rows(), 28u);

    l.d.Press("ReleasedSongs/Sort/MostStreamed");
    l.d.Tick();
    EXPECT_EQ(l.Rows(), 20u);
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row0/Title"), "Song 7");
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row0/Line"), "1,000,000");
    // 290 streams, the highest after the 1,000,000 of "Song 7".
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row1/Title"), "Song 29");
    // The new order pages as the first did.
    l.ScrollToEnd();
    EXPECT_EQ(l.Rows(), 28u);

    // Shown again, the list starts newest first.
    l.d.Press("ReleasedSongs/Header/Back");
    // The sort chosen before is not remembered: the list is back in its opening order and at its
    // first twenty rows.
    l.Open(panels::kReleaseList);
    EXPECT_EQ(l.Rows(), 20u);
    EXPECT_EQ(l.d.Text("ReleasedSongs/List/Content/Row0/Title"), "Song 29");
}

// Both lists lead to the same page, so the page has to know where it was opened from: each press
// records a different value, 1 for the full list and 0 for the grid.
TEST(ReleaseRows, ARowOpensItsStatisticsAndBackReturnsToTheListItCameFrom) {
    struct Case {
        const char* what;
        int list;
        const char* row;
        int backTarget;
    };
    // Rows and tiles count from zero, so Row1 and Tile1 are the second ones. Newest first, the
    // full list reads "New Single", "Track", "Old Single".
    const Case cases[] = {
        {"full list", panels::kReleaseList, "ReleasedSongs/List/Content/Row1", 1},
        {"singles grid", panels::kReleaseStatsReturn, "SinglesGrid/List/Content/Grid/Tile1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lists l;
        l.Save({Out("Old Single", DateTime(2024, 1, 1), 5), Out("Track", DateTime(2024, 2, 1), 6, "Night Album"),
                Out("New Single", DateTime(2024, 3, 1), 7)});
        l.Open(c.list);
        l.d.Press(c.row);
        l.d.Tick();
        // The grid has singles only: its second tile is the older single, as the list's second row is the track.
        const std::string expected = c.list == panels::kReleaseList ? "Track" : "Old Single";
        // The press stores the name and the page reads it from there, so the two screens need no
        // reference to each other.
        EXPECT_EQ(hand_over::kReleaseName.Read(l.g().Prefs()), expected);
        EXPECT_EQ(l.g().Get<ReleaseStreamsManager::Statics>().StatusScene, c.backTarget);
        EXPECT_TRUE(l.Shown(panels::kReleaseStats));
        EXPECT_EQ(l.d.Text("ReleaseStats/Page/Content/Hero/Name"), expected);
        // The full list gives way to the page; the grid stays beneath it.
        EXPECT_EQ(l.Shown(c.list), c.list == panels::kReleaseStatsReturn);

        l.d.Press("ReleaseStats/Header/Back");
        EXPECT_FALSE(l.Shown(panels::kReleaseStats));
        // For the full list this means it was shown again, since the page had replaced it; the
        // grid had stayed up throughout.
        EXPECT_TRUE(l.Shown(c.list));
    }
}

TEST(ReleaseStatistics, TheFiguresOfARelease) {
    Lists l;
    SongReleased s = Out("Night Drive", DateTime(2024, 1, 1), 1'234'567, "Night Album");
    // These add up to 1,246,567, not to the total of 1,234,567. The exact figure checked below
    // therefore has to come from the total, not from a sum over the services.
    s.TotalStreamsPlat = Array<std::int64_t>{1'000'000, 234'567, 0, 12'000};
    s.sales = 4321;
    s.AllIncome = 98765;
    l.Save({s});
    // Stands in for the row press and must come before the page opens.
    hand_over::kReleaseName.Write(l.g().Prefs(), "Night Drive");
    l.Open(panels::kReleaseStats);
    const std::string page = "ReleaseStats/Page/Content/";
    EXPECT_EQ(l.d.Text(page + "Hero/Total"), "1.2M");
    // Millions keep one decimal even when it is zero, while thousands have none.
    EXPECT_EQ(l.d.Text(page + "Services/Service0/Value"), "1.0M");
    // 234.5 thousand, shown without decimals, rounds half away from zero.
    EXPECT_EQ(l.d.Text(page + "Services/Service1/Value"), "235K");
    EXPECT_EQ(l.d.Text(page + "Services/Service2/Value"), "0");
    EXPECT_EQ(l.d.Text(page + "Services/Service3/Value"), "12K");
    EXPECT_EQ(l.d.Text(page + "Figures/Streams/Value"), "1,234,567");
    EXPECT_EQ(l.d.Text(page + "Figures/Sales/Value"), "4,321");
    EXPECT_EQ(l.d.Text(page + "Figures/Income/Value"), "$98,765");
    // Fixes which place in the array belongs to which service: the third value is Amazon's and the
    // fourth YT's.
    EXPECT_TRUE(l.t.log().Has(LogLevel::Info, "Amazon: 0 & YT: 12K"));
    // An album track changes cover with its album only.
    EXPECT_FALSE(l.d.Visible(page + "ChangeCover"));
}

// A stored name can outlive its release. The page then falls back to zero and offers no cover
// change.
TEST(ReleaseStatistics, ANameThatIsNoReleaseShowsAnEmptyPage) {
    Lists l;
    l.Save({Out("Night Drive", DateTime(2024, 1, 1), 10)});
    hand_over::kReleaseName.Write(l.g().Prefs(), "Gone");
    l.Open(panels::kReleaseStats);
    EXPECT_EQ(l.d.Text("ReleaseStats/Page/Content/Hero/Total"), "0");
    EXPECT_FALSE(l.d.Visible("ReleaseStats/Page/Content/ChangeCover"));
    // It has to stay a warning: an error in the log would fail the test when the fixture is
    // destroyed.
    EXPECT_TRUE(l.t.log().HasContaining(LogLevel::Warning, "No release is named \"Gone\""));
}

// ---------------------------------------------------------------- a single's cover

// The statistics page of the single "Night Drive" (cover "old_cover"), beside the track
// "Intro", with the second service's singles list of the phone published.
struct CoverChange : Lists {
    CatalogueList* catalogue = nullptr;
    // The order counts: photo, table, catalogue row and chosen name are all in place before the
    // page opens at the end.
    CoverChange() {
        SongReleased single = Out("Night Drive", DateTime(2024, 1, 1), 10);
        single.CoverName = ::Text("old_cover");
        auto& gallery = g().Get<GalleryManager>();
        gallery.Initialize();
        // A real photo is stored under the old name. A cover that names no stored photo is logged
        // as an error, and the fixture turns that into a failure.
        gallery.SaveTextureAsPhoto(Red(), single.CoverName, 1);
        // "Intro" is at index 0 and "Night Drive" at index 1; a test below changes the table by
        // these positions.
        Save({Out("Intro", DateTime(2024, 1, 1), 20, "Night Album"), single});
        {
            auto scope = u.Building();
            ui::Node& list = u.SceneRoot().AddChild("Catalogue");
            catalogue = &list.Add<CatalogueList>();
            // The rows have no cover node, so the tests read a changed cover from the list's
            // entries.
            catalogue->rowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
                ui::Node& row = parent.AddChild(name);
                row.AddChild("Title").Add<ui::Text>();
                row.AddChild("Subtitle").Add<ui::Text>();
                return row;
            };
            // Puts the list where the static catalogue operations look for it, so no preload
            // component is needed.
            g().Get<PreloadManager::Statics>().ContentsSt[2] = list.Ref();
        }
        catalogue->Assign({{::Text("Night Drive"), "2024", ::Text("old_cover")}});
        hand_over::kReleaseName.Write(g().Prefs(), "Night Drive");
        Open(panels::kReleaseStats);
    }
    // Leaves the pick open until Answer is called, so a test can change things in between. It
    // returns void because the fatal assertions require that.
    void Pick() {
        ASSERT_TRUE(d.Visible("ReleaseStats/Page/Content/ChangeCover"));
        d.Press("ReleaseStats/Page/Content/ChangeCover/Button");
        ASSERT_TRUE(picker->pending) << "the gallery was asked";
    }
    // 64 opaque pixels of four bytes each, 256 bytes for the 8 by 8 picture.
    static imaging::Image Red() {
        imaging::Image red{8, 8, {}};
        for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
        return red;
    }
    // Without a choice the pick goes back as constructed, with no file. The random number is
    // queued before the answer, because naming the stored photo draws it, and only when there is a
    // photo to name.
    void Answer(bool chosen) {
        PhotoPick pick;
        if (chosen) {
            t.WriteFile("pick.png", imaging::EncodePng(Red()).Value());
            pick.outcome = PhotoPick::Outcome::Picked;
            pick.path = t.dir() / "pick.png";
            t.random().Int(7);  // the photo's name: the moment and a number
        }
        picker->Answer(pick);
        // Gives the waiting page frames in which to notice the answer and apply it.
        d.Tick(3);
    }
};

TEST(ReleaseCoverChange, APickedPhotoBecomesTheSinglesCoverOnThePageAndInTheCatalogue) {
    CoverChange c;
    c.Pick();
    c.Answer(true);
    // The name contains the moment of saving and no clock is fixed here, so the test asks the
    // gallery for it instead of spelling it out.
    const ::Text picked = c.g().Get<GalleryManager>().NameCover;
    // If nothing had been stored, the comparisons below could agree on "null" and pass for the
    // wrong reason.
    ASSERT_NE(picked, "null");
    EXPECT_EQ(c.Stored("Night Drive").CoverName, picked);
    // The other release in the table must not take the new cover.
    EXPECT_EQ(c.Stored("Intro").CoverName, "null");
    EXPECT_EQ(c.catalogue->Entries().at(0).cover, picked);
    EXPECT_EQ(c.d.Node("ReleaseStats/Page/Content/Hero/Cover").Require<ui::Image>().GetSource(), ui::Image::Source::Photo);
    EXPECT_FALSE(c.Page().WaitingForCover());
}

TEST(ReleaseCoverChange, APickThatGivesNoPhotoKeepsTheCoverItHad) {
    CoverChange c;
    c.Pick();
    c.Answer(false);
    EXPECT_EQ(c.Stored("Night Drive").CoverName, "old_cover");
    EXPECT_EQ(c.catalogue->Entries().at(0).cover, "old_cover");
    // A cancelled pick is an answer too: the page must stop waiting, or it would still be waiting
    // after the gallery closed.
    EXPECT_FALSE(c.Page().WaitingForCover());
}

TEST(ReleaseCoverChange, WhatChangedWhileThePickWasOpenSurvivesTheCoverAndOnlyThePicksAnswerEndsTheWait) {
    CoverChange c;
    c.Pick();
    // Meanwhile the single sells and the track streams.
    auto table = c.g().Get<ReleasesDatabase>().LoadSongs();
    // Saved after the pick was opened. A page that kept its own copy of the table from that moment
    // and wrote it back with the cover would undo both changes.
    table[0].TotalStreams = 5000;
    table[1].sales = 77;
    c.g().Get<ReleasesDatabase>().SaveSongs(table);
    // And another photo loads: that raises the gallery's flag, but the pick has not answered.
    auto& gallery = c.g().Get<GalleryManager>();
    gallery.LoadPhoto(c.d.Node("Catalogue").Add<ui::Image>(), ::Text("old_cover"));
    // Makes sure the misleading flag really is up; otherwise the unchanged cover below would show
    // nothing.
    ASSERT_TRUE(gallery.finished);
    // As many frames as Answer allows, so a page that took the flag for its answer would have had
    // time to act on it.
    c.d.Tick(3);
    EXPECT_EQ(c.Stored("Night Drive").CoverName, "old_cover");
    c.Answer(true);
    EXPECT_EQ(c.Stored("Intro").TotalStreams, 5000);
    EXPECT_EQ(c.Stored("Night Drive").sales, 77);
    // The wait was still alive after the other photo, and the real answer was applied on top of
    // the newer figures.
    EXPECT_NE(c.Stored("Night Drive").CoverName, "old_cover");
}

}  // namespace
