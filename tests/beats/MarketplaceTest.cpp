// The marketplace app: its rules, and the beats tab, profile, inbox, conversations, delivery
// and reviews driven as a player does, with scripted draws and a ticked clock.
//
// Sections: fixture - rules - beats and profile - the inbox - mends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "beats/BeatReviewDatabase.h"
#include "beats/MarketplaceRules.h"
#include "beats/ReruVeriDatabase.h"
#include "beats/ReruVeriManager.h"
#include "core/BeatDatabase.h"
#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Log.h"
#include "platform/ui/Ui.h"
#include "shell/MarketplaceScreens.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

using namespace marketplace;

// ---------------------------------------------------------------- fixture

const DateTime kToday(2024, 5, 20);
// Node paths are built by appending to this prefix; it ends in a slash, so the next node's name
// follows directly.
const std::string kApp = "Marketplace/MarketBody/";

// A beat made 30 days before kToday. The price list has four tiers, cheapest first, and only the
// last, the exclusive licence, can be chosen here. Without onSale the status stays as the
// constructor left it, which the tests use for a beat still in the studio.
BeatData Beat(const char* name, float ovr, bool onSale, std::int32_t exclusive = 500, const char* genre = "Trap") {
    BeatData b(Text(name), Text(genre), {40, 40}, 40, 40, 0, kToday.AddDays(-30));
    b.OVR = ovr;
    if (onSale) b.Status = Text("sale");
    b.Prices = Array<std::int32_t>{20, 50, 100, exclusive};
    return b;
}

// An unanswered conversation: the dialogue status is empty and both answer dates are -1. It was
// created three days before kToday, so a plain yes given today records an AnswerDate of 3. A beat
// name of "%order%" makes it a custom order, and then quality and genre say what the client wants.
// Of the four message slots, the first is the client's opening, the second the player's line, the
// third the client's reply.
ReruVeriData Conversation(const char* client, const char* beat, std::int32_t price, std::int32_t quality = 0, const char* genre = "") {
    ReruVeriData m;
    m.NameUser = Text(client);
    m.MessageText = Array<Text>{Text(std::string("Hello from ") + client), Text(""), Text(""), Text("")};
    m.Price = price;
    m.BeatName = Text(beat);
    m.Quality = quality;
    m.Genre = Text(genre);
    m.StatusDialog = Text("");
    m.CreateDate = kToday.AddDays(-3);
    m.DeleteDate = kToday.AddDays(25);
    m.AnswerDate = -1;
    m.DoneDate = -1;
    m.ColorAva = Text("#A3FFDA");
    return m;
}

// The app alone in its panel, on a slot holding these beats and conversations.
struct Market {
    // The order of these three members matters: u is built on the game in t and d on u, so each
    // must be constructed after the one it refers to and destroyed before it.
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    // Both pointers are borrowed from the tree in u. The constructor sets them and nothing here
    // deletes them.
    ReruVeriManager* m = nullptr;
    ui::Node* panel = nullptr;

    // The date, money, beats, inbox and profile name are all stored before the screens are built,
    // so the first frame already shows them. The badge test relies on this: it reads its count
    // with no further call.
    explicit Market(std::vector<BeatData> beats = {}, std::vector<ReruVeriData> inbox = {}, std::int64_t money = 1000) {
        SetToday(G(), kToday);
        G().Get<Wallet>().SetMoney(money);
        G().Get<BeatDatabase>().SaveBeats(Array<BeatData>(std::move(beats)));
        G().Get<ReruVeriDatabase>().SaveMessages(Array<ReruVeriData>(std::move(inbox)));
        auto& profile = G().Get<PlayerProfileDB>();
        profile.Name = Text("Vera Nova");
        profile.Save();
        {
            // The inner block ends the building scope before the first tick below.
            auto scope = u.Building();
            panel = &kit::Panel(u.SceneRoot(), "Panel28", true);
            m = &BuildMarketplace(*panel, [] {});
        }
        d.Tick();
    }
    Game& G() { return t.game(); }
    ScriptedRandom& R() { return t.random(); }
    // Loads the store again on each call, so a check sees what was saved and not what a screen
    // still shows. The result is a copy: a test must call again after each change.
    std::vector<BeatData> Beats() { return G().Get<BeatDatabase>().LoadBeats().Vec(); }
    std::vector<ReruVeriData> Inbox() { return G().Get<ReruVeriDatabase>().LoadMessages().Vec(); }
    // Counts the bubbles in one of the two views. OpenView shows a conversation that can still go
    // on, ClosedView one that is finished or can no longer be answered, so the name passed also
    // checks which view was filled.
    std::size_t Bubbles(const char* view) { return d.Node(kApp + "MarketConversation/" + view + "/List/Content").Children().size(); }
    // Needs at least one bubble in the view, because back() on an empty list is undefined.
    std::string LastBubble(const char* view) {
        const auto& c = d.Node(kApp + "MarketConversation/" + view + "/List/Content").Children();
        return d.Text(c.back()->Path());
    }
    // Starts from the home header, since it presses the inbox tab first. Rows count from 0. From
    // an open conversation the tests go Back and press the next row themselves, as Back leads to
    // the inbox and not to the header.
    void Open(int row) {
        d.Press(kApp + "MarketHeader/Tabs/Inbox");
        d.Press(kApp + "MarketInbox/List/Content/Row" + std::to_string(row));
    }
    // Reloads the ledger before reading, so the sum is the one stored for the day and not a value
    // left in memory.
    std::int64_t Booked() {
        auto& ledger = G().Get<DailyStatDB>();
        ledger.Load();
        return ledger.Reruveri;
    }
};

// ---------------------------------------------------------------- rules

TEST(MarketplaceRules, PricesReactionsAndRating) {
    // The form changes with the size. Up to 1,000 the price is shown a cent lower, from 1,001 to
    // 10,000 it is written whole with a separator, and above that it is shortened. The values sit
    // on both sides of each bound.
    EXPECT_EQ(ListPrice(1000), "999.99");
    EXPECT_EQ(ListPrice(1001), "1,001");
    EXPECT_EQ(ListPrice(10000), "10,000");
    EXPECT_EQ(ListPrice(10001), "10.0K");  // the compact form
    EXPECT_EQ(ListPrice(10), "9.99");
    // This form adds the dollar sign itself, while ListPrice leaves it to the caller.
    EXPECT_EQ(CentLower(1000), "$999.99");

    struct Case {
        float ovr;
        std::int32_t kind0, kind1;  // of 10,000 plays
    };
    // The bands read the stored rating: 15 is past the last bound, 9.5 in the band below 10.
    for (const auto& c : {Case{15, 640, 57}, Case{9.5f, 570, 51}, Case{1, 310, 27}, Case{100, 640, 57}}) {
        BeatData b = Beat("B", c.ovr, true);
        // With 10,000 plays the expected counts read as rates: 640 is 6.4 percent of the plays and
        // 57 is 0.57 percent.
        b.TotalPlays = 10000;
        EXPECT_EQ(Reactions(b, 0), c.kind0) << c.ovr;
        EXPECT_EQ(Reactions(b, 1), c.kind1) << c.ovr;
    }

    // Only the stars differ between these reviews; the sentence, the name and the colour are
    // filler that the rating does not need.
    const auto reviews = [](std::vector<std::int32_t> stars) {
        std::vector<BeatReviewData> r;
        for (auto s : stars) r.emplace_back(Text("u"), Array<std::int32_t>{1}, s, Text("#FFFFFF"));
        return Array<BeatReviewData>(std::move(r));
    };
    // The rating is kept in tenths: 5 + 4 + 5 is 14, a third of that is 4.667, and ten times this
    // rounds to 47.
    EXPECT_EQ(Rating10(reviews({5, 4, 5})), 47);
    EXPECT_EQ(RatingText(47), "4.7");
    // Star i is filled by what the rating leaves above i, at most 1. For 4.7 the first four are
    // full and the last gets 4.7 - 4 = 0.7.
    const float fills[5] = {1, 1, 1, 1, 0.7f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(StarFill(47, i), fills[i], 1e-5f) << i;
    // No reviews must give 0 and not divide by the empty count.
    EXPECT_EQ(Rating10(reviews({})), 0);
    EXPECT_EQ(RatingText(0), "0.0");
    EXPECT_LE(StarFill(0, 3), 0.0f);  // an empty star
}

// Every answer from every state, for an inquiry (its beat there or gone) and an order.
TEST(MarketplaceRules, DialogueStates) {
    struct Case {
        const char* beat;  // "%order%" for an order
        const char* state;
        std::int32_t endStatus;
        bool beatExists;
        Event event;
        // No step means that the event is not allowed in this state, so the conversation has to
        // stay as it is.
        std::optional<Step> to;
    };
    // The second value tells whether the step closes the conversation. Only notEnd leaves it open,
    // because an accepted order still waits for its beat.
    const Step payment{kPayment, true}, refuse{kRefuse, true}, notEnd{kNotEndOrder, false}, sold{kOrderSaled, true};
    // For an inquiry the beat decides: the same yes leads to payment while the beat exists and to
    // nothing once it is gone. For an order the beat flag is false throughout and the status
    // decides: a new order takes a yes, a no or a counter-price, one in NotEndOrder takes the
    // delivery but not a second yes, and a closed one takes neither of the events tried on it.
    const Case cases[] = {
        {"B", "", 0, true, Event::Yes, payment},
        {"B", "", 0, true, Event::No, refuse},
        {"B", "", 0, true, Event::CounterAccepted, payment},
        {"B", "", 0, true, Event::CounterRejected, refuse},
        {"B", "refuse", 1, true, Event::Yes, payment},  // a closed inquiry answers again while its beat is there
        {"B", "refuse", 1, true, Event::CounterAccepted, payment},
        {"B", "", 0, false, Event::Yes, std::nullopt},  // its beat sold or deleted
        {"B", "Payment", 1, false, Event::No, std::nullopt},
        {"B", "", 0, true, Event::Delivery, std::nullopt},
        {"%order%", "", 0, false, Event::Yes, notEnd},
        {"%order%", "", 0, false, Event::No, refuse},
        {"%order%", "", 0, false, Event::CounterAccepted, notEnd},
        {"%order%", "", 0, false, Event::CounterRejected, refuse},
        {"%order%", "", 0, false, Event::Delivery, std::nullopt},
        {"%order%", "NotEndOrder", 0, false, Event::Delivery, sold},
        {"%order%", "NotEndOrder", 0, false, Event::Yes, std::nullopt},
        {"%order%", "refuse", 1, false, Event::Yes, std::nullopt},
        {"%order%", "OrderSaled", 1, false, Event::Delivery, std::nullopt},
    };
    for (const auto& c : cases) {
        ReruVeriData m = Conversation("user1", c.beat, 100);
        m.StatusDialog = Text(c.state);
        m.EndStatus = c.endStatus;
        const auto step = Answer(m, c.beatExists, c.event);
        SCOPED_TRACE(std::string(c.beat) + " '" + c.state + "' event " + std::to_string(static_cast<int>(c.event)));
        // This has to stop the case on a mismatch, since the comparison below reads c.to whenever
        // step holds a value.
        ASSERT_EQ(step.has_value(), c.to.has_value());
        if (step) {
            EXPECT_EQ(std::pair(step->status, step->closes), std::pair(c.to->status, c.to->closes));
        }
    }
}

TEST(MarketplaceRules, CounterPriceDeliveryAndBadge) {
    ScriptedRandom r;
    // Int queues the value that the next draw returns, and the draws are used in the order queued.
    // The check for no draws remaining at the end shows that the four calls used up exactly the
    // four queued values.
    r.Int(99);
    EXPECT_TRUE(CounterAccepted(r, 500, 500));  // x = 100: any draw of [0, 100) accepts
    // At twice the base price the draw comes from [0, 200), and the two values sit on either side
    // of the bound: 100 still accepts and 101 refuses. An offer of double the price therefore
    // passes about half the time.
    r.Int(100).Int(101);
    EXPECT_TRUE(CounterAccepted(r, 1000, 500));  // x = 200
    EXPECT_FALSE(CounterAccepted(r, 1000, 500));
    // An offer far below the base shrinks the range to [0, 2), where no draw can reach the bound.
    r.Int(1);
    EXPECT_TRUE(CounterAccepted(r, 10, 500));  // x = 2
    EXPECT_EQ(r.Remaining(), 0u);

    struct Case {
        float ovr;
        const char* genre;
        int answer;
        std::int32_t amount, percent;
    };
    // The order asks for Trap at quality 60 and pays 1000. The right genre but too weak pays in
    // proportion, 45 / 60 = 75 percent, so 750. Meeting both pays in full. Another genre pays 400
    // if the quality is enough and 100 if it is not. The percentage is filled in only for the
    // proportional case, and each outcome has its own answer number.
    for (const auto& c : {Case{45, "Trap", 6, 750, 75}, Case{60, "Trap", 5, 1000, 0}, Case{80, "Drill", 7, 400, 0}, Case{50, "Drill", 4, 100, 0}}) {
        const Payment p = Deliver(c.ovr, Text(c.genre), 60, Text("Trap"), 1000);
        EXPECT_EQ(std::tuple(p.answer, p.amount, p.percent), std::tuple(c.answer, c.amount, c.percent)) << c.ovr << " " << c.genre;
    }

    // At zero there is no text at all, which differs from an empty one: the caller hides the
    // badge. The space in front of 99+ belongs to the text.
    EXPECT_EQ(BadgeText(0), std::nullopt);
    EXPECT_EQ(BadgeText(99), "99");
    EXPECT_EQ(BadgeText(100), " 99+");
}

TEST(MarketplaceRules, Reviews) {
    struct Case {
        const char* name;
        float ovr;
        const char* genre;  // the order asks Trap, quality 60
        // Days from the client's message to the player's answer. It is -1 when a counter-price was
        // accepted, because that path records no day.
        std::int32_t answerDate;
        std::vector<std::int32_t> script;  // base score (other genre only), quality, basis, speed
        // The stored order differs from the drawn order. Quality is drawn first, but basis is
        // stored first: the draws 2, 3, 11 in the last case are stored as 3, 2, 11.
        std::vector<std::int32_t> indexes;
        // The score rounded and then held within 1 to 5, while the score field below keeps the
        // unrounded sum.
        std::int32_t stars;
        float score;
    };
    const Case cases[] = {
        // 5 + 0.3 + 0.1 + 0.1 = 5.5: rounds to 6, capped at 5; the draws at their top bounds.
        {"as asked, answered the same day", 60, "Trap", 0, {6, 6, 5}, {6, 6, 5}, 5, 5.5f},
        {"accepted by counter-price counts as fast", 60, "Trap", -1, {1, 1, 1}, {1, 1, 1}, 5, 5.5f},
        // 5 + 0.3 + 1 + 0.1: the late order's full star; its speed sentence from 10..16.
        {"answered after 14 days", 60, "Trap", 14, {1, 1, 16}, {1, 1, 16}, 5, 6.4f},
        // 5 - 4 - 1 + 0.1 + 0.1 = 0.2: rounds to 0, stored as 1, the basis sentence alone.
        {"other genre and too weak", 48, "Drill", 1, {4, 15, 19, 1}, {19}, 1, 0.2f},
        // 5 - 0.3 (4 to 6 days) + 0.3 + 0.1 = 5.1.
        {"answered in five days", 60, "Trap", 5, {2, 3, 11}, {3, 2, 11}, 5, 5.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so that a draw left over from one case cannot be used by the
        // next.
        TestGame t;
        for (auto v : c.script) t.random().Int(v);
        const Review r = MakeReview(t.random(), t.log(), c.ovr, Text(c.genre), 60, Text("Trap"), c.answerDate);
        // Catches a case that draws too few sentences; the results alone might still match.
        EXPECT_EQ(t.random().Remaining(), 0u);
        EXPECT_EQ(r.indexes, c.indexes);
        EXPECT_EQ(r.stars, c.stars);
        EXPECT_NEAR(r.score, c.score, 1e-4f);
    }
}

// ---------------------------------------------------------------- beats and profile

TEST(MarketplaceScreens, BeatsTabBeatPageAndPriceEditor) {
    // The beat's prices lie around the bounds of the price forms, so that the list, the page and
    // the editor each have to choose the right one.
    BeatData hit = Beat("Night Shift", 45, true);
    hit.Prices = Array<std::int32_t>{1000, 1001, 10001, 20000};
    hit.TotalPlays = 10000;
    hit.AmountSales = Array<std::int64_t>{3, 2, 1, 0};
    hit.RevenueSales = Array<std::int64_t>{1500, 42};
    // The second beat stays off sale. It checks the list's filter first and serves at the end as
    // the beat that must not get onto the market.
    Market s({hit, Beat("In studio", 30, false)});
    const std::string list = kApp + "MarketBeatsTab/List/Content/";
    EXPECT_EQ(s.d.Text(list + "Row0/Line"), "$999.99 • Trap");
    EXPECT_FALSE(s.d.Exists(list + "Row1"));  // the studio's beats are not listed

    s.d.Press(list + "Row0");
    const std::string page = kApp + "MarketBeatPage/";
    EXPECT_EQ(s.d.Text(page + "Head/From"), "Buy from $999.99");
    EXPECT_EQ(s.d.Text(page + "Figures/Value2"), "$999.99");
    // The page keeps the full figure a cent lower even at 20000, where the list form would shorten
    // it.
    EXPECT_EQ(s.d.Text(page + "Figures/Value5"), "$19,999.99");
    EXPECT_EQ(s.d.Text(page + "Figures/Value7"), "640");  // the stored 45 is past 10: 10,000 x 0.064
    // Sales of the four tiers added up: 3 + 2 + 1 + 0.
    EXPECT_EQ(s.d.Text(page + "Figures/Value12"), "6");
    EXPECT_EQ(s.d.Text(page + "Figures/Value13"), "$1.50K");

    // Only tier 2 typed: tier 2 alone changes.
    s.d.Press(page + "EditPrices");
    // The current price appears only as a placeholder. The entry itself is empty, which is how
    // saving can tell an untouched tier from a typed one.
    EXPECT_EQ(s.d.Text(kApp + "MarketPriceEditor/Price0/Placeholder"), "$999.99...");
    s.d.Type(kApp + "MarketPriceEditor/Price2", "150");
    EXPECT_EQ(s.d.Text(kApp + "MarketPriceEditor/Price2"), "$150");
    s.d.Press(kApp + "MarketPriceEditor/Save");
    // The whole list is compared, so a save that overwrote an untouched tier with 0 would fail
    // here.
    EXPECT_EQ(s.Beats()[0].Prices, (Array<std::int32_t>{1000, 1001, 150, 20000}));
    EXPECT_TRUE(s.d.Visible(kApp + "MarketBeatPage"));

    // Nothing else puts a beat on sale: a tier left empty changes nothing.
    s.G().Prefs().SetString("BeatName", "In studio");
    // The 0 in second place is the empty tier. EditedPrices must stop on it although the other
    // three are filled.
    s.m->prices = {10, 0, 30, 40};
    s.m->EditedPrices();
    EXPECT_FALSE(s.Beats()[1].OnSale());
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "prices = 0!!!"));
}

TEST(MarketplaceScreens, ProfileStatisticsBioAndTabs) {
    BeatData a = Beat("A", 40, true), b = Beat("B", 40, true);
    a.TotalPlays = 1200;
    b.TotalPlays = 300;
    Market s({a, b, Beat("C", 40, false)});
    s.G().Get<BeatReviewDatabase>().Save(Array<BeatReviewData>{BeatReviewData(Text("u1"), {1}, 5, Text("#FFFFFF")),
                                                                BeatReviewData(Text("u2"), {1}, 4, Text("#FFFFFF")),
                                                                BeatReviewData(Text("u3"), {1}, 5, Text("#FFFFFF"))});
    s.d.Press(kApp + "MarketHeader/Tabs/ProfileTab");
    // A press on the other tab while the indicator moves is ignored.
    s.d.Press(kApp + "MarketHeader/Tabs/BeatsTab");
    EXPECT_TRUE(s.d.Visible(kApp + "MarketProfileTab"));
    // The profile is tab 1. The second press was dropped, so the number must not have gone back.
    EXPECT_EQ(s.m->statusHomeInfo, 1);
    // One second is longer than the indicator needs; after it the tabs take presses again.
    s.d.Wait(1);
    EXPECT_FALSE(s.m->isMoving);
    EXPECT_EQ(s.d.Node(kApp + "MarketHeader/Tabs/Indicator").LocalPosition().x, s.d.Node(kApp + "MarketHeader/Tabs/UnderProfile").LocalPosition().x);

    const std::string p = kApp + "MarketProfileTab/";
    // Plays of the listed beats added up: 1200 + 300 = 1500.
    EXPECT_EQ(s.d.Text(p + "Stat0/Value"), "1.50K");
    // Beat C is not on sale and is not counted.
    EXPECT_EQ(s.d.Text(p + "Stat1/Value"), "2");
    EXPECT_EQ(s.d.Text(p + "Stat2/Value"), "4.7");
    // The stars 5, 4, 5 give 4.7, so the fifth star is filled to 0.7.
    EXPECT_NEAR(s.d.Node(p + "Stars/Star4").Get<ui::Slider>()->Value(), 0.7f, 1e-5f);
    EXPECT_EQ(s.d.Text(p + "Card/Name"), "Vera Nova");

    // The bio is kept as typed, never read as markup; a blank one leaves it as it was.
    s.d.Type(p + "Bio", "<b>Trap</b> & drill");
    EXPECT_FALSE(s.d.Node(p + "Bio/Text").Get<ui::Text>()->RichText());
    // Hiding the panel is what stores the bio; the profile is loaded afterwards to check the
    // stored value and not the entry.
    s.panel->SetActive(false);
    auto& profile = s.G().Get<PlayerProfileDB>();
    profile.Load();
    EXPECT_EQ(profile.Descs[3], "<b>Trap</b> & drill");
    s.panel->SetActive(true);
    // Spaces alone count as blank. Hiding the panel again must not replace the earlier bio with
    // them.
    s.d.Type(p + "Bio", "   ");
    s.panel->SetActive(false);
    profile.Load();
    EXPECT_EQ(profile.Descs[3], "<b>Trap</b> & drill");
}

// ---------------------------------------------------------------- the inbox

TEST(MarketplaceScreens, AnInquirySoldAtTodaysExclusivePrice) {
    // The inquiry asked 400; the beat's exclusive licence costs 500 today.
    Market s({Beat("Night Shift", 45, true, 500)},
             {Conversation("user1", "Night Shift", 400), Conversation("user2", "Night Shift", 400), Conversation("user1", "Night Shift", 400),
              Conversation("user3", "%order%", 300, 50, "Trap")});
    // All four conversations are unread, the order included.
    EXPECT_EQ(s.d.Text(kApp + "MarketHeader/Tabs/Inbox/Badge/Count"), "4");
    s.Open(0);
    // Only the opening message has text; the three empty slots must not produce bubbles.
    EXPECT_EQ(s.Bubbles("OpenView"), 1u);
    EXPECT_FALSE(s.d.Visible(kApp + "MarketConversation/Controls/Choose/NoBeat"));  // an inquiry delivers nothing
    s.R().Int(1).Int(3);  // "Hi, yes of course", then "Thanks a lot"
    s.d.Press(kApp + "MarketConversation/Controls/Yes");
    // The payment closes the conversation, so the bubbles now stand in the other view: the opening
    // and the player's line at once, with the client's reply still to come.
    EXPECT_EQ(s.Bubbles("ClosedView"), 2u);
    // The two waits bracket the reply: nothing new after 0.6 s, and the bubble is there after 0.75
    // s in all.
    s.d.Wait(0.6f);
    EXPECT_EQ(s.Bubbles("ClosedView"), 2u);
    s.d.Wait(0.15f);
    EXPECT_EQ(s.Bubbles("ClosedView"), 3u);
    EXPECT_EQ(s.LastBubble("ClosedView"), "Thanks a lot");
    s.d.Wait(0.5f);
    EXPECT_EQ(s.Bubbles("ClosedView"), 4u);  // the payment notice at 1.2 s

    // 1000 + 500: the sale uses the beat's price of today and not the 400 in the message. The
    // ledger below must book the same sum.
    EXPECT_EQ(s.G().Get<Wallet>().money(), 1500);
    EXPECT_EQ(s.Booked(), 500);
    // An exclusive licence takes the beat away from the player, so it leaves the store as well.
    EXPECT_TRUE(s.Beats().empty());
    const auto inbox = s.Inbox();
    ASSERT_EQ(inbox.size(), 3u);  // user2's conversation about the beat is gone; the buyer's own stays
    EXPECT_EQ(inbox[0].StatusDialog, "Payment");
    EXPECT_EQ(inbox[0].MessageText[1], "Hi, yes of course");
    EXPECT_EQ(inbox[1].NameUser, "user1");
    EXPECT_EQ(inbox[2].NameUser, "user3");
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "index: 0"));

    // The buyer's other conversation shows read-only: its beat is gone.
    s.d.Press(kApp + "MarketConversation/Top/Back");
    s.d.Press(kApp + "MarketInbox/List/Content/Row1");
    EXPECT_TRUE(s.d.Visible(kApp + "MarketConversation/ClosedView"));
    // Without the beat no answer leads anywhere, so the buttons must not be offered, even though
    // this conversation was never answered.
    EXPECT_FALSE(s.d.Visible(kApp + "MarketConversation/Controls/Yes"));
}

TEST(MarketplaceScreens, ACustomOrderAcceptedDeliveredAndReviewed) {
    // The beat is not on sale and need not be: an order is filled from the studio. Its genre and
    // quality match the order exactly, which leads to full payment and the best review.
    Market s({Beat("Made to order", 60, false, 500, "Trap")}, {Conversation("user7", "%order%", 800, 60, "Trap")});
    s.Open(0);
    // One draw is enough here. The client's next line is fixed by the order's genre and quality
    // and is not picked at random.
    s.R().Int(1);  // the yes
    s.d.Press(kApp + "MarketConversation/Controls/Yes");
    s.d.Wait(0.8f);
    // Quality is stored tenfold, so the order's 60 is shown as 6. The view is still OpenView,
    // because accepting an order does not close it.
    EXPECT_EQ(s.LastBubble("OpenView"), "Great, I need a beat with the genre of Trap and quality from 6");
    auto inbox = s.Inbox();
    EXPECT_EQ(inbox[0].StatusDialog, "NotEndOrder");
    EXPECT_EQ(inbox[0].AnswerDate, 3);
    // Delivery stays disabled until a beat has been chosen.
    EXPECT_FALSE(s.d.Node(kApp + "MarketConversation/Controls/Deliver").Get<ui::Button>()->Interactable());

    s.d.Press(kApp + "MarketConversation/Controls/Choose");
    const auto& picks = s.d.Node(kApp + "MarketPicker/Card/Inner/List/Content").Children();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(s.d.Text(picks[0]->Path() + "/Line"), "Trap Beat  •  6");
    s.d.Press(picks[0]->Path());
    EXPECT_EQ(s.d.Text(kApp + "MarketConversation/Controls/Choose/Chosen/Name"), "Made to order");
    // A 3-day answer, as asked: 5 + 0.3 + 0 + 0.1; quality, basis and speed sentences drawn in turn.
    s.R().Int(2).Int(3).Int(4);
    s.d.Press(kApp + "MarketConversation/Controls/Deliver");
    // 1000 + 800, the full budget, since genre and quality are both met.
    EXPECT_EQ(s.G().Get<Wallet>().money(), 1800);
    EXPECT_EQ(s.Booked(), 800);
    EXPECT_TRUE(s.Beats().empty());
    // The inbox held above is a copy from before the delivery and has to be read again.
    inbox = s.Inbox();
    EXPECT_EQ(inbox[0].StatusDialog, "OrderSaled");
    EXPECT_EQ(inbox[0].MessageText[3], "Thank you very much, excellent work. I hope for further cooperation :)");
    const auto reviews = s.G().Get<BeatReviewDatabase>().Load();
    ASSERT_EQ(reviews.Length(), 1u);
    EXPECT_EQ(reviews[0].Stars, 5);
    // Drawn as quality 2, basis 3, speed 4 and stored with the basis first.
    EXPECT_EQ(reviews[0].IndexsReview, (Array<std::int32_t>{3, 2, 4}));
    // The review takes over the colour of the client's conversation, so both show the same avatar.
    EXPECT_EQ(reviews[0].ColorAva, "#A3FFDA");

    // The reviews page: the sentences, five blue stars and the client's colour.
    s.d.Press(kApp + "MarketConversation/Top/Back");
    s.d.Press(kApp + "MarketInbox/Top/Back");
    s.d.Press(kApp + "MarketHeader/Tabs/ProfileTab");
    s.d.Wait(1);
    s.d.Press(kApp + "MarketProfileTab/Reviews");
    const auto& rows = s.d.Node(kApp + "MarketReviews/List/Content").Children();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(s.d.Text(rows[0]->Path() + "/Text"),
              "Magnificent! The work was done perfectly, I am fully satisfied. "
              "Excellent work with the beat, it seems to be exactly what I was looking for. "
              "The task was completed in record time!");
    EXPECT_EQ(s.d.ColorOf(rows[0]->Path() + "/Star4"), (ui::Color{0.08235294f, 0.43137255f, 1, 1}));
    EXPECT_EQ(s.d.ColorOf(rows[0]->Path() + "/Avatar"), *ui::Color::FromHtml("#A3FFDA"));
    // The overlay fades out over 0.3 s after 0.05 s.
    EXPECT_EQ(s.m->Background2->GetColor().a, 1.0f);
    // The fade ends at 0.35 s, so 0.4 s is just past it.
    s.d.Wait(0.4f);
    EXPECT_EQ(s.m->Background2->GetColor().a, 0.0f);
}

TEST(MarketplaceScreens, TheBadgeHidesAtNoneAndCapsAt99) {
    std::vector<ReruVeriData> inbox;
    // The numbers run from 10 to 109, which gives a hundred different clients.
    for (int i = 0; i < 100; ++i) inbox.push_back(Conversation(("user" + std::to_string(10 + i)).c_str(), "%order%", 100, 30, "Trap"));
    Market s({}, inbox);
    EXPECT_EQ(s.d.Text(kApp + "MarketHeader/Tabs/Inbox/Badge/Count"), " 99+");
    for (auto& m : inbox) m.ReadStatus = 1;
    // The conversations are marked as read directly in the store, with no screen involved, so the
    // count is then refreshed by hand.
    s.G().Get<ReruVeriDatabase>().SaveMessages(Array<ReruVeriData>(inbox));
    s.m->CalculateOrders();
    EXPECT_FALSE(s.d.Visible(kApp + "MarketHeader/Tabs/Inbox/Badge"));
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "messagesBar = 0"));
}

TEST(MarketplaceScreens, CounterPrices) {
    Market s({Beat("Night Shift", 45, true, 500)}, {Conversation("user1", "Night Shift", 500), Conversation("user2", "%order%", 300, 50, "Trap")});
    s.Open(0);
    s.d.Press(kApp + "MarketConversation/Controls/Propose");
    // Nothing typed is no offer: the entry flashes, no draw, the conversation stays open.
    s.d.Press(kApp + "MarketConversation/Controls/Send");
    // The colour is read right after the press, with no tick between, while the flash is at its
    // start.
    EXPECT_EQ(s.d.ColorOf(kApp + "MarketConversation/Controls/PriceEntry/Placeholder"), (ui::Color{0.682f, 0, 0, 1}));
    EXPECT_TRUE(s.d.Visible(kApp + "MarketConversation/Controls/Send"));
    EXPECT_EQ(s.Inbox()[0].StatusDialog, "");
    // Digits past 32 bits are not taken: what shows is what is offered.
    s.d.Type(kApp + "MarketConversation/Controls/PriceEntry", "999");
    // Type replaces the entry and Keys adds to it. Together these are ten nines, but 9,999,999,999
    // is above the 32-bit limit of 2,147,483,647, so the tenth digit is dropped and nine remain.
    s.d.Keys(kApp + "MarketConversation/Controls/PriceEntry", "9999999");
    // Thousands are separated by no-break spaces, which an ordinary space in the expected text
    // would not match.
    EXPECT_EQ(s.d.Text(kApp + "MarketConversation/Controls/PriceEntry"), "$999\u00A0999\u00A0999");
    s.d.Keys(kApp + "MarketConversation/Controls/PriceEntry", "9");
    EXPECT_EQ(s.d.Text(kApp + "MarketConversation/Controls/PriceEntry"), "$999\u00A0999\u00A0999");
    EXPECT_EQ(s.m->agreePrice, 999999999);
    s.d.Type(kApp + "MarketConversation/Controls/PriceEntry", "1000");
    // Twice the base: the draw 101 of [0, 200) rejects.
    s.R().Int(101).Int(0).Int(2);
    s.d.Press(kApp + "MarketConversation/Controls/Send");
    auto inbox = s.Inbox();
    EXPECT_EQ(inbox[0].StatusDialog, "refuse");
    // A refused counter-price also leaves its mark in the fourth message slot, not only in the
    // status.
    EXPECT_EQ(inbox[0].MessageText[3], "refuse");
    EXPECT_EQ(inbox[0].MessageText[1], "Hello, I propose you purchase this beat for $1000");
    // A refused offer must leave the beat with the player.
    EXPECT_EQ(s.Beats().size(), 1u);

    // The order at its budget is always accepted; its answer date stays -1.
    s.d.Press(kApp + "MarketConversation/Top/Back");
    s.d.Press(kApp + "MarketInbox/List/Content/Row1");
    s.d.Press(kApp + "MarketConversation/Controls/Propose");
    s.d.Type(kApp + "MarketConversation/Controls/PriceEntry", "300");
    // 99 is the highest draw of [0, 100), so if it accepts, every draw does.
    s.R().Int(99).Int(0);
    s.d.Press(kApp + "MarketConversation/Controls/Send");
    inbox = s.Inbox();
    // The conversation answered last moves to the front, so user2 is now at index 0.
    EXPECT_EQ(inbox[0].NameUser, "user2");
    EXPECT_EQ(inbox[0].StatusDialog, "NotEndOrder");
    EXPECT_EQ(inbox[0].Price, 300);
    // The review rules read this -1 as a fast answer, so a negotiated order loses nothing for the
    // wait.
    EXPECT_EQ(inbox[0].AnswerDate, -1);
    EXPECT_TRUE(s.d.Visible(kApp + "MarketConversation/Controls/Choose"));
}

// ---------------------------------------------------------------- mends

TEST(MarketplaceMends, EachDelayedBubbleKeepsItsOwnAnswer) {
    Market s({}, {Conversation("user1", "%order%", 100, 30, "Trap"), Conversation("user2", "%order%", 100, 30, "Trap")});
    s.Open(0);
    s.R().Int(0).Int(0);  // no to the order, then "Okay :("
    s.d.Press(kApp + "MarketConversation/Controls/No");
    // Shorter than the client's delay, so the first reply is still pending when the other
    // conversation is opened.
    s.d.Wait(0.3f);
    // Within the delay, another conversation answered: its bubble shows its own answer.
    s.d.Press(kApp + "MarketConversation/Top/Back");
    s.d.Press(kApp + "MarketInbox/List/Content/Row1");
    EXPECT_EQ(s.d.Text(kApp + "MarketConversation/Top/Title"), "user2");
    s.R().Int(0).Int(4);  // "Well, that's a shame :("
    s.d.Press(kApp + "MarketConversation/Controls/No");
    // Long enough for both replies to have come due.
    s.d.Wait(1.3f);
    // Opening, refusal and reply. A late bubble from user1 landing in this view would make four.
    EXPECT_EQ(s.Bubbles("ClosedView"), 3u);
    EXPECT_EQ(s.LastBubble("ClosedView"), "Well, that's a shame :(");
    const auto inbox = s.Inbox();
    // The stored messages must be kept apart as well as the bubbles. user2 answered last and
    // therefore comes first.
    EXPECT_EQ(inbox[0].MessageText[2], "Well, that's a shame :(");
    EXPECT_EQ(inbox[1].MessageText[2], "Okay :(");
}

TEST(MarketplaceMends, ABeatOnSaleGoesOnlyAtTheFourthPress) {
    Market s({Beat("Night Shift", 45, true)});
    s.d.Press(kApp + "MarketBeatsTab/List/Content/Row0");
    // The first three presses only count up on the button, and the beat has to be in the store
    // after each of them.
    for (int i = 1; i <= 3; ++i) {
        s.d.Press(kApp + "MarketBeatPage/Delete");
        EXPECT_EQ(s.d.Text(kApp + "MarketBeatPage/Delete"), "Delete beat (" + std::to_string(i) + "/3)");
        EXPECT_EQ(s.Beats().size(), 1u);
    }
    s.d.Press(kApp + "MarketBeatPage/Delete");
    EXPECT_TRUE(s.Beats().empty());
    EXPECT_TRUE(s.d.Visible(kApp + "MarketBeatsTab/Empty"));
}

TEST(MarketplaceMends, ANewClientNeverTakesANameTheInboxHolds) {
    ScriptedRandom r;
    r.Int(10).Int(11).Int(12);
    // 10 and 11 are taken, so the first two draws are rejected and the third is used.
    const std::vector<ReruVeriData> inbox{Conversation("user10", "B", 1), Conversation("user11", "B", 1)};
    EXPECT_EQ(NewClientName(r, inbox), "user12");
    EXPECT_EQ(r.Remaining(), 0u);
    // A source that only repeats a taken name ends on the first free number.
    for (int i = 0; i < kNameDraws; ++i) r.Int(10);
    EXPECT_EQ(NewClientName(r, inbox), "user12");
    // The search gives up after exactly kNameDraws draws, which keeps it from running forever on a
    // source that repeats itself.
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(MarketplaceTexts, FollowTheLanguageLoadedLast) {
    TestGame t;
    auto& state = t.game().Get<LocalizationLoader::State>();
    // The hook is registered by hand. It runs after each load and is what refreshes the texts at
    // the end of this test.
    state.afterLoad.push_back(ReruVeriManager::LoadLocalizeReviews);
    // Two keys are enough to show how they map: Answer1 fills Answers[0][0], while ReviewBasis1
    // fills TextsBasis[1].
    state.localizedText = std::unordered_map<std::string, std::string>{{"Answer1", "Hola"}, {"ReviewBasis1", "Impecable."}};
    ReruVeriManager::LoadLocalizeReviews(t.game());
    // This is a reference, so the last check sees the reloaded texts without fetching them again.
    const auto& texts = ReruVeriManager::Texts(t.game());
    EXPECT_EQ(texts.Answers[0][0], "Hola");
    EXPECT_EQ(texts.Answers[0][1], "null");  // a key the table lacks
    EXPECT_EQ(texts.TextsBasis[1], "Impecable.");
    EXPECT_EQ(texts.TextsSpeed[0], "The job was done lightning-fast!");  // never drawn, never translated
    // A load without a table (no assets here) brings the English back through the hook.
    LocalizationLoader::LoadLocalization(t.game());
    EXPECT_EQ(texts.Answers[0][0], "Hello. Okay, no problem");
}

}  // namespace
