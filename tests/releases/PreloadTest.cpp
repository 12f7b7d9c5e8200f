// The phone scene's preload and the release catalogue lists: what each list holds and in
// which order, the rows added while the scene is open, the cover refreshes, and the registry
// that dies with the scene.
#include <gtest/gtest.h>

#include <array>

#include "core/AlbumDataManager.h"
#include "core/ReleasesDatabase.h"
#include "core/Today.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "releases/PreloadManager.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using catalogue::Entry;

// Each test saves a songs table and an albums table, opens a scene with a preload component in it
// and lets one frame pass; that frame fills the seven lists, which the tests then read as title,
// subtitle and cover entries. Reading before the first tick is too early. The add and refresh
// operations are static and reach the open scene's lists through the Game they are given, so they
// need no handle to the component. Today is pinned to 10 June 2024, which makes "released" and
// "not yet released" fixed facts for the dates used below.
const DateTime kToday(2024, 6, 10);

// The track count decides the kind of release: the tests below expect 8 tracks to read as an EP
// and 9 as an album. Tracks are named after the album, "Eight T1" to "Eight T8".
AlbumData Album(const std::string& name, int tracks, DateTime date, const std::string& status = "Released", const std::string& cover = "null") {
    std::vector<Text> names;
    for (int k = 0; k < tracks; ++k) names.push_back(Text(name + " T" + std::to_string(k + 1)));
    AlbumData a(Text(name), Text("01.01.2024"), List<Text>::FromVector(names), List<Text>::New(), List<Text>::New(), Text(status),
                Text::Empty(), {0, 0, 0});
    // The date text passed to the constructor is the same for every album here; this typed date is
    // the one that varies from test to test.
    a.ReleaseDate = date;
    a.CoverName = Text(cover);
    return a;
}

// The default album value marks the song as a single. Passing an album's name instead makes it a
// track of that album, which then gets no row of its own.
SongReleased Single(const std::string& name, DateTime date, const std::string& cover = "null", const std::string& album = "%singlestatus%") {
    SongReleased s = records::Released({.name = name, .date = date, .album = album});
    s.CoverName = Text(cover);
    return s;
}

// A phone scene's worth of catalogue: the seven lists, each a scroll column with its row
// template, filled by a preload component on the first frame.
struct Catalogue {
    // Declaration order matters: the Ui is built on the game and the driver on the Ui, and
    // destruction runs the other way round.
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    PreloadManager* preload = nullptr;
    ui::Node* overlay = nullptr;

    // Both tables are saved before the component exists, so its first frame finds them. The lists
    // are filled by the caller's next tick, not when this returns.
    void Open(std::vector<SongReleased> songs, std::vector<AlbumData> albums) {
        Game& g = t.game();
        SetToday(g, kToday);
        g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs)));
        g.Get<AlbumDataManager>().Save(Array<AlbumData>(std::move(albums)));
        auto scope = u.Building();
        ui::Node& root = u.SceneRoot();
        overlay = &root.AddChild("Overlay");
        // Hidden at first, so a test that finds it active when Open returns has seen the preload
        // show it.
        overlay->SetActive(false);
        preload = &root.AddChild("Preload").Add<PreloadManager>();
        preload->LoadScene = overlay;
        // The child names are a contract: tests look up paths such as "Row1/Cover". The 100 high
        // row matches the list's rowHeight below.
        preload->Prefabs = [](ui::Node& parent, const std::string& name) -> ui::Node& {
            ui::Node& row = parent.AddChild(name);
            row.SetSizeDelta({600, 100});
            row.AddChild("Title").Add<ui::Text>();
            row.AddChild("Subtitle").Add<ui::Text>();
            row.AddChild("Cover").Add<ui::Image>();
            return row;
        };
        for (int k = 0; k < catalogue::kLists; ++k) {
            ui::Node& view = root.AddChild("List" + std::to_string(k));
            view.Place({0.5f, 0.5f}, {0, 0}, {600, 1000});
            auto& scroll = view.Add<ui::ScrollRect>();
            ui::Node& content = view.AddChild("Content");
            content.SetAnchors({0, 1}, {1, 1});
            content.SetPivot({0.5f, 1});
            content.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical).controlChildWidth = true;
            // At 100 a row, the 1000 high view has room for ten rows, so the few rows made in
            // these tests all fit without scrolling.
            content.Add<ui::VirtualList>().rowHeight = 100;
            scroll.content = &content;
            preload->Contents[static_cast<std::size_t>(k)] = &content;
        }
    }
    // Dereferences what ListSt returns, which is null when no scene is open, so call it only while
    // the scene lives. The last test asks ListSt directly for that reason.
    const std::vector<Entry>& List(int k) { return PreloadManager::ListSt(t.game(), k)->Entries(); }
    std::vector<std::string> Titles(int k) {
        std::vector<std::string> out;
        for (const auto& e : List(k)) out.push_back(e.title.ToString());
        return out;
    }
};

// Entries are compared whole, so leaving the cover at "null" also asserts that the row has no
// cover.
Entry Row(const std::string& title, const std::string& subtitle, const std::string& cover = "null") { return {Text(title), subtitle, Text(cover)}; }

TEST(Preload, EmptyTablesGiveSevenEmptyListsAndTheOverlayGoes) {
    Catalogue c;
    c.Open({}, {});
    EXPECT_TRUE(c.overlay->ActiveSelf());  // from the scene's creation
    c.d.Tick();
    EXPECT_FALSE(c.overlay->ActiveSelf());
    for (int k = 0; k < catalogue::kLists; ++k) EXPECT_TRUE(c.List(k).empty()) << k;
    EXPECT_TRUE(c.t.log().Has(LogLevel::Info, "releases.count = 0"));
}

// An EP of 8 tracks and a full album of 9, out the same year as a single: each list holds what
// it should, with its own subtitle form, newest first.
TEST(Preload, EachListTakesItsReleasesWithItsSubtitles) {
    Catalogue c;
    // "Track of EP" belongs to "Eight", so no list below shows it; the EP's row stands for it.
    c.Open({Single("Solo", DateTime(2024, 6, 1)), Single("Track of EP", DateTime(2024, 5, 1), "null", "Eight")},
           {Album("Eight", 8, DateTime(2024, 5, 1)), Album("Nine", 9, DateTime(2023, 4, 1)), Album("Draft", 12, DateTime(2022, 1, 1), "Not released")});
    c.d.Tick();
    // Singles and EPs together: 1 June comes before 1 May. "Nine" is one track too long for this
    // list and goes to list 1.
    EXPECT_EQ(c.List(0), (std::vector<Entry>{Row("Solo", "2024 • Single"), Row("Eight", "2024 • EP")}));
    // "Draft" has 12 tracks and a past date, yet it is absent: its status keeps it out.
    EXPECT_EQ(c.List(1), (std::vector<Entry>{Row("Nine", "2023 • Album")}));
    EXPECT_EQ(c.List(2), (std::vector<Entry>{Row("Solo", "2024")}));
    EXPECT_EQ(c.List(3), (std::vector<Entry>{Row("Eight", "2024"), Row("Nine", "2023")}));
    EXPECT_EQ(c.List(4), (std::vector<Entry>{Row("Solo", "2024 • Single"), Row("Eight", "2024 • EP"), Row("Nine", "2023 • Album")}));
    EXPECT_EQ(c.List(5), (std::vector<Entry>{Row("Solo", "2024")}));
    // The same releases as list 3, but with the kind written before the year.
    EXPECT_EQ(c.List(6), (std::vector<Entry>{Row("Eight", "EP • 2024"), Row("Nine", "Album • 2023")}));
    EXPECT_TRUE(c.t.log().Has(LogLevel::Info, "releases.count = 2"));
}

TEST(Preload, TodayIsOutTomorrowIsNotAndASingleGoesAboveAnAlbumOfItsDate) {
    Catalogue c;
    // "Next Week" has the status "Released" by default, so its date of 17 June alone keeps it out.
    c.Open({Single("Tomorrow", kToday.AddDays(1)), Single("Today", kToday), Single("Older", DateTime(2024, 1, 1))},
           {Album("Same Day", 4, kToday), Album("Next Week", 4, kToday.AddDays(7))});
    c.d.Tick();
    // "Today" and "Same Day" share 10 June, and the tie goes to the single. "Same Day" is in this
    // list because 4 tracks make an EP.
    EXPECT_EQ(c.Titles(0), (std::vector<std::string>{"Today", "Same Day", "Older"}));
    EXPECT_EQ(c.Titles(4), (std::vector<std::string>{"Today", "Same Day", "Older"}));
    EXPECT_EQ(c.Titles(3), (std::vector<std::string>{"Same Day"}));
}

// Added rows go on top in call order, without the date tie rule of the preload: "Small", added
// after "New" on the same date, ends above it in list 0.
TEST(Preload, ReleasesOfTheDayGoOnTopOfTheirListsWithTheAddedForms) {
    Catalogue c;
    c.Open({Single("Older", DateTime(2024, 1, 1))}, {Album("Big", 10, DateTime(2023, 1, 1))});
    c.d.Tick();
    Game& g = c.t.game();
    PreloadManager::AddSinglePrefab(g, Single("New", kToday));
    PreloadManager::AddAlbumPrefab(g, Album("Small", 5, kToday));
    // With 12 tracks this goes to list 1, while the 5 tracks of "Small" put it in list 0. Both
    // enter lists 3 and 6.
    PreloadManager::AddAlbumPrefab(g, Album("Long", 12, kToday));
    EXPECT_EQ(c.List(0), (std::vector<Entry>{Row("Small", "2024 • EP"), Row("New", "2024 • Single"), Row("Older", "2024 • Single")}));
    EXPECT_EQ(c.List(1), (std::vector<Entry>{Row("Long", "2024 • Album"), Row("Big", "2023 • Album")}));
    EXPECT_EQ(c.List(2), (std::vector<Entry>{Row("New", "2024"), Row("Older", "2024")}));
    EXPECT_EQ(c.List(3), (std::vector<Entry>{Row("Long", "2024"), Row("Small", "2024"), Row("Big", "2023")}));
    // The added album rows of list 6 read as list 4's, unlike the preloaded ones.
    EXPECT_EQ(c.List(6), (std::vector<Entry>{Row("Long", "2024 • Album"), Row("Small", "2024 • EP"), Row("Big", "Album • 2023")}));
}

TEST(Preload, ACoverRefreshReachesTheRowsOfThatReleaseOnly) {
    Catalogue c;
    // A single that shares its name with an album.
    c.Open({Single("Twin", DateTime(2024, 3, 1))}, {Album("Twin", 4, DateTime(2024, 2, 1)), Album("Full", 9, DateTime(2024, 1, 1))});
    c.d.Tick();
    Game& g = c.t.game();
    // Matching by title alone would also change the EP "Twin" in list 0, whose cover must stay
    // "null".
    PreloadManager::UpdateCoverPrefab(g, Single("Twin", DateTime(2024, 3, 1), "single-cover"));
    EXPECT_EQ(c.List(0), (std::vector<Entry>{Row("Twin", "2024 • Single", "single-cover"), Row("Twin", "2024 • EP")}));
    EXPECT_EQ(c.List(2), (std::vector<Entry>{Row("Twin", "2024", "single-cover")}));
    EXPECT_EQ(c.List(3)[0].cover, "null");  // an album list: the single is not on it

    PreloadManager::UpdateCoverPrefabALB(g, Album("Full", 9, DateTime(2024, 1, 1), "Released", "album-cover"));
    // These are the lists that take a 9 track album; list 0 has singles and EPs, and lists 2 and 5
    // have singles.
    for (int k : {1, 3, 4, 6})
        for (const auto& e : c.List(k))
            if (e.title == "Full") {
                EXPECT_EQ(e.cover, "album-cover") << k;
            }
}

TEST(Preload, ANullCoverLoadsNothingAndAMissingPhotoKeepsThePicture) {
    Catalogue c;
    c.Open({Single("Bare", DateTime(2024, 3, 1)), Single("Missing", DateTime(2024, 2, 1), "20240101000000_1")}, {});
    c.d.Tick(2);
    // Looks at the row nodes and their pictures rather than the entries. In list 2, newest first,
    // Row0 is "Bare" (1 March) and Row1 is "Missing" (1 February).
    ui::Node& list = c.d.Node("List2/Content");
    ui::Node* bare = list.Child("Row0");
    // Fatal on purpose, since the next line dereferences the pointer.
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->At("Cover").Require<ui::Image>().GetSource(), ui::Image::Source::Color);
    // A cover that names no stored photo is reported by the gallery and the row keeps its picture.
    EXPECT_EQ(list.At("Row1/Cover").Require<ui::Image>().GetSource(), ui::Image::Source::Color);
    EXPECT_TRUE(c.t.log().HasContaining(LogLevel::Error, "Photo not found"));
}

TEST(Preload, WithNoSceneOpenTheOperationsDoNothing) {
    TestGame t;
    Game& g = t.game();
    PreloadManager::AddSinglePrefab(g, Single("New", kToday));
    PreloadManager::AddAlbumPrefab(g, Album("A", 3, kToday));
    PreloadManager::UpdateCoverPrefab(g, Single("New", kToday, "x"));
    // Checked after the calls, so it also shows that none of them created a list.
    for (int k = 0; k < catalogue::kLists; ++k) EXPECT_EQ(PreloadManager::ListSt(g, k), nullptr);

    // A scene that is gone leaves no list behind.
    Catalogue c;
    c.Open({}, {});
    c.d.Tick();
    // Without this, a null after the scene change would prove nothing, as the list might never
    // have been registered.
    ASSERT_NE(PreloadManager::ListSt(c.t.game(), 0), nullptr);
    c.u.RegisterScene(5, [](ui::Node&) {});
    c.u.LoadScene(5);
    c.d.Tick();
    EXPECT_EQ(PreloadManager::ListSt(c.t.game(), 0), nullptr);
    // Nothing to compare afterwards: the call passes by returning although its lists are gone.
    PreloadManager::AddSinglePrefab(c.t.game(), Single("Late", kToday));
}

}  // namespace
