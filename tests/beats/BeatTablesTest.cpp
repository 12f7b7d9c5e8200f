// The marketplace tables: beats, inbox conversations and reviews, their records and stores.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "beats/BeatReviewDatabase.h"
#include "beats/ReruVeriDatabase.h"
#include "core/BeatDatabase.h"
#include "support/TestGame.h"

namespace {

// Counts lines whose level and whole text both match, for the tests that need to know how often a
// message was logged and not just that it was.
std::size_t CountLines(TestGame& t, LogLevel level, std::string_view text) {
    const auto& lines = t.log().Lines();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level && l.text == text; }));
}

// A failed write: a folder stands where the temporary file must go.
void BlockWrites(TestGame& t, const std::string& table) { std::filesystem::create_directory(t.dir() / (table + ".tmp")); }

// The tables are binary, but member names stand in them as plain bytes, so a byte search can tell
// whether a name was written.
bool Contains(const std::vector<std::uint8_t>& bytes, std::string_view s) {
    return std::search(bytes.begin(), bytes.end(), s.begin(), s.end()) != bytes.end();
}

// Each member set after the constructor differs from what a new beat starts with, so one that is
// lost in saving shows up as a difference. The fractions 0.25 and 0.5 are exact in binary and
// compare equal after a round trip.
BeatData SoldBeat() {
    BeatData b(Text("Night Drive"), Text("Trap"), {35, 60}, 42, 31, 48, DateTime(2024, 2, 11));
    b.Prices = {20, 35, 85, 475};
    b.AmountSales = {7, 2, 1, 0};
    b.RevenueSales = {300, 12};
    b.remainder = 0.25f;
    b.remainderIncome = 0.5f;
    b.TotalPlays = 123456;
    b.plays = 4000;
    b.Status = Text("sale");
    b.CoverName = Text("20240211093000_7");
    b.ReleaseDate = DateTime(2024, 2, 12);
    return b;
}

// The constructor draws once for the avatar colour, so the value is queued just before it and used
// up by it. This lets several messages be built one after another without their draws mixing.
ReruVeriData Message(TestGame& t, const char* user, int colour = 0) {
    t.random().Int(colour);
    const DateTime day(2024, 3, 1);
    return ReruVeriData(t.random(), Text(user), {Text("hello"), Text::Empty(), Text::Empty(), Text::Empty()}, 475,
                        Text("Night Drive"), 0, Text::Empty(), day, day.AddDays(28));
}

// The three stores seen alike: the file they own, a load that only tells how many rows,
// a save of one sample row, and the clear.
struct StoreCase {
    // Labels a failing case in the trace. It is also compared with "reviews" in one test, so
    // renaming a row changes what that test expects.
    const char* name;
    // The name carries slot 1, which is in force while a test has not set the "save" preference.
    const char* file;
    std::size_t (*load)(TestGame&);
    // Hands back the store's own answer, so a failed write can be told from a good one.
    bool (*saveOne)(TestGame&);
    void (*clear)(TestGame&);
};

// The lambdas capture nothing, which lets them convert to the plain function pointers above. A new
// store needs just one more row here to go through all the shared tests below.
const StoreCase kStores[] = {
    {"beats", "BeatData1.dat", [](TestGame& t) { return t.game().Get<BeatDatabase>().LoadBeats().Length(); },
     [](TestGame& t) { return t.game().Get<BeatDatabase>().SaveBeats({SoldBeat()}); },
     [](TestGame& t) { t.game().Get<BeatDatabase>().ClearAllBeats(); }},
    {"messages", "ReruVeriData1.dat", [](TestGame& t) { return t.game().Get<ReruVeriDatabase>().LoadMessages().Length(); },
     [](TestGame& t) { return t.game().Get<ReruVeriDatabase>().SaveMessages({Message(t, "user10")}); },
     [](TestGame& t) { t.game().Get<ReruVeriDatabase>().ClearAllMessages(); }},
    {"reviews", "BeatReviewData1.dat", [](TestGame& t) { return t.game().Get<BeatReviewDatabase>().Load().Length(); },
     [](TestGame& t) { return t.game().Get<BeatReviewDatabase>().Save({BeatReviewData(Text("user10"), {1}, 5, Text("#FFFFFF"))}); },
     [](TestGame& t) { t.game().Get<BeatReviewDatabase>().ClearReviews(); }},
};

// ---------------------------------------------------------------- records

TEST(BeatRecords, ANewBeatIsNotOnSaleAndHasNoPricesYet) {
    const BeatData b(Text("Night Drive"), Text("Trap"), {0, 0}, 5, 0, 1, DateTime(2024, 2, 11));
    EXPECT_EQ(b.Status, "notsale");
    EXPECT_FALSE(b.OnSale());
    EXPECT_EQ(b.CoverName, "null");
    EXPECT_EQ(b.OVR, 1.0f);
    EXPECT_EQ(b.Prices, (Array<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(b.AmountSales, (Array<std::int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(b.RevenueSales, (Array<std::int64_t>{0, 0}));
    // The first day of year 1 stands for a beat that has not been released.
    EXPECT_EQ(b.ReleaseDate, DateTime(1, 1, 1));
    EXPECT_EQ(b.TotalPlays + b.plays, 0);
    EXPECT_EQ(b.remainder + b.remainderIncome, 0.0f);
}

TEST(BeatRecords, ANewConversationIsUnreadOpenAndTakesOneOfTheThirteenColours) {
    TestGame t;
    // 12 is the last valid index of the thirteen colours, and the draw of 0 further down checks
    // the first one.
    const auto m = Message(t, "user10", 12);
    EXPECT_EQ(m.ColorAva, "#FDA5FF");
    EXPECT_TRUE(m.StatusDialog == Text::Empty());
    EXPECT_EQ(m.ReadStatus, 0);
    EXPECT_EQ(m.EndStatus, 0);
    // Both day fields start at -1 rather than 0, so code that reads them must expect a negative
    // value.
    EXPECT_EQ(m.AnswerDate, -1);
    EXPECT_EQ(m.DoneDate, -1);
    EXPECT_EQ(Message(t, "user11", 0).ColorAva, "#FFFFFF");
    // The draw's upper bound is excluded: a fourteenth colour cannot be asked for.
    t.random().Int(13);
    // The script offers 13, which lies outside the allowed 0 to 12, so the scripted source throws.
    // The test would fail if the range were widened by one.
    EXPECT_THROW(ReruVeriData(t.random(), Text("u"), {}, 0, Text(), 0, Text(), DateTime(), DateTime()), ScriptError);
}

TEST(BeatRecords, EveryMemberSurvivesASaveAndALoadUnderItsOwnName) {
    TestGame t;
    Game& g = t.game();
    const auto beat = SoldBeat();
    auto message = Message(t, "user4321", 5);
    message.ReadStatus = 1;
    message.EndStatus = 1;
    message.StatusDialog = Text("Payment");
    message.Quality = 65;
    message.Genre = Text("Drill");
    message.AnswerDate = 3;
    message.MessageText[1] = Text("ok");
    const BeatReviewData review(Text("user4321"), {3, 14, 7}, 4, Text("#A6FFA3"));

    // The default beat is saved beside the full one so that empty members have to survive the
    // round trip too.
    ASSERT_TRUE(g.Get<BeatDatabase>().SaveBeats({beat, BeatData()}));
    ASSERT_TRUE(g.Get<ReruVeriDatabase>().SaveMessages({message}));
    ASSERT_TRUE(g.Get<BeatReviewDatabase>().Save({review}));
    t.Restart();
    // After the restart the game is fetched again. The stores then have to read the files, and the
    // equality checks can't be met by rows still held in memory.
    Game& again = t.game();
    EXPECT_EQ(again.Get<BeatDatabase>().LoadBeats(), (Array<BeatData>{beat, BeatData()}));
    EXPECT_EQ(again.Get<ReruVeriDatabase>().LoadMessages(), (Array<ReruVeriData>{message}));
    EXPECT_EQ(again.Get<BeatReviewDatabase>().Load(), (Array<BeatReviewData>{review}));

    // Plain fields, not properties: the file names the members as they stand.
    const auto bytes = t.ReadFile("BeatData1.dat");
    EXPECT_TRUE(Contains(bytes, "remainderIncome"));
    EXPECT_TRUE(Contains(bytes, "BeatData"));
    // This suffix is what .NET gives the hidden fields behind automatic properties. Its presence
    // would mean that the members were written under other names than their own.
    EXPECT_FALSE(Contains(bytes, "k__BackingField"));
    EXPECT_FALSE(Contains(t.ReadFile("ReruVeriData1.dat"), "k__BackingField"));
}

// ---------------------------------------------------------------- stores

TEST(BeatStores, AMissingTableLoadsEmptyWithAWarningAndIsNotCreated) {
    for (const auto& s : kStores) {
        SCOPED_TRACE(s.name);
        // A new game for each store keeps its files and log apart. The stores share their message
        // texts, so a line left by one could otherwise satisfy the check for the next.
        TestGame t;
        EXPECT_EQ(s.load(t), 0u);
        EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Beat data file not found."));
        // Loading must not leave an empty file behind; the table first appears with a save.
        EXPECT_FALSE(t.Exists(s.file));
        ASSERT_TRUE(s.saveOne(t));
        EXPECT_EQ(s.load(t), 1u);
    }
}

TEST(BeatStores, OnlyTheReviewSaveReportsSuccess) {
    for (const auto& s : kStores) {
        SCOPED_TRACE(s.name);
        TestGame t;
        s.saveOne(t);
        // The other two stores save without a word. An exact count also catches a review save that
        // reports twice.
        EXPECT_EQ(CountLines(t, LogLevel::Info, "Beat data saved successfully."), std::string(s.name) == "reviews" ? 1u : 0u);
    }
}

TEST(BeatStores, ADamagedTableLoadsEmptyAndIsKeptAside) {
    const std::vector<std::uint8_t> junk{0, 1, 0, 0, 0, 255, 255, 255, 255, 1};
    for (const auto& s : kStores) {
        SCOPED_TRACE(s.name);
        TestGame t;
        t.WriteFile(s.file, junk);
        EXPECT_EQ(s.load(t), 0u);
        EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading Beat data: "));
        EXPECT_TRUE(t.log().HasContaining(LogLevel::Warning, std::string("The damaged table ") + s.file + " was kept as "));
        // The damaged table stays in place with the same bytes, so a load neither repairs nor
        // removes it, in addition to the copy named in the warning.
        EXPECT_EQ(t.ReadFile(s.file), junk);
    }
}

TEST(BeatStores, AFailedSaveIsLoggedAndLeavesTheTableAsItWas) {
    for (const auto& s : kStores) {
        SCOPED_TRACE(s.name);
        TestGame t;
        // A good save comes first, so there is a table that the failed one could harm.
        ASSERT_TRUE(s.saveOne(t));
        const auto before = t.ReadFile(s.file);
        BlockWrites(t, s.file);
        EXPECT_FALSE(s.saveOne(t));
        EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error saving Beat data: "));
        // New data goes to the temporary file first. When that can't be written, the old table has
        // not been touched.
        EXPECT_EQ(t.ReadFile(s.file), before);
    }
}

TEST(BeatStores, ClearDeletesTheFileAndOnlyWarnsWhenThereIsNone) {
    for (const auto& s : kStores) {
        SCOPED_TRACE(s.name);
        TestGame t;
        s.clear(t);
        EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Database file not found."));
        s.saveOne(t);
        s.clear(t);
        EXPECT_FALSE(t.Exists(s.file));
        // Two clears ran but just one line is expected: the first found no file and only warned.
        EXPECT_EQ(CountLines(t, LogLevel::Info, "All Beats cleared from the database."), 1u);
    }
}

TEST(BeatStores, TheSlotPreferenceChoosesAllThreeFiles) {
    TestGame t;
    t.game().Prefs().SetInt("save", 3);
    for (const auto& s : kStores) s.saveOne(t);
    for (const char* f : {"BeatData3.dat", "ReruVeriData3.dat", "BeatReviewData3.dat"}) EXPECT_TRUE(t.Exists(f)) << f;
    EXPECT_EQ(t.game().Get<BeatDatabase>().GetFilePath(), t.dir() / "BeatData3.dat");
    t.game().Prefs().SetInt("save", 2);
    // Slot 2 has no files, so each store must load empty. The same stores saved to slot 3 a moment
    // ago, which shows that they follow the preference without a restart.
    for (const auto& s : kStores) EXPECT_EQ(s.load(t), 0u) << s.name;
    EXPECT_FALSE(t.Exists("BeatData1.dat"));
}

TEST(BeatStores, TheFanModelCountsOnlyBeatsOnSale) {
    TestGame t;
    auto& db = t.game().Get<BeatDatabase>();
    EXPECT_EQ(db.AmountOnSale(), 0);
    // The draft keeps the "notsale" status from its constructor, so two of the three beats count.
    db.SaveBeats({SoldBeat(), BeatData(Text("Draft"), Text("Pop"), {0, 0}, 5, 0, 1, DateTime(2024, 2, 11)), SoldBeat()});
    EXPECT_EQ(db.AmountOnSale(), 2);
}

// ---------------------------------------------------------------- removing a client's conversations

TEST(ReruVeriDatabase, RemoveMessageDropsEveryConversationOfTheClient) {
    TestGame t;
    auto& db = t.game().Get<ReruVeriDatabase>();
    // The two conversations of user7 are not next to each other, so stopping at the first match or
    // skipping an entry after a removal would show. The list is built from left to right, and each
    // message uses its own queued colour.
    db.SaveMessages({Message(t, "user7"), Message(t, "user12"), Message(t, "user7"), Message(t, "user30")});
    db.RemoveMessage(Text("user7"));
    const auto left = db.LoadMessages();
    ASSERT_EQ(left.Length(), 2u);
    EXPECT_EQ(left[0].NameUser, "user12");
    EXPECT_EQ(left[1].NameUser, "user30");
    // One line is logged for each conversation removed, not one for each call.
    EXPECT_EQ(CountLines(t, LogLevel::Info, "Message removed: user7"), 2u);
}

TEST(ReruVeriDatabase, RemoveMessageWritesTheTableEvenWhenNothingMatched) {
    TestGame t;
    t.game().Get<ReruVeriDatabase>().RemoveMessage(Text("user7"));
    // With no table to begin with, the call still saves the empty result. A removal can therefore
    // create the file, unlike a load.
    ASSERT_TRUE(t.Exists("ReruVeriData1.dat"));
    EXPECT_EQ(t.game().Get<ReruVeriDatabase>().LoadMessages().Length(), 0u);
}

TEST(ReruVeriDatabase, RemoveMessageLeavesADamagedTableAlone) {
    TestGame t;
    const std::vector<std::uint8_t> junk{0, 1, 0, 0, 0, 255, 255, 255, 255, 1};
    t.WriteFile("ReruVeriData1.dat", junk);
    t.game().Get<ReruVeriDatabase>().RemoveMessage(Text("user7"));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error removing Message: "));
    // A plain load turns a damaged table into an empty one. Removal must not save that result
    // back, or the bytes on disk would be lost; it reports the error and writes nothing to the
    // table.
    EXPECT_EQ(t.ReadFile("ReruVeriData1.dat"), junk);
}

}  // namespace
