// Campaign targeting: the point selectors' limits, the genre profiles and the efficiency
// score, the budget entry with its cap and French grouping, and the daily figures it gives.
#include <gtest/gtest.h>

#include "promotion/CampaignTargeting.h"

namespace {

const std::string kNbsp = "\u00A0";

TEST(CampaignTargeting, TheSelectorsHoldOneToNinePointsAndNeverSumPastTen) {
    targeting::Selectors s;
    EXPECT_EQ(s.TotalPoints(), 3);
    EXPECT_FALSE(s.Previous(0));  // 1 point is the floor
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(s.Next(0));
    EXPECT_EQ(s.Points(), (std::array<std::int32_t, 3>{8, 1, 1}));
    EXPECT_FALSE(s.Next(0));
    EXPECT_FALSE(s.Next(2));
    EXPECT_TRUE(s.Previous(0));
    EXPECT_TRUE(s.Next(2));
    EXPECT_EQ(s.currentIndex, (std::array<std::int32_t, 3>{6, 0, 1}));
    // A selector at 9 points stays there, however the others stand.
    targeting::Selectors top{{8, 0, 0}};
    EXPECT_FALSE(top.Next(0));
    EXPECT_EQ(top.Value(0), 9);
}

TEST(CampaignTargeting, EfficiencyScoresThePointsAgainstTheGenreProfile) {
    struct Case {
        const char* genre;
        std::array<std::int32_t, 3> points;
        std::int32_t efficiency;
    };
    // By hand: ceil(100 - (penalty1 + penalty2 + penalty3)).
    const Case cases[] = {
        {"Rap", {6, 3, 1}, 100},
        {"Rap", {3, 4, 3}, 68},    // 17.5 + 5.5 + 9.5
        {"Rap", {1, 1, 8}, 38},    // 25 + 12.5 + 25
        {"Jazz", {6, 3, 1}, 50},   // 25 + 0 + 25
        {"Gangsta Rap", {3, 5, 2}, 90},  // 0 + 5.5 + 5 = 10.5, ceil(89.5)
        {"Custom", {4, 4, 2}, 88},       // 7.5 + 0 + 5 = 12.5, ceil(87.5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.genre);
        targeting::Profile p{1, 1, 1};
        ASSERT_TRUE(targeting::DatabaseGenres(c.genre, p));
        EXPECT_EQ(targeting::Efficiency(p, c.points), c.efficiency);
    }
    // A genre outside the table (or in another case) keeps the profile it finds.
    targeting::Profile p{6, 3, 1};
    EXPECT_FALSE(targeting::DatabaseGenres("rap", p));
    EXPECT_FALSE(targeting::DatabaseGenres("Lo-fi", p));
    EXPECT_EQ(p, (targeting::Profile{6, 3, 1}));
}

TEST(CampaignTargeting, TheBudgetEntryKeepsItsDigitsUpToAMillion) {
    struct Case {
        std::string typed;
        std::int64_t amount;
        std::string shown;
    };
    const Case cases[] = {
        {"1234567", 1'000'000, "$1" + kNbsp + "000" + kNbsp + "000"},
        {"99999999999999999999", 1'000'000, "$1" + kNbsp + "000" + kNbsp + "000"},  // past any 64-bit number
        {"", 0, "$0"},
        {"abc", 0, "$0"},
        {"$1" + kNbsp + "0005", 10'005, "$10" + kNbsp + "005"},  // a digit typed after the grouped text
        {"000000000000000000000042", 42, "$42"},
        {"-7", 7, "$7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::int64_t amount = targeting::BudgetAmount(c.typed);
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(targeting::FormatNumber(std::to_string(amount)), c.shown);
    }
    EXPECT_EQ(targeting::FormatNumber("12 apples"), "12 apples");  // no number: as it stands
}

// The entry regrouped after an edit keeps the caret after the digits that stood before it;
// an entry with no amount reads $0 with the caret after the 0, so a digit typed next comes
// first. The caret is a byte offset: each group separator takes two.
TEST(CampaignTargeting, TheRegroupedBudgetKeepsTheCaretAfterWhatWasTyped) {
    const std::string million = "$1" + kNbsp + "000" + kNbsp + "000";
    struct Case {
        std::string typed;
        std::size_t caret;
        std::string shown;
        std::size_t shownCaret;
    };
    const Case cases[] = {
        {"", 0, "$0", 2},                                  // all deleted
        {"$0", 1, "$0", 2},                                // the caret before the leftover 0
        {"$05", 3, "$5", 2},                               // a digit after it
        {"5$0", 1, "$50", 2},                              // one before it: the player's 50
        {"1", 1, "$1", 2},
        {"$10", 3, "$10", 3},
        {"$1" + kNbsp + "0005", 8, "$10" + kNbsp + "005", 8},   // across a group
        {"$12" + kNbsp + "000", 3, "$12" + kNbsp + "000", 3},   // the caret stays before the separator
        {"$1" + kNbsp + "2934", 6, "$12" + kNbsp + "934", 6},   // inside: after the 9
        {"$12" + kNbsp + "934", 1, "$12" + kNbsp + "934", 1},   // before every digit
        {"$07", 1, "$7", 1},                               // the first digit deleted, a zero behind it
        {"$00" + kNbsp + "42", 7, "$42", 3},
        {million + "9", million.size() + 1, million, million.size()},  // past the cap: at its end
        {"$1" + kNbsp + "0" + "5" + "00" + kNbsp + "000", 6, million, 6},  // capped, the caret after three digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + " @" + std::to_string(c.caret));
        const targeting::BudgetEntry e = targeting::RegroupedEntry(c.typed, c.caret);
        EXPECT_EQ(e.text, c.shown);
        EXPECT_EQ(e.caret, c.shownCaret);
    }

    // A key that took out only a separator takes the digit beyond it, on its side.
    const std::string grouped = "$12" + kNbsp + "345";  // the caret after "12" is 3, after the separator 5
    struct Key {
        std::size_t caretBefore;  // 5: Backspace from after the separator; 3: Delete from before it
        std::string shown;
        std::size_t shownCaret;
    };
    for (const Key& k : {Key{5, "$1" + kNbsp + "345", 2}, Key{3, "$1" + kNbsp + "245", 5}}) {
        const targeting::BudgetEntry e = targeting::RegroupedEntry("$12345", 3, grouped, k.caretBefore);
        EXPECT_EQ(e.text, k.shown) << k.caretBefore;
        EXPECT_EQ(e.caret, k.shownCaret) << k.caretBefore;
    }
    // A deleted "$" or digit is no separator: the entry only regroups.
    EXPECT_EQ(targeting::RegroupedEntry("12" + kNbsp + "345", 0, grouped, 1).text, grouped);
    EXPECT_EQ(targeting::RegroupedEntry("$1" + kNbsp + "345", 2, grouped, 3).text, "$1" + kNbsp + "345");
}

TEST(CampaignTargeting, TheBudgetGivesScreeningsAuditionsAndBackTheCost) {
    EXPECT_EQ(targeting::Screenings(1'000'000, "single"), 125'000'000);
    EXPECT_EQ(targeting::Screenings(1'000'000, "video"), 250'000'000);
    EXPECT_EQ(targeting::ScreeningsText("Screenings", 125'000), "Screenings: 125 000/d");
    EXPECT_EQ(targeting::ScreeningsText("Screenings", 0), "Screenings: 0/d");
    EXPECT_EQ(targeting::Auditions(100, 125'000), 22'728);
    EXPECT_EQ(targeting::Auditions(68, 125'000), 15'455);
    // In single precision: 100 / 550 x 250,000,000 is 45,454,548 (exactly, 45,454,546.8).
    EXPECT_EQ(targeting::Auditions(100, 250'000'000), 45'454'548);
    EXPECT_EQ(targeting::Costs(125'000, "single"), 1'000);
    EXPECT_EQ(targeting::Costs(250'000, "video"), 1'000);
    EXPECT_EQ(targeting::Costs(125'000, "album"), 1'000);
}

}  // namespace
