// The song creator: its rules, and the screen driven page by page as a player does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/MoneyText.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
#include "core/Wallet.h"
#include "day/TimeManager.h"
#include "platform/ui/Ui.h"
#include "production/CostRules.h"
#include "production/CreatorManager.h"
#include "production/ProductionRules.h"
#include "support/ProductionSlot.h"

namespace {

using Check = production::TitleCheck;

// ---------------------------------------------------------------- rules

TEST(CreatorRules, QualityAndStudioPoints) {
    // Own production 40, own lyrics, a home studio of 13/6 (counted 21) and voice 30; all the best hires.
    EXPECT_FLOAT_EQ(production::SongQuality(40, 0, 21, 30), 1.82f);
    // The four points are added and divided by 50: (40 + 0 + 21 + 30) / 50 = 1.82 above, and four
    // hundreds give 400 / 50 = 8.
    EXPECT_FLOAT_EQ(production::SongQuality(100, 100, 100, 100), 8.0f);

    struct Case {
        float rating;
        std::int32_t shown, counted;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ten times the rating is rounded up for show and truncated for the song: 13/6 gives 21.67, so
    // 22 shown and 21 counted. Whole results such as 30 agree. NaN and negative ratings count 0,
    // and a huge one stops at 100 instead of overflowing the integer.
    for (const auto& c : {Case{13.0f / 6, 22, 21}, Case{20.0f / 6, 34, 33}, Case{1.0f / 6, 2, 1}, Case{0, 0, 0}, Case{10, 100, 100},
                          Case{3, 30, 30}, Case{nan, 0, 0}, Case{-4, 0, 0}, Case{1e30f, 100, 100}}) {
        EXPECT_EQ(production::HomeStudioShownPoints(c.rating), c.shown) << c.rating;
        EXPECT_EQ(production::HomeStudioPoints(c.rating), c.counted) << c.rating;
    }
    // Points are shown as a tenth with one decimal. The own label keeps a zero (4.0), the label
    // studio drops it (9).
    EXPECT_EQ(production::OwnPointsLabel("MY STUDIO", 34), "MY STUDIO (3.4)");
    EXPECT_EQ(production::OwnPointsLabel("Vera Nova", 40), "Vera Nova (4.0)");
    EXPECT_EQ(production::LabelStudioLabel(85), "LABEL STUDIO (8.5)");
    EXPECT_EQ(production::LabelStudioLabel(90), "LABEL STUDIO (9)");
}

TEST(CreatorRules, CostsAndTheirTexts) {
    // The three costs and two fees are added first, then multiplied by the factor: 63,000 x 0.8 =
    // 50,400.
    EXPECT_EQ(production::TotalCost(24000, 35000, 4000, 0, 0, 1 - 20 / 100.0f), 50400);
    EXPECT_EQ(production::TotalCost(250, 150, 100, 0, 0, 1), 500);
    EXPECT_EQ(production::TotalCost(250, 0, 0, 0, 0, 0.9f), 225);
    EXPECT_EQ(production::TotalCost(250, 0, 0, -5000, 0, 1), 250);  // a negative fee is no fee
    // The two fees together do not fit 32 bits; the total stops at the largest value instead of
    // turning negative.
    EXPECT_EQ(production::TotalCost(0, 0, 0, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 1),
              std::numeric_limits<std::int32_t>::max());
    // The tags are left open, so they apply to the rest of the text the tag is put in.
    EXPECT_EQ(production::DiscountTag(20), " <size=80%><color=#007906>(-20%)");

    struct Case {
        std::int64_t amount;
        const char* full;
        const char* compact;
    };
    // The full text writes out each digit in groups of three. The compact one does the same up to
    // 99,999 and shortens from 100,000 on.
    for (const auto& c : {Case{0, "$0", "$0"}, Case{1200, "$1,200", "$1,200"}, Case{99999, "$99,999", "$99,999"},
                          Case{100000, "$100,000", "$100K"}, Case{1234567, "$1,234,567", "$1.23M"}}) {
        EXPECT_EQ(production::CostText(c.amount), c.full);
        EXPECT_EQ(money_text::OneScreenSummaryCost(c.amount), c.compact);
    }
}

TEST(CreatorRules, TitlesAreTrimmedAndChecked) {
    struct Trim {
        const char* typed;
        const char* title;
    };
    // Blanks beyond ASCII go too: the no-break space, the ideographic space and the zero-width
    // space. Blanks inside the title stay, and so does a byte that is not UTF-8. Trimming ends at
    // a line break, so in the last two cases the outer space goes but the break is kept.
    for (const auto& c : {Trim{"  Night Drive  ", "Night Drive"}, Trim{"\t \t", ""}, Trim{"\xC2\xA0Neon\xE3\x80\x80", "Neon"},
                          Trim{"\xE2\x80\x8B", ""}, Trim{"A  B", "A  B"}, Trim{" \xFF ", "\xFF"},
                          Trim{" Drive\n", "Drive\n"}, Trim{"\u2029Drive\f ", "\u2029Drive\f"}})  // a line break stays for the check
        EXPECT_EQ(titles::Trim(c.typed), c.title) << c.typed;

    Array<SongReleased> releases{SongReleased()};
    List<SongData> drafts = List<SongData>::New();
    drafts.Add(SongData());
    // One title in each table, so that both are seen to be searched.
    releases[0].SongName = Text("Gold Rush");
    drafts[0].songName = Text("Paper Moon");
    struct Case {
        const char* title;
        Check result;
    };
    // An angle bracket is refused even alone. The three byte strings are not valid UTF-8: a broken
    // sequence, an encoded surrogate and an overlong zero. Upper and lower case differ, so gold
    // rush is free while Gold Rush is taken. Direction marks and overrides are refused, but Arabic
    // letters are fine, as is the zero-width joiner inside an emoji.
    for (const auto& c : {Case{"", Check::Empty}, Case{"<b>Hit</b>", Check::Invalid}, Case{"a > b", Check::Invalid},
                          Case{"Tab\there", Check::Invalid}, Case{"\xC3\x28", Check::Invalid}, Case{"\xED\xA0\x80", Check::Invalid},
                          Case{"\xC0\x80", Check::Invalid}, Case{"Gold Rush", Check::Taken}, Case{"Paper Moon", Check::Taken},
                          Case{"gold rush", Check::Ok}, Case{"Ночь — café ✨", Check::Ok}, Case{"100% {0}", Check::Ok},
                          // One line, and nothing that turns the text around it.
                          Case{"Night\nDrive", Check::Invalid}, Case{"Night\r\nDrive", Check::Invalid}, Case{"Drive\n", Check::Invalid},
                          Case{"Drive\u2028", Check::Invalid}, Case{"\vDrive", Check::Invalid},
                          Case{"a\u061Cb", Check::Invalid}, Case{"\u200Eab", Check::Invalid}, Case{"ab\u200F", Check::Invalid},
                          Case{"\u202Aa", Check::Invalid}, Case{"\u202Eevil", Check::Invalid}, Case{"\u2066x\u2069", Check::Invalid},
                          Case{"x\u2068", Check::Invalid}, Case{"\u0627\u0644\u0644\u064A\u0644 night", Check::Ok},
                          Case{"\U0001F468\u200D\U0001F469\u200D\U0001F467 Tour", Check::Ok}})
        EXPECT_EQ(production::CheckTitle(c.title, releases, drafts), c.result) << c.title;
    EXPECT_EQ(production::CheckTitle("Anything", Array<SongReleased>(), List<SongData>()), Check::Ok);  // no tables at all
}

// ---------------------------------------------------------------- the screen

// The production slot with the creator on panel 10, driven page by page.
struct Creator : ProductionSlot {
    explicit Creator(const SlotSetup& s = {}) : ProductionSlot(s) {}

    CreatorManager& Screen() { return d.Node("SongCreator").Require<CreatorManager>(); }
    // The Studio tab, then "New song".
    void Open() { OpenNewSong(); }
    // Paths are given below SongCreator; use d directly for panels and the status bar.
    void Press(const std::string& path) { d.Press("SongCreator/" + path); }
    std::string Shown(const std::string& path) { return d.Text("SongCreator/" + path); }
    bool Visible(const std::string& path) { return d.Visible("SongCreator/" + path); }
    void TypeTitle(const std::string& title) { d.Type("SongCreator/Page1/TitleCard/TitleInput", title); }
    // Page 1 with a title, on to the production page.
    void ToProduction(const std::string& title = "Night Drive") {
        TypeTitle(title);
        // Continue is where the title is checked, so a refused one leaves the screen on page 1.
        Press("Page1/Continue");
    }
};

bool Near(ui::Color a, ui::Color b) {
    // Alpha counts too, and each channel may be off by less than 0.01, so a colour read around a
    // fade need not match exactly.
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

TEST(CreatorScreen, APlayerMakesASongPageByPage) {
    Creator c;
    c.Open();
    EXPECT_TRUE(c.d.Visible("Panel10"));
    EXPECT_TRUE(c.Visible("Page1"));
    EXPECT_EQ(c.Shown("StepText"), "Step 1 of 3");
    EXPECT_EQ(c.Shown("Page1/Genre/Choice"), "Afrobeat");
    EXPECT_EQ(c.Shown("Page1/Theme/Choice"), "Addiction");
    c.Press("Page1/Genre/Next");
    c.Press("Page1/Genre/Next");
    // Prev from the first theme wraps to the last one, Future.
    c.Press("Page1/Theme/Prev");
    EXPECT_EQ(c.Shown("Page1/Genre/Choice"), "Country");
    EXPECT_EQ(c.Shown("Page1/Theme/Choice"), "Future");

    c.ToProduction("  Night Drive ");
    EXPECT_FALSE(c.Visible("Page1"));
    EXPECT_TRUE(c.Visible("Page2"));
    // The own lyrics show 3.0 here but count 0 in the quality, as the test of the own options
    // works out.
    EXPECT_EQ(c.Shown("Page2/Lyrics/Choice"), "Vera Nova (3.0)");
    EXPECT_EQ(c.Shown("Page2/Lyrics/Price"), "0$");
    EXPECT_EQ(c.Shown("Page2/Producer/Choice"), "Vera Nova (4.0)");
    // 2.2 is the rounded-up 22; the song counts 21, as the quality below shows.
    EXPECT_EQ(c.Shown("Page2/Studio/Choice"), "MY STUDIO (2.2)");
    c.Press("Page2/Lyrics/Next");
    c.Press("Page2/Producer/Next");
    // Two steps for the producer and one for the others, so a mix-up of the carousels would show
    // in the prices and in IndexesUpg.
    c.Press("Page2/Producer/Next");
    c.Press("Page2/Studio/Next");
    EXPECT_EQ(c.Shown("Page2/Lyrics/Choice"), "GHOSTWRITER (1.5)");
    EXPECT_EQ(c.Shown("Page2/Lyrics/Price"), "$250");
    EXPECT_EQ(c.Shown("Page2/Producer/Choice"), "Tannerby (2.2)");
    EXPECT_EQ(c.Shown("Page2/Studio/Price"), "$100");

    // A feat picked on the feats panel arrives through the hand-over keys.
    auto& prefs = c.G().Prefs();
    hand_over::kFeat1.Write(prefs, "Mira Vale");
    hand_over::kFeat1Price.Write(prefs, 2000);
    hand_over::kYourShare.Write(prefs, 70);
    // Continue reads the hand-over keys, so they have to be written before it.
    c.Press("Page2/Continue");
    EXPECT_TRUE(c.Visible("Page3"));
    EXPECT_EQ(c.Shown("Page3/Summary/LyricsCost/Value"), "$250");
    EXPECT_EQ(c.Shown("Page3/Summary/ProducerCost/Value"), "$300");
    EXPECT_EQ(c.Shown("Page3/Summary/StudioCost/Value"), "$100");
    EXPECT_EQ(c.Shown("Page3/Summary/FeatsCost/Value"), "$2,000");
    EXPECT_EQ(c.Shown("Page3/Summary/TotalCost/Value"), "$2,650");
    EXPECT_EQ(c.Shown("Page3/Summary/EnergyCost/Value"), "60");
    EXPECT_EQ(c.Shown("Page3/Summary/Quality/Value"), "1.8");  // (22 + 15 + 21 + 30) / 50 = 1.76

    c.t.random().Float(0.8f);  // the feat's fee: 0.8 of 10,000
    c.Press("Page3/Create");
    const auto drafts = c.Drafts();
    ASSERT_EQ(drafts.Count(), 1);
    const SongData& s = drafts[0];
    EXPECT_EQ(s.songName, "Night Drive");
    EXPECT_EQ(s.genre, "Country");
    EXPECT_EQ(s.theme, "Future");
    EXPECT_EQ(s.albumStatus, "%singlestatus%");
    EXPECT_EQ(s.Remixed, "false");
    EXPECT_EQ(s.VideoStatus, "false");
    EXPECT_EQ(s.Feat1, "Mira Vale");
    EXPECT_EQ(s.Feat2, "");
    // Not the 2,000 handed over: that is what the player pays, while the draft keeps the fee drawn
    // above.
    EXPECT_EQ(s.FeatPrice1, 8000);
    EXPECT_EQ(s.FeatPrice2, 0);
    EXPECT_EQ(s.YourShare, 70);
    EXPECT_FLOAT_EQ(s.SongOVR, (22 + 15 + 21 + 30) / 5.0f / 10.0f);
    // Carousel places in the order lyrics, producer, studio.
    EXPECT_EQ(s.IndexesUpg, (Array<std::int32_t>{1, 2, 1}));
    EXPECT_EQ(s.PointsUpg, (Array<std::int32_t>{0, 0}));
    EXPECT_EQ(s.PrePromoPoints, (Array<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(s.CreateDate, c.d.Node("StatusBar/Wallet").Require<TimeManager>().currentDate);

    // Paid, booked in the day's production spending, and on to the song list.
    EXPECT_EQ(c.Wallet().money(), 100000 - 2650);
    EXPECT_EQ(c.Energy().energy(), 40);
    auto& ledger = c.G().Get<DailyStatDB>();
    // Loaded before it is read, so the figure checked is the stored one.
    ledger.Load();
    EXPECT_EQ(ledger.Production, 2650);
    EXPECT_FALSE(c.d.Visible("Panel10"));
    EXPECT_TRUE(c.d.Visible("Panel9"));
    // Cleared once the song is made, so the next song does not start with this feat or share.
    EXPECT_FALSE(hand_over::kFeat1.Has(prefs));
    EXPECT_FALSE(hand_over::kYourShare.Has(prefs));
    EXPECT_TRUE(c.t.log().Has(LogLevel::Info, "SongOVR = 1.76"));
    EXPECT_EQ(c.t.random().Remaining(), 0u);
}

TEST(CreatorScreen, OwnOptionsCountTheStudioTruncatedAndShowItRoundedUp) {
    struct Case {
        std::int32_t studioLevels;
        const char* label;
        float quality;
    };
    // Production 40, own lyrics 0, voice 30, and the studio's points as the song counts them.
    for (const auto& k : {Case{13, "MY STUDIO (2.2)", 1.82f}, Case{20, "MY STUDIO (3.4)", (40 + 0 + 33 + 30) / 50.0f},
                          Case{1, "MY STUDIO (0.2)", (40 + 0 + 1 + 30) / 50.0f}}) {
        // The levels are six times the rating: 20 levels give 20/6, shown as 3.4 and counted as
        // 33, so (40 + 0 + 33 + 30) / 50 = 2.06.
        SlotSetup s;
        s.studioLevels = k.studioLevels;
        Creator c(s);
        c.Open();
        c.ToProduction();
        EXPECT_EQ(c.Shown("Page2/Studio/Choice"), k.label);
        c.Press("Page2/Continue");
        EXPECT_EQ(c.Shown("Page3/Summary/TotalCost/Value"), "$0");
        c.Press("Page3/Create");
        const auto drafts = c.Drafts();
        ASSERT_EQ(drafts.Count(), 1);
        EXPECT_FLOAT_EQ(drafts[0].SongOVR, k.quality) << k.studioLevels;
        EXPECT_EQ(drafts[0].IndexesUpg, (Array<std::int32_t>{0, 0, 0}));
        // With no share handed over the player keeps 100.
        EXPECT_EQ(drafts[0].YourShare, 100);
    }
}

TEST(CreatorScreen, BestHiresMakeEightAtMost) {
    SlotSetup s;
    // Raised from the usual 30, with which the sum could not reach 400.
    s.voiceSkill = 100;
    Creator c(s);
    c.Open();
    c.ToProduction();
    // Prev from place 0 wraps to the last and best hire, so one press is enough.
    c.Press("Page2/Lyrics/Prev");    // 12
    c.Press("Page2/Producer/Prev");  // 12
    c.Press("Page2/Studio/Prev");    // 9
    EXPECT_EQ(c.Shown("Page2/Lyrics/Choice"), "GHOSTWRITER (10)");
    EXPECT_EQ(c.Shown("Page2/Lyrics/Price"), "$24,000");
    EXPECT_EQ(c.Shown("Page2/Producer/Choice"), "Pellcross (10)");
    EXPECT_EQ(c.Shown("Page2/Studio/Choice"), "RENT STUDIO (10)");
    c.Press("Page2/Continue");
    // 24,000 + 35,000 + 4,000, with no discount.
    EXPECT_EQ(c.Shown("Page3/Summary/TotalCost/Value"), "$63,000");
    c.Press("Page3/Create");
    ASSERT_EQ(c.Drafts().Count(), 1);
    EXPECT_FLOAT_EQ(c.Drafts()[0].SongOVR, 8.0f);
    EXPECT_EQ(c.Drafts()[0].IndexesUpg, (Array<std::int32_t>{12, 12, 9}));
    EXPECT_EQ(c.Wallet().money(), 100000 - 63000);
}

TEST(CreatorScreen, ASignedLabelAddsItsStudioAndItsDiscount) {
    SlotSetup s;
    s.labelDiscount = 20;
    Creator c(s);
    c.Open();
    c.ToProduction();
    c.Press("Page2/Studio/Prev");  // from the own studio back to the label's
    EXPECT_EQ(c.Shown("Page2/Studio/Choice"), "LABEL STUDIO (8.5)");
    // The label's studio is free, so just the lyrics and the producer enter the total below.
    EXPECT_EQ(c.Shown("Page2/Studio/Price"), "$0");
    c.Press("Page2/Studio/Next");
    EXPECT_EQ(c.Shown("Page2/Studio/Choice"), "MY STUDIO (2.2)");
    c.Press("Page2/Studio/Prev");
    c.Press("Page2/Lyrics/Prev");
    c.Press("Page2/Producer/Prev");
    c.Press("Page2/Continue");
    // ceil(0.8 x 59,000) with the label's studio free.
    EXPECT_EQ(c.Shown("Page3/Summary/TotalCost/Value"), "$47,200 (-20%)");
    c.Press("Page3/Create");
    ASSERT_EQ(c.Drafts().Count(), 1);
    // The label's studio brings 85 points where the own one brings 21: 315 / 50 = 6.3.
    EXPECT_FLOAT_EQ(c.Drafts()[0].SongOVR, (100 + 100 + 85 + 30) / 50.0f);
    // The label's studio takes place 10, after the rented ones, so the carousel grows from ten
    // places to eleven.
    EXPECT_EQ(c.Drafts()[0].IndexesUpg, (Array<std::int32_t>{12, 12, 10}));
    EXPECT_EQ(c.Wallet().money(), 100000 - 47200);
    auto& ledger = c.G().Get<DailyStatDB>();
    ledger.Load();
    // Booked as paid, with the discount taken off.
    EXPECT_EQ(ledger.Production, 47200);
}

TEST(CreatorScreen, CarouselsWrapBothWaysAndTheArrowsPop) {
    Creator c;
    c.Open();
    c.Press("Page1/Genre/Prev");
    EXPECT_EQ(c.Shown("Page1/Genre/Choice"), "Trap");
    c.Press("Page1/Genre/Next");
    EXPECT_EQ(c.Shown("Page1/Genre/Choice"), "Afrobeat");
    c.ToProduction();
    // Without a label the studio carousel has ten places.
    for (int i = 0; i < 10; ++i) c.Press("Page2/Studio/Next");
    // Ten presses go once round to the start.
    EXPECT_EQ(c.Shown("Page2/Studio/Choice"), "MY STUDIO (2.2)");
    c.Press("Page2/Studio/Prev");
    EXPECT_EQ(c.Shown("Page2/Studio/Choice"), "RENT STUDIO (10)");
    // The studio's place is the third one; the other two carousels did not move.
    EXPECT_EQ(c.Screen().moneyIndex, (std::array<int, 3>{0, 0, 9}));

    ui::Node& arrow = c.d.Node("SongCreator/Page2/Studio/Prev");
    // Taken as the position the arrow must have once the pop is over.
    const ui::Vec3 rest = arrow.LocalPosition();
    c.d.Tick(3);
    // Three frames in, the arrow is grown; after 0.3 s more it must be back at scale 1.
    EXPECT_GT(arrow.LocalScale().x, 1.0f);
    c.d.Wait(0.3f);
    EXPECT_EQ(arrow.LocalScale(), (ui::Vec3{1, 1, 1}));
    EXPECT_EQ(arrow.LocalPosition(), rest);
    // Closing mid-pop leaves the arrow at rest, not half grown.
    c.Press("Page2/Lyrics/Next");
    c.d.Tick(3);
    c.Press("Close");
    // The node is still found by path while its panel is hidden.
    ui::Node& lyricsNext = c.d.Node("SongCreator/Page2/Lyrics/Next");
    EXPECT_EQ(lyricsNext.LocalScale(), (ui::Vec3{1, 1, 1}));
}

TEST(CreatorScreen, ShowingAgainKeepsGenreAndThemeAndResetsTheRest) {
    Creator c;
    c.Open();
    c.Press("Page1/Genre/Next");
    c.Press("Page1/Theme/Next");
    c.ToProduction();
    c.Press("Page2/Lyrics/Next");
    c.Press("Page2/Studio/Next");
    // Handed over but never used for a song, so Close has a key to remove.
    hand_over::kFeat1.Write(c.G().Prefs(), "Odd Tide");
    c.Press("Page2/Continue");
    c.Press("Close");
    EXPECT_FALSE(c.d.Visible("Panel10"));
    EXPECT_FALSE(hand_over::kFeat1.Has(c.G().Prefs()));  // the feat hand-over ends with the visit

    c.Open();
    EXPECT_TRUE(c.Visible("Page1"));
    EXPECT_FALSE(c.Visible("Page3"));
    EXPECT_EQ(c.Screen().songNameInput->GetText(), "");
    // The second entry of each list, chosen on the first visit.
    EXPECT_EQ(c.Shown("Page1/Genre/Choice"), "Blues");
    EXPECT_EQ(c.Shown("Page1/Theme/Choice"), "Crime");
    c.ToProduction();
    EXPECT_EQ(c.Shown("Page2/Lyrics/Choice"), "Vera Nova (3.0)");
    EXPECT_EQ(c.Shown("Page2/Studio/Choice"), "MY STUDIO (2.2)");
    EXPECT_EQ(c.Shown("Page2/Studio/Price"), "0$");
    // Back to the own options, although lyrics and studio had been moved.
    EXPECT_EQ(c.Screen().moneyIndex, (std::array<int, 3>{0, 0, 0}));
}

TEST(CreatorScreen, TitlesThatAreRefused) {
    struct Case {
        const char* typed;
        const char* notice;  // nullptr: the placeholder flashes instead
        bool accepted;
    };
    // Blank titles trim to nothing and get the flash, not a notice. A padded Paper Moon still
    // counts as taken because the check sees the trimmed title. The last case differs from Gold
    // Rush by case alone and passes.
    for (const auto& k : {Case{"", nullptr, false}, Case{"   ", nullptr, false}, Case{"<color=#D1E8FF>Hit", "SongTitleInvalid", false},
                          Case{"Gold Rush", "SongTitleExists", false}, Case{"Paper Moon", "SongTitleExists", false},
                          Case{" Paper Moon ", "SongTitleExists", false}, Case{"Night\nDrive", "SongTitleInvalid", false},
                          Case{"Night Drive\u2028", "SongTitleInvalid", false},
                          Case{"Hit\u202E", "SongTitleInvalid", false}, Case{"gold rush", nullptr, true}}) {
        Creator c;
        SongReleased released;
        released.SongName = Text("Gold Rush");
        // Both tables are saved before the screen opens: Gold Rush as a released song, Paper Moon
        // as a draft. Each case builds its own Creator, so no notice carries over.
        c.G().Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{released});
        auto& drafts = c.G().Get<SongDataManager>();
        drafts.LoadSongsFromFile();
        SongData draft;
        draft.songName = Text("Paper Moon");
        drafts.AddSong(draft);
        drafts.SaveSongsToFile();
        c.Open();
        c.ToProduction(k.typed);
        EXPECT_EQ(c.Visible("Page2"), k.accepted) << k.typed;
        EXPECT_EQ(c.Visible("Page1"), !k.accepted) << k.typed;
        if (k.notice) {
            EXPECT_TRUE(c.Visible(std::string("Page1/") + k.notice)) << k.typed;
            // Long enough for the notice to go by itself; the player stays on page 1.
            c.d.Wait(3.1f);
            EXPECT_FALSE(c.Visible(std::string("Page1/") + k.notice)) << k.typed;
            EXPECT_TRUE(c.Visible("Page1"));
        } else if (!k.accepted) {
            // The blanks are cleared so the placeholder shows and flashes from dark red to grey.
            EXPECT_EQ(c.Screen().songNameInput->GetText(), "");
            EXPECT_TRUE(c.Visible("Page1/TitleCard/TitleInput/Placeholder"));
            EXPECT_TRUE(Near(c.d.ColorOf("SongCreator/Page1/TitleCard/TitleInput/Placeholder"), {0.588f, 0, 0, 1})) << k.typed;
            c.d.Wait(0.6f);
            EXPECT_TRUE(Near(c.d.ColorOf("SongCreator/Page1/TitleCard/TitleInput/Placeholder"), {0.588f, 0.588f, 0.588f, 1}));
        }
    }
}

TEST(CreatorScreen, AnAcceptedTitleIsKeptVerbatimInTheTableAndThePreferences) {
    Creator c;
    c.Open();
    c.ToProduction("  Ночь — café ✨ ");
    c.Press("Page2/Continue");
    c.Press("Page3/Create");
    ASSERT_EQ(c.Drafts().Count(), 1);
    // Kept as a string of its own, since it is compared again after the restart.
    const std::string title = c.Drafts()[0].songName.ToString();
    EXPECT_EQ(title, "Ночь — café ✨");
    // The song list hands it to the workbench by preference, and per-song keys are built on it.
    hand_over::kSelectedSongName.Write(c.G().Prefs(), title);
    c.G().Prefs().SetInt(title + "_UpgradePoints", 7);
    // Saved before the restart, so what is read afterwards comes from storage and not from memory.
    ASSERT_TRUE(c.G().Prefs().Save());
    c.t.Restart();
    EXPECT_EQ(hand_over::kSelectedSongName.Read(c.t.game().Prefs()), title);
    EXPECT_EQ(c.t.game().Prefs().GetInt(title + "_UpgradePoints"), 7);
    auto& drafts = c.t.game().Get<SongDataManager>();
    // The draft table needs no save in this test: Create already wrote it.
    drafts.LoadSongsFromFile();
    ASSERT_EQ(drafts.songsList.Count(), 1);
    EXPECT_EQ(drafts.songsList[0].songName, title);
}

TEST(CreatorScreen, ShortMoneyOrEnergyFlashesAndChangesNothing) {
    struct Case {
        std::int64_t money;
        std::int32_t energy;
        bool moneyFlash, energyFlash;
    };
    const ui::Color red{0.588f, 0, 0, 1};
    const char* money = "StatusBar/Wallet/Money/MoneyText";
    const char* energy = "StatusBar/Wallet/Energy/EnergyText";
    const char* icon = "StatusBar/Wallet/Energy/Icon";
    // One lyrics hire costs 250 and a song takes 60 energy, so 249 and 59 are each one short and
    // 250 is just enough. In the second case both flash: a lack of money does not keep the energy
    // from being checked.
    for (const auto& k : {Case{249, 100, true, false}, Case{249, 59, true, true}, Case{250, 59, false, true}}) {
        SlotSetup s;
        s.money = k.money;
        s.energy = k.energy;
        Creator c(s);
        c.Open();
        c.ToProduction();
        c.Press("Page2/Lyrics/Next");  // $250
        c.Press("Page2/Continue");
        // Read before Create, which turns them red, so there is something to compare with once the
        // flash ends.
        const ui::Color moneyOwn = c.d.ColorOf(money), energyOwn = c.d.ColorOf(energy), iconOwn = c.d.ColorOf(icon);
        c.Press("Page3/Create");
        // Either shortage stops the whole purchase: no draft, no payment, no energy used, and the
        // page stays.
        EXPECT_EQ(c.Drafts().Count(), 0);
        EXPECT_EQ(c.Wallet().money(), k.money);
        EXPECT_EQ(c.Energy().energy(), k.energy);
        EXPECT_TRUE(c.Visible("Page3"));
        EXPECT_EQ(Near(c.d.ColorOf(money), red), k.moneyFlash) << k.money;
        EXPECT_EQ(Near(c.d.ColorOf(energy), red), k.energyFlash) << k.energy;
        // The icon flashes together with the energy text.
        EXPECT_EQ(Near(c.d.ColorOf(icon), red), k.energyFlash) << k.energy;
        // Half a second later each is back in its own colour.
        c.d.Wait(0.6f);
        EXPECT_TRUE(Near(c.d.ColorOf(money), moneyOwn));
        EXPECT_TRUE(Near(c.d.ColorOf(energy), energyOwn));
        EXPECT_TRUE(Near(c.d.ColorOf(icon), iconOwn));
        auto& ledger = c.G().Get<DailyStatDB>();
        ledger.Load();
        EXPECT_EQ(ledger.Production, 0);
    }
}

TEST(CreatorScreen, AFreeSongIsMadeEvenInDebt) {
    SlotSetup s;
    // Below zero, yet the song costs 0, and a free song is not held up by the debt. The energy is
    // exactly the 60 needed, which leaves 0.
    s.money = -500;
    s.energy = 60;
    Creator c(s);
    c.Open();
    c.ToProduction();
    c.Press("Page2/Continue");
    c.Press("Page3/Create");
    EXPECT_EQ(c.Drafts().Count(), 1);
    EXPECT_EQ(c.Wallet().money(), -500);
    EXPECT_EQ(c.Energy().energy(), 0);
    EXPECT_FALSE(c.t.log().Has(LogLevel::Warning, "Not enough money!"));
    auto& ledger = c.G().Get<DailyStatDB>();
    ledger.Load();
    EXPECT_EQ(ledger.Production, 0);
}

TEST(CreatorScreen, FeatHandOverValuesThatDoNotFit) {
    struct Case {
        const char* feat1;
        std::int32_t featPrice;
        std::int32_t share;
        std::int32_t storedShare;
        const char* featsCost;
    };
    // An artist who left the roster costs nothing (and draws nothing); a negative fee is no
    // fee; a share outside 0..100 is taken to the nearest end.
    for (const auto& k : {Case{"Gone Artist", 500, 80, 80, "$500"}, Case{"", -4000, 250, 100, "$0"}, Case{"", 0, -10, 0, "$0"}}) {
        // Gone Artist: the 500 handed over is shown and paid, but the draft keeps a fee of 0. The
        // fee of -4,000 counts as 0 and its share of 250 becomes 100; a share of -10 becomes 0.
        Creator c;
        c.Open();
        c.ToProduction();
        auto& prefs = c.G().Prefs();
        hand_over::kFeat1.Write(prefs, k.feat1);
        hand_over::kFeat1Price.Write(prefs, k.featPrice);
        hand_over::kYourShare.Write(prefs, k.share);
        c.Press("Page2/Continue");
        EXPECT_EQ(c.Shown("Page3/Summary/FeatsCost/Value"), k.featsCost);
        c.Press("Page3/Create");
        ASSERT_EQ(c.Drafts().Count(), 1) << k.feat1;
        EXPECT_EQ(c.Drafts()[0].FeatPrice1, 0);
        EXPECT_EQ(c.Drafts()[0].YourShare, k.storedShare);
        // A negative price must not add money to the wallet.
        EXPECT_EQ(c.Wallet().money(), 100000 - std::max(k.featPrice, 0));
    }
}

TEST(CreatorScreen, TheFeatsPanelOpensOverTheSummaryAndItsFeatsCount) {
    SlotSetup s;
    s.money = 500000;
    Creator c(s);
    c.Open();
    c.ToProduction();
    c.Press("Page2/Continue");
    EXPECT_EQ(c.Shown("Page3/Summary/FeatsCost/Value"), "$0");
    c.Press("Page3/Feats");
    ASSERT_TRUE(c.Visible("Page3/FeatsPanel"));
    // What the picker hands over while the panel is open.
    auto& prefs = c.G().Prefs();
    hand_over::kFeat1.Write(prefs, "Odd Tide");
    hand_over::kFeat1Price.Write(prefs, 120000);
    hand_over::kYourShare.Write(prefs, -10);
    c.u.Back();  // the feats take more than the whole song: the panel stays
    EXPECT_TRUE(c.Visible("Page3/FeatsPanel"));
    // With a share the player can have, Back closes the panel and the summary is worked out again
    // from the keys.
    hand_over::kYourShare.Write(prefs, 60);
    c.u.Back();
    EXPECT_FALSE(c.Visible("Page3/FeatsPanel"));
    EXPECT_TRUE(c.Visible("Page3"));
    EXPECT_EQ(c.Shown("Page3/Summary/FeatsCost/Value"), "$120K");
    EXPECT_EQ(c.Shown("Page3/Summary/TotalCost/Value"), "$120K");
    // Sets the fee kept in the draft (2,100), which is separate from the 120,000 paid.
    c.t.random().Float(0.7f);
    c.Press("Page3/Create");
    ASSERT_EQ(c.Drafts().Count(), 1);
    EXPECT_EQ(c.Drafts()[0].Feat1, "Odd Tide");
    EXPECT_EQ(c.Drafts()[0].FeatPrice1, 2100);
    EXPECT_EQ(c.Drafts()[0].YourShare, 60);
    EXPECT_EQ(c.Wallet().money(), 500000 - 120000);
}

TEST(CreatorScreen, ASongThatCannotBeKeptCostsNothing) {
    Creator c;
    c.Open();
    c.ToProduction();
    // A hire with a price, so a wrong charge would show in the wallet.
    c.Press("Page2/Lyrics/Next");
    c.Press("Page2/Continue");
    // Something stands where the song table goes, so it cannot be written.
    std::filesystem::create_directories(c.t.dir() / "songsData1.dat" / "in-the-way");
    c.Press("Page3/Create");
    // The list in memory holds no song either, so it agrees with the table that could not be
    // written.
    EXPECT_EQ(c.G().Get<SongDataManager>().songsList.Count(), 0);
    // A failed save leaves money and energy as they were and the screen on page 3, so the player
    // can try again.
    EXPECT_EQ(c.Wallet().money(), 100000);
    EXPECT_EQ(c.Energy().energy(), 100);
    EXPECT_TRUE(c.Visible("Page3"));
    EXPECT_TRUE(c.t.log().Has(LogLevel::Error, "The new song could not be saved; nothing was spent"));
    c.t.log().ClearCapture();  // the errors this test caused on purpose
}

}  // namespace
