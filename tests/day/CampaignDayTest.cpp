// The day of an ad campaign: paid or stopped by the money, what it books, and its last day.
#include <gtest/gtest.h>

#include "core/CampaignData.h"
#include "core/DailyStatDB.h"
#include "core/DayContext.h"
#include "core/PlayerData.h"
#include "core/Wallet.h"
#include "day/CampaignDay.h"
#include "support/TestGame.h"

namespace {

CampaignData Campaign(std::int64_t costs, std::int64_t statusEff = 0) {
    // 1,000 screenings and 400 auditions a day, 7 days already run.
    return CampaignData(Text("Song"), 50, {1, 1, 1}, {0, 0, 0}, 1000, 400, 7000, 2800, costs, 7 * costs, statusEff, Text("single"), 0);
}

TEST(CampaignDay, TheMoneyHeldPaysTheDayOrStopsTheCampaign) {
    struct Case {
        std::int64_t money, costs, before;
        bool paid;
    };
    for (const auto& c : {Case{500, 200, 0, true}, Case{200, 200, 0, true}, Case{199, 200, 1, false}, Case{-5, 0, 1, false}}) {
        CampaignData camp = Campaign(c.costs, c.before);
        EXPECT_EQ(campaign_day::Charge(camp, c.money), c.paid) << c.money;
        EXPECT_EQ(camp.statusEff, c.paid ? 1 : 0) << c.money;
        EXPECT_EQ(camp.allCosts, 7 * c.costs) << c.money;  // the charge books nothing itself
    }
}

TEST(CampaignDay, ADayBooksItsAuditionsAndOncePaidItsScreeningsAndPrice) {
    CampaignData camp = Campaign(200);
    campaign_day::BookDay(camp, 91);
    EXPECT_EQ(camp.allAuditions, 2800 + 91);
    EXPECT_EQ(camp.allScreenings, 7000 + 1000);
    EXPECT_EQ(camp.allCosts, 1400 + 200);
    campaign_day::BookDay(camp, 91, false);  // another track of the same album, the same paid day
    EXPECT_EQ(camp.allAuditions, 2800 + 182);
    EXPECT_EQ(camp.allScreenings, 8000);
    EXPECT_EQ(camp.allCosts, 1600);
}

TEST(CampaignDay, TheTwentyNinthDayIsTheLast) {
    EXPECT_FALSE(campaign_day::EndsWith(0));
    EXPECT_FALSE(campaign_day::EndsWith(28));
    EXPECT_TRUE(campaign_day::EndsWith(29));
    EXPECT_TRUE(campaign_day::EndsWith(30));
}

TEST(CampaignDay, APaidDayLeavesTheWalletAndIsBookedAsAds) {
    TestGame t;
    Game& g = t.game();
    g.Get<SaveLoadManager>().Save(PlayerData{500, 100, 0});
    DayValues values;
    const DayContext day = DayContext::For(g, DateTime(2024, 6, 10), values);
    CampaignData first = Campaign(300), second = Campaign(300);
    EXPECT_TRUE(campaign_day::PayDay(day, first));
    // 200 left: the second campaign's day is not paid, and nothing is taken or booked.
    EXPECT_FALSE(campaign_day::PayDay(day, second));
    EXPECT_EQ(second.statusEff, 0);
    EXPECT_EQ(g.Get<Wallet>().money(), 200);
    EXPECT_EQ(g.Get<DailyStatDB>().Ads, 300);
}

}  // namespace
