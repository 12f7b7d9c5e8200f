// The label screen played from the Career tab: the offers list, the counter-proposal and its
// draw, signing, the contract's remaining time, termination, and the overview widget.
#include <gtest/gtest.h>

#include "career/WikiDB.h"
#include "core/DailyStatDB.h"
#include "core/LabelDatabase.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "industry/LabelRules.h"
#include "industry/LabelScreen.h"
#include "platform/Random.h"
#include "support/CareerPhone.h"

namespace {

// The date each phone starts on. A default offer is dated two days earlier, 8 March, and ends on
// 14 March, so it is still open when the screen is played.
const DateTime kToday(2024, 3, 10);

// An open offer made on `day`: quotas 1 LP, 2 EPs, 5 singles over three years, an advance of
// 12,345, the label keeping 60 % of streams and 15 % of concerts, promotion 30 %, discount 10 %.
LabelData Offer(const char* name, DateTime day = kToday.AddDays(-2)) {
    // The arguments go by position: three released counts, three quotas, the advance, then the
    // percentages. The 45 before the years is the studio figure in tenths, which the detail panel
    // shows as 4.5.
    return LabelData(Text(name), 0, 0, 0, 1, 2, 5, 12345, 60, 15, 30, 10, 45, 3, 0, Text("offer"), day, day.AddDays(6));
}

// A contract signed on `offerDay`'s term, with `singles` of its two singles released and no album due.
LabelData Contract(const char* name, DateTime offerDay, std::int32_t years, std::int32_t singles) {
    // A year counts as 365 days with no leap day, so two years from 1 January 2024 end on 31
    // December 2025. The LP and EP quotas are zero, so the released singles alone decide whether
    // the contract is fulfilled.
    return LabelData(Text(name), 0, 0, singles, 0, 0, 2, 12345, 60, 15, 30, 10, 45, years, 1, Text("signed"), offerDay,
                     offerDay.AddDays(years * 365.0));
}

struct Phone : CareerPhone {
    explicit Phone(std::vector<LabelData> labels, std::int64_t money = 1000) : CareerPhone(kToday, money, std::move(labels)) {}
    void OpenLabel() { Open("LabelCard"); }
    // Reads the rows back through the database, so a check sees what the screen stored and not
    // what it displays.
    Array<LabelData> Table() { return g().Get<LabelDatabase>().LoadLabels(); }
    ui::Slider& Slider(const char* name) { return d.Node(std::string("Panel56/Label/Talk/Terms/") + name).Require<ui::Slider>(); }
};

// The list, one offer's detail and the signed contract are sibling panels. The tests tell which
// step the screen is on by which of them is visible.
constexpr const char* kList = "Panel56/Label/Offers";
constexpr const char* kDetail = "Panel56/Label/Offer";
constexpr const char* kContract = "Panel56/Label/Contract";

// Checks both faces of the screen: with offers alone the list has one row per offer, numbered from
// 0 in table order, and with a signed contract the contract panel takes its place.
TEST(LabelScreen, OffersListARowPerOfferAndASignedContractHidesTheList) {
    Phone p({Offer("Echo Beats"), Offer("Urban Records")});
    p.OpenLabel();
    EXPECT_TRUE(p.d.Visible(kList));
    EXPECT_FALSE(p.d.Visible(kContract));
    const std::vector<std::pair<const char*, const char*>> row{{"Name", "Echo Beats"}, {"LPs", "1"},     {"EPs", "2"},
                                                               {"Singles", "5"},      {"Years", "3"},   {"Advance", "$12.3K"}};
    for (const auto& [node, text] : row) EXPECT_EQ(p.d.Text(std::string("Offer0/") + node), text) << node;
    EXPECT_EQ(p.d.Text("Offer1/Name"), "Urban Records");
    EXPECT_FALSE(p.d.Exists("Offer2"));
    EXPECT_FALSE(p.d.Visible("Panel56/Label/Offers/Empty"));

    // The open offer stays in the table here, so the list is hidden because of the contract and
    // not for want of rows.
    Phone signedSlot({Offer("Echo Beats"), Contract("Velvet Label", kToday.AddDays(-30), 2, 0)});
    signedSlot.OpenLabel();
    EXPECT_FALSE(signedSlot.d.Visible(kList));
    EXPECT_TRUE(signedSlot.d.Visible(kContract));
    EXPECT_EQ(signedSlot.d.Text("Panel56/Label/Contract/Progress/Name"), "Velvet Label");
    EXPECT_EQ(signedSlot.d.Text("Panel56/Label/Contract/Progress/Singles"), "0/2");
}

// The card's line is read on the Career tab without opening the screen. A signed contract outranks
// the count of offers: the third case still has one open offer, yet the line names the label.
TEST(LabelScreen, TheCareerCardSumsUpTheLabelTable) {
    struct Case {
        std::vector<LabelData> labels;
        const char* line;
    };
    const Case cases[] = {
        {{}, "No offers yet"},
        {{Offer("Echo Beats"), Offer("Urban Records")}, "Open offers: 2"},
        {{Offer("Echo Beats"), Contract("Velvet Label", kToday, 2, 0)}, "Signed to Velvet Label"},
    };
    for (const Case& c : cases) {
        Phone p(c.labels);
        p.d.Press("Tab4");
        EXPECT_EQ(p.d.Text("LabelCard/Line"), c.line);
    }
}

// The end date is counted from the offer's day, 1 March, although the screen is opened on the
// 10th. A player who waits does not push the end back.
TEST(LabelScreen, TheDetailShowsTheTermsAndTheEndDateASigningWouldGive) {
    Phone p({Offer("Echo Beats", DateTime(2024, 3, 1))});
    p.OpenLabel();
    p.d.Press("Offer0");
    EXPECT_TRUE(p.d.Visible(kDetail));
    EXPECT_FALSE(p.d.Visible(kList));
    const std::string terms = "Panel56/Label/Offer/Terms/";
    EXPECT_EQ(p.d.Text(terms + "Quotas"), "You have to release:\n\u2022 1x LPs\n\u2022 2x EPs\n\u2022 5x Singles");
    EXPECT_EQ(p.d.Text(terms + "Term"), "3 years (to 01.03.2027)");  // 1,095 days after 1 March 2024
    // The amount is cut to one decimal, not rounded: 14,197 reads $14.1K where rounding would give
    // $14.2K.
    EXPECT_EQ(p.d.Text(terms + "Fine"), "If late, fine: $14.1K");    // ceil(12,345 x 1.15) = 14,197
    EXPECT_EQ(p.d.Text(terms + "Perks"),
              "\u2022 Advance payment: +$12.3K\n\u2022 Our studio for free (4.5)\n\u2022 Promotion (+30% to popularity)\n"
              "\u2022 -10% off on features, video clips, producers, ghostwriters and studio");
    p.d.Press("Panel56/Label/Back");
    EXPECT_TRUE(p.d.Visible(kList));
    // Esc steps back the same way, then closes the screen.
    p.d.Press("Offer0");
    p.u.Back();
    EXPECT_TRUE(p.d.Visible(kList));
    p.u.Back();
    EXPECT_FALSE(p.d.Visible("Panel56"));
}

// The verdict on a counter-proposal, with the draw the script gives (none when the chance is 0).
TEST(LabelScreen, ACounterProposalIsJudgedByItsScoreAndOneDraw) {
    struct Case {
        const char* what;
        float advance, streams, discount;
        // Holds the scripted draws and, by its size, how many the rule may take. It is empty where
        // the chance is 0, since that verdict needs no draw.
        std::vector<std::int32_t> draws;
        float total;
        std::int32_t chance;
        bool accepted;
    };
    // With a chance of 30 a draw of 10 passes and 11 fails, so the chance is not the pass mark
    // itself. The 1.07 factor raises the streams part, but a discount part of 13 stays 13.
    const Case cases[] = {
        {"unchanged", 12345, 60, 10, {}, 50, 0, true},
        {"discount 11: always within 10", 12345, 60, 11, {9}, 51, 10, true},
        {"discount 13, draw 10", 12345, 60, 13, {10}, 53, 30, true},
        {"discount 13, draw 11", 12345, 60, 13, {11}, 53, 30, false},
        // 60 / 48 x 10 = 12.5, past 10.5 so x 1.07 = 13.375
        {"streams share 48", 12345, 48, 10, {0}, 53.375f, 34, true},
    };
    for (const Case& c : cases) {
        ScriptedRandom rnd;
        for (std::int32_t v : c.draws) rnd.Int(v);
        const LabelData offer = Offer("Echo Beats");
        // The terms follow the order advance, streams, concerts, promotion, discount. Concerts and
        // promotion stay at the offer's own 15 and 30, so they add their plain 10 each.
        const auto v = label_rules::Judge(offer, {c.advance, c.streams, 15, 30, c.discount}, rnd);
        EXPECT_FLOAT_EQ(v.total, c.total) << c.what;
        EXPECT_EQ(v.chance, c.chance) << c.what;
        EXPECT_EQ(v.accepted, c.accepted) << c.what;
        // Catches a draw taken for an unchanged proposal as well as a second draw for a changed
        // one. Either would shift the random sequence for whatever draws next.
        EXPECT_EQ(rnd.Drawn(), c.draws.size()) << c.what;
    }
}

TEST(LabelScreen, AnAcceptedProposalTakesTheSlidersAndARejectedOneKeepsTheTermsAndClosesTheTalks) {
    {
        Phone p({Offer("Echo Beats")});
        p.OpenLabel();
        p.d.Press("Offer0");
        p.d.Press("Negotiate");
        // The sliders bound what can be asked for: at most 30 % more discount and at most a fifth
        // off the label's streams share.
        EXPECT_EQ(p.Slider("TalkDiscountSlider").maxValue, 13);  // ceil(10 x 1.3)
        EXPECT_EQ(p.Slider("TalkStreamsSlider").minValue, 48);   // ceil(60 x 0.8)
        p.Slider("TalkDiscountSlider").SetValue(13);
        EXPECT_EQ(p.d.Text("Panel56/Label/Talk/Terms/TalkDiscount"), "Discounts: 13%");
        // The draw is queued before the press because sending the proposal judges it at once. Ten
        // is the highest draw that passes for this total of 53.
        p.t.random().Int(10);
        p.d.Press("SendProposal");
        EXPECT_TRUE(p.d.Visible(kDetail));
        const LabelData row = p.Table()[0];
        EXPECT_EQ(row.Discount, 13);
        // The advance slider was not touched, so the exact 12,345 must survive the round trip
        // through the sliders.
        EXPECT_EQ(row.Prepayment, 12345);
        // The status becomes 1 after an accepted proposal and after a rejected one, and that
        // closes the talks: an offer can be negotiated once.
        EXPECT_EQ(row.SuggestionStatus, 1);
        EXPECT_FALSE(p.d.Node("Negotiate").Require<ui::Button>().Interactable());
    }
    // A second phone is needed because the first offer's talks are already closed. The proposal is
    // the same and the draw is one higher, so the draw alone turns the verdict.
    Phone p({Offer("Echo Beats")});
    p.OpenLabel();
    p.d.Press("Offer0");
    p.d.Press("Negotiate");
    p.Slider("TalkDiscountSlider").SetValue(13);
    p.t.random().Int(11);
    p.d.Press("SendProposal");
    EXPECT_TRUE(p.d.Visible("Panel56/Label/Rejected"));
    EXPECT_EQ(p.d.Text("Panel56/Label/Rejected/Notice/Text"), "Echo Beats rejected your proposal!");
    p.d.Press("CloseNotice");
    const LabelData row = p.Table()[0];
    EXPECT_EQ(row.Discount, 10);
    EXPECT_EQ(row.SuggestionStatus, 1);
    ui::Button& negotiate = p.d.Node("Negotiate").Require<ui::Button>();
    EXPECT_FALSE(negotiate.Interactable());
    EXPECT_EQ(p.d.Node("Negotiate/Icon").Require<ui::Image>().GetColor(), (ui::Color{0.6f, 0.6f, 0.6f, 1}));
    p.d.Press("Negotiate");  // a disabled button takes no press
    EXPECT_TRUE(p.d.Visible(kDetail));
}

// Follows one signing through everything it changes: the label row, the wallet, the day's ledger,
// the wiki entry and the contract panel.
TEST(LabelScreen, SigningCountsTheTermFromTheOfferDayAndPaysTheAdvanceAsOtherIncome) {
    const DateTime offerDay(2024, 3, 4);
    Phone p({Offer("Echo Beats", offerDay)}, 500);
    p.OpenLabel();
    p.d.Press("Offer0");
    p.d.Press("SignOffer");
    EXPECT_TRUE(p.d.Visible(kContract));
    const LabelData row = p.Table()[0];
    EXPECT_EQ(row.Status, "signed");
    // The term runs from the offer's day but the start date is the day of signing. The six days
    // between 4 and 10 March are therefore lost from the three years.
    EXPECT_EQ(row.EndDate, offerDay.AddDays(1095));
    EXPECT_EQ(row.StartDate, kToday);
    EXPECT_EQ(p.g().Get<Wallet>().money(), 500 + 12345);
    auto& ledger = p.g().Get<DailyStatDB>();
    // The ledger is loaded again before the check, so the figure comes from what was saved.
    ledger.Load();
    EXPECT_EQ(ledger.Other, 12345);
    auto& wiki = p.g().Get<WikiDB>();
    wiki.Load();
    ASSERT_EQ(wiki.Labels.Count(), 1);
    EXPECT_EQ(wiki.Labels[0].Name, "Echo Beats");
    EXPECT_EQ(wiki.Labels[0].Status, "In progress");
    EXPECT_EQ(p.d.Text("Panel56/Label/Contract/Progress/EndDate"), "You must complete the contract by 04.03.2027");
}

// Remaining time on the contract panel and the widget, by the days since the offer's day.
TEST(LabelScreen, RemainingTimeReadsInWeeksForAYearThenInDaysAndADashOncePast) {
    const DateTime offerDay(2024, 1, 1);  // two years: the end is 31 December 2025
    struct Case {
        int daysAfterOffer;
        const char* panel;
        const char* widget;
    };
    // The contract lasts 730 days. Weeks are whole weeks: 730 / 7 gives 104 and 365 / 7 gives 52.
    // From 364 days left the text counts days, and the last day reads 0. Past the end the panel
    // shows a dash while the widget goes on below zero, 730 - 733 = -3.
    const Case cases[] = {
        {0, "Remaining: 104 weeks", "Term: 104 weeks"},
        {365, "Remaining: 52 weeks", "Term: 52 weeks"},  // E = 365: still weeks
        {366, "Remaining: 364 days", "Term: 364 days"},
        {730, "Remaining: 0 days", "Term: 0 days"},
        {733, "Remaining: -", "Term: -3 days"},
    };
    for (const Case& c : cases) {
        Phone p({Contract("Velvet Label", offerDay, 2, 2)});
        // The date is moved before the screen opens, so the panel is filled in for the day under
        // test. The first case moves it back from kToday to 1 January.
        SetToday(p.g(), offerDay.AddDays(c.daysAfterOffer));
        p.OpenLabel();
        EXPECT_EQ(p.d.Text("Panel56/Label/Contract/Progress/Remaining"), c.panel) << c.daysAfterOffer;
        p.d.Press("Panel56/Label/Back");
        p.d.Reveal("DistributorCard");
        p.d.Press("DistributorCard");
        EXPECT_EQ(p.d.Text("LabelWidget/Label"), std::string("VELVET LABEL\n\n") + c.widget) << c.daysAfterOffer;
    }
}

TEST(LabelScreen, TerminationIsFreeWithTheQuotasMetAndCostsTheFineOtherwise) {
    struct Case {
        const char* what;
        std::int32_t singles;
        std::int64_t money;
        bool ends;
        std::int64_t moneyAfter, otherSpend;
        const char* wiki;
    };
    // The fine is 14,197. The last case holds one unit less, which pins the rule that the whole
    // fine must be covered and that a refusal takes nothing.
    const Case cases[] = {
        {"quotas met", 2, 100, true, 100, 0, "Completed"},
        {"a single short", 1, 20000, true, 20000 - 14197, 14197, "Terminated"},  // ceil(12,345 x 1.15)
        {"short of money for the fine", 1, 14196, false, 14196, 0, "In progress"},
    };
    for (const Case& c : cases) {
        const LabelData contract = Contract("Velvet Label", kToday.AddDays(-100), 2, c.singles);
        Phone p({contract}, c.money);
        auto& wiki = p.g().Get<WikiDB>();
        // Signing would have made this wiki entry. The contract is placed in the table directly
        // here, so the entry is added by hand for the termination to update.
        wiki.SaveNewLabel(contract);
        p.OpenLabel();
        p.d.Press("Terminate");
        // Termination takes two presses. The first changes the button's text to show the count and
        // leaves the row, so a stray press cannot end a contract.
        EXPECT_EQ(p.d.Text("Terminate"), "Terminate (1/2)") << c.what;
        EXPECT_EQ(p.Table().Count(), 1) << c.what;  // the first press only asks
        p.d.Press("Terminate");
        EXPECT_EQ(p.Table().Count(), c.ends ? 0 : 1) << c.what;
        EXPECT_EQ(p.d.Visible(kList), c.ends) << c.what;
        EXPECT_EQ(p.g().Get<Wallet>().money(), c.moneyAfter) << c.what;
        auto& ledger = p.g().Get<DailyStatDB>();
        ledger.Load();
        EXPECT_EQ(ledger.OtherSpend, c.otherSpend) << c.what;
        wiki.Load();
        EXPECT_EQ(wiki.Labels[0].Status, c.wiki) << c.what;
        // A refused termination tells the player why by flashing the money text in the status bar.
        if (!c.ends) {
            EXPECT_EQ(p.d.ColorOf("StatusBar/Wallet/Money/MoneyText"), MoneyManager::kWarningFlash) << c.what;
        }
    }
}

// The screen remembers the last opened label by name in shared state. Termination must pick the
// signed row instead, or it would delete the offer and leave the contract running.
TEST(LabelScreen, TerminationEndsTheContractsOwnRowWhateverLabelWasLastOpened) {
    Phone p({Offer("Echo Beats"), Contract("Velvet Label", kToday.AddDays(-100), 2, 0)}, 50000);
    p.g().Get<LabelScreen::Statics>().NameLabel = Text("Echo Beats");  // an offer opened before
    p.OpenLabel();
    p.d.Press("Terminate");
    p.d.Press("Terminate");
    const auto table = p.Table();
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table[0].LabelName, "Echo Beats");
    EXPECT_EQ(table[0].Status, "offer");
    // No single has been released, so the fine is due: 50,000 - 14,197 = 35,803.
    EXPECT_EQ(p.g().Get<Wallet>().money(), 50000 - 14197);
    EXPECT_TRUE(p.d.Visible(kList));
    EXPECT_EQ(p.d.Text("Offer0/Name"), "Echo Beats");
}

// The widget is a LabelScreen of its own on another node. An open offer does not count as a label
// there, and the quotas read as dashes, not zeros.
TEST(LabelScreen, TheWidgetSaysNoLabelWithoutAContract) {
    Phone p({Offer("Echo Beats")});
    auto& widget = p.d.Node("LabelWidget").Require<LabelScreen>();
    widget.UpdateScene();
    EXPECT_EQ(p.d.Text("LabelWidget/Label"), "LABEL IS ABSENT...\n\nTerm: -");
    for (const char* q : {"LPs", "EPs", "Singles"}) EXPECT_EQ(p.d.Text(std::string("LabelWidget/") + q), "-");
}

TEST(LabelScreen, TheWipeHandlerClearsTheTable) {
    Phone p({Offer("Echo Beats")});
    p.d.Node("Panel56/Label").Require<LabelScreen>().ClearLabels();
    // Clearing removes the save file itself, and a missing file then loads as an empty table.
    EXPECT_FALSE(p.t.Exists("LabelData1.dat"));
    EXPECT_TRUE(p.t.log().Has(LogLevel::Info, "All Labels cleared from the database."));
    EXPECT_EQ(p.Table().Count(), 0);
}

}  // namespace
