// The tour record and the tour table.
#include <gtest/gtest.h>

#include <limits>

#include "core/TourDatabase.h"
#include "support/TestGame.h"

namespace {

// Checks the tour record's field widths and order, then its way through TourDatabase to the
// current slot's file and back. A missing or damaged file loads as an empty array with a log line.
TourData Tour(const char* name, std::int32_t tickets) {
    return TourData(Text(name), 2, 8000, 15, 55, tickets, 9, 0, 60000, 9, Text("false"), DateTime(2024, 4, 1),
                    DateTime(2024, 5, 1), DateTime(2024, 5, 10), 4);
}

TEST(TourData, ConstructorWidensTicketsAndStartsWithoutAPause) {
    TestGame t;
    TourData big = Tour("Big", std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(big.tickets, 2147483647);
    EXPECT_EQ(big.PauseDays, 0);
    EXPECT_EQ(big.Countries, 4);  // the last argument, stored after PauseDays
    big.tickets += 10;            // the field itself is 64-bit
    // The constructor leaves this at 0, so a nonzero value makes the round trip cover it.
    big.PauseDays = 180;

    auto& db = t.game().Get<TourDatabase>();
    db.Savetours({big, Tour("Small", 0)});
    const auto tours = db.Loadtours();
    ASSERT_EQ(tours.Length(), 2u);
    EXPECT_EQ(tours[0], big);
    EXPECT_EQ(tours[0].tickets, 2147483657);
    // Saving and loading share one schema, so the round trip alone would not notice two fields
    // swapped; the recorded order is checked here.
    const auto& names = SchemaOf(nrbf::Tag<TourData>{}).RecordedNames();
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names[14], "<PauseDays>k__BackingField");
    EXPECT_EQ(names[15], "<Countries>k__BackingField");
}

TEST(TourDatabase, LinesAndExistence) {
    TestGame t;
    auto& db = t.game().Get<TourDatabase>();
    EXPECT_FALSE(db.CheckIfFileExists());
    EXPECT_EQ(db.Loadtours().Length(), 0u);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "tour data file not found."));

    db.Savetours({Tour("One", 0)});
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "tour data saved successfully."));
    EXPECT_TRUE(db.CheckIfFileExists());
    t.game().Prefs().SetInt("save", 6);
    EXPECT_FALSE(db.CheckIfFileExists());
    // The damaged file below is slot 1's; under slot 6 the load would report a missing file
    // instead.
    t.game().Prefs().SetInt("save", 1);

    t.WriteFile("TourData1.dat", {0, 1, 2, 3});
    EXPECT_EQ(db.Loadtours().Length(), 0u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading tour data: "));

    // The failed load left the damaged file in place, so this clear finds and removes it. Unlike
    // the releases, no empty table remains, and the second clear only warns.
    db.ClearAlltours();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "All tours cleared from the database."));
    EXPECT_FALSE(db.CheckIfFileExists());
    db.ClearAlltours();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Database file not found."));
}

}  // namespace
