// Career milestones: sales certifications (the monthly check and its screen), the year-end
// music awards (the judging and the ceremony's reveal) and the artist's wiki page.
#include <gtest/gtest.h>

#include <functional>

#include "career/AwardsData.h"
#include "career/AwardsManager.h"
#include "career/MusicAwardsManager.h"
#include "career/ProductsData.h"
#include "career/WikiDB.h"
#include "career/WikiManager.h"
#include "core/AlbumDataManager.h"
#include "core/AudienceTables.h"
#include "core/DayState.h"
#include "core/LabelDatabase.h"
#include "core/NotificationData.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/ScenesController.h"
#include "core/SongNameIndex.h"
#include "core/Today.h"
#include "core/Wallet.h"
#include "platform/Random.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// The name is the key that ties a song to an album's track list and to its award record, so
// reusing a name in a later check means the same record.
SongReleased Sold(const std::string& name, std::int64_t sales, const std::string& feat1 = "", const std::string& feat2 = "") {
    SongReleased s = records::Released({.name = name, .feat1 = feat1, .feat2 = feat2});
    s.sales = sales;
    return s;
}

// The status decides whether the album counts: "Not released" keeps it out of both certifications
// and the wiki's totals. Tracks are held by name only and need not have a matching release.
AlbumData Album(const std::string& name, std::vector<std::string> tracks, const std::string& status = "Released") {
    List<Text> names = List<Text>::New();
    for (const auto& t : tracks) names.Add(Text(t));
    return AlbumData(Text(name), Text("2024-01-01"), names, List<Text>::New(), List<Text>::New(), Text(status), Text::Empty(),
                     Array<std::int32_t>{0, 0, 0});
}

// The check as the day runs it on a month's first day, over these releases.
void Check(Game& g, std::vector<SongReleased> songs) {
    g.Get<DayState>().LoadedSongs = Array<SongReleased>(std::move(songs));
    // The index is built from the array just stored, so the assignment has to come first, and it
    // has to outlive the call that takes its address.
    const SongNameIndex index(g.Get<DayState>().LoadedSongs);
    AwardsManager::UpdateAwards(g, &index);
}

// Keeps the stored order, because the tests also assert which notice comes first.
std::vector<std::string> Notices(Game& g) {
    std::vector<std::string> out;
    for (const auto& n : g.Get<NotificationDatabase>().Load()) out.push_back(n.TextNotification.ToString());
    return out;
}

// Name and type are both needed, since a song (0) and an album (1) may share a name. A record
// holds gold, the platinum count and diamond; an empty result therefore means there is no record,
// not one without awards.
std::vector<std::int32_t> AwardOf(Game& g, const std::string& name, std::int32_t type = 0) {
    for (const auto& a : g.Get<AwardsDB>().Load())
        if (a.SongName == name && a.Type == type) return a.Award.ToVector();
    return {};
}

}  // namespace

// ---------------------------------------------------------------- certifications

TEST(Certifications, SalesEdgesForANewRecordAndForUpgrades) {
    struct Case {
        std::int64_t sales;
        std::vector<std::int32_t> award;  // empty: no record
        std::string notice;               // "" none
    };
    // For a new record gold and the first platinum need sales strictly above the edge: 1,000,000
    // is still gold and 1,000,001 is 1x platinum. Diamond already comes at 10,000,000 exactly. The
    // platinum count is in whole millions and stays at 9 from there on, so 12,000,000 reads 9 and
    // a diamond.
    const Case fresh[] = {{500000, {}, ""},
                          {500001, {1, 0, 0}, "Song - GOLD"},
                          {999999, {1, 0, 0}, "Song - GOLD"},
                          {1000000, {1, 0, 0}, "Song - GOLD"},
                          {1000001, {1, 1, 0}, "Song - 1x PLATINUM"},
                          {9999999, {1, 9, 0}, "Song - 9x PLATINUM"},
                          {10000000, {1, 9, 1}, "Song - DIAMOND"},
                          {12000000, {1, 9, 1}, "Song - DIAMOND"}};
    for (const Case& c : fresh) {
        SCOPED_TRACE(c.sales);
        // A new game for each row keeps the award table empty, so every row takes the path of a
        // new record and not that of an upgrade.
        TestGame t;
        Check(t.game(), {Sold("Song", c.sales)});
        EXPECT_EQ(AwardOf(t.game(), "Song"), c.award);
        EXPECT_EQ(Notices(t.game()), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    }

    // One record selling on, month after month.
    TestGame t;
    Game& g = t.game();
    // An upgrade is announced when the platinum count rises. From 3,500,000 to 3,900,000 it stays
    // 3 and nothing is sent; 4,000,000 exactly makes it 4, although a new record would need more
    // than 1,000,000 for its first platinum.
    const Case months[] = {{600000, {1, 0, 0}, "Song - GOLD"},
                           {3500000, {1, 3, 0}, "Song - 3x PLATINUM"},
                           {3900000, {1, 3, 0}, ""},
                           {4000000, {1, 4, 0}, "Song - 4x PLATINUM"},
                           {9500000, {1, 9, 0}, "Song - 9x PLATINUM"},
                           {10000000, {1, 9, 0}, ""},   // diamond only past 10,000,000 on an upgrade
                           {10000001, {1, 9, 1}, ""}};  // and without a notice
    for (const Case& c : months) {
        SCOPED_TRACE(c.sales);
        // Only the notices are emptied, so each month sees just its own. The award table must
        // stay, as the next check upgrades the record found there.
        g.Get<NotificationDatabase>().Save(Array<NotificationData>(std::vector<NotificationData>{}));
        Check(g, {Sold("Song", c.sales)});
        EXPECT_EQ(AwardOf(g, "Song"), c.award);
        EXPECT_EQ(Notices(g), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    }
    // Seven checks of one song leave one record: upgrades rewrite it instead of adding rows.
    EXPECT_EQ(g.Get<AwardsDB>().Load().Length(), 1u);
}

TEST(Certifications, AlbumsSumTheirTracksAndAreNotifiedAfterTheSongs) {
    TestGame t;
    Game& g = t.game();
    SetToday(g, DateTime(2024, 3, 1));
    // Twin reaches gold by its sum, 300,000 + 300,000 = 600,000, though neither track passes
    // 500,000 alone. Draft holds a track that sold 1,500,000 and still gets nothing, because it is
    // not released.
    g.Get<AlbumDataManager>().Save(Array<AlbumData>{Album("Twin", {"A", "B", "Gone"}), Album("Draft", {"Hit"}, "Not released"),
                                                    Album("Hit", {"Hit"})});
    Check(g, {Sold("A", 300000), Sold("B", 300000), Sold("Hit", 1500000, "Mia", "Leo")});

    // Songs first, then albums in table order; a track without a release adds nothing; an album
    // and a song of one name keep separate records.
    EXPECT_EQ(Notices(g), (std::vector<std::string>{"Hit - 1x PLATINUM", "Twin - GOLD", "Hit - 1x PLATINUM"}));
    const auto table = g.Get<AwardsDB>().Load();
    ASSERT_EQ(table.Length(), 3u);
    // The two featured artists are joined into one text; albums leave this field empty.
    EXPECT_EQ(table[0].Feats, "Mia, Leo");
    EXPECT_EQ(table[0].Type, 0);
    EXPECT_EQ(table[1].SongName, "Twin");
    EXPECT_EQ(table[1].Type, 1);
    EXPECT_EQ(table[1].Feats, "");
    EXPECT_EQ(AwardOf(g, "Twin", 1), (std::vector<std::int32_t>{1, 0, 0}));
    EXPECT_TRUE(AwardOf(g, "A").empty());
    EXPECT_TRUE(AwardOf(g, "Draft", 1).empty());
    const auto notes = g.Get<NotificationDatabase>().Load();
    // The notice is dated to be deleted the day after the check, which ran on March 1.
    EXPECT_EQ(notes[0].DeleteDate, DateTime(2024, 3, 2));
    EXPECT_EQ(notes[0].status, 0);
    EXPECT_TRUE(t.log().Has(LogLevel::Info, "songName Award = Gone"));
}

TEST(Certifications, AnUnreadableTableSkipsTheMonthAndKeepsTheFile) {
    TestGame t;
    Game& g = t.game();
    t.WriteFile("AwardsData1.dat", {0, 1, 2, 3, 4});
    g.Get<NotificationDatabase>().Save(Array<NotificationData>(std::vector<NotificationData>{}));
    Check(g, {Sold("Song", 2000000)});
    // Sales of 2,000,000 would have earned platinum, so the missing notice shows that the whole
    // check was skipped, not that nothing was due.
    EXPECT_TRUE(Notices(g).empty());
    // The original bytes are still in place: saving a new table over an unreadable one would lose
    // every earlier award. The damaged copy is written beside it.
    EXPECT_EQ(t.ReadFile("AwardsData1.dat"), (std::vector<std::uint8_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(t.Exists("AwardsData1.dat.damaged"));
    EXPECT_TRUE(t.log().HasContaining(LogLevel::Error, "The certification check was skipped"));
}

TEST(Certifications, TheScreenListsCountsAndTitlesInBothTabs) {
    TestGame t(5);
    Game& g = t.game();
    auto& p = g.Get<PlayerProfileDB>();
    p.Name = Text("Vera");
    p.Save();
    SongReleased covered = Sold("<b>Loud</b>", 0);
    // The cover names a picture that does not exist, and the row must still be listed. The other
    // awards have no release at all to take a cover from.
    covered.CoverName = Text("missing-photo");
    g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{covered});
    // The four singles hold 4 golds, 3 + 2 + 9 = 14 platinums and 1 diamond. The album adds one
    // gold, which makes the 5 on the phone's card, where both kinds are counted together.
    g.Get<AwardsDB>().Save(Array<AwardsData>{
        AwardsData(Text("<b>Loud</b>"), Text("Mia"), Array<std::int32_t>{1, 3, 0}, Text::Empty(), 0),
        AwardsData(Text("Duet"), Text::Empty(), Array<std::int32_t>{1, 2, 0}, Text("Leo"), 0),
        AwardsData(Text("Gone"), Text::Empty(), Array<std::int32_t>{1, 9, 1}, Text::Empty(), 0),
        AwardsData(Text(remix::Title("Night")), Text::Empty(), Array<std::int32_t>{1, 0, 0}, Text::Empty(), 0),
        AwardsData(Text("Twin"), Text::Empty(), Array<std::int32_t>{1, 0, 0}, Text("Leo"), 1)});
    ui::Ui u{g};
    UiDriver d{u};
    scenes::StartGame(u, 1);
    d.Tick(2);
    // The day's summary may lie over the phone at the start and would be in the way of the tab, so
    // it is closed first if it is there.
    if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");
    d.Press("Tab4");
    d.Tick();
    EXPECT_EQ(d.Text("CertificationsCard/Line"), "5 gold · 14 platinum · 1 diamond");
    // Entry 61 is the certifications panel. It is switched on directly, without pressing the card,
    // and given two ticks before its rows are read.
    g.Get<ScenesController::Statics>().scenesSt[61]->SetActive(true);
    d.Tick(2);

    // The platinum count is a sum; the rows run gold, platinum by count, diamond.
    EXPECT_EQ(d.Text("Certifications/GoldCount/Amount"), "4");
    EXPECT_EQ(d.Text("Certifications/PlatinumCount/Amount"), "14");
    EXPECT_EQ(d.Text("Certifications/DiamondCount/Amount"), "1");
    ui::Node& singles = d.Node("Certifications/SinglesList/Content");
    // A single gets one row for each level it reached, not one in all: 4 gold + 3 platinum + 1
    // diamond = 8.
    ASSERT_EQ(singles.ChildCount(), 8u);
    const auto Row = [&](ui::Node& list, std::size_t i, const char* part) { return list.ChildAt(i).At(part).Require<ui::Text>().PlainText(); };
    // The tags belong to the song's name and must appear as typed, not turn into bold text.
    EXPECT_EQ(Row(singles, 0, "Title"), "\"<b>Loud</b>\" by Vera (ft. Mia)");
    // When a record names another artist, a single is credited to that artist with the player as
    // the feature. An album names both as equals, with the player first.
    EXPECT_EQ(Row(singles, 1, "Title"), "\"Duet\" by Leo (ft. Vera)");
    EXPECT_EQ(Row(singles, 3, "Title"), "\"Night (Remix)\" by Vera");
    // The table holds the counts as 3, 2, 9; the screen sorts them to 2, 3, 9.
    EXPECT_EQ(Row(singles, 4, "Award"), "2x PLATINUM");
    EXPECT_EQ(Row(singles, 5, "Award"), "3x PLATINUM");
    EXPECT_EQ(Row(singles, 6, "Award"), "9x PLATINUM");
    EXPECT_EQ(Row(singles, 7, "Award"), "DIAMOND");
    EXPECT_FALSE(d.Visible("Certifications/Empty"));

    d.Press("Certifications/AlbumsTab");
    d.Tick();
    // The counts follow the open tab, so the singles' 14 platinums are gone here. They come back
    // at the press itself, without a tick.
    EXPECT_EQ(d.Text("Certifications/GoldCount/Amount"), "1");
    EXPECT_EQ(d.Text("Certifications/PlatinumCount/Amount"), "0");
    ui::Node& albums = d.Node("Certifications/AlbumsList/Content");
    ASSERT_EQ(albums.ChildCount(), 1u);
    EXPECT_EQ(Row(albums, 0, "Title"), "\"Twin\" by Vera, Leo");  // an album gone from its table: no cover
    d.Press("Certifications/SinglesTab");
    EXPECT_EQ(d.Text("Certifications/GoldCount/Amount"), "4");
}

// ---------------------------------------------------------------- the year-end awards

namespace {
// With no songs, albums or videos, only the fan count can open a category.
year_awards::Year EmptyYear(std::int64_t fans) {
    year_awards::Year y;
    y.fans = fans;
    return y;
}
// The threshold draws every ceremony makes, then the social artist's two.
void Thresholds(ScriptedRandom& r) { r.Int(500000).Float(0.8f).Float(1.0f).Int(200).Int(150); }
}  // namespace

TEST(YearAwards, JudgingByCategory) {
    {  // An empty year of at most 1,000,000 fans: nothing at all.
        ScriptedRandom r;
        // The answers are handed out in the order they are queued, so a script must follow the
        // judge's own order of draws. A draw added or moved in the judge shifts every answer after
        // it.
        Thresholds(r);
        const auto v = year_awards::Judge(r, 2025, EmptyYear(1000000), 0);
        // A result is -1 for not nominated, 0 for nominated and 1 for won.
        EXPECT_EQ(v.results, (std::array<std::int32_t, 6>{-1, -1, -1, -1, -1, -1}));
        EXPECT_EQ(v.hype, 0.0f);
        // Even an empty year uses up all five threshold draws, so later draws stay in the same
        // place whatever was released.
        EXPECT_EQ(r.Remaining(), 0u);
    }
    {  // Past 3,000,000 fans with no points, artist of the year still has a chance of 2: A = 1 wins.
        ScriptedRandom r;
        Thresholds(r);
        r.Int(50).Int(50);   // favourite artist: chance 0 - 5, nothing
        // The pair is A, then B. A is tested for the win first, so a B of 85 does not matter once
        // A = 1 has won.
        r.Int(1).Int(85);    // artist of the year
        r.Float(14.0f);
        const auto v = year_awards::Judge(r, 2025, EmptyYear(3000001), 0);
        EXPECT_EQ(v.results, (std::array<std::int32_t, 6>{1, -1, -1, -1, -1, -1}));
        // The hype gained is the last drawn number itself; the win gives no points here.
        EXPECT_EQ(v.hype, 14.0f);
        EXPECT_EQ(v.points, 0);
    }
    {  // B = 1 nominates.
        ScriptedRandom r;
        Thresholds(r);
        // A = 2 is not below the chance of 2 and no longer wins, so B = 1 decides and gives the
        // nomination.
        r.Int(50).Int(50).Int(2).Int(1).Float(8.0f);
        EXPECT_EQ(year_awards::Judge(r, 2025, EmptyYear(3000001), 0).results[0], 0);
    }
    // The music video's chance by the best score; exactly 9.5 gives none.
    const std::pair<float, std::int32_t> chances[] = {{9.5f, 0}, {9.51f, 20}, {9.61f, 30}, {9.71f, 45}, {9.81f, 65}, {9.91f, 80}};
    // The score has to pass 9.5 before there is any chance; from there it climbs in steps, 20 at
    // 9.51 up to 80 at 9.91.
    for (const auto& [score, chance] : chances) EXPECT_EQ(year_awards::VideoChance(score), chance) << score;
}

TEST(YearAwards, AnAlbumNominatedWithItsBadgeHiddenStillCountsAndAVideoAtNinePointFiveGivesNothing) {
    year_awards::Year y = EmptyYear(10);
    AlbumData album = Album("Debut", {"Clip"});
    album.ReleaseDate = DateTime(2025, 5, 1);
    // With the drawn factor the nomination needs more than 0.8 x 500,000 = 400,000, so 450,000 is
    // nominated but does not win.
    album.SalesDebut = 450000;  // above 0.8 x 500,000, not above 500,000
    y.albums = Array<AlbumData>{album};
    // The video is matched to this song by name and starts from its quality of 9.3. All three
    // releases are dated in 2025, the year being judged.
    SongReleased song = records::Released({.name = "Clip", .date = DateTime(2025, 2, 1), .quality = 9.3f});
    y.songs = Array<SongReleased>{song};
    VideosReleased video;
    video.VideoName = Text("Clip");
    video.TotalViews = 20000000;
    video.ReleaseStatus = Text("true");
    video.TypeVideo = Text("Music");
    video.Budget = 50;  // +0.1: 9.4, collected from 9.5 only
    video.ReleaseDate = DateTime(2025, 3, 1);
    y.videos = Array<VideosReleased>{video};

    ScriptedRandom r;
    // The thresholds are spelled out because the album's own two draws fall between the first
    // three and the social artist's two; the shared helper queues all five in a row.
    r.Int(500000).Float(0.8f).Float(1.0f);
    r.Int(90).Float(6.0f);  // the nomination's badge stays hidden (above 85)
    r.Int(200).Int(150);
    const auto v = year_awards::Judge(r, 2025, y, 0);
    EXPECT_EQ(v.results[year_awards::kDebutAlbum], 0);
    EXPECT_FALSE(v.badge[year_awards::kDebutAlbum]);
    // The hidden badge affects only what is shown: the nomination still brings its 4 points and
    // its 6 hype.
    EXPECT_EQ(v.points, 4);
    EXPECT_EQ(v.hype, 6.0f);
    EXPECT_EQ(v.results[year_awards::kFavouriteVideo], -1);
    EXPECT_EQ(v.favouriteSocial, 0);
    // No draw was queued for the video, and none is left over: a score of 9.4 drops out before any
    // chance is drawn.
    EXPECT_EQ(r.Remaining(), 0u);
}

namespace {
// The phone scene on the eve of a new year.
struct Eve {
    // The order of these members matters: they are built from top to bottom, the interface from
    // the game and the driver from the interface.
    TestGame t{99};
    ui::Ui u{t.game()};
    UiDriver d{u};
    explicit Eve(std::function<void(Game&)> seed = nullptr) {
        auto& p = t.game().Get<PlayerProfileDB>();
        p.Date = DateTime(2025, 12, 31);
        p.Save();
        // The seed runs before the scene starts, so what it saves is there when the phone first
        // loads.
        if (seed) seed(t.game());
        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    // Closes a summary left from the day before, since it would cover the button, then lets the
    // new day run for two ticks.
    void Day() {
        if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");
        d.Press("NextDay");
        d.Tick(2);
    }
};
}  // namespace

TEST(YearAwards, TheNextDayOpensTheCeremonyWhichRevealsAndLeavesForAFreshPhone) {
    Eve f([](Game& g) {
        auto& h = g.Get<HypeRepDatabase>();
        // Hype starts half a point below its limit, so almost any award would push it past 100.
        // Five million fans give the ceremony something to judge, but the draws are not scripted
        // here, so only the limit is asserted.
        h.HypeAmount = 99.5f;
        h.SaveData();
        auto& fans = g.Get<FansDatabase>();
        fans.FansAmount = 5000000;
        fans.SaveData();
    });
    Game& g = f.t.game();
    EXPECT_FALSE(g.Prefs().HasKey("YearAwards"));
    f.Day();
    ASSERT_TRUE(f.d.Visible("Awards"));
    EXPECT_EQ(f.d.Text("Awards/Year"), "Music Awards 2025");

    auto& button = f.d.Node("Awards/Continue").Require<ui::Button>();
    // The button stays locked while the results are revealed and unlocks between 7.2 and 7.3
    // seconds.
    f.d.Wait(7.2f);
    EXPECT_FALSE(button.Interactable());
    f.d.Wait(0.1f);
    EXPECT_TRUE(button.Interactable());
    auto& hype = g.Get<HypeRepDatabase>();
    // Loaded again so that the check reads the saved value.
    hype.Load();
    EXPECT_LE(hype.HypeAmount, 100.0f);

    f.d.Press("DaySummary/Card/Close");  // the day's summary came over the ceremony
    f.d.Press("Awards/Continue");
    f.d.Tick(2);
    // The default is the opposite of the expected value, here and after the next day, so a key
    // that was never written fails the test instead of passing by chance.
    EXPECT_EQ(g.Prefs().GetInt("NewYearAwards", 0), 1);
    EXPECT_FALSE(f.d.Visible("Awards"));
    EXPECT_TRUE(f.d.Visible("NextDay"));
    // Leaving the ceremony starts the phone again but does not run another day.
    EXPECT_EQ(Today(g), DateTime(2026, 1, 1));
    f.Day();
    EXPECT_EQ(g.Prefs().GetInt("NewYearAwards", 1), 0);  // cleared after the next day
    EXPECT_FALSE(f.d.Visible("Awards"));
}

TEST(YearAwards, AMissingYearIsJudgedAs2024AndHypeEndsAtMost100) {
    TestGame t;
    Game& g = t.game();
    auto& h = g.Get<HypeRepDatabase>();
    h.HypeAmount = 95;
    h.SaveData();
    auto& fans = g.Get<FansDatabase>();
    fans.FansAmount = 3000001;
    fans.SaveData();
    // These must be queued before the panel is switched on. After the five thresholds, favourite
    // artist gets nothing from 50 and 50; artist of the year has a chance of 2 at 3,000,001 fans,
    // so A = 1 wins. The win's hype is 21, and 95 + 21 = 116 is cut to 100.
    t.random().Int(500000).Float(0.8f).Float(1.0f).Int(200).Int(150);
    t.random().Int(50).Int(50).Int(1).Int(1).Float(21.0f);
    ui::Ui u{g};
    ui::Node& panel = u.SceneRoot().AddChild("Panel");
    panel.SetActive(false);
    MusicAwardsManager::Build(panel);
    // Built while switched off, then switched on. No tick follows, so the title, the hype and the
    // wiki's row must all be done by the time activation returns.
    panel.SetActive(true);
    EXPECT_EQ(panel.At("Awards/Year").Require<ui::Text>().GetText(), "Music Awards 2024");
    h.Load();
    EXPECT_EQ(h.HypeAmount, 100.0f);
    auto& wiki = g.Get<WikiDB>();
    wiki.Load();
    ASSERT_EQ(wiki.Awards.Count(), 1);
    EXPECT_EQ(wiki.Awards[0].Year, 2024);
    // The history keeps all six results in the judge's order, including the -1 of categories
    // without a nomination.
    EXPECT_EQ(wiki.Awards[0].Nominations.ToVector(), (std::vector<std::int32_t>{1, -1, -1, -1, -1, -1}));
}

// ---------------------------------------------------------------- the wiki page

namespace {
// The wiki page of the phone scene, over a slot the seed writes.
struct WikiPage {
    TestGame t{7};
    ui::Ui u{t.game()};
    UiDriver d{u};
    // The seed comes after the default profile and fans, so it can replace them, and before the
    // scene starts. The phone is left on the tab that leads to the wiki, with the panel itself
    // still closed.
    explicit WikiPage(std::int64_t fans, std::function<void(Game&)> seed = nullptr) {
        Game& g = t.game();
        auto& p = g.Get<PlayerProfileDB>();
        p.Name = ::Text("Vera");
        p.FullName = ::Text("Vera Nova");
        p.Country = ::Text("Norway");
        p.YearOfBirth = 2001;
        p.Age = 23;
        p.Save();
        SetFans(fans);
        if (seed) seed(g);
        scenes::StartGame(u, 1);
        d.Tick(2);
        if (d.Visible("DaySummary")) d.Press("DaySummary/Card/Close");
        d.Press("Tab4");
        d.Tick();
    }
    // Also used between two openings of the page, so it saves the new count at once.
    void SetFans(std::int64_t fans) {
        auto& f = t.game().Get<FansDatabase>();
        f.FansAmount = fans;
        f.SaveData();
    }
    ui::Node& Panel() { return *t.game().Get<ScenesController::Statics>().scenesSt[62]; }
    void Show() {
        // The page needs more than one frame: its layout is refreshed first, and the cover over it
        // is removed after that.
        Panel().SetActive(true);
        d.Tick(4);
    }
    void Hide() { Panel().SetActive(false); }
    std::string Shown(std::string_view path) { return d.Text("Wiki/" + std::string(path)); }
    // Both are checked, because a page with the lock still showing over it does not count as open.
    bool Open() { return d.Visible("Wiki/Page") && !d.Visible("Wiki/Locked"); }
};
}  // namespace

TEST(WikiPage, OpensFrom500000FansAndOnceLockedStillOpensAfterTheFansArrive) {
    WikiPage w(499999);
    w.Show();
    EXPECT_FALSE(w.Open());
    EXPECT_TRUE(w.d.Visible("Wiki/Locked"));
    // The fan count is looked at on each opening, so the panel has to be closed and shown again
    // before the new fans count.
    w.Hide();
    w.SetFans(500000);
    w.Show();
    EXPECT_TRUE(w.Open());
    EXPECT_EQ(w.Shown("Page/Content/About/StageName"), "Vera");
    EXPECT_EQ(w.Shown("Page/Content/About/Biography/Text"), "Vera (real name Vera Nova) - is a musical performer born in Norway in 2001");
    EXPECT_EQ(w.Shown("Page/Content/Personal/WikiBorn2"), "2001 (age 23)");
    EXPECT_FALSE(w.d.Visible("Wiki/Cover"));  // the layout refresh took it away
}

TEST(WikiPage, PersonalInformationCareerAndReleaseCounts) {
    WikiPage w(600000, [](Game& g) {
        // Net worth is money plus the price of what is owned: 1,000 + 1,600 + 48,000 = 50,600.
        g.Get<Wallet>().SetMoney(1000);
        auto table = ProductsDataDB::DefaultTable();
        products::Find(table, "car1")->PurchaseStatus = 1;   // 1,600
        products::Find(table, "home1")->PurchaseStatus = 1;  // 48,000
        products::Find(table, "car2")->LastStatus = 1;       // sold: not counted
        g.Get<ProductsDataDB>().Save(table);
        // Eight tracks still make an EP and nine make an album, so these two lie on either side of
        // the limit. The draft also has nine but is not counted.
        std::vector<std::string> eight(8, "t"), nine(9, "t");
        g.Get<AlbumDataManager>().Save(Array<AlbumData>{Album("EP", eight), Album("LP", nine), Album("Draft", nine, "Not released")});
        // The later song is put first, so the career's start of 2024 must come from the earliest
        // date and not from the first row. First belongs to an album, which leaves one single out
        // of two songs.
        SongReleased late = records::Released({.name = "Late", .date = DateTime(2026, 3, 1)});
        SongReleased first = records::Released({.name = "First", .date = DateTime(2024, 7, 1), .album = "LP"});
        g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>{late, first});
        // The offer stands first and must be passed over: only a signed label is shown.
        g.Get<LabelDatabase>().SaveLabels(Array<LabelData>{records::Labelled({.name = "Offered", .status = "offer"}),
                                                           records::Labelled({.name = "Blue Room"})});
    });
    w.Show();
    EXPECT_EQ(w.Shown("Page/Content/Personal/WikiNetWorth"), "$50,600");
    EXPECT_EQ(w.Shown("Page/Content/Career/WikiYearsActive"), "2024-present");
    EXPECT_EQ(w.Shown("Page/Content/Career/WikiLabel"), "Blue Room");
    EXPECT_EQ(w.Shown("Page/Content/Career/WikiAlbums"), "1");
    EXPECT_EQ(w.Shown("Page/Content/Career/WikiEPs"), "1");
    EXPECT_EQ(w.Shown("Page/Content/Career/WikiSingles"), "1");
    EXPECT_EQ(w.Shown("Page/Content/Career/WikiAllSongs"), "2");
}

TEST(WikiPage, ContractTerms) {
    const auto Row = [](std::int32_t year, const char* end) { return LabelWiki(Text("L"), 0, year, Text(end), Text("Completed"), DateTime(year, 1, 1)); };
    // A contract that ends in the year it began shows that year once, not as a range.
    EXPECT_EQ(wiki::Term(Row(2025, "2025"), "now"), "2025");
    // The stored "now" marks a contract still running, and the second argument is the word shown
    // in its place; the page itself shows "present".
    EXPECT_EQ(wiki::Term(Row(2023, "now"), "now"), "2023-now");
    EXPECT_EQ(wiki::Term(Row(2023, "2025"), "now"), "2023-2025");
    // Without a release there is no first year to start from.
    EXPECT_EQ(wiki::CareerYears(Array<SongReleased>(std::vector<SongReleased>{}), "present"), "-");
}

TEST(WikiPage, TheHistoryListsReplaceEachOtherInOneContainer) {
    WikiPage w(500000, [](Game& g) {
        auto& wiki = g.Get<WikiDB>();
        wiki.Tours.Add(TourWiki(Text("First Tour"), 12500, 2024, 3, 12));
        wiki.Tours.Add(TourWiki(Text("Second Tour"), 900, 2025, 1, 2));
        wiki.Labels.Add(LabelWiki(Text("Blue Room"), 75000, 2023, Text("now"), Text("In progress"), DateTime(2023, 2, 1)));
        wiki.Awards.Add(AwardsWiki(2025, Array<std::int32_t>{1, 0, -1, -1, -1, -1}));
        wiki.Save();
    });
    w.Show();
    // One reference serves all three tabs: the container stays and only its children change. The
    // counts 2, 1, 1 show that the old rows are removed, not piled up.
    ui::Node& list = w.d.Node("Wiki/Page/Content/History");
    ASSERT_EQ(list.ChildCount(), 2u);
    EXPECT_EQ(list.ChildAt(0).At("Profit").Require<ui::Text>().GetText(), "$12,500");
    EXPECT_EQ(list.ChildAt(1).At("Band/Stripe").Require<ui::Image>().GetColor(), ui::Color::Rgb8(255, 127, 0));

    w.d.Wheel("Wiki/Page", -30);  // down to the history
    w.d.Tick();
    w.d.Press("Wiki/Page/Content/HistoryTabs/Contracts");
    w.d.Tick();
    ASSERT_EQ(list.ChildCount(), 1u);
    EXPECT_EQ(list.ChildAt(0).At("Term").Require<ui::Text>().GetText(), "2023-present");
    EXPECT_EQ(list.ChildAt(0).At("Status").Require<ui::Text>().GetText(), "In progress");

    w.d.Press("Wiki/Page/Content/HistoryTabs/AwardsTab");
    w.d.Tick();
    ASSERT_EQ(list.ChildCount(), 1u);
    ui::Node& row = list.ChildAt(0);
    EXPECT_EQ(row.At("Name").Require<ui::Text>().GetText(), "MUSIC AWARDS 2025");
    // A win and a nomination differ only in colour here, 255, 195, 0 against the grey; no
    // nomination is told by its icon.
    EXPECT_EQ(row.At("Result0").Require<ui::Image>().GetColor(), ui::Color::Rgb8(255, 195, 0));
    EXPECT_EQ(row.At("Result1").Require<ui::Image>().GetColor(), ui::Color::Rgb8(135, 135, 135));
    EXPECT_EQ(row.At("Result2").Require<ui::Image>().AssetName(), "fa:f056");
    EXPECT_TRUE(w.t.log().Has(LogLevel::Info, "award.Nominations[0] = 1"));
}

TEST(WikiPage, ATypedBiographyIsPlainTextAndAnEmptyOneBringsBackTheGeneratedSentence) {
    WikiPage w(500000);
    w.Show();
    w.d.Press("Wiki/Page/Content/About/Biography/Edit");
    // The tags and the ampersand would show up any place that treats the typed text as markup.
    w.d.Type("Wiki/Page/Content/About/Editor/Input", "<color=red>Loud</color> & proud");
    w.d.Press("Wiki/Page/Content/About/Editor/Save");
    w.d.Tick(4);
    auto& bio = w.d.Node("Wiki/Page/Content/About/Biography/Text").Require<ui::Text>();
    EXPECT_EQ(bio.GetText(), "<color=red>Loud</color> & proud");
    // Rich text is off for a typed biography, so its tags stay visible characters.
    EXPECT_FALSE(bio.RichText());
    auto& p = w.t.game().Get<PlayerProfileDB>();
    p.Load();
    // The biography is the third description in the profile, read back from the save.
    EXPECT_EQ(p.Descs[2], "<color=red>Loud</color> & proud");

    w.d.Press("Wiki/Page/Content/About/Biography/Edit");
    w.d.Type("Wiki/Page/Content/About/Editor/Input", "");
    w.d.Press("Wiki/Page/Content/About/Editor/Save");
    EXPECT_EQ(bio.GetText(), "Vera (real name Vera Nova) - is a musical performer born in Norway in 2001");
    p.Load();
    // Saving an empty text stores null, not an empty string; that null is what brings the
    // generated sentence back.
    EXPECT_TRUE(p.Descs[2].IsNull());
}

TEST(WikiPage, AnUnreadableHistoryShowsThePageWithoutIt) {
    WikiPage w(500000, [](Game&) {});
    // Written after the phone has started but before the page opens, so it is the opening that
    // meets the damage.
    w.t.WriteFile("WikiDB1.dat", {9, 9, 9});
    w.Show();
    EXPECT_TRUE(w.Open());
    ui::Node& list = w.d.Node("Wiki/Page/Content/History");
    // The placeholder is itself a child of the list, so the count is 1 and not 0.
    ASSERT_EQ(list.ChildCount(), 1u);
    EXPECT_EQ(list.ChildAt(0).Require<ui::Text>().GetText(), "Nothing here yet");
    // A separate note tells an unreadable history from one that is merely empty, as both show the
    // same placeholder.
    EXPECT_TRUE(w.d.Visible("Wiki/Page/Content/HistoryUnreadable"));
    EXPECT_EQ(w.Shown("Page/Content/Career/WikiLabel"), "Independent");
    EXPECT_TRUE(w.t.log().HasContaining(LogLevel::Error, "wiki"));
}
