// The video channel: its rules worked out by hand (ages, compact counts, the budget bonus,
// the viewers' reaction in single precision), and the app as a player uses it from the
// phone's home screen — the lists and their pages, the header and the statistics, the tabs,
// a video's page with its kept comment and its preview change.
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/ChannelRules.h"
#include "apps/YoutubeDetail.h"
#include "apps/YoutubeManager.h"
#include "core/AudienceTables.h"
#include "core/CompactCount.h"
#include "core/GalleryManager.h"
#include "core/HandOver.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/VideosReleased.h"
#include "platform/ImageCodec.h"
#include "platform/ui/Ui.h"
#include "platform/ui/VirtualList.h"
#include "shell/Scenes.h"
#include "support/HeldPicker.h"
#include "support/Records.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// ---------------------------------------------------------------- the rules

channel::Words English() {
    // Takes the English column of the word table, so the rules can be tested without a game or a
    // language setting.
    channel::Words w;
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = channel::kWords[i].english;
    return w;
}

// The number is days since release, and a video's age is one less: 8 days out reads as 7, a week.
// Four weeks last up to an age of 28 days, and 29 is a month. An age of 140 reading as 5 months
// and 1,008 as 3 years fits months of 28 days and years of 336.
TEST(ChannelRules, AVideoReadsItsAgeFromTheDayAfterItsRelease) {
    const struct {
        int days;
        const char* label;
    } cases[] = {{1, "5 seconds ago"}, {2, "1 day ago"}, {4, "3 days ago"}, {7, "6 days ago"},     {8, "1 week ago"},
                 {15, "2 weeks ago"},  {29, "4 weeks ago"}, {30, "1 month ago"}, {141, "5 months ago"}, {338, "1 year ago"},
                 {1009, "3 years ago"}, {1681, "5 years ago"}};
    const channel::Words w = English();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        EXPECT_EQ(channel::TimeAgo(channel::VideoAge(c.days), w), c.label);
    }
    // Audio counts from its own day, so day 0 already has a label. A video on its release day has
    // none.
    EXPECT_EQ(channel::TimeAgo(channel::AudioAge(0), w), "5 seconds ago");
    EXPECT_FALSE(channel::TimeAgo(channel::VideoAge(0), w));
}

// Negative counts show as 0. Views keep a decimal only below a hundred of the unit and drop it for
// 12000, while subscribers keep it throughout: 12K against 12.0K. Thousands are cut, so 150,999
// subscribers give 150.9K, but 1.29 billion subscribers round up to 1.3B where the views stay at
// 1.2B.
TEST(ChannelRules, TheTwoCompactCounts) {
    const struct {
        std::int64_t count;
        const char* views;
        const char* subscribers;
    } cases[] = {{-5, "0", "0"},
                 {999, "999", "999"},
                 {1234, "1.2K", "1.2K"},
                 {12000, "12K", "12.0K"},
                 {12345, "12.3K", "12.3K"},
                 {150000, "150K", "150.0K"},
                 {150999, "150K", "150.9K"},
                 {2500000, "2.5M", "2.5M"},
                 {250000000, "250M", "250.0M"},
                 {1290000000, "1.2B", "1.3B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(compact::ChannelViews(c.count, "."), c.views);
        EXPECT_EQ(compact::ChannelSubscribers(c.count, "."), c.subscribers);
    }
    // Only the first thousands keep the point on a device that writes a comma.
    EXPECT_EQ(compact::ChannelSubscribers(1234, ","), "1.2K");
    EXPECT_EQ(compact::ChannelSubscribers(12345, ","), "12,3K");
}

// The pairs stand on both sides of a step, such as 99 and 100 or 7,499,999 and 7,500,000. Ten
// million still belongs to the lower step. A negative budget gets the same bonus as a budget of 1,
// and only zero gets none.
TEST(ChannelRules, TheBudgetBonusAtItsEdges) {
    const struct {
        std::int64_t budget;
        float bonus;
    } cases[] = {{0, 0.0f},        {1, 0.1f},         {-20, 0.1f},       {99, 0.1f},        {100, 0.2f},
                 {3000, 0.5f},     {249999, 1.0f},    {7499999, 1.5f},   {7500000, 1.6f},   {10000000, 1.6f},
                 {10000001, 1.7f}, {100000000, 1.9f}, {100000001, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.budget);
        // The floats are compared exactly, so a bonus built by adding 0.1 repeatedly could miss
        // the expected value by its last bit.
        EXPECT_EQ(channel::FoundBonusBudget(c.budget), c.bonus);
    }
}

TEST(ChannelRules, TheViewersOfAMusicVideoInSinglePrecision) {
    // 100,000 views, song 6.5 and bonus 0.5: the share 0.064 takes 6,401 views (its float
    // lies a little above), of which 4,074 like it, 466 do not and 181 comment.
    const channel::Reaction r = channel::MusicReaction(100000, "MEDIUM", 0.5f + 6.5f);
    EXPECT_EQ(r.likes, 4074);
    EXPECT_EQ(r.dislikes, 466);
    EXPECT_EQ(r.amountComments, 181);
    // The same pool number is expected in the stored comment of the worked example further down.
    EXPECT_EQ(channel::PoolFor(r.pickRating), 4);
    // Big launches lose likes and dislikes; 5,000,000 is not big yet.
    EXPECT_EQ(channel::DebuffViews(4074, 5000000), 4074);
    // One view over the limit leaves about 0.92 of the likes: 4074 x 0.92 is 3748.08. Past 300
    // million about 0.52 is left, 2118.48, and both are cut to whole numbers.
    EXPECT_EQ(channel::DebuffViews(4074, 5000001), 3748);
    EXPECT_EQ(channel::DebuffViews(4074, 300000001), 2118);
}

TEST(ChannelRules, TheViewersOfACustomVideo) {
    // Rating 8.5: share 0.075 (7,501 views), lift 0.9, "MANY" takes 1.1 off: 8.3, divisor 180.
    const channel::Reaction r = channel::CustomReaction(100000, "MANY", 8.0f + 0.5f);
    // Likes and dislikes add up to the 7,501 interested views: 8.3 tenths of them like the video,
    // 6,225.8 rounded to 6,226, and the rest do not. The comments match 7,501 x 8.3 / 180, which
    // is 345.9.
    EXPECT_EQ(r.likes, 6226);
    EXPECT_EQ(r.dislikes, 1275);
    EXPECT_EQ(r.amountComments, 346);
}

// A is found among the drafts with 6 and B among the released songs with 8, so the mean is 7. Gone
// is in neither and must be left out of the divisor too, since counting it as zero would give
// about 4.7.
TEST(ChannelRules, AnAlbumTeaserIsRatedByTheTracksThatExist) {
    SongReleased b = records::Released({.name = "B"});
    b.SongOVR = 8;
    const Array<SongReleased> songs{b};
    List<SongData> drafts = List<SongData>::New();
    drafts.Add(records::Drafted({.name = "A", .quality = 6}));
    AlbumData lp;
    lp.albumName = Text("LP");
    lp.songNames = List<Text>::New();
    for (const char* t : {"A", "B", "Gone"}) lp.songNames.Add(Text(t));
    const Array<AlbumData> albums{lp};
    EXPECT_EQ(channel::SongRating("LP", songs, drafts, albums), 7.0f);
    // A title that matches no song, draft or album gives no rating, not a zero.
    EXPECT_FALSE(channel::SongRating("Nothing", songs, drafts, albums));
}

// ---------------------------------------------------------------- the app

// A new slot starts on the first Sunday of 2023.
const DateTime kToday(2023, 1, 1);
// Without a closing slash, unlike a prefix for names: At puts the slash in, and the bare path
// serves to ask whether the app is visible.
constexpr const char* kApp = "Phone/Screen/Vidora";

// The status is a text: "true" for a released video, "false" for one made but not out, "teaser"
// for a teaser. The two comment indexes start at -1, meaning no comment has been picked yet. The
// cover "null" stands for no photo.
VideosReleased Video(const std::string& name, int daysAgo, std::int64_t views = 0, const std::string& type = "Music",
                     const std::string& status = "true") {
    VideosReleased v;
    v.VideoName = Text(name);
    v.TotalViews = views;
    v.ReleaseStatus = Text(status);
    v.ADstatus = Text("FEW");
    v.TypeVideo = Text(type);
    v.ReleaseDate = kToday.AddDays(-daysAgo);
    v.CoverName = Text("null");
    v.customRating = 8;
    v.commentIndex = Array<std::int32_t>{-1, -1};
    return v;
}

// The fourth slot holds the streams that the audio list prints as views. A negative number of days
// puts the release in the future.
SongReleased Song(const std::string& name, int daysAgo, std::int64_t musicPage = 0) {
    SongReleased s = records::Released({.name = name, .date = kToday.AddDays(-daysAgo)});
    s.TotalStreamsPlat = Array<std::int64_t>{0, 0, 0, musicPage};
    return s;
}

imaging::Image Red() {
    imaging::Image red{8, 8, {}};
    for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
    return red;
}

// The picker belongs to the game's device once it is handed over. The pointer here only lets a
// test answer it and is good as long as the game lives.
struct Channel {
    TestGame t{20240101};
    ui::Ui u{t.game()};
    UiDriver d{u};
    HeldPicker* picker = nullptr;

    // Tables, preferences, photos and the picker are in place before the scene starts, as the app
    // is checked from its first opening. Empty lists are not saved. Tests that need a change later
    // write to the database themselves while the app is open.
    Channel(std::vector<VideosReleased> videos, std::vector<SongReleased> songs = {}, bool fasterMode = false,
            std::int64_t subscribers = 0, const char* language = "en", std::vector<std::string> photos = {}) {
        Game& g = t.game();
        // Stored photos, as the gallery leaves them.
        if (!photos.empty()) std::filesystem::create_directories(t.dir() / "Photos");
        for (const std::string& name : photos) t.WriteFile("Photos/" + name + ".jpg", imaging::EncodeJpeg(Red(), 80).Value());
        auto& profile = g.Get<PlayerProfileDB>();
        // The leading colons are needed because the fixture has a member function called Text,
        // which hides the type of that name inside the struct.
        profile.Name = ::Text("Vera Nova");
        profile.Country = ::Text("Norway");
        profile.Save();
        g.Prefs().SetInt("FasterMode", fasterMode ? 1 : 0);
        g.Prefs().SetInt("FirstLaunch", 1);
        g.Prefs().SetString("Language", language);
        auto& fans = g.Get<FansDatabase>();
        fans.FansYT = subscribers;
        fans.SaveData();
        if (!songs.empty()) g.Get<ReleasesDatabase>().SaveSongs(Array<SongReleased>(std::move(songs)));
        if (!videos.empty()) g.Get<VideosDatabase>().SaveVideos(Array<VideosReleased>(std::move(videos)));
        auto p = std::make_unique<HeldPicker>();
        // The pointer is taken before the move below, which leaves p empty.
        picker = p.get();
        g.GetDevice().SetPhotoSource(std::move(p));
        scenes::StartGame(u, 1);
        d.Tick(2);
        d.Press("Tab3");
        d.Tick(30);
        d.Press("Phone/Screen/Home/Apps/Vidora");
        d.Tick();
    }
    // Every test with this fixture also checks that no error was logged, even where its own checks
    // pass. The failure is only recorded, so the destructor finishes normally.
    ~Channel() {
        for (const auto& line : t.log().Lines())
            if (line.level == LogLevel::Error) ADD_FAILURE() << "error in the log: " << line.text;
    }
    std::string At(const std::string& path) { return std::string(kApp) + "/" + path; }
    std::string Text(const std::string& path) { return d.Text(At(path)); }
    // The count comes from the list itself, not from the row nodes standing in it.
    std::size_t Rows() { return d.Node(At("Channel/List/Content")).Require<ui::VirtualList>().Count(); }
    std::string Row(int i) { return Text("Channel/List/Content/Row" + std::to_string(i) + "/Line"); }
    YoutubeManager& Manager() { return d.Node(At("Channel")).Require<YoutubeManager>(); }
    void Open(int row) {
        d.Press(At("Channel/List/Content/Row" + std::to_string(row)));
        d.Tick();
    }
    std::string Page(const std::string& path) { return Text("Video/Page/Content/" + path); }
    // The table is loaded afresh on each call, so the tests see what was saved and not what a page
    // holds. A missing name is a failure, and an empty record is returned so the index is never
    // used out of range.
    VideosReleased Stored(const std::string& name) {
        const auto table = t.game().Get<VideosDatabase>().LoadVideos();
        const int i = VideosDatabase::IndexOf(table, ::Text(name));
        if (i < 0) ADD_FAILURE() << "no video " << name;
        return i < 0 ? VideosReleased{} : table[static_cast<std::size_t>(i)];
    }
};

TEST(VideoChannel, OpensFromTheHomeScreenListsWhatIsOutAndGoesBack) {
    Channel c({Video("Today", 0), Video("Yesterday", 1, 1234), Video("Made", 9, 0, "Music", "false"), Video("Vlog", 8, 12000, "Custom")},
              {Song("Out Today", 0, 150000), Song("Tomorrow", -1)});
    EXPECT_FALSE(c.d.Visible("Phone/Screen/Home"));
    // Released today is not listed yet; yesterday's reads as just out.
    ASSERT_EQ(c.Rows(), 2u);
    // A music video carries the artist's name and a tag, and a custom one only its own name and a
    // space. Vlog, 8 days out, has an age of 7 and so reads as a week.
    EXPECT_EQ(c.Row(0), "Vera Nova - Yesterday [Music Video]\n1.2K views • 5 seconds ago");
    EXPECT_EQ(c.Row(1), "Vlog \n12K views • 1 week ago");

    // The audio list: out from its day, a release to come stays hidden.
    c.d.Press(c.At("Channel/Tabs/Audio"));
    // Half a second lets the marker reach its tab. Tab presses are refused while it moves, so a
    // shorter wait could lose the next one.
    c.d.Wait(0.5f);
    ASSERT_EQ(c.Rows(), 1u);
    EXPECT_EQ(c.Row(0), "Vera Nova - Out Today [Audio]\n150K views • 5 seconds ago");

    c.d.Press(c.At("Channel/Header/Back"));
    c.d.Tick();
    EXPECT_TRUE(c.d.Visible("Phone/Screen/Home"));
    EXPECT_FALSE(c.d.Visible(kApp));
    // Away from the phone with a video's page open, the channel comes back on its list.
    c.d.Press("Phone/Screen/Home/Apps/Vidora");
    c.d.Tick();
    c.d.Press(c.At("Channel/Tabs/Videos"));
    c.d.Wait(0.5f);
    c.Open(0);
    EXPECT_TRUE(c.d.Visible(c.At("Video")));
    // Leaves by the game's own tabs and not by the back button, so the open video page is never
    // closed by hand.
    c.d.Press("Tab0");
    c.d.Tick(30);
    c.d.Press("Tab3");
    c.d.Tick(30);
    c.d.Press("Phone/Screen/Home/Apps/Vidora");
    c.d.Tick();
    EXPECT_TRUE(c.d.Visible(c.At("Channel")));
    EXPECT_FALSE(c.d.Visible(c.At("Video")));
}

// Both lists are empty, but the second has a video released today, so its line promises the list
// for tomorrow. A video that is only made is not listed either way.
TEST(VideoChannel, AnEmptyListSaysWhetherAVideoOutTodayIsOnItsWay) {
    const std::string line = "Channel/List/Empty/Line";
    {
        Channel c({});
        EXPECT_EQ(c.Text(line), "No videos yet. Release one from the video studio.");
    }
    {
        Channel c({Video("Today", 0), Video("Made", 9, 0, "Music", "false")});
        ASSERT_EQ(c.Rows(), 0u);
        EXPECT_EQ(c.Text(line), "Your new videos show here from the day after they come out.");
    }
}

TEST(VideoChannel, FasterModeShowsTwelveThenFiveAtATimeAndEachAddedRowOpensItsOwnVideo) {
    // Clip 0 is 40 days old and Clip 19 is 21, so newest first puts Clip 19 in row 0 and Clip 0 in
    // row 19.
    std::vector<VideosReleased> videos;
    for (int i = 0; i < 20; ++i) videos.push_back(Video("Clip " + std::to_string(i), 40 - i));  // Clip 19 newest
    Channel c(std::move(videos), {}, true);
    EXPECT_EQ(c.Rows(), 12u);
    // Each scroll to the end adds up to five rows: 12, 17, then 20, where only three are left. The
    // third scroll must add nothing.
    c.d.Wheel(c.At("Channel/List"), -200);
    EXPECT_EQ(c.Rows(), 17u);
    c.d.Tick();
    c.d.Wheel(c.At("Channel/List"), -200);
    EXPECT_EQ(c.Rows(), 20u);
    c.d.Tick();
    c.d.Wheel(c.At("Channel/List"), -200);
    c.d.Tick();
    EXPECT_EQ(c.Rows(), 20u);
    c.Open(19);
    // A press on a row passes the video on by name through the preferences. Row 19 was added late,
    // so this shows that it carries its own name and not that of an earlier row.
    EXPECT_EQ(hand_over::kSelectedName.Read(c.t.game().Prefs()), "Clip 0");
    EXPECT_EQ(c.Page("Title/Text").substr(0, 19), "Vera Nova - Clip 0\n");
}

// The audio list opens already sorted by views, though the sort was chosen on the videos tab:
// newest first would put Newest on top.
TEST(VideoChannel, SortsReorderTheShownListAndTheChoiceStays) {
    Channel c({Video("Old Hit", 30, 900), Video("New", 2, 10), Video("Middle", 10, 50)},
              {Song("Most On Page", 20, 500), Song("Newest", 3, 100)});
    c.d.Press(c.At("Channel/Sort/MostViewed"));
    c.d.Tick();
    EXPECT_EQ(c.Row(0).substr(0, 21), "Vera Nova - Old Hit [");
    c.d.Press(c.At("Channel/Tabs/Audio"));
    c.d.Wait(0.5f);
    EXPECT_EQ(c.Row(0).substr(0, 24), "Vera Nova - Most On Page");
    c.d.Press(c.At("Channel/Sort/Oldest"));
    c.d.Tick();
    EXPECT_EQ(c.Row(0).substr(0, 24), "Vera Nova - Most On Page");
    EXPECT_EQ(c.Row(1).substr(0, 18), "Vera Nova - Newest");
    // Both sorts give these two songs the same order, as the most viewed is also the oldest. The
    // stored status is what shows that the last press took effect.
    EXPECT_EQ(YoutubeManager::Run(c.t.game()).SortStatus, 2);
}

TEST(VideoChannel, TheBadgeComesAtOneHundredThousandSubscribers) {
    // The last count without the badge and the first with it, each with a channel of its own
    // because the count is stored before the app opens.
    for (const std::int64_t subs : {99999, 100000}) {
        SCOPED_TRACE(subs);
        Channel c({}, {}, false, subs);
        const std::string expected = subs >= 100000 ? "Vera Nova <sprite name=verification>" : "Vera Nova";
        EXPECT_EQ(c.d.Node(c.At("Channel/Profile/Name")).Require<ui::Text>().GetText(), expected);
        EXPECT_EQ(c.d.Node(c.At("Channel/Statistics/About/Name")).Require<ui::Text>().GetText(), expected);
    }
}

TEST(VideoChannel, TheHeaderAndTheStatisticsCountUploadsAndViews) {
    // A teaser counts from the day it is made; a release counts from the day after its own.
    Channel c({Video("Clip", 5, 1000000), Video("Song [Teaser]", 0, 234000, "Music", "teaser"), Video("Made", 3, 9, "Music", "false")},
              {Song("Older", 3, 567), Song("Today", 0, 1000)}, false, 2500);
    // The three uploads are Clip, the teaser and the song Older. Made is not out, and the song of
    // today does not count yet, although the audio list would already show it.
    EXPECT_EQ(c.Text("Channel/Profile/Subs"), "2.5K subscribers • 3 videos");
    c.d.Press(c.At("Channel/Tabs/Statistics"));
    c.d.Wait(0.5f);
    EXPECT_TRUE(c.d.Visible(c.At("Channel/Statistics")));
    EXPECT_FALSE(c.d.Visible(c.At("Channel/List")));
    EXPECT_EQ(c.Text("Channel/Statistics/About/Subscribers/Value"), "2 500");
    EXPECT_EQ(c.Text("Channel/Statistics/About/Uploads/Value"), "3");
    // The sum is 1,000,000 + 234,000 + 567. The 1,000 streams of today's song are left out, as is
    // the 9 of the unreleased video.
    EXPECT_EQ(c.Text("Channel/Statistics/About/Views/Value"), "1 234 567");
    EXPECT_EQ(c.Text("Channel/Statistics/About/Country/Value"), "Norway");
}

TEST(VideoChannel, TheMarkerEndsOnItsTabAndAMoveCutShortStillEndsThere) {
    Channel c({Video("Clip", 5)});
    YoutubeManager& m = c.Manager();
    ui::Node& marker = c.d.Node(c.At("Channel/Tabs/Marker"));
    // The places hold still while the marker travels, so their positions serve as the exact end
    // points to compare with.
    const ui::Vec2 audio = c.d.Node(c.At("Channel/Tabs/AudioPlace")).AnchoredPosition();
    const ui::Vec2 stats = c.d.Node(c.At("Channel/Tabs/StatisticsPlace")).AnchoredPosition();

    c.d.Press(c.At("Channel/Tabs/Audio"));
    // Three ticks leave the marker between two tabs. The list's scrolling is off for that time and
    // must come back on at the end, or the list would stay stuck.
    c.d.Tick(3);
    EXPECT_TRUE(m.isMoving);
    EXPECT_FALSE(m.ScrollInterct->vertical);
    c.d.Press(c.At("Channel/Tabs/Statistics"));  // refused while the marker moves
    c.d.Wait(0.3f);
    EXPECT_FALSE(m.isMoving);
    EXPECT_EQ(marker.AnchoredPosition().x, audio.x);
    EXPECT_TRUE(m.ScrollInterct->vertical);
    EXPECT_FALSE(c.d.Visible(c.At("Channel/Statistics")));

    // Hidden mid-move: the marker stands on its tab, scrolling works, the block shows.
    c.d.Press(c.At("Channel/Tabs/Statistics"));
    c.d.Tick(3);
    c.d.Press(c.At("Channel/Header/Back"));
    c.d.Tick();
    EXPECT_FALSE(m.isMoving);
    // Hiding the channel cuts the move short, so the marker is set on its target at once and the
    // lock on scrolling is lifted. Without that, the channel would come back half moved.
    EXPECT_EQ(marker.AnchoredPosition().x, stats.x);
    EXPECT_TRUE(m.ScrollInterct->vertical);
    c.d.Press("Phone/Screen/Home/Apps/Vidora");
    c.d.Tick();
    EXPECT_TRUE(c.d.Visible(c.At("Channel/Statistics")));
}

// The worked example: 100,000 views, a song of 6.5, a budget of 3,000, "MEDIUM".
VideosReleased Example(int daysAgo) {
    // A budget of 3,000 gives the bonus 0.5, which with the song's 6.5 makes the 7.0 of the rule
    // test above, so the same counts must appear on the page. Views stands at 5,000,000, the last
    // value at which no likes are taken off.
    VideosReleased v = Video("Night Drive", daysAgo, 100000);
    v.Budget = 3000;
    v.ADstatus = Text("MEDIUM");
    v.Views = 5000000;
    return v;
}
// The song bears the video's name, which is how the page finds its rating and the featured artist
// for the title.
SongReleased ExampleSong() {
    SongReleased s = Song("Night Drive", 20);
    s.SongOVR = 6.5f;
    s.Feat1 = Text("Mia");
    return s;
}

TEST(VideoDetail, TheExampleShowsItsCountsAndKeepsItsCommentOnEveryVisit) {
    Channel c({Example(3)}, {ExampleSong()}, false, 1234);
    c.Open(0);
    EXPECT_EQ(c.Page("Title/Text"), "Vera Nova, Mia - Night Drive\n100 000 views · 2 days ago");
    EXPECT_EQ(c.Page("Channel/Subs"), "1.2K subscribers");
    // The 4,074 likes are cut to 4.0K, not rounded to 4.1K.
    EXPECT_EQ(c.Page("Reactions/Likes/Value"), "4.0K");
    EXPECT_EQ(c.Page("Reactions/Dislikes/Value"), "466");
    EXPECT_EQ(c.Page("Comments/Count"), "181 Comments");

    // Drawn from the positive pool at the first visit and stored.
    const VideosReleased stored = c.Stored("Night Drive");
    ASSERT_EQ(stored.commentIndex.Length(), 2u);
    // The first index is the pool and the second the line within it. Which line is drawn is not
    // fixed, so the text is checked against the stored index and not against a set sentence.
    EXPECT_EQ(stored.commentIndex[0], 4);
    const std::string first = c.Page("Comments/Comment");
    EXPECT_EQ(first, channel::CommentEnglish(4, stored.commentIndex[1]));
    c.d.Press(c.At("Video/Header/Back"));
    c.d.Tick();
    c.Open(0);
    EXPECT_EQ(c.Page("Comments/Comment"), first);
    // The second visit reads the stored pair and must not draw again, or the comment would change
    // from visit to visit.
    EXPECT_EQ(c.Stored("Night Drive").commentIndex, stored.commentIndex);
}

TEST(VideoDetail, YoungVideosShowNoCommentYetAndBadLookupsStillBuildThePage) {
    Channel c({Example(1), Video("Broken", 10, 5000)}, {ExampleSong()});
    {
        auto table = c.t.game().Get<VideosDatabase>().LoadVideos();
        // Changed in the table after the app has opened: the page reads the record when it is
        // loaded, so the bad index reaches it.
        table[1].commentIndex = Array<std::int32_t>{4, 12};  // past the end of its pool
        c.t.game().Get<VideosDatabase>().SaveVideos(table);
    }
    c.Manager().LoadDetailVideo("Broken");
    c.d.Tick();
    // An index with no line behind it gives a dash, and the page still opens.
    EXPECT_EQ(c.Page("Comments/Comment"), "—");
    c.d.Press(c.At("Video/Header/Back"));
    // A day old: the comment is already picked, but none shows.
    c.Manager().LoadDetailVideo("Night Drive");
    c.d.Tick();
    EXPECT_EQ(c.Page("Comments/Comment"), "");
    // The reaction alone would give 181 comments, but a video one day out shows none.
    EXPECT_EQ(c.Page("Comments/Count"), "0 Comments");
    EXPECT_NE(c.Stored("Night Drive").commentIndex[0], -1);
    c.d.Press(c.At("Video/Header/Back"));
    // A name no video bears.
    c.Manager().LoadDetailVideo("Gone");
    c.d.Tick();
    EXPECT_TRUE(c.d.Visible(c.At("Video")));
    // With no record to read, the fields show dashes instead of what the last video left there.
    EXPECT_EQ(c.Page("Title/Text"), "—");
    EXPECT_EQ(c.Page("Reactions/Likes/Value"), "—");
}

TEST(VideoDetail, ACustomVideosCommentCountIsInThePlayersLanguage) {
    Channel c({Video("Vlog", 8, 100000, "Custom")}, {}, false, 0, "ru");
    c.Open(0);
    const std::string count = c.Page("Comments/Count");
    EXPECT_NE(count.find("Комментарии"), std::string::npos) << count;
    // A custom video shows this fixed line in place of a drawn comment. The last test expects its
    // English wording.
    EXPECT_EQ(c.Page("Comments/Comment"), "Ошибка соединения :(");
}

TEST(VideoDetail, ACancelledPreviewPickKeepsThePreviewAndAPickChangesOnlyThePreview) {
    VideosReleased v = Example(5);
    v.CoverName = Text("own-preview");
    // The photo file must exist under the cover's name, otherwise the preview would not count as a
    // stored photo in the checks below.
    Channel c({v}, {ExampleSong()}, false, 0, "en", {"own-preview"});
    c.Open(0);
    ui::Image& preview = c.d.Node(c.At("Video/Page/Content/Preview")).Require<ui::Image>();
    EXPECT_EQ(preview.GetSource(), ui::Image::Source::Photo);
    c.d.Press(c.At("Video/Page/Content/ChangePreview/Button"));
    // A cancelled pick must leave both the stored name and the picture on the page as they were.
    c.picker->Answer(PhotoPick{PhotoPick::Outcome::Cancelled, {}});
    c.d.Tick(3);
    EXPECT_EQ(c.Stored("Night Drive").CoverName, "own-preview");
    EXPECT_EQ(preview.GetSource(), ui::Image::Source::Photo);

    // The day grows the views while the picker is open; the new preview leaves them as they are.
    c.d.Press(c.At("Video/Page/Content/ChangePreview/Button"));
    {
        auto table = c.t.game().Get<VideosDatabase>().LoadVideos();
        // Saved while the page still holds the record it opened with. If the pick wrote that copy
        // back, the views would return to 100,000, so the page has to change the cover in the
        // current table.
        table[0].TotalViews = 777777;
        c.t.game().Get<VideosDatabase>().SaveVideos(table);
    }
    c.t.WriteFile("pick.png", imaging::EncodePng(Red()).Value());
    c.picker->Answer(PhotoPick{PhotoPick::Outcome::Picked, c.t.dir() / "pick.png"});
    c.d.Tick(3);
    const VideosReleased after = c.Stored("Night Drive");
    // The cover takes the name under which the gallery stored the picked photo.
    EXPECT_EQ(after.CoverName, c.t.game().Get<GalleryManager>().NameCover);
    EXPECT_NE(after.CoverName, "own-preview");
    EXPECT_EQ(after.TotalViews, 777777);
}

TEST(VideoDetail, APhotoLoadedElsewhereWhileThePreviewIsPickedLeavesThePageWaitingForItsOwnPick) {
    Channel c({Example(5)}, {ExampleSong()}, false, 0, "en", {"shown"});
    c.Open(0);
    c.d.Press(c.At("Video/Page/Content/ChangePreview/Button"));
    ASSERT_TRUE(c.picker->pending) << "the gallery was asked";
    // Another page shows a stored photo meanwhile: that load ends, the pick has not answered.
    ui::Image* elsewhere = nullptr;
    {
        auto scope = c.u.Building();
        elsewhere = &c.u.SceneRoot().AddChild("Elsewhere").Add<ui::Image>();
    }
    c.t.game().Get<GalleryManager>().LoadPhoto(*elsewhere, ::Text("shown"));
    c.d.Tick(3);
    // The end of a load that the page did not ask for must not be taken for its own pick. If it
    // were, the cover would become "shown" or the real pick would go unheard.
    EXPECT_TRUE(c.d.Node(c.At("Video")).Require<YoutubeDetail>().WaitingForPreview());
    EXPECT_EQ(c.Stored("Night Drive").CoverName, "null");

    c.t.WriteFile("pick.png", imaging::EncodePng(Red()).Value());
    c.picker->Answer(PhotoPick{PhotoPick::Outcome::Picked, c.t.dir() / "pick.png"});
    c.d.Tick(3);
    // The folder holds the photo shown elsewhere and the one just picked.
    std::vector<std::string> photos;
    for (const auto& e : std::filesystem::directory_iterator(c.t.dir() / "Photos")) photos.push_back(e.path().stem().string());
    // With the other photo taken out, a single name must remain, so the pick was stored exactly
    // once and the cover can be compared with it.
    std::erase(photos, "shown");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(c.Stored("Night Drive").CoverName, photos[0]);
    EXPECT_FALSE(c.d.Node(c.At("Video")).Require<YoutubeDetail>().WaitingForPreview());
}

// A custom video and a music video of one name: each row opens its own page, and the comment
// drawn on the music video's first visit is kept in its own record.
TEST(VideoDetail, ACustomAndAMusicVideoOfOneNameEachOpenTheirOwnPage) {
    // The custom video comes first in the table but is the older one, so it stands second in the
    // list. A search by name alone would stop at it whichever row was pressed.
    Channel c({Video("Glow", 6, 3000, "Custom"), Video("Glow", 4, 7000)}, {Song("Glow", 20)});
    ASSERT_EQ(c.Rows(), 2u);
    // Newest first: the music video, then the custom one.
    EXPECT_EQ(c.Row(0), "Vera Nova - Glow [Music Video]\n7.0K views • 3 days ago");
    // Views below ten thousand keep their zero, 3.0K, while 12000 elsewhere reads 12K.
    EXPECT_EQ(c.Row(1), "Glow \n3.0K views • 5 days ago");
    c.Open(0);
    EXPECT_EQ(c.Page("Title/Text"), "Vera Nova - Glow\n7 000 views · 3 days ago");
    c.d.Press(c.At("Video/Header/Back"));
    c.d.Tick();
    c.Open(1);
    EXPECT_EQ(c.Page("Title/Text"), "Glow\n3 000 views · 5 days ago");
    EXPECT_EQ(c.Page("Comments/Comment"), "Connection error :(");

    const auto table = c.t.game().Get<VideosDatabase>().LoadVideos();
    ASSERT_EQ(table.Length(), 2u);
    EXPECT_EQ(table[0].TypeVideo, "Custom");
    // The music video's comment must not land here. The custom video keeps its unpicked pair even
    // though its page was opened too.
    EXPECT_EQ(table[0].commentIndex, (Array<std::int32_t>{-1, -1}));
    ASSERT_EQ(table[1].commentIndex.Length(), 2u);
    EXPECT_NE(table[1].commentIndex[0], -1);
}

}  // namespace
