// Random events: the day's offers by fan count and chance, their money amounts, the
// replacement of yesterday's offers, and the events badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "career/EventData.h"
#include "career/EventManager.h"
#include "core/AudienceTables.h"
#include "core/Localization.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

void SetFans(Game& g, std::int64_t fans) {
    auto& f = g.Get<FansDatabase>();
    f.FansAmount = fans;
    f.SaveData();
}

// The offers of the table, ordered by kind (the table itself is shuffled).
std::vector<EventData> Offers(Game& g) {
    const auto table = g.Get<EventDatabase>().Load();
    std::vector<EventData> v(table.begin(), table.end());
    std::sort(v.begin(), v.end(), [](const EventData& a, const EventData& b) { return a.NameIndex < b.NameIndex; });
    return v;
}

std::set<int> Kinds(Game& g) {
    std::set<int> out;
    for (const auto& e : Offers(g)) out.insert(e.NameIndex);
    return out;
}

// Queues the money draws of the offered kinds, in kind order, at the bottom of their ranges.
void ScriptMoney(TestGame& t, const std::set<int>& kinds) {
    const std::map<int, float> shares{{7, 0.006f}, {8, 0.004f}, {9, 0.0035f}, {10, 0.004f}, {12, 0.016f}, {13, 0.02f}};
    for (int k : kinds) {
        if (auto it = shares.find(k); it != shares.end()) t.random().Float(it->second);
        if (k == 16) t.random().Int(100).Float(0.001f);
    }
}

TEST(Events, TheFanCountOpensTheKinds) {
    const std::set<int> anyone{2, 4, 5, 6, 16};
    auto with = [&](std::set<int> more) {
        more.insert(anyone.begin(), anyone.end());
        return more;
    };
    struct Case {
        std::int64_t fans;
        std::set<int> kinds;
    };
    const Case cases[] = {
        {0, anyone},
        {500, anyone},
        {501, with({3})},
        {3000, with({3})},
        {3001, with({3, 14, 15})},
        {35000, with({3, 14, 15})},
        {35001, with({3, 7, 8, 14, 15})},
        {50001, with({3, 7, 8, 11, 13, 14, 15})},
        {100000, with({3, 7, 8, 11, 13, 14, 15})},
        {100001, with({0, 1, 3, 7, 8, 10, 11, 13, 14, 15})},
        {250000, with({0, 1, 3, 7, 8, 10, 11, 13, 14, 15})},
        {250001, with({0, 1, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {-40, anyone},  // a damaged count offers what any artist gets
    };
    for (const auto& c : cases) {
        TestGame t;
        Game& g = t.game();
        SetFans(g, c.fans);
        for (int k = 0; k < EventManager::kKinds; ++k) t.random().Int(1);
        ScriptMoney(t, c.kinds);
        t.random().Int(0);  // the shuffle's seed, drawn after the kinds and their money
        EventManager::AddNewEvent(g);
        EXPECT_EQ(Kinds(g), c.kinds) << c.fans;
        EXPECT_EQ(t.random().Remaining(), 0u) << c.fans;
        for (const auto& e : Offers(g)) EXPECT_GE(e.MoneyAmount, 0) << c.fans << " kind " << e.NameIndex;
    }
}

TEST(Events, EachKindHasItsChanceAndTermsAndADayReplacesYesterday) {
    TestGame t;
    Game& g = t.game();
    SetFans(g, 300007);
    const int chances[] = {7, 8, 14, 19, 21, 21, 21, 9, 8, 12, 8, 9, 9, 9, 7, 6, 18};
    std::set<int> all;
    for (int k = 0; k < EventManager::kKinds; ++k) {
        t.random().Int(chances[k]);  // every draw at its kind's limit
        all.insert(k);
    }
    ScriptMoney(t, all);
    t.random().Int(0);  // the shuffle's seed, drawn after the kinds and their money
    EventManager::AddNewEvent(g);
    EXPECT_EQ(t.random().Remaining(), 0u);
    // kind, effect text, energy, money, money direction, icon
    const std::vector<EventData> expected{
        {0, 1, 60, 0, -1, 0},     {1, 1, 50, 0, -1, 0},     {2, 0, 40, 0, -1, 1},    {3, 3, 40, 0, -1, 4},
        {4, 0, 10, 0, -1, 0},     {5, 0, 10, 0, -1, 0},     {6, 0, 10, 0, -1, 0},    {7, 2, 75, 1900, 1, 1},
        {8, 2, 60, 1300, 1, 1},   {9, 2, 50, 1100, 1, 0},   {10, 2, 25, 1300, 1, 3}, {11, 3, 75, 0, -1, 4},
        {12, 3, 0, 4900, 0, 4},   {13, 1, 0, 6100, 0, 0},   {14, 1, 10, 0, -1, 0},   {15, 1, 20, 0, -1, 0},
        {16, 3, 0, 410, 0, 4},
    };
    EXPECT_EQ(Offers(g), expected);

    // The next day one past every limit: nothing is offered and yesterday's offers are gone.
    for (int k = 0; k < EventManager::kKinds; ++k) t.random().Int(chances[k] + 1);
    t.random().Int(0);
    EventManager::AddNewEvent(g);
    EXPECT_TRUE(Offers(g).empty());
    // Replaced in one write: the table is never deleted on the way.
    EXPECT_FALSE(t.log().Has(LogLevel::Info, "All Events cleared from the database."));
    EXPECT_TRUE(t.Exists("EventData1.dat"));
}

TEST(Events, MoneyAmountsRoundToTensAndHundreds) {
    const std::pair<std::int32_t, std::int32_t> rounding[] = {{0, 0},       {100, 100},   {101, 110},    {999, 1000},
                                                              {1000, 1000}, {1001, 1100}, {123456, 123500}};
    for (auto [a, rounded] : rounding) EXPECT_EQ(EventManager::RoundAmount(a), rounded) << a;

    TestGame t;
    Game& g = t.game();
    // Help for the homeless with no fans costs the base draw, rounded.
    for (auto [base, cost] : {std::pair{100, 100}, std::pair{101, 110}, std::pair{500, 500}}) {
        t.random().Int(base).Float(0.0022f);
        EXPECT_EQ(EventManager::GenerateIncome(g, 6), cost) << base;
    }
    // A concert for 40,000 fans pays 240 to 300.
    SetFans(g, 40000);
    t.random().Float(0.006f).Float(0.0074f);
    EXPECT_EQ(EventManager::GenerateIncome(g, 0), 240);
    EXPECT_EQ(EventManager::GenerateIncome(g, 0), 300);
    // Kinds without money draw nothing; an amount beyond 32 bits stays near the largest, never wrapped.
    EXPECT_EQ(EventManager::GenerateIncome(g, 7), 0);
    SetFans(g, 400000000000);
    t.random().Float(0.04f);
    EXPECT_GT(EventManager::GenerateIncome(g, 5), 2147480000);
    EXPECT_EQ(t.random().Remaining(), 0u);
}

TEST(Events, TheBadgeCountsTheOffersInTheLanguageOfTheGame) {
    TestGame t;
    Game& g = t.game();
    ui::Ui u{g};
    ui::Text* badge = nullptr;
    {
        auto scope = u.Building();
        ui::Node& n = u.SceneRoot().AddChild("EventsBadge");
        badge = &n.Add<ui::Text>();
        n.Add<EventManager>().AmountEventsText = badge;
    }
    EXPECT_EQ(badge->GetText(), "EVENTS (0)");

    SetFans(g, 0);
    for (int k = 0; k < EventManager::kKinds; ++k) t.random().Int(k == 2 || k == 4 ? 1 : 100);
    t.random().Int(0);
    EventManager::AddNewEvent(g);
    EXPECT_EQ(EventManager::UpdateEventsText(g), "EVENTS (2)");
    g.Get<LocalizationLoader::State>().localizedText = std::unordered_map<std::string, std::string>{{"Events", "СОБЫТИЯ"}};
    EventManager::UpdateEventsText(g);
    EXPECT_EQ(badge->GetText(), "СОБЫТИЯ (2)");

    // Without a badge on screen the text is still made, and nothing is written anywhere.
    u.SceneRoot().At("EventsBadge").Destroy();
    u.Tick(0.016f);
    EXPECT_EQ(EventManager::UpdateEventsText(g), "СОБЫТИЯ (2)");
}

TEST(Events, UnreadableTablesAndRemovalByKind) {
    TestGame t;
    Game& g = t.game();
    auto& db = g.Get<EventDatabase>();
    db.Save(Array<EventData>{{3, 3, 40, 0, -1, 4}, {7, 2, 75, 300, 1, 1}, {3, 3, 40, 0, -1, 4}});

    // A damaged fan count is kept aside and starts afresh at none: the draw runs on it.
    t.WriteFile("fansData1.dat", {0x00, 0x01});
    for (int k = 0; k < EventManager::kKinds; ++k) t.random().Int(100);
    t.random().Int(0);
    EventManager::AddNewEvent(g);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading fans data: "));
    EXPECT_TRUE(t.Exists("fansData1.dat.damaged"));
    EXPECT_EQ(t.random().Remaining(), 0u);
    EXPECT_EQ(db.Load().Length(), 0u);
    db.Save(Array<EventData>{{3, 3, 40, 0, -1, 4}, {7, 2, 75, 300, 1, 1}, {3, 3, 40, 0, -1, 4}});

    db.RemoveEventByName(3);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Event with name '3' removed successfully."));
    EXPECT_EQ(db.Load(), (Array<EventData>{{7, 2, 75, 300, 1, 1}}));

    // A damaged table reads as no offers and is kept aside; a removal does not write over it.
    const std::vector<std::uint8_t> junk{0x00, 0x01, 0x02};
    t.WriteFile("EventData1.dat", junk);
    EXPECT_EQ(db.Load().Length(), 0u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading Event data: "));
    db.RemoveEventByName(7);
    EXPECT_EQ(t.ReadFile("EventData1.dat"), junk);
    EXPECT_EQ(EventManager::UpdateEventsText(g), "EVENTS (0)");
}

}  // namespace
