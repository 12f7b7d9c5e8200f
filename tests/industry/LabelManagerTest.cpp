// The effects of the contract in force on streams, income, concerts and production costs.
#include <gtest/gtest.h>

#include "core/LabelDatabase.h"
#include "industry/LabelManager.h"
#include "support/TestGame.h"

namespace {

LabelData Label(const char* name, const char* status) {
    // Keeps 30 % of streaming income and 40 % of concerts, adds 15 % promotion, 20 % off production.
    return LabelData(Text(name), 1, 1, 1, 0, 0, 0, 1000, 30, 40, 15, 20, 0, 12, 0, Text(status), DateTime(2024, 1, 1),
                     DateTime(2025, 1, 1));
}

TEST(LabelManager, TheSignedContractSetsTheFactorsAndNoContractLeavesOne) {
    TestGame t;
    Game& g = t.game();
    for (auto* f : {&LabelManager::CalculateDiscounts, &LabelManager::CalculateLabelStreams, &LabelManager::CalculateLabelConcerts,
                    &LabelManager::CalculatePromo})
        EXPECT_EQ(f(g), 1.0f);
    // Only the first signed label counts; offers and ended contracts do not.
    g.Get<LabelDatabase>().SaveLabels({Label("Offer", "offer"), Label("Home", "signed"), Label("Second", "signed")});
    auto labels = g.Get<LabelDatabase>().LoadLabels();
    labels[2].Promotion = 90;
    g.Get<LabelDatabase>().SaveLabels(labels);
    EXPECT_FLOAT_EQ(LabelManager::CalculateDiscounts(g), 0.8f);
    EXPECT_FLOAT_EQ(LabelManager::CalculateLabelStreams(g), 0.7f);
    EXPECT_FLOAT_EQ(LabelManager::CalculateLabelConcerts(g), 0.6f);
    EXPECT_FLOAT_EQ(LabelManager::CalculatePromo(g), 1.15f);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "(discount)0.8 = 1f - (20 / 100f)"));
}

}  // namespace
