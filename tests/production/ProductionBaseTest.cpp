// The production option tables and the home studio's store.
#include <gtest/gtest.h>

#include <cmath>

#include "core/RemixTitle.h"
#include "production/ProductionRules.h"
#include "production/ProductionTables.h"
#include "core/StudioDatabase.h"
#include "support/TestGame.h"

namespace {

TEST(ProductionTables, PriceTextsReadAsTheirDigits) {
    // PriceAmount reads the digits and skips the dollar sign and commas, so "$1,200" gives 1200
    // wherever the sign stands. A text without digits gives 0, and a figure too large for 32 bits
    // stops at 2147483647 instead of wrapping.
    struct Case {
        const char* text;
        std::int32_t amount;
    };
    for (const auto& c : {Case{"$1,200", 1200}, Case{"0$", 0}, Case{"$0", 0}, Case{"$35,000", 35000}, Case{"", 0},
                          Case{"$99999999999", 2147483647}})
        EXPECT_EQ(production::PriceAmount(c.text), c.amount) << c.text;
    // Every label's figure is its row's points over ten.
    EXPECT_EQ(production::kLyrics[12].points, 100);
    EXPECT_EQ(production::kProducer[3].points, 33);
    EXPECT_EQ(production::PriceAmount(production::kStudio[9].price), 4000);
}

TEST(ProductionTables, RemixRules) {
    using remix::SourceKey;
    // SourceKey gives the title without its remix tags, and no value for a title that carries
    // none, which is how a plain song is told from a remix.
    EXPECT_EQ(SourceKey(std::string("Night Drive") + remix::kTag), "Night Drive");
    EXPECT_EQ(SourceKey("Night Drive"), std::nullopt);
    // A remix of a remix is looked up by the first song's name.
    EXPECT_EQ(SourceKey(std::string("A") + remix::kTag + remix::kTag), "A");
    struct Case {
        float ovr;
        std::int32_t points;
    };
    // Quality times ten, rounded up and held to 0..100, with NaN as 0: 6.25 gives 62.5, so 63.
    // 6.3f lies slightly above 6.3, so a ceiling taken on a wider product than single precision
    // would give 64.
    for (const auto& c : {Case{6.31f, 64}, Case{6.3f, 63}, Case{6.25f, 63}, Case{9.0f, 90}, Case{7.46f, 75}, Case{0, 0},
                          Case{12.0f, 100}, Case{-1.0f, 0}, Case{std::nanf(""), 0}})
        EXPECT_EQ(production::RemixSourcePoints(c.ovr), c.points) << c.ovr;
    // The four bars are summed and divided by 40: (0 + 0 + 63 + 30) / 40 = 2.325.
    EXPECT_FLOAT_EQ(production::RemixQuality(0, 0, 63, 30), 2.325f);
    EXPECT_FLOAT_EQ(production::RemixQuality(100, 100, 90, 100), 9.75f);
    EXPECT_FLOAT_EQ(production::RemixQuality(100, 100, 80, 52), 8.3f);
    EXPECT_FLOAT_EQ(production::RemixQuality(0, 0, 75, 62), 3.425f);
    EXPECT_EQ(production::kRemixProducer[12].arrange, 100);
    EXPECT_EQ(production::kRemixProducer[5].mastering, 51);
}

TEST(StudioDatabase, LoadSaveAndClear) {
    TestGame t;
    auto& s = t.game().Get<StudioDatabase>();
    // A leftover value, so the zero below proves that loading without a file resets the fields.
    s.microPoints = 7;
    s.LoadData();  // no file: a bare studio
    EXPECT_EQ(s.microPoints, 0);
    EXPECT_EQ(s.StudioOVR, 0);
    s.ClearStudioData();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "StudioData file not found."));

    s.microPoints = s.headPoints = s.monitorsPoints = s.soundPoints = s.laptopPoints = 10;
    s.cardPoints = 9;
    // The rating is the mean of the six pieces, here 59 / 6, and the caller sets it before saving.
    s.StudioOVR = StudioDatabase::Rating(10, 10, 10, 10, 10, 9);
    s.SaveData();
    t.Restart();
    auto& again = t.game().Get<StudioDatabase>();
    // Read back after the restart, so the values come from the stored file and not from the
    // earlier object.
    again.LoadData();
    EXPECT_EQ(again.cardPoints, 9);
    EXPECT_FLOAT_EQ(again.StudioOVR, 59.0f / 6);
    again.ClearStudioData();
    EXPECT_FALSE(again.FileExists());
    EXPECT_EQ(again.microPoints, 0);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Cleared StudioData"));
}

}  // namespace
