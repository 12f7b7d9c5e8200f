// Relations with the roster: the lists and their listener gate, the chances, friendship
// changes, the invitation fees and how an artist joins a song or an album; then the screen as a
// player uses it, with one invitation of each kind a day and fees paid before anything joins.
#include <gtest/gtest.h>

#include "core/AlbumDataManager.h"
#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/Wallet.h"
#include "core/SongDataManager.h"
#include "industry/ArtistsManager.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using Tab = ArtistsManager::Tab;

Array<ArtistData> Roster(std::vector<ArtistData> rows) { return Array<ArtistData>(std::move(rows)); }

// Reduces rows to their names, so one comparison checks both who is listed and in what order.
std::vector<std::string> Names(const std::vector<ArtistData>& rows) {
    std::vector<std::string> out;
    for (const auto& a : rows) out.push_back(a.artistName.ToString());
    return out;
}

// Rows are name, fee and friendship. Friends start at 80, and the neutral tab takes 60 and 79
// while 49 falls to the angry one. Equal friendship keeps the roster's order, which is why Ava
// comes before Cy.
TEST(Relations, TabsSortByFriendshipAndGateByListeners) {
    auto roster = Roster({{Text("Ava"), 1000, 80}, {Text("Bo"), 1000, 95}, {Text("Cy"), 1000, 80}, {Text("Di"), 1667, 60},
                          {Text("Ed"), 1666, 79}, {Text("Fa"), 10, 49}, {Text("Gi"), 10, 0}});
    roster[0].friendship = 80;
    // 100,000 listeners: the gate is ceil(100000 / 60) = 1667, a fee must be below it.
    EXPECT_EQ(Names(ArtistsManager::Listed(roster, Tab::Friends, 0)), (std::vector<std::string>{"Bo", "Ava", "Cy"}));
    // Di's fee of 1,667 equals the gate and is left out, while Ed's 1,666 passes.
    EXPECT_EQ(Names(ArtistsManager::Listed(roster, Tab::Neutral, 100000)), (std::vector<std::string>{"Ed"}));
    EXPECT_EQ(Names(ArtistsManager::Listed(roster, Tab::Angry, 100000)), (std::vector<std::string>{"Fa", "Gi"}));
    // With no listeners the gate is 0 and no fee is below it, so both tabs are empty. Friends are
    // listed at 0 listeners because the gate does not apply to them.
    EXPECT_TRUE(ArtistsManager::Listed(roster, Tab::Neutral, 0).empty());
    EXPECT_TRUE(ArtistsManager::Listed(roster, Tab::Angry, 0).empty());
}

TEST(Relations, ChancesByFriendship) {
    // Each pair is the feat chance, then the album chance, in percent. The rise is not a straight
    // line: friendship 50 gives 23, well under half of the 65 at 100. Even full friendship leaves
    // a refusal possible.
    const std::pair<float, ArtistsManager::Chances> cases[] = {{0, {0, 0}},      {24.9f, {4, 2}},   {50, {23, 11}}, {72, {40, 18}},
                                                               {80, {48, 22}},   {99.9f, {63, 29}}, {100, {65, 30}}};
    for (auto [f, c] : cases) EXPECT_EQ(ArtistsManager::ChancesOf(f), c) << f;
}

TEST(Relations, ChangesAreOneDecimalWithinTheEnds) {
    // Half to even on the tenth: 0.45 and 0.85 go down, 0.55 up.
    const std::pair<float, float> rounded[] = {{0.36f, 0.4f}, {0.45f, 0.4f}, {0.51f, 0.5f}, {0.55f, 0.6f}, {0.85f, 0.8f}, {1.47f, 1.5f}};
    for (auto [raw, out] : rounded) EXPECT_FLOAT_EQ(ArtistsManager::OneDecimal(raw), out) << raw;
    // The sum is held between 0 and 100: 99.9 + 0.3 stops at 100, and 0.5 - 1.1 stops at 0 instead
    // of going negative.
    EXPECT_FLOAT_EQ(ArtistsManager::Changed(99.9f, 0.3f), 100);
    EXPECT_FLOAT_EQ(ArtistsManager::Changed(0.5f, -1.1f), 0);
    EXPECT_FLOAT_EQ(ArtistsManager::Changed(45, 0.4f), 45.4f);
    EXPECT_FLOAT_EQ(ArtistsManager::GainRange(49.9f, false).high, 0.51f);
    EXPECT_FLOAT_EQ(ArtistsManager::GainRange(80, true).low, 0.10f);
}

// Up to friendship 30 the full fee is due, and just above it the fee starts to fall. It does not
// fade out towards 80: at 79.9 it is still 37,546 and at 80 it drops to nothing. An album
// multiplies the song fee by twelve, as 12 x 60,000 = 720,000 at 50.
TEST(Relations, FeesFallWithFriendshipAndAlbumsCostTwelveTimes) {
    struct Fee {
        float f;
        bool album;
        std::int64_t fee;
    };
    const Fee cases[] = {{0, false, 100000},       {30, false, 100000}, {30.1f, false, 99667}, {50, false, 60000},
                         {79.9f, false, 37546},    {80, false, 0},      {30, true, 1200000},   {50, true, 720000}, {80, true, 0}};
    for (const Fee& c : cases) EXPECT_EQ(ArtistsManager::Fee(100000, c.f, c.album), c.fee) << c.f << (c.album ? " album" : "");
}

TEST(Relations, JoiningASongOrAnAlbumTrack) {
    // At friendship 60 an invitation would be discounted, but attaching writes the artist's own
    // fee of 5,000 as the feat price. The discount belongs to the invitation fee alone.
    const ArtistData artist(Text("Noa"), 5000, 60);
    struct Join {
        const char* name;
        bool album;
        records::Draft song;
        bool joined;
        std::string feat1, feat2;
        std::int64_t price1, price2;
        std::int32_t share;
    };
    // A song gives the artist the first free place and takes 30 points off the share, 70 to 40,
    // stopping at 0 when only 20 is left. An album track puts the artist first and moves the
    // present feat, with its price, to second place, taking 70 to 37. With both places full
    // neither way changes anything.
    const Join cases[] = {
        {"a free song", false, {.name = "A"}, true, "Noa", "", 5000, 0, 70},
        {"a second feat after another artist", false, {.name = "B", .feat1 = "Kim", .share = 70}, true, "Kim", "Noa", 0, 5000, 40},
        {"two feats: unchanged", false, {.name = "C", .feat1 = "Kim", .feat2 = "Lu", .share = 40}, false, "Kim", "Lu", 0, 0, 40},
        {"already on the song: unchanged", false, {.name = "D", .feat1 = "Noa", .share = 70}, false, "Noa", "", 0, 0, 70},
        {"a share of 20 goes to 0", false, {.name = "E", .share = 20}, true, "Noa", "", 5000, 0, 0},
        {"an album track without feats", true, {.name = "F"}, true, "Noa", "", 5000, 0, 50},
        {"an album track's feat moves second", true, {.name = "G", .feat1 = "Kim", .share = 70}, true, "Noa", "Kim", 5000, 0, 37},
        {"an album track with two feats: unchanged", true, {.name = "H", .feat1 = "Kim", .feat2 = "Lu", .share = 40}, false, "Kim", "Lu", 0, 0, 40},
    };
    for (const Join& c : cases) {
        SongData song = records::Drafted(c.song);
        const bool joined = c.album ? ArtistsManager::AttachAlbumTrack(song, artist) : ArtistsManager::AttachFeat(song, artist);
        // The result tells the caller whether the song changed. Where it is false the checks below
        // expect the draft's own names, prices and share.
        EXPECT_EQ(joined, c.joined) << c.name;
        EXPECT_EQ(song.Feat1, c.feat1) << c.name;
        EXPECT_EQ(song.Feat2, c.feat2) << c.name;
        EXPECT_EQ(song.FeatPrice1, c.price1) << c.name;
        EXPECT_EQ(song.FeatPrice2, c.price2) << c.name;
        EXPECT_EQ(song.YourShare, c.share) << c.name;
    }
}

TEST(Relations, BarsTakeTheirBands) {
    // One value from inside each band, so the exact borders are not pinned here. Full friendship
    // has a colour of its own, apart from the one at 95.
    const std::pair<float, ui::Color> bands[] = {{10, {0.682f, 0, 0, 1}},         {30, {0.831f, 0.31f, 0.004f, 1}},
                                                 {60, {1, 0.647f, 0.004f, 1}},     {75, {0.624f, 0.655f, 0.011f, 1}},
                                                 {85, {0.349f, 0.651f, 0.019f, 1}}, {95, {0.18f, 0.647f, 0.023f, 1}},
                                                 {100, {0, 0.643f, 0.027f, 1}}};
    for (auto [f, colour] : bands) EXPECT_EQ(ArtistsManager::BarColour(f), colour) << f;
}

// ---------------------------------------------------------------- the screen

struct Screen {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    Screen(std::vector<ArtistData> roster, std::int64_t money) {
        Game& g = t.game();
        // The roster, songs and album are stored before the game starts, so the scene finds them
        // there. The wallet is set after the start.
        g.Get<ArtistsDatabase>().SaveArtists(Roster(std::move(roster)));
        auto& songs = g.Get<SongDataManager>();
        songs.songsList.Add(records::Drafted({.name = "Night Drive"}));
        // This song has both feat places taken. It shows that the picker leaves out a full song
        // and that an album join passes over a full track.
        songs.songsList.Add(records::Drafted({.name = "Paper Moons", .feat1 = "Kim", .feat2 = "Lu"}));
        songs.SaveSongsToFile();
        g.Get<AlbumDataManager>().CreateAlbum(Text("Glass City"), Text("01.01.2024"), List<Text>{Text("Night Drive"), Text("Paper Moons")},
                                              List<Text>{Text("Pop"), Text("Pop")}, List<Text>{Text("Love"), Text("Love")},
                                              Text("Not released"), Text::Empty(), Array<std::int32_t>{0, 0, 0, 0});
        scenes::StartGame(u, 1);
        d.Tick(2);
        g.Get<Wallet>().SetMoney(money);
        d.Press("Tab4");
        d.Reveal("Relations");
        d.Press("Relations");
    }
    Game& game() { return t.game(); }
    // Loads the roster again on each call, so a check sees the stored friendship and not the
    // screen's copy. The index is the place in the roster, not in a sorted tab.
    ArtistData Artist(std::size_t i) { return game().Get<ArtistsDatabase>().LoadArtists()[i]; }
    SongData Song(std::size_t i) {
        auto& s = game().Get<SongDataManager>();
        s.LoadSongsFromFile();
        return s.songsList[i];
    }
    // Opens a profile from the list, so the list must be showing. Tab 0 is Friends, 1 is Neutral
    // and any other number is Angry.
    void Open(int tab, const char* row) {
        d.Press(std::string("Panel59/List/Tabs/") + (tab == 0 ? "Friends" : tab == 1 ? "Neutral" : "Angry"));
        d.Press(std::string("Panel59/List/Rows/Content/") + row);
    }
    bool Enabled(const char* button) { return d.Node(std::string("Panel59/Profile/") + button).Require<ui::Button>().Interactable(); }
};

TEST(RelationsScreen, ComplimentsInsultsAndTheNoticeAtOneHundred) {
    Screen s({{Text("Ava"), 1000, 45}, {Text("Bo"), 1000, 100}}, 0);
    // No listeners: Neutral, shown first, is empty; Friends lists Bo.
    EXPECT_FALSE(s.d.Exists("Panel59/List/Rows/Content/Row0"));
    EXPECT_TRUE(s.d.Visible("Panel59/List/Empty"));
    s.Open(0, "Row0");
    EXPECT_EQ(s.d.Text("Panel59/Profile/Header/Name"), "Bo");
    // At 100 there is nothing left to gain, so the compliment brings up a notice and costs no
    // energy. The notice goes away by itself within 3.1 seconds.
    s.d.Press("Panel59/Profile/Compliment");
    EXPECT_TRUE(s.d.Visible("Panel59/Profile/Notice"));
    EXPECT_EQ(s.game().Get<Wallet>().energy(), 100);
    s.d.Wait(3.1f);
    EXPECT_FALSE(s.d.Visible("Panel59/Profile/Notice"));

    // Ava at 45 is angry; with no listeners she is not listed, so open her profile by name.
    auto& relations = s.d.Node("Panel59").Require<ArtistsManager>();
    // Selecting by name bypasses the listener gate. The selection outlasts the return to the list,
    // so the direct calls below still act on Ava.
    relations.SelectedArtist(Text("Ava"));
    s.d.Press("Panel59/Profile/Header/Back");
    // The draw of 0.45 is rounded to 0.4 before it is added, so 45 becomes 45.4. The compliment
    // costs 20 energy, and so does the insult after it.
    s.t.random().Float(0.45f);
    relations.ComplimentAdd();
    EXPECT_FLOAT_EQ(s.Artist(0).friendship, 45.4f);
    EXPECT_EQ(s.game().Get<Wallet>().energy(), 80);
    s.t.random().Float(1.5f);
    relations.InsultSubtract();
    EXPECT_FLOAT_EQ(s.Artist(0).friendship, 43.9f);
    EXPECT_EQ(s.game().Get<Wallet>().energy(), 60);
    // No draw is scripted for the call that follows, because the energy check comes before the
    // random draw.
    s.game().Get<Wallet>().SetEnergy(5);
    relations.BadmouthSubtract();  // short of energy: nothing drawn, nothing changed
    EXPECT_FLOAT_EQ(s.Artist(0).friendship, 43.9f);
}

TEST(RelationsScreen, OneInvitationOfEachKindADayAndAFriendJoinsForFree) {
    // The wallet is empty and the artist's fee is 50,000, so the join can succeed only because
    // friendship 85 is past the free limit of 80.
    Screen s({{Text("Bo"), 50000, 85}}, 0);
    s.Open(0, "Row0");
    EXPECT_EQ(s.d.Text("Panel59/Profile/FeatChance/Text"), "FEAT\nChance 50%");
    s.t.random().Int(10);  // below 50: accepted
    s.d.Press("Panel59/Profile/InviteFeat");
    EXPECT_TRUE(s.d.Visible("Panel59/Result/Next"));
    s.d.Press("Panel59/Result/Next");
    // Paper Moons has two feats already: only Night Drive is offered.
    EXPECT_EQ(s.d.Text("Panel59/Picker/Items/Content/Row0/Name"), "Night Drive");
    EXPECT_FALSE(s.d.Exists("Panel59/Picker/Items/Content/Row1"));
    // Picking the song is what attaches the artist. Acceptance on its own leads no further than
    // the picker.
    s.d.Press("Panel59/Picker/Items/Content/Row0");
    EXPECT_EQ(s.Song(0).Feat1, "Bo");
    EXPECT_EQ(s.Song(0).YourShare, 70);
    // The two kinds of invitation are counted apart: the feat is used up for the day while the
    // album can still be asked for.
    EXPECT_FALSE(s.Enabled("InviteFeat"));
    EXPECT_TRUE(s.Enabled("InviteAlbum"));

    s.t.random().Int(105);  // refused, and the day's album invitation is used all the same
    s.d.Press("Panel59/Profile/InviteAlbum");
    EXPECT_FALSE(s.d.Visible("Panel59/Result/Next"));
    s.d.Press("Panel59/Result/Close");
    EXPECT_FALSE(s.Enabled("InviteAlbum"));
    // The used invitations are kept in the preferences, one key for each kind.
    EXPECT_EQ(s.game().Prefs().GetInt("FeatRequest1"), 1);
    EXPECT_EQ(s.game().Prefs().GetInt("AlbumRequest1"), 1);
}

TEST(RelationsScreen, AnAlbumFeeIsPaidBeforeTheArtistJoins) {
    // Friendship 50 and a fee of 10,000: the album costs 12 x 6,000 = 72,000.
    Screen s({{Text("Ed"), 10000, 50}}, 72000);
    auto& listeners = s.game().Get<SpotifyListenersDB>();
    // A million listeners put the gate at ceil(1000000 / 60) = 16,667. Without them Ed's fee of
    // 10,000 would keep him off the Neutral tab.
    listeners.AllListeners = 1000000;
    listeners.Save();
    s.Open(1, "Row0");
    s.t.random().Int(1);
    s.d.Press("Panel59/Profile/InviteAlbum");
    // A balance equal to the fee is enough to go on.
    EXPECT_TRUE(s.d.Node("Panel59/Result/Next").Require<ui::Button>().Interactable());
    s.d.Press("Panel59/Result/Next");
    // The money goes meanwhile: the row press takes nothing and attaches nothing.
    s.game().Get<Wallet>().SetMoney(71999);
    // The price is checked again at the moment of payment, since the balance may have changed
    // after Next was enabled. The picker stays open after the refusal, so the same row can be
    // pressed again.
    s.d.Press("Panel59/Picker/Items/Content/Row0");
    EXPECT_EQ(s.game().Get<AlbumDataManager>().Load()[0].CollaborateStatus, "");
    EXPECT_EQ(s.Song(0).Feat1, "");
    EXPECT_EQ(s.game().Get<Wallet>().money(), 71999);
    s.game().Get<Wallet>().SetMoney(72000);
    s.d.Press("Panel59/Picker/Items/Content/Row0");
    // One payment covers the album as a whole: the album records the artist's name, and each track
    // with a free place gets the feat.
    EXPECT_EQ(s.game().Get<AlbumDataManager>().Load()[0].CollaborateStatus, "Ed");
    EXPECT_EQ(s.Song(0).Feat1, "Ed");
    EXPECT_EQ(s.Song(0).YourShare, 50);
    EXPECT_EQ(s.Song(1).Feat1, "Kim");  // two feats: left as it was
    EXPECT_EQ(s.game().Get<Wallet>().money(), 0);
    auto& ledger = s.game().Get<DailyStatDB>();
    // The full 72,000 is booked as other spending, matching what left the wallet.
    EXPECT_EQ(ledger.OtherSpend, 72000);
}

}  // namespace
