// The main service's artist page as a player sees it: today's top songs and releases with their
// empty rows, the charts with the toggle and the marks, the bio, and the tint from the avatar.
#include <gtest/gtest.h>

#include "apps/SpotifyManager.h"
#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/AvatarData.h"
#include "core/GalleryManager.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "sim/Charts.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using namespace spotify_page;

// A new slot starts on the first Sunday of 2023.
const DateTime kFirstDay(2023, 1, 1);
// Both paths end in a slash, so a node's name is appended to them directly.
const std::string kPage = "Phone/Screen/Soundtide/Artist/Content/";
const std::string kChart = "Phone/Screen/SoundtideCharts/";

// The two figures go into the first of four slots, with the total at ten times today's. A row that
// ranks by today's streams but prints the total is told apart this way: 1234 today shows as
// 12,340. The default date is the day before the slot starts, so the song is already out, and the
// default album text marks it as a single.
SongReleased Song(const std::string& name, std::int64_t today, DateTime date = kFirstDay.AddDays(-1), const std::string& album = "%singlestatus%") {
    SongReleased s = records::Released({.name = name, .date = date, .album = album});
    s.DayStreams = Array<std::int64_t>{today, 0, 0, 0};
    s.TotalStreamsPlat = Array<std::int64_t>{today * 10, 0, 0, 0};
    return s;
}

// Tracks take their titles from names as far as it reaches, then fall back to the album's name and
// an index, such as "Nine 0". Those fallback titles match no stored song, so such an album streams
// nothing. The default date is 30 December 2022, which is where the year 2022 in the release rows
// comes from.
AlbumData Album(const std::string& name, int tracks, DateTime date = kFirstDay.AddDays(-2), std::vector<std::string> names = {}) {
    List<Text> songs = List<Text>::New();
    for (int k = 0; k < tracks; ++k) songs.Add(Text(k < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(k)] : name + " " + std::to_string(k)));
    AlbumData a(Text(name), Text("01.01.2022"), songs, List<Text>::New(), List<Text>::New(), Text("Released"), Text(""), {0, 0, 0, 0});
    a.ReleaseDate = date;
    a.StatusChart = Array<std::int32_t>{-1, -1, -1, -1};
    return a;
}

// The members are built in the order they stand: the Ui needs the game, and the driver needs the
// Ui. Reordering them would hand out references to things not built yet.
struct Page {
    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};
    // Everything is stored before the scene starts, because the page is checked as it first opens.
    // An empty list is not saved at all, which leaves the new slot's own tables. The callback runs
    // after songs and albums are in, so it can still change what they stored. Then the phone tab
    // and the app's icon are pressed as a player would press them.
    Page(std::vector<SongReleased> songs = {}, std::vector<AlbumData> albums = {}, std::function<void(Game&)> before = nullptr) {
        auto& profile = t.game().Get<PlayerProfileDB>();
        profile.Name = Text("Nova");
        profile.Save();
        if (!songs.empty()) t.game().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs)));
        if (!albums.empty()) t.game().Get<AlbumDataManager>().Save(Array<AlbumData>(std::move(albums)));
        if (before) before(t.game());
        scenes::StartGame(u, 1);
        d.Tick(2);
        d.Press("Tab3");
        d.Tick(30);
        d.Press("Phone/Screen/Home/Apps/Soundtide");
        d.Tick();
    }
    // Each child of the list becomes one string, its named texts joined by " | ", so a whole list
    // compares in one check with places, order and row count included. The separator is added only
    // once the line holds something, so an empty first text would leave none behind it.
    std::vector<std::string> Rows(const std::string& list, std::initializer_list<const char*> texts) {
        std::vector<std::string> out;
        for (const auto& row : d.Node(list).Children()) {
            std::string line;
            for (const char* text : texts) line += (line.empty() ? "" : " | ") + row->At(text).Require<ui::Text>().GetText();
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> TopSongs() { return Rows(kPage + "TopSongs", {"Position", "Title", "Streams"}); }
    std::vector<std::string> TopReleases() { return Rows(kPage + "TopReleases", {"Title", "Subtitle"}); }
    std::vector<std::string> Chart() { return Rows(kChart + "List/Content", {"Place", "Name", "Artists"}); }
    // The lit mark of a chart row: its index among the four, or -1.
    int Lit(const std::string& row) {
        // A mark counts as lit at an alpha of exactly 1. A second lit mark turns the result into
        // 9, which matches no expected value, so a row with two marks fails as surely as one with
        // the wrong mark.
        int lit = -1;
        // The order is that of the status numbers stored with a song or album: 0 lights New, 1
        // Fell and 3 Rose in the tests below, so the result can be compared with the status
        // directly.
        static constexpr const char* kMarks[] = {"New", "Fell", "Same", "Rose"};
        for (int k = 0; k < 4; ++k)
            if (d.Node(kChart + "List/Content/" + row + "/" + kMarks[k]).Require<ui::Image>().GetColor().a == 1) lit = lit < 0 ? k : 9;
        return lit;
    }
};

// ---------------------------------------------------------------- top songs and releases

TEST(SpotifyPage, TopSongsKeepTheirPlacesAroundEmptyRows) {
    {
        Page p;
        EXPECT_TRUE(p.TopSongs().empty());  // nothing out: no rows, not even "—"
        EXPECT_EQ(p.TopReleases(), std::vector<std::string>(5, "— | —"));
    }
    {
        Page p({Song("Only", 1234)});
        // One song out is enough for the full five rows. Empty ones keep their number and show
        // dashes for title and streams.
        EXPECT_EQ(p.TopSongs(), (std::vector<std::string>{"1 | Only | 12,340", "2 | — | —", "3 | — | —", "4 | — | —", "5 | — | —"}));
    }
    {
        // No streams today anywhere: table order decides, and the song still to come leaves its place empty.
        Page p({Song("A", 0), Song("Soon", 0, kFirstDay.AddDays(3)), Song("B", 0), Song("C", 0)});
        EXPECT_EQ(p.TopSongs(), (std::vector<std::string>{"1 | A | 0", "2 | — | —", "3 | B | 0", "4 | C | 0", "5 | — | —"}));
    }
}

// A featured name goes in brackets after the title. When the first featured name is also the
// collaborator, the song belongs to that artist, and the player's own name, Nova, takes the
// bracket instead.
TEST(SpotifyPage, SongRowsNameTheFeatsOrTheLeadArtist) {
    struct Case {
        const char *feat1, *feat2, *collaborate, *title;
    } cases[] = {
        {"", "", "", "Song"},
        {"Kai", "", "", "Song (ft. Kai)"},
        {"Kai", "Mira", "", "Song (ft. Kai, Mira)"},
        {"Kai", "", "Kai", "Song (ft. Nova)"},  // another artist's song, the artist featured
    };
    // Songs are stored before the scene starts, so each case needs a page of its own.
    for (const Case& c : cases) {
        SongReleased s = Song("Song", 5);
        s.Feat1 = Text(c.feat1);
        s.Feat2 = Text(c.feat2);
        s.Collaborate = Text(c.collaborate);
        Page p({s});
        EXPECT_EQ(p.Rows(kPage + "TopSongs", {"Title"})[0], c.title) << c.feat1 << "/" << c.feat2 << "/" << c.collaborate;
    }
}

TEST(SpotifyPage, TopReleasesRankSinglesAndAlbumsByTodaysStreams) {
    // The EP's tracks stream 300 + 0 today; a track that no song bears counts nothing.
    std::vector<std::string> ep(8, "Ghost");
    // One track of the eight bears a stored song's name, and the other seven match none.
    ep[0] = "Track";
    // Late has the most streams today but comes out a day after the slot starts, so it must not
    // appear. Track belongs to Eight, so it adds to the album's sum and gets no row as a single.
    Page p({Song("Lead", 250), Song("Track", 300, kFirstDay.AddDays(-2), "Eight"), Song("Late", 900, kFirstDay.AddDays(1))},
           {Album("Eight", 8, kFirstDay.AddDays(-2), ep), Album("Nine", 9)});
    // Eight leads with 300 over Lead's 250, and Nine follows with 0. Eight tracks still read as an
    // EP, nine as an album.
    EXPECT_EQ(p.TopReleases(), (std::vector<std::string>{"Eight | 2022 • EP", "Lead | 2022 • Single", "Nine | 2022 • Album", "— | —", "— | —"}));
    // The count takes in Eight, Lead and Nine, not the two filler rows.
    EXPECT_TRUE(p.t.log().Has(LogLevel::Info, "childCount = 3"));
}

// ---------------------------------------------------------------- the charts

void Charted(Game& g) {
    // Slots count from zero and places from one, so slot 2 is place 3 and slot 16 is place 17. The
    // artist texts begin with a comma because they are joined on after the artist's own name:
    // "Nova" and ", Kai" make "Nova, Kai". The chart is loaded first so that the other slots keep
    // what they held, and saved so that the page finds the changes.
    auto& chart = g.Get<SpotChartDB>();
    chart.Load();
    chart.NameChart[2] = Text("Rising");
    chart.NameChart[16] = Text("Duet");
    chart.NameArtist[16] = Text(", Kai");
    chart.NameChart[41] = Text("Lost");  // no song of that name any more
    chart.NameChartALB[9] = Text("Nine");
    chart.NameArtistALB[9] = Text(", Mira");
    chart.Save();
}

TEST(SpotifyPage, TheChartsShowTheArtistsPlacesAndTheToggleSwitchesThem) {
    SongReleased rising = Song("Rising", 2'000'000);
    // Status 3 is expected to light Rose, and Duet's 1 below to light Fell.
    rising.StatusChart = Array<std::int32_t>{3, -1, -1, -1};
    SongReleased duet = Song("Duet", 1'000'000);
    duet.Feat1 = Text("Kai");
    duet.StatusChart = Array<std::int32_t>{1, -1, -1, -1};
    AlbumData nine = Album("Nine", 9);
    nine.StatusChart = Array<std::int32_t>{0, -1, -1, -1};
    Page p({rising, duet}, {nine}, Charted);

    p.d.Press("Phone/Screen/Soundtide/Artist/Content/Actions/Charts");
    p.d.Tick();
    EXPECT_TRUE(p.d.Visible("Phone/Screen/SoundtideCharts"));
    // Only the filled slots give rows, in order of place. Lost has no song behind it, so its
    // artists fall back to a dash and none of its marks lights.
    EXPECT_EQ(p.Chart(), (std::vector<std::string>{"3 | Rising | Nova", "17 | Duet | Nova, Kai", "42 | Lost | —"}));
    EXPECT_EQ(p.Lit("Place3"), 3);
    EXPECT_EQ(p.Lit("Place17"), 1);
    EXPECT_EQ(p.Lit("Place42"), -1);
    // The label names the chart that the next press brings, not the one on show.
    EXPECT_EQ(p.d.Text(kChart + "Strip/Toggle/Label"), "Albums");

    p.d.Press(kChart + "Strip/Toggle");
    EXPECT_EQ(p.Chart(), (std::vector<std::string>{"10 | Nine | Nova, Mira"}));
    EXPECT_EQ(p.Lit("Place10"), 0);
    EXPECT_EQ(p.d.Text(kChart + "Strip/Toggle/Label"), "Singles");
    EXPECT_TRUE(p.t.log().Has(LogLevel::Info, "status = 0"));

    p.d.Press(kChart + "Strip/Toggle");
    EXPECT_EQ(p.Chart().size(), 3u);
    EXPECT_EQ(p.d.Text(kChart + "Strip/Toggle/Label"), "Albums");

    // Back on the page and in again: the song chart, built afresh.
    p.d.Press(kChart + "Header/Back");
    p.d.Tick();
    EXPECT_TRUE(p.d.Visible("Phone/Screen/Soundtide"));
    // The rows are gone once the chart is left, so a later visit cannot add to old ones.
    EXPECT_EQ(p.d.Node(kChart + "List/Content").Children().size(), 0u);
}

// Kai is both featured and collaborator, so the row reads "Kai, Nova", the same swap that the song
// rows make with their bracket.
TEST(SpotifyPage, AFeaturedSongNamesTheLeadArtistFirstInTheChart) {
    SongReleased guest = Song("Guest", 2'000'000);
    guest.Feat1 = Text("Kai");
    guest.Collaborate = Text("Kai");
    Page p({guest}, {}, [](Game& g) {
        auto& chart = g.Get<SpotChartDB>();
        chart.Load();
        chart.NameChart[1] = Text("Guest");
        chart.NameChartALB[0] = Text("Gone");  // an album the table no longer holds
        chart.NameArtistALB[0] = Text(", Mira");
        chart.Save();
    });
    p.d.Press(kPage + "Actions/Charts");
    p.d.Tick(2);
    EXPECT_EQ(p.Chart(), (std::vector<std::string>{"2 | Guest | Kai, Nova"}));
    p.d.Press(kChart + "Strip/Toggle");
    // The artists stored in the slot, ", Mira", are not shown once the album itself cannot be
    // found.
    EXPECT_EQ(p.Chart(), (std::vector<std::string>{"1 | Gone | —"}));
    EXPECT_EQ(p.Lit("Place1"), -1);
}

// ---------------------------------------------------------------- listeners and the bio

TEST(SpotifyPage, FiguresAndTheBioShownAsTyped) {
    Page p({}, {}, [](Game& g) {
        auto& l = g.Get<SpotifyListenersDB>();
        l.AllListeners = 1234567;
        l.Subs = 4321;
        l.Save();
    });
    EXPECT_EQ(p.d.Text(kPage + "Banner/Listeners"), "1,234,567 Monthly listeners");
    EXPECT_EQ(p.d.Text(kPage + "About/Bio"), "No description about yourself? I guess you just want to remain a mystery to everyone :)");

    // The About block sits further down the page, so the page is scrolled before it is pressed.
    p.d.Wheel("Phone/Screen/Soundtide/Artist", -40);
    p.d.Press(kPage + "About");
    p.d.Tick();
    EXPECT_TRUE(p.d.Visible("Phone/Screen/SoundtideBio"));
    // The tags must come back letter for letter. With rich text on, the label would take them as
    // formatting, hence the check on the flag below.
    p.d.Type("Phone/Screen/SoundtideBio/Input", "<b>Loud</b> & <color=red>proud</color>");
    p.d.Press("Phone/Screen/SoundtideBio/Save");
    p.d.Tick();
    EXPECT_TRUE(p.d.Visible("Phone/Screen/Soundtide"));
    ui::Text& bio = p.d.Node(kPage + "About/Bio").Require<ui::Text>();
    EXPECT_EQ(bio.GetText(), "<b>Loud</b> & <color=red>proud</color>");
    EXPECT_FALSE(bio.RichText());
    EXPECT_TRUE(p.t.log().Has(LogLevel::Info, "SAVEDESC: <b>Loud</b> & <color=red>proud</color>"));

    // Emptied: stored as no bio, and the default text again.
    p.d.Wheel("Phone/Screen/Soundtide/Artist", -40);
    p.d.Press(kPage + "About");
    p.d.Tick();
    p.d.Type("Phone/Screen/SoundtideBio/Input", "");
    p.d.Press("Phone/Screen/SoundtideBio/Save");
    p.d.Tick();
    auto& stored = p.t.game().Get<SpotifyListenersDB>();
    // Reading the save again makes the next check about what was written, not about what is left
    // in memory. The emptied bio must be null there, not an empty text.
    stored.Load();
    EXPECT_TRUE(stored.SpotifyDesc.IsNull());
    EXPECT_EQ(p.d.Text(kPage + "About/Bio"), "No description about yourself? I guess you just want to remain a mystery to everyone :)");
}

// ---------------------------------------------------------------- the tint

imaging::Image Fixture() {
    // 5 x 4: with a step of 16 only pixels 0 and 16 count.
    imaging::Image img{5, 4, std::vector<std::uint8_t>(5 * 4 * 4, 200)};
    // The index counts pixels of four bytes, so pixel 16 starts at byte 64. Alpha stays at 200,
    // and the other pixels stay grey, so a wrong step would shift the average.
    const auto set = [&img](std::size_t i, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        img.pixels[i * 4] = r;
        img.pixels[i * 4 + 1] = g;
        img.pixels[i * 4 + 2] = b;
    };
    set(0, 255, 0, 0);
    set(16, 0, 0, 255);
    return img;
}

TEST(SpotifyPage, TheTintIsTheAvatarsAverageColourAndIsKept) {
    const auto average = AverageColor(Fixture(), 16);
    ASSERT_TRUE(average);
    // Red and blue are each 255 in one of the two pixels, so each averages 127.5 of 255, or 0.5.
    // The alpha of 200 plays no part, as the result is opaque.
    EXPECT_EQ(*average, (ui::Color{0.5f, 0, 0.5f, 1}));
    // An image without pixels and a step of zero both give no colour.
    EXPECT_FALSE(AverageColor(imaging::Image{}, 16));
    EXPECT_FALSE(AverageColor(Fixture(), 0));
    // 0.5 x 0.88 = 0.44 of 255 is 112.2: 0x70.
    EXPECT_EQ((*average * ui::Color{0.88f, 0.88f, 0.88f, 0.88f}).RgbDigits(), "700070");
    // 0.0392 x 255 is 9.996 and must become 0A, so channels are rounded, not cut. In the next line
    // a half goes up to 80, and values outside 0 to 1 are clamped to 00 and FF.
    EXPECT_EQ((ui::Color{1, 0.0392f, 0, 1}).RgbDigits(), "FF0A00");
    EXPECT_EQ((ui::Color{0.5f, -1, 2, 1}).RgbDigits(), "8000FF");
    EXPECT_EQ(ui::Color::FromRgbDigits("1fC7a3"), ui::Color::Rgb8(0x1F, 0xC7, 0xA3));
    // Refused are the empty text, five digits, seven digits, a letter that is no hex digit, and
    // six characters that begin with a hash sign.
    for (const char* bad : {"", "80808", "8080800", "80g080", "#80808"}) EXPECT_FALSE(ui::Color::FromRgbDigits(bad)) << bad;

    // The page's avatar: a stored photo, read back for its pixels.
    Page p({}, {}, [](Game& g) {
        auto& gallery = g.Get<GalleryManager>();
        gallery.Initialize();
        // PNG keeps pixels exactly, so the photo read back has the same average as the fixture.
        const auto png = imaging::EncodePng(Fixture());
        files::WriteAtomic(gallery.PhotoPath(Text("avatar")), png.Value());
        g.Get<AvatarDatabase>().AddAvatar(Text("Spotify"), Text("avatar"));
    });
    EXPECT_TRUE(p.t.log().Has(LogLevel::Info, "AvatarName: avatar"));
    auto& page = p.d.Node("Phone/Screen/Soundtide").Require<SpotifyManager>();
    page.ApplyBackground(*page.AvatarObject);
    EXPECT_EQ(p.t.game().Prefs().GetString("SpotifyColor1"), "700070");
    EXPECT_TRUE(p.t.log().Has(LogLevel::Info, "colorString = 700070"));
    // The factor applies to alpha too: 0.5 x 0.88 gives 0.44, and 1 x 0.88 gives 0.88.
    EXPECT_EQ(page.backgroundSpotify[0]->GetColor(), (ui::Color{0.44f, 0, 0.44f, 0.88f}));
}

TEST(SpotifyPage, AStoredTintColoursThePageAndABadOneIsReported) {
    Page p({}, {}, [](Game& g) { g.Prefs().SetString("SpotifyColor1", "FF0000"); });
    auto& page = p.d.Node("Phone/Screen/Soundtide").Require<SpotifyManager>();
    // The stored digits carry no alpha, so 0.88 is supplied, while red stays at 1 and is not
    // darkened a second time.
    EXPECT_EQ(page.backgroundSpotify[0]->GetColor(), (ui::Color{1, 0, 0, 0.88f}));
    EXPECT_EQ(page.backgroundSpotify[1]->GetColor(), (ui::Color{1, 0, 0, 0.88f}));

    // "red" is not six hex digits. The page reports it, and its background is the grey checked
    // below.
    Page q({}, {}, [](Game& g) { g.Prefs().SetString("SpotifyColor1", "red"); });
    EXPECT_TRUE(q.t.log().Has(LogLevel::Warning, "Could not convert the stored colour: red"));
    EXPECT_EQ(q.d.Node("Phone/Screen/Soundtide").Require<SpotifyManager>().backgroundSpotify[0]->GetColor(),
              (ui::Color{0.5f, 0.5f, 0.5f, 0.88f}));
}

}  // namespace
