// The album popup on the song and remix workbenches: a single joins an album being assembled
// and becomes a single again, with the bench's buttons relabelled and its promotion reset.
#include <gtest/gtest.h>

#include "core/HandOver.h"
#include "core/Panels.h"
#include "platform/ui/Ui.h"
#include "support/AlbumPanels.h"
#include "support/Records.h"

namespace {

// Runs the album popup on the song and remix workbenches by pressing its buttons, then checks both
// the labels on screen and the saved tables. The bench turns a panel number into a root path, so
// the same steps serve both screens. Each test saves its drafts and albums first, then opens the
// bench on a song and presses the album button.
struct Bench : AlbumPanels {
    std::string root;
    // Any panel other than the song workbench gets the remix paths.
    explicit Bench(int panel) : root(panel == panels::kSongWorkbench ? "Panel11/Workbench/" : "Panel20/RemixBench/") {}
    void Open(const std::string& song, int panel) {
        // Written before the panel is shown, since this preference is the only way the song's name
        // reaches the bench.
        hand_over::kSelectedSongName.Write(g().Prefs(), song);
        Show(panel);
    }
    std::string At(const std::string& path) { return root + path; }
};

TEST(AlbumPicker, ASingleJoinsAnAlbumAndBecomesASingleAgain) {
    struct Case {
        int panel;
        std::string title;
        float prePromo, afterJoining;
    };
    // The colour tag is part of the title, so the draft and the album track must both match this
    // whole text.
    const std::string remix = "Night Drive<color=#D1E8FF> (Remix)</color>";
    // Promotion of 40 is reset on joining while 120 is kept. The remix row repeats the first case
    // on the other panel.
    for (const Case& c : {Case{panels::kSongWorkbench, "Neon", 40, 0}, Case{panels::kSongWorkbench, "Neon", 120, 120},
                          Case{panels::kRemixWorkbench, remix, 40, 0}}) {
        // The promotion value is included because two cases share the title "Neon".
        SCOPED_TRACE(c.title + " " + std::to_string(c.prePromo));
        Bench b(c.panel);
        SongData song = records::Drafted({.name = c.title, .genre = "Drill", .theme = "Money",
                                          .remixed = c.panel == panels::kRemixWorkbench ? "true" : "false"});
        song.PrePromo = c.prePromo;
        b.AddDrafts({song});
        // The released original that the remix title refers to; it is present in the other cases
        // as well.
        b.SaveReleases({records::Released({.name = "Night Drive", .remixed = "Remixed"})});
        b.SaveAlbums({AlbumPanels::Making("Tapes", {"Intro"}), AlbumPanels::Making("Demos")});
        // What the song list's scene-based open leaves behind names another song.
        hand_over::kSelectedSongGenre.Write(b.g().Prefs(), "Stale");
        hand_over::kSelectedSongTheme.Write(b.g().Prefs(), "Stale");
        b.Open(c.title, c.panel);
        ASSERT_EQ(b.Text(b.At("Actions/Album/Label")), "ADD TO ALBUM");

        b.d.Press(b.At("Actions/Album"));
        ASSERT_TRUE(b.d.Visible(b.At("AlbumsList")));
        const std::string rows = b.At("AlbumsList/Card/List/Content/");
        EXPECT_EQ(b.Text(rows + "Row0/Title"), "Tapes");
        EXPECT_EQ(b.Text(rows + "Row0/Line"), "Album • 1 tracks • 01.03.2024");
        EXPECT_EQ(b.Text(rows + "Row1/Title"), "Demos");
        b.d.Press(rows + "Row0");

        EXPECT_FALSE(b.d.Visible(b.At("AlbumsList")));
        const auto tapes = b.Album("Tapes");
        // The new track goes to the end, so index 1 below is its place in the genre and theme
        // lists too.
        EXPECT_EQ(tapes->songNames, (List<Text>{"Intro", Text(c.title)}));
        EXPECT_EQ(tapes->songGenres[1], "Drill");  // the song's own, not the stale preferences
        EXPECT_EQ(tapes->songThemes[1], "Money");
        EXPECT_EQ(b.Draft(c.title)->albumStatus, "Tapes");
        EXPECT_EQ(b.Draft(c.title)->PrePromo, c.afterJoining);
        // A track of an album cannot be released alone, so the button is disabled as well as
        // relabelled.
        EXPECT_FALSE(b.Interactable(b.At("Actions/Release")));
        EXPECT_EQ(b.Text(b.At("Actions/Release/Label")), "RELEASE (not a single)");
        EXPECT_EQ(b.Text(b.At("Actions/Album/Label")), "CONVERT TO SINGLE");

        // The popup of a track offers one row: back to a single.
        b.d.Press(b.At("Actions/Album"));
        EXPECT_EQ(b.Text(b.At("AlbumsList/Card/List/Content/Convert/Title")), "CONVERT TO SINGLE");
        EXPECT_EQ(b.Text(b.At("AlbumsList/Card/List/Content/Convert/Line")), "Tapes");
        b.d.Press(b.At("AlbumsList/Card/List/Content/Convert"));
        EXPECT_EQ(b.Album("Tapes")->songNames, (List<Text>{"Intro"}));
        // The stored mark of a song that belongs to no album.
        EXPECT_EQ(b.Draft(c.title)->albumStatus, "%singlestatus%");
        // Leaving the album does not give promotion back: the song that began at 40 stays at 0.
        EXPECT_EQ(b.Draft(c.title)->PrePromo, c.afterJoining);
        EXPECT_TRUE(b.Interactable(b.At("Actions/Release")));
        EXPECT_EQ(b.Text(b.At("Actions/Release/Label")), "RELEASE");
        EXPECT_EQ(b.Text(b.At("Actions/Album/Label")), "ADD TO ALBUM");
    }
}

TEST(AlbumPicker, WithNoAlbumInTheMakingTheSinglesPopupIsEmpty) {
    Bench b(panels::kSongWorkbench);
    b.AddDrafts({records::Drafted({.name = "Neon"})});
    AlbumData out = AlbumPanels::Making("Debut", {"a", "b", "c"});
    // Three tracks and a released status: the popup offers only albums still being made, so this
    // one must not appear.
    out.releasedStatus = Text("Released");
    b.SaveAlbums({out});
    b.Open("Neon", panels::kSongWorkbench);
    b.d.Press(b.At("Actions/Album"));
    // Checked along with the empty notice, so neither a stray row nor a blank card would pass.
    EXPECT_EQ(b.d.Node(b.At("AlbumsList/Card/List/Content")).ChildCount(), 0u);
    EXPECT_TRUE(b.d.Visible(b.At("AlbumsList/Card/Empty")));
    b.u.Back();  // Esc closes the popup before the bench
    EXPECT_FALSE(b.d.Visible(b.At("AlbumsList")));
    // One Back closes one layer, so the workbench must still be showing.
    EXPECT_TRUE(b.d.Visible("Panel11"));
}

}  // namespace
