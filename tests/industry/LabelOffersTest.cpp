// Label offers: the daily try at an offer, its tier by fan count, quotas by term, the
// prepayment, and the day's eleven tries above 15,000 fans.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "career/EventData.h"
#include "core/AudienceTables.h"
#include "core/LabelDatabase.h"
#include "day/TimeManager.h"
#include "industry/IndustryDay.h"
#include "industry/LabelManager.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

const DateTime kToday(2024, 5, 20);

void SetFans(Game& g, std::int64_t fans) {
    auto& f = g.Get<FansDatabase>();
    f.FansAmount = fans;
    f.SaveData();
}

TEST(LabelOffers, TheWorkedExampleOfATierOneOffer) {
    TestGame t;
    Game& g = t.game();
    SetFans(g, 50000);
    // chance, name index, term 3, 1 LP, 2 EPs, 5 singles, promotion, discount, streams, concerts, studio, open days
    t.random().Int(2).Int(1).Int(3).Int(1).Int(2).Int(5).Int(25).Int(6).Int(60).Int(12).Int(40).Int(10);
    LabelManager::AddLabel(g, kToday);
    EXPECT_EQ(t.random().Remaining(), 0u);

    const auto labels = g.Get<LabelDatabase>().LoadLabels();
    ASSERT_EQ(labels.Length(), 1u);
    EXPECT_EQ(labels[0], LabelData(Text("Harmony Records"), 0, 0, 0, 1, 2, 5, 11889, 60, 12, 25, 6, 40, 3, 0, Text("offer"), kToday,
                                   kToday.AddDays(10)));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Label data saved successfully."));
    EXPECT_TRUE(t.log().Has(LogLevel::Info,
                            "nameLabel: Harmony Records, LPs/EPs/Singles: 1/2/5, Prepayment: $11889, \n"
                            "Streams/Concerts: 60%/12%, Promotion: 25, duration: 3 years"));
}

TEST(LabelOffers, TheFanCountPicksTheTierItsNamesAndTerms) {
    // Each case draws name index 9, term 2 with 2 LPs, 1 EP, 2 singles, and the terms below
    // (each inside its tier's range; the script fails on a draw outside the range asked).
    struct Case {
        std::int64_t fans;
        const char* name;
        int promotion, discount, streams, concerts, studio;
        std::int64_t prepayment;
    };
    const Case cases[] = {
        {15001, "Sonic Records", 30, 4, 68, 10, 55, 2958},
        {100000, "Sonic Records", 20, 9, 55, 17, 30, 19690},        // between two tiers: the lower one
        {100001, "Beat Collective", 35, 7, 72, 13, 70, 17808},
        {1000000, "Beat Collective", 25, 14, 58, 20, 45, 178048},   // between two tiers: the lower one
        {1000001, "Warp Audio", 42, 11, 75, 17, 83, 179691},
        {10000000, "Warp Audio", 30, 20, 63, 24, 60, 1796886},
        {10000001, "TurboRex Label", 55, 17, 80, 19, 91, 1893108},
        {24999999, "TurboRex Label", 37, 25, 65, 26, 70, 4732750},
        {25000000, "Universal Group", 60, 20, 80, 20, 100, 4935061},
        {30000000000, "Universal Group", 42, 30, 67, 28, 85, 2147483647},  // held at the largest 32-bit advance
    };
    for (const auto& c : cases) {
        TestGame t;
        Game& g = t.game();
        SetFans(g, c.fans);
        t.random().Int(1).Int(9).Int(2).Int(2).Int(1).Int(2);
        t.random().Int(c.promotion).Int(c.discount).Int(c.streams).Int(c.concerts).Int(c.studio).Int(4);
        LabelManager::AddLabel(g, kToday);
        const auto labels = g.Get<LabelDatabase>().LoadLabels();
        ASSERT_EQ(labels.Length(), 1u) << c.fans;
        const LabelData& l = labels[0];
        EXPECT_EQ(l.LabelName, c.name) << c.fans;
        EXPECT_EQ(l.Prepayment, c.prepayment) << c.fans;
        EXPECT_EQ(l.Promotion, c.promotion) << c.fans;
        EXPECT_EQ(l.Studio, c.studio) << c.fans;
        EXPECT_EQ(l.EndDate, kToday.AddDays(4)) << c.fans;
    }
}

TEST(LabelOffers, QuotasFollowTheTerm) {
    // Term, then LP, EP and singles quotas, each at an edge of the range its LP count allows.
    struct Case {
        int years, lps, eps, singles;
    };
    const Case cases[] = {
        {2, 2, 0, 2}, {2, 2, 1, 6},  {3, 1, 1, 3},  {3, 1, 2, 7},  {4, 4, 0, 3},  {4, 4, 1, 7},  {5, 3, 0, 5},
        {5, 3, 2, 9}, {4, 2, 1, 6},  {5, 2, 2, 11}, {6, 5, 0, 6},  {7, 5, 1, 10}, {6, 4, 1, 7},  {7, 4, 2, 12},
        {6, 3, 2, 8}, {7, 3, 3, 14},
    };
    for (const auto& c : cases) {
        TestGame t;
        Game& g = t.game();
        SetFans(g, 20000);
        t.random().Int(1).Int(0).Int(c.years).Int(c.lps).Int(c.eps).Int(c.singles);
        t.random().Int(20).Int(4).Int(55).Int(10).Int(30).Int(4);
        LabelManager::AddLabel(g, kToday);
        const auto labels = g.Get<LabelDatabase>().LoadLabels();
        ASSERT_EQ(labels.Length(), 1u) << c.years << "/" << c.lps;
        EXPECT_EQ(labels[0].Duration, c.years);
        EXPECT_EQ(labels[0].AmountLPs, c.lps);
        EXPECT_EQ(labels[0].AmountEPs, c.eps);
        EXPECT_EQ(labels[0].AmountSingles, c.singles);
    }
}

TEST(LabelOffers, EveryQuotaRangeIsReachedAndNoneIsPassed) {
    // Many draws: each term and LP count shows exactly its EP and singles ranges.
    struct Range {
        int lo, hi;  // both included
    };
    auto group = [](int years) { return years <= 3 ? 0 : years <= 5 ? 1 : 2; };
    const std::map<std::pair<int, int>, std::pair<Range, Range>> expected{
        {{0, 1}, {{1, 2}, {3, 7}}},  {{0, 2}, {{0, 1}, {2, 6}}},  {{1, 2}, {{1, 2}, {6, 11}}}, {{1, 3}, {{0, 2}, {5, 9}}},
        {{1, 4}, {{0, 1}, {3, 7}}},  {{2, 3}, {{2, 3}, {8, 14}}}, {{2, 4}, {{1, 2}, {7, 12}}}, {{2, 5}, {{0, 1}, {6, 10}}},
    };
    SystemRandom rnd(20240520);
    std::map<std::pair<int, int>, std::pair<std::set<int>, std::set<int>>> seen;
    for (int years = 2; years <= 7; ++years) {
        std::set<int> lps;
        for (int i = 0; i < 2000; ++i) {
            const auto q = LabelManager::DrawQuotas(rnd, years);
            lps.insert(q.lps);
            auto& [eps, singles] = seen[{group(years), q.lps}];
            eps.insert(q.eps);
            singles.insert(q.singles);
        }
        EXPECT_EQ(lps.size(), years <= 3 ? 2u : 3u) << years;
    }
    auto span = [](Range r) {
        std::set<int> out;
        for (int v = r.lo; v <= r.hi; ++v) out.insert(v);
        return out;
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (const auto& [key, ranges] : expected) {
        EXPECT_EQ(seen[key].first, span(ranges.first)) << "term group " << key.first << ", " << key.second << " LPs";
        EXPECT_EQ(seen[key].second, span(ranges.second)) << "term group " << key.first << ", " << key.second << " LPs";
    }
}

TEST(LabelOffers, NoOfferWithoutTheChanceATierOrAFreeName) {
    TestGame t;
    Game& g = t.game();
    // At 15,000 fans there is no tier and nothing is drawn.
    SetFans(g, 15000);
    LabelManager::AddLabel(g, kToday);
    // Above it, a chance draw of 3 ends the try.
    SetFans(g, 15001);
    t.random().Int(3);
    LabelManager::AddLabel(g, kToday);
    EXPECT_EQ(t.random().Remaining(), 0u);
    EXPECT_FALSE(t.Exists("LabelData1.dat"));

    // A name already in the table, signed or offered, makes no second row; the open days are not drawn.
    g.Get<LabelDatabase>().SaveLabels({LabelData(Text("Melodia Sounds"), 0, 0, 0, 1, 1, 1, 500, 60, 12, 25, 6, 40, 3, 0,
                                                 Text("signed"), kToday, kToday.AddDays(1095))});
    t.random().Int(1).Int(0).Int(2).Int(1).Int(1).Int(3).Int(20).Int(4).Int(55).Int(10).Int(30);
    LabelManager::AddLabel(g, kToday);
    EXPECT_EQ(t.random().Remaining(), 0u);
    EXPECT_EQ(g.Get<LabelDatabase>().LoadLabels().Length(), 1u);

    // An unreadable fan table makes no offer.
    t.WriteFile("fansData1.dat", {0x00, 0x01});
    LabelManager::AddLabel(g, kToday);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading fans data: "));
}

TEST(LabelOffers, TheDayTriesElevenTimesAboveFifteenThousandFans) {
    for (const std::int64_t fans : {15000, 15001}) {
        TestGame t;
        Game& g = t.game();
        ui::Ui u{g};
        TimeManager* engine = nullptr;
        {
            auto scope = u.Building();
            engine = &u.SceneRoot().AddChild("Day").Add<TimeManager>();
        }
        engine->currentDate = kToday;
        SetFans(g, fans);
        for (int k = 0; k < 17; ++k) t.random().Int(100);  // the day's events: none offered
        t.random().Int(0);                                   // and the seed of their shuffle
        const int tries = fans > 15000 ? 11 : 0;
        for (int i = 0; i < tries; ++i) t.random().Int(150);
        industry_day::EventsAndOffers(engine->Context());
        EXPECT_EQ(t.random().Remaining(), 0u) << fans;
        EXPECT_EQ(g.Get<EventDatabase>().Load().Length(), 0u) << fans;
    }
}

}  // namespace
