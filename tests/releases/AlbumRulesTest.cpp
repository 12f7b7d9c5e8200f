// The album rules: which albums a list shows, moving tracks, the singles the add-songs panel
// offers, typed titles, the bonus's fan bands, the shuffle of the tracks and a released
// album's figures from damaged records.
#include <gtest/gtest.h>

#include <algorithm>

#include "releases/AlbumRules.h"
#include "support/AlbumPanels.h"
#include "support/Records.h"

namespace {

// Builds on the album AlbumPanels::Making returns and changes two things, the status and the
// release date. The grid sorts by this date, while the date in an album's line comes from what
// Making set.
AlbumData Released(const char* name, DateTime date) {
    AlbumData a = AlbumPanels::Making(name);
    a.releasedStatus = Text("Released");
    a.ReleaseDate = date;
    return a;
}

std::vector<std::string> Names(const std::vector<const AlbumData*>& v) {
    std::vector<std::string> out;
    for (const auto* a : v) out.push_back(a->albumName.ToString());
    return out;
}

// The six albums are stored with the two kinds mixed. "Old" and "Same day" share 5 January 2024,
// so the expected order also requires a stable sort: equal dates keep their stored order, index 1
// before index 4.
TEST(AlbumRules, ListsKeepStoredOrderAndTheGridIsNewestFirst) {
    AlbumData bare;  // an album of an old file: no track list, no status
    bare.albumName = Text("Bare");
    const Array<AlbumData> table{AlbumPanels::Making("B"), Released("Old", DateTime(2024, 1, 5)), AlbumPanels::Making("A", {"x", "y"}),
                                 Released("New", DateTime(2025, 2, 1)), Released("Same day", DateTime(2024, 1, 5)), bare};
    // The bare album appears in neither list: having no status at all does not count as being in
    // the making.
    EXPECT_EQ(Names(albums::Assembling(table)), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(Names(albums::ReleasedNewestFirst(table)), (std::vector<std::string>{"New", "Old", "Same day"}));
    EXPECT_EQ(albums::AlbumLine(table[2], "Album"), "Album • 2 tracks • 01.03.2024");
    // A missing track list counts as 0 tracks and a missing date leaves the end of the line empty.
    // The kind word is passed in by the caller and printed as it is.
    EXPECT_EQ(albums::AlbumLine(bare, "Альбом"), "Альбом • 0 tracks • ");
    // The rule must answer false, without reading through a null, for an album with no track list
    // and for no album. The third case has a list, but its two tracks are too few.
    EXPECT_FALSE(albums::CanRelease(&bare));
    EXPECT_FALSE(albums::CanRelease(nullptr));
    EXPECT_FALSE(albums::CanRelease(&table[2]));
}

// Direction 1 moves a track towards the front and -1 towards the end. Any other step, such as 2,
// is refused rather than clamped, and so is a name that is not in the list.
TEST(AlbumRules, ATrackMovesOnePlaceWithinTheList) {
    struct Case {
        const char* name;
        int direction;
        albums::Move done;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases{
        {"A", 1, albums::Move::Refused, {"A", "B", "C"}},   // the first cannot go up
        {"C", -1, albums::Move::Refused, {"A", "B", "C"}},  // nor the last down
        {"B", 1, albums::Move::Done, {"B", "A", "C"}},
        {"B", -1, albums::Move::Done, {"A", "C", "B"}},
        {"B", 2, albums::Move::Refused, {"A", "B", "C"}},
        {"Z", 1, albums::Move::Refused, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        // The move edits the album in place, so each case starts from a new one. Otherwise the
        // swap in the third case would be the starting order of the fourth.
        AlbumData a = AlbumPanels::Making("Mix", {"A", "B", "C"});
        EXPECT_EQ(albums::MoveSongUpDown(a, Text(c.name), c.direction), c.done) << c.name << c.direction;
        std::vector<std::string> names;
        for (const Text& t : a.songNames) names.push_back(t.ToString());
        EXPECT_EQ(names, c.after) << c.name << c.direction;
        EXPECT_EQ(a.songGenres.Count(), 3);  // the genres keep the order tracks were added in
    }
    AlbumData bare;
    // A missing list has its own result, so a caller can tell it from a move that is refused
    // because of the track or the direction.
    EXPECT_EQ(albums::MoveSongUpDown(bare, Text("A"), 1), albums::Move::NoList);
    // The position is counted from zero: index 1 gives "2.". Just the leading number is replaced,
    // so the dot in "Mr." stays. A label without a number in front gives no result instead of
    // gaining one.
    EXPECT_EQ(albums::Renumbered("7. Mr. Big", 1), "2. Mr. Big");
    EXPECT_EQ(albums::Renumbered("Intro", 1), std::nullopt);
}

TEST(AlbumRules, TheSinglesTabOffersFreeSinglesAndThisAlbumsNewestFirst) {
    // With the defaults a single is free: linked to no album and by this artist alone. Each row
    // below departs from that in at most one way, which is then the reason it is listed
    // differently or left out.
    auto single = [](const char* name, DateTime date, const char* linked = "", const char* collaborate = "") {
        SongReleased r = records::Released({.name = name, .date = date});
        r.SingleInALB = Text(linked);
        r.Collaborate = Text(collaborate);
        return r;
    };
    const Array<SongReleased> releases{
        single("Old free", DateTime(2024, 1, 1)),
        single("Mine", DateTime(2024, 3, 1), "Tapes"),
        single("Other album's", DateTime(2024, 4, 1), "Demos"),
        single("Guest spot", DateTime(2024, 5, 1), "", "Mira Vale"),  // another artist's song
        single("Tapes track", DateTime(2024, 6, 1)),
        single("New free", DateTime(2024, 2, 1)),
    };
    Array<SongReleased> withTrack = releases;
    withTrack[4].albumStatus = Text("Tapes");  // released with the album: no single
    std::vector<std::pair<std::string, bool>> rows;
    for (const auto& r : albums::SinglesTab(withTrack, Text("Tapes"))) rows.emplace_back(r.title.ToString(), r.inAlbum);
    // Three of six remain. The single linked to "Demos", the collaborator's song and the track
    // released with the album drop out, and the rest go by date: March, February, January. The
    // flag is true just for the single already linked to "Tapes".
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, bool>>{{"Mine", true}, {"New free", false}, {"Old free", false}}));
}

TEST(AlbumRules, TypedTitles) {
    const Array<AlbumData> table{AlbumPanels::Making("Night Drive")};
    struct Case {
        std::string title;
        albums::TitleCheck check;
    };
    // Either angle bracket makes a title invalid. A title is taken when it equals a stored one
    // exactly: other capitals or a longer title with the same beginning are accepted.
    for (const Case& c : {Case{"", albums::TitleCheck::Empty}, Case{"a<b", albums::TitleCheck::Invalid},
                          Case{"Tapes >", albums::TitleCheck::Invalid}, Case{"Night Drive", albums::TitleCheck::Taken},
                          Case{"night drive", albums::TitleCheck::Ok}, Case{"Night Drive 2", albums::TitleCheck::Ok}})
        EXPECT_EQ(albums::CheckTitle(c.title, table), c.check) << c.title;
}

TEST(AlbumRules, KindsAndBonusBandsChangeAtTheirBounds) {
    EXPECT_TRUE(albums::IsEP(8));
    EXPECT_FALSE(albums::IsEP(9));
    struct Case {
        std::int64_t fans;
        float low, high;
    };
    // The upper bound belongs to its band: 1,000,000 fans still get the first range and 1,000,001
    // the second. The pair 10,000,001 and 25,000,000 checks both ends of one band. Floats are
    // compared exactly, so the function must return these very values.
    for (const Case c : {Case{1'000'000, 0.021f, 0.031f}, Case{1'000'001, 0.015f, 0.02f}, Case{2'500'001, 0.009f, 0.014f},
                         Case{5'000'001, 0.004f, 0.008f}, Case{10'000'001, 0.003f, 0.005f}, Case{25'000'000, 0.003f, 0.005f},
                         Case{25'000'001, 0.0015f, 0.0025f}}) {
        const auto r = albums::AlbumBonusRange(c.fans);
        EXPECT_EQ(r.low, c.low) << c.fans;
        EXPECT_EQ(r.high, c.high) << c.fans;
    }
}

TEST(AlbumRules, TheShuffleIsAPermutationGivenByItsSeed) {
    const std::vector<Text> titles{"A", "B", "C", "D", "E", "F", "G", "H"};
    // Works on a copy, so each seed starts from the same order and two results can be compared
    // with each other and with the titles.
    auto shuffled = [&](std::uint64_t seed) {
        auto v = titles;
        albums::Shuffle(v, seed);
        return v;
    };
    EXPECT_EQ(shuffled(7), shuffled(7));
    // The titles are already in alphabetical order, so sorting the shuffled copy must give them
    // back exactly. A title lost or doubled by the shuffle would show here.
    auto sorted = shuffled(7);
    std::sort(sorted.begin(), sorted.end(), [](const Text& a, const Text& b) { return a.View() < b.View(); });
    EXPECT_EQ(sorted, titles);
    // Over a few seeds the order changes: a shuffle that never moves anything would pass the above.
    int moved = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) moved += shuffled(seed) != titles ? 1 : 0;
    EXPECT_EQ(moved, 5);
    // A single element has nothing to swap with and must come through unchanged.
    std::vector<Text> one{"Solo"};
    albums::Shuffle(one, 3);
    EXPECT_EQ(one, std::vector<Text>{"Solo"});
}

// Records of an old or damaged table: arrays short or missing, counts near the largest.
TEST(AlbumRules, AnAlbumsFiguresTakeWhatDamagedRecordsHaveAndNeverWrapAround) {
    const auto release = [](const char* name, std::int64_t total, Array<std::int64_t> platforms) {
        SongReleased r = records::Released({.name = name});
        r.TotalStreams = total;
        r.TotalStreamsPlat = std::move(platforms);
        return r;
    };
    // "A" is stored twice, "B" has no platform array, and the other arrays hold two, five and four
    // entries instead of a steady four. "Gone", which the album lists below, has no record at all.
    const Array<SongReleased> table{release("A", INT64_MAX - 5, Array<std::int64_t>{INT64_MAX, 7}),
                                    release("B", 10, Array<std::int64_t>(nullptr)), release("C", 10, Array<std::int64_t>{1, 2, 3, 4, 5}),
                                    release("A", 1, Array<std::int64_t>{1, 1, 1, 1})};
    const auto totals = albums::Totals(AlbumPanels::Making("X", {"A", "B", "C", "Gone"}), table);
    EXPECT_EQ(totals.streams, INT64_MAX);  // the first "A" only, then stopped at the largest count
    // Platform by platform: INT64_MAX + 1 stays at the largest count, 7 + 2 = 9, then 3 and 4 from
    // "C" alone. A short array adds what it has, "B" adds nothing, and the fifth entry of "C" is
    // ignored.
    EXPECT_EQ(totals.platforms, (std::array<std::int64_t, 4>{INT64_MAX, 9, 3, 4}));
    EXPECT_EQ(totals.tracks.size(), 3u);
    EXPECT_EQ(totals.missing, std::vector<Text>{"Gone"});
    // Two tracks with as many streams: the earlier one is the most streamed.
    EXPECT_EQ(albums::MostStreamed({totals.tracks[1], totals.tracks[2]})->SongName, "B");
    // With no tracks there is no most streamed one. The result is a null pointer, which callers
    // must check before reading a name from it.
    EXPECT_EQ(albums::MostStreamed({}), nullptr);

    AlbumData bare;  // no track list at all
    EXPECT_EQ(albums::Totals(bare, table).streams, 0);
    EXPECT_TRUE(albums::Totals(bare, table).tracks.empty());
}

}  // namespace
