// The album screens as a player uses them: making an album, the album list and its released
// grid, and the track-list editor — the release-button rule, moves, renaming, the counted
// delete and the add-songs panel.
#include <gtest/gtest.h>

#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/Panels.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "releases/AlbumListManager.h"
#include "support/AlbumPanels.h"
#include "support/Records.h"

namespace {

using panels::kAlbumEditor, panels::kAlbumList, panels::kNewAlbum;

// The default album is the marker a draft carries while it belongs to no album. The add-songs
// panel offers such drafts, and removing a song or deleting its album writes the marker back.
SongData Song(const std::string& name, const std::string& album = "%singlestatus%", float prePromo = 0) {
    SongData s = records::Drafted({.name = name, .genre = "Drill", .theme = "Money", .album = album});
    s.PrePromo = prePromo;
    return s;
}

// The genre and theme differ from those of Song above, so a value appended to an album shows which
// record it was taken from. An empty link means the single is on no album.
SongReleased Single(const std::string& name, DateTime date, const std::string& linked = "") {
    SongReleased r = records::Released({.name = name, .genre = "Rock", .theme = "Party", .date = date, .feat1 = "Mira Vale"});
    r.SingleInALB = Text(linked);
    return r;
}

// ---------------------------------------------------------------- the new-album screen

struct NewAlbum : AlbumPanels {
    NewAlbum() {
        // The stored album must be there before the screen is shown and a title is typed, as the
        // checks compare against it.
        SaveAlbums({Making("Night Drive")});
        Show(kNewAlbum);
    }
    void Confirm(const std::string& typed) {
        d.Type("Panel35/NewAlbum/TitleCard/TitleInput", typed);
        d.Press("Panel35/NewAlbum/Create");
    }
    // The flash is seen in the colour of the placeholder, not of the typed text.
    ui::Color Prompt() { return d.ColorOf("Panel35/NewAlbum/TitleCard/TitleInput/Placeholder"); }
};

TEST(NewAlbumScreen, RefusalsFlashOrShowWhyAndWriteNothing) {
    struct Case {
        const char* typed;
        const char* notice;  // none: the prompt flashes
    };
    // Blank input counts as empty because the title is trimmed first. Empty titles make the prompt
    // flash, while a taken or invalid one shows its own notice and leaves the prompt alone.
    for (const Case c : {Case{"", nullptr}, Case{"   ", nullptr}, Case{"Night Drive", "AlbumTitleExists"},
                         Case{"Night <b>Drive</b>", "AlbumTitleInvalid"}}) {
        SCOPED_TRACE(c.typed);
        // A new screen for each case, so a notice or a fade still running cannot carry over into
        // the next one.
        NewAlbum s;
        // The whole file is compared byte for byte, so even saving the same albums with any
        // changed byte would count as a write.
        const auto before = s.t.ReadFile("albumData1.dat");
        s.Confirm(c.typed);
        EXPECT_TRUE(s.d.Visible("Panel35"));
        EXPECT_EQ(s.t.ReadFile("albumData1.dat"), before);
        if (c.notice) {
            const std::string notice = std::string("Panel35/NewAlbum/") + c.notice;
            EXPECT_TRUE(s.d.Visible(notice));
            // The notice lasts three seconds: still there after 2.9, gone after 3.1.
            s.d.Wait(2.9f);
            EXPECT_TRUE(s.d.Visible(notice));
            s.d.Wait(0.2f);
            EXPECT_FALSE(s.d.Visible(notice));
            EXPECT_EQ(s.Prompt(), (ui::Color{0.588f, 0.588f, 0.588f, 1}));
        } else {
            // Dark red at once, fading back to grey over ten seconds.
            EXPECT_EQ(s.Prompt(), (ui::Color{0.588f, 0, 0, 1}));
            EXPECT_EQ(s.d.Text("Panel35/NewAlbum/TitleCard/TitleInput/Text"), "");
            // Halfway through the fade green has climbed from 0 to about 0.588 / 2 = 0.294. The
            // bounds leave room for the size of a frame. Another 5.1 seconds pass the end, where
            // the colour must be exactly grey again.
            s.d.Wait(5);
            EXPECT_GT(s.Prompt().g, 0.2f);
            EXPECT_LT(s.Prompt().g, 0.4f);
            s.d.Wait(5.1f);
            EXPECT_EQ(s.Prompt(), (ui::Color{0.588f, 0.588f, 0.588f, 1}));
            EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "Color Updated"));
        }
    }
}

// Titles are compared by exact letters, so "night drive" may stand beside the stored "Night
// Drive". The path runs from the typed text through the saved record to the row on the list.
TEST(NewAlbumScreen, ATitleDifferingOnlyInCaseIsANewAlbumAtTheEnd) {
    NewAlbum s;
    s.Confirm("  night drive ");
    const auto albums = s.Albums();
    ASSERT_EQ(albums.size(), 2u);
    const AlbumData& made = albums[1];
    EXPECT_EQ(made.albumName, "night drive");  // trimmed
    EXPECT_EQ(made.createDate, "31.12.2025");
    EXPECT_EQ(made.releasedStatus, "Not released");
    // The track list exists and is empty, unlike the missing list of an old record.
    EXPECT_EQ(made.songNames.Count(), 0);
    EXPECT_EQ(made.CollaborateStatus, "");
    EXPECT_EQ(made.PrePromoPoints, (Array<std::int32_t>{0, 0, 0, 0}));
    // Back on the list, last among the albums in the making.
    s.d.Tick();
    EXPECT_FALSE(s.d.Visible("Panel35"));
    ASSERT_TRUE(s.d.Visible("Panel34"));
    EXPECT_EQ(s.Text("Panel34/AlbumList/List/Content/Making/Row1/Title"), "night drive");
    EXPECT_EQ(s.Text("Panel34/AlbumList/List/Content/Making/Row1/Line"), "Album • 0 tracks • 31.12.2025");
    // The title field starts empty the next time.
    s.Show(kNewAlbum);
    EXPECT_EQ(s.d.Text("Panel35/NewAlbum/TitleCard/TitleInput/Text"), "");
}

// ---------------------------------------------------------------- the album list

TEST(AlbumListScreen, AlbumsInTheMakingOpenTheirEditorAndReleasedOnesShowNewestFirst) {
    AlbumPanels s;
    AlbumData old = AlbumPanels::Making("Debut", {"a", "b", "c"});
    old.releasedStatus = Text("Released");
    old.ReleaseDate = DateTime(2023, 5, 2);
    AlbumData recent = AlbumPanels::Making("Second", {"d", "e", "f"});
    recent.releasedStatus = Text("Released");
    recent.ReleaseDate = DateTime(2025, 1, 9);
    recent.CoverName = Text("cover_1");
    imaging::Image red;
    red.width = red.height = 8;
    // Eight by eight pixels make 64, each pushed as four bytes: red, green, blue and alpha.
    for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
    // The photo and its folder must exist before the list opens, as the tiles look up their cover
    // by the stored name "cover_1" with ".jpg" added.
    std::filesystem::create_directories(s.g().PhotosDir());
    s.t.WriteFile("Photos/cover_1.jpg", imaging::EncodeJpeg(red, 90).Value());
    s.SaveAlbums({old, AlbumPanels::Making("Tapes", {"x", "y"}), recent, AlbumPanels::Making("Demos")});
    s.OpenList();

    const std::string list = "Panel34/AlbumList/List/Content/";
    EXPECT_EQ(s.Text(list + "Making/Row0/Title"), "Tapes");
    EXPECT_EQ(s.Text(list + "Making/Row0/Line"), "Album • 2 tracks • 01.03.2024");
    EXPECT_EQ(s.Text(list + "Making/Row1/Title"), "Demos");
    EXPECT_FALSE(s.d.Visible(list + "Empty"));
    EXPECT_EQ(s.Text(list + "Released/Tile0/Name"), "Second");
    EXPECT_EQ(s.Text(list + "Released/Tile0/Year"), "2025");
    EXPECT_EQ(s.Text(list + "Released/Tile1/Name"), "Debut");
    // A stored cover replaces the placeholder a frame after its tile is made; "null" keeps it.
    ui::Image& cover = s.d.Node(list + "Released/Tile0/Cover").Require<ui::Image>();
    s.d.Tick();
    EXPECT_EQ(cover.GetSource(), ui::Image::Source::Photo);
    EXPECT_FALSE(s.d.Visible(list + "Released/Tile0/Cover/Initials"));
    EXPECT_EQ(s.d.Node(list + "Released/Tile1/Cover").Require<ui::Image>().GetSource(), ui::Image::Source::Color);
    EXPECT_EQ(s.Text(list + "Released/Tile1/Cover/Initials"), "D");

    // The row tells the editor which album to show through the stored selection, so the name is
    // checked there as well as in the editor's title.
    s.d.Press(list + "Making/Row1");
    EXPECT_EQ(hand_over::kSelectedAlbumName.Read(s.g().Prefs()), "Demos");
    EXPECT_FALSE(s.d.Visible("Panel34"));
    ASSERT_TRUE(s.d.Visible("Panel36"));
    EXPECT_EQ(s.Text(s.Editor("Header/TitleDisplay/Title")), "Demos");
}

// ---------------------------------------------------------------- the track-list editor

// An album of two songs and a linked single, a song and a single to add, and another album.
struct Tapes : AlbumPanels {
    Tapes() {
        // Both sides of each link agree at the start: a draft names its album and the album lists
        // the draft, and the linked single names "Tapes" in the same way. The two different
        // PrePromo values matter when the album is deleted.
        AddDrafts({Song("Intro", "Tapes", 40), Song("Night Bus", "Tapes", 99), Song("Loose"), Song("Elsewhere", "Demos")});
        SaveReleases({Single("Summer", DateTime(2025, 6, 1), "Tapes"), Single("Winter", DateTime(2025, 1, 1))});
        SaveAlbums({Making("Tapes", {"Intro", "Night Bus", "Summer"}), Making("Demos", {"Elsewhere"})});
    }
    std::string ReleaseButton() { return Editor("Actions/Release"); }
    // The add-songs panel on a tab, a row pressed, the panel closed.
    void Toggle(const char* tab, const std::string& row) {
        d.Press(Editor("Actions/Add"));
        d.Press(Editor("AddSongs/Card/Tabs/") + tab);
        d.Press(Editor("AddSongs/Card/List/Content/") + row);
        d.Press(Editor("AddSongs/Card/Close"));
        d.Tick();
    }
};

TEST(AlbumEditorScreen, ReleaseNeedsThreeTracksAddedThroughTheAddSongsPanel) {
    Tapes s;
    s.OpenEditor("Tapes");
    EXPECT_EQ(s.Tracks(), (std::vector<std::string>{"1. Intro", "2. Night Bus", "3. Summer"}));
    EXPECT_EQ(s.Text(s.Editor("Tracks/Content/Track1/Line")), "Vera Nova");
    // Three is enough, and the linked single counts as one of them.
    EXPECT_TRUE(s.Interactable(s.ReleaseButton()));
    EXPECT_EQ(s.Text(s.ReleaseButton() + "/Label"), "RELEASE");

    // The songs tab: singles and this album's songs, highlighted when in the album; a song of
    // another album is not offered.
    s.d.Press(s.Editor("Actions/Add"));
    ASSERT_TRUE(s.d.Visible(s.Editor("AddSongs")));
    const std::string rows = s.Editor("AddSongs/Card/List/Content/");
    // Rows follow the stored order of the drafts, with "Intro" at 0, "Night Bus" at 1 and "Loose"
    // at 2. "Elsewhere" belongs to "Demos", so there is no fourth row.
    EXPECT_EQ(s.Text(rows + "Row1/Title"), "Night Bus");
    EXPECT_EQ(s.d.ColorOf(rows + "Row1"), (ui::Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(s.Text(rows + "Row2/Title"), "Loose");
    EXPECT_FALSE(s.d.Exists(rows + "Row3"));
    // The row is highlighted, so the press removes the song. The draft returns to the single
    // marker at once, while the track list and the button are checked after the panel has closed.
    s.d.Press(rows + "Row1");
    EXPECT_EQ(s.d.ColorOf(rows + "Row1"), (ui::Color{36 / 255.0f, 36 / 255.0f, 36 / 255.0f, 1}));
    EXPECT_EQ(s.Draft("Night Bus")->albumStatus, "%singlestatus%");
    s.d.Press(s.Editor("AddSongs/Card/Close"));
    s.d.Tick();
    EXPECT_FALSE(s.d.Visible(s.Editor("AddSongs")));
    EXPECT_EQ(s.Tracks(), (std::vector<std::string>{"1. Intro", "2. Summer"}));
    EXPECT_FALSE(s.Interactable(s.ReleaseButton()));
    EXPECT_EQ(s.Text(s.ReleaseButton() + "/Label"), "RELEASE (Min 3 songs)");
    // Showing the editor again works the button out anew from the stored album and must reach the
    // same answer. A button switched on by default here would allow a release with two tracks.
    s.Show(kAlbumEditor);
    EXPECT_FALSE(s.Interactable(s.ReleaseButton()));

    // A third: the button comes on as the panel closes, and stays on when shown again.
    s.Toggle("Songs", "Row2");
    EXPECT_EQ(s.Tracks(), (std::vector<std::string>{"1. Intro", "2. Summer", "3. Loose"}));
    EXPECT_TRUE(s.Interactable(s.ReleaseButton()));
    EXPECT_EQ(s.Text(s.ReleaseButton() + "/Label"), "RELEASE");
    const auto tapes = s.Album("Tapes");
    // Index 3, though "Loose" is the third track: the album began with three genres, and removing
    // "Night Bus" took its name but left its genre. Genres therefore cannot be matched to tracks
    // by position.
    EXPECT_EQ(tapes->songGenres[3], "Drill");  // the song's own genre and theme, appended
    EXPECT_EQ(tapes->songThemes[3], "Money");
    s.Show(kAlbumEditor);
    EXPECT_TRUE(s.Interactable(s.ReleaseButton()));
}

TEST(AlbumEditorScreen, SinglesToggleInAndOutWithTheirLinks) {
    Tapes s;
    s.OpenEditor("Tapes");
    s.d.Press(s.Editor("Actions/Add"));
    s.d.Press(s.Editor("AddSongs/Card/Tabs/Singles"));
    const std::string rows = s.Editor("AddSongs/Card/List/Content/");
    EXPECT_EQ(s.Text(rows + "Row0/Title"), "Summer");  // this album's, newest first
    EXPECT_TRUE(s.d.Visible(rows + "Row0/Mark"));
    EXPECT_EQ(s.Text(rows + "Row1/Title"), "Winter");
    EXPECT_FALSE(s.d.Visible(rows + "Row1/Mark"));
    // The open tab is fully opaque and the other one half transparent.
    EXPECT_EQ(s.d.ColorOf(s.Editor("AddSongs/Card/Tabs/Singles")).a, 1.0f);
    EXPECT_EQ(s.d.ColorOf(s.Editor("AddSongs/Card/Tabs/Songs")).a, 0.5f);

    // Pressing a row writes to two tables, the single's link in the releases and the name in the
    // album's track list. Both have to change together, or the single would be offered as free
    // while still being a track.
    s.d.Press(rows + "Row1");
    EXPECT_EQ(s.Release("Winter")->SingleInALB, "Tapes");
    EXPECT_TRUE(s.d.Visible(rows + "Row1/Mark"));
    s.d.Press(rows + "Row0");
    EXPECT_EQ(s.Release("Summer")->SingleInALB, "");
    // The row stays in place and loses its highlight. The tab does not sort or filter itself again
    // under the player's finger.
    EXPECT_EQ(s.d.ColorOf(rows + "Row0"), (ui::Color{36 / 255.0f, 36 / 255.0f, 36 / 255.0f, 1}));
    const auto tapes = s.Album("Tapes");
    // "Winter" was appended after "Summer", and "Summer" was then taken out of the middle. The
    // others keep their order.
    EXPECT_EQ(tapes->songNames, (List<Text>{"Intro", "Night Bus", "Winter"}));
    // The genre of "Winter" lies at index 3 while its name is at index 2, as removing "Summer"
    // left the genre list alone.
    EXPECT_EQ(tapes->songGenres[3], "Rock");  // the single's own
}

TEST(AlbumEditorScreen, MovesAtBothEndsChangeNothingAndOneInsideSwapsAndRenumbers) {
    Tapes s;
    s.OpenEditor("Tapes");
    // The bytes of the album table prove that a refused move saves nothing, beyond the rows on
    // screen looking the same. Track rows are numbered from 1, so Track1 is the first and Track3
    // the last.
    const auto before = s.t.ReadFile("albumData1.dat");
    s.d.Press(s.Editor("Tracks/Content/Track1/Up"));
    s.d.Press(s.Editor("Tracks/Content/Track3/Down"));
    s.d.Tick();
    EXPECT_EQ(s.t.ReadFile("albumData1.dat"), before);
    EXPECT_EQ(s.Tracks(), (std::vector<std::string>{"1. Intro", "2. Night Bus", "3. Summer"}));

    // The second track goes up one place: "Night Bus" and "Intro" swap, and their numbers are
    // written anew so that the labels still read 1, 2, 3.
    s.d.Press(s.Editor("Tracks/Content/Track2/Up"));
    s.d.Tick();
    EXPECT_EQ(s.Tracks(), (std::vector<std::string>{"1. Night Bus", "2. Intro", "3. Summer"}));
    EXPECT_EQ(s.Album("Tapes")->songNames, (List<Text>{"Night Bus", "Intro", "Summer"}));
    EXPECT_EQ(s.Album("Tapes")->songGenres.Count(), 3);
    // The linked single's artist line comes from the release: the artist and its feat.
    EXPECT_EQ(s.Text(s.Editor("Tracks/Content/Track3/Line")), "Vera Nova, Mira Vale");
}

TEST(AlbumEditorScreen, TheRefillRunsOnceAMoveHoweverOftenTheEditorWasShown) {
    Tapes s;
    s.OpenEditor("Tapes");
    // Showing a panel that is already open must not subscribe it again. Each extra subscription
    // would fill the track list once more after every move.
    for (int k = 0; k < 3; ++k) s.Show(kAlbumEditor);
    s.panel(kAlbumEditor).SetActive(false);
    // Hiding the editor removes its subscription completely, which the zero shows. A count still
    // above zero would mean that repeated showing had piled up subscriptions.
    EXPECT_EQ(AlbumListManager::Shared(s.g()).Subscribers(), 0u);
    s.Show(kAlbumEditor);
    EXPECT_EQ(AlbumListManager::Shared(s.g()).Subscribers(), 1u);
    // The list manager's refill is counted by the lines in the log whose text is exactly
    // "POPULATE".
    const auto fills = [&s] {
        std::size_t n = 0;
        for (const auto& line : s.t.log().Lines()) n += line.text == "POPULATE" ? 1 : 0;
        return n;
    };
    const std::size_t before = fills();
    s.d.Press(s.Editor("Tracks/Content/Track2/Up"));
    // One move, one refill, and it happens within the press itself: no frame passes before the
    // count.
    EXPECT_EQ(fills(), before + 1);
}

TEST(AlbumEditorScreen, ARefusedRenameChangesNothingButClosesTheEditor) {
    struct Case {
        const char* typed;
        const char* why;  // none: the album's own title, which needs no word
    };
    // The last case is the album's own title. It counts as no change, not as a title already
    // taken, so the editor closes without a notice.
    for (const Case c : {Case{"  ", "A title cannot be empty"}, Case{"Demos", "An album with this title already exists"},
                         Case{"Tapes>", "A title cannot contain < or > or control characters"}, Case{"Tapes", nullptr}}) {
        SCOPED_TRACE(c.typed);
        Tapes s;
        s.OpenEditor("Tapes");
        // A rename writes to the songs as well as to the albums, so both files must stay the same
        // when it is refused.
        const auto albums = s.t.ReadFile("albumData1.dat"), songs = s.t.ReadFile("songsData1.dat");
        s.d.Press(s.Editor("Header/TitleDisplay/Rename"));
        ASSERT_TRUE(s.d.Visible(s.Editor("Header/TitleEditor")));
        s.d.Type(s.Editor("Header/TitleEditor/Input"), c.typed);
        s.d.Press(s.Editor("Header/TitleEditor/Apply"));
        EXPECT_FALSE(s.d.Visible(s.Editor("Header/TitleEditor")));
        EXPECT_EQ(s.Text(s.Editor("Header/TitleDisplay/Title")), "Tapes");
        EXPECT_EQ(s.t.ReadFile("albumData1.dat"), albums);
        EXPECT_EQ(s.t.ReadFile("songsData1.dat"), songs);
        // The notice depends on there being a reason, while the title editor closes in all four
        // cases.
        EXPECT_EQ(s.d.Visible(s.Editor("RenameNotice")), c.why != nullptr);
        if (c.why) {
            EXPECT_EQ(s.Text(s.Editor("RenameNotice/Text")), c.why);
        }
    }
}

TEST(AlbumEditorScreen, ARenameCarriesTheSongsAndTheLinkedSingles) {
    Tapes s;
    s.OpenEditor("Tapes");
    s.d.Press(s.Editor("Header/TitleDisplay/Rename"));
    // The dot and digit are part of the title and stay. The number handling for track labels has
    // no say here.
    s.d.Type(s.Editor("Header/TitleEditor/Input"), "Tapes Vol. 1");
    s.d.Press(s.Editor("Header/TitleEditor/Apply"));

    EXPECT_EQ(s.Text(s.Editor("Header/TitleDisplay/Title")), "Tapes Vol. 1");
    // The stored selection has to follow the rename, or it would name an album that is no longer
    // in the table.
    EXPECT_EQ(hand_over::kSelectedAlbumName.Read(s.g().Prefs()), "Tapes Vol. 1");
    EXPECT_FALSE(s.Album("Tapes"));
    EXPECT_EQ(s.Album("Tapes Vol. 1")->songNames, (List<Text>{"Intro", "Night Bus", "Summer"}));
    EXPECT_EQ(s.Draft("Intro")->albumStatus, "Tapes Vol. 1");
    EXPECT_EQ(s.Draft("Night Bus")->albumStatus, "Tapes Vol. 1");
    // Just the drafts of the renamed album change. A song of "Demos" and a free single keep what
    // they had.
    EXPECT_EQ(s.Draft("Elsewhere")->albumStatus, "Demos");
    EXPECT_EQ(s.Release("Summer")->SingleInALB, "Tapes Vol. 1");  // still on the album
    EXPECT_EQ(s.Release("Winter")->SingleInALB, "");
    // A move after the rename lands on the renamed album.
    s.d.Press(s.Editor("Tracks/Content/Track2/Up"));
    EXPECT_EQ(s.Album("Tapes Vol. 1")->songNames, (List<Text>{"Night Bus", "Intro", "Summer"}));
    s.panel(kAlbumEditor).SetActive(false);
    s.OpenList();
    EXPECT_EQ(s.Text("Panel34/AlbumList/List/Content/Making/Row0/Title"), "Tapes Vol. 1");
}

TEST(AlbumEditorScreen, TheDeleteCountsThreePressesStartsAgainWhenShownAndFreesTheSongsOnTheFourth) {
    Tapes s;
    s.OpenEditor("Tapes");
    const std::string del = s.Editor("Delete");
    EXPECT_EQ(s.Text(del), "DELETE THIS ALBUM");
    s.d.Press(del);
    s.d.Press(del);
    EXPECT_EQ(s.Text(del), "For sure? (2/3)");
    // Two presses are followed by showing the editor again, which sets the count back to none. The
    // next three labels start from 1/3, so earlier presses cannot add up to a deletion later.
    s.Show(kAlbumEditor);
    EXPECT_EQ(s.Text(del), "DELETE THIS ALBUM");
    for (const char* label : {"For sure? (1/3)", "For sure? (2/3)", "For sure? (3/3)"}) {
        s.d.Press(del);
        EXPECT_EQ(s.Text(del), label);
    }
    // The third press still only asks. The album must exist here, as the fourth press is the one
    // that deletes it.
    ASSERT_TRUE(s.Album("Tapes"));
    s.d.Press(del);

    EXPECT_FALSE(s.Album("Tapes"));
    EXPECT_TRUE(s.Album("Demos"));
    // Both songs become free singles, but their PrePromo values part ways: 40 is set to 0 and 99
    // is kept. Code that clears the value for every freed song would fail on "Night Bus".
    const auto intro = s.Draft("Intro"), bus = s.Draft("Night Bus");
    EXPECT_EQ(intro->albumStatus, "%singlestatus%");
    EXPECT_EQ(intro->PrePromo, 0.0f);   // 40 goes
    EXPECT_EQ(bus->albumStatus, "%singlestatus%");
    EXPECT_EQ(bus->PrePromo, 99.0f);    // a viral short video's mark stays
    // The single loses its link too. Otherwise it would point to a deleted album and no longer be
    // offered to another one.
    EXPECT_EQ(s.Release("Summer")->SingleInALB, "");
    EXPECT_FALSE(s.d.Visible("Panel36"));
    EXPECT_TRUE(s.d.Visible("Panel34"));
}

}  // namespace
