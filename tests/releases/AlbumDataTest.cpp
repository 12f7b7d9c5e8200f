// The album record and table: finding albums, adding and removing tracks, deleting albums.
#include <gtest/gtest.h>

#include "core/AlbumDataManager.h"
#include "core/ReleasesDatabase.h"
#include "core/SongDataManager.h"
#include "support/TestGame.h"

namespace {

// Exercises the album table through its manager, along with the draft and release tables that a
// removal also changes. The small builders make records in memory; the manager tests mostly save
// them in a fresh TestGame, run an operation, then load the tables again and look for the expected
// log line. Refused operations are checked by comparing the table file's bytes before and after,
// so even a rewrite with different content would be noticed. Unless a test sets the "save"
// preference, the files end in 1.
AlbumData Album(const char* name, List<Text> songs, List<Text> genres = List<Text>::New()) {
    return AlbumData(Text(name), Text("01.03.2024"), std::move(songs), std::move(genres), List<Text>::New(),
                     Text("Not released"), Text::Empty(), {0, 0, 0, 0});
}

// An album as an old or foreign file may hold it: no track lists at all.
AlbumData Bare(const char* name) {
    // The lists stay null rather than empty, and that difference survives a save and a load.
    AlbumData a;
    a.albumName = Text(name);
    return a;
}

SongReleased Single(const char* name, const char* album) {
    SongReleased r(Text(name), Text("Pop"), Text("Love"), DateTime(2024, 2, 1), 40, {10, 10, 10, 10}, 0,
                   Text("%singlestatus%"), Text("false"), Text("false"), Text::Empty(), Text::Empty(), 100, Text::Empty(),
                   1.0f, 6.0f);
    // The link to an album is a field of its own, set after construction, because the constructor
    // arguments above name no album.
    r.SingleInALB = Text(album);
    return r;
}

SongData Draft(const char* name, float prePromo) {
    // Every draft claims the album "LP" and has nonzero promotion points, so a reset to four zeros
    // can be told from an untouched record.
    return SongData(Text(name), Text("Pop"), Text("Love"), Text("LP"), prePromo, Text("false"), Text("false"),
                    Text::Empty(), Text::Empty(), 0, 0, 100, 5, {0, 0}, {0, 0, 0}, {3, 2, 1, 4}, DateTime(2024, 1, 1));
}

TEST(AlbumData, ConstructorAndFileLayout) {
    const AlbumData a = Album("First", {"A"});
    EXPECT_EQ(a.StatusChart, (Array<std::int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(a.LastPlace, (Array<std::int32_t>{-1, -1, -1, -1}));
    // This is the four-letter text, not a null reference, and it marks an album without a cover.
    EXPECT_EQ(a.CoverName, "null");
    EXPECT_EQ(a.SalesDebut, 0);
    // The date given to the constructor is the creation date, kept as text; the release date stays
    // at its minimum.
    EXPECT_EQ(a.ReleaseDate, DateTime::MinValue());
    EXPECT_EQ(a.createDate, "01.03.2024");
    EXPECT_EQ(a.PrePromoPoints, (Array<std::int32_t>{0, 0, 0, 0}));

    // The names and their order are part of the file layout, so a renamed, added or moved field
    // shows up here. Index 11 is the twelfth of 13, just before the plain field.
    const auto& names = SchemaOf(nrbf::Tag<AlbumData>{}).RecordedNames();
    ASSERT_EQ(names.size(), 13u);
    EXPECT_EQ(names.front(), "<albumName>k__BackingField");
    EXPECT_EQ(names[11], "<SalesDebut>k__BackingField");
    EXPECT_EQ(names.back(), "PrePromoPoints");  // the one plain field
}

TEST(AlbumDataManager, LoadWithoutAFileCreatesTheSlotsEmptyTable) {
    TestGame t;
    // The preference picks the slot, and its number ends the file name: 3 gives albumData3.dat.
    t.game().Prefs().SetInt("save", 3);
    auto& db = t.game().Get<AlbumDataManager>();
    EXPECT_EQ(db.Load().Length(), 0u);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "AlbumData data file not found."));
    ASSERT_TRUE(t.Exists("albumData3.dat"));
    // Decoding the file directly proves that a valid empty table was written, which an empty
    // result from Load alone would not.
    EXPECT_EQ(nrbf::DecodeArray<AlbumData>(t.ReadFile("albumData3.dat")).Length(), 0u);

    db.CreateAlbum(Text("Made"), Text("02.03.2024"), {}, {}, {}, Text("Not released"), Text::Empty(), {0, 0, 0, 0});
    ASSERT_EQ(db.Load().Length(), 1u);
    EXPECT_EQ(t.log().Count(LogLevel::Warning), 1u);  // later loads read the file
}

TEST(AlbumDataManager, AddSongFindsTheFirstExactNameAndCreatesMissingLists) {
    TestGame t;
    auto& db = t.game().Get<AlbumDataManager>();
    // One row differs only in case, one matches but has null lists, and one repeats the matching
    // name. Only the middle row may change.
    db.Save({Bare("mix"), Bare("Mix"), Album("Mix", List<Text>::New())});

    db.AddSongToAlbum(Text("Mix"), Text("A"), Text("Rap"), Text("Money"));
    db.AddSongToAlbum(Text("Mix"), Text("B"), Text("Pop"), Text("Love"));
    const auto albums = db.Load();
    // Still null: the name in lower case was not matched, and saving the other row did not turn
    // its null lists into empty ones.
    EXPECT_TRUE(albums[0].songNames.IsNull());
    EXPECT_EQ(albums[1].songNames, (List<Text>{"A", "B"}));
    EXPECT_EQ(albums[1].songGenres, (List<Text>{"Rap", "Pop"}));
    EXPECT_EQ(albums[1].songThemes, (List<Text>{"Money", "Love"}));
    EXPECT_EQ(albums[2].songNames.Count(), 0);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Track = B"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Song added to album successfully"));

    // Taken after the two successful adds, so the refused third one must leave exactly these
    // bytes.
    const auto before = t.ReadFile("albumData1.dat");
    db.AddSongToAlbum(Text("MIX"), Text("C"), Text("Pop"), Text("Love"));
    EXPECT_TRUE(t.log().Has(LogLevel::Error, "Album does not exist"));
    EXPECT_EQ(t.ReadFile("albumData1.dat"), before);
    EXPECT_FALSE(db.CheckIfAlbumExists(Text("MIX")));
    EXPECT_TRUE(db.CheckIfAlbumExists(Text("mix")));
}

TEST(AlbumDataManager, RemoveSongTakesTheFirstOccurrenceAndLeavesGenres) {
    TestGame t;
    auto& db = t.game().Get<AlbumDataManager>();
    // The title "A" appears twice, so removing it must give B, A and not just B.
    db.Save({Album("LP", {"A", "B", "A"}, {"Rap", "Pop", "Rock"}), Bare("Bare")});
    db.RemoveSongFromAlbum(Text("LP"), Text("A"));
    const auto albums = db.Load();
    EXPECT_EQ(albums[0].songNames, (List<Text>{"B", "A"}));
    // Had the genre gone with its track, "Pop" would now be first. After a removal, a song's index
    // therefore need not find its own genre.
    EXPECT_EQ(albums[0].songGenres[0], "Rap");  // still the album's genre
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Song removed from album successfully"));
}

TEST(AlbumDataManager, RemovalRefusalsWriteNothing) {
    struct Case {
        const char* album;
        const char* song;
        LogLevel level;
        const char* line;
    };
    // One row for each reason to refuse: no such album, an album whose list is null, and a title
    // that differs from the track only in case.
    for (const auto& c : {Case{"Nope", "A", LogLevel::Warning, "Album 'Nope' does not exist"},
                          Case{"Bare", "A", LogLevel::Error, "Song list is not initialized for the album"},
                          Case{"LP", "a", LogLevel::Warning, "Song 'a' is not present in the album 'LP'"}}) {
        // A new game for each case starts the log and the files afresh, which the count and the
        // file checks below rely on.
        TestGame t;
        auto& db = t.game().Get<AlbumDataManager>();
        db.Save({Album("LP", {"A"}), Bare("Bare")});
        const auto before = t.ReadFile("albumData1.dat");
        db.RemoveSongFromAlbum(Text(c.album), Text(c.song));
        EXPECT_TRUE(t.log().Has(c.level, c.line)) << c.line;

        Array<SongReleased> releases{Single(c.song, c.album)};
        db.RemoveSingleFromAlbum(Text(c.album), releases[0], releases);
        // One line from each of the two calls, so both removals refuse at the same level.
        EXPECT_EQ(t.log().Count(c.level), 2u) << c.line;
        EXPECT_EQ(t.ReadFile("albumData1.dat"), before) << c.line;
        // The refusal comes before the releases are saved, so their file is never created.
        EXPECT_FALSE(t.Exists("SongsReleased1.dat")) << c.line;
        EXPECT_EQ(releases[0].SingleInALB, c.album);
    }
}

TEST(AlbumDataManager, RemoveSingleUnlinksTheCallersReleaseAndSavesBoth) {
    TestGame t;
    auto& db = t.game().Get<AlbumDataManager>();
    db.Save({Album("LP", {"S1", "X"})});
    // Both singles are linked to the album, but only S1 is on its track list and only S1 is passed
    // for removal.
    Array<SongReleased> releases{Single("S0", "LP"), Single("S1", "LP")};
    // The release passed is an element of the array passed with it, so clearing its link also
    // changes the array that gets saved.
    db.RemoveSingleFromAlbum(Text("LP"), releases[1], releases);
    EXPECT_EQ(db.Load()[0].songNames, (List<Text>{"X"}));
    const auto saved = t.game().Get<ReleasesDatabase>().LoadSongs();
    EXPECT_EQ(saved[0].SingleInALB, "LP");
    EXPECT_EQ(saved[1].SingleInALB, "");
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Song removed from album successfully"));
}

TEST(AlbumDataManager, RemoveAlbumFreesDraftsAndOneLinkedSinglePerOtherTitle) {
    TestGame t;
    auto& drafts = t.game().Get<SongDataManager>();
    drafts.AddSong(Draft("D1", 50));
    drafts.AddSong(Draft("D2", 99));    // a viral short video keeps its mark
    // Just under 99, so this one is reset to 0 while D2 at exactly 99 keeps its value.
    drafts.AddSong(Draft("D3", 98.9f));
    // Its record names "LP" too, but the album's track list does not hold it. It stays untouched
    // because drafts are found by title in that list.
    drafts.AddSong(Draft("Elsewhere", 40));
    drafts.SaveSongsToFile();
    drafts.songsList = List<SongData>::New();  // the removal reloads them
    t.game().Get<ReleasesDatabase>().SaveSongs(
        {Single("R1", "LP"), Single("R2", "Other"), Single("R3", "LP"), Single("R4", "LP")});
    auto& db = t.game().Get<AlbumDataManager>();
    // Three titles match drafts. The other two match neither a draft nor a release by name, so
    // each frees the next release linked to "LP" in table order: R1, then R3. R4 keeps its link
    // because no title is left for it.
    db.Save({Album("Other", {"R2"}), Album("LP", {"D1", "Single A", "D2", "Single B", "D3"}), Album("LP", {"Twin"})});

    db.RemoveAlbum(Text("LP"));

    drafts.LoadSongsFromFile();
    const auto& s = drafts.songsList;
    EXPECT_EQ(s[0].PrePromo, 0);
    EXPECT_EQ(s[1].PrePromo, 99);
    EXPECT_EQ(s[2].PrePromo, 0);
    EXPECT_EQ(s[3].PrePromo, 40);
    // D2 is included: its mark of 99 stays, but its points are cleared like the others.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i].PrePromoPoints, (Array<std::int32_t>{0, 0, 0, 0})) << i;
    EXPECT_EQ(s[3].PrePromoPoints, (Array<std::int32_t>{3, 2, 1, 4}));
    EXPECT_EQ(s[0].albumStatus, "LP");  // the album screen resets that itself

    const auto releases = t.game().Get<ReleasesDatabase>().LoadSongs();
    EXPECT_EQ(releases[0].SingleInALB, "");
    EXPECT_EQ(releases[1].SingleInALB, "Other");
    EXPECT_EQ(releases[2].SingleInALB, "");
    EXPECT_EQ(releases[3].SingleInALB, "LP");

    const auto albums = db.Load();
    ASSERT_EQ(albums.Length(), 2u);
    EXPECT_EQ(albums[0].albumName, "Other");
    EXPECT_EQ(albums[1].songNames, (List<Text>{"Twin"}));  // the second of the name stays
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Album 'LP' removed successfully"));
}

TEST(AlbumDataManager, RemovingAMissingAlbumWritesNothing) {
    TestGame t;
    auto& db = t.game().Get<AlbumDataManager>();
    db.Save({Album("LP", {"A"})});
    const auto before = t.ReadFile("albumData1.dat");
    // Differs from the saved name only in case, which is enough to count as missing.
    db.RemoveAlbum(Text("lp"));
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Album 'lp' not found"));
    EXPECT_EQ(t.ReadFile("albumData1.dat"), before);
    // Nothing here saved drafts or releases, so either file could only come from the removal.
    EXPECT_FALSE(t.Exists("songsData1.dat"));
    EXPECT_FALSE(t.Exists("SongsReleased1.dat"));
}

TEST(AlbumDataManager, ClearAlwaysLeavesAnEmptyTable) {
    TestGame t;
    auto& db = t.game().Get<AlbumDataManager>();
    // With no file yet, clearing warns but still creates the empty table.
    db.ClearAllAlbums();
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Database file not found."));
    ASSERT_TRUE(t.Exists("albumData1.dat"));

    db.Save({Album("LP", {"A"})});
    db.ClearAllAlbums();
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "All albums cleared from the database."));
    // Read from the file itself, since Load would also return an empty table if the file were
    // missing.
    EXPECT_EQ(nrbf::DecodeArray<AlbumData>(t.ReadFile("albumData1.dat")).Length(), 0u);
}

TEST(AlbumDataManager, ADamagedTableLoadsEmptyAndStaysOnDisk) {
    TestGame t;
    auto& db = t.game().Get<AlbumDataManager>();
    db.Save({Album("LP", {"A"})});
    auto bytes = t.ReadFile("albumData1.dat");
    // Cutting off the last 20 bytes leaves a file that begins properly and ends too soon.
    bytes.resize(bytes.size() - 20);
    t.WriteFile("albumData1.dat", bytes);

    EXPECT_EQ(db.Load().Length(), 0u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading AlbumData data: at byte "));
    // A damaged file must not be taken for a missing one, because that path writes a new empty
    // table over it.
    EXPECT_FALSE(t.log().Has(LogLevel::Warning, "AlbumData data file not found."));
    // The manager sees an empty table here, finds no album and so writes nothing, which keeps the
    // damaged bytes on disk.
    db.RemoveSongFromAlbum(Text("LP"), Text("A"));
    EXPECT_EQ(t.ReadFile("albumData1.dat"), bytes);
}

}  // namespace
