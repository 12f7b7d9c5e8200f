// The song list: rows newest first with their detail line and quality band, rebuilt on
// every showing, and each row opening its draft on the right workbench.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "core/ColorsManager.h"
#include "core/HandOver.h"
#include "core/SongDataManager.h"
#include "core/Theme.h"
#include "platform/ui/Ui.h"
#include "production/SongListScene.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"

namespace {

struct Row {
    std::string name;
    DateTime date;
    float ovr = 5;
    std::string album = "%singlestatus%";
    std::string feat1 = "", feat2 = "";
};

// The phone's numbered panels with the list on 9 and the benches on 11 and 20.
struct Phone : BenchPanels {
    void Add(const Row& r, const char* remixed = "false") {
        AddDraft(records::Drafted({.name = r.name,
                                   .album = r.album,
                                   .remixed = remixed,
                                   .feat1 = r.feat1,
                                   .feat2 = r.feat2,
                                   .quality = r.ovr,
                                   .created = r.date}));
    }
    void ShowList() {
        d.Node("Panel9").SetActive(false);
        d.Node("Panel9").SetActive(true);
        d.Tick();
    }
    std::string RowPath(int i) { return "Panel9/SongList/List/Content/Row" + std::to_string(i); }
    std::size_t Rows() { return d.Node("Panel9/SongList/List/Content").ChildCount(); }
};

TEST(SongList, RowsAreNewestFirstWithTheirDetailLineAndQualityBand) {
    Phone p;
    const DateTime older(2024, 2, 10), newer(2024, 3, 5);
    p.Add({"First of day", newer, 6.25f});
    p.Add({"Old single", older, 1.9f});
    p.Add({"On album", newer, 2.0f, "Night Drive", "Mara"});
    p.Add({"Two feats", newer, 8.0f, "%singlestatus%", "Mara", "Jun"});
    p.Add({"Second feat only", older, 6.0f, "%singlestatus%", "", "Jun"});
    p.ShowList();

    struct Expect {
        std::string title, detail, quality;
        ui::Color band;
    };
    const std::vector<Expect> rows{
        {"First of day", "Single • 05.03.2024", "6.2", ColorsManager::Color78},  // 6.25 rounds to even
        {"On album", "Night Drive • 1 feat • 05.03.2024", "2", ColorsManager::Color34},
        {"Two feats", "Single • 2 feats • 05.03.2024", "8", ColorsManager::Color910},
        {"Old single", "Single • 10.02.2024", "1.9", ColorsManager::Color12},
        {"Second feat only", "Single • 10.02.2024", "6", ColorsManager::Color78},
    };
    ASSERT_EQ(p.Rows(), rows.size());
    EXPECT_FALSE(p.d.Visible("Panel9/SongList/Empty"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = p.RowPath(static_cast<int>(i));
        EXPECT_EQ(p.d.Text(row + "/Title"), rows[i].title) << i;
        EXPECT_EQ(p.d.Text(row + "/Detail"), rows[i].detail) << i;
        EXPECT_EQ(p.d.Text(row + "/Quality/Value"), rows[i].quality) << i;
        EXPECT_EQ(p.d.Node(row + "/Quality").Require<ui::Image>().GetColor(), rows[i].band) << i;
    }
}

TEST(SongList, EveryShowingListsTheTableAsItIsNow) {
    Phone p;
    p.Add({"A", DateTime(2024, 1, 1)});
    p.ShowList();
    ASSERT_EQ(p.Rows(), 1u);
    p.Add({"B", DateTime(2024, 1, 2)});
    p.Add({"Broken", DateTime(2024, 1, 3), std::numeric_limits<float>::quiet_NaN()});
    p.ShowList();
    ASSERT_EQ(p.Rows(), 3u);
    EXPECT_EQ(p.d.Text(p.RowPath(1) + "/Title"), "B");
    // A quality no draft should hold still gets a row, in the lowest band.
    EXPECT_EQ(p.d.Node(p.RowPath(0) + "/Quality").Require<ui::Image>().GetColor(), ColorsManager::Color12);
}

TEST(SongList, ARowOpensItsSongOnTheWorkbenchAndARemixOnTheRemixBench) {
    Phone p;
    const std::string remix = "Neon <color=#D1E8FF>(Remix)";
    p.Add({"Neon", DateTime(2024, 1, 1), 4.0f});
    p.Add({remix, DateTime(2024, 1, 2)}, "false");  // the tag decides, not the flag
    p.ShowList();

    p.d.Press(p.RowPath(1));
    p.d.Tick();
    EXPECT_EQ(hand_over::kSelectedSongName.Read(p.t.game().Prefs()), "Neon");
    EXPECT_FALSE(p.d.Visible("Panel9"));
    EXPECT_TRUE(p.d.Visible("Panel11"));
    EXPECT_EQ(p.d.Text("Panel11/Workbench/Header/TitleDisplay/Title"), "Neon");

    p.d.Press("Panel11/Workbench/Header/Back");
    p.d.Tick();
    EXPECT_TRUE(p.d.Visible("Panel9"));
    p.d.Press(p.RowPath(0));
    EXPECT_EQ(hand_over::kSelectedSongName.Read(p.t.game().Prefs()), remix);
    EXPECT_TRUE(p.d.Visible("Panel20"));
    EXPECT_FALSE(p.d.Visible("Panel11"));
}

TEST(SongList, ALongListBuildsTheRowsInViewAndAScrolledRowShowsAndOpensItsDraft) {
    Phone p;
    for (int i = 0; i < 40; ++i)
        p.AddDraft(records::Drafted({.name = "Song " + std::to_string(i),
                                     .genre = "Genre " + std::to_string(i),
                                     .quality = static_cast<float>(i % 10),
                                     .created = DateTime(2024, 1, 1).AddDays(i)}));
    p.ShowList();
    // As tall as forty rows, so the scroll range is the whole list's; built, what shows.
    const ui::Node& content = p.d.Node("Panel9/SongList/List/Content");
    EXPECT_EQ(content.Size().y, 40 * theme::kRowHeight + 39 * theme::kRowGap);
    EXPECT_LE(p.Rows(), 12u);

    p.d.Wheel("Panel9/SongList/List", -40);
    p.d.Tick();
    // Newest first: the 31st row shows Song 9, built from a row that showed another draft.
    ASSERT_TRUE(p.d.Exists(p.RowPath(30)));
    EXPECT_FALSE(p.d.Exists(p.RowPath(0)));
    const std::string row = p.RowPath(30);
    EXPECT_EQ(p.d.Text(row + "/Title"), "Song 9");
    EXPECT_EQ(p.d.Text(row + "/Detail"), "Single • 10.01.2024");
    EXPECT_EQ(p.d.Text(row + "/Quality/Value"), "9");
    EXPECT_EQ(p.d.Node(row + "/Quality").Require<ui::Image>().GetColor(), ColorsManager::Color910);

    // Both controls answer for that draft.
    p.d.Press(row + "/Scene");
    EXPECT_EQ(hand_over::kSelectedSongName.Read(p.t.game().Prefs()), "Song 9");
    EXPECT_EQ(hand_over::kSelectedSongGenre.Read(p.t.game().Prefs()), "Genre 9");
    p.d.Press(row);
    EXPECT_EQ(hand_over::kSelectedSongName.Read(p.t.game().Prefs()), "Song 9");
    EXPECT_TRUE(p.d.Visible("Panel11"));
    EXPECT_FALSE(p.d.Visible("Panel9"));
}

TEST(SongList, AnEmptyListSaysSoAndLeadsToTheCreator) {
    Phone p;
    p.ShowList();
    EXPECT_EQ(p.Rows(), 0u);
    EXPECT_TRUE(p.d.Visible("Panel9/SongList/Empty"));
    EXPECT_EQ(p.d.Text("Panel9/SongList/Empty/Line"), "No songs yet. Your first hit starts here.");
    p.d.Press("Panel9/SongList/Empty/Create");
    EXPECT_TRUE(p.d.Visible("Panel10"));
    EXPECT_FALSE(p.d.Visible("Panel9"));
}

// With songs out and nothing in progress, the empty list says where the songs out are, by the
// captions on the way there; a slot with nothing at all keeps the line that leads to a first song.
TEST(SongList, WithSongsOutAndNoDraftTheEmptyListSaysWhereTheyAre) {
    {
        ProductionSlot s({.releases = {records::Released({.name = "Night Drive"})}});
        s.OpenSongList();
        ASSERT_TRUE(s.d.Visible("Panel9/SongList/Empty"));
        EXPECT_EQ(s.d.Text("Panel9/SongList/Empty/Line"), "No songs in progress. Your released songs are on the Music tab, under Released songs.");
        // The way it names.
        EXPECT_EQ(s.d.Text("TabBar/Tab2/Caption"), "Music");
        s.d.Press("TabBar/Tab2");
        EXPECT_EQ(s.d.Text("MusicHub/OpenReleases/Title"), "Released songs");
        s.d.Press("MusicHub/OpenReleases");
        s.d.Tick();
        EXPECT_EQ(s.d.Text("Panel13/ReleasedSongs/List/Content/Row0/Title"), "Night Drive");
    }
    ProductionSlot empty;
    empty.OpenSongList();
    ASSERT_TRUE(empty.d.Visible("Panel9/SongList/Empty"));
    EXPECT_EQ(empty.d.Text("Panel9/SongList/Empty/Line"), "No songs yet. Your first hit starts here.");

    // Every language's line names that language's captions of the tab and the card.
    for (const char* code : {"en", "ru", "pt", "es"}) {
        std::ifstream in(std::string(ASSETS_DIR) + "/lang/" + code + ".json");
        const nlohmann::json table = nlohmann::json::parse(in);
        const std::string line = table.at("NoDraftsSongsOut");
        EXPECT_NE(line.find(table.at("TabMusic").get<std::string>()), std::string::npos) << code;
        EXPECT_NE(line.find(table.at("ReleasedSongs").get<std::string>()), std::string::npos) << code;
    }
}

}  // namespace
