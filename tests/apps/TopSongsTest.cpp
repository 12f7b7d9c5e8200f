// The top-songs widget: today's five most streamed songs with their all-time streams, the
// latest single and album, and what it says with nothing out.
#include <gtest/gtest.h>

#include "apps/TopSongsManager.h"
#include "core/AlbumDataManager.h"
#include "core/ReleasesDatabase.h"
#include "platform/ui/Ui.h"
#include "support/Records.h"
#include "support/TestGame.h"

namespace {

// Today's streams and the all-time total are set apart because the widget ranks by the first and
// prints the second. An album name in place of the default makes the song a track, which the
// latest single passes over.
SongReleased Song(const std::string& name, std::int64_t today, std::int64_t total, DateTime date = DateTime(2024, 1, 1),
                  const std::string& album = "%singlestatus%") {
    SongReleased s = records::Released({.name = name, .date = date, .album = album});
    s.TotalDayStreams = today;
    s.TotalStreams = total;
    return s;
}

// The status text decides whether the album counts as out. The release date is set apart from the
// date text in the constructor, and the tests expect the former on screen.
AlbumData Album(const std::string& name, const std::string& status, DateTime date) {
    AlbumData a(Text(name), Text("01.01.2024"), List<Text>::New(), List<Text>::New(), List<Text>::New(), Text(status), Text::Empty(),
                {0, 0, 0});
    a.ReleaseDate = date;
    a.CoverName = Text("null");
    return a;
}

// The pointers are null until Show has run and point into the scene held by u, so they are good
// only as long as the fixture lives.
struct Widget {
    TestGame t;
    ui::Ui u{t.game()};
    TopSongsManager* w = nullptr;
    ui::Node* rows = nullptr;
    ui::Node* card = nullptr;
    ui::Text *single = nullptr, *singleDate = nullptr, *album = nullptr, *albumDate = nullptr;

    // Tables are saved first and the card is switched on last. In between it stays inactive,
    // because the component is added before its container, template and labels are assigned. The
    // tests read the result right after this returns, without a tick.
    void Show(std::vector<SongReleased> songs, std::vector<AlbumData> albums) {
        t.game().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs)));
        t.game().Get<AlbumDataManager>().Save(Array<AlbumData>(std::move(albums)));
        auto scope = u.Building();
        card = &u.SceneRoot().AddChild("Widget");
        card->SetActive(false);
        w = &card->Add<TopSongsManager>();
        rows = &card->AddChild("Rows");
        w->contentContainer = rows;
        // The template must give each row the two names, Place and Line, that Lines reads back.
        w->rowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
            ui::Node& row = parent.AddChild(name);
            row.AddChild("Place").Add<ui::Text>();
            row.AddChild("Line").Add<ui::Text>();
            return row;
        };
        // The same label is handed to the widget to fill and kept in the fixture to read.
        const auto text = [this](const char* name) { return &card->AddChild(name).Add<ui::Text>(); };
        w->lastReleaseNameText = single = text("Single");
        w->lastReleaseDateText = singleDate = text("SingleDate");
        w->lastReleaseNameText2 = album = text("Album");
        w->lastReleaseDateText2 = albumDate = text("AlbumDate");
        w->CoverSingle = &card->AddChild("CoverSingle").Add<ui::Image>();
        w->CoverAlbum = &card->AddChild("CoverAlbum").Add<ui::Image>();
        card->SetActive(true);
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& r : rows->Children())
            out.push_back(r->At("Place").Require<ui::Text>().GetText() + " " + r->At("Line").Require<ui::Text>().GetText());
        return out;
    }
};

// The expected row text in full, markup included: the name, then the streams smaller and in grey.
// A change to the widget's markup must be repeated here.
std::string Line(const std::string& name, const std::string& streams) {
    return name + "   <font=\"Montserrat-SemiBold SDF2\"><size=68%><color=#B3B3B3><voffset=+0.07em>" + streams + "</voffset></size></color>";
}

TEST(TopSongs, TodaysStreamsRankTheRowsWhichShowAllTimeStreams) {
    Widget f;
    // B leads with 900, A and C tie at 500 and keep their table order, then come E with 20 and D
    // with 10. The printed totals follow their own rule: 45300 gives 45.3K, 45000 drops its zero,
    // and 123456 gives 123K.
    f.Show({Song("Evergreen", 0, 2345678), Song("A", 500, 45000), Song("B", 900, 45300), Song("C", 500, 123456), Song("D", 10, 999),
            Song("E", 20, 0)},
           {});
    // Evergreen has the most streams of all, none of them today: it drops out of the five.
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{"1 " + Line("B", "45.3K"), "2 " + Line("A", "45K"), "3 " + Line("C", "123K"),
                                                    "4 " + Line("E", "0"), "5 " + Line("D", "999")}));
    // The log carries the full figure, not the shortened one.
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "SongName: B / Streams: 45300"));
}

TEST(TopSongs, TheLatestSingleAndReleasedAlbumWithTheirDates) {
    Widget f;
    // Track has the newest date of the songs but belongs to Record, so it is no candidate for the
    // latest single. Unfinished is the newer album but is not released.
    f.Show({Song("Early", 0, 0, DateTime(2024, 3, 1)), Song("Twin A", 0, 0, DateTime(2024, 5, 2)), Song("Twin B", 0, 0, DateTime(2024, 5, 2)),
            Song("Track", 0, 0, DateTime(2024, 9, 9), "Record")},
           {Album("Record", "Released", DateTime(2024, 4, 4)), Album("Unfinished", "Not released", DateTime(2025, 1, 1))});
    EXPECT_EQ(f.single->GetText(), "Twin A");  // two of the same date: the earlier in the table
    EXPECT_EQ(f.singleDate->GetText(), "Single • 02.05.2024");
    EXPECT_EQ(f.album->GetText(), "Record");  // an album still in the making never shows
    EXPECT_EQ(f.albumDate->GetText(), "Album • 04.04.2024");
}

TEST(TopSongs, NothingOutShowsDashesAndSaysWhy) {
    Widget f;
    // Empty tables are really saved here, so the lists are present with nothing in them.
    f.Show({}, {});
    EXPECT_TRUE(f.Lines().empty());
    for (ui::Text* t : {f.single, f.singleDate, f.album, f.albumDate}) EXPECT_EQ(t->GetText(), "—");
    EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "No songs found in the database."));
    EXPECT_TRUE(f.t.log().Has(LogLevel::Warning, "No albums found in the database."));

    Widget g;
    // Both tables hold an entry, yet neither qualifies: the song is a track and the album is
    // unreleased. The warnings therefore differ from those for empty tables.
    g.Show({Song("Track", 1, 1, DateTime(2024, 1, 1), "Record")}, {Album("Record", "Not released", DateTime(2024, 1, 1))});
    EXPECT_EQ(g.single->GetText(), "—");
    EXPECT_TRUE(g.t.log().Has(LogLevel::Warning, "No single songs found in the database."));
    EXPECT_TRUE(g.t.log().Has(LogLevel::Warning, "No released albums found in the database."));
}

}  // namespace
