// The beat studio: its rules, and the list, creator and beat page driven as a player does.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "beats/BeatStudioRules.h"
#include "beats/BeatsManager.h"
#include "core/BeatDatabase.h"
#include "core/DailyStatDB.h"
#include "core/HandOver.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "support/HeldPicker.h"
#include "support/ProductionSlot.h"

namespace {

using namespace beat_studio;

// A source that answers every draw with its lower bound and remembers the bounds asked for.
class LowestRandom final : public RandomSource {
public:
    // Records the integer draws only, in the order they are made, so a test can check how many
    // draws a rule makes and with which bounds. The float overload leaves no trace here.
    std::vector<std::pair<std::int32_t, std::int32_t>> ints;
    // Returning the lower bound keeps results easy to add up by hand: a draw over 80,000 to
    // 100,000 gives 80,000.
    std::int32_t Range(std::int32_t lower, std::int32_t upper) override {
        ints.emplace_back(lower, upper);
        return lower;
    }
    float Range(float lower, float) override { return lower; }
};

// The constructor gets a rating of 0 and the wanted one is written straight to OVR, so a rule sees
// exactly the rating a test asks for while all the points stay 0.
BeatData Rated(float ovr) {
    BeatData b(Text("B"), Text("Trap"), Array<std::int32_t>{0, 0}, 0, 0, 0, DateTime());
    b.OVR = ovr;
    return b;
}

// ---------------------------------------------------------------- rules

TEST(BeatStudioRules, PointsRatingAndCosts) {
    // Points are ten times the sum of the two tier values, rounded up. For 2.9 + 2.2 exact
    // arithmetic gives 51 while 52 is expected, so a change of precision or of the order of the
    // steps can shift these rows.
    struct Case {
        float samples, plugins;
        std::int32_t points;
    };
    // Single precision gives one point more than exact arithmetic for the first five.
    for (const auto& c : {Case{0.2f, 1.2f, 15}, Case{1.1f, 0.3f, 15}, Case{1.1f, 1.2f, 24}, Case{2.9f, 1.2f, 42}, Case{2.9f, 2.2f, 52},
                          Case{0.2f, 0.3f, 5}, Case{5, 5, 100}})
        EXPECT_EQ(SoftwarePoints(c.samples, c.plugins), c.points) << c.samples << " + " << c.plugins;
    EXPECT_EQ(StudioPoints(10), 100);
    EXPECT_EQ(StudioPoints(9.2f), 92);  // tier 8 counts 9.2 and says so
    EXPECT_STREQ(kStudios[8].label, "RENT STUDIO (9.2)");
    // The rating is the mean of production skill, software points, studio points and the two
    // upgrade points, rounded up to a whole number: 5 / 5 = 1, and (40 + 100 + 100) / 5 = 48.
    EXPECT_EQ(Rating(0, 5, 0, 0, 0), 1);
    EXPECT_EQ(Rating(40, 100, 100, 0, 0), 48);
    // 13 / 6 is 2.1667, so the label rounds to one decimal place rather than cutting the value off
    // at 2.1.
    EXPECT_EQ(HomeStudioLabel("MY STUDIO", 13.0f / 6), "MY STUDIO (2.2)");
    // The dearest choice in each of the three tables. The first screen test pays this same total,
    // so a price change here must be made there too.
    EXPECT_EQ(kSamples[9].price + kPlugins[9].price + kStudios[9].price, 9880);
    EXPECT_EQ(PriceText(9880), "$9,880");

    struct Short {
        std::int64_t cost, money;
        std::int32_t energy;
        bool moneyShort, energyShort;
    };
    // Money is short when the cost exceeds it, so 100 against 100 passes, and energy is short
    // below 40. The two are reported independently. The last row is the exception: a free beat is
    // not short of money even at a balance of -5.
    for (const auto& c : {Short{100, 99, 39, true, true}, Short{100, 99, 40, true, false}, Short{100, 100, 39, false, true},
                          Short{0, -5, 40, false, false}})
        EXPECT_EQ(std::pair(NewBeatShortage(c.cost, c.money, c.energy).money, NewBeatShortage(c.cost, c.money, c.energy).energy),
                  std::pair(c.moneyShort, c.energyShort))
            << c.cost << " " << c.money << " " << c.energy;

    // From 10 points upward the cost is a fifth of the points, rounded up: 11 x 0.2 = 2.2 costs 3.
    // Below 10 it is a flat 1, although 9 x 0.2 = 1.8 would round up to 2. The flat 1 also keeps
    // an upgrade from 0 points from being free.
    for (const auto& [points, cost] : std::vector<std::pair<int, int>>{{0, 1}, {9, 1}, {10, 2}, {11, 3}, {96, 20}, {100, 20}})
        EXPECT_EQ(EnergyCost(points), cost) << points;

    struct Gain {
        std::int32_t skill, low, high;  // upper bound excluded
    };
    // The rows sit on both sides of a step: skill 4 can gain only 1 point, skill 5 gains 1 or 2,
    // and skill 91 gains 3 to 7. The upgrade screen test scripts its draws inside that last range.
    for (const auto& g : {Gain{4, 1, 2}, Gain{5, 1, 3}, Gain{35, 2, 4}, Gain{36, 2, 5}, Gain{91, 3, 8}}) {
        LowestRandom r;
        UpgradeGain(r, g.skill);
        EXPECT_EQ(r.ints.at(0), std::pair(g.low, g.high)) << g.skill;
    }
}

TEST(BeatStudioRules, RecommendedPricesAndPriceEntry) {
    struct Case {
        float ovr;
        std::array<std::int32_t, 4> prices;
    };
    // Prices follow the rating with the fraction dropped: 73 against the 40 dollars of a full
    // rating is 29.2, so 29. At rating 5 the same share would be 2, 3, 8 and 47 dollars, but each
    // expected price is higher, so low ratings do not scale all the way down.
    for (const auto& c : {Case{73, {29, 51, 124, 693}}, Case{5, {3, 5, 15, 90}}, Case{100, {40, 70, 170, 950}}})
        for (int t = 0; t < 4; ++t) EXPECT_EQ(BeatsManager::RecommendedCalculate(Rated(c.ovr), t), c.prices[static_cast<std::size_t>(t)]);
    EXPECT_EQ(BeatsManager::RecommendedCalculate(Rated(26), 3), 246);  // one dollar under exact arithmetic

    struct Entry {
        const char* typed;
        const char* shown;
        std::int32_t price;
    };
    // Characters other than digits are dropped and the rest is regrouped with no-break spaces, so
    // text that is already formatted reads back unchanged. With no digits left, or a number above
    // 2147483647, both the text and the price are cleared; the value is not clamped to the
    // maximum.
    for (const auto& e : {Entry{"12a34", "$1\u00A0234", 1234}, Entry{"$1\u00A0234", "$1\u00A0234", 1234}, Entry{"", "", 0},
                          Entry{"abc", "", 0}, Entry{"12345678901", "", 0}, Entry{"2147483648", "", 0},
                          Entry{"2147483647", "$2\u00A0147\u00A0483\u00A0647", 2147483647}}) {
        const PriceEntry p = ReadPrice(e.typed);
        EXPECT_EQ(p.text, e.shown) << e.typed;
        EXPECT_EQ(p.price, e.price) << e.typed;
    }
    // A price of 0 means nothing usable was entered, and the recommended price in the same
    // position takes its place. Entered prices are kept even when they lie far from the
    // recommendation.
    EXPECT_EQ(ConfirmedPrices({1234, 0, 124, 0}, {29, 51, 124, 693}), (std::array<std::int32_t, 4>{1234, 51, 124, 693}));
}

TEST(BeatStudioRules, LaunchPlays) {
    // Without hype the factor is 1, so it leaves the plays unchanged. With hype 50 the second
    // argument changes the result strongly: -1 raises 6.5 to 10 and 1 lowers it to 1.25.
    EXPECT_FLOAT_EQ(HypeBonus(0, 0), 1);
    EXPECT_FLOAT_EQ(HypeBonus(50, 0), 6.5f);
    EXPECT_FLOAT_EQ(HypeBonus(50, -1), 10);
    EXPECT_FLOAT_EQ(HypeBonus(50, 1), 1.25f);
    EXPECT_EQ(Audience(100, 12345), 223);
    // The limit belongs to the lower step: 5,000 is not damped at all, while 5,001 already gets
    // 0.96.
    for (const auto& [a, d] : std::vector<std::pair<std::int64_t, float>>{{5000, 1}, {5001, 0.96f}, {1000000, 0.64f}, {5000001, 0.48f}})
        EXPECT_FLOAT_EQ(AudienceDamping(a), d) << a;

    // No audience: floor(b x ceil(H x n)). Rated 40 draws no bonus; 41 draws it first.
    ScriptedRandom r;
    // The scripted values must stand in the order the rule asks for them: the bonus draw if there
    // is one, then n, then the fraction u. With no audience u does not change the result, but it
    // is still drawn.
    r.Int(40).Float(0.2f);
    EXPECT_EQ(LaunchPlays(r, 40, 0, 1), 40);
    r.Int(3).Int(40).Float(0.2f);
    EXPECT_EQ(LaunchPlays(r, 41, 0, 1), 56);  // b = 1.4
    r.Int(2).Int(40).Float(0.2f);
    EXPECT_EQ(LaunchPlays(r, 41, 0, 1), 40);  // r < 3 keeps 1
    r.Int(30).Float(0.2f);
    // A fifth of the audience, 10,000 x 0.2 = 2,000, joins the 30 base plays. Damping gives 2,030
    // x 0.96 = 1,948.8, and the fraction is dropped.
    EXPECT_EQ(LaunchPlays(r, 30, 10000, 1), 1948);  // (2,000 + 30) x 0.96
    // An empty script proves that the rule took every value it was given; a bonus draw that was
    // skipped would leave one behind.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(BeatStudioRules, HitDraw) {
    Log log;
    struct Range {
        std::int32_t difficulty, range, loseUpper;
    };
    // The upper bound of the second draw is a fifth of the first one's, rounded up: 1131 / 5 =
    // 226.2 gives 227. The difficulty moves both, since -1 narrows the range, which makes a hit
    // likelier, and 1 widens it.
    for (const auto& c : {Range{0, 1131, 227}, Range{-1, 848, 170}, Range{1, 1300, 260}}) {
        LowestRandom r;  // chance 1, lose 1: the top band of the follower class
        // Both the chance and the lose draw come out as 1, and the hit still wins: the third draw
        // is added to the 500 plays and no flop reduces them.
        EXPECT_EQ(HitDraw(r, log, 500, 50, 99999, c.difficulty), 500 + 80000);  // 99,999 followers: class 4
        ASSERT_EQ(r.ints.size(), 3u);
        EXPECT_EQ(r.ints[0], std::pair(1, c.range)) << c.difficulty;
        EXPECT_EQ(r.ints[1], std::pair(1, c.loseUpper)) << c.difficulty;
        EXPECT_EQ(r.ints[2], std::pair(80000, 100000));
    }
    LowestRandom none;
    EXPECT_EQ(HitDraw(none, log, 500, 50, 100000, 0), 500);  // 100,000 followers: no draw
    // The chance and lose draws are made even when the followers rule out a hit, so a script for a
    // large audience must still supply both.
    EXPECT_EQ(none.ints.size(), 2u);
    LowestRandom low;
    HitDraw(low, log, 500, 5, 0, 0);  // rated 5 (shown 0.5): the range grows by 1.2
    EXPECT_EQ(low.ints[0], std::pair(1, 1358));
    EXPECT_EQ(low.ints[2], std::pair(35000, 500000));  // class 1 draws up to 499,999

    ScriptedRandom r;
    // 61 misses the hit and 4 falls in the losing band, so a factor is drawn: 1,000 x 0.4 = 400.
    // In the next case 40 lies outside that band, no factor is drawn and the plays stay as they
    // were.
    r.Int(61).Int(4).Float(0.4f);
    EXPECT_EQ(HitDraw(r, log, 1000, 50, 0, 0), 400);  // a flop
    r.Int(61).Int(40);
    EXPECT_EQ(HitDraw(r, log, 1000, 50, 0, 0), 1000);
    // The chance of 5 wins, but the bonus itself may be 0, so a hit can leave the plays unchanged.
    r.Int(5).Int(1).Int(0);
    EXPECT_EQ(HitDraw(r, log, 1000, 50, 5000, 0), 1000);  // class 3 draws from 0
}

TEST(BeatStudioRules, MoveToFront) {
    std::vector<BeatData> beats{Rated(1), Rated(2), Rated(3)};
    // False means nothing moved. The caller can't rely on the move to store a change to the first
    // beat, which the cover sale test below covers as well.
    EXPECT_FALSE(MoveToFront(beats, 0));
    EXPECT_TRUE(MoveToFront(beats, 2));
    // The moved beat goes in at the front and the others keep their order, so this is not a swap
    // of two beats, which would give 3, 2, 1.
    EXPECT_EQ((std::vector<float>{beats[0].OVR, beats[1].OVR, beats[2].OVR}), (std::vector<float>{3, 1, 2}));
}

// ---------------------------------------------------------------- the screens

// Production skill 0 and a home studio at 0 unless a test says otherwise.
SlotSetup BeatSlot(std::int32_t prod = 0, std::int64_t money = 100000, std::int32_t energy = 100) {
    SlotSetup s;
    s.prodSkill = prod;
    s.studioLevels = 0;
    s.money = money;
    s.energy = energy;
    return s;
}

// Drives the screens through d and reads results through the game's own stores. The slot is set up
// in the constructor; a test then stores its beats before it opens a screen, so that the screen
// finds them.
struct Studio : ProductionSlot {
    explicit Studio(const SlotSetup& s = BeatSlot()) : ProductionSlot(s) {}
    void Open() {
        OpenStudio();
        d.Press("StudioHub/OpenBeats");
    }
    // Asks the database rather than the screen, so the checks show what was kept and not only what
    // is displayed.
    std::vector<BeatData> Beats() { return G().Get<BeatDatabase>().LoadBeats().Vec(); }
    void Store(std::vector<BeatData> beats) { G().Get<BeatDatabase>().SaveBeats(Array<BeatData>(beats)); }
    ::Wallet& Purse() { return G().Get<::Wallet>(); }
    // Goes straight to the beat page without pressing a row in the list. The title must be in the
    // preferences before Panel43 comes on, because that is how the page learns which beat to show,
    // and it must match a stored beat.
    void OpenPage(const std::string& title) {
        Open();
        hand_over::kBeatName.Write(G().Prefs(), title);
        d.Node("Panel41").SetActive(false);
        d.Node("Panel43").SetActive(true);
    }
    // The rating is taken as given and does not follow from the 50 software points, the 60 studio
    // points or the melody points. It first agrees with them when the page recalculates it after
    // an upgrade.
    static BeatData Made(const std::string& title, float ovr, std::int32_t melody = 0) {
        BeatData b(Text(title), Text("Drill"), Array<std::int32_t>{melody, 0}, 50, 60, static_cast<std::int32_t>(ovr), DateTime(2024, 3, 1));
        return b;
    }
};

TEST(BeatStudioScreens, TheCheapestAndTheDearestBeat) {
    Studio s;
    s.Open();
    ASSERT_TRUE(s.d.Visible("BeatList"));
    s.d.Press("BeatList/Body/MakeBeat");
    EXPECT_EQ(s.d.Text("NewBeat/Body/TitleStep/Genre/Choice"), "Afrobeat");
    // Prev on the opening choice wraps round to Trap, so the two Next presses after it lead back
    // through Afrobeat to Blues.
    s.d.Press("NewBeat/Body/TitleStep/Genre/Prev");
    EXPECT_EQ(s.d.Text("NewBeat/Body/TitleStep/Genre/Choice"), "Trap");
    s.d.Press("NewBeat/Body/TitleStep/Genre/Next");
    s.d.Press("NewBeat/Body/TitleStep/Genre/Next");
    EXPECT_EQ(s.d.Text("NewBeat/Body/TitleStep/Genre/Choice"), "Blues");
    s.d.Type("NewBeat/Body/TitleStep/TitleCard/TitleInput", "  Night Shift  ");
    s.d.Press("NewBeat/Body/TitleStep/Continue");
    EXPECT_EQ(s.d.Text("NewBeat/Body/TierStep/Studio/Choice"), "MY STUDIO (0.0)");
    s.d.Press("NewBeat/Body/TierStep/Continue");
    EXPECT_EQ(s.d.Text("NewBeat/Body/SummaryStep/Costs/TotalCost/Value"), "$0");
    s.d.Press("NewBeat/Body/SummaryStep/Create");
    EXPECT_TRUE(s.d.Visible("BeatList"));
    EXPECT_EQ(s.Purse().money(), 100000);
    EXPECT_EQ(s.Purse().energy(), 60);
    auto beats = s.Beats();
    ASSERT_EQ(beats.size(), 1u);
    EXPECT_EQ(beats[0].BeatName, "Night Shift");  // trimmed
    EXPECT_EQ(beats[0].BeatGenre, "Blues");
    // The lowest tiers give (0.2 + 0.3) x 10 = 5 software points, and the home studio at 0 adds
    // none. With production skill 0 the rating is 5 / 5 = 1, which the list shows divided by ten
    // as 0.1.
    EXPECT_EQ(std::tuple(beats[0].SoftwarePoints, beats[0].StudioPoints, beats[0].OVR), std::tuple(5, 0, 1.0f));
    EXPECT_EQ(beats[0].CreateDate, Today(s.G()));
    EXPECT_EQ(s.d.Text("BeatList/Body/Beats/Content/Beat0/Title"), "Night Shift");
    EXPECT_EQ(s.d.Text("BeatList/Body/Beats/Content/Beat0/Rating/Value"), "0.1");
    EXPECT_EQ(s.d.Text("BeatList/Body/Stats/AllBeats/Count"), "1");

    // Tier 9 everywhere (one step back from 0); the genre stays, the tiers start at 0 again.
    s.d.Press("BeatList/Body/MakeBeat");
    EXPECT_EQ(s.d.Text("NewBeat/Body/TitleStep/Genre/Choice"), "Blues");
    s.d.Type("NewBeat/Body/TitleStep/TitleCard/TitleInput", "Gold");
    s.d.Press("NewBeat/Body/TitleStep/Continue");
    EXPECT_EQ(s.d.Text("NewBeat/Body/TierStep/Samples/Choice"), "SAMPLES (0.2)");
    for (const char* c : {"Samples", "Plugins", "Studio"}) s.d.Press(std::string("NewBeat/Body/TierStep/") + c + "/Prev");
    s.d.Press("NewBeat/Body/TierStep/Continue");
    EXPECT_EQ(s.d.Text("NewBeat/Body/SummaryStep/Costs/TotalCost/Value"), "$9,880");
    s.d.Press("NewBeat/Body/SummaryStep/Create");
    EXPECT_EQ(s.Purse().money(), 100000 - 9880);
    EXPECT_EQ(s.Purse().energy(), 20);
    // The booked expense equals the money taken for the second beat, so the free first beat booked
    // nothing.
    EXPECT_EQ(s.Booked(), 9880);
    beats = s.Beats();
    ASSERT_EQ(beats.size(), 2u);
    // A new beat is added at the end of the table. Its rating is (0 + 100 + 100 + 0 + 0) / 5 = 40:
    // even the dearest tiers can't reach a high rating without skill and upgrades.
    EXPECT_EQ(std::tuple(beats[1].SoftwarePoints, beats[1].StudioPoints, beats[1].OVR), std::tuple(100, 100, 40.0f));
}

TEST(BeatStudioScreens, RefusedTitlesAndShortEnergy) {
    Studio s(BeatSlot(0, 100000, 39));
    s.Store({Studio::Made("Taken", 30)});
    s.Open();
    s.d.Press("BeatList/Body/MakeBeat");
    struct Case {
        const char* title;
        const char* notice;
    };
    // The title is trimmed before it is compared, so spaces around it don't make it a new one.
    // Markup is refused with a notice of its own.
    for (const auto& c : {Case{"Taken", "NewBeat/Body/TitleStep/BeatTitleExists"}, Case{" Taken ", "NewBeat/Body/TitleStep/BeatTitleExists"},
                          Case{"<b>x</b>", "NewBeat/Body/TitleStep/BeatTitleInvalid"}}) {
        s.d.Type("NewBeat/Body/TitleStep/TitleCard/TitleInput", c.title);
        s.d.Press("NewBeat/Body/TitleStep/Continue");
        EXPECT_TRUE(s.d.Visible(c.notice)) << c.title;
        EXPECT_TRUE(s.d.Visible("NewBeat/Body/TitleStep")) << c.title;
        // The notice must be gone before the next title is tried; otherwise the first title's
        // notice could satisfy the check for the second, which expects the same one.
        s.d.Wait(3.1f);
        EXPECT_FALSE(s.d.Visible(c.notice)) << c.title;
    }
    s.d.Type("NewBeat/Body/TitleStep/TitleCard/TitleInput", "   ");
    s.d.Press("NewBeat/Body/TitleStep/Continue");
    EXPECT_TRUE(s.d.Visible("NewBeat/Body/TitleStep"));

    // 39 energy: nothing is made or spent.
    s.d.Type("NewBeat/Body/TitleStep/TitleCard/TitleInput", "Fresh");
    s.d.Press("NewBeat/Body/TitleStep/Continue");
    s.d.Press("NewBeat/Body/TierStep/Samples/Next");
    s.d.Press("NewBeat/Body/TierStep/Continue");
    s.d.Press("NewBeat/Body/SummaryStep/Create");
    EXPECT_EQ(s.Beats().size(), 1u);
    EXPECT_EQ(std::pair(s.Purse().money(), s.Purse().energy()), std::pair(std::int64_t{100000}, 39));
    EXPECT_TRUE(s.d.Visible("NewBeat/Body/SummaryStep"));
}

TEST(BeatStudioScreens, UpgradesStopAt100) {
    Studio s(BeatSlot(91));
    s.Store({Studio::Made("Edge", 50, 98)});
    s.OpenPage("Edge");
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Bars/Melody/Upgrade/Cost"), "20");  // ceil(98 x 0.2)
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Bars/Mastering/Upgrade/Cost"), "1");
    // The draw is queued before the press because the upgrade takes it at once. 98 + 5 would be
    // 103, so the points are capped at 100, while the full 20 energy is still paid.
    s.t.random().Int(5);
    s.d.Press("BeatPage/Body/Pages/Bars/Melody/Upgrade");
    EXPECT_EQ(s.Purse().energy(), 80);
    // The rating of 50 that the beat was stored with is replaced by one worked out from its points
    // and the current production skill.
    const BeatData b = s.Beats().at(0);
    EXPECT_EQ(b.UpgradePoints[0], 100);
    EXPECT_EQ(b.OVR, 61.0f);  // ceil((91 + 50 + 60 + 100 + 0) / 5)
    EXPECT_EQ(s.d.Text("BeatPage/Body/Header/Rating/Value"), "6.1");
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Bars/Melody/Line"), "MELODY 10");
    EXPECT_FALSE(s.d.Node("BeatPage/Body/Pages/Bars/Melody/Upgrade").Require<ui::Button>().Interactable());
    // Mastering from 0: 1 energy at 0 and at 3 points, 2 at 10.
    s.t.random().Int(3).Int(7).Int(3);
    // Each press is charged for the points held before it, and they run 0, 3, 10, 13. The next
    // cost is therefore 13 x 0.2 = 2.6, shown as 3.
    for (int k = 0; k < 3; ++k) s.d.Press("BeatPage/Body/Pages/Bars/Mastering/Upgrade");
    EXPECT_EQ(s.Beats().at(0).UpgradePoints[1], 13);
    EXPECT_EQ(s.Purse().energy(), 80 - 1 - 1 - 2);
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Bars/Mastering/Upgrade/Cost"), "3");
    EXPECT_EQ(s.t.random().Remaining(), 0u);
}

TEST(BeatStudioScreens, RenameAndTheFourthDeletePress) {
    Studio s;
    s.Store({Studio::Made("One", 30), Studio::Made("Two", 30)});
    s.OpenPage("One");
    s.d.Press("BeatPage/Body/Header/TitleDisplay/Rename");
    // Titles must stay unique because the page finds its beat by title. The refused rename has to
    // leave both beats as they were.
    s.d.Type("BeatPage/Body/Header/TitleEditor/Input", "Two");
    s.d.Press("BeatPage/Body/Header/TitleEditor/Apply");
    EXPECT_EQ(s.Beats().at(0).BeatName, "One");
    EXPECT_EQ(s.Beats().at(1).BeatName, "Two");
    s.d.Press("BeatPage/Body/Header/TitleDisplay/Rename");
    s.d.Type("BeatPage/Body/Header/TitleEditor/Input", " Uno ");
    s.d.Press("BeatPage/Body/Header/TitleEditor/Apply");
    EXPECT_EQ(s.Beats().at(0).BeatName, "Uno");
    EXPECT_EQ(s.d.Text("BeatPage/Body/Header/TitleDisplay/Title"), "Uno");
    // The handed-over title must follow the rename. If it kept the old one, the page would look
    // for a beat that is no longer stored under that name.
    EXPECT_EQ(hand_over::kBeatName.Read(s.G().Prefs()), "Uno");

    s.d.Press("BeatPage/Body/Pages/Bars/Delete");
    s.d.Press("BeatPage/Body/Pages/Bars/Delete");
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Bars/Delete/Label"), "For sure? (2/3)");
    s.d.Node("Panel43").SetActive(false);  // hiding the page starts the count again
    s.d.Node("Panel43").SetActive(true);
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Bars/Delete/Label"), "DELETE THIS BEAT");
    // Three presses only use up the warnings, and the fourth deletes. Had the two presses from
    // before the page was hidden still counted, the beat would be gone by now.
    for (int k = 0; k < 3; ++k) s.d.Press("BeatPage/Body/Pages/Bars/Delete");
    EXPECT_EQ(s.Beats().size(), 2u);
    s.d.Press("BeatPage/Body/Pages/Bars/Delete");
    ASSERT_EQ(s.Beats().size(), 1u);
    EXPECT_EQ(s.Beats().at(0).BeatName, "Two");
    EXPECT_TRUE(s.d.Visible("BeatList"));
}

TEST(BeatStudioScreens, PricingAndTheSaleWithoutACover) {
    Studio s;
    s.Store({Studio::Made("Old", 30), Studio::Made("Prime", 73)});
    s.OpenPage("Prime");
    s.d.Press("BeatPage/Body/Pages/Bars/PutOnSale");
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Pricing/Basic/Recommended"), "* RECOMMENDED PRICE $29");
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Pricing/Exclusive/Recommended"), "* RECOMMENDED PRICE $693");
    s.d.Type("BeatPage/Body/Pages/Pricing/Basic/Price", "12a34");
    EXPECT_EQ(s.d.Node("BeatPage/Body/Pages/Pricing/Basic/Price").Require<ui::InputField>().GetText(), "$1\u00A0234");
    // The number is too large for a price, so the field is emptied and the confirmation falls back
    // to the recommended 124.
    s.d.Type("BeatPage/Body/Pages/Pricing/Unlimited/Price", "12345678901");
    EXPECT_EQ(s.d.Node("BeatPage/Body/Pages/Pricing/Unlimited/Price").Require<ui::InputField>().GetText(), "");
    s.d.Press("BeatPage/Body/Pages/Pricing/Confirm");
    EXPECT_EQ(s.d.Text("BeatPage/Body/Pages/Confirm/Prices/Premium/Value"), "$51");
    // Launch: bonus 1.4, n 45, u 0.25 on no audience, hype 0 (H 1); then the hit draw misses.
    s.t.random().Int(50).Int(45).Float(0.25f).Int(500).Int(100);
    s.d.Press("BeatPage/Body/Pages/Confirm/WithoutCover");
    EXPECT_TRUE(s.d.Visible("BeatList"));
    const auto beats = s.Beats();
    ASSERT_EQ(beats.size(), 2u);
    EXPECT_EQ(beats[0].BeatName, "Prime");  // moved to the front
    EXPECT_EQ(beats[1].BeatName, "Old");
    EXPECT_EQ(beats[0].Status, "sale");
    // The order is Basic, Premium, Unlimited, Exclusive. Only Basic was entered validly; the other
    // three are the recommendations for a rating of 73.
    EXPECT_EQ((std::array<std::int32_t, 4>{beats[0].Prices[0], beats[0].Prices[1], beats[0].Prices[2], beats[0].Prices[3]}),
              (std::array<std::int32_t, 4>{1234, 51, 124, 693}));
    EXPECT_EQ(beats[0].plays, 63);  // floor(1.4 x 45)
    EXPECT_EQ(beats[0].ReleaseDate, Today(s.G()));
    EXPECT_EQ(beats[0].CoverName, "null");
    EXPECT_EQ(s.d.Text("BeatList/Body/Stats/OnSale/Count"), "1");
    // The list does not follow the table from the front: Prime is at index 0 in the store, yet row
    // Beat0 shows Old, the last beat.
    EXPECT_EQ(s.d.Text("BeatList/Body/Beats/Content/Beat0/Title"), "Old");
    EXPECT_EQ(s.t.random().Remaining(), 0u);
}

// A sale with a cover is kept at once; the cover follows when the pick ends, or never.
TEST(BeatStudioScreens, TheSaleWithACoverIsKeptWhateverThePickDoes) {
    // One run hides the page while the pick is still open, the other lets the pick succeed. Each
    // has its own game, so neither finds the other's sale.
    for (const bool hideMidPick : {true, false}) {
        Studio s;
        auto picker = std::make_unique<HeldPicker>();
        // The device takes ownership of the picker, so this reference is kept to answer the pick
        // later. It is usable only while the device holds the picker.
        HeldPicker& gallery = *picker;
        s.G().GetDevice().SetPhotoSource(std::move(picker));
        s.Store({Studio::Made("First", 30)});  // already first: no move to save it
        s.OpenPage("First");
        s.d.Press("BeatPage/Body/Pages/Bars/PutOnSale");
        s.d.Press("BeatPage/Body/Pages/Pricing/Confirm");
        // A rating of 30 draws no bonus, so the script starts with n = 30. The last two values
        // miss both the hit and the flop, which leaves 30 plays.
        s.t.random().Int(30).Float(0.2f).Int(500).Int(100);
        s.d.Press("BeatPage/Body/Pages/Confirm/WithCover");
        s.d.Tick(2);
        EXPECT_TRUE(s.d.Visible("BeatPage/Body/Pages/Confirm"));
        // The pick has not been answered yet, so the sale must already be stored at this point,
        // while the page is still waiting on its confirm step.
        ASSERT_EQ(s.Beats().at(0).Status, "sale");
        EXPECT_EQ(s.Beats().at(0).plays, 30);
        if (hideMidPick) {
            s.d.Node("Panel43").SetActive(false);
            // The answer arrives after the page was hidden. It must not undo the sale or give the
            // beat a cover.
            gallery.Answer(PhotoPick{PhotoPick::Outcome::Cancelled, {}});
            s.d.Tick(2);
            EXPECT_EQ(s.Beats().at(0).CoverName, "null");
            continue;
        }
        imaging::Image red;
        red.width = red.height = 8;
        // Each pixel is four bytes, red, green, blue and alpha, so 64 rounds fill the 8 x 8 image
        // exactly.
        for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
        s.t.WriteFile("pick.png", imaging::EncodePng(red).Value());
        s.t.random().Int(7);  // the photo's name
        gallery.Answer(PhotoPick{PhotoPick::Outcome::Picked, s.t.dir() / "pick.png"});
        s.d.Tick(6);
        EXPECT_NE(s.Beats().at(0).CoverName, "null");
        EXPECT_TRUE(s.d.Visible("BeatList"));
        EXPECT_EQ(s.t.random().Remaining(), 0u);
    }
}

}  // namespace
