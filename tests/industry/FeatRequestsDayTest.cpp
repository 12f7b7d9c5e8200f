// Feat requests through the day: expiry of open requests, release of accepted feats on their
// day, the badge, and new requests from the roster.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/NotificationData.h"
#include "core/ReleasesDatabase.h"
#include "day/TimeManager.h"
#include "industry/FeatRequestDatabase.h"
#include "industry/FeatsFromArtists.h"
#include "industry/IndustryDay.h"
#include "platform/ui/Ui.h"
#include "releases/PreloadManager.h"
#include "support/TestGame.h"

namespace {

// A slot with the day engine, a feat badge and a catalogue list.
struct Slot {
    // `u` is built from `t.game()`, so `t` must stay declared above it. Members are built in this
    // order and destroyed in reverse, which also ends the UI before the game it was built on.
    TestGame t;
    ui::Ui u{t.game()};
    // These three pointers own nothing. They point at components inside the scene tree of `u`, are
    // filled by the constructor, and hold for as long as the slot lives.
    TimeManager* engine = nullptr;
    ui::Text* badge = nullptr;
    CatalogueList* singles = nullptr;

    Slot() {
        Game& g = t.game();
        // Held to the closing brace, so the nodes and components below are all added while it is
        // alive.
        auto scope = u.Building();
        // The second service's singles list, published as the phone scene publishes it.
        ui::Node& list = u.SceneRoot().AddChild("Singles");
        singles = &list.Add<CatalogueList>();
        singles->rowTemplate = [](ui::Node& parent, const std::string& name) -> ui::Node& {
            ui::Node& row = parent.AddChild(name);
            row.AddChild("Title").Add<ui::Text>();
            row.AddChild("Subtitle").Add<ui::Text>();
            return row;
        };
        g.Get<PreloadManager::Statics>().ContentsSt[2] = list.Ref();
        ui::Node& day = u.SceneRoot().AddChild("Day");
        engine = &day.Add<TimeManager>();
        ui::Node& b = day.AddChild("FeatsBadge");
        badge = &b.Add<ui::Text>();
        // The badge text and the component share one node, but the component still gets the text
        // through this pointer. The tests read the count back from `badge`.
        b.Add<FeatsFromArtists>().AmountFeats = badge;
    }
    Game& game() { return t.game(); }
    // The singles added to the list, in the order they came (each goes on top).
    std::vector<std::string> Catalogue() const {
        // The list holds its newest entry first, so each title goes to the front of `out`: entries
        // B, A come back as A, B. The result can then be compared directly with ReleaseNames().
        std::vector<std::string> out;
        for (const auto& e : singles->Entries()) out.insert(out.begin(), e.title.ToString());
        return out;
    }
    void Roster(std::vector<ArtistData> artists) { game().Get<ArtistsDatabase>().SaveArtists(Array<ArtistData>(std::move(artists))); }
    // Sets the figure and also saves it, so a pass that loads the listener table again finds the
    // same number.
    void Listeners(std::int64_t n) {
        auto& l = game().Get<SpotifyListenersDB>();
        l.AllListeners = n;
        l.Save();
    }
    void Requests(std::vector<FeatRequestData> r) { game().Get<FeatRequestDatabase>().SaveFeatRequests(Array<FeatRequestData>(std::move(r))); }
    std::vector<std::string> RequestNames() {
        std::vector<std::string> out;
        for (const auto& r : game().Get<FeatRequestDatabase>().LoadFeatRequests()) out.push_back(r.NameArtist.ToString());
        return out;
    }
    std::vector<std::string> ReleaseNames() {
        std::vector<std::string> out;
        for (const auto& r : game().Get<ReleasesDatabase>().LoadSongs()) out.push_back(r.SongName.ToString());
        return out;
    }
    // Sets the date by hand and runs the feat step alone, not a whole day. Days between two calls
    // are simply skipped.
    void RunDay(DateTime today) {
        engine->currentDate = today;
        industry_day::FeatRequests(engine->Context());
    }
};

// An open request has equal creation and release dates, an empty song and the cover name "null".
// The third argument is the last day on which it can still be answered.
FeatRequestData Open(const char* artist, DateTime created, DateTime lastDay) {
    return FeatRequestData(Text(artist), created, created, lastDay, Text::Empty(), 0, {0, 0, 0, 0}, 0, 0, Text("null"));
}

FeatRequestData Accepted(const char* artist, const char* song, DateTime release) {
    // With this date the last day to answer is 5 March, which is before the days these tests run.
    // An accepted feat must outlive that deadline: Cy is still in the table after 10 March. The
    // platform figures below add up to the total: 80000 + 20000 + 10000 + 10000 = 120000.
    const DateTime created(2024, 3, 1);
    return FeatRequestData(Text(artist), release, created, created.AddDays(4), Text(song), 120000, {80000, 20000, 10000, 10000},
                           0.998f, 7.5f, Text("20240301_1.jpg"));
}

TEST(FeatRequestsDay, OpenRequestsExpireAndAcceptedFeatsComeOutOnTheirDay) {
    Slot s;
    const DateTime d1(2024, 3, 10), d2(2024, 3, 11);
    s.Roster({ArtistData(Text("Ava"), 100, 60), ArtistData(Text("Bo"), 100, 60), ArtistData(Text("Cy"), 100, 60),
              ArtistData(Text("Di"), 100, 60), ArtistData(Text("Fi"), 100, 60)});
    // No listeners: nobody sends a new request, so the script stays empty.
    s.Requests({
        Open("Ava", DateTime(2024, 3, 5), d1.AddDays(-1)),      // its last day was yesterday
        Open("Bo", DateTime(2024, 3, 5), d1),                   // still answerable today
        Accepted("Cy", "Tomorrow Song", d2),                    // not before its day
        Accepted("Di", "Night Drive", d1),                      // today
        Accepted("Ed", "Missed Day", d1.AddDays(-2)),           // a day that ended early missed it; Ed left the roster
        Accepted("Fi", "", d1),                                 // accepted but without a song: nothing to release
    });

    // Six requests go in and two stay. Ava expires, Di and Ed are released, and Fi is dropped
    // although its dates are those of an accepted feat, because an empty song leaves nothing to
    // put out.
    s.RunDay(d1);
    EXPECT_EQ(s.RequestNames(), (std::vector<std::string>{"Bo", "Cy"}));
    // Releases are stored in the order of the request table, not by planned date: Ed was due two
    // days before Di but comes second.
    EXPECT_EQ(s.ReleaseNames(), (std::vector<std::string>{"Night Drive", "Missed Day"}));
    EXPECT_EQ(s.Catalogue(), (std::vector<std::string>{"Night Drive", "Missed Day"}));
    // Two requests remain but the badge shows 1, because it counts Bo, who waits for an answer,
    // and not Cy, who is already accepted.
    EXPECT_EQ(s.badge->GetText(), "1");
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "FeatRequest removed: Ava"));
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "nameArtist: Di"));
    // A missing artist gives a warning but does not stop the release, as the song is in both lists
    // above.
    EXPECT_TRUE(s.t.log().Has(LogLevel::Warning, "Feat artist not in the roster: Ed"));
    EXPECT_TRUE(s.t.log().Has(LogLevel::Warning, "Feat request without a song removed: Fi"));

    const auto songs = s.game().Get<ReleasesDatabase>().LoadSongs();
    const SongReleased& single = songs[0];
    // Genre and theme are not part of the request, and no random draw is made in this test, so
    // they must come out the same on each run.
    EXPECT_EQ(single.Genre, "Blues");
    EXPECT_EQ(single.Theme, "Crime");
    EXPECT_EQ(single.ReleaseDate, d1);
    EXPECT_EQ(single.AllStreams, 120000);
    // The platform figures are copied from the request, and its song total becomes AllStreams,
    // while TotalStreams starts at zero.
    EXPECT_EQ(single.Streams, (Array<std::int64_t>{80000, 20000, 10000, 10000}));
    EXPECT_EQ(single.TotalStreams, 0);
    EXPECT_EQ(single.albumStatus, "%singlestatus%");
    EXPECT_EQ(single.Remixed, "Remixed");
    EXPECT_EQ(single.VideoStatus, "true");
    EXPECT_EQ(single.Feat1, "Di");
    EXPECT_EQ(single.Feat2, "");
    EXPECT_EQ(single.Collaborate, "Di");
    EXPECT_EQ(single.YourShare, 30);
    EXPECT_EQ(single.CoverName, "20240301_1.jpg");
    EXPECT_FLOAT_EQ(single.ListnsUnbaff, 0.998f);
    EXPECT_FLOAT_EQ(single.SongOVR, 7.5f);
    EXPECT_EQ(songs[1].Feat1, "Ed");
    // The late song carries the day it really came out, 10 March, and not the planned 8 March.
    EXPECT_EQ(songs[1].ReleaseDate, d1);

    // Bo's last day was d1, so he expires now, and Cy's song is due. Both leave, by different
    // ways, and the table ends empty.
    s.RunDay(d2);
    EXPECT_TRUE(s.RequestNames().empty());
    EXPECT_EQ(s.ReleaseNames(), (std::vector<std::string>{"Night Drive", "Missed Day", "Tomorrow Song"}));
    EXPECT_EQ(s.badge->GetText(), "0");
    // Without listeners the fee limit is 0 and the roster's fees of 100 are not below it, so no
    // artist is drawn for on either day.
    EXPECT_EQ(s.t.random().Drawn(), 0u);
}

TEST(FeatRequestsDay, ReleasingTakesOnlyASongThatIsSafelyStored) {
    Slot s;
    Game& g = s.game();
    const DateTime today(2024, 3, 10);
    s.Roster({ArtistData(Text("Mira"), 100, 60)});
    // Three fields are spoiled so the release has to repair them: a negative total becomes 0, the
    // three absent platforms are filled with 0, and a null cover name becomes the text "null".
    auto damaged = Accepted("Mira", "Short Row", today);
    damaged.StreamsSong = -5;
    damaged.Streams = Array<std::int64_t>{5000};  // fewer platforms than the release pass reads
    damaged.CoverName = Text();
    s.Requests({damaged, Open("Noa", today, today)});

    // Nothing happens for an artist without a request, or for a request without a song.
    EXPECT_FALSE(FeatsFromArtists::ReleaseFeat(g, Text("Nobody"), today));
    EXPECT_FALSE(FeatsFromArtists::ReleaseFeat(g, Text("Noa"), today));
    // Both refusals come before anything is written, so not even an empty release table appears.
    EXPECT_FALSE(s.t.Exists("SongsReleased1.dat"));

    // A release table that cannot be written keeps the request for another try.
    std::filesystem::create_directory(s.t.dir() / "SongsReleased1.dat.tmp");
    // The folder blocks the release table alone; the request table could still be written. The
    // request and the empty catalogue therefore show the order: store the song first, then remove
    // the request and list the single. The other way round, a failed write would lose the feat.
    EXPECT_FALSE(FeatsFromArtists::ReleaseFeat(g, Text("Mira"), today));
    EXPECT_EQ(s.RequestNames(), (std::vector<std::string>{"Mira", "Noa"}));
    EXPECT_TRUE(s.Catalogue().empty());
    std::filesystem::remove(s.t.dir() / "SongsReleased1.dat.tmp");

    // With the folder gone the same call succeeds, and Mira's request leaves while Noa's stays.
    EXPECT_TRUE(FeatsFromArtists::ReleaseFeat(g, Text("Mira"), today));
    EXPECT_EQ(s.RequestNames(), (std::vector<std::string>{"Noa"}));
    const auto songs = g.Get<ReleasesDatabase>().LoadSongs();
    ASSERT_EQ(songs.Length(), 1u);
    EXPECT_EQ(songs[0].Streams, (Array<std::int64_t>{5000, 0, 0, 0}));
    EXPECT_EQ(songs[0].AllStreams, 0);
    EXPECT_EQ(songs[0].CoverName, "null");
}

TEST(FeatRequestsDay, TheRosterAsksByFriendshipAndFee) {
    // 600 listeners: fees below ceil(600 / 60) = 10 qualify; the draw is 1..240.
    struct Case {
        float friendship;
        std::int64_t fee;
        std::int64_t listeners;
        std::optional<int> draw;  // none: the artist must not even be drawn for
        bool asks;
    };
    // The highest draw that still asks depends on friendship: none below 50, 1 from 50, 2 from 75,
    // 3 from 90, 4 from 95 to 100, and back to 1 at 101. The pairs sit on both sides of these
    // edges. A fee of 0 is still drawn for, a fee of -1 is not, and with no listeners the limit is
    // 0, so even a free artist fails.
    const Case cases[] = {
        {49.9f, 0, 600, 1, false}, {50, 9, 600, 1, true},   {50, 9, 600, 2, false},  {74.9f, 9, 600, 2, false},
        {75, 9, 600, 2, true},     {89.9f, 9, 600, 3, false}, {90, 9, 600, 3, true},   {94.9f, 9, 600, 4, false},
        {95, 9, 600, 4, true},     {100, 9, 600, 4, true},    {100, 9, 600, 5, false}, {101, 9, 600, 1, true},
        {101, 9, 600, 2, false},   {100, 10, 600, {}, false}, {100, 0, 0, {}, false},  {100, -1, 600, {}, false},
    };
    for (const auto& c : cases) {
        Slot s;
        ArtistData artist(Text("Mira"), c.fee, 0);
        artist.friendship = c.friendship;
        s.Roster({artist});
        s.Listeners(c.listeners);
        // The first draw decides whether the artist asks. The second, taken only after a yes, is
        // the number of days the request stays open.
        if (c.draw) s.t.random().Int(*c.draw);
        if (c.asks) s.t.random().Int(7);
        FeatsFromArtists::filtrationArtists(s.game(), DateTime(2024, 3, 10));
        const std::string label = std::to_string(c.friendship) + " fee " + std::to_string(c.fee);
        EXPECT_EQ(s.RequestNames().size(), c.asks ? 1u : 0u) << label;
        // Proves that the scripted draws were really used. Without it, a refusal before the draw
        // would look the same as a refusal by the draw.
        EXPECT_EQ(s.t.random().Remaining(), 0u) << label;
    }
}

TEST(FeatRequestsDay, ANewRequestIsOpenWithItsNoticeAndOneArtistAsksOnce) {
    Slot s;
    Game& g = s.game();
    const DateTime today(2024, 3, 10);
    s.Roster({ArtistData(Text("Mira"), 9, 100), ArtistData(Text("Jo"), 9, 100)});
    s.Listeners(600);
    s.Requests({Open("Jo", today, today.AddDays(3))});
    // The script follows roster order. Jo's draw of 1 is within his limit of 4, but no days are
    // drawn for him, so the check for an existing request comes between the two draws.
    s.t.random().Int(4).Int(3).Int(1);  // Mira asks and has 3 days; Jo passes the draw but already asked
    FeatsFromArtists::filtrationArtists(g, today);
    EXPECT_EQ(s.t.random().Remaining(), 0u);

    const auto requests = g.Get<FeatRequestDatabase>().LoadFeatRequests();
    ASSERT_EQ(requests.Length(), 2u);
    // New requests are added at the end, after Jo's row.
    const FeatRequestData& r = requests[1];
    EXPECT_EQ(r.NameArtist, "Mira");
    EXPECT_EQ(r.CreateDate, today);
    EXPECT_EQ(r.ReleaseDate, today);
    EXPECT_EQ(r.DeleteDate, today.AddDays(3));
    EXPECT_EQ(r.NameSong, "");
    EXPECT_EQ(r.StreamsSong, 0);
    EXPECT_EQ(r.Streams, (Array<std::int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(r.CoverName, "null");
    EXPECT_EQ(s.badge->GetText(), "2");

    const auto notices = g.Get<NotificationDatabase>().Load();
    ASSERT_EQ(notices.Length(), 1u);
    // The notice ends the day after it was sent, whatever the request's own time: here 11 March
    // against 13 March.
    EXPECT_EQ(notices[0], NotificationData(Text("Feat request from Mira"), today.AddDays(1), 0));
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "TEXT: Feat request from Mira / DeleteDate: 11.03.2024"));
    EXPECT_TRUE(s.t.log().Has(LogLevel::Info, "FEAT ARTIST: Mira"));

    // The new request is open: answerable through its last day, gone the day after.
    s.Listeners(0);
    // The listener figure is now 0, so these two days make no draws; the script is already used
    // up. Both requests have 13 March as their last day.
    s.RunDay(today.AddDays(3));
    EXPECT_EQ(s.RequestNames(), (std::vector<std::string>{"Jo", "Mira"}));
    s.RunDay(today.AddDays(4));
    EXPECT_TRUE(s.RequestNames().empty());
}

TEST(FeatRequestsDay, UnreadableTablesLeaveTheDayGoing) {
    Slot s;
    const DateTime today(2024, 3, 10);
    s.Roster({ArtistData(Text("Mira"), 9, 100)});
    s.t.WriteFile("FeatRequestData1.dat", {0x00, 0x01, 0x02});
    s.t.WriteFile("SpotifyListenerData1.dat", {0x00, 0x01, 0x02});
    // Returning from this call is itself a check: a load error must be logged and not thrown out
    // of the day. Mira's fee of 9 would qualify with 600 listeners, so the lack of draws comes
    // from the unreadable figure.
    s.RunDay(today);  // no draw happens without a listener figure
    EXPECT_TRUE(s.t.log().HasContaining(LogLevel::Error, "Error loading FeatRequest data: "));
    EXPECT_TRUE(s.t.log().HasContaining(LogLevel::Error, "Error loading listener data: "));
    EXPECT_TRUE(s.t.log().HasContaining(LogLevel::Warning, "The damaged table FeatRequestData1.dat was kept as"));
    EXPECT_EQ(s.t.random().Drawn(), 0u);
}

}  // namespace
