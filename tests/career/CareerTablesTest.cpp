// The career tables: the artist wiki, the side job and the bank credit.
#include <gtest/gtest.h>

#include "career/CreditDB.h"
#include "career/CreditManager.h"
#include "career/JobDB.h"
#include "career/WikiDB.h"
#include "support/TestGame.h"

namespace {

// A tour that ends six days after its start. The wiki keeps only a few of these values: the name,
// the 123000, the year, the 3 and the 6.
TourData Tour(const char* name, DateTime start) {
    return TourData(Text(name), 1, 5000, 10, 40, 4200, 6, 123000, 45000, 6, Text("true"), start.AddDays(-20), start,
                    start.AddDays(6), 3);
}

// A contract of 730 days. The sum of five billion does not fit in 32 bits, so a narrower field
// anywhere on the way to the file would show. Name and start date together identify the contract.
LabelData Contract(const char* name, DateTime start) {
    return LabelData(Text(name), 0, 0, 0, 1, 1, 2, 5'000'000'000, 20, 10, 15, 5, 45, 2, 1, Text("signed"), start,
                     start.AddDays(730));
}

// Cuts off the last 12 bytes, so the record ends too early and decoding fails. The file must hold
// at least 12 bytes, or the unsigned subtraction would wrap to a huge size.
void Damage(TestGame& t, const std::string& name) {
    auto bytes = t.ReadFile(name);
    bytes.resize(bytes.size() - 12);
    t.WriteFile(name, bytes);
}

// ---------------------------------------------------------------- wiki

TEST(WikiDB, StartsEmptyAndClearDataLeavesThreeEmptyLists) {
    TestGame t;
    auto& wiki = t.game().Get<WikiDB>();
    EXPECT_EQ(wiki.Tours.Count() + wiki.Labels.Count() + wiki.Awards.Count(), 0);  // empty, not missing
    // Puts an entry on disk first, so that ClearData has something to remove.
    wiki.SaveNewTour(Tour("Warmup", DateTime(2024, 5, 1)));
    wiki.ClearData();
    const auto stored = nrbf::DecodeRecord<WikiData>(t.ReadFile("WikiDB1.dat"));
    // Null and empty lists are different in the file. This has to stop the test on null before the
    // counts below are read.
    ASSERT_FALSE(stored.Tours.IsNull() || stored.Labels.IsNull() || stored.Awards.IsNull());
    EXPECT_EQ(stored.Tours.Count() + stored.Labels.Count() + stored.Awards.Count(), 0);
    // The name .NET gives the field behind an auto-property. It is written into the file, so
    // changing it would break the match with existing saves.
    EXPECT_EQ(SchemaOf(nrbf::Tag<WikiData>{}).RecordedNames()[0], "<Tours>k__BackingField");
}

TEST(WikiDB, ToursAndContractsAreRecordedAndSurviveARestart) {
    TestGame t;
    auto& wiki = t.game().Get<WikiDB>();
    wiki.SaveNewTour(Tour("Winter Run", DateTime(2025, 12, 28)));  // ends in the next year
    wiki.SaveNewLabel(Contract("Brightside", DateTime(2024, 3, 10)));
    wiki.SaveNewLabel(Contract("Brightside", DateTime(2026, 1, 4)));  // signed again later

    // The contracts are ended in reverse order under the same name, so a match by name alone would
    // change the wrong row. The last argument picks the outcome: 0 is stored as Terminated and 1
    // as Completed.
    wiki.TerminateContractLabel(Contract("Brightside", DateTime(2026, 1, 4)), DateTime(2027, 6, 1), 0);
    wiki.TerminateContractLabel(Contract("Brightside", DateTime(2024, 3, 10)), DateTime(2026, 1, 2), 1);

    // After the restart the values can only come from the file.
    t.Restart();
    auto& again = t.game().Get<WikiDB>();
    again.Load();
    ASSERT_EQ(again.Tours.Count(), 1);
    // The year is that of the start, although the tour runs until 3 January 2026.
    EXPECT_EQ(again.Tours[0], TourWiki(Text("Winter Run"), 123000, 2025, 3, 6));
    ASSERT_EQ(again.Labels.Count(), 2);
    // The end is kept as text, because a running contract shows "now" there. It is the year the
    // contract actually ended, not the planned one.
    EXPECT_EQ(again.Labels[0], LabelWiki(Text("Brightside"), 5'000'000'000, 2024, Text("2026"), Text("Completed"),
                                         DateTime(2024, 3, 10)));
    EXPECT_EQ(again.Labels[1].Status, "Terminated");
    EXPECT_EQ(again.Labels[1].End, "2027");
    EXPECT_EQ(again.Labels[1].Year, 2026);
}

TEST(WikiDB, EndingAContractWithoutARowSavesNothing) {
    TestGame t;
    auto& wiki = t.game().Get<WikiDB>();
    wiki.SaveNewLabel(Contract("Brightside", DateTime(2024, 3, 10)));
    const auto before = t.ReadFile("WikiDB1.dat");
    // One day off in the start date, and on the next line a different letter case in the name:
    // both parts must match exactly.
    wiki.TerminateContractLabel(Contract("Brightside", DateTime(2024, 3, 11)), DateTime(2025, 1, 1), 0);
    wiki.TerminateContractLabel(Contract("brightside", DateTime(2024, 3, 10)), DateTime(2025, 1, 1), 0);
    // Comparing the bytes shows that the stored content did not change at all.
    EXPECT_EQ(t.ReadFile("WikiDB1.dat"), before);
    EXPECT_EQ(wiki.Labels[0].Status, "In progress");
    EXPECT_EQ(wiki.Labels[0].End, "now");
}

TEST(WikiDB, AwardsAreStoredOnlyForAYearWithANomination) {
    // Three ways to have no nomination: every category at -1, an empty list and a null one.
    for (const auto& none : {Array<std::int32_t>{-1, -1, -1, -1, -1, -1}, Array<std::int32_t>(std::vector<std::int32_t>{}),
                             Array<std::int32_t>()}) {
        TestGame t;
        t.game().Get<WikiDB>().AddNewAwards(2024, none);
        EXPECT_FALSE(t.Exists("WikiDB1.dat"));
    }
    TestGame t;
    auto& wiki = t.game().Get<WikiDB>();
    // Anything other than -1 is a nomination, so the 0 counts as well as the 1. The list is stored
    // whole, including the -1 places.
    wiki.AddNewAwards(2025, {-1, -1, 0, -1, 1, -1});
    wiki.Load();
    ASSERT_EQ(wiki.Awards.Count(), 1);
    EXPECT_EQ(wiki.Awards[0], AwardsWiki(2025, {-1, -1, 0, -1, 1, -1}));
}

TEST(WikiDB, ADamagedWikiStillTakesTheDaysEntries) {
    TestGame t;
    auto& wiki = t.game().Get<WikiDB>();
    wiki.SaveNewTour(Tour("Lost", DateTime(2024, 5, 1)));
    Damage(t, "WikiDB1.dat");
    // The tour step records a tour's end; a throw here would end every later day there.
    EXPECT_NO_THROW(wiki.SaveNewTour(Tour("Next", DateTime(2024, 9, 1))));
    // Only the start of the line is compared, since the byte position depends on the file.
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading wiki data: at byte "));
    EXPECT_TRUE(t.Exists("WikiDB1.dat.damaged"));
    wiki.Load();
    ASSERT_EQ(wiki.Tours.Count(), 1);
    // The unreadable entry is not recovered. The new file starts empty and holds only the tour
    // added after the damage.
    EXPECT_EQ(wiki.Tours[0].TourName, "Next");
}

TEST(WikiDB, AListTheFileLacksReadsAsEmpty) {
    TestGame t;
    // Only the labels are set; the other two lists stay null and are written that way.
    WikiData old;
    old.Labels = List<LabelWiki>{LabelWiki(Text("Kept"), 1, 2023, Text("now"), Text("In progress"), DateTime(2023, 1, 1))};
    t.WriteFile("WikiDB1.dat", nrbf::EncodeRecord(old));
    auto& wiki = t.game().Get<WikiDB>();
    wiki.SaveNewTour(Tour("First", DateTime(2024, 5, 1)));
    wiki.AddNewAwards(2024, {0, -1, -1, -1, -1, -1});
    EXPECT_EQ(wiki.Tours.Count(), 1);
    EXPECT_EQ(wiki.Awards.Count(), 1);
    // Adding to the missing lists must not cost the one that was there.
    EXPECT_EQ(wiki.Labels[0].Name, "Kept");
}

// ---------------------------------------------------------------- job

TEST(JobDB, DefaultsSaveLoadAndDelete) {
    TestGame t;
    auto& job = t.game().Get<JobDB>();
    // Having no job is marked by the index -1, since 0 is the first job.
    EXPECT_EQ(JobData(job.Income, job.EnergyCost, job.IndexButton, job.WorkDays), JobData(0, 0, -1, 0));
    job.Income = 25;
    job.EnergyCost = 30;
    job.IndexButton = 2;
    job.Save();
    // The file is decoded directly, so an error shared by Save and Load could not hide.
    EXPECT_EQ(nrbf::DecodeRecord<JobData>(t.ReadFile("JobDB1.dat")), JobData(25, 30, 2, 0));
    EXPECT_EQ(SchemaOf(nrbf::Tag<JobData>{}).RecordedNames()[0], "Income");  // plain fields

    t.Restart();
    auto& again = t.game().Get<JobDB>();
    again.Load();
    EXPECT_EQ(JobData(again.Income, again.EnergyCost, again.IndexButton, again.WorkDays), JobData(25, 30, 2, 0));
    again.DeleteData();
    EXPECT_EQ(again.IndexButton, -1);
    EXPECT_FALSE(t.Exists("JobDB1.dat"));
    // Leaves a stale value in memory, so Load has to reset the fields even though there is no file
    // to read.
    again.Income = 7;
    again.Load();  // no file: no job
    EXPECT_EQ(JobData(again.Income, again.EnergyCost, again.IndexButton, again.WorkDays), JobData(0, 0, -1, 0));
}

TEST(JobDB, ADamagedFileIsKeptAsideAndReadsAsNoJob) {
    TestGame t;
    auto& job = t.game().Get<JobDB>();
    job.IndexButton = 2;
    job.Income = 120;
    job.Save();
    Damage(t, "JobDB1.dat");
    job.Load();
    EXPECT_EQ(job.IndexButton, -1);
    EXPECT_EQ(job.Income, 0);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading job data: "));
    EXPECT_TRUE(t.Exists("JobDB1.dat.damaged"));
}

TEST(JobDB, PayAndEnergyOfTheFiveJobs) {
    struct Case {
        int index;
        std::int32_t standard, easy, energy;
    };
    // The last two cases lie just outside the table on either side and must give 0 instead of
    // reading past it.
    for (const auto& c : {Case{0, 15, 20, 20}, Case{1, 20, 25, 25}, Case{2, 25, 30, 30}, Case{3, 30, 35, 35},
                          Case{4, 35, 40, 40}, Case{-1, 0, 0, 0}, Case{5, 0, 0, 0}}) {
        EXPECT_EQ(JobDB::JobIncome(c.index, 0), c.standard) << c.index;
        EXPECT_EQ(JobDB::JobIncome(c.index, 1), c.standard) << c.index;  // hard pays the standard column
        EXPECT_EQ(JobDB::JobIncome(c.index, -1), c.easy) << c.index;
        EXPECT_EQ(JobDB::JobEnergy(c.index), c.energy) << c.index;
    }
    // Takes an income and not an index. The accepted range is 1 to 40, and 40 is what job 4 pays
    // in the easy column.
    EXPECT_FALSE(JobDB::IsPaidJob(0));
    EXPECT_TRUE(JobDB::IsPaidJob(1));
    EXPECT_TRUE(JobDB::IsPaidJob(40));  // the best job on Easy
    EXPECT_FALSE(JobDB::IsPaidJob(41));
    EXPECT_FALSE(JobDB::IsPaidJob(-20));
}

// ---------------------------------------------------------------- credit

TEST(CreditDB, DefaultsSaveLoadAndDelete) {
    TestGame t;
    auto& credit = t.game().Get<CreditDB>();
    // No credit is -1, because 0 is the first tier; the date is then the smallest possible one.
    EXPECT_EQ(credit.creditStatus, -1);
    EXPECT_EQ(credit.creditDate, DateTime::MinValue());
    credit.creditStatus = 2;
    credit.creditDate = DateTime(2025, 2, 28);
    credit.Save();

    t.Restart();
    auto& again = t.game().Get<CreditDB>();
    again.Load();
    EXPECT_EQ(again.creditStatus, 2);
    EXPECT_EQ(again.creditDate, DateTime(2025, 2, 28));
    again.DeleteData();
    EXPECT_FALSE(t.Exists("CreditDB1.dat"));
    // A value left in memory must give way to "no credit" when the file is gone.
    again.creditStatus = 4;
    again.Load();
    EXPECT_EQ(again.creditStatus, -1);
    EXPECT_TRUE(t.log().Lines().empty());  // the store writes no lines of its own
}

TEST(CreditDB, ADamagedFileReadsAsNoCreditAndIsKeptAside) {
    TestGame t;
    auto& credit = t.game().Get<CreditDB>();
    credit.creditStatus = 3;
    credit.creditDate = DateTime(2025, 1, 1);
    credit.Save();
    Damage(t, "CreditDB1.dat");
    credit.Load();
    // The date has to be reset together with the status, so no old date remains beside "no
    // credit".
    EXPECT_EQ(credit.creditStatus, -1);
    EXPECT_EQ(credit.creditDate, DateTime::MinValue());
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading credit data: at byte "));
    EXPECT_TRUE(t.Exists("CreditDB1.dat.damaged"));
}

TEST(CreditManager, TheTierTable) {
    struct Case {
        int tier;
        std::int32_t borrowed, repaid;
        const char* caption;
    };
    // Each tier repays a fifth more than it lends: 300 becomes 360. Outside the five tiers both
    // sums are 0 and the caption is a bare "0" without sign or currency.
    for (const auto& c : {Case{0, 100, 120, "+$100"}, Case{1, 200, 240, "+$200"}, Case{2, 300, 360, "+$300"},
                          Case{3, 400, 480, "+$400"}, Case{4, 500, 600, "+$500"}, Case{-1, 0, 0, "0"},
                          Case{5, 0, 0, "0"}}) {
        EXPECT_EQ(CreditManager::AddCredit(c.tier), c.borrowed) << c.tier;
        EXPECT_EQ(CreditManager::RepayCredit(c.tier), c.repaid) << c.tier;
        EXPECT_EQ(CreditManager::txtCredit(c.tier), c.caption) << c.tier;
    }
}

TEST(CreditManager, DueInSixCalendarMonthsAndOverdueFromTheDayAfter) {
    // February has no 31st, so the date falls back to the month's last day: the 28th here and the
    // 29th in the leap year below.
    EXPECT_EQ(CreditManager::DueDate(DateTime(2024, 8, 31)), DateTime(2025, 2, 28));
    EXPECT_EQ(CreditManager::DueDate(DateTime(2023, 8, 31)), DateTime(2024, 2, 29));
    const DateTime due(2025, 2, 28);
    // 30 + 31 + 30 + 31 + 31 + 28 = 181 days.
    EXPECT_EQ(CreditManager::DaysLeft(DateTime(2024, 8, 31), due), 181);
    EXPECT_EQ(CreditManager::DaysLeft(due, due), 0);
    // The due day itself still counts as on time, and the count turns negative the day after.
    EXPECT_FALSE(CreditManager::IsOverdue(due, due));
    EXPECT_TRUE(CreditManager::IsOverdue(due.AddDays(1), due));
    EXPECT_EQ(CreditManager::DaysLeft(due.AddDays(1), due), -1);
    EXPECT_FALSE(CreditManager::IsOverdue(due.AddHours(23), due));  // whole days, truncated toward zero
}

}  // namespace
