// Tables kept decoded while a session lasts: reads see the last save, each changed table is
// written once at the end, and the disk's stages inside the session keep or drop what they
// were given.
#include <gtest/gtest.h>

#include "core/ReleasesDatabase.h"
#include "core/Tables.h"
#include "platform/Disk.h"
#include "support/TestGame.h"

namespace {

SongReleased Release(const char* name) {
    return SongReleased(Text(name), Text("Pop"), Text("Love"), DateTime(2024, 1, 5), 40, {10, 10, 10, 10}, 0,
                        Text("%singlestatus%"), Text("false"), Text("false"), Text::Empty(), Text::Empty(), 100,
                        Text::Empty(), 1.0f, 6.0f);
}

struct Session : ::testing::Test {
    TestGame t;
    ReleasesDatabase& db = t.game().Get<ReleasesDatabase>();
    files::Disk& disk = t.game().Files();
    std::filesystem::path path = db.GetFilePath();

    // The table as the game's disk holds it (a held write first), decoded.
    std::vector<std::string> OnDisk() {
        std::vector<std::string> names;
        auto bytes = disk.Read(path);
        if (!bytes) return names;
        for (const auto& s : nrbf::DecodeArray<SongReleased>(*bytes)) names.push_back(s.SongName.ToString());
        return names;
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const auto& s : db.LoadSongs()) names.push_back(s.SongName.ToString());
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(Session, SavesAreReadBackAndWrittenOnceWhenItCloses) {
    db.SaveSongs({Release("Before")});
    files::DiskStage stage(disk);
    {
        tables::TableSession session(t.game());
        EXPECT_EQ(Loaded(), Names{"Before"});
        db.SaveSongs({Release("One")});
        db.SaveSongs({Release("One"), Release("Two")});
        EXPECT_EQ(Loaded(), (Names{"One", "Two"}));
        // Nothing reaches the disk before the session is over.
        EXPECT_EQ(OnDisk(), Names{"Before"});
        EXPECT_EQ(disk.Held(), 0u);

        // A read is a copy: changing it changes nothing kept.
        auto copy = db.LoadSongs();
        copy[0].SongName = Text("Changed");
        EXPECT_EQ(Loaded(), (Names{"One", "Two"}));
        session.Close();
    }
    EXPECT_EQ(OnDisk(), (Names{"One", "Two"}));
    stage.Commit();
    EXPECT_EQ(nrbf::DecodeArray<SongReleased>(t.ReadFile("SongsReleased1.dat")).Length(), 2u);
}

TEST_F(Session, ASessionLeftWithoutClosingWritesNothing) {
    db.SaveSongs({Release("Before")});
    files::DiskStage stage(disk);
    {
        tables::TableSession session(t.game());
        db.SaveSongs({Release("Lost")});
    }
    EXPECT_EQ(OnDisk(), Names{"Before"});
    EXPECT_EQ(Loaded(), Names{"Before"});
}

TEST_F(Session, StagesInsideItKeepOrDropWhatWasSavedInThem) {
    files::DiskStage stage(disk);
    tables::TableSession session(t.game());
    db.SaveSongs({Release("Outer")});
    {
        // An action that must know at once: what was saved before it is part of its commit.
        files::DiskStage inner(disk);
        EXPECT_EQ(OnDisk(), Names{"Outer"});
        db.SaveSongs({Release("Inner")});
        EXPECT_EQ(Loaded(), Names{"Inner"});
        inner.Abandon();
    }
    EXPECT_EQ(Loaded(), Names{"Outer"});
    {
        files::DiskStage inner(disk);
        db.SaveSongs({Release("Kept")});
        inner.Commit();
    }
    EXPECT_EQ(OnDisk(), Names{"Kept"});
    session.Close();
    stage.Commit();
    EXPECT_EQ(Loaded(), Names{"Kept"});
}

TEST_F(Session, OutsideAStageSavesAreWrittenAtOnceAndFailAtOnce) {
    tables::TableSession session(t.game());
    db.SaveSongs({Release("At once")});
    EXPECT_TRUE(t.Exists("SongsReleased1.dat"));
    EXPECT_EQ(Loaded(), Names{"At once"});
    std::filesystem::create_directory(t.dir() / "SongsReleased1.dat.tmp");
    db.SaveSongs({Release("Lost")});
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error saving song data: "));
    session.Close();
    EXPECT_EQ(OnDisk(), Names{"At once"});
}

TEST_F(Session, ATableChangedInPlaceIsSavedAsItStandsAndReadBackSo) {
    db.SaveSongs({Release("Before")});
    {
        // Outside a stage the save writes at once; the kept records stay kept.
        tables::TableSession session(t.game());
        Array<SongReleased> own;
        Array<SongReleased>& songs = db.Edit(own);
        ASSERT_EQ(songs.Length(), 1u);
        EXPECT_TRUE(own.IsNull());  // the kept table itself, not a copy
        songs[0].SongName = Text("Changed");
        db.SaveSongs(songs);
        EXPECT_EQ(OnDisk(), Names{"Changed"});
        EXPECT_EQ(&db.Edit(own), &songs);
        songs[0].SongName = Text("Twice");
        db.SaveSongs(songs);
        EXPECT_EQ(Loaded(), Names{"Twice"});
        session.Close();
    }
    EXPECT_EQ(OnDisk(), Names{"Twice"});
    {
        // In a stage it is written once, at the end; a stage abandoned drops the change.
        files::DiskStage stage(disk);
        tables::TableSession session(t.game());
        Array<SongReleased> own;
        db.Edit(own)[0].SongName = Text("Dropped");
        db.SaveSongs(db.Edit(own));
        stage.Abandon();
        EXPECT_EQ(Loaded(), Names{"Twice"});
        session.Close();
    }
    // Outside a session it is a loaded copy.
    Array<SongReleased> own;
    db.Edit(own)[0].SongName = Text("Copy");
    EXPECT_EQ(Loaded(), Names{"Twice"});
    EXPECT_EQ(own[0].SongName, Text("Copy"));
}

TEST_F(Session, ATableSavedOnlyInTheSessionExistsAndCanBeRemoved) {
    files::DiskStage stage(disk);
    tables::TableSession session(t.game());
    db.SaveSongs({Release("New")});
    EXPECT_TRUE(tables::TableExists(t.game(), path));
    EXPECT_TRUE(tables::RemoveTable(t.game(), path));
    EXPECT_FALSE(tables::TableExists(t.game(), path));
    session.Close();
    stage.Commit();
    EXPECT_FALSE(t.Exists("SongsReleased1.dat"));
}

TEST_F(Session, ATableTheDiskWillNotWriteOverFailsAtItsSave) {
    db.SaveSongs({Release("Before")});
    disk.Protect(path);
    files::DiskStage stage(disk);
    tables::TableSession session(t.game());
    db.SaveSongs({Release("Refused")});
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error saving song data: "));
    session.Close();
    EXPECT_THROW(stage.Commit(), files::SaveError);
    EXPECT_EQ(nrbf::DecodeArray<SongReleased>(t.ReadFile("SongsReleased1.dat"))[0].SongName, Text("Before"));
}

}  // namespace
