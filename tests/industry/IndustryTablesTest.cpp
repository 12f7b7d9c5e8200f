// The industry tables: artist rosters, feat requests, labels, distributor and software choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/ArtistsDatabase.h"
#include "core/DistributorIndex.h"
#include "core/LabelDatabase.h"
#include "core/SoftwareIndex.h"
#include "industry/FeatRequestDatabase.h"
#include "support/TestGame.h"

namespace {

// Queues one friendship per default artist: 50, 51, ... 72, 50, ...
void ScriptFriendships(TestGame& t, int offset = 0) {
    // The values run from 50 to 72 and then repeat. With offset 5 the first row gets 55 and row 18
    // gets 50 again. The sum is unsigned, so `offset` must not be negative.
    for (std::size_t i = 0; i < ArtistRoster::kDefaultCount; ++i) t.random().Int(50 + static_cast<int>((i + offset) % 23));
}

// Counts lines whose level and whole text match. Has() tells only that a line exists, which is not
// enough where one is expected per removed row or per save.
std::size_t CountLines(TestGame& t, LogLevel level, std::string_view text) {
    const auto& lines = t.log().Lines();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level && l.text == text; }));
}

// A failed write: a folder stands where the temporary file must go.
void BlockWrites(TestGame& t, const std::string& table) { std::filesystem::create_directory(t.dir() / (table + ".tmp")); }

// Release and creation date are equal and the song is empty, so this request counts as open, not
// accepted.
FeatRequestData Request(const char* artist) {
    const DateTime day(2024, 3, 1);
    return FeatRequestData(Text(artist), day, day, day.AddDays(5), Text::Empty(), 0, {0, 0, 0, 0}, 0, 0, Text("null"));
}

// After the name and three zeros come the quotas of 1 LP, 1 EP and 2 singles, and an advance of
// 10000. Then follow the percentages for streams 20, concerts 10, promotion 15, discount 5 and
// studio 45, and a term of 1 year.
LabelData Label(const char* name, const char* status) {
    return LabelData(Text(name), 0, 0, 0, 1, 1, 2, 10000, 20, 10, 15, 5, 45, 1, 0, Text(status), DateTime(2024, 3, 1),
                     DateTime(2024, 3, 8));
}

// ---------------------------------------------------------------- artist rosters

TEST(ArtistsDatabase, AMissingRosterIsWrittenFromTheDefaultsOnce) {
    TestGame t;
    // Must come before the first load, because building the defaults draws one friendship per
    // artist.
    ScriptFriendships(t);
    auto& db = t.game().Get<ArtistsDatabase>();
    const auto roster = db.LoadArtists();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Artist data file not found. Initializing default data."));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Artist data saved successfully."));
    ASSERT_TRUE(t.Exists("ArtistData1.dat"));
    ASSERT_EQ(roster.Length(), 73u);

    // The set finds a name used twice and the sum finds a changed fee. Neither notices two fees
    // that changed places, so single rows are checked as well.
    std::set<std::string> names;
    std::int64_t fees = 0;
    for (std::size_t i = 0; i < roster.Length(); ++i) {
        EXPECT_FALSE(roster[i].artistName.IsNullOrEmpty()) << i;
        names.insert(roster[i].artistName.ToString());
        fees += roster[i].fitCost;
        // The script gives row i the value 50 + i % 23, so a match on each row shows that the
        // draws were made in table order.
        EXPECT_EQ(roster[i].friendship, static_cast<float>(50 + i % 23)) << i;  // drawn row by row
    }
    EXPECT_EQ(names.size(), 73u);
    EXPECT_EQ(fees, 18954500);
    EXPECT_EQ(roster[0].fitCost, 190000);
    EXPECT_EQ(roster[20].fitCost, 950000);
    EXPECT_EQ(roster[30].fitCost, 3500);
    EXPECT_EQ(roster[33].fitCost, 3500);
    EXPECT_EQ(roster[72].fitCost, 240000);

    // The second load reads the file: the script is spent, so a new draw would fail.
    EXPECT_EQ(db.LoadArtists(), roster);
}

TEST(ArtistsDatabase, ClearingStartsTheDefaultsAgainWithNewFriendships) {
    TestGame t;
    ScriptFriendships(t);
    auto& db = t.game().Get<ArtistsDatabase>();
    const auto first = db.LoadArtists();
    db.ClearAllArtists();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "All Artist cleared from the database."));
    EXPECT_FALSE(t.Exists("ArtistData1.dat"));

    // The offset makes the new values differ from the first set: row 0 had 50 and now must have
    // 55. Old friendships left in memory would show up here.
    ScriptFriendships(t, 5);
    const auto second = db.LoadArtists();
    ASSERT_EQ(second.Length(), 73u);
    EXPECT_EQ(second[0].artistName, first[0].artistName);
    EXPECT_EQ(second[0].fitCost, first[0].fitCost);
    EXPECT_EQ(second[0].friendship, 55.0f);

    // The first of these two calls deletes the file and the second finds none. The second logs a
    // warning in place of the success line, so the count below is 2, one from the earlier clear
    // and one from here.
    db.ClearAllArtists();
    db.ClearAllArtists();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Database file not found."));
    EXPECT_EQ(CountLines(t, LogLevel::Info, "All Artist cleared from the database."), 2u);
}

TEST(ArtistsDatabase, DefaultsThatCannotBeWrittenAreReturnedOnceWithoutRetrying) {
    TestGame t;
    // The block must stand before the load, since a missing roster is saved as soon as it is
    // built.
    BlockWrites(t, "ArtistData1.dat");
    ScriptFriendships(t);  // exactly one roster's draws: a retry would run out
    const auto roster = t.game().Get<ArtistsDatabase>().LoadArtists();
    EXPECT_EQ(roster.Length(), 73u);
    // All 73 draws were used exactly once. The caller gets a full roster although nothing reached
    // the disk.
    EXPECT_EQ(t.random().Remaining(), 0u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error saving Artist data: "));
    EXPECT_FALSE(t.Exists("ArtistData1.dat"));
}

TEST(ArtistsDatabase, AnUnreadableRosterIsEmptyAndStaysOnDisk) {
    TestGame t;
    const std::vector<std::uint8_t> junk{0, 1, 0, 0, 0, 255, 255};
    t.WriteFile("ArtistData1.dat", junk);
    // Nothing is scripted, so building the defaults would fail at its first draw. A damaged roster
    // is therefore not treated like a missing one.
    EXPECT_EQ(t.game().Get<ArtistsDatabase>().LoadArtists().Length(), 0u);  // and no draws
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading Artist data: "));
    // The same bytes are still there: the load did not write defaults over a file that might yet
    // be recovered.
    EXPECT_EQ(t.ReadFile("ArtistData1.dat"), junk);
}

TEST(ArtistsCustomPack, IsOneFileForEverySlotAndSurvivesAClear) {
    TestGame t;
    // A slot other than the default shows that the pack's file name does not take the slot number.
    t.game().Prefs().SetInt("save", 4);
    ScriptFriendships(t);
    auto& pack = t.game().Get<ArtistsCustomPack>();
    auto rows = pack.LoadArtists();
    EXPECT_TRUE(t.Exists("ArtistCustomPack.dat"));
    EXPECT_FALSE(t.Exists("ArtistData4.dat"));
    EXPECT_EQ(pack.GetFilePath().filename(), "ArtistCustomPack.dat");

    rows.Vec().emplace_back(Text("Added Artist"), 777, 60);
    pack.SaveArtists(rows);
    // This clears the roster of slot 4, and the slot changes to 2 afterwards. The pack must still
    // return its 73 default rows plus the added one, so neither step touches it.
    t.game().Get<ArtistsDatabase>().ClearAllArtists();
    t.game().Prefs().SetInt("save", 2);
    const auto again = pack.LoadArtists();
    ASSERT_EQ(again.Length(), 74u);
    EXPECT_EQ(again[73].fitCost, 777);
}

// ---------------------------------------------------------------- feat requests

TEST(FeatRequestData, ConstructorTakesTheRatingBeforeTheCover) {
    const DateTime day(2024, 3, 1);
    // The two floats stand side by side and would swap without a compile error. Different values,
    // 0.5 and 7.5, make such a swap visible.
    const FeatRequestData r(Text("Ari"), day.AddDays(3), day, day.AddDays(5), Text("Duet"), 400, {100, 100, 100, 100},
                            0.5f, 7.5f, Text("cover7"));
    EXPECT_EQ(r.SongOVR, 7.5f);
    EXPECT_EQ(r.UnbaffListns, 0.5f);
    EXPECT_EQ(r.CoverName, "cover7");
    // This request has both a song and a release date three days after its creation, while
    // Request() has neither.
    EXPECT_TRUE(r.Accepted());
    EXPECT_FALSE(Request("Open").Accepted());
}

TEST(FeatRequestDatabase, MissingTableLoadsEmptyAndTheRemovalCreatesIt) {
    TestGame t;
    auto& db = t.game().Get<FeatRequestDatabase>();
    EXPECT_EQ(db.LoadFeatRequests().Length(), 0u);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "FeatRequest data file not found."));
    // Loading alone leaves no file behind; it is the save inside the removal that creates one.
    EXPECT_FALSE(t.Exists("FeatRequestData1.dat"));

    // Removal loads the table, leaves out the matching rows and saves the rest, even when nothing
    // matched. Here it saves an empty table.
    db.RemoveFeatRequest(Text("Nobody"));
    ASSERT_TRUE(t.Exists("FeatRequestData1.dat"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "FeatRequest data saved successfully."));
    EXPECT_EQ(db.LoadFeatRequests().Length(), 0u);
}

TEST(FeatRequestDatabase, RemoveDropsEveryRequestOfTheArtist) {
    TestGame t;
    auto& db = t.game().Get<FeatRequestDatabase>();
    // Two rows match exactly and one differs in case. Names are compared with case, so "ari"
    // stays, and the rest keep their order.
    db.SaveFeatRequests({Request("Ari"), Request("Boone"), Request("Ari"), Request("ari")});
    db.RemoveFeatRequest(Text("Ari"));
    const auto left = db.LoadFeatRequests();
    ASSERT_EQ(left.Length(), 2u);
    EXPECT_EQ(left[0].NameArtist, "Boone");
    EXPECT_EQ(left[1].NameArtist, "ari");
    // One line is logged per dropped row, not per call.
    EXPECT_EQ(CountLines(t, LogLevel::Info, "FeatRequest removed: Ari"), 2u);
}

TEST(FeatRequestDatabase, RemovingFromADamagedTableKeepsIt) {
    TestGame t;
    auto& db = t.game().Get<FeatRequestDatabase>();
    db.SaveFeatRequests({Request("Ari"), Request("Boone")});
    auto bytes = t.ReadFile("FeatRequestData1.dat");
    // Half the bytes make a table that starts correctly and then breaks off, so the error names a
    // byte position.
    bytes.resize(bytes.size() / 2);
    t.WriteFile("FeatRequestData1.dat", bytes);
    db.RemoveFeatRequest(Text("Ari"));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error removing FeatRequest: at byte "));
    // If removal went on with the empty result of a failed load, its save would wipe out Boone's
    // request too.
    EXPECT_EQ(t.ReadFile("FeatRequestData1.dat"), bytes);  // not saved over as an empty table
}

TEST(FeatRequestDatabase, ClearLines) {
    TestGame t;
    auto& db = t.game().Get<FeatRequestDatabase>();
    db.ClearAllFeatRequests();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Database file not found."));
    // A clear needs a file to report success, so one is saved between the two calls.
    db.SaveFeatRequests({Request("Ari")});
    db.ClearAllFeatRequests();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "All FeatRequests cleared from the database."));
    EXPECT_FALSE(t.Exists("FeatRequestData1.dat"));
}

// ---------------------------------------------------------------- labels

TEST(LabelDatabase, AMissingTableIsEmptyAndSilent) {
    TestGame t;
    auto& db = t.game().Get<LabelDatabase>();
    EXPECT_EQ(db.LoadLabels().Length(), 0u);
    // A missing label table is normal and logs nothing, unlike a missing feat request table, which
    // gives a warning.
    EXPECT_TRUE(t.log().Lines().empty());
    db.SaveLabels({Label("Nightowl", "offer")});
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Label data saved successfully."));
    EXPECT_EQ(db.LoadLabels()[0], Label("Nightowl", "offer"));
}

TEST(LabelDatabase, ATableOfAnotherRecordIsALoadError) {
    TestGame t;
    t.game().Get<FeatRequestDatabase>().SaveFeatRequests({Request("Ari")});
    // The renamed file is complete and well formed and holds only the wrong record type. The load
    // must check the type and not just whether the bytes can be parsed.
    std::filesystem::rename(t.dir() / "FeatRequestData1.dat", t.dir() / "LabelData1.dat");
    EXPECT_EQ(t.game().Get<LabelDatabase>().LoadLabels().Length(), 0u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading Label data: "));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "the table is not an array of LabelData"));
}

TEST(LabelDatabase, RemoveLabelDropsEveryRowOfTheName) {
    TestGame t;
    auto& db = t.game().Get<LabelDatabase>();
    db.SaveLabels({Label("Nightowl", "offer"), Label("Brightside", "signed"), Label("Nightowl", "offer")});
    db.RemoveLabel(Text("Nightowl"));
    EXPECT_EQ(CountLines(t, LogLevel::Info, "Label removed: Nightowl"), 2u);
    // Kept to compare with the file after a removal that matches nothing.
    const auto after = t.ReadFile("LabelData1.dat");
    ASSERT_EQ(db.LoadLabels().Length(), 1u);

    db.RemoveLabel(Text("brightside"));  // no such row: the same table is written again
    EXPECT_EQ(t.ReadFile("LabelData1.dat"), after);
    // Three saves: the setup, the removal of Nightowl and the removal that found no row. The equal
    // bytes above show that saving the same rows gives the same file.
    EXPECT_EQ(CountLines(t, LogLevel::Info, "Label data saved successfully."), 3u);

    t.WriteFile("LabelData1.dat", {1, 2, 3});
    db.RemoveLabel(Text("Brightside"));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error removing Label: "));
    // The removal stops at the load error and leaves the damaged file as it was.
    EXPECT_EQ(t.ReadFile("LabelData1.dat"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(LabelDatabase, TheContractInForceIsTheFirstSignedRow) {
    Array<LabelData> labels{Label("Offer", "offer"), Label("First", "signed"), Label("Second", "signed")};
    // Table order decides between two signed rows, so First wins over Second. The status must be
    // exactly "signed": "Signed" with a capital does not count, and an empty array gives a null
    // pointer.
    ASSERT_NE(LabelDatabase::FirstSigned(labels), nullptr);
    EXPECT_EQ(LabelDatabase::FirstSigned(labels)->LabelName, "First");
    EXPECT_EQ(LabelDatabase::FirstSigned(Array<LabelData>{Label("A", "offer"), Label("B", "Signed")}), nullptr);
    EXPECT_EQ(LabelDatabase::FirstSigned(Array<LabelData>()), nullptr);
}

TEST(LabelDatabase, ClearLines) {
    TestGame t;
    auto& db = t.game().Get<LabelDatabase>();
    db.ClearAllLabels();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Database file not found."));
    db.SaveLabels({Label("A", "offer")});
    db.ClearAllLabels();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "All Labels cleared from the database."));
}

// ---------------------------------------------------------------- distributor and software

TEST(SubscriptionStores, ASlotWithoutFilesHasTheFreeEntries) {
    TestGame t;
    auto& d = t.game().Get<DistributorIndex>();
    auto& s = t.game().Get<SoftwareIndex>();
    EXPECT_TRUE(d.IndexDistributor.IsNull());  // none before the first load
    // Values other than the defaults are set first, so the checks below prove that a load without
    // a file resets them and does not just leave them alone.
    d.IndexDistributor = Text("3");
    s.IndexSoftware = Text("2");
    d.LoadData();
    s.LoadData();
    EXPECT_EQ(d.IndexDistributor, "0");
    EXPECT_EQ(d.DateDistributor, DateTime::MinValue());
    EXPECT_EQ(s.IndexSoftware, "0");
    EXPECT_EQ(s.DateSoftware, DateTime::MinValue());
    EXPECT_EQ(DistributorIndex::YearlyFee(d.IndexDistributor), 0);
    // The free entry still has a cost: the stream factor is 0.8, against 1 for entry 4.
    EXPECT_EQ(DistributorIndex::StreamFactor(d.IndexDistributor, false), 0.8f);
    // The defaults exist in memory only; loading does not write them.
    EXPECT_FALSE(t.Exists("distributorData1.dat"));
}

TEST(SubscriptionStores, AChoiceSurvivesARestartUnderItsOwnFileNames) {
    TestGame t;
    // The date is set before SetIndex() because that call saves both fields together. A date set
    // afterwards would not be in the file.
    t.game().Get<DistributorIndex>().DateDistributor = DateTime(2024, 5, 2);
    t.game().Get<DistributorIndex>().SetIndex(Text("2"));
    t.game().Get<SoftwareIndex>().DateSoftware = DateTime(2025, 1, 31);
    t.game().Get<SoftwareIndex>().SetIndex(Text("1"));
    ASSERT_TRUE(t.Exists("distributorData1.dat"));
    ASSERT_TRUE(t.Exists("SoftwareData1.dat"));
    // Decodes the file directly, so a mistake that saving and loading have in common cannot hide.
    const auto raw = nrbf::DecodeRecord<DistributorData>(t.ReadFile("distributorData1.dat"));
    EXPECT_EQ(raw, DistributorData(Text("2"), DateTime(2024, 5, 2)));
    // Files hold these field names, which differ from the C++ ones in their first letter. Renaming
    // them would break the match with saved files.
    EXPECT_EQ(SchemaOf(nrbf::Tag<SoftwareData>{}).RecordedNames(), (std::vector<std::string>{"indexSoftware", "dateSoftware"}));

    t.Restart();
    // Both stores are fetched again after the restart and loaded explicitly, so the values can
    // come only from disk.
    auto& d = t.game().Get<DistributorIndex>();
    auto& s = t.game().Get<SoftwareIndex>();
    d.LoadData();
    s.LoadData();
    EXPECT_EQ(d.IndexDistributor, "2");
    EXPECT_EQ(d.DateDistributor, DateTime(2024, 5, 2));
    EXPECT_EQ(s.IndexSoftware, "1");
    EXPECT_EQ(s.DateSoftware, DateTime(2025, 1, 31));
}

TEST(SubscriptionStores, FeesFactorsAndBonusesByEntry) {
    struct Case {
        Text index;
        std::int64_t distributorFee;
        float factor;
        std::int64_t softwareFee;
        float bonus;
    };
    // Unknown entries are not treated as the free one: a null text, "5" and " 1" with a leading
    // space all give no fee, no bonus and a factor of 1, while "0" gives 0.8. The text must match
    // exactly, without trimming.
    for (const auto& c : {Case{Text("0"), 0, 0.8f, 0, 0}, Case{Text("1"), 50, 0.92f, 200, 0.2f},
                          Case{Text("2"), 90, 0.95f, 300, 0.3f},  // the screen shows $80
                          Case{Text("3"), 130, 0.98f, 0, 0}, Case{Text("4"), 200, 1, 0, 0}, Case{Text(), 0, 1, 0, 0},
                          Case{Text("5"), 0, 1, 0, 0}, Case{Text(" 1"), 0, 1, 0, 0}}) {
        EXPECT_EQ(DistributorIndex::YearlyFee(c.index), c.distributorFee) << c.index.View();
        EXPECT_EQ(DistributorIndex::StreamFactor(c.index, false), c.factor) << c.index.View();
        // With the second argument true the factor is 1 for each entry, so the choice of
        // distributor no longer matters.
        EXPECT_EQ(DistributorIndex::StreamFactor(c.index, true), 1.0f) << c.index.View();
        EXPECT_EQ(SoftwareIndex::YearlyFee(c.index), c.softwareFee) << c.index.View();
        EXPECT_EQ(SoftwareIndex::RatingBonus(c.index), c.bonus) << c.index.View();
    }
}

TEST(SubscriptionStores, ClearDeletesTheFileAndFreesTheChoice) {
    TestGame t;
    auto& d = t.game().Get<DistributorIndex>();
    auto& s = t.game().Get<SoftwareIndex>();
    d.ClearDistributor();
    s.ClearSoftware();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Distributor file not found."));
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Software file not found."));

    // SetIndex() also writes the file, which gives the second pair of clears something to delete.
    d.SetIndex(Text("4"));
    s.SetIndex(Text("2"));
    d.ClearDistributor();
    s.ClearSoftware();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Cleared Distributor"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Cleared Software"));
    // The choice in memory goes back to "0" at once, with no load in between.
    EXPECT_EQ(d.IndexDistributor, "0");
    EXPECT_EQ(s.IndexSoftware, "0");
    EXPECT_FALSE(t.Exists("distributorData1.dat"));
    EXPECT_FALSE(t.Exists("SoftwareData1.dat"));
}

TEST(SubscriptionStores, ADamagedFileReadsAsNoChoiceAndIsKeptAside) {
    TestGame t;
    auto& d = t.game().Get<DistributorIndex>();
    d.SetIndex(Text("3"));
    auto bytes = t.ReadFile("distributorData1.dat");
    // The order matters: the whole record is copied to the software file before it is cut. One
    // file then fails because of its record type, the other because its end is missing.
    t.WriteFile("SoftwareData1.dat", bytes);  // a distributor record is no software record
    bytes.resize(bytes.size() - 9);
    t.WriteFile("distributorData1.dat", bytes);

    d.LoadData();
    t.game().Get<SoftwareIndex>().LoadData();
    EXPECT_EQ(d.IndexDistributor, "0");
    EXPECT_EQ(t.game().Get<SoftwareIndex>().IndexSoftware, "0");
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading distributor data: at byte "));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading Software data: "));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "found DistributorData"));
    // The load gives "0", so a later save would replace the file. The copy set aside keeps the
    // damaged bytes.
    EXPECT_TRUE(t.Exists("distributorData1.dat.damaged"));
}

TEST(SubscriptionStores, ASaveThatFailsIsRaised) {
    TestGame t;
    BlockWrites(t, "SoftwareData1.dat");
    // Saving a choice throws, while a roster that cannot be saved is only logged. Callers of
    // SetIndex() must be ready for the exception.
    EXPECT_THROW(t.game().Get<SoftwareIndex>().SetIndex(Text("1")), std::runtime_error);
}

}  // namespace
