// The custom pack's editor from the main menu as a player uses it: an artist's profile with its
// rename and fee, the new-artist form, the delete mode with its marks, and a new game that
// starts from the edited pack.
#include <gtest/gtest.h>

#include "core/ArtistsDatabase.h"
#include "platform/ui/Ui.h"
#include "shell/MenuManager.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

Array<ArtistData> Roster(std::vector<ArtistData> rows) { return Array<ArtistData>(std::move(rows)); }

struct Editor {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    explicit Editor(std::vector<ArtistData> pack) {
        t.game().Get<ArtistsCustomPack>().SaveArtists(Roster(std::move(pack)));
        scenes::StartGame(u, 0);
        d.Tick(3);
        d.Press("OpenSettings");
        d.Press("Settings/Links/OpenCustomPack");
    }
    Array<ArtistData> PackNow() { return t.game().Get<ArtistsCustomPack>().LoadArtists(); }
    std::vector<unsigned char> PackBytes() { return t.ReadFile("ArtistCustomPack.dat"); }
    static std::string Row(int k) { return "CustomPack/List/Content/Artist" + std::to_string(k); }
    std::string Name(int k) { return d.Text(Row(k) + "/Name"); }
    void Rename(std::string_view to) {
        d.Press("CustomPack/Profile/Card/NameLine/Edit");
        d.Type("CustomPack/Profile/Card/NameLine/Editor/Input", to);
        d.Press("CustomPack/Profile/Card/NameLine/Editor/Apply");
    }
    bool Marked(int k) { return d.Visible(Row(k) + "/Mark"); }
    std::string Count() { return d.Text("CustomPack/DeleteMenu/Count"); }
};

}  // namespace

TEST(ArtistPackEditor, TheProfileRenamesAndRepricesAndEveryChangeIsSaved) {
    Editor e({{Text("Zed"), 7000, 90}, {Text("Ava"), 1500, 60}, {Text("Bo"), 20000, 55}});
    EXPECT_EQ(e.Name(0), "Ava");  // by name
    EXPECT_EQ(e.d.Text(Editor::Row(0) + "/Fee"), "$1,500");
    e.d.Press(Editor::Row(2));
    EXPECT_TRUE(e.d.Visible("CustomPack/Profile"));
    EXPECT_EQ(e.d.Text("CustomPack/Profile/Card/NameLine/Value"), "Zed");
    EXPECT_EQ(e.d.Text("CustomPack/Profile/Card/FeeLine/Value"), "$7,000");
    EXPECT_FALSE(e.d.Visible("CustomPack/Profile/Card/NameLine/Editor"));

    e.Rename("  Kai Storm ");
    EXPECT_EQ(e.d.Text("CustomPack/Profile/Card/NameLine/Value"), "Kai Storm");
    EXPECT_TRUE(e.d.Visible("CustomPack/Profile/Card/NameLine/Edit"));
    EXPECT_FALSE(e.d.Visible("CustomPack/Profile/Card/NameLine/Editor"));
    EXPECT_EQ(e.PackNow()[0], ArtistData(Text("Kai Storm"), 7000, 90));  // in place, the order kept

    // Refused, silently: a taken name, its own, a blank one and one holding markup.
    const auto saved = e.PackBytes();
    for (std::string_view to : {"Bo", "Kai Storm", "   ", "<b>Kai</b>"}) {
        e.Rename(to);
        EXPECT_EQ(e.d.Text("CustomPack/Profile/Card/NameLine/Value"), "Kai Storm") << to;
        EXPECT_EQ(e.PackBytes(), saved) << to;
    }
    // The editor opens again on the name as it stands.
    e.d.Press("CustomPack/Profile/Card/NameLine/Edit");
    EXPECT_EQ(e.d.Text("CustomPack/Profile/Card/NameLine/Editor/Input/Text"), "Kai Storm");

    // The fee: letters are dropped as typed, an emptied input shows "0", and the fee is clamped.
    e.d.Press("CustomPack/Profile/Card/FeeLine/Edit");
    EXPECT_EQ(e.d.Text("CustomPack/Profile/Card/FeeLine/Editor/Input/Text"), "7 000");
    auto& fee = e.d.Node("CustomPack/Profile/Card/FeeLine/Editor/Input").Require<ui::InputField>();
    fee.UserEdit("12ab3");
    EXPECT_EQ(fee.GetText(), "123");
    fee.UserEdit("");
    EXPECT_EQ(fee.GetText(), "0");
    fee.UserEdit("5000000");
    EXPECT_EQ(fee.GetText(), "5 000 000");
    e.d.Press("CustomPack/Profile/Card/FeeLine/Editor/Apply");
    EXPECT_EQ(e.d.Text("CustomPack/Profile/Card/FeeLine/Value"), "$1,000,000");
    EXPECT_EQ(e.PackNow()[0], ArtistData(Text("Kai Storm"), 1000000, 90));

    e.d.Press("CustomPack/Profile/Back");
    EXPECT_FALSE(e.d.Visible("CustomPack/Profile"));
    EXPECT_EQ(e.Name(2), "Kai Storm");
    EXPECT_EQ(e.d.Text(Editor::Row(2) + "/Fee"), "$1,000,000");
}

TEST(ArtistPackEditor, NewArtistsJoinTheEndAndASharedNameIsDeletedWhole) {
    Editor e({{Text("Ava"), 1500, 60}, {Text("Bo"), 20000, 55}});
    e.d.Press("CustomPack/Menu/New");
    EXPECT_EQ(e.d.Text("CustomPack/NewArtist/Name/Input/Text"), "");
    EXPECT_EQ(e.d.Text("CustomPack/NewArtist/Fee/Input/Text"), "1 000");

    // An empty name flashes its placeholder from red back to grey, and nothing is added.
    const auto saved = e.PackBytes();
    const ui::Color grey = e.d.ColorOf("CustomPack/NewArtist/Name/Input/Placeholder");
    e.d.Press("CustomPack/NewArtist/Add");
    e.d.Tick();
    EXPECT_GT(e.d.ColorOf("CustomPack/NewArtist/Name/Input/Placeholder").r, e.d.ColorOf("CustomPack/NewArtist/Name/Input/Placeholder").g);
    e.d.Wait(0.6f);
    EXPECT_EQ(e.d.ColorOf("CustomPack/NewArtist/Name/Input/Placeholder"), grey);
    e.d.Type("CustomPack/NewArtist/Name/Input", "<Ava>");  // markup: refused
    e.d.Press("CustomPack/NewArtist/Add");
    EXPECT_EQ(e.PackBytes(), saved);
    EXPECT_TRUE(e.d.Visible("CustomPack/NewArtist"));

    e.d.Type("CustomPack/NewArtist/Name/Input", " Ava ");
    e.d.Type("CustomPack/NewArtist/Fee/Input", "50");
    e.t.random().Int(72);
    e.d.Press("CustomPack/NewArtist/Add");
    EXPECT_FALSE(e.d.Visible("CustomPack/NewArtist"));
    Array<ArtistData> pack = e.PackNow();
    ASSERT_EQ(pack.Length(), 3u);
    EXPECT_EQ(pack[2], ArtistData(Text("Ava"), 100, 72));
    EXPECT_EQ(e.Name(0), "Ava");
    EXPECT_EQ(e.Name(1), "Ava");
    EXPECT_EQ(e.Name(2), "Bo");

    // Deleting either Ava on her profile deletes both.
    e.d.Press(Editor::Row(1));
    e.d.Press("CustomPack/Profile/Delete");
    EXPECT_FALSE(e.d.Visible("CustomPack/Profile"));
    pack = e.PackNow();
    ASSERT_EQ(pack.Length(), 1u);
    EXPECT_EQ(pack[0], ArtistData(Text("Bo"), 20000, 55));
    EXPECT_EQ(e.Name(0), "Bo");
    EXPECT_FALSE(e.d.Exists(Editor::Row(1)));
}

TEST(ArtistPackEditor, TheDeleteModeMarksByNameAndMarkAllTurnsEveryMarkOnOrOff) {
    Editor e({{Text("Cy"), 300, 61}, {Text("Ava"), 100, 50}, {Text("Cy"), 900, 72}, {Text("Bo"), 200, 55}});
    e.d.Press("CustomPack/Menu/Delete");
    EXPECT_TRUE(e.d.Visible("CustomPack/DeleteMenu"));
    EXPECT_FALSE(e.d.Visible("CustomPack/Menu"));
    EXPECT_EQ(e.Count(), "0");

    e.d.Press(Editor::Row(2));  // one Cy marks both
    EXPECT_TRUE(e.Marked(2));
    EXPECT_TRUE(e.Marked(3));
    EXPECT_FALSE(e.Marked(0));
    EXPECT_EQ(e.Count(), "2");
    e.d.Press("CustomPack/DeleteMenu/MarkAll");  // some marked: all are
    EXPECT_TRUE(e.t.log().Has(LogLevel::Info, "ArtistNamesDel.Count = 2 / SortArtists.Length = 4"));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(e.Marked(k)) << k;
    EXPECT_EQ(e.Count(), "4");
    e.d.Press("CustomPack/DeleteMenu/MarkAll");  // all marked: none are
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(e.Marked(k)) << k;
    EXPECT_EQ(e.Count(), "0");

    // Leaving without deleting, by Cancel or Esc, forgets the marks and stays on the page.
    for (bool esc : {false, true}) {
        e.d.Press(Editor::Row(0));
        if (esc) e.u.Back();
        else e.d.Press("CustomPack/DeleteMenu/Cancel");
        EXPECT_TRUE(e.d.Visible("CustomPack/Menu")) << esc;
        EXPECT_FALSE(e.d.Exists(Editor::Row(0) + "/Mark")) << esc;
        e.d.Press("CustomPack/Menu/Delete");
        EXPECT_FALSE(e.Marked(0)) << esc;
        EXPECT_EQ(e.Count(), "0") << esc;
    }

    e.d.Press(Editor::Row(0));  // Ava and the Cys go; Bo stays
    e.d.Press(Editor::Row(3));
    e.d.Press("CustomPack/DeleteMenu/Confirm");
    const Array<ArtistData> pack = e.PackNow();
    ASSERT_EQ(pack.Length(), 1u);
    EXPECT_EQ(pack[0], ArtistData(Text("Bo"), 200, 55));
    EXPECT_TRUE(e.d.Visible("CustomPack/Menu"));
    EXPECT_EQ(e.Name(0), "Bo");
}

// The new-game setup copies the pack as the editor left it: names, fees and order, with
// friendships of its own, and the pack file untouched. An emptied pack gives an empty roster;
// only a pack that cannot be read leaves the slot to the built-in artists.
TEST(ArtistPackEditor, ANewGameStartsFromTheEditedPack) {
    enum Case { kEdited, kEmptied, kDamaged };
    for (Case c : {kEdited, kEmptied, kDamaged}) {
        SCOPED_TRACE(static_cast<int>(c));
        Editor e({{Text("Ava"), 1500, 60}, {Text("Bo"), 20000, 55}, {Text("Cy"), 300, 61}});
        if (c == kDamaged) {
            e.t.WriteFile("ArtistCustomPack.dat", {0x00, 0x01, 0x02});
        } else {
            e.d.Press(Editor::Row(1));
            e.Rename("Bea");
            e.d.Press("CustomPack/Profile/Back");
            e.d.Press("CustomPack/Menu/Delete");
            if (c == kEmptied) e.d.Press("CustomPack/DeleteMenu/MarkAll");
            else e.d.Press(Editor::Row(0));  // Ava
            e.d.Press("CustomPack/DeleteMenu/Confirm");
        }
        const auto packBytes = e.PackBytes();
        e.d.Press("CustomPack/Header/Back");
        e.d.Press("Settings/Header/Back");

        e.d.Press("Home/Play");
        e.d.Press("Slots/Slot2");
        e.d.Tick();
        e.d.Type("Identity/StageName/Input", "Vera");
        e.d.Type("Identity/FullName/Input", "Vera Nova");
        e.d.Type("Identity/Country/Input", "Norway");
        e.d.Press("Identity/Next");
        e.d.Reveal("Choices/Pack/Next");
        e.d.Press("Choices/Pack/Next");  // the custom pack
        if (c == kEdited) e.t.random().Int(50).Int(68);
        e.d.Node("Canvas").Require<MenuManager>().StartNewGame();
        EXPECT_EQ(e.PackBytes(), packBytes);
        if (c == kDamaged) {
            EXPECT_FALSE(e.t.Exists("ArtistData2.dat"));
            continue;
        }
        e.t.game().Prefs().SetInt("save", 2);
        const Array<ArtistData> roster = e.t.game().Get<ArtistsDatabase>().LoadArtists();
        if (c == kEmptied) {
            EXPECT_EQ(roster.Length(), 0u);
        } else {
            ASSERT_EQ(roster.Length(), 2u);
            EXPECT_EQ(roster[0], ArtistData(Text("Bea"), 20000, 50));
            EXPECT_EQ(roster[1], ArtistData(Text("Cy"), 300, 68));
        }
    }
}
