// The custom pack's rules (typed fees, names, deletes by name, the artists a roster lacks), and
// the adder on the relations screen that brings the pack's artists into a running career.
#include <gtest/gtest.h>

#include "core/ArtistsDatabase.h"
#include "industry/ArtistPackManager.h"
#include "industry/FeatsFromArtists.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using Pack = ArtistPackManager;

Array<ArtistData> Roster(std::vector<ArtistData> rows) { return Array<ArtistData>(std::move(rows)); }

std::vector<std::string> Names(const Array<ArtistData>& rows) {
    std::vector<std::string> out;
    for (const auto& a : rows) out.push_back(a.artistName.ToString());
    return out;
}

}  // namespace

TEST(ArtistPack, TypedFeesAreClampedAndTheInputKeepsOnlyDigits) {
    const std::pair<const char*, std::optional<std::int64_t>> fees[] = {
        {"", std::nullopt}, {"0", 100}, {"50", 100}, {"100", 100}, {"101", 101}, {"1 500", 1500},
        {"1 000 000", 1000000}, {"5 000 000", 1000000}, {"99999999999999999999", 1000000}};
    for (auto [typed, fee] : fees) EXPECT_EQ(Pack::TypedFee(typed), fee) << typed;
    // What a fee input shows as the player types: digits in groups, "0" when none are left or
    // when they overflow a 64-bit fee.
    const std::pair<const char*, const char*> shown[] = {
        {"12ab3", "123"}, {"5000000", "5 000 000"}, {"", "0"}, {"abc", "0"}, {"99999999999999999999", "0"}};
    for (auto [typed, text] : shown) EXPECT_EQ(FeatsFromArtists::FeeText(typed), text) << typed;
}

TEST(ArtistPack, NamesAreTrimmedAndRefusedAsTitlesAre) {
    const Array<ArtistData> pack = Roster({{Text("Ava"), 1000, 60}, {Text("Bo"), 1000, 60}});
    const std::pair<const char*, std::optional<std::string>> renames[] = {
        {"Cy", "Cy"}, {"  Cy  ", "Cy"}, {"ava", "ava"},              // case counts: "ava" is free
        {"Bo", std::nullopt}, {"Ava", std::nullopt}, {" Ava ", std::nullopt},  // taken, its own included
        {"", std::nullopt}, {"   ", std::nullopt}, {"<b>Cy</b>", std::nullopt}, {"Cy >", std::nullopt}, {"C\ny", std::nullopt}};
    for (auto [typed, name] : renames) EXPECT_EQ(Pack::Rename(pack, typed), name) << typed;
    // A new artist may take a name the pack has; the rest of the rule stands.
    EXPECT_EQ(Pack::NewName(" Bo "), "Bo");
    EXPECT_EQ(Pack::NewName("<i>"), std::nullopt);
}

TEST(ArtistPack, DeletesGoByNameAndTheAdderListsOnlyWhatTheRosterLacks) {
    const Array<ArtistData> pack = Roster({{Text("Cy"), 300, 61}, {Text("Ava"), 100, 50}, {Text("Cy"), 900, 72}, {Text("Bo"), 200, 55}});
    EXPECT_EQ(Names(Pack::Without(pack, {"Cy"})), (std::vector<std::string>{"Ava", "Bo"}));
    EXPECT_EQ(Names(Pack::Without(pack, {})), (std::vector<std::string>{"Cy", "Ava", "Cy", "Bo"}));
    const auto missing = Pack::Missing(pack, Roster({{Text("Bo"), 1, 1}, {Text("cy"), 1, 1}}));
    ASSERT_EQ(missing.size(), 3u);  // by name, a shared name in pack order; "cy" is not "Cy"
    EXPECT_EQ(missing[0], ArtistData(Text("Ava"), 100, 50));
    EXPECT_EQ(missing[1], ArtistData(Text("Cy"), 300, 61));
    EXPECT_EQ(missing[2], ArtistData(Text("Cy"), 900, 72));
    EXPECT_TRUE(Pack::Missing(pack, pack).empty());
}

// ---------------------------------------------------------------- the adder

namespace {

struct Career {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    Career(std::vector<ArtistData> roster, std::vector<ArtistData> pack) {
        Game& g = t.game();
        g.Get<ArtistsDatabase>().SaveArtists(Roster(std::move(roster)));
        g.Get<ArtistsCustomPack>().SaveArtists(Roster(std::move(pack)));
        scenes::StartGame(u, 1);
        d.Tick(2);
        d.Press("Tab4");
        d.Reveal("Relations");
        d.Press("Relations");
        d.Press("Panel59/List/Header/FromPack");
    }
    Array<ArtistData> RosterNow() { return t.game().Get<ArtistsDatabase>().LoadArtists(); }
    std::string Row(int k) { return d.Text("Panel59/FromPack/List/Content/Artist" + std::to_string(k) + "/Name"); }
};

}  // namespace

TEST(ArtistPackAdder, AppendsTheSelectionInItsOrderAndListsWhatIsLeft) {
    Career c({{Text("Bo"), 5000, 85}}, {{Text("Zed"), 7000, 90}, {Text("Bo"), 1, 1}, {Text("Ava"), 3000, 95}, {Text("Max"), 400, 51}});
    EXPECT_EQ(c.Row(0), "Ava");
    EXPECT_EQ(c.Row(1), "Max");
    EXPECT_EQ(c.Row(2), "Zed");
    EXPECT_FALSE(c.d.Exists("Panel59/FromPack/List/Content/Artist3"));  // Bo is in the career already

    c.d.Press("Panel59/FromPack/List/Content/Artist2");  // Zed, then Ava; Max on and off again
    EXPECT_EQ(c.d.ColorOf("Panel59/FromPack/List/Content/Artist2"), (ui::Color{58 / 255.0f, 135 / 255.0f, 58 / 255.0f, 1}));
    c.d.Press("Panel59/FromPack/List/Content/Artist0");
    c.d.Press("Panel59/FromPack/List/Content/Artist1");
    EXPECT_EQ(c.d.Text("Panel59/FromPack/Menu/Count"), "3");
    c.d.Press("Panel59/FromPack/List/Content/Artist1");
    EXPECT_EQ(c.d.Text("Panel59/FromPack/Menu/Count"), "2");
    c.d.Press("Panel59/FromPack/Menu/Add");

    const Array<ArtistData> roster = c.RosterNow();
    ASSERT_EQ(roster.Length(), 3u);
    EXPECT_EQ(roster[0], ArtistData(Text("Bo"), 5000, 85));
    EXPECT_EQ(roster[1], ArtistData(Text("Zed"), 7000, 90));
    EXPECT_EQ(roster[2], ArtistData(Text("Ava"), 3000, 95));
    EXPECT_EQ(c.d.Text("Panel59/FromPack/Menu/Count"), "0");
    EXPECT_EQ(c.Row(0), "Max");
    EXPECT_FALSE(c.d.Exists("Panel59/FromPack/List/Content/Artist1"));

    // A second append with nothing chosen adds nothing.
    const auto before = c.t.ReadFile("ArtistData1.dat");
    c.d.Press("Panel59/FromPack/Menu/Add");
    EXPECT_EQ(c.t.ReadFile("ArtistData1.dat"), before);
    EXPECT_FALSE(c.d.Visible("Panel59/FromPack/Empty"));
    c.d.Press("Panel59/FromPack/List/Content/Artist0");  // Max: the pack is all in the career now
    c.d.Press("Panel59/FromPack/Menu/Add");
    EXPECT_EQ(c.RosterNow().Length(), 4u);
    EXPECT_TRUE(c.d.Visible("Panel59/FromPack/Empty"));

    // Back on the lists, the new friends are there, friendliest first.
    c.d.Press("Panel59/FromPack/Back");
    EXPECT_FALSE(c.d.Visible("Panel59/FromPack"));
    c.d.Press("Panel59/List/Tabs/Friends");
    EXPECT_EQ(c.d.Text("Panel59/List/Rows/Content/Row0/Name"), "Ava");
    EXPECT_EQ(c.d.Text("Panel59/List/Rows/Content/Row1/Name"), "Zed");
    EXPECT_EQ(c.d.Text("Panel59/List/Rows/Content/Row2/Name"), "Bo");
}
