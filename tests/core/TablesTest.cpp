// The store kinds: slot naming, log lines, failure rules, crash-safe saves, damaged tables kept aside.
#include <gtest/gtest.h>

#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "support/TestGame.h"

namespace {

// Each test starts a fresh TestGame and checks a store from three sides: the data in memory, the
// file in the game's folder and the captured log lines. The array store for releases returns what
// it loads, while the draft store fills its own songsList. Both turn a missing or damaged file
// into a log line and carry on, whereas the profile store lets the format error reach its caller.
// Release and Draft build records that differ only by name.
SongReleased Release(const char* name) {
    return SongReleased(Text(name), Text("Pop"), Text("Love"), DateTime(2024, 1, 5), 40, {10, 10, 10, 10}, 0,
                        Text("%singlestatus%"), Text("false"), Text("false"), Text::Empty(), Text::Empty(), 100,
                        Text::Empty(), 1.0f, 6.0f);
}

// Every value but the name is fixed, so two calls with the same name compare equal; the reload
// test relies on this to match a whole record.
SongData Draft(const char* name) {
    return SongData(Text(name), Text("Pop"), Text("Love"), Text("%singlestatus%"), 0, Text("false"), Text("false"),
                    Text::Empty(), Text::Empty(), 0, 0, 100, 4.5f, {0, 0}, {1, 2, 3}, {0, 0, 0, 0}, DateTime(2024, 1, 1));
}

TEST(Tables, SlotComesFromThePreferenceEachTime) {
    TestGame t;
    auto& drafts = t.game().Get<SongDataManager>();
    drafts.AddSong(Draft("One"));
    drafts.SaveSongsToFile();
    EXPECT_TRUE(t.Exists("songsData1.dat"));  // no "save" preference: slot 1

    t.game().Prefs().SetInt("save", 3);
    t.game().Get<ReleasesDatabase>().SaveSongs({Release("Three")});
    EXPECT_TRUE(t.Exists("SongsReleased3.dat"));
    // A save writes to the current slot alone; a slot 1 file here would mean the number was taken
    // before the preference changed.
    EXPECT_FALSE(t.Exists("SongsReleased1.dat"));
}

TEST(Tables, ArrayStoreMissingFileGivesEmptyArrayAndCreatesNothing) {
    TestGame t;
    auto songs = t.game().Get<ReleasesDatabase>().LoadSongs();
    // Callers get an array of length 0, never null, so they can loop over the result without a
    // check.
    EXPECT_FALSE(songs.IsNull());
    EXPECT_EQ(songs.Length(), 0u);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Song data file not found."));
    EXPECT_FALSE(t.Exists("SongsReleased1.dat"));
}

TEST(Tables, ClearingReleasesAlwaysLeavesAnEmptyTable) {
    TestGame t;
    auto& db = t.game().Get<ReleasesDatabase>();
    // Clearing with no file warns but still writes an empty table, so the load below finds a file.
    db.ClearAllSongs();  // no file yet
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Database file not found."));
    ASSERT_TRUE(t.Exists("SongsReleased1.dat"));
    EXPECT_EQ(db.LoadSongs().Length(), 0u);

    db.SaveSongs({Release("A")});
    db.ClearAllSongs();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "All songs cleared from the database."));
    EXPECT_EQ(db.LoadSongs().Length(), 0u);
}

TEST(Tables, TruncatedArrayTableIsLoggedKeptAsideAndReplacedOnlyBySave) {
    TestGame t;
    auto& db = t.game().Get<ReleasesDatabase>();
    db.SaveSongs({Release("A"), Release("B")});
    auto bytes = t.ReadFile("SongsReleased1.dat");
    // Half the bytes keep a valid beginning and lose the end, so reading fails partway through.
    bytes.resize(bytes.size() / 2);
    t.WriteFile("SongsReleased1.dat", bytes);

    EXPECT_EQ(db.LoadSongs().Length(), 0u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading song data: at byte "));
    EXPECT_EQ(t.ReadFile("SongsReleased1.dat"), bytes);  // still on disk as it was
    ASSERT_TRUE(t.Exists("SongsReleased1.dat.damaged"));
    EXPECT_EQ(t.ReadFile("SongsReleased1.dat.damaged"), bytes);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "The damaged table SongsReleased1.dat was kept as SongsReleased1.dat.damaged"));

    // Loading again keeps one copy; the next save replaces the table but not the copy.
    db.LoadSongs();
    EXPECT_FALSE(t.Exists("SongsReleased1.dat.damaged.2"));
    db.SaveSongs({Release("C")});
    EXPECT_EQ(db.LoadSongs()[0].SongName, "C");
    EXPECT_EQ(t.ReadFile("SongsReleased1.dat.damaged"), bytes);
}

TEST(Tables, WrongRootClassIsALoadError) {
    TestGame t;
    t.game().Get<SongDataManager>().SaveSongsToFile();
    // The renamed file is well formed but holds a list of drafts, so the root's type is what
    // fails, not the parsing.
    std::filesystem::rename(t.dir() / "songsData1.dat", t.dir() / "SongsReleased1.dat");
    EXPECT_EQ(t.game().Get<ReleasesDatabase>().LoadSongs().Length(), 0u);
    // The exact offset holds because no draft was added and the list is empty; a change in how
    // that list is written would move the 88.
    EXPECT_TRUE(t.log().Has(LogLevel::Error, "Error loading song data: at byte 88: the table is not an array of SongReleased"));
}

TEST(Tables, SaveIsAtomicAndAFailedSaveKeepsTheOldTable) {
    TestGame t;
    auto& db = t.game().Get<ReleasesDatabase>();
    db.SaveSongs({Release("Kept")});
    const auto before = t.ReadFile("SongsReleased1.dat");
    // A folder where the temporary file must go makes the save fail before the rename.
    std::filesystem::create_directory(t.dir() / "SongsReleased1.dat.tmp");
    db.SaveSongs({Release("Lost")});
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error saving song data: "));
    EXPECT_EQ(t.ReadFile("SongsReleased1.dat"), before);
}

TEST(Tables, ListStoreLinesAndMissingFile) {
    TestGame t;
    auto& drafts = t.game().Get<SongDataManager>();
    drafts.AddSong(Draft("Kept in memory"));
    // Loading replaces the list even without a file, so the unsaved draft is dropped and the count
    // goes from 1 to 0.
    drafts.LoadSongsFromFile();
    EXPECT_EQ(drafts.songsList.Count(), 0);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Save file not found"));

    drafts.AddSong(Draft("X"));
    drafts.SaveSongsToFile();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Data saved successfully"));
    // A new list makes sure that the one song counted below came from the file, not from memory.
    drafts.songsList = List<SongData>::New();
    drafts.LoadSongsFromFile();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Data loaded successfully"));
    ASSERT_EQ(drafts.songsList.Count(), 1);
    EXPECT_EQ(drafts.songsList[0], Draft("X"));

    drafts.ClearAllSongs();
    // Y is never saved. Had clearing emptied only the memory, the file would still hold X and the
    // load would give 1.
    drafts.AddSong(Draft("Y"));
    drafts.LoadSongsFromFile();
    EXPECT_EQ(drafts.songsList.Count(), 0);  // the cleared list was saved

    t.WriteFile("songsData1.dat", {0, 1, 2});
    drafts.LoadSongsFromFile();
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading data: "));
    // The list must stay usable after a failed load, as later calls add to it directly.
    EXPECT_FALSE(drafts.songsList.IsNull());
}

TEST(Tables, StaticRecordStoreDoesNotCatchADamagedFile) {
    TestGame t;
    auto& profile = t.game().Get<PlayerProfileDB>();
    profile.Save();
    auto bytes = t.ReadFile("PlayerProfile1.dat");
    bytes.resize(40);
    t.WriteFile("PlayerProfile1.dat", bytes);
    EXPECT_THROW(profile.Load(), nrbf::FormatError);
    // The copy is made before the exception leaves Load, so a caller that catches it still has the
    // damaged bytes.
    EXPECT_TRUE(t.Exists("PlayerProfile1.dat.damaged"));
}

}  // namespace
