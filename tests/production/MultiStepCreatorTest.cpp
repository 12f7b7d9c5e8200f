// The step-by-step song creator: the carried record, its rules, and the three steps driven
// as a player does.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/MoneyText.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/Base64.h"
#include "platform/ui/Ui.h"
#include "production/CostRules.h"
#include "production/SwitcherManager.h"
#include "production/TempSongData.h"
#include "support/ProductionSlot.h"
#include "support/TestGame.h"

namespace {

// ---------------------------------------------------------------- the carried record

TEST(TempSongDataRecord, TravelsAsBase64OfItsSaveFormatBytes) {
    // Cyrillic letters, a long dash and an accented letter check that text beyond ASCII survives
    // the round trip, and the empty theme checks that empty and null are kept apart.
    const TempSongData record{Text("Ночь — café"), Text("Hip-Hop"), Text("")};
    const std::string text = record.ToBase64();
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    const auto back = TempSongData::FromBase64(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    EXPECT_FALSE(back->theme.IsNull());  // empty stays empty, not null

    // One record of class TempSongData under our library, its three texts in order.
    const auto bytes = Base64Decode(text);
    ASSERT_TRUE(bytes);
    const nrbf::Graph g = nrbf::Decode(*bytes);
    ASSERT_EQ(g.root.kind, nrbf::Value::Kind::Object);
    const nrbf::Object& root = g.objects[g.root.index];
    const nrbf::ClassInfo& cls = g.ClassOf(root);
    EXPECT_EQ(cls.name, "TempSongData");
    // The names, their order and the string type are part of the stored form, so renaming or
    // reordering a field of the record breaks this check.
    EXPECT_EQ(cls.memberNames, (std::vector<std::string>{"songName", "genre", "theme"}));
    for (const auto& t : cls.memberTypes) EXPECT_EQ(t.type, nrbf::BinaryType::String);
    ASSERT_EQ(g.libraries.size(), 1u);
    EXPECT_EQ(g.libraries[0].name, nrbf::kLibraryName);
}

// Four kinds of damage are tried: text that is not base64, short base64 without a record, a whole
// record of another class, and a record cut short. The cut is at 40 characters, a multiple of
// four, so the text can still be decoded as base64 and it is the record reader that has to notice
// the loss.
TEST(TempSongDataRecord, DamagedValuesCarryNothing) {
    SongData other;
    other.songName = Text("Not a carried record");
    for (const std::string& value : {std::string("%%%not base64%%%"), std::string("QUJD"), Base64Encode(nrbf::EncodeRecord(other)),
                                     TempSongData{Text("Cut"), Text("Pop"), Text("Love")}.ToBase64().substr(0, 40)}) {
        EXPECT_FALSE(TempSongData::FromBase64(value)) << value;
        TestGame t;
        hand_over::kSerializedTempSongData.Write(t.game().Prefs(), value);
        // A failed load must leave the object as it was, so it starts with known texts and the
        // title is checked afterwards.
        TempSongData kept{Text("Before"), Text("Pop"), Text("Love")};
        EXPECT_FALSE(kept.DeserializeAndLoad(t.game()));
        EXPECT_EQ(kept.songName, "Before");
        EXPECT_TRUE(t.log().HasContaining(LogLevel::Warning, "SerializedTempSongData does not hold a song record"));
    }
}

TEST(TempSongDataRecord, IsWrittenToDiskAtOnce) {
    TestGame t;
    TempSongData{Text("Night Drive"), Text("Rap"), Text("Money")}.SerializeAndSave(t.game());
    // The restart comes straight after the save with no other flush between, so the record can be
    // read back only if SerializeAndSave wrote it to disk itself.
    t.Restart();
    TempSongData read;
    ASSERT_TRUE(read.DeserializeAndLoad(t.game()));
    EXPECT_EQ(read, (TempSongData{Text("Night Drive"), Text("Rap"), Text("Money")}));
}

// ---------------------------------------------------------------- rules

TEST(MultiStepRules, CompactMoney) {
    // Amounts of zero or less show as 0. Below 100,000 the tenth is cut, not rounded: 9,999 gives
    // 9.9K and 99,999 gives 99.9K. A zero tenth is kept at 1,000 (1.0K) but dropped at 12,000
    // (12K). Higher up the figure is rounded without moving on to the next unit, so 999,999 gives
    // 1000K and 99,999,999 gives 100.0M.
    struct Case {
        std::int64_t amount;
        const char* text;
    };
    for (const auto& c : {Case{-5, "0"}, Case{0, "0"}, Case{999, "999"}, Case{1000, "1.0K"}, Case{1250, "1.2K"}, Case{9999, "9.9K"},
                          Case{12500, "12.5K"}, Case{12000, "12K"}, Case{99999, "99.9K"}, Case{100000, "100K"}, Case{123456, "123K"},
                          Case{250000, "250K"}, Case{999999, "1000K"}, Case{1234567, "1.2M"}, Case{99999999, "100.0M"},
                          Case{120000000, "120M"}, Case{1500000000, "1.5B"}})
        EXPECT_EQ(money_text::StepSummaryMoney(c.amount), c.text) << c.amount;
}

TEST(MultiStepRules, PricesTotalsAndTheirTexts) {
    // The currency sign may stand on either side and commas are ignored. Empty text, or text with
    // anything else in it such as "$12abc", counts as 0 and does not yield the leading 12.
    EXPECT_FLOAT_EQ(production::ParseMoneyValue("$1,200"), 1200);
    EXPECT_FLOAT_EQ(production::ParseMoneyValue("0$"), 0);
    EXPECT_FLOAT_EQ(production::ParseMoneyValue(""), 0);
    EXPECT_FLOAT_EQ(production::ParseMoneyValue("$12abc"), 0);
    EXPECT_EQ(production::GetMoneyValue("$1,200"), "$1,200");
    EXPECT_EQ(production::SummaryPrice("$1,200"), "$1,200");
    // The free own option is labelled "0$" on step 2, and the summary turns it round to "$0" to
    // match its other prices.
    EXPECT_EQ(production::SummaryPrice("0$"), "$0");
    EXPECT_EQ(production::FeatsCostText(99999), "$99,999");
    EXPECT_EQ(production::FeatsCostText(120000), "$120K");

    // A signed label's 10 % off 12,345: ceil(11,110.5).
    EXPECT_EQ(production::TotalAmount(12345, 0.9f), 11111);
    // The percentage in brackets is derived from the factor: 0.9 gives -10%. A total of 0 or a
    // factor of 1 shows no bracket. Totals are written in full up to 99,999 and shortened from
    // 100,000.
    EXPECT_EQ(production::TotalText(12345, 0.9f), "$11,111 <size=80%><color=#007906>(-10%)");
    EXPECT_EQ(production::TotalText(200000, 0.8f), "$160K <size=80%><color=#007906>(-20%)");
    EXPECT_EQ(production::TotalText(0, 0.8f), "$0");
    EXPECT_EQ(production::TotalText(100000, 1), "$100K");
    EXPECT_EQ(production::TotalText(99999, 1), "$99,999");
    // A sum beyond the 32-bit range is held at the largest value; it must not wrap round to a
    // negative price.
    EXPECT_EQ(production::TotalAmount(3e9f, 1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(production::OwnLabel("Vera Nova", 3.7f), "Vera Nova (3.7)");
}

// ---------------------------------------------------------------- the screen

// The production slot with the step-by-step creator on panel 10, driven step by step.
struct Steps : ProductionSlot {
    explicit Steps(const SlotSetup& s = {}) : ProductionSlot(s) {}

    void Open() { OpenSteps(); }
    // Puts the creator's root before a path, so that the helpers below take paths relative to it.
    // Calls that go to the driver directly need the full path.
    static std::string P(const std::string& path) { return "SongCreatorSteps/" + path; }
    void Press(const std::string& path) { d.Press(P(path)); }
    std::string Shown(const std::string& path) { return d.Text(P(path)); }
    bool Visible(const std::string& path) { return d.Visible(P(path)); }
    // Types a title and presses Continue without checking the outcome, so that it serves for
    // refused titles too. A test that needs step 2 has to check for it or rely on a valid title.
    void Title(const std::string& title) {
        d.Type(P("Step1/Body/TitleCard/TitleInput"), title);
        Press("Step1/Body/Continue");
    }
    // Through steps 1 and 2 with the carousels where they start.
    void ToSummary(const std::string& title = "Night Drive") {
        Title(title);
        Press("Step2/Body/Continue");
    }
};

// Compares colours to within 0.01 a channel, because a colour read in the middle of a fade depends
// on the frame steps and seldom matches exactly.
bool Near(ui::Color a, ui::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

TEST(MultiStepCreator, APlayerMakesASongStepByStep) {
    SlotSetup s;
    s.voiceSkill = 50;
    // The parts are the feat's fee, the producer and the rented studio, 63,000 in all. Energy is
    // also set to exactly what a song costs, so both checks are tested at their limit, where the
    // song must still be allowed.
    s.money = 24000 + 35000 + 4000;  // exactly the total
    s.energy = 50;
    Steps c(s);
    c.Open();
    EXPECT_TRUE(c.d.Visible("Panel10"));
    EXPECT_FALSE(c.d.Visible("SongCreator"));
    EXPECT_TRUE(c.Visible("Step1"));
    EXPECT_EQ(c.Shown("Step1/StepText"), "Step 1 of 3");
    // The genre moves one on from the first choice, while the theme steps back from the first and
    // wraps round to the last.
    c.Press("Step1/Body/Genre/Next");
    c.Press("Step1/Body/Theme/Prev");
    EXPECT_EQ(c.Shown("Step1/Body/Genre/Choice"), "Blues");
    EXPECT_EQ(c.Shown("Step1/Body/Theme/Choice"), "Future");
    // The blanks around the title are trimmed before it is carried on, so the record, the draft
    // and the preference keys further down all use "Night Drive".
    c.Title("  Night Drive ");
    EXPECT_FALSE(c.Visible("Step1"));
    ASSERT_TRUE(c.Visible("Step2"));
    EXPECT_TRUE(c.t.log().Has(LogLevel::Info, "songName: Night Drive"));

    EXPECT_EQ(c.Shown("Step2/Body/Lyrics/Choice"), "Vera Nova (3.0)");
    EXPECT_EQ(c.Shown("Step2/Body/Producer/Choice"), "Vera Nova (4.0)");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Choice"), "MY STUDIO (2.2)");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Price"), "0$");
    // Stepping back from the player's own option at index 0 wraps to the highest tier, which is 12
    // for producers and 9 for studios when there is no label.
    c.Press("Step2/Body/Producer/Prev");  // tier 12
    c.Press("Step2/Body/Studio/Prev");    // tier 9
    c.Press("Step2/Body/Lyrics/Prev");    // tier 12 and back to the own lyrics
    c.Press("Step2/Body/Lyrics/Next");
    EXPECT_EQ(c.Shown("Step2/Body/Producer/Choice"), "Pellcross (10)");
    EXPECT_EQ(c.Shown("Step2/Body/Producer/Price"), "$35,000");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Choice"), "RENT STUDIO (10)");
    EXPECT_EQ(c.Shown("Step2/Body/Lyrics/Choice"), "Vera Nova (3.0)");

    auto& prefs = c.G().Prefs();
    c.Press("Step2/Body/Continue");
    ASSERT_TRUE(c.Visible("Step3"));
    // Reading with -1 as the default tells a stored index of 0, the own option, from a key that
    // was never written.
    EXPECT_EQ(prefs.GetInt(hand_over::kSelectedLyricsIndex.name, -1), 0);
    EXPECT_EQ(prefs.GetInt(hand_over::kSelectedProducerIndex.name, -1), 12);
    EXPECT_EQ(prefs.GetInt(hand_over::kSelectedStudioIndex.name, -1), 9);
    EXPECT_EQ(c.Shown("Step3/Body/Summary/LyricsCost/Value"), "$0");
    EXPECT_EQ(c.Shown("Step3/Body/Summary/ProducerCost/Value"), "$35,000");
    EXPECT_EQ(c.Shown("Step3/Body/Summary/StudioCost/Value"), "$4,000");
    EXPECT_EQ(c.Shown("Step3/Body/Summary/FeatsCost/Value"), "$0");
    // Own lyrics at 0, 35,000 for the producer and 4,000 for the studio; no feat has been picked
    // yet.
    EXPECT_EQ(c.Shown("Step3/Body/Summary/TotalCost/Value"), "$39,000");

    // One feat, picked on the feats panel for a fee of its own: the song keeps the roster fee.
    c.Press("Step3/Body/Feats");
    // Writes what a pick on the feats panel would leave in the preferences. The summary takes it
    // in when Back closes that panel, and the total rises from 39,000 by 24,000 to 63,000.
    hand_over::kFeat1.Write(prefs, "Mira Vale");
    hand_over::kFeat1Price.Write(prefs, 24000);
    hand_over::kYourShare.Write(prefs, 70);
    c.u.Back();
    EXPECT_EQ(c.Shown("Step3/Body/Summary/FeatsCost/Value"), "$24,000");
    EXPECT_EQ(c.Shown("Step3/Body/Summary/TotalCost/Value"), "$63,000");
    c.Press("Step3/Body/Create");

    const auto drafts = c.Drafts();
    ASSERT_EQ(drafts.Count(), 1);
    const SongData& song = drafts[0];
    EXPECT_EQ(song.songName, "Night Drive");
    EXPECT_EQ(song.genre, "Blues");
    EXPECT_EQ(song.theme, "Future");
    EXPECT_EQ(song.albumStatus, "%singlestatus%");
    EXPECT_EQ(song.Remixed, "false");
    EXPECT_EQ(song.VideoStatus, "false");
    EXPECT_EQ(song.Feat1, "Mira Vale");
    EXPECT_EQ(song.Feat2, "");
    // The fee kept with the song and the fee charged are separate figures: 10,000 is stored here,
    // while the wallet and the books below are charged with the 24,000 that was handed over.
    EXPECT_EQ(song.FeatPrice1, 10000);
    EXPECT_EQ(song.FeatPrice2, 0);
    EXPECT_EQ(song.YourShare, 70);
    // Producer and studio are both shown as 10 and count as 100 each, and the voice skill of 50
    // gives the last term: 250 / 5 / 10 = 5.0.
    EXPECT_FLOAT_EQ(song.SongOVR, 5.0f);  // (100 + 0 + 100 + 50) / 5 / 10
    EXPECT_EQ(song.PointsUpg, (Array<std::int32_t>{0, 0}));
    // The order is lyrics, producer, studio, the same indexes that step 2 left in the preferences.
    EXPECT_EQ(song.IndexesUpg, (Array<std::int32_t>{0, 12, 9}));
    const DateTime today = c.d.Node("StatusBar/Wallet").Require<TimeManager>().currentDate;
    EXPECT_EQ(song.CreateDate, today);
    // These keys are made from the song's title and a suffix, so two songs with the same title
    // would share them; the title check on step 1 guards against that.
    EXPECT_EQ(prefs.GetString("Night DriveFeat1"), "Mira Vale");
    EXPECT_EQ(prefs.GetString("Night DriveFeat2", "unset"), "");
    EXPECT_EQ(prefs.GetString("Night Drive_DateIndex"), today.ToString());
    EXPECT_TRUE(c.t.log().Has(LogLevel::Info, "songOVR saves: 5"));

    // Paid to the last dollar and energy point, booked, and on to the song list.
    EXPECT_EQ(c.Wallet().money(), 0);
    EXPECT_EQ(c.Energy().energy(), 0);
    EXPECT_EQ(c.Booked(), 63000);
    EXPECT_FALSE(c.d.Visible("Panel10"));
    EXPECT_TRUE(c.d.Visible("Panel9"));
    // Creating the song ends the hand-over, otherwise the next song would begin with this one's
    // feat and share.
    EXPECT_FALSE(hand_over::kFeat1.Has(prefs));
    EXPECT_FALSE(hand_over::kYourShare.Has(prefs));
    // The panel opens on the one-screen creator again, and the steps start over at step 1.
    c.d.Node("Panel10").SetActive(true);
    EXPECT_TRUE(c.d.Visible("SongCreator"));
    EXPECT_FALSE(c.d.Visible("SongCreatorSteps"));
    c.d.Node("Panel10").SetActive(false);
    c.Open();
    EXPECT_TRUE(c.Visible("Step1"));
    EXPECT_FALSE(c.Visible("Step3"));
    EXPECT_EQ(c.d.Node(Steps::P("Step1/Body/TitleCard/TitleInput")).Require<ui::InputField>().GetText(), "");
}

TEST(MultiStepCreator, TitlesThatAreRefused) {
    // Taken titles come from two places, the released songs ("Gold Rush") and the unreleased
    // drafts ("Paper Moon"). The title is trimmed before it is compared, so blanks around it do
    // not help, but the comparison minds upper and lower case, so "gold rush" passes. Tags and
    // control characters are refused with a notice of their own.
    struct Case {
        const char* typed;
        const char* notice;  // nullptr: the title's placeholder flashes instead
        bool accepted;
    };
    for (const auto& k : {Case{"", nullptr, false}, Case{" \t ", nullptr, false}, Case{"<b>Hit</b>", "SongTitleInvalid", false},
                          Case{"Bad\x01", "SongTitleInvalid", false}, Case{"Gold Rush", "SongTitleExists", false},
                          Case{" Paper Moon ", "SongTitleExists", false}, Case{"gold rush", nullptr, true}}) {
        Steps c;
        SongReleased released;
        released.SongName = Text("Gold Rush");
        c.G().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{released});
        auto& drafts = c.G().Get<SongDataManager>();
        drafts.LoadSongsFromFile();
        SongData draft;
        draft.songName = Text("Paper Moon");
        drafts.AddSong(draft);
        drafts.SaveSongsToFile();
        c.Open();
        c.Title(k.typed);
        EXPECT_EQ(c.Visible("Step2"), k.accepted) << k.typed;
        EXPECT_EQ(c.Visible("Step1"), !k.accepted) << k.typed;
        const char* placeholder = "SongCreatorSteps/Step1/Body/TitleCard/TitleInput/Placeholder";
        if (k.notice) {
            const std::string notice = std::string("Step1/Body/") + k.notice;
            EXPECT_TRUE(c.Visible(notice)) << k.typed;
            // The notice is still up at 2.9 s and gone at 3.1 s, which pins its time on screen to
            // about three seconds.
            c.d.Wait(2.9f);
            EXPECT_TRUE(c.Visible(notice)) << k.typed;
            c.d.Wait(0.2f);
            EXPECT_FALSE(c.Visible(notice)) << k.typed;
            EXPECT_TRUE(c.Visible("Step1"));
        } else if (!k.accepted) {
            // Blanks are cleared so the placeholder shows; it fades from dark red to grey over 10 s.
            EXPECT_TRUE(c.d.Visible(placeholder));
            EXPECT_TRUE(Near(c.d.ColorOf(placeholder), {0.588f, 0, 0, 1})) << k.typed;
            // Halfway through the fade green and blue stand at 0.294, half of 0.588. The second
            // wait goes a little past ten seconds in total, so that the fade has surely ended.
            c.d.Wait(5);
            EXPECT_TRUE(Near(c.d.ColorOf(placeholder), {0.588f, 0.294f, 0.294f, 1})) << k.typed;
            c.d.Wait(5.1f);
            EXPECT_TRUE(Near(c.d.ColorOf(placeholder), {0.588f, 0.588f, 0.588f, 1})) << k.typed;
            EXPECT_TRUE(c.t.log().Has(LogLevel::Info, "Color Updated"));
        }
    }
}

TEST(MultiStepCreator, ShortMoneyOrEnergyChargesNothingAndStays) {
    struct Case {
        std::int64_t money;
        std::int32_t energy;
        bool lyricsTier;  // $250 rather than a free song
        bool moneyFlash;
    };
    // Energy 49; money one short; a free song while in debt, refused too.
    for (const auto& k : {Case{100000, 49, true, false}, Case{249, 100, true, true}, Case{-1, 100, false, true}}) {
        SlotSetup s;
        s.money = k.money;
        s.energy = k.energy;
        Steps c(s);
        c.Open();
        c.Title("Night Drive");
        if (k.lyricsTier) c.Press("Step2/Body/Lyrics/Next");
        c.Press("Step2/Body/Continue");
        const char* money = "SongCreatorSteps/Step3/Body/Summary/YourMoney/Value";
        const char* energy = "SongCreatorSteps/Step3/Body/Summary/EnergyCost/Value";
        const char* bolt = "SongCreatorSteps/Step3/Body/Summary/EnergyCost/Icon";
        c.Press("Step3/Body/Create");
        EXPECT_EQ(c.Drafts().Count(), 0);
        EXPECT_EQ(c.Wallet().money(), k.money);
        EXPECT_EQ(c.Energy().energy(), k.energy);
        EXPECT_EQ(c.Booked(), 0);
        EXPECT_TRUE(c.Visible("Step3")) << k.money;
        // The date key is written for a song that was made, so its absence shows that the refusal
        // came before any of the song's side records.
        EXPECT_FALSE(c.G().Prefs().HasKey("Night Drive_DateIndex"));
        const ui::Color red{0.588f, 0, 0, 1};
        // Just one of the two rows flashes, the one that is short. The energy figure and its bolt
        // change colour together.
        EXPECT_EQ(Near(c.d.ColorOf(money), red), k.moneyFlash);
        EXPECT_EQ(Near(c.d.ColorOf(energy), red), !k.moneyFlash);
        EXPECT_EQ(Near(c.d.ColorOf(bolt), red), !k.moneyFlash);
        // The flash is over within 1.1 s, and both rows must be back at their own resting colours,
        // whether they flashed or not.
        c.d.Wait(1.1f);
        EXPECT_TRUE(Near(c.d.ColorOf(money), SwitcherManager::kMoneyRest));
        EXPECT_TRUE(Near(c.d.ColorOf(energy), SwitcherManager::kEnergyRest));
        EXPECT_TRUE(Near(c.d.ColorOf(bolt), SwitcherManager::kEnergyRest));
    }
}

TEST(MultiStepCreator, ALabelAddsItsStudioAndTakesItsDiscount) {
    SlotSetup s;
    s.labelDiscount = 10;
    Steps c(s);
    c.Open();
    c.Title("Night Drive");
    // With a label the list of studios gains an entry at its end, index 10, so one step back from
    // the own studio lands on the label's free one and not on the rented tier 9.
    c.Press("Step2/Body/Studio/Prev");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Choice"), "LABEL STUDIO (8.5)");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Price"), "$0");
    c.Press("Step2/Body/Continue");
    // The feats alone make a sum of 12,345.
    auto& prefs = c.G().Prefs();
    c.Press("Step3/Body/Feats");
    hand_over::kFeat1.Write(prefs, "Odd Tide");
    // 12,000 and 345 make 12,345. Ten percent off leaves 11,110.5, which is rounded up to 11,111,
    // and this same figure is shown, paid and booked.
    hand_over::kFeat1Price.Write(prefs, 12000);
    hand_over::kFeat2.Write(prefs, "Mira Vale");
    hand_over::kFeat2Price.Write(prefs, 345);
    c.u.Back();
    // The driver returns the text as the player sees it, without the size and colour tags that
    // TotalText puts in.
    EXPECT_EQ(c.Shown("Step3/Body/Summary/TotalCost/Value"), "$11,111 (-10%)");
    c.Press("Step3/Body/Create");
    ASSERT_EQ(c.Drafts().Count(), 1);
    EXPECT_EQ(c.Drafts()[0].IndexesUpg, (Array<std::int32_t>{0, 0, 10}));
    // The own producer, shown as 4.0, counts 40 and the label studio at 8.5 counts 85. With the
    // other terms the sum is 155, and 155 / 50 gives 3.1.
    EXPECT_FLOAT_EQ(c.Drafts()[0].SongOVR, (40 + 0 + 85 + 30) / 50.0f);
    EXPECT_EQ(c.Drafts()[0].FeatPrice1, 3000);
    EXPECT_EQ(c.Drafts()[0].FeatPrice2, 10000);
    EXPECT_EQ(c.Wallet().money(), 100000 - 11111);
    EXPECT_EQ(c.Booked(), 11111);
}

TEST(MultiStepCreator, CarouselsWrapAndTheOwnOptionsShowTheSkills) {
    SlotSetup s;
    // Skills are held on a scale ten times that of the labels, so 37 is shown as 3.7.
    s.prodSkill = 37;
    Steps c(s);
    c.Open();
    c.Press("Step1/Body/Genre/Prev");
    EXPECT_EQ(c.Shown("Step1/Body/Genre/Choice"), "Trap");
    c.Press("Step1/Body/Genre/Next");
    EXPECT_EQ(c.Shown("Step1/Body/Genre/Choice"), "Afrobeat");
    c.Title("Night Drive");
    // There are 13 producer options, the own one and tiers 1 to 12, so 13 steps forward go once
    // round and end where they began.
    for (int i = 0; i < 13; ++i) c.Press("Step2/Body/Producer/Next");
    EXPECT_EQ(c.Shown("Step2/Body/Producer/Choice"), "Vera Nova (3.7)");
    EXPECT_EQ(c.Shown("Step2/Body/Producer/Price"), "0$");
    c.Press("Step2/Body/Studio/Prev");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Choice"), "RENT STUDIO (10)");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Price"), "$4,000");
    c.Press("Step2/Body/Studio/Next");
    EXPECT_EQ(c.Shown("Step2/Body/Studio/Choice"), "MY STUDIO (2.2)");
    // Back to step 1 and on again: the choices stay where the player left them.
    c.Press("Step2/Body/Producer/Next");
    c.Press("Step2/Body/Back");
    EXPECT_TRUE(c.Visible("Step1"));
    c.Title("Night Drive");
    EXPECT_EQ(c.Shown("Step2/Body/Producer/Choice"), "Kestrel Moy (1.4)");
    EXPECT_EQ(c.Shown("Step2/Body/Producer/Price"), "$150");
}

TEST(MultiStepCreator, ASongThatCannotBeMadeCostsNothing) {
    struct Case {
        const char* name;
        // Runs after step 1 has stored the record and before step 3 reads it, which is the gap in
        // which the carried title can be lost or taken.
        std::function<void(Steps&)> spoil;
        const char* why;
    };
    const std::vector<Case> cases{
        {"carried record gone", [](Steps& c) { hand_over::kSerializedTempSongData.Clear(c.G().Prefs()); },
         "no song title was carried"},
        {"carried record damaged", [](Steps& c) { hand_over::kSerializedTempSongData.Write(c.G().Prefs(), "@@@@"); },
         "no song title was carried"},
        {"title taken meanwhile",
         [](Steps& c) {
             auto& drafts = c.G().Get<SongDataManager>();
             drafts.LoadSongsFromFile();
             SongData d;
             d.songName = Text("Night Drive");
             drafts.AddSong(d);
             drafts.SaveSongsToFile();
         },
         "is already taken"},
    };
    for (const auto& k : cases) {
        Steps c;
        c.Open();
        c.Title("Night Drive");
        // Picks lyrics that cost money, because with the free options a wrongful charge would not
        // show in the wallet.
        c.Press("Step2/Body/Lyrics/Next");
        k.spoil(c);
        c.Press("Step2/Body/Continue");  // the summary reads the carried record as it now stands
        // Counted after the spoiling, since the last case adds a draft of its own and the number
        // to compare with is then 1, not 0.
        const int before = c.Drafts().Count();
        c.Press("Step3/Body/Create");
        EXPECT_EQ(c.Drafts().Count(), before) << k.name;
        EXPECT_EQ(c.Wallet().money(), 100000) << k.name;
        EXPECT_EQ(c.Energy().energy(), 100) << k.name;
        EXPECT_EQ(c.Booked(), 0) << k.name;
        EXPECT_TRUE(c.Visible("Step3")) << k.name;
        EXPECT_TRUE(c.t.log().HasContaining(LogLevel::Warning, k.why)) << k.name;
    }
}

TEST(MultiStepCreator, ASongThatCannotBeKeptIsGivenBack) {
    Steps c;
    c.Open();
    c.Title("Night Drive");
    c.Press("Step2/Body/Lyrics/Next");
    c.Press("Step2/Body/Continue");
    // A directory with something in it takes the place of the save file, so the file cannot be
    // written there and the save fails at the last stage of creating the song.
    std::filesystem::create_directories(c.t.dir() / "songsData1.dat" / "in-the-way");
    c.Press("Step3/Body/Create");
    // Looks at the list in memory, not at the file: the song has to be taken out again there too,
    // or a later save would store a song that was refunded.
    EXPECT_EQ(c.G().Get<SongDataManager>().songsList.Count(), 0);
    EXPECT_EQ(c.Wallet().money(), 100000);
    EXPECT_EQ(c.Energy().energy(), 100);
    EXPECT_EQ(c.Booked(), 0);
    EXPECT_TRUE(c.Visible("Step3"));
    EXPECT_FALSE(c.G().Prefs().HasKey("Night Drive_DateIndex"));
    EXPECT_TRUE(c.t.log().Has(LogLevel::Error, "The new song could not be saved; what it cost was given back"));
    // The error was expected and has been checked, so it is dropped from the captured log before
    // the test ends.
    c.t.log().ClearCapture();
}

TEST(MultiStepCreator, ClosingAndSwitchingCreatorsEndsTheFeatHandOver) {
    Steps c;
    c.Open();
    auto& prefs = c.G().Prefs();
    // Stand for a feat picked earlier. Both keys must go when the panel closes without a song, or
    // they would turn up in the next one.
    hand_over::kFeat1.Write(prefs, "Odd Tide");
    hand_over::kFeat1Remix.Write(prefs, 1);
    c.u.Back();  // Esc on step 1 closes the panel
    EXPECT_FALSE(c.d.Visible("Panel10"));
    EXPECT_FALSE(hand_over::kFeat1.Has(prefs));
    EXPECT_FALSE(hand_over::kFeat1Remix.Has(prefs));

    // The two creators share Panel10 and exclude each other, so opening either one must hide the
    // other. Coming back to the steps starts at step 1.
    SwitcherManager::OpenOneScreen(c.G());
    EXPECT_TRUE(c.d.Visible("SongCreator"));
    EXPECT_FALSE(c.d.Visible("SongCreatorSteps"));
    c.Open();
    EXPECT_FALSE(c.d.Visible("SongCreator"));
    EXPECT_TRUE(c.Visible("Step1"));
    c.Press("Step1/Close");
    EXPECT_FALSE(c.d.Visible("Panel10"));
}

// The step-by-step flow names itself apart from the one-screen creator, and every step has
// its close control.
TEST(MultiStepCreator, EveryStepClosesAndTheFlowHasATitleOfItsOwn) {
    for (int step : {1, 2, 3}) {
        // A new screen for every step, as closing ends the run. The two conditions below walk on
        // from step 1 just as far as the step whose close control is being tried.
        Steps c;
        c.Open();
        EXPECT_EQ(c.Shown("Step1/Title"), "Step-by-step song");
        if (step >= 2) {
            c.Title("Night Drive");
            ASSERT_TRUE(c.Visible("Step2"));
        }
        if (step == 3) {
            c.Press("Step2/Body/Continue");
            ASSERT_TRUE(c.Visible("Step3"));
        }
        c.Press("Step" + std::to_string(step) + "/Close");
        EXPECT_FALSE(c.d.Visible("Panel10")) << step;
    }
    Steps one;
    one.OpenNewSong();
    EXPECT_EQ(one.d.Text("SongCreator/Title"), "New song");
}

}  // namespace
