// The feat picker: fees lowered by the income share, the player's share and its refusal,
// emptying slots, feats a song or a remix already carries, the artist list's filters, and
// paying for the feats on the workbench — all driven through the panels.
#include <gtest/gtest.h>

#include <map>

#include "core/ArtistsDatabase.h"
#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/PlayerData.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "core/Theme.h"
#include "core/Wallet.h"
#include "industry/ArtistListManager.h"
#include "industry/SongsCreatorCont.h"
#include "platform/ui/Ui.h"
#include "production/UpgradeSong.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// The colour a label flashes when a confirmation is refused, either the player's share or the
// price. It is compared exactly, so it has to match the panel's own red to the last digit.
const ui::Color kRed{0.682f, 0, 0, 1};

// By default the draft has no feats and leaves the player the whole income. A draft made with a
// feat should get a share below 100, as "Old Flame" does with 70.
SongData Draft(const std::string& name, const std::string& feat1 = "", int share = 100) {
    SongData s;
    s.songName = Text(name);
    s.Remixed = Text("false");
    s.Feat1 = Text(feat1);
    s.Feat2 = Text("");
    s.YourShare = share;
    return s;
}

// A small roster, a wallet, a screen with the feats panel laid out on it, and drafts.
struct Picker {
    // Workbench gives the panels a song title and a feats line, so a confirmation can write to the
    // named draft. Creator leaves both out and is used here for remixes.
    enum class Mode { Workbench, Creator };
    // The order of these three members matters: the Ui is built on the game and the driver on the
    // Ui, and they are destroyed in reverse.
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    // The pointers below refer to components owned by nodes in the scene of u. They stop being
    // valid when their node is destroyed.
    MoneyManager* wallet = nullptr;
    SongsCreatorCont* cont = nullptr;
    ui::Text* title = nullptr;
    ui::Text* remix = nullptr;
    ui::Text* feats = nullptr;  // the workbench's feats line
    ArtistListManager::Panels p;

    explicit Picker(Mode mode = Mode::Workbench, std::int64_t money = 1'000'000, std::string remixTitle = "") {
        Game& g = t.game();
        // The roster is stored out of name order, so an alphabetical list has to come from the
        // panel. The second value is the full fee, the third the friendship.
        g.Get<ArtistsDatabase>().SaveArtists(Array<ArtistData>{
            {Text("Velvet Dynamo"), 190000, 72}, {Text("Ozzo Kade"), 131000, 60}, {Text("Pim Lark"), 12500, 95},
            {Text("dj Lowkey"), 100000, 50}, {Text("Atlas Marquee"), 950000, 20}});
        auto& drafts = g.Get<SongDataManager>();
        drafts.songsList = List<SongData>::New();
        drafts.AddSong(Draft("Night Drive"));
        drafts.AddSong(Draft("Old Flame", "Pim Lark", 70));
        // The drafts must reach the file, because Song() reloads them from there before it looks.
        drafts.SaveSongsToFile();
        // The balance is saved before the wallet exists, so that the wallet starts with this
        // money.
        g.Get<SaveLoadManager>().Save(PlayerData{money, 100, 0});

        ui::Node& hud = u.SceneRoot().AddChild("Hud");
        // Each node is switched off while its components are added and wired, and the finished
        // node is then switched on, so nothing starts half set up.
        hud.SetActive(false);
        hud.Add<EnergyManager>();
        wallet = &hud.Add<MoneyManager>();
        hud.SetActive(true);

        ui::Node& bench = u.SceneRoot().AddChild("Bench");
        // The bench stays inactive for the whole test. Its UpgradeSong is reached through the
        // featsLine callback alone, which is enough to set the text.
        bench.SetActive(false);
        auto& upgrade = bench.Add<UpgradeSong>();
        feats = &bench.AddChild("FeatsLine").Add<ui::Text>();
        upgrade.textFeats = feats;

        ui::Node& screen = u.SceneRoot().AddChild("Screen");
        screen.SetStretch();
        screen.SetActive(false);
        title = &screen.AddChild("SongTitle").Add<ui::Text>();
        // This title is the key by which the picker finds the draft. A test that wants another
        // song changes it before Open().
        title->SetText("Night Drive");
        cont = &screen.Add<SongsCreatorCont>();
        ArtistListManager::Setup setup;
        if (mode == Mode::Workbench) {
            setup.songName = title;
            // Capturing by reference is fine after the constructor returns, since upgrade names a
            // component in the scene and not a local object.
            setup.featsLine = [&upgrade](const std::string& f1, const std::string& f2) { upgrade.TextFeats(f1, f2); };
        }
        if (!remixTitle.empty()) {
            remix = &screen.AddChild("RemixTitle").Add<ui::Text>();
            remix->SetText(remixTitle);
            setup.remixText = remix;
        }
        // Build comes before the screen is activated, so the panels and the controller are
        // connected by the time they start.
        p = ArtistListManager::Build(screen, *cont, setup);
        screen.SetActive(true);
    }

    Preferences& prefs() { return t.game().Prefs(); }
    // Titles, released songs and rosters have to be in place before this call, because opening the
    // panel fills the slots from them.
    void Open() {
        cont->FeatsOn();
        d.Tick();
    }
    // The player opens the list for a slot and presses the row of that artist.
    void Pick(int slot, const std::string& artist) {
        d.Press(slot == 1 ? "Slot1/Add" : "Slot2/Add");
        // A failed ASSERT leaves Pick but not the test that called it, so later checks may fail
        // too; the first message is the one to read.
        ASSERT_TRUE(d.Visible("ArtistsPanel")) << "the list did not open for slot " << slot;
        d.Press(RowOf(artist));
        d.Tick();
    }
    // The path of the listed row that shows this artist; "" when the list does not show it.
    std::string RowOf(const std::string& artist) const {
        // Listed() runs once, before the loop body, and refills rowNames_ as a side effect; that
        // makes the lookup by name on the next lines valid for the rows now on screen.
        for (const std::string& name : Listed())
            if (name == artist) return "ArtistsPanel/List/Content/" + rowNames_.at(name);
        return "";
    }
    // The artists listed, top to bottom.
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        rowNames_.clear();
        const ui::Node& content = d.Node("ArtistsPanel/List/Content");
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            std::string text = d.Text(content.ChildAt(i).Path());
            // A row reads like "Atlas Marquee ($950,000)", so the name ends at the first " (". A
            // text without that mark is kept whole.
            const std::string name = text.substr(0, text.find(" ("));
            rowNames_[name] = content.ChildAt(i).Name();
            out.push_back(name);
        }
        return out;
    }
    // Presses the share slider at a fraction of its width, as a finger would.
    void Share(int slot, float fraction) {
        // The layout has to be up to date before the rectangle is read, or the press could land
        // beside the slider.
        u.RunLayout();
        const ui::Rect r = d.Node(slot == 1 ? "Slot1/Share" : "Slot2/Share").WorldRect();
        // The fraction runs from the left edge at 0 to the right edge at 1, so 0.25 stands for a
        // share of 25.
        d.PressAt({r.x + r.w * fraction, r.y + r.h / 2});
    }
    std::string Price() const { return d.Text("FeatsPanel/Confirm/Price"); }
    std::string YourShare() const { return d.Text("Split/YourShare"); }
    SongData Song(const std::string& name) {
        auto& drafts = t.game().Get<SongDataManager>();
        // Reloading drops whatever is only in memory, so the tests see what was really saved.
        drafts.LoadSongsFromFile();
        for (const auto& s : drafts.songsList)
            if (s.songName == name) return s;
        // A missing draft fails the test without stopping it, and the caller goes on with an empty
        // song.
        ADD_FAILURE() << "no draft " << name;
        return {};
    }
    std::int64_t OtherSpend() {
        auto& ledger = t.game().Get<DailyStatDB>();
        // The ledger is loaded afresh for the same reason as the drafts: the saved amount counts.
        ledger.Load();
        return ledger.OtherSpend;
    }

private:
    // Mutable because Listed() is const yet records which row shows which artist.
    mutable std::map<std::string, std::string> rowNames_;
};

// ---------------------------------------------------------------- fees and shares

TEST(FeatPicker, EachPercentGivenLowersTheFeeUpToFortyPercentOff) {
    struct Case {
        float fraction;
        const char* share;
        const char* fee;
        std::int32_t price;
        const char* button;
    };
    // Velvet Dynamo asks 190,000; Ozzo Kade in slot 2 keeps his full 131,000.
    const Case cases[] = {
        {0.0f, "0", "$190,000", 190000, "OK - 321.0K"},
        {0.5f, "50", "$152,000", 152000, "OK - 283.0K"},
        {1.0f, "100", "$114,000", 114000, "OK - 245.0K"},
    };
    // Each percent given takes 0.4 % off the fee. At 50 that is 20 %, so 190,000 falls to 152,000,
    // and with the other 131,000 the button shows 283.0K. At 100 the fee is 60 % of 190,000, or
    // 114,000. A new picker for each case keeps shares from carrying over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        Picker f;
        f.Open();
        f.Pick(1, "Velvet Dynamo");
        f.Pick(2, "Ozzo Kade");
        f.Share(1, c.fraction);
        EXPECT_EQ(f.d.Text("Slot1/ShareText"), std::string("% OF INCOME: ") + c.share);
        EXPECT_EQ(f.d.Text("Slot1/Fee"), c.fee);
        EXPECT_EQ(hand_over::kFeat1Price.Read(f.prefs()), c.price);
        EXPECT_EQ(f.d.Text("Slot2/Fee"), "$131,000");
        EXPECT_EQ(f.Price(), c.button);
    }
}

TEST(FeatPicker, AQuarterShareOfAHundredThousandFeeCostsNinetyThousand) {
    Picker f;
    f.Open();
    f.Pick(1, "dj Lowkey");
    // 25 x 0.4 % is 10 % off, so 100,000 becomes 90,000, and the player keeps 100 - 25 = 75.
    f.Share(1, 0.25f);
    EXPECT_EQ(f.d.Text("Slot1/Fee"), "$90,000");
    EXPECT_EQ(f.Price(), "OK - 90.0K");
    EXPECT_EQ(f.YourShare(), "Your share: 75");
}

TEST(FeatPicker, SharesAboveTheWholeSongAreRefusedEvenWithPlentyOfMoney) {
    Picker f;
    f.Open();
    f.Pick(1, "Velvet Dynamo");
    f.Pick(2, "Pim Lark");
    // The shares add up to 110, which leaves the player -10. The two fees are well within the
    // million in the wallet, so money cannot be the cause of the refusal.
    f.Share(1, 0.6f);
    f.Share(2, 0.5f);
    EXPECT_EQ(f.YourShare(), "Your share: -10");
    // The driver's text shows no colour tags, so the raw text of the component is searched for
    // them. This tag colours the number alone, unlike the flash below, which colours the whole
    // label.
    EXPECT_NE(f.d.Node("Split/YourShare").Require<ui::Text>().GetText().find("<color=#FF5A5F>-10</color>"), std::string::npos)
        << "a negative share shows in red";
    EXPECT_EQ(hand_over::kYourShare.Read(f.prefs()), -10);

    f.d.Press("FeatsPanel/Confirm");
    EXPECT_EQ(f.d.ColorOf("Split/YourShare"), kRed);
    // Half a second is enough for the flash to end and the label to return to white.
    f.d.Wait(0.5f);
    EXPECT_EQ(f.d.ColorOf("Split/YourShare"), (ui::Color{1, 1, 1, 1}));
    EXPECT_TRUE(f.d.Visible("FeatsPanel"));
    EXPECT_EQ(f.wallet->money(), 1'000'000);
    EXPECT_TRUE(f.Song("Night Drive").Feat1.IsNullOrEmpty());
    // A refusal has to leave all of this untouched: the panel, the money, the draft and the
    // ledger.
    EXPECT_EQ(f.OtherSpend(), 0);

    f.Share(2, 0.4f);  // back to exactly the whole song
    EXPECT_EQ(f.YourShare(), "Your share: 0");
    // An accepted confirmation draws one stream weight per feat. They are scripted here, after the
    // refused press, which needed none.
    f.t.random().Float(0.8f).Float(0.8f);
    f.d.Press("FeatsPanel/Confirm");
    EXPECT_FALSE(f.d.Visible("FeatsPanel"));
    EXPECT_EQ(f.Song("Night Drive").YourShare, 0);
}

// ---------------------------------------------------------------- emptying slots

TEST(FeatPicker, EmptyingSlotOneMovesTheSecondFeatUpWithItsFeeAndShare) {
    Picker f;
    f.Open();
    f.Pick(1, "Velvet Dynamo");
    f.Pick(2, "dj Lowkey");
    f.Share(1, 0.1f);
    f.Share(2, 0.25f);
    f.d.Press("Slot1/Artist/Remove");
    EXPECT_EQ(hand_over::kFeat1.Read(f.prefs()), "dj Lowkey");
    EXPECT_EQ(f.d.Text("Slot1/Name"), "dj Lowkey");
    EXPECT_EQ(f.d.Text("Slot1/Fee"), "$90,000");
    EXPECT_EQ(f.d.Text("Slot1/ShareText"), "% OF INCOME: 25");
    // Comparing the two sliders checks the move and the reset together: had slot 2 kept its 0.25,
    // slot 1 would have to stand at 0.5 to pass.
    EXPECT_FLOAT_EQ(f.p.feats->slider->Value(), f.p.feats->slider2->Value() + 0.25f);
    EXPECT_EQ(hand_over::kFeat2.Read(f.prefs()), "");
    // The default of -1 tells a stored 0 from a missing key: an emptied slot writes its price as
    // 0.
    EXPECT_EQ(f.prefs().GetInt(hand_over::kFeat2Price.name, -1), 0);
    EXPECT_EQ(f.p.feats->incomeFeat2, 0);
    EXPECT_TRUE(f.d.Visible("Slot2/Add"));
    EXPECT_FALSE(f.d.Visible("Slot2/Name"));
    EXPECT_EQ(f.YourShare(), "Your share: 75");
    EXPECT_EQ(f.Price(), "OK - 90.0K");

    f.d.Press("Slot1/Artist/Remove");  // the last feat goes: the second slot closes again
    EXPECT_EQ(hand_over::kFeat1.Read(f.prefs()), "");
    EXPECT_EQ(f.Price(), "OK - 0");
    EXPECT_EQ(f.YourShare(), "Your share: 100");
    // The second slot can be filled only while the first is taken, so its button goes dead again
    // with the last feat.
    EXPECT_FALSE(f.p.feats->ButtonFeat2->Interactable());
}

TEST(FeatPicker, EmptyingSlotTwoLeavesSlotOne) {
    Picker f;
    f.Open();
    f.Pick(1, "Pim Lark");
    f.Pick(2, "Ozzo Kade");
    f.Share(2, 0.3f);
    f.d.Press("Slot2/Artist/Remove");
    EXPECT_EQ(hand_over::kFeat1.Read(f.prefs()), "Pim Lark");
    EXPECT_EQ(hand_over::kFeat2.Read(f.prefs()), "");
    EXPECT_EQ(f.Price(), "OK - 12.5K");
    // The 30 given to the second feat comes back to the player, and the total falls to the 12,500
    // of slot 1.
    EXPECT_EQ(f.YourShare(), "Your share: 100");
}

// ---------------------------------------------------------------- feats already carried

TEST(FeatPicker, ASongsOwnFeatIsShownFreeAndOnlyTheNewFeatIsPaid) {
    Picker f;
    f.title->SetText("Old Flame");
    // Two weights are scripted although only one feat is new, because the confirmation sets the
    // weight of the carried feat again, slot 1 first.
    f.t.random().Float(0.8f).Float(0.7f);
    f.Open();
    EXPECT_TRUE(f.d.Visible("Slot1/OnSong"));
    EXPECT_EQ(f.d.Text("Slot1/CarriedName"), "Pim Lark");
    EXPECT_FALSE(f.d.Visible("Slot1/Artist/Remove"));
    EXPECT_EQ(f.YourShare(), "Your share: 70");
    EXPECT_EQ(f.Price(), "OK - 0");

    f.Pick(2, "dj Lowkey");
    f.Share(2, 0.2f);
    EXPECT_EQ(f.YourShare(), "Your share: 50");  // the song's 70 less the new 20
    // A share of 20 takes 8 % off 100,000, and the carried feat adds nothing.
    EXPECT_EQ(f.Price(), "OK - 92.0K");
    f.d.Press("FeatsPanel/Confirm");
    const SongData s = f.Song("Old Flame");
    EXPECT_EQ(s.Feat1, "Pim Lark");
    EXPECT_EQ(s.Feat2, "dj Lowkey");
    EXPECT_EQ(s.FeatPrice1, 10000);  // stream weights: ceil(0.8 x 12,500), ceil(0.7 x 100,000)
    // The weight comes from the artist's full fee of 100,000, not from the 92,000 that was paid.
    EXPECT_EQ(s.FeatPrice2, 70000);
    EXPECT_EQ(s.YourShare, 50);
    EXPECT_EQ(f.wallet->money(), 1'000'000 - 92000);
    EXPECT_EQ(f.OtherSpend(), 92000);
}

TEST(FeatPicker, ConfirmingWithNothingToPayOnlyClosesAndWritesNothing) {
    Picker f;
    f.title->SetText("Old Flame");
    f.Open();
    // With a total of zero the confirmation takes the short way out, so this value must not reach
    // the draft, which keeps its 70.
    hand_over::kYourShare.Write(f.prefs(), 55);  // even a changed share is not written
    f.d.Press("FeatsPanel/Confirm");
    EXPECT_FALSE(f.d.Visible("FeatsPanel"));
    EXPECT_EQ(f.Song("Old Flame").YourShare, 70);
    EXPECT_EQ(f.OtherSpend(), 0);
}

TEST(FeatPicker, ARemixCarriesBothFeatsOfItsSongAtNoFeeAndTheyCannotBeRemoved) {
    struct Case {
        const char* title;
        const char* feat2;
        bool carried;
    };
    // The same released song is stored in both cases; the tag in the title alone decides. The song
    // is found under the title without the tag.
    const Case cases[] = {
        {"Summer Tape<color=#D1E8FF> (Remix)</color>", "Ozzo Kade", true},
        {"Summer Tape", "Ozzo Kade", false},  // no remix tag: nothing to carry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Picker f(Picker::Mode::Creator, 1'000'000, c.title);
        SongReleased released;
        released.SongName = Text("Summer Tape");
        released.Feat1 = Text("Velvet Dynamo");
        released.Feat2 = Text(c.feat2);
        // The release is saved after the fixture is built but before Open(), which is when the
        // carried feats are looked up.
        f.t.game().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{released});
        f.Open();
        if (!c.carried) {
            EXPECT_EQ(hand_over::kFeat1.Read(f.prefs()), "");
            continue;
        }
        EXPECT_EQ(f.d.Text("Slot1/Fee"), "$0");
        EXPECT_EQ(f.d.Text("Slot2/Fee"), "$0");
        EXPECT_EQ(f.Price(), "OK - 0");
        // These two marks record that the feats come from the song, so they cost nothing and stay
        // put.
        EXPECT_EQ(hand_over::kFeat1Remix.Read(f.prefs()), 1);
        EXPECT_EQ(hand_over::kFeat2Remix.Read(f.prefs()), 1);
        f.d.Press("Slot1/Artist/Remove");
        // Calling the handlers directly goes past the buttons, so the refusal has to sit in the
        // handlers and not merely in a hidden button.
        f.p.feats->CancelFeat();
        f.p.feats->CancelFeat2();
        EXPECT_EQ(hand_over::kFeat1.Read(f.prefs()), "Velvet Dynamo");
        EXPECT_EQ(hand_over::kFeat2.Read(f.prefs()), "Ozzo Kade");
        f.Share(1, 0.5f);  // a share for a carried feat leaves its fee at nothing
        EXPECT_EQ(f.Price(), "OK - 0");
    }
}

// ---------------------------------------------------------------- the list and its filters

TEST(FeatPicker, TheListIsByNameWithFeesAndLeavesOutTheFirstFeat) {
    Picker f;
    f.Open();
    f.d.Press("Slot1/Add");
    // The order ignores case: by plain character codes "dj Lowkey" would come last, after "Velvet
    // Dynamo".
    EXPECT_EQ(f.Listed(), (std::vector<std::string>{"Atlas Marquee", "dj Lowkey", "Ozzo Kade", "Pim Lark", "Velvet Dynamo"}));
    EXPECT_EQ(f.d.Text("ArtistsPanel/List/Content/Row0"), "Atlas Marquee ($950,000)");
    EXPECT_EQ(f.d.Text("ArtistsPanel/List/Content/Row0/FriendshipValue"), "20");
    f.d.Press(f.RowOf("Pim Lark"));
    f.d.Tick();
    EXPECT_EQ(f.d.Node("ArtistsPanel/List/Content").ChildCount(), 0u) << "rows go when the list is hidden";
    f.d.Press("Slot2/Add");
    // The artist in slot 1 is missing here, so the same artist cannot be picked for both slots.
    EXPECT_EQ(f.Listed(), (std::vector<std::string>{"Atlas Marquee", "dj Lowkey", "Ozzo Kade", "Velvet Dynamo"}));
}

TEST(FeatPicker, AScrolledRowShowsAndPicksTheArtistItNowShows) {
    Picker f;
    // Forty artists by name: the first dozen far from friends (a red meter), the rest close
    // ones, whose meter keeps the row's own colour.
    std::vector<ArtistData> roster;
    // The numbers are padded to two digits so that alphabetical order is also numerical order, and
    // row 20 belongs to "Artist 20".
    for (int i = 0; i < 40; ++i) roster.emplace_back(Text((i < 10 ? "Artist 0" : "Artist ") + std::to_string(i)), 1000, i < 12 ? 10 : 95);
    f.t.game().Get<ArtistsDatabase>().SaveArtists(Array<ArtistData>(std::move(roster)));
    f.Open();
    f.d.Press("Slot1/Add");
    f.d.Wheel("ArtistsPanel/List", -20);
    f.d.Tick();
    const std::string row = "ArtistsPanel/List/Content/Row20";
    EXPECT_EQ(f.d.Text(row), "Artist 20 ($1,000)");
    EXPECT_EQ(f.d.Text(row + "/FriendshipValue"), "95");
    // The fill must have the row's own colour. A red left over from one of the first dozen artists
    // would show up here.
    EXPECT_EQ(f.d.Node(row + "/Friendship/Track/Fill").Require<ui::Image>().GetColor(), theme::kMoney);
    f.d.Press(row);
    f.d.Tick();
    // The pick has to follow the text on the row after scrolling, not the artist who was there
    // before.
    EXPECT_EQ(hand_over::kFeat1.Read(f.prefs()), "Artist 20");
}

TEST(FeatPicker, FiltersByNameIgnoringCaseAndByAnInclusiveFeeRange) {
    Picker f;
    f.Open();
    f.d.Press("Slot1/Add");
    f.d.Press("ArtistsPanel/Header/ByName");
    ASSERT_TRUE(f.d.Visible("NameFilter"));
    EXPECT_FALSE(f.d.Visible("FeeFilter"));
    // The filter finds the text anywhere in the name, so "LOW" matches the middle of "dj Lowkey".
    f.d.Type("NameInput", "LOW");
    f.d.Press("Filter/Card/Apply");
    EXPECT_FALSE(f.d.Visible("ArtistsPanel/Filter"));
    EXPECT_EQ(f.Listed(), (std::vector<std::string>{"dj Lowkey"}));

    struct Case {
        const char* from;
        const char* to;
        const char* shownFrom;
        std::vector<std::string> listed;
    };
    const std::vector<std::string> all{"Atlas Marquee", "dj Lowkey", "Ozzo Kade", "Pim Lark", "Velvet Dynamo"};
    // The range applies only when the lower bound is below the upper one. Equal bounds therefore
    // list everybody, not just the artist at 190,000, and so does an upper bound of 0.
    const Case cases[] = {
        {"12500", "131000", "12 500", {"dj Lowkey", "Ozzo Kade", "Pim Lark"}},  // both bounds included
        {"", "0", "", all},                                                      // no upper bound
        {"190000", "190000", "190 000", all},                                    // lower not below upper
        {"1000000", "100", "1 000 000", all},
    };
    // One picker serves all cases, so each has to replace the bounds before it. The first also
    // shows that a fee filter drops the earlier name filter: "LOW" would have left one artist.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        f.d.Press("ArtistsPanel/Header/ByFee");
        f.d.Type("MinFee", c.from);
        f.d.Type("MaxFee", c.to);
        EXPECT_EQ(f.d.Node("MinFee").Require<ui::InputField>().GetText(), c.shownFrom);
        f.d.Press("Filter/Card/Apply");
        EXPECT_EQ(f.Listed(), c.listed);
    }
    // The bounds are logged as typed, even though this pair does not filter anything.
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "InputInt1 = 1000000 & InputInt2 = 100"));
}

TEST(FeatPicker, AFeeBoundThatIsNotAWholeNumberKeepsTheLastBound) {
    struct Case {
        const char* typed;
        std::int64_t bound;
        const char* shown;
    };
    // The cases build on each other: 25,000 is set by the first and must survive the next two, a
    // negative number and one too large for 64 bits. Signs and spaces around the digits are
    // dropped, while an empty field means 0.
    const Case cases[] = {
        {"$ 25 000", 25000, "25 000"},
        {"-5", 25000, "25 000"},
        {"99999999999999999999999", 25000, "25 000"},
        {"", 0, ""},
    };
    Picker f;
    f.Open();
    f.d.Press("Slot1/Add");
    f.d.Press("ArtistsPanel/Header/ByFee");
    auto& min = f.d.Node("MinFee").Require<ui::InputField>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The field is rewritten in its grouped form after each change, so a rejected text is
        // replaced by the last accepted bound.
        min.SetText(c.typed);  // what a paste or a keyboard outside the digit filter may bring
        EXPECT_EQ(f.p.artists->inputInt[0], c.bound);
        EXPECT_EQ(min.GetText(), c.shown);
    }
}

TEST(FeatPicker, FriendshipListIsByFriendshipWithItsBandColours) {
    TestGame t;
    ui::Ui u{t.game()};
    t.game().Get<ArtistsDatabase>().SaveArtists(Array<ArtistData>{
        {Text("A"), 1, 24}, {Text("B"), 1, 100}, {Text("C"), 1, 95}, {Text("D"), 1, 25}, {Text("E"), 1, 50},
        {Text("F"), 1, 70}, {Text("G"), 1, 80}, {Text("H"), 1, 89}});
    ui::Node& screen = u.SceneRoot().AddChild("Friends");
    screen.SetActive(false);
    ui::Node& content = screen.AddChild("Content");
    auto& m = screen.Add<ArtistListManager>();
    // The container and the template must be set before the node is activated, since activation
    // fills the list.
    m.contentContainer = &content;
    m.friendshipRowTemplate = &ArtistListManager::FriendshipRow;
    screen.SetActive(true);
    const ui::Color own = theme::kMoney;
    // Rows run from the highest friendship down. The values sit on band edges: 25 and 24 differ in
    // colour, 80 and 89 share one, and 100 has a green of its own while 95 keeps the row's colour.
    const std::vector<std::pair<std::string, ui::Color>> expected{
        {"B", {0, 0.643f, 0.027f, 1}},   {"C", own},
        {"H", {0.349f, 0.651f, 0.019f, 1}}, {"G", {0.349f, 0.651f, 0.019f, 1}},
        {"F", {0.624f, 0.655f, 0.011f, 1}}, {"E", {1, 0.647f, 0.004f, 1}},
        {"D", {0.831f, 0.31f, 0.004f, 1}},  {"A", {0.682f, 0, 0, 1}}};
    ASSERT_EQ(content.ChildCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        ui::Node& row = content.ChildAt(i);
        EXPECT_EQ(row.At("Label").Require<ui::Text>().GetText(), expected[i].first);
        const auto& meter = row.At("Meter").Require<ui::Slider>();
        EXPECT_EQ(meter.fillRect->Require<ui::Image>().GetColor(), expected[i].second);
    }
    // The meter runs from 0 to 1, so a friendship of 100 fills it completely.
    EXPECT_FLOAT_EQ(content.At("Friend0/Meter").Require<ui::Slider>().Value(), 1.0f);

    // A template without a text leaves its row blank and says so.
    m.friendshipRowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& { return parent.AddChild(name); };
    // The old rows are removed first, so the second fill starts from an empty container and uses
    // the new template.
    content.DestroyChildren();
    m.PopulateArtistsList2();
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Friendship row without a text"));
}

// ---------------------------------------------------------------- paying on the workbench

TEST(FeatPicker, PayingNeedsTheMoneyAndBooksTheFeesAsOtherSpending) {
    // The balance is one short of Pim Lark's fee of 12,500, the closest a player can come to
    // paying and still be refused.
    Picker f(Picker::Mode::Workbench, 12499);
    // One weight is scripted for the two presses that follow: the refused press must not use it
    // up, or the paid one would have none.
    f.t.random().Float(0.8f);
    f.Open();
    f.Pick(1, "Pim Lark");
    f.d.Press("FeatsPanel/Confirm");
    EXPECT_EQ(f.d.ColorOf("FeatsPanel/Confirm/Price"), kRed);
    f.d.Wait(0.5f);
    EXPECT_EQ(f.d.ColorOf("FeatsPanel/Confirm/Price"), (ui::Color{0, 0.643f, 0.027f, 1}));
    EXPECT_TRUE(f.d.Visible("FeatsPanel"));
    EXPECT_EQ(f.wallet->money(), 12499);
    EXPECT_TRUE(f.Song("Night Drive").Feat1.IsNullOrEmpty());
    EXPECT_EQ(f.OtherSpend(), 0);

    f.wallet->AddMoney(1);  // exactly the fee
    f.d.Press("FeatsPanel/Confirm");
    EXPECT_FALSE(f.d.Visible("FeatsPanel"));
    EXPECT_EQ(f.wallet->money(), 0);
    EXPECT_EQ(f.OtherSpend(), 12500);
    const SongData s = f.Song("Night Drive");
    EXPECT_EQ(s.Feat1, "Pim Lark");
    // The weight is 0.8 x 12,500 = 10,000, while the ledger above holds the full fee that was
    // paid.
    EXPECT_EQ(s.FeatPrice1, 10000);
    EXPECT_EQ(s.YourShare, 100);
    // The workbench line is refreshed through the featsLine callback once the draft is written.
    EXPECT_EQ(f.feats->GetText(), "ft. Pim Lark");

    f.wallet->AddMoney(50000);  // what was paid for is not charged again
    // On reopening, the picker finds Pim Lark on the draft and treats him as carried, so the total
    // is 0.
    f.Open();
    f.d.Press("FeatsPanel/Confirm");
    EXPECT_EQ(f.wallet->money(), 50000);
    EXPECT_EQ(f.OtherSpend(), 12500);
}

TEST(FeatPicker, ADraftThatIsGoneIsNeitherWrittenNorCharged) {
    Picker f;
    f.title->SetText("Deleted Meanwhile");
    f.Open();
    f.Pick(1, "Pim Lark");
    f.d.Press("FeatsPanel/Confirm");
    // The draft has to be found before money is taken. The panel stays open, and the error names
    // the missing title.
    EXPECT_TRUE(f.t.log().HasContaining(LogLevel::Error, "Deleted Meanwhile"));
    EXPECT_TRUE(f.d.Visible("FeatsPanel"));
    EXPECT_EQ(f.wallet->money(), 1'000'000);
    EXPECT_EQ(f.OtherSpend(), 0);
}

TEST(FeatPicker, ChargingWithoutWritingTakesTheFeesOnlyWhenTheyCanBePaid) {
    Picker f(Picker::Mode::Workbench, 100000);
    // The prices are written straight into the preferences, since BackFeat charges what it finds
    // there and needs no picks.
    hand_over::kFeat1Price.Write(f.prefs(), 60000);
    hand_over::kFeat2Price.Write(f.prefs(), 50000);
    // 60,000 + 50,000 is more than the 100,000 in the wallet, so nothing is taken, not even one of
    // the two fees.
    f.p.feats->BackFeat();
    EXPECT_EQ(f.wallet->money(), 100000);
    hand_over::kFeat2Price.Write(f.prefs(), 40000);
    // 60,000 + 40,000 is exactly the balance, which is enough.
    f.p.feats->BackFeat();
    EXPECT_EQ(f.wallet->money(), 0);
    EXPECT_EQ(f.OtherSpend(), 100000);
    hand_over::kFeat1Price.Write(f.prefs(), -70000);  // a damaged price never pays the player
    hand_over::kFeat2Price.Write(f.prefs(), 0);
    // A negative sum charged as it stands would add 70,000 to the wallet; it has to be ignored.
    f.p.feats->BackFeat();
    EXPECT_EQ(f.wallet->money(), 0);
}

TEST(FeatPicker, ThePicksAreForgottenWhenThePickerGoes) {
    Picker f;
    f.Open();
    f.Pick(1, "Pim Lark");
    f.Share(1, 0.5f);
    // Without this check the test could pass without proving anything, because a key that was
    // never written is also absent at the end.
    ASSERT_TRUE(hand_over::kFeat1.Has(f.prefs()));
    // From here on cont, title and the panels in p refer to components that are gone and must not
    // be used.
    f.d.Node("Screen").Destroy();
    f.d.Tick();
    using namespace hand_over;
    // The picks live in the preferences, which outlast the screen, so all seven keys have to be
    // removed or the next picker would start with old feats and prices.
    for (const char* key :
         {kFeat1.name, kFeat2.name, kFeat1Price.name, kFeat2Price.name, kYourShare.name, kFeat1Remix.name, kFeat2Remix.name})
        EXPECT_FALSE(f.prefs().HasKey(key)) << key;
}

}  // namespace
