// The second service's charts as a player opens them from its page: only the artist's places,
// the toggle between the song and album charts, and the alternating stripes of a chart built
// again with more rows.
#include <gtest/gtest.h>

#include "apps/ArtistPage.h"
#include "core/AlbumDataManager.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "platform/ui/Ui.h"
#include "releases/PreloadManager.h"
#include "shell/Scenes.h"
#include "sim/Charts.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// Builds a game with a few released songs, writes a song chart that puts some of them at chosen
// places, then opens the phone scene and drives it by taps. Phone holds the game, the interface
// and the driver that the tests share; its constructor ends on the service's page, from where
// OpenCharts leads to the chart list that Places reads. Chart may be called again later, but the
// tests see its new rows only after the chart page is opened again.
const std::string kList = "Phone/Screen/Melodia Charts/List/Content";

struct Phone {
    // The order of these three members matters: the interface is built from the game and the
    // driver from the interface, and members are initialised in the order they are declared.
    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};
    Phone(std::vector<std::string> songs, std::vector<int> places) {
        Game& g = t.game();
        g.Get<PlayerProfileDB>().Save();
        std::vector<SongReleased> table;
        for (const auto& s : songs) table.push_back(records::Released({.name = s, .date = DateTime(2022, 12, 1)}));
        g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(table)));
        // The songs and the chart are saved before the scene starts, so the page finds them in
        // place when it opens.
        Chart(songs, places);
        scenes::StartGame(u, 1);
        d.Tick(2);
        d.Press("Tab3");
        d.Tick(30);
        d.Press("Phone/Screen/Home/Apps/Melodia");
        d.Tick();
    }
    // The artist's songs at those places of the second service's song chart.
    void Chart(const std::vector<std::string>& songs, const std::vector<int>& places) {
        auto& chart = t.game().Get<AppleChartDB>();
        chart.Load();
        std::vector<Text> names(100, Text()), artists(100, Text::Empty());
        // Places count from 1 and the table from 0, so place 17 fills index 16. A place must lie
        // in 1 to 100, and there must be at least as many songs as places; songs beyond the last
        // place stay uncharted.
        for (std::size_t k = 0; k < places.size(); ++k) names[static_cast<std::size_t>(places[k] - 1)] = Text(songs[k]);
        chart.NameChart = Array<Text>(std::move(names));
        chart.NameArtist = Array<Text>(std::move(artists));
        chart.Save();
    }
    void OpenCharts() {
        d.Press("Phone/Screen/Melodia/Header/Charts");
        d.Tick(2);
    }
    std::vector<std::string> Places() {
        std::vector<std::string> out;
        // The texts come in the order of the rows, so comparing the result also checks the
        // sorting.
        for (const auto& row : d.Node(kList).Children()) out.push_back(row->At("Place").Require<ui::Text>().GetText());
        return out;
    }
};

TEST(ServicePages, TheChartsShowTheArtistsPlacesAndTheToggleGoesBackAndForth) {
    Phone p({"Three", "Seventeen", "Forty-Two"}, {3, 17, 42});
    p.OpenCharts();
    EXPECT_EQ(p.Places(), (std::vector<std::string>{"3", "17", "42"}));
    EXPECT_EQ(p.d.Text(kList + "/" + p.d.Node(kList).ChildAt(1).Name() + "/Name"), "Seventeen");
    p.d.Press("Phone/Screen/Melodia Charts/Header/Toggle/Button");
    p.d.Tick(2);
    EXPECT_TRUE(p.Places().empty());  // no album of the artist's is charted
    p.d.Press("Phone/Screen/Melodia Charts/Header/Toggle/Button");
    p.d.Tick(2);
    EXPECT_EQ(p.Places(), (std::vector<std::string>{"3", "17", "42"}));
}

TEST(ServicePages, AChartBuiltAgainWithMoreRowsStripesEveryOtherRow) {
    Phone p({"A", "B", "C", "D", "E"}, {1, 2, 3});
    p.OpenCharts();
    p.d.Press("Phone/Screen/Melodia Charts/Header/Back");
    p.d.Tick();
    p.Chart({"A", "B", "C", "D", "E"}, {1, 2, 3, 4, 5});
    p.OpenCharts();
    ASSERT_EQ(p.Places().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const float alpha = p.d.Node(kList).ChildAt(i).At("Background").Require<ui::Image>().GetColor().a;
        // Checks both ways: rows 2 and 4 must be fully transparent, and rows 1, 3 and 5 must not
        // be.
        EXPECT_EQ(alpha == 0, i == 1 || i == 3) << "row " << i + 1;
    }
}

// The pages' list fills build the catalogue afresh each time, never adding to what is there.
TEST(ServicePages, TheCatalogueFillsReplaceTheListsWhenCalledAgain) {
    Phone p({"A", "B", "C"}, {});
    Game& g = p.t.game();
    auto& albums = g.Get<AlbumDataManager>();
    List<Text> tracks = List<Text>::New();
    tracks.Add(Text("A"));
    AlbumData album(Text("Alb"), Text("01.12.2022"), tracks, List<Text>::New(), List<Text>::New(), Text("Released"), Text(""), {0, 0, 0, 0});
    album.ReleaseDate = DateTime(2022, 12, 1);
    albums.Save(Array<AlbumData>{album});
    const auto count = [&p](const char* path) { return p.d.Node(path).Require<CatalogueList>().Entries().size(); };

    auto& second = p.d.Node("Phone/Screen/Melodia").Require<AppleManager>();
    // The album was saved after the page had opened, so the page's list is loaded again by hand.
    second.allAlbums = albums.Load();
    for (int call = 0; call < 2; ++call) {
        second.PopulateSongList();
        second.PopulateAlbumList();
        EXPECT_EQ(count("Phone/Screen/Melodia/Singles/Content"), 3u);
        EXPECT_EQ(count("Phone/Screen/Melodia/Albums/Content"), 1u);
    }
    auto& third = p.d.Node("Phone/Screen/Bandstream").Require<AmazonManager>();
    third.allSongs = second.allSongs;
    third.allAlbums = second.allAlbums;
    for (int call = 0; call < 2; ++call) {
        third.PopulateReleases();
        // Three songs and one album make four entries; a fill that appended would show eight on
        // the second call.
        EXPECT_EQ(count("Phone/Screen/Bandstream/Releases/Content"), 4u);
    }
}

}  // namespace
