// The events screens: the list's texts and colours, the detail's effect line, accepting an
// offer by kind with its draws, the refusals, and the kinds' names in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "career/EventData.h"
#include "career/EventManager.h"
#include "core/AudienceTables.h"
#include "core/DailyStatDB.h"
#include "core/Kit.h"
#include "core/Localization.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// Saves a set of offers, builds the list and detail panels over them, and plays them by presses
// and ticks as a player would. Opening a row fills the detail panel, and accepting there changes
// the wallet, the hype and reputation table, the ledger and the offer table, which the tests read
// back. Language and offers must be stored before the panels are built, and random draws queued
// before the accept that uses them. The members are built in the order written, since the scene
// needs the game and the driver needs the scene.
struct Screens {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    EventManager* detail = nullptr;
    explicit Screens(const std::vector<EventData>& offers, std::unordered_map<std::string, std::string> language = {}) {
        if (!language.empty()) t.game().Get<LocalizationLoader::State>().localizedText = std::move(language);
        t.game().Get<EventDatabase>().Save(Array<EventData>(offers));
        {
            auto scope = u.Building();
            // Both panels exist before either is filled, because the list and the detail are each
            // built with a reference to the other.
            ui::Node& list = kit::Panel(u.SceneRoot(), "Panel54");
            ui::Node& view = kit::Panel(u.SceneRoot(), "Panel55");
            EventManager::BuildList(list, view);
            detail = &EventManager::BuildDetail(view, list);
        }
        u.SceneRoot().At("Panel54").SetActive(true);
        d.Tick(2);
    }
    // Looked up on every call, so no reference is held across an accept that removes rows.
    ui::Node& Rows() { return d.Node("Panel54/Events/List/Content"); }
    std::string RowText(std::size_t row, const char* field) { return Rows().ChildAt(row).At(field).Require<ui::Text>().GetText(); }
    ui::Color RowColor(std::size_t row) { return Rows().ChildAt(row).At("Effect").Require<ui::Text>().GetColor(); }
    // The row is a position in the list, not a kind: once an offer is taken, the ones below it
    // move up.
    void Open(std::size_t row) {
        d.Press(Rows().ChildAt(row).Path());
        d.Tick();
    }
    void Accept() {
        d.Press("Panel55/EventDetail/Accept");
        d.Tick();
    }
    Wallet& W() { return t.game().Get<Wallet>(); }
    // Loads before returning, so checks see the saved values. This is also why SetHypeRep must
    // save what it sets.
    HypeRepDatabase& HR() {
        auto& h = t.game().Get<HypeRepDatabase>();
        h.Load();
        return h;
    }
    void SetHypeRep(float hype, float rep) {
        auto& h = t.game().Get<HypeRepDatabase>();
        h.HypeAmount = hype;
        h.RepAmount = rep;
        h.SaveData();
    }
    // Counts the saved table, not the rows on screen; the two are checked separately.
    std::size_t Offers() { return t.game().Get<EventDatabase>().Load().Length(); }
};

// These are the colours of the effect line's tags as fractions: #00A407 gives 164/255 = 0.643 and
// 7/255 = 0.027, and #AE0000 gives 174/255 = 0.682.
const ui::Color kGreen{0, 0.6431373f, 0.02745098f, 1};
const ui::Color kRed{0.68235296f, 0, 0, 1};

TEST(EventScreens, TheListShowsEachOfferByItsKind) {
    // Each offer is kind, effect text, energy, money, money direction and icon. Direction 1 pays,
    // 0 costs and -1 has no money, so {7, 2, 75, 1900, 1, 1} reads as a concert with a green
    // +$1,900 and icon 1.
    Screens s({{7, 2, 75, 1900, 1, 1}, {12, 3, 0, 4900, 0, 4}, {2, 0, 40, 0, -1, 1}, {3, 3, 40, 0, -1, 4}, {16, 3, 0, 410, 0, 4}});
    ASSERT_EQ(s.Rows().ChildCount(), 5u);
    struct Case {
        const char* name;
        const char* effect;
        // Empty for offers without money, whose text colour is not checked.
        std::optional<ui::Color> color;
        std::size_t icon;
    };
    const Case cases[] = {
        {"CONCERT", "+$1,900", kGreen, 1},     {"CHARITY", "-$4,900", kRed, 4}, {"OPEN MIC", "+hype", std::nullopt, 1},
        {"FAN-MEETING", "+rep", std::nullopt, 4}, {"HELP THE HOMELESS", "-$410", kRed, 4},
    };
    for (std::size_t k = 0; k < 5; ++k) {
        const Case& c = cases[k];
        EXPECT_EQ(s.RowText(k, "Name"), c.name);
        EXPECT_EQ(s.RowText(k, "Effect"), c.effect) << c.name;
        if (c.color) {
            EXPECT_EQ(s.RowColor(k), *c.color) << c.name;
        }
        ui::Node& icons = s.Rows().ChildAt(k).At("Icons");
        // Exactly one of the five icons may be on, so the others are checked to be off as well.
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(icons.ChildAt(i).ActiveSelf(), i == c.icon) << c.name << " icon " << i;
    }
}

TEST(EventScreens, AnOfferIsFoundByItsNameInTheLanguageOfTheGame) {
    // The first name ends with the whole of the second, so a search by partial name could take the
    // wrong offer.
    Screens s({{8, 2, 60, 500, 1, 1}, {7, 2, 75, 300, 1, 1}},
              {{"Concert", "КОНЦЕРТ"}, {"PrivateConcert", "ЧАСТНЫЙ КОНЦЕРТ"}, {"PrivateConcertDesc", "Частный концерт."}, {"Money", "деньги"}});
    EXPECT_EQ(s.RowText(0, "Name"), "ЧАСТНЫЙ КОНЦЕРТ");
    EXPECT_EQ(s.RowText(1, "Name"), "КОНЦЕРТ");
    s.Open(0);
    EXPECT_EQ(s.d.Text("Panel55/EventDetail/Card/Description"), "Частный концерт.");
    // The text is read back without the colour and sprite tags that CalculateDesc2 puts into the
    // line.
    EXPECT_EQ(s.d.Text("Panel55/EventDetail/Card/Effect"), "+$500\n60");
    s.W().SetEnergy(100);
    s.Accept();
    ASSERT_EQ(s.Rows().ChildCount(), 1u);
    EXPECT_EQ(s.RowText(0, "Name"), "КОНЦЕРТ");  // the private concert was taken, not the concert
    EXPECT_EQ(s.W().energy(), 40);
}

TEST(EventScreens, TheEffectLineHasAFormPerMoneyDirection) {
    const std::string bolt = "\n<color=#5B8EED><sprite=0>";
    struct Case {
        int energy, money, status;
        std::string line;
    };
    // An income replaces the effect text, a cost follows it, and the energy part is left out at 0.
    // A direction other than 1, 0 or -1 gives an empty line, even with energy and money set.
    const Case cases[] = {
        {0, 12500, 1, "<color=#00A407>+$12,500"},
        {75, 1900, 1, "<color=#00A407>+$1,900" + bolt + "75"},
        {40, 0, -1, "+hype" + bolt + "40"},
        {0, 4900, 0, "+hype\n<color=#AE0000>-$4,900"},
        {10, 10, 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EventManager::CalculateDesc2(Text("+hype"), c.energy, c.money, c.status), c.line) << c.status;

    Screens s({{10, 2, 25, 1300, 1, 3}});
    s.Open(0);
    ASSERT_TRUE(s.d.Visible("Panel55"));
    EXPECT_FALSE(s.d.Visible("Panel54"));
    EXPECT_EQ(s.d.Text("Panel55/EventDetail/Card/Name"), "AD CONTRACT");
    EXPECT_EQ(s.d.Text("Panel55/EventDetail/Card/Description"), "Advertising contract.\n(risky for reputation)");
    EXPECT_EQ(s.d.Text("Panel55/EventDetail/Card/Effect"), "+$1,300\n25");
    EXPECT_TRUE(s.d.Node("Panel55/EventDetail/Card/Icons/Icon3").ActiveSelf());
    EXPECT_FALSE(s.d.Node("Panel55/EventDetail/Card/Icons/Icon0").ActiveSelf());
}

TEST(EventScreens, AcceptingMovesEnergyMoneyHypeAndReputationByKind) {
    struct Case {
        const char* what;
        EventData offer;
        // In the order the accept asks for them; whether a value is an int or a float matters, as
        // each is queued by its own call.
        std::vector<std::variant<int, float>> draws;
        float hype, rep;  // after, from 10 and 50
        std::int64_t money;  // after, from 1,000
        std::int64_t other, otherSpend;
    };
    // The risky kinds first draw a whole number. For the ad contract 45 still loses, and a second
    // draw of 5 takes reputation from 50 to 45, while 46 draws nothing more. Insult and conflict
    // go wrong up to 69, drawing the reputation loss and then a smaller hype gain; from 70 they
    // draw hype alone.
    const Case cases[] = {
        {"interview", {0, 1, 60, 0, -1, 0}, {3.0f}, 13, 50, 1000, 0, 0},
        {"open mic pays nothing", {2, 0, 40, 0, -1, 1}, {0.5f}, 10.5f, 50, 1000, 0, 0},
        {"fan meeting: reputation first", {3, 3, 40, 0, -1, 4}, {1.5f, 0.5f}, 10.5f, 51.5f, 1000, 0, 0},
        {"concert", {7, 2, 75, 300, 1, 1}, {0.5f}, 10.5f, 50, 1300, 300, 0},
        {"charity", {12, 3, 0, 400, 0, 4}, {3.0f}, 10, 53, 600, 0, 400},
        {"ad contract at 45 loses", {10, 2, 25, 200, 1, 3}, {45, 5.0f}, 10, 45, 1200, 200, 0},
        {"ad contract at 46 keeps", {10, 2, 25, 200, 1, 3}, {46}, 10, 50, 1200, 200, 0},
        {"insult at 69", {14, 1, 10, 0, -1, 0}, {69, 6.0f, 2.0f}, 12, 44, 1000, 0, 0},
        {"insult at 70", {14, 1, 10, 0, -1, 0}, {70, 5.0f}, 15, 50, 1000, 0, 0},
        {"conflict at 69", {15, 1, 20, 0, -1, 0}, {69, 10.0f, 2.0f}, 12, 40, 1000, 0, 0},
        {"conflict at 70", {15, 1, 20, 0, -1, 0}, {70, 6.0f}, 16, 50, 1000, 0, 0},
    };
    for (const auto& c : cases) {
        Screens s({c.offer});
        s.SetHypeRep(10, 50);
        s.W().SetMoney(1000);
        s.W().SetEnergy(100);
        for (const auto& v : c.draws) {
            if (std::holds_alternative<int>(v)) s.t.random().Int(std::get<int>(v));
            else s.t.random().Float(std::get<float>(v));
        }
        s.Open(0);
        s.Accept();
        // An empty queue shows that the accept made every expected draw, so a skipped roll fails
        // here even if the totals agree.
        EXPECT_EQ(s.t.random().Remaining(), 0u) << c.what;
        EXPECT_FLOAT_EQ(s.HR().HypeAmount, c.hype) << c.what;
        EXPECT_FLOAT_EQ(s.HR().RepAmount, c.rep) << c.what;
        EXPECT_EQ(s.W().money(), c.money) << c.what;
        EXPECT_EQ(s.W().energy(), 100 - c.offer.EnergyCost) << c.what;
        auto& ledger = s.t.game().Get<DailyStatDB>();
        ledger.Load();
        EXPECT_EQ(ledger.Other, c.other) << c.what;
        EXPECT_EQ(ledger.OtherSpend, c.otherSpend) << c.what;
        // Taken: gone from the offers, and back on the list.
        EXPECT_EQ(s.Offers(), 0u) << c.what;
        EXPECT_TRUE(s.d.Visible("Panel54")) << c.what;
        EXPECT_EQ(s.Rows().ChildCount(), 0u) << c.what;
    }
}

TEST(EventScreens, ShortEnergyOrMoneyLeavesTheOffer) {
    {
        Screens s({{7, 2, 75, 300, 1, 1}});
        // One short of the 75 the concert needs.
        s.W().SetEnergy(74);
        s.t.random().Float(0.5f);
        s.Open(0);
        s.Accept();
        EXPECT_EQ(s.Offers(), 1u);
        EXPECT_EQ(s.W().energy(), 74);
        // A refusal stays on the detail, where a successful accept returns to the list.
        EXPECT_TRUE(s.d.Visible("Panel55"));
    }
    {
        Screens s({{12, 3, 0, 400, 0, 4}});
        // One dollar short of the cost; this offer takes no energy, so money alone refuses it.
        s.W().SetMoney(399);
        s.t.random().Float(3.0f);
        s.Open(0);
        s.Accept();
        EXPECT_EQ(s.Offers(), 1u);
        EXPECT_EQ(s.W().money(), 399);
        // Nothing set the reputation here, so 50 is the value a new game starts with.
        EXPECT_FLOAT_EQ(s.HR().RepAmount, 50);
    }
}

TEST(EventScreens, HypeStopsAt100AndReputationAt0) {
    Screens s({{0, 1, 60, 0, -1, 0}, {15, 1, 20, 0, -1, 0}});
    // 99 + 3 would be 102 and 5 - 12 would be -7, so each accept crosses one limit.
    s.SetHypeRep(99, 5);
    s.W().SetEnergy(100);
    s.t.random().Float(3.0f);  // the interview: +3 hype
    s.Open(0);
    s.Accept();
    EXPECT_FLOAT_EQ(s.HR().HypeAmount, 100);
    s.t.random().Int(10).Float(12.0f).Float(1.6f);  // the conflict goes wrong: -12 reputation
    // The conflict is row 0 now that the interview is gone, and the 40 energy left covers its 20.
    s.Open(0);
    s.Accept();
    EXPECT_FLOAT_EQ(s.HR().RepAmount, 0);
    EXPECT_EQ(s.Offers(), 0u);
}

TEST(EventScreens, TheKindsNamesStayDistinctInEveryLanguage) {
    for (const char* code : {"en", "es", "pt", "ru"}) {
        std::ifstream in(std::string(ASSETS_DIR) + "/lang/" + code + ".json");
        // A missing file or broken JSON throws here, and a missing key throws in at() below, so
        // either fails the test.
        const auto table = nlohmann::json::parse(in);
        std::set<std::string> names;
        // A kind without a key keeps its built-in name in every language. Equal names collapse in
        // the set and leave it smaller than kKinds; they must differ because an offer is found by
        // its name.
        for (const auto& kind : EventManager::kKindTable)
            names.insert(kind.nameKey ? table.at(kind.nameKey).get<std::string>() : std::string(kind.name));
        EXPECT_EQ(names.size(), static_cast<std::size_t>(EventManager::kKinds)) << code;
    }
}

}  // namespace
