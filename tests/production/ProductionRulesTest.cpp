// The production rules every creator and workbench calls: the studio points and the label
// studio, the choices' points, the feats' fees, the new draft's record and the remix bench's
// quality — and the screens agreeing on them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ColorsManager.h"
#include "core/LabelDatabase.h"
#include "core/Panels.h"
#include "core/RemixTitle.h"
#include "core/SongDataManager.h"
#include "platform/Random.h"
#include "production/ProductionRules.h"
#include "production/UpgradeRemix.h"
#include "production/UpgradeSong.h"
#include "support/ProductionSlot.h"
#include "support/Records.h"

namespace {

using namespace production;

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---------------------------------------------------------------- studio points

TEST(StudioPoints, ANonFiniteRatingCountsNothingAndAFiniteOneIsHeldToZeroToTen) {
    // Counted points are the rating times ten rounded down, shown points the same rounded up: 13 /
    // 6 gives 21.67, so 21 counts while 22 is shown. A whole product such as 100 is equal in both.
    struct Case {
        float rating;
        std::int32_t counted, shown;
    };
    // Infinity counts 0, not 100, so the finite check has to come before the clamp. 1e30 is finite
    // and clamps to 100; it must be clamped before the conversion, since casting a float beyond
    // the integer range is undefined.
    for (const auto& c : {Case{kInf, 0, 0}, Case{-kInf, 0, 0}, Case{kNaN, 0, 0}, Case{-4, 0, 0}, Case{12, 100, 100}, Case{1e30f, 100, 100},
                          Case{13.0f / 6, 21, 22}, Case{20.0f / 6, 33, 34}, Case{4.37f, 43, 44}, Case{0, 0, 0}, Case{10, 100, 100}}) {
        EXPECT_EQ(HomeStudioPoints(c.rating), c.counted) << c.rating;
        EXPECT_EQ(HomeStudioShownPoints(c.rating), c.shown) << c.rating;
    }
}

TEST(StudioPoints, TheLabelStudioCountsWhileALabelIsSignedAndTheBarFallsBackToTheHomeStudio) {
    const LabelData signedLabel = records::Labelled({.studio = 85});
    const LabelData loud = records::Labelled({.studio = 150});  // only a damaged table holds one
    struct Case {
        int index;
        const LabelData* label;
        // Empty when the index gives no studio: the label studio (10) without a label, or an index
        // outside 0 to 10.
        std::optional<std::int32_t> choice;
        // The bar always has a number within 0..100. Without a label, index 10 falls back to the
        // home studio's 25, while the unknown indexes 11 and -1 give 0. A label studio of 150
        // stays 150 as a choice but fills the bar only to 100.
        std::int32_t bar;
    };
    // A home studio of 2.5 counts 25.
    for (const auto& c : {Case{0, nullptr, 25, 25}, Case{1, nullptr, 21, 21}, Case{9, &signedLabel, 100, 100},
                          Case{10, &signedLabel, 85, 85}, Case{10, nullptr, std::nullopt, 25}, Case{10, &loud, 150, 100},
                          Case{11, &signedLabel, std::nullopt, 0}, Case{-1, nullptr, std::nullopt, 0}}) {
        // The two functions are checked on the same inputs because they part exactly where a
        // choice is missing or out of range.
        EXPECT_EQ(StudioChoicePoints(c.index, 2.5f, c.label), c.choice) << c.index;
        EXPECT_EQ(StudioBar(c.index, 2.5f, c.label), c.bar) << c.index;
    }
}

TEST(StudioPoints, AHomeStudioOfNoFiniteRatingCountsNothingOnTheCreatorAndTheBench) {
    SlotSetup s;
    // An infinite rating would swamp the quality sum if it were not turned into 0 before use.
    s.studioRating = kInf;
    ProductionSlot p(s);
    p.OpenNewSong();
    p.d.Type("SongCreator/Page1/TitleCard/TitleInput", "Night Drive");
    p.d.Press("SongCreator/Page1/Continue");
    EXPECT_EQ(p.d.Text("SongCreator/Page2/Studio/Choice"), "MY STUDIO (0.0)");
    p.d.Press("SongCreator/Page2/Continue");
    p.d.Press("SongCreator/Page3/Create");
    ASSERT_EQ(p.Drafts().Count(), 1);
    // The sum is 70 / 50 = 1.4, finite even though the stored rating is not.
    EXPECT_FLOAT_EQ(p.Drafts()[0].SongOVR, (40 + 0 + 0 + 30) / 50.0f);  // production 40, own lyrics, studio 0, voice 30

    // Opening the draft from the list makes the workbench work out the studio bar from the same
    // infinite rating, so both screens have to agree on 0.
    p.d.Press("SongList/List/Content/Row0");
    ASSERT_TRUE(p.d.Visible("Workbench"));
    EXPECT_EQ(p.d.Text("Workbench/Bars/Studio/Value"), "STUDIO 0");
}

// ---------------------------------------------------------------- the choices' points

TEST(ChoicePoints, OwnOptionsTiersAndChoicesTheTablesLack) {
    // Index 0 is the player's own option and returns the points passed in. The tiers ignore that
    // argument, so index 12 gives 100 whatever the player has, and 13 lies past the last row and
    // gives no value.
    EXPECT_EQ(ProducerChoicePoints(0, 37), 37);
    EXPECT_EQ(ProducerChoicePoints(12, 37), 100);
    EXPECT_EQ(ProducerChoicePoints(13, 37), std::nullopt);
    // Own lyrics have no points argument and count 0 here.
    EXPECT_EQ(LyricsChoicePoints(0), 0);
    EXPECT_EQ(LyricsChoicePoints(5), 52);
    EXPECT_EQ(LyricsChoicePoints(-1), std::nullopt);
    // The optional is dereferenced directly because indexes 0 and 8 are in the table; for 13 only
    // its emptiness may be tested.
    EXPECT_EQ(RemixProducerChoice(0)->arrange, 0);
    EXPECT_EQ(RemixProducerChoice(8)->mastering, 78);
    EXPECT_FALSE(RemixProducerChoice(13).has_value());
}

// ---------------------------------------------------------------- feats' fees

TEST(FeatFees, TheRosterFeeAndItsDrawAndWhatAnArtistOffTheRosterCosts) {
    TestGame t;
    const Array<ArtistData> roster{ArtistData(Text("Mira Vale"), 10000, 60), ArtistData(Text("Odd Tide"), 3333, 55)};
    EXPECT_EQ(RosterFee(roster, "Odd Tide", "Feat1", t.log()), 3333);
    // An empty name means no feat: it costs 0 and logs nothing, unlike an unknown name.
    EXPECT_EQ(RosterFee(roster, "", "Feat1", t.log()), 0);
    EXPECT_EQ(DrawFee(t.random(), roster, "", "Feat1", t.log()), 0);  // no name draws nothing
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 0u);
    EXPECT_EQ(RosterFee(roster, "Gone", "Feat2", t.log()), 0);
    // The warning names the slot passed in, so the log tells which of the two feats was not found.
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Feat2 \"Gone\" is not on the roster; no fee is due"));
    EXPECT_EQ(DrawFee(t.random(), roster, "Gone", "Feat1", t.log()), 0);  // nor does one off the roster
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Feat1 \"Gone\" is not on the roster; no fee is due"));

    // Both ends of the draw, rounded up: 0.7 x 3,333 = 2,333.1; 0.95 x 10,000 = 9,500.
    t.random().Float(0.7f).Float(0.95f);
    // Scripted values are used in call order, so Odd Tide takes 0.7 and Mira Vale 0.95. The
    // round-up matters for the first: 2,333.1 becomes 2,334.
    EXPECT_EQ(DrawFee(t.random(), roster, "Odd Tide", "Feat1", t.log()), 2334);
    EXPECT_EQ(DrawFee(t.random(), roster, "Mira Vale", "Feat2", t.log()), 9500);
    // Nothing is left over: each priced feat draws exactly once and the calls that cost 0 drew
    // nothing. An extra draw anywhere would shift every later random result.
    EXPECT_EQ(t.random().Remaining(), 0u);
}

// ---------------------------------------------------------------- the new draft

TEST(NewDraft, SongsAndRemixesStartAsSinglesWithoutPromotionOrVideo) {
    const DateTime day(2024, 5, 6);
    // The second feat, its fee and the remix flag are left out, so their defaults are under test
    // too: they become an empty text, 0 and "false" in the record.
    const SongData song = MakeDraft({.title = Text("Night Drive"),
                                     .genre = Text("Rap"),
                                     .theme = Text("Money"),
                                     .feat1 = "Mira Vale",
                                     .fee1 = 8000,
                                     .share = 70,
                                     .quality = 1.76f,
                                     .points = {0, 0},
                                     .indexes = {1, 2, 3},
                                     .created = day});
    // The whole record is compared, so a change to any field's starting value shows up here.
    EXPECT_EQ(song, (SongData(Text("Night Drive"), Text("Rap"), Text("Money"), Text("%singlestatus%"), 0, Text("false"), Text("false"),
                              Text("Mira Vale"), Text(""), 8000, 0, 70, 1.76f, Array<std::int32_t>{0, 0}, Array<std::int32_t>{1, 2, 3},
                              Array<std::int32_t>{0, 0, 0, 0}, day)));
    EXPECT_FALSE(song.Feat2.IsNull());  // no feat is an empty text, as the save files keep it

    const SongData remixDraft = MakeDraft({.title = Text(remix::Title("Night Drive")),
                                           .genre = Text("Rap"),
                                           .theme = Text("Money"),
                                           .remix = true,
                                           .quality = 2.325f,
                                           .points = {0, 0, 63, 30},
                                           .indexes = {0, 0},
                                           .created = day});
    // The flag goes in as a bool but is kept as the text "true" or "false".
    EXPECT_EQ(remixDraft.Remixed, "true");
    EXPECT_EQ(remixDraft.songName, "Night Drive<color=#D1E8FF> (Remix)</color>");
    // A remix keeps four bars where a song keeps two, and they pass into the draft unchanged.
    EXPECT_EQ(remixDraft.PointsUpg, (Array<std::int32_t>{0, 0, 63, 30}));
    // No share was given, so the whole 100 stays with the player.
    EXPECT_EQ(remixDraft.YourShare, 100);
}

// ---------------------------------------------------------------- the remix bench's quality

TEST(RemixBenchQuality, TenthsAreSummedInOrderThenQuartered) {
    // Each bar over 10 in single precision, summed left to right, then x 0.25:
    //   0, 1, 21, 8:  0 + 0.1f = 0.100000001; + 2.0999999 = 2.19999981; + 0.800000012 = 2.99999976;
    //                 x 0.25 = 0.74999994 (0x1.7ffffep-1), where (0 + 1 + 21 + 8) x 0.25 / 10 is 0.75.
    //   0, 1, 72, 7:  0.100000001 + 7.19999981 = 7.29999971; + 0.699999988 = 7.99999952; x 0.25 = 1.99999988.
    //   100, 100, 80, 52: 10 + 10 = 20; + 8 = 28; + 5.19999981 = 33.2000008; x 0.25 = 8.30000019, as the other way.
    EXPECT_EQ(RemixBenchQuality(0, 1, 21, 8), 0x1.7ffffep-1f);
    // The same bars give 0.75 here and one float step less on the bench, so the two functions
    // can't replace each other. The comparison has to be exact: EXPECT_FLOAT_EQ allows four steps
    // and would hide the difference.
    EXPECT_EQ(RemixQuality(0, 1, 21, 8), 0.75f);
    EXPECT_EQ(RemixBenchQuality(0, 1, 72, 7), 0x1.fffffep+0f);
    EXPECT_EQ(RemixQuality(0, 1, 72, 7), 2.0f);
    EXPECT_EQ(RemixBenchQuality(100, 100, 80, 52), 0x1.09999ap+3f);
}

TEST(RemixBenchQuality, TheBenchShowsStoresAndColoursTheBenchsSum) {
    struct Case {
        float original;     // the released song's quality: bar 3 is ceil(quality x 10)
        int studioIndex;    // 0: the home studio of 5/6 (8 points); 10: a label studio of 7
        float stored;       // what the bench writes
        // The text is rounded to one decimal after the sum: 0.74999994 reads "0.7" where 0.75
        // would read "0.8", and 1.99999988 still reads "2.0".
        const char* shown;
        ui::Color band;
    };
    // 2.05 gives 21 points and 7.15 gives 72; see the worked sums above.
    for (const auto& c : {Case{2.05f, 0, 0x1.7ffffep-1f, "0.7", ColorsManager::Color12},
                          Case{7.15f, 10, 0x1.fffffep+0f, "2.0", ColorsManager::Color12}}) {
        BenchPanels b;
        // Five points over six pieces rate 0.83, which counts 8 once rounded down; this is the
        // fourth bar of the first row.
        b.Studio(1, 1, 1, 1, 1, 0);
        b.g().Get<LabelDatabase>().SaveLabels(Array<LabelData>{records::Labelled({.studio = 7})});
        // The original has to be released under the untagged name, since the bench finds it by
        // that name to fill the third bar.
        b.SaveReleases({records::Released({.name = "Night Drive", .quality = c.original})});
        const std::string title = remix::Title("Night Drive");
        // Bars 3 and 4 are stored as 0 and worked out on opening, from the original's quality and
        // the chosen studio. The first row thus becomes 0, 1, 21, 8.
        b.AddDraft(records::Drafted({.name = title, .remixed = "true", .points = {0, 1, 0, 0}, .indexes = {0, c.studioIndex}}));
        b.Open(title, panels::kRemixWorkbench);
        UpgradeRemix& bench = *UpgradeRemix::Current(b.g());
        EXPECT_EQ(bench.RemixOVR, c.stored) << c.original;
        EXPECT_EQ(b.d.Text("Panel20/RemixBench/Quality/Value"), c.shown) << c.original;
        EXPECT_EQ(b.d.ColorOf("Panel20/RemixBench/Quality/Value"), c.band) << c.original;
        b.d.Press("Panel20/RemixBench/Header/Back");
        // Read from the saved draft after leaving the bench, so the exact single-precision value
        // must survive saving, not just the rounded text.
        EXPECT_EQ(b.Stored(title)->SongOVR, c.stored) << c.original;
    }
}

}  // namespace
