// Song records, the release table's finders and editors, and the player profile.
#include <gtest/gtest.h>

#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SongNameIndex.h"
#include "core/SongDataManager.h"
#include "support/TestGame.h"

namespace {

// Exercises the name index, the release table, the drafts and the profile, mostly by saving
// through a service of a fresh TestGame and reading the result back from memory, file or log.
// Files belong to a save slot chosen by the "save" preference, and tests that leave it unset work
// on slot 1. This helper fixes everything in a release but its name and sales, so rows with the
// same name can be told apart by their sales.
SongReleased Release(const char* name, std::int64_t sales = 0) {
    SongReleased r(Text(name), Text("Rap"), Text("Money"), DateTime(2024, 2, 1), 40, {10, 10, 10, 10}, 0,
                   Text("%singlestatus%"), Text("false"), Text("false"), Text("Feat"), Text::Empty(), 80, Text::Empty(),
                   1.0f, 6.0f);
    r.sales = sales;
    return r;
}

// The index answers as a scan from the top does: the first row of a name, and null, empty and
// a value kept apart.
TEST(SongNameIndex, FindsTheFirstRowOfEachNameAsAScanDoes) {
    // The name is replaced after construction because Release takes characters and so could not
    // produce a null name.
    const auto named = [](Text name) {
        SongReleased r = Release("x");
        r.SongName = std::move(name);
        return r;
    };
    // Optional lets the index be built inside the block below and outlive the table it was built
    // from.
    std::optional<SongNameIndex> index;
    {
        // Rows by name: A 0 and 3, null 1 and 5, B 2 and 6, empty 4. Each repeated name must
        // answer with its lower row.
        const Array<SongReleased> songs{named("A"), named(Text()), named("B"), named("A"), named(Text::Empty()), named(Text()), named("B")};
        index.emplace(songs);
    }  // the table is gone: the index keeps the names it needs
    EXPECT_EQ(index->Find(Text("A")), 0u);
    EXPECT_EQ(index->Find(Text("B")), 2u);
    EXPECT_EQ(index->Find(std::string_view("B")), 2u);
    EXPECT_EQ(index->Find(Text()), 1u);             // null matches only null
    EXPECT_EQ(index->Find(Text::Empty()), 4u);      // and empty only empty
    // A default string_view counts as the empty text, never as null, so it finds row 4 and not row
    // 1.
    EXPECT_EQ(index->Find(std::string_view()), 4u);
    EXPECT_EQ(index->Find(Text("a")), std::nullopt);  // exact and case-sensitive
    EXPECT_EQ(index->Find(std::string_view("A ")), std::nullopt);

    const SongNameIndex onlyNull(Array<SongReleased>{named(Text())});
    EXPECT_EQ(onlyNull.Find(std::string_view()), std::nullopt);  // a string never matches a null name
    EXPECT_EQ(onlyNull.Find(Text()), 0u);
    // The braces are needed: with parentheses this line would declare a function. A null table
    // gives an index that finds nothing, not even a null name.
    const SongNameIndex none{Array<SongReleased>()};
    EXPECT_EQ(none.Find(Text()), std::nullopt);
    EXPECT_EQ(none.Find(Text("A")), std::nullopt);
}

TEST(SongReleased, ConstructorSetsTheFreshReleaseFields) {
    const SongReleased r = Release("New");
    EXPECT_EQ(r.StatusChart, (Array<std::int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(r.LastPlace, (Array<std::int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(r.TotalStreamsPlat, (Array<std::int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(r.DayStreams, (Array<std::int64_t>{0, 0, 0, 0}));
    // The cover starts as the four-letter text "null", not as a missing text.
    EXPECT_EQ(r.CoverName, "null");
    // Checked apart from the comparison below, to pin down that the text is present but empty.
    EXPECT_FALSE(r.SingleInALB.IsNull());
    EXPECT_EQ(r.SingleInALB, "");
    EXPECT_EQ(r.TotalDayStreams + r.sales + r.salesDay + r.AllIncome, 0);
    EXPECT_EQ(r.remainder, 0.0f);
}

TEST(ReleasesDatabase, CheckIfReleasesExistsIsExactAndLogs) {
    TestGame t;
    auto& db = t.game().Get<ReleasesDatabase>();
    db.SaveSongs({Release("Night Drive")});
    EXPECT_TRUE(db.CheckIfReleasesExists(Text("Night Drive")));
    EXPECT_FALSE(db.CheckIfReleasesExists(Text("night drive")));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Number of songs loaded: 1"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "GOTOVO"));
}

TEST(ReleasesDatabase, SaveSongReplacesTheFirstOfThatNameOnly) {
    TestGame t;
    auto& db = t.game().Get<ReleasesDatabase>();
    db.SaveSongs({Release("Twin", 1), Release("Other", 2), Release("Twin", 3)});
    // Two rows are called Twin, and the sales of 99 show which was replaced: row 0 changes and row
    // 2 keeps its 3.
    db.SaveSong(Release("Twin", 99));
    const auto songs = db.LoadSongs();
    EXPECT_EQ(songs[0].sales, 99);
    EXPECT_EQ(songs[1].sales, 2);
    EXPECT_EQ(songs[2].sales, 3);
}

TEST(ReleasesDatabase, SaveSongWithAnUnknownNameLeavesTheTableAsItWas) {
    TestGame t;
    auto& db = t.game().Get<ReleasesDatabase>();
    db.SaveSongs({Release("A", 1)});
    // The raw bytes are kept, so any change to the file would show, not only a change in the
    // decoded rows.
    const auto before = t.ReadFile("SongsReleased1.dat");
    db.SaveSong(Release("Missing", 5));
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Песня не найдена в базе данных."));
    EXPECT_EQ(t.ReadFile("SongsReleased1.dat"), before);
}

TEST(SongDataManager, CheckIfSongExistsAnswersFromMemoryEvenAfterASlotChange) {
    TestGame t;
    auto& drafts = t.game().Get<SongDataManager>();
    drafts.AddSong(SongData(Text("Slot one song"), Text("Pop"), Text("Love"), Text("%singlestatus%"), 0, Text("false"),
                            Text("false"), Text::Empty(), Text::Empty(), 0, 0, 100, 3, {0, 0}, {0, 0, 0}, {0, 0, 0, 0},
                            DateTime(2024, 1, 1)));
    drafts.SaveSongsToFile();
    // Changing the slot alone reloads nothing, so the drafts of slot 1 stay in memory until the
    // next load.
    t.game().Prefs().SetInt("save", 2);
    EXPECT_TRUE(drafts.CheckIfSongExists(Text("Slot one song")));
    // Slot 2 has no saved drafts, and loading it must clear the old list rather than leave it
    // standing.
    drafts.LoadSongsFromFile();
    EXPECT_FALSE(drafts.CheckIfSongExists(Text("Slot one song")));
}

TEST(SongNames, TakenWhenEmptyADraftOrARelease) {
    TestGame t;
    auto& drafts = t.game().Get<SongDataManager>();
    auto& releases = t.game().Get<ReleasesDatabase>();
    // This draft is only added, never saved to a file, so the name check has to see drafts held in
    // memory.
    drafts.AddSong(SongData(Text("Draft"), Text("Pop"), Text("Love"), Text("%singlestatus%"), 0, Text("false"), Text("false"),
                            Text::Empty(), Text::Empty(), 0, 0, 100, 3, {0, 0}, {0, 0, 0}, {0, 0, 0, 0}, DateTime()));
    releases.SaveSongs({Release("Released")});
    struct Case {
        Text name;
        bool taken;
    };
    // Null and empty names count as taken, which keeps a song from being given either. The
    // comparison is case-sensitive: "released" is free although "Released" is not.
    for (const auto& c : {Case{Text(), true}, Case{Text(""), true}, Case{Text("Draft"), true},
                          Case{Text("Released"), true}, Case{Text("released"), false}, Case{Text("Fresh"), false}})
        EXPECT_EQ(IsSongNameTaken(drafts, releases, c.name), c.taken) << c.name.View();
}

TEST(PlayerProfileDB, LoadWithoutAFileSetsTheDefaultsAndKeepsFileStatus) {
    TestGame t;
    auto& p = t.game().Get<PlayerProfileDB>();
    // Values unlike the defaults are set first, so that what Load resets and what it leaves alone
    // can both be seen.
    p.FileStatus = 1;
    p.Costs = {1, 2, 3};
    p.Date = DateTime(2030, 5, 5);
    p.Load();
    EXPECT_EQ(p.Costs, (Array<std::int32_t>{200, 100, 0}));
    EXPECT_EQ(p.Date.Ticks(), 0);
    EXPECT_EQ(p.FileStatus, 1);
    ASSERT_EQ(p.Descs.Length(), 4u);
    for (const Text& d : p.Descs) EXPECT_TRUE(d.IsNull());  // missing texts, not empty ones
    EXPECT_EQ(p.NameArtist(), "Name");
}

TEST(PlayerProfileDB, DeleteDataKeepsIdentityAndDate) {
    TestGame t;
    auto& p = t.game().Get<PlayerProfileDB>();
    p.Name = Text("Vera Nova");
    p.Date = DateTime(2025, 7, 14);
    p.LevelComplexity = 1;
    p.EnergySystem = 140;
    p.Costs = {900, 300, 150};
    p.Save();
    // Removes the slot's file and also resets the fields in memory, apart from those that identify
    // the player and the date.
    p.DeleteData();
    EXPECT_FALSE(t.Exists("PlayerProfile1.dat"));
    // Writes the reset profile out, so the checks below cover what a later load would bring back.
    p.Save();
    // Changed only in memory: getting "Vera Nova" back proves that Load read the file.
    p.Name = Text("changed");
    p.Load();
    EXPECT_EQ(p.Name, "Vera Nova");
    EXPECT_EQ(p.Date, DateTime(2025, 7, 14));
    EXPECT_EQ(p.LevelComplexity, 0);
    EXPECT_EQ(p.EnergySystem, 100);
    EXPECT_EQ(p.Costs, (Array<std::int32_t>{200, 100, 0}));
}

TEST(PlayerProfileDB, CheckFileStatusFollowsTheSlot) {
    TestGame t;
    auto& p = t.game().Get<PlayerProfileDB>();
    p.Save();
    p.CheckFileStatus();
    EXPECT_EQ(p.FileStatus, 1);
    // Slot 4 has no profile, so the same check now gives -1 where slot 1 gave 1. The status is
    // brought up to date by calling CheckFileStatus again after the slot changes.
    t.game().Prefs().SetInt("save", 4);
    p.CheckFileStatus();
    EXPECT_EQ(p.FileStatus, -1);
}

}  // namespace
