// The video table: the record as made, loading, saving, deleting and renaming by name.
#include <gtest/gtest.h>

#include "core/VideosReleased.h"
#include "support/TestGame.h"

namespace {

VideosReleased Video(TestGame& t, const char* name, const char* status = "true") {
    // One rating is queued for the one the constructor draws, so each call leaves the script as it
    // found it.
    t.random().Float(8.0f);
    return VideosReleased(t.game().Random(), name, 1000, 50, 5, status, 2000, "FEW", "Music", DateTime(2024, 3, 1));
}

std::vector<std::string> Names(const Array<VideosReleased>& videos) {
    std::vector<std::string> out;
    for (const auto& v : videos) out.push_back(v.VideoName.ToString());
    return out;
}

using Strings = std::vector<std::string>;

TEST(VideoRecord, ANewVideoHasTheDefaultCoverNoCommentAndARatingDrawnFrom7To92) {
    TestGame t;
    // The scripted source refuses a value outside the range asked for: both ends must be allowed.
    for (float rating : {7.0f, 9.2f}) {
        t.random().Float(rating);
        const VideosReleased v(t.game().Random(), "Neon", 0, 0, 0, "false", 900, "MANY", "Custom", DateTime(2024, 5, 2));
        EXPECT_EQ(v.customRating, rating);
        EXPECT_EQ(v.CoverName, "null");
        EXPECT_EQ(v.remainder, 0.0f);
        EXPECT_EQ(v.commentIndex, (Array<std::int32_t>{-1, -1}));
        EXPECT_EQ(v.ReleaseStatus, "false");
        EXPECT_EQ(v.Budget, 900);
        EXPECT_EQ(v.ReleaseDate, DateTime(2024, 5, 2));
    }
}

TEST(VideoTable, AMissingTableReadsEmptyAndTheFirstSaveCreatesItRecordIntact) {
    TestGame t;
    auto& db = t.game().Get<VideosDatabase>();
    // A missing file logs a warning, while a damaged one logs an error; both read as an empty
    // table.
    EXPECT_EQ(db.LoadVideos().Length(), 0u);
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Videos data file not found."));

    // Cover, comment index and remainder are moved off their defaults, so a field lost in saving
    // or loading would break the comparison of whole records.
    VideosReleased v = Video(t, "Neon");
    v.CoverName = "20240301120000_7";
    v.commentIndex[0] = 2;
    v.remainder = 0.25f;
    ASSERT_TRUE(db.SaveVideos(Array<VideosReleased>{v}));
    EXPECT_TRUE(t.Exists("VideosReleased1.dat"));
    const auto back = db.LoadVideos();
    ASSERT_EQ(back.Length(), 1u);
    EXPECT_EQ(back[0], v);
}

TEST(VideoTable, ADamagedTableReadsEmptyAndADeleteDoesNotOverwriteThem) {
    TestGame t;
    auto& db = t.game().Get<VideosDatabase>();
    const std::vector<std::uint8_t> junk{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF};
    t.WriteFile("VideosReleased1.dat", junk);
    EXPECT_EQ(db.LoadVideos().Length(), 0u);
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "Error loading Videos data: "));
    // The damaged table reads as empty, so the name is not found and nothing is saved. Writing the
    // empty list back would destroy the bytes still on disk, which the last check compares.
    EXPECT_FALSE(db.DeleteVideoByName("Neon"));
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Video 'Neon' not found."));
    EXPECT_EQ(t.ReadFile("VideosReleased1.dat"), junk);

}

TEST(VideoTable, DeleteByNameRemovesOnlyTheFirstOfThatExactName) {
    TestGame t;
    auto& db = t.game().Get<VideosDatabase>();
    // The lower-case neon must survive, as the match is exact, and so must the second Neon after
    // Drift: of two equal names the first one goes.
    db.SaveVideos(Array<VideosReleased>{Video(t, "Neon"), Video(t, "neon"), Video(t, "Drift"), Video(t, "Neon")});

    EXPECT_TRUE(db.DeleteVideoByName("Neon"));
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "Video 'Neon' deleted successfully."));
    EXPECT_EQ(Names(db.LoadVideos()), (Strings{"neon", "Drift", "Neon"}));

    const auto before = t.ReadFile("VideosReleased1.dat");
    EXPECT_FALSE(db.DeleteVideoByName("Nowhere"));
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Video 'Nowhere' not found."));
    EXPECT_EQ(t.ReadFile("VideosReleased1.dat"), before);
}

TEST(VideoTable, TheSlotIsReadAtEverySave) {
    TestGame t;
    auto& db = t.game().Get<VideosDatabase>();
    db.SaveVideos(Array<VideosReleased>{Video(t, "Neon")});
    auto videos = db.LoadVideos();
    // The slot changes between the load and the save: records read from slot 1 go to slot 4,
    // because the file name follows the save preference at the moment of the call. The later load
    // reads slot 4 as well.
    t.game().Prefs().SetInt("save", 4);
    db.SaveVideos(videos);
    EXPECT_TRUE(t.Exists("VideosReleased4.dat"));
    EXPECT_EQ(Names(db.LoadVideos()), (Strings{"Neon"}));
}

TEST(VideoTable, ASongsNewTitleGoesToItsMusicVideoAndTeaserOnly) {
    TestGame t;
    auto& db = t.game().Get<VideosDatabase>();
    // Neon (Live) merely begins with the title and stays; the teaser matches by the title plus its
    // suffix and keeps that suffix. Of the two plain Neon rows the first is renamed and the second
    // stays.
    db.SaveVideos(Array<VideosReleased>{Video(t, "Neon (Live)"), Video(t, "Neon [Teaser]", "teaser"), Video(t, "Neon"),
                                        Video(t, "Neon")});
    const auto r = db.RenameSongVideos("Neon", "Afterglow");
    EXPECT_TRUE(r.video && r.teaser && r.saved);
    EXPECT_EQ(Names(db.LoadVideos()), (Strings{"Neon (Live)", "Afterglow [Teaser]", "Afterglow", "Neon"}));

    // Nothing of that title: nothing found, nothing written.
    const auto before = t.ReadFile("VideosReleased1.dat");
    const auto none = db.RenameSongVideos("Drift", "Tide");
    // With no match the save is skipped, so saved is false here without a write having failed.
    EXPECT_FALSE(none.video || none.teaser || none.saved);
    EXPECT_EQ(t.ReadFile("VideosReleased1.dat"), before);
}

}  // namespace
