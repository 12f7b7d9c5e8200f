// The artist pages' rules: top songs with their gaps, row texts, the latest release, albums
// ranked by a service's streams, the chart rows and the music videos.
#include <gtest/gtest.h>

#include "apps/ServicePageRules.h"
#include "sim/Charts.h"
#include "support/Records.h"

namespace {

using namespace service_page;

// Every date below is set against this fixed day, 1 June 2024, so what counts as out or scheduled
// never depends on the real clock.
const DateTime kToday(2024, 6, 1);

// A released song with one day's streams for each of the four services, where the index is the
// service number the rules are called with. By default it came out a month before kToday and
// carries the marker that makes it a single; any other album text makes it a track of that album.
SongReleased Song(const std::string& name, std::array<std::int64_t, 4> day = {}, DateTime date = DateTime(2024, 5, 1),
                  const std::string& album = "%singlestatus%") {
    SongReleased s = records::Released({.name = name, .date = date, .album = album});
    s.DayStreams = Array<std::int64_t>{day[0], day[1], day[2], day[3]};
    return s;
}

// An album whose release day is the given date, set after construction; the date text passed to
// the constructor stays the same for every album. Each service's chart status starts at -1, the
// value a chart row also shows when it has no status to give.
AlbumData Album(const std::string& name, std::vector<std::string> tracks, DateTime date, const std::string& status = "Released") {
    List<Text> names = List<Text>::New();
    for (const auto& t : tracks) names.Add(Text(t));
    AlbumData a(Text(name), Text("01.01.2024"), names, List<Text>::New(), List<Text>::New(), Text(status), Text::Empty(), {0, 0, 0});
    a.ReleaseDate = date;
    a.CoverName = Text("null");
    a.StatusChart = Array<std::int32_t>{-1, -1, -1, -1};
    return a;
}

// TopSongs returns a null pointer for a gap, written here as a dash, so that an expected list
// checks the position of the gaps as well as the order of the songs.
std::vector<std::string> Names(const std::vector<const SongReleased*>& v) {
    std::vector<std::string> out;
    for (const auto* s : v) out.push_back(s ? s->SongName.ToString() : "—");
    return out;
}

TEST(ServicePageRules, TopSongsRankByTheServiceAndLeaveGapsForScheduledSongsAndShortTables) {
    // On service 1 the streams are B 7, Soon 3, C 2 and A 1. Soon is due in a week, so it still
    // takes second place but leaves it blank, and C stays third instead of moving up.
    const Array<SongReleased> songs{Song("A", {9, 1, 5, 0}), Song("B", {1, 7, 5, 0}), Song("Soon", {0, 3, 0, 0}, kToday.AddDays(7)),
                                    Song("C", {5, 2, 8, 0})};
    EXPECT_EQ(Names(TopSongs(songs, 1, 12, kToday)),
              (std::vector<std::string>{"B", "—", "C", "A", "—", "—", "—", "—", "—", "—", "—", "—"}));
    // Equal streams keep table order; today's release is out.
    EXPECT_EQ(Names(TopSongs(songs, 3, 5, kToday)), (std::vector<std::string>{"A", "B", "—", "C", "—"}));
    // A table that is empty or null gives an empty list, not twelve gaps; padding happens only
    // when there is at least one song.
    EXPECT_TRUE(TopSongs(Array<SongReleased>{}, 1, 12, kToday).empty());
    EXPECT_TRUE(TopSongs(Array<SongReleased>(), 1, 12, kToday).empty());
    // A record without its per-platform figures ranks as 0.
    SongReleased bare = Song("Bare");
    bare.DayStreams = Array<std::int64_t>{};
    EXPECT_EQ(Names(TopSongs(Array<SongReleased>{bare, Song("D", {0, 0, 1, 0})}, 2, 2, kToday)), (std::vector<std::string>{"D", "Bare"}));
}

TEST(ServicePageRules, RowTextsNameTheFeatsAndPutTheLeadArtistFirstOnACollaboration) {
    // In the last case Collaborate names the same artist as Feat1: that artist leads, and the
    // player moves into the title's "ft." and to second place in the artists.
    struct Case {
        std::string feat1, feat2, collaborate, title, artists, lead;
    } cases[] = {
        {"", "", "", "Song", "Me", "Me"},
        {"Ana", "", "", "Song (ft. Ana)", "Me, Ana", "Me"},
        {"Ana", "Bo", "", "Song (ft. Ana, Bo)", "Me, Ana, Bo", "Me"},
        {"Lead", "", "Lead", "Song (ft. Me)", "Lead, Me", "Lead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SongReleased s = Song("Song");
        s.Feat1 = Text(c.feat1);
        s.Feat2 = Text(c.feat2);
        s.Collaborate = Text(c.collaborate);
        EXPECT_EQ(FeatTitle(s, "Me"), c.title);
        EXPECT_EQ(Artists(s, "Me"), c.artists);
        EXPECT_EQ(LeadArtist(s, "Me"), c.lead);
    }
    EXPECT_EQ(TrackSubtitle(Song("Intro", {}, DateTime(2023, 4, 2), "Night Drive"), "Single"), "Intro - Night Drive • 2023");
    EXPECT_EQ(TrackSubtitle(Song("Lone"), "Single"), "Lone - Single • 2024");
    // The EP limit lies between these two lines: eight tracks still make an EP, nine make an
    // album.
    EXPECT_EQ(AlbumYearSubtitle(Album("EP", std::vector<std::string>(8, "t"), kToday), "Album"), "2024 • EP");
    EXPECT_EQ(AlbumYearSubtitle(Album("LP", std::vector<std::string>(9, "t"), kToday), "Album"), "2024 • Album");
}

TEST(ServicePageRules, TheLatestReleaseIsTheNewestOfWhatIsOut) {
    const DateTime lastWeek = kToday.AddDays(-7), nextWeek = kToday.AddDays(7);
    // Flattens the candidates to "name kind" in the order returned. There is at most one single
    // and one album, each the newest of its kind that is out, with the newer of the two first.
    const auto latest = [](std::vector<SongReleased> s, std::vector<AlbumData> a) {
        std::vector<std::string> out;
        const Array<SongReleased> songs(std::move(s));
        const Array<AlbumData> albums(std::move(a));
        for (const Release& r : LatestCandidates(songs, albums, kToday))
            out.push_back(r.name.ToString() + (r.single ? " single" : " album"));
        return out;
    };
    // A newer single still scheduled leaves the older single in the choice.
    EXPECT_EQ(latest({Song("Old", {}, lastWeek), Song("Next", {}, nextWeek)}, {}), (std::vector<std::string>{"Old single"}));
    // Out is two days old and Old seven, so the album leads.
    EXPECT_EQ(latest({Song("Old", {}, lastWeek), Song("Next", {}, nextWeek)}, {Album("Out", {"x"}, kToday.AddDays(-2))}),
              (std::vector<std::string>{"Out album", "Old single"}));
    // The same for albums; unreleased albums and album tracks never count.
    EXPECT_EQ(latest({Song("Track", {}, kToday, "Out")},
                     {Album("Out", {"x"}, lastWeek), Album("Later", {"y"}, nextWeek), Album("Draft", {"z"}, kToday, "Not released")}),
              (std::vector<std::string>{"Out album"}));
    // One day for both: the single first.
    EXPECT_EQ(latest({Song("S", {}, kToday)}, {Album("A", {"x"}, kToday)}), (std::vector<std::string>{"S single", "A album"}));
    // Equal dates among singles: the first in the table.
    EXPECT_EQ(latest({Song("First", {}, lastWeek), Song("Second", {}, lastWeek)}, {}), (std::vector<std::string>{"First single"}));
    EXPECT_TRUE(latest({Song("Next", {}, nextWeek)}, {}).empty());

    EXPECT_EQ(ReleaseSubtitle({true, Text("S"), kToday, Text("null"), false}, "Single", "Album"), "2024 • Single");
    // The last field marks an EP and replaces the album word passed in.
    EXPECT_EQ(ReleaseSubtitle({false, Text("A"), kToday, Text("null"), true}, "Single", "Album"), "2024 • EP");
    EXPECT_EQ(ReleaseSubtitle({false, Text("A"), kToday, Text("null"), false}, "Single", "Album"), "2024 • Album");
}

TEST(ServicePageRules, AlbumsRankByTheirTracksStreamsOfTheServiceSkippingMissingTracks) {
    // The first released song of a name counts; a track with no record counts nothing.
    const Array<SongReleased> songs{Song("a", {0, 0, 10, 0}), Song("b", {0, 0, 3, 0}), Song("a", {0, 0, 500, 0})};
    // 10 from the first "a" plus 3 from "b" makes 13; the second "a" with 500 is not reached, and
    // "gone" adds 0.
    EXPECT_EQ(AlbumStreams(Album("X", {"a", "b", "gone"}, kToday), songs, 2), 13);
    EXPECT_EQ(AlbumStreams(Album("X", {"a", "b"}, kToday), songs, 0), 0);
    const Array<SongReleased> huge{Song("h", {0, 0, INT64_MAX, 0}), Song("i", {0, 0, 5, 0})};
    // The sum stops at the largest 64-bit value; a plain signed addition of 5 more would overflow.
    EXPECT_EQ(AlbumStreams(Album("H", {"h", "i"}, kToday), huge, 2), INT64_MAX);

    // Twelve albums out, one scheduled and one unreleased: the twelve, most streamed first.
    std::vector<SongReleased> tracks;
    std::vector<AlbumData> albums;
    // Albums 1, 3 and 8 tie on 5 streams and must come out in that order, which here is both table
    // order and newest first.
    const std::int64_t streams[12] = {5, 90, 5, 40, 0, 70, 12, 5, 33, 81, 2, 60};
    for (int i = 0; i < 12; ++i) {
        const std::string n = "Album " + std::to_string(i + 1);
        tracks.push_back(Song(n + " t", {streams[i], 0, streams[i], 0}, kToday, n));
        albums.push_back(Album(n, {n + " t"}, kToday.AddDays(-i)));
    }
    // Soon and Draft both list the track with 90 streams, so either would rank at the top if its
    // date or status were ignored.
    albums.push_back(Album("Soon", {"Album 2 t"}, kToday.AddDays(1)));
    albums.push_back(Album("Draft", {"Album 2 t"}, kToday, "Not released"));
    // The ranking hands back pointers, so both tables are named and outlive the loop that reads
    // them.
    const Array<AlbumData> albumTable(albums);
    const Array<SongReleased> trackTable(tracks);
    std::vector<std::string> order;
    for (const AlbumData* a : TopAlbums(albumTable, trackTable, 2, kToday)) order.push_back(a->albumName.ToString());
    EXPECT_EQ(order, (std::vector<std::string>{"Album 2", "Album 10", "Album 6", "Album 12", "Album 4", "Album 9", "Album 7", "Album 1",
                                               "Album 3", "Album 8", "Album 11", "Album 5"}));
}

TEST(ServicePageRules, ChartRowsKeepTheirPlacesAndAPlaceWithoutItsRecordShowsADash) {
    ChartArrays chart;
    // Rows must exist before they are written by index. Index 2 is place 3 and index 99 is place
    // 100; rows left without a name give no chart row.
    chart.EnsureRows(100);
    chart.NameChart[2] = Text("Hit");
    chart.NameArtist[2] = Text(", Ana");
    chart.NameChart[16] = Text("Gone");
    chart.NameChart[41] = Text("Guest");
    chart.NameChart[99] = Text("Last");
    chart.NameChartALB[0] = Text("Night Drive");
    // The album record names no guest, so the "Me, Bo" expected below comes from this text, stored
    // with its leading comma and appended to the player's name.
    chart.NameArtistALB[0] = Text(", Bo");
    chart.NameChartALB[4] = Text("Lost Album");
    SongReleased hit = Song("Hit");
    hit.Feat1 = Text("Ana");
    // One status per service: the chart is read for service 1, so the row shows 3.
    hit.StatusChart = Array<std::int32_t>{0, 3, 1, 2};
    hit.CoverName = Text("cover1");
    SongReleased guest = Song("Guest");
    guest.Feat1 = Text("Lead");
    guest.Collaborate = Text("Lead");
    SongReleased last = Song("Last");
    last.StatusChart = Array<std::int32_t>{};  // an old record without the figures
    const Array<SongReleased> songs{hit, guest, last};

    const auto rows = SongChart(chart, 100, songs, 1, "Me");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].place, 3);
    EXPECT_EQ(rows[0].artists, "Me, Ana");
    EXPECT_EQ(rows[0].status, 3);
    EXPECT_EQ(rows[0].cover, "cover1");
    EXPECT_EQ(rows[1].place, 17);
    EXPECT_EQ(rows[1].name, "Gone");
    // With no record to read, the row keeps its place and name but falls back to a dash, status -1
    // and the cover "null".
    EXPECT_EQ(rows[1].artists, "—");
    EXPECT_EQ(rows[1].status, -1);
    EXPECT_EQ(rows[1].cover, "null");
    EXPECT_EQ(rows[2].artists, "Lead, Me");
    EXPECT_EQ(rows[3].place, 100);
    EXPECT_EQ(rows[3].status, -1);
    // The main page's 50 rows stop short of the rest.
    EXPECT_EQ(SongChart(chart, 50, songs, 0, "Me").size(), 3u);

    AlbumData album = Album("Night Drive", {"x"}, kToday);
    album.StatusChart = Array<std::int32_t>{0, 0, 0, 2};
    const auto albumRows = AlbumChart(chart, 100, Array<AlbumData>{album}, 3, "Me");
    ASSERT_EQ(albumRows.size(), 2u);
    EXPECT_EQ(albumRows[0].artists, "Me, Bo");
    EXPECT_EQ(albumRows[0].status, 2);
    EXPECT_EQ(albumRows[1].place, 5);
    EXPECT_EQ(albumRows[1].artists, "—");
    // A chart never saved has no places.
    EXPECT_TRUE(SongChart(ChartArrays{}, 100, songs, 1, "Me").empty());
}

TEST(ServicePageRules, MusicVideosAreTheReleasedOnesByTheLastDaysViews) {
    const auto video = [](const char* name, const char* status, const char* type, std::int64_t day) {
        VideosReleased v;
        v.VideoName = Text(name);
        v.ReleaseStatus = Text(status);
        v.TypeVideo = Text(type);
        v.DayViews = day;
        return v;
    };
    // Made, Teaser and Vlog each have more views than Top, so a missing status or type check would
    // put them first. Low and Tie are equal on 5 and keep table order.
    const Array<VideosReleased> videos{video("Low", "true", "Music", 5),         video("Made", "false", "Music", 900),
                                       video("Teaser", "teaser", "Music", 800), video("Vlog", "true", "Custom", 700),
                                       video("Top", "true", "Music", 50),        video("Tie", "true", "Music", 5)};
    std::vector<std::string> names;
    for (const auto* v : MusicVideos(videos)) names.push_back(v->VideoName.ToString());
    EXPECT_EQ(names, (std::vector<std::string>{"Top", "Low", "Tie"}));
    EXPECT_TRUE(MusicVideos(Array<VideosReleased>()).empty());
}

}  // namespace
