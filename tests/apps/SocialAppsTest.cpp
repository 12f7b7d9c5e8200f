// The three social apps as a player uses them from the phone's home screen: the headers and
// their badges, the posts and their tiles or rows, paging in faster mode, the following list,
// the bios, the custom photo post (with and without a photo, cut in a failure state) and the
// player's own microblog post.
#include <gtest/gtest.h>

#include <filesystem>

#include "apps/InstManager.h"
#include "apps/TTsManager.h"
#include "apps/TwitManager.h"
#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/GalleryManager.h"
#include "core/PlayerProfileDB.h"
#include "core/SocialPosts.h"
#include "core/Wallet.h"
#include "platform/ImageCodec.h"
#include "platform/Random.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/HeldPicker.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A new slot starts on the first Sunday of 2023.
const DateTime kToday(2023, 1, 1);

// The saved state a test wants before the game starts. Phone writes it out, and the defaults
// describe a player with no posts, no fans, no failure and nobody followed.
struct Slot {
    std::vector<InstPostReleased> photos;
    std::vector<TTsReleased> clips;
    std::vector<TwitPostReleased> murmurs;
    // A friendship of 10 is far below the 75 an artist must exceed to be followed, so a test that
    // leaves the roster alone sees a following count of 0.
    std::vector<ArtistData> roster{ArtistData(Text("Far Away"), 100, 10)};
    FansData fans{};
    bool fasterMode = false;
    std::int32_t failureStatus = 0;
    // Saved as the first two entries of the profile's Descs: bio0 is the photo feed's, bio1 the
    // microblog's.
    std::string bio0, bio1;
};

// A running game with one app open on the phone. The order of the first three members matters: the
// Ui is built from the game and the driver from the Ui, so each needs the one declared before it.
struct Phone {
    TestGame t;  // scripted: every draw of a test is its own
    ui::Ui u{t.game()};
    UiDriver d{u};
    // Not owned: the device holds the picker, and this pointer is only for answering it from a
    // test.
    HeldPicker* picker = nullptr;

    // Stores the whole slot first and only then starts the game and opens the app, so the first
    // view is already built from the test's data. The app's name must match its icon on the home
    // screen.
    explicit Phone(const Slot& s, const char* app) {
        Game& g = t.game();
        auto& profile = g.Get<PlayerProfileDB>();
        profile.Name = Text("Vera Nova");
        profile.FailureStatus = s.failureStatus;
        profile.Descs = Array<Text>{Text(s.bio0), Text(s.bio1), Text(""), Text("")};
        profile.Save();
        g.Prefs().SetInt("FasterMode", s.fasterMode ? 1 : 0);
        g.Get<ArtistsDatabase>().SaveArtists(Array<ArtistData>(s.roster));
        auto& fans = g.Get<FansDatabase>();
        // Assigns only the FansData part of the database object, leaving the rest of it as the
        // game made it.
        static_cast<FansData&>(fans) = s.fans;
        fans.SaveData();
        // An empty list is not written at all, so the slot keeps the state of one in which nothing
        // was posted.
        if (!s.photos.empty()) g.Get<InstPostDatabase>().SaveInstPost(Array<InstPostReleased>(s.photos));
        if (!s.clips.empty()) g.Get<TTsDatabase>().SaveTTs(Array<TTsReleased>(s.clips));
        if (!s.murmurs.empty()) g.Get<TwitPostDatabase>().SaveTwitPost(Array<TwitPostReleased>(s.murmurs));
        auto p = std::make_unique<HeldPicker>();
        // The raw pointer has to be taken before the move, which leaves p empty.
        picker = p.get();
        g.GetDevice().SetPhotoSource(std::move(p));
        // Stored photos are named by this clock and not by the game's date, so fixing it makes
        // their names predictable.
        g.Get<GalleryManager>().clock = [] { return DateTime(2024, 5, 6, 7, 8, 9); };
        scenes::StartGame(u, 1);
        d.Tick(2);
        d.Press("Tab3");
        d.Tick(30);
        d.Press(std::string("Phone/Screen/Home/Apps/") + app);
        d.Tick();
    }
    // Runs at the end of each test that has a Phone and fails it for any error in the log, even if
    // its own expectations held. The members are destroyed after this body, so the log can still
    // be read here.
    ~Phone() {
        for (const auto& line : t.log().Lines())
            if (line.level == LogLevel::Error) ADD_FAILURE() << "error in the log: " << line.text;
    }
    static std::string At(const char* app, const std::string& path) { return std::string("Phone/Screen/") + app + "/" + path; }
    std::int32_t Energy() { return t.game().Get<Wallet>().energy(); }
    // Loads before reading, so a test compares the saved hype and not just a value left in memory.
    float Hype() {
        auto& h = t.game().Get<HypeRepDatabase>();
        h.Load();
        return h.HypeAmount;
    }
};

// The fixed 100 stands where a new post stores its drawn reach; likes is the figure the tile
// shows. Among posts of one day the higher id comes first, so id also sets the place in the feed.
InstPostReleased Photo(const char* name, std::int32_t num, std::int32_t id, std::int64_t likes = 0, int daysAgo = 1, const char* cover = "") {
    return InstPostReleased(Text(name), 100, likes, kToday.AddDays(-daysAgo), num, id, Text(cover));
}

// Each name is both the icon's node on the home screen and the app's node under Phone/Screen, so
// one string serves for opening the app and for finding its parts.
constexpr const char* kPhotos = "Framely";
constexpr const char* kShorts = "Clipzy";
constexpr const char* kBlog = "Murmur";

// Turns a place in the feed into a node path, three tiles to a row: place 5 is Row1/Tile2, since 5
// / 3 is 1 and 5 % 3 is 2.
std::string Tile(int i, const char* part) {
    return "Main/List/Content/Row" + std::to_string(i / 3) + "/Tile" + std::to_string(i % 3) + "/" + part;
}

// ---------------------------------------------------------------- headers and badges

TEST(SocialApps, EachAppsBadgeComesAtItsOwnFollowerCount) {
    const struct {
        const char* app;
        // A pointer to the member, so that one loop can fill a different follower count for each
        // app.
        std::int64_t FansData::*followers;
        std::int64_t edge;
    } cases[] = {{kPhotos, &FansData::FansInst, 250000}, {kShorts, &FansData::FansTT, 500000}, {kBlog, &FansData::FansTwit, 50000}};
    for (const auto& c : cases)
        for (const std::int64_t followers : {c.edge - 1, c.edge}) {
            SCOPED_TRACE(std::string(c.app) + " " + std::to_string(followers));
            Slot s;
            s.fans.*c.followers = followers;
            Phone p(s, c.app);
            EXPECT_EQ(p.d.Text(Phone::At(c.app, "Main/Profile/NameLine/Name")), "Vera Nova");
            EXPECT_EQ(p.d.Visible(Phone::At(c.app, "Main/Profile/NameLine/Badge")), followers >= c.edge);
        }
}

TEST(SocialApps, ShortVideosShowTheirFiguresAndClipsNewestFirst) {
    Slot s;
    s.fans.FansTT = 12345;
    // The older clip is stored first, so finding Neon in tile 0 shows that the order comes from
    // the dates and not from the save.
    s.clips = {TTsReleased(Text("Old"), 0, 999999, 0, kToday.AddDays(-9), 1, 0), TTsReleased(Text("Neon"), 0, 12345, 0, kToday, 2, 1)};
    Phone p(s, kShorts);
    EXPECT_EQ(p.d.Text(Phone::At(kShorts, "Main/Profile/Handle")), "@VeraNova");
    EXPECT_EQ(p.d.Text(Phone::At(kShorts, "Main/Figures/Followers/Number")), "12.3K");
    EXPECT_EQ(p.d.Text(Phone::At(kShorts, "Main/Figures/Views/Number")), "1.0M");  // 999,999 + 12,345
    EXPECT_EQ(p.d.Text(Phone::At(kShorts, "Main/Figures/Following/Number")), "0");
    EXPECT_EQ(p.d.Text(Phone::At(kShorts, Tile(0, "Caption"))), "Neon\nSNIPPET #2");
    // A tile drops the decimal that the header keeps: 12,345 is 12K here and 12.3K above.
    EXPECT_EQ(p.d.Text(Phone::At(kShorts, Tile(0, "Views"))), "12K");
    // 999,999 is still below a million, so it keeps the K and rounds up to 1000K.
    EXPECT_EQ(p.d.Text(Phone::At(kShorts, Tile(1, "Views"))), "1000K");
    // Two clips leave the third tile of the row over, and it must be hidden.
    EXPECT_FALSE(p.d.Visible(Phone::At(kShorts, Tile(2, "Views"))));
    p.d.Press(Phone::At(kShorts, "Main/Header/Back"));
    p.d.Tick();
    EXPECT_TRUE(p.d.Visible("Phone/Screen/Home"));
}

// ---------------------------------------------------------------- the following list

TEST(SocialApps, FollowingListsCloseArtistsWithTheirBadgesAndThePaletteRunsOn) {
    Slot s;
    // Both limits are tried from each side: a friendship of exactly 75 is not enough to be
    // followed, and a fee of 2,499 gives no badge while 2,500 does.
    s.roster = {ArtistData(Text("Exactly Seventy Five"), 100, 75), ArtistData(Text("Just Over"), 2499, 0), ArtistData(Text("Big Fee"), 2500, 90)};
    s.roster[1].friendship = 75.01f;
    // The names run from Z Friend 10 to Z Friend 21. Two digits throughout keep them in number
    // order when sorted as text, and the Z puts them after Big Fee and Just Over.
    for (int k = 0; k < 12; ++k) s.roster.emplace_back(Text("Z Friend " + std::to_string(10 + k)), 100, 80);
    Phone p(s, kPhotos);
    // The 12 friends with Just Over and Big Fee; the artist at exactly 75 is left out.
    EXPECT_EQ(p.d.Text(Phone::At(kPhotos, "Main/Profile/Figures/Following/Number")), "14");
    p.d.Press(Phone::At(kPhotos, "Main/Profile/Figures/Following"));
    p.d.Tick();
    const std::string rows = Phone::At(kPhotos, "Following/List/Content/");
    EXPECT_EQ(p.d.Text(rows + "Artist0/Line/Name"), "bigfee");  // the photo feed: handle first
    EXPECT_EQ(p.d.Text(rows + "Artist0/Handle"), "Big Fee");
    EXPECT_TRUE(p.d.Visible(rows + "Artist0/Line/Badge"));
    EXPECT_EQ(p.d.Text(rows + "Artist1/Handle"), "Just Over");
    EXPECT_FALSE(p.d.Visible(rows + "Artist1/Line/Badge"));
    // Rows count from 0, so fourteen artists end at Artist13.
    EXPECT_FALSE(p.d.Exists(rows + "Artist14"));
    // The fourteenth row starts the 13 colours again.
    EXPECT_EQ(p.d.Node(rows + "Artist13/Avatar").Require<ui::Image>().GetColor(), ui::Color::Hex("#FFFFFF"));
    // Place 12 is the thirteenth and last colour, just before the palette wraps.
    EXPECT_EQ(p.d.Node(rows + "Artist12/Avatar").Require<ui::Image>().GetColor(), ui::Color::Hex("#FDA5FF"));
    p.d.Press(Phone::At(kPhotos, "Following/Header/Back"));
    p.d.Tick();
    EXPECT_TRUE(p.d.Visible(Phone::At(kPhotos, "Main")));

    // The microblog writes the name first, then "@" and the handle.
    p.d.Press(Phone::At(kPhotos, "Main/Header/Back"));
    p.d.Tick();
    p.d.Press("Phone/Screen/Home/Apps/Murmur");
    p.d.Tick();
    p.d.Press(Phone::At(kBlog, "Main/Profile/Follows"));
    p.d.Tick();
    EXPECT_EQ(p.d.Text(Phone::At(kBlog, "Following/List/Content/Artist0/Line/Name")), "Big Fee");
    EXPECT_EQ(p.d.Text(Phone::At(kBlog, "Following/List/Content/Artist0/Handle")), "@bigfee");
}

// ---------------------------------------------------------------- the photo feed

TEST(SocialApps, PhotoTilesCaptionByKindAndPagesFifteenThenOne) {
    Slot s;
    s.fasterMode = true;
    // Thirteen old posts and the three below make 16, one more than the first page of 15, so that
    // the second page holds a single post.
    for (int k = 0; k < 13; ++k) s.photos.push_back(Photo("Old", 2, k, 0, 5));
    s.photos.push_back(Photo("Neon", 0, 13, 1234, 1));        // a kind without a caption of its own
    s.photos.push_back(Photo("", -1, 14, 0, 1, "+"));         // a custom post waiting for its photo
    s.photos.push_back(Photo("<b>Loud</b>", 4, 15, 0, 0));    // newest: shown as typed
    Phone p(s, kPhotos);
    auto& app = p.d.Node(Phone::At(kPhotos, "")).Require<InstManager>();
    EXPECT_EQ(p.d.Text(Phone::At(kPhotos, "Main/Profile/Figures/Posts/Number")), "16");
    EXPECT_EQ(p.d.Text(Phone::At(kPhotos, Tile(0, "Caption"))), "<b>Loud</b>\nRELEASE\nDATE");
    EXPECT_EQ(p.d.Text(Phone::At(kPhotos, Tile(1, "Caption"))), "");  // the custom post (same day, higher ID first)
    // The mark is judged by its alpha: 1 on a custom post waiting for its photo, 0 on the ordinary
    // post in the next tile.
    EXPECT_EQ(p.d.Node(Phone::At(kPhotos, Tile(1, "Mark"))).Require<ui::Image>().GetColor().a, 1.0f);
    EXPECT_EQ(p.d.Text(Phone::At(kPhotos, Tile(2, "Caption"))), "");
    EXPECT_EQ(p.d.Text(Phone::At(kPhotos, Tile(2, "Likes"))), "1.2K");
    EXPECT_EQ(p.d.Node(Phone::At(kPhotos, Tile(2, "Mark"))).Require<ui::Image>().GetColor().a, 0.0f);

    EXPECT_EQ(app.PostsShown(), 15u);
    p.d.Wheel(Phone::At(kPhotos, "Main/List"), -200);
    EXPECT_EQ(app.PostsShown(), 16u);
    // The new tile is counted as soon as the wheel turns, but the flag reports the end of the
    // paging only after the next tick.
    EXPECT_FALSE(app.EndCoroutine);
    p.d.Tick();
    EXPECT_TRUE(app.EndCoroutine);
    // With all 16 shown, a further scroll must add nothing.
    p.d.Wheel(Phone::At(kPhotos, "Main/List"), -200);
    p.d.Tick();
    EXPECT_EQ(app.PostsShown(), 16u);
}

TEST(SocialApps, APhotoPostWithoutAPhotoSpendsEnergyRaisesHypeAndLeadsTheFeed) {
    Slot s;
    // The highest ID is stored first on purpose: counting on from the last post would give 3, and
    // so would the number of posts after adding, where 8 is right.
    s.photos = {Photo("Neon", 1, 7, 0, 0), Photo("Neon", 2, 2, 0, 0)};
    Phone p(s, kPhotos);
    p.d.Press(Phone::At(kPhotos, "Main/Header/NewPost"));
    p.d.Tick();
    // No fans: the reach is the drawn 4 to 7 (here 6); then the hype.
    p.t.random().Float(0.025f).Int(6).Float(0.4f);
    p.d.Press(Phone::At(kPhotos, "NewPost/WithoutPhoto"));
    p.d.Tick();
    EXPECT_EQ(p.Energy(), 80);
    EXPECT_FLOAT_EQ(p.Hype(), 0.4f);
    EXPECT_TRUE(p.d.Visible(Phone::At(kPhotos, "Main")));
    const auto posts = p.t.game().Get<InstPostDatabase>().LoadVideos();
    ASSERT_EQ(posts.Length(), 3u);
    EXPECT_EQ(posts[2], InstPostReleased(Text::Empty(), 6, 0, kToday, -1, 8, Text("+")));  // one above the highest ID, 7
    EXPECT_EQ(p.d.Text(Phone::At(kPhotos, "Main/Profile/Figures/Posts/Number")), "3");
    // The new post is last in the save but first in the feed: all three share a day and 8 is the
    // highest ID.
    EXPECT_EQ(p.d.Node(Phone::At(kPhotos, Tile(0, "Mark"))).Require<ui::Image>().GetColor().a, 1.0f);

    // Short of energy: only the flash.
    p.t.game().Get<Wallet>().SetEnergy(19);
    p.d.Press(Phone::At(kPhotos, "Main/Header/NewPost"));
    p.d.Tick();
    p.d.Press(Phone::At(kPhotos, "NewPost/WithoutPhoto"));
    p.d.Tick();
    EXPECT_EQ(p.Energy(), 19);
    EXPECT_EQ(p.t.game().Get<InstPostDatabase>().LoadVideos().Length(), 3u);
    EXPECT_TRUE(p.d.Visible(Phone::At(kPhotos, "NewPost")));
}

// A small picture to encode as the picked file. The 64 steps of four bytes, red, green, blue and
// alpha, must match the 8 by 8 size.
imaging::Image Red() {
    imaging::Image red{8, 8, {}};
    for (int k = 0; k < 64; ++k) red.pixels.insert(red.pixels.end(), {200, 40, 40, 255});
    return red;
}

TEST(SocialApps, APhotoPostKeepsItsPickedPhotoOrNullWhenThePickIsCancelled) {
    Slot s;
    Phone p(s, kPhotos);
    // Makes a post up to the point where the picker is waiting; the test then answers it. The
    // three draws are queued before the press because the post uses them at once.
    const auto post = [&p](int reach) {
        p.d.Press(Phone::At(kPhotos, "Main/Header/NewPost"));
        p.d.Tick();
        p.t.random().Float(0.02f).Int(reach).Float(0.3f);
        p.d.Press(Phone::At(kPhotos, "NewPost/WithPhoto"));
        p.d.Tick();
    };
    // The first post is saved at once, waiting for its photo with the panel open.
    post(4);
    EXPECT_EQ(p.t.game().Get<InstPostDatabase>().LoadVideos()[0].CoverName, "+");
    EXPECT_TRUE(p.d.Visible(Phone::At(kPhotos, "NewPost")));
    EXPECT_EQ(p.Energy(), 80);
    p.picker->Answer({PhotoPick::Outcome::Cancelled, {}});
    p.d.Tick(2);
    // The word null is stored as the cover's name. It no longer counts as waiting, so the tile
    // treats it as a photo that loads nothing and stays grey.
    EXPECT_EQ(p.t.game().Get<InstPostDatabase>().LoadVideos()[0].CoverName, "null");
    EXPECT_FALSE(p.d.Visible(Phone::At(kPhotos, "NewPost")));
    EXPECT_EQ(p.d.Node(Phone::At(kPhotos, Tile(0, "Photo"))).Require<ui::Image>().GetColor(), InstManager::kLoadingGrey);

    // A picked photo is stored and named in the post; the tile shows it a frame later.
    const auto file = p.t.dir() / "picked.jpg";
    // The file must exist before the picker answers with its path, and it is a real JPEG so that
    // it can be decoded for the tile.
    p.t.WriteFile("picked.jpg", imaging::EncodeJpeg(Red(), 80).Value());
    post(5);
    p.t.random().Int(42);  // the photo's name
    p.picker->Answer({PhotoPick::Outcome::Picked, file});
    p.d.Tick(5);
    const auto posts = p.t.game().Get<InstPostDatabase>().LoadVideos();
    ASSERT_EQ(posts.Length(), 2u);
    // The fixed clock, 6 May 2024 at 07:08:09, written without separators, then the drawn 42.
    EXPECT_EQ(posts[1].CoverName, "20240506070809_42");
    EXPECT_EQ(posts[1].ID, 1);
    // Both posts cost 20, the one with the cancelled pick as well; the hype likewise adds up to
    // 0.3 + 0.3.
    EXPECT_EQ(p.Energy(), 60);
    EXPECT_FLOAT_EQ(p.Hype(), 0.6f);
    EXPECT_EQ(p.d.Node(Phone::At(kPhotos, Tile(0, "Photo"))).Require<ui::Image>().GetSource(), ui::Image::Source::Photo);
}

TEST(SocialApps, InAFailureAPhotoPostIsCutByTheRowOfTheTotalFans) {
    // 1 % of 40,000,000 is 400,000; 0.02 of it and 4 more is 8,004, and 0.9 of that 7,204.
    // Level 0 counts as 1: 40,000,000 cuts by 0.50 to 0.60, above it by 0.45 to 0.55.
    const struct {
        std::int64_t fans;
        float cut;
        // The cut reach, rounded up: 7,204 x 0.6 is 4,322.4, so 4,323, and 7,204 x 0.45 is
        // 3,241.8, so 3,242.
        std::int64_t likes;
    } cases[] = {{40000000, 0.6f, 4323}, {40000001, 0.45f, 3242}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fans);
        Slot s;
        s.fans.FansAmount = c.fans;
        s.failureStatus = 1;
        Phone p(s, kPhotos);
        p.d.Press(Phone::At(kPhotos, "Main/Header/NewPost"));
        p.d.Tick();
        // In a failure state one more draw, the cut, comes between the few extra likes and the
        // hype.
        p.t.random().Float(0.02f).Int(4).Float(c.cut).Float(0.5f);
        p.d.Press(Phone::At(kPhotos, "NewPost/WithoutPhoto"));
        p.d.Tick();
        // Nothing left over proves that the cut was really drawn; without it the last value would
        // remain.
        EXPECT_EQ(p.t.random().Remaining(), 0u);
        EXPECT_EQ(p.t.game().Get<InstPostDatabase>().LoadVideos()[0].Likes, c.likes);
        auto& profile = p.t.game().Get<PlayerProfileDB>();
        profile.Load();
        EXPECT_EQ(profile.FailureLevel, 1);
    }
}

// ---------------------------------------------------------------- bios

TEST(SocialApps, BiosAreShownAsTypedAndSavedOnHideAndOnQuit) {
    Slot s;
    s.bio0 = "Old words";
    s.bio1 = "Kept";
    Phone p(s, kPhotos);
    const std::string field = Phone::At(kPhotos, "Main/Bio");
    EXPECT_EQ(p.d.Node(field).Require<ui::InputField>().GetText(), "Old words");
    p.d.Type(field, "<b>Loud</b> & proud");
    // With rich text off, the tags appear as the characters the player typed.
    EXPECT_FALSE(p.d.Node(field + "/Text").Require<ui::Text>().RichText());
    p.d.Press(Phone::At(kPhotos, "Main/Header/Back"));
    p.d.Tick();
    auto& profile = p.t.game().Get<PlayerProfileDB>();
    // Reads the save again, so the check below sees what hiding the app wrote.
    profile.Load();
    EXPECT_EQ(profile.Descs[0], "<b>Loud</b> & proud");

    // An emptied field saves an empty bio.
    p.d.Press("Phone/Screen/Home/Apps/Framely");
    p.d.Tick();
    p.d.Type(field, "");
    p.d.Press(Phone::At(kPhotos, "Main/Header/Back"));
    p.d.Tick();
    profile.Load();
    EXPECT_EQ(profile.Descs[0], "");

    // A quit leaves the bio of an app never opened, and saves that of the app on screen.
    SocialApp::SaveOnQuit(p.t.game());
    profile.Load();
    EXPECT_EQ(profile.Descs[1], "Kept");
    p.d.Press("Phone/Screen/Home/Apps/Murmur");
    p.d.Tick();
    EXPECT_EQ(p.d.Node(Phone::At(kBlog, "Main/Bio")).Require<ui::InputField>().GetText(), "Kept");
    p.d.Type(Phone::At(kBlog, "Main/Bio"), "Night owl");
    SocialApp::SaveOnQuit(p.t.game());
    profile.Load();
    EXPECT_EQ(profile.Descs[1], "Night owl");
    // Saving one app's bio leaves the other's entry as it was, here still empty.
    EXPECT_EQ(profile.Descs[0], "");
}

// ---------------------------------------------------------------- the microblog

TEST(SocialApps, MurmurRowsCountCommentsAndLikesAndThePlayerPublishesAPost) {
    Slot s;
    s.fans.FansTwit = 51200;
    // This name belongs to no song, so the post is rated 5. With 1,000 views that gives the 11
    // comments and 71 likes expected below.
    s.murmurs = {TwitPostReleased(Text("%custompost%"), 10, 1000, kToday.AddDays(-2), 0, 0, Text("First <i>words</i>"))};
    Phone p(s, kBlog);
    // Row0 is whichever post is newest, so after publishing the same path leads to the new post.
    const std::string row = Phone::At(kBlog, "Main/List/Content/Row0/");
    EXPECT_EQ(p.d.Text(row + "Text"), "First <i>words</i>");
    EXPECT_EQ(p.d.Text(row + "Comments"), "11");
    EXPECT_EQ(p.d.Text(row + "Likes"), "71");
    EXPECT_EQ(p.d.Text(row + "Views"), "1.0K");
    EXPECT_EQ(p.d.Text(row + "Author"), "Vera Nova");
    EXPECT_EQ(p.d.Text(row + "Date"), "30.12.2022");
    // GetText returns the source with its tags, because this line, unlike a post's text, is rich
    // text. 51,200 followers shorten to 51K.
    EXPECT_EQ(p.d.Node(Phone::At(kBlog, "Main/Profile/Follows/Line")).Require<ui::Text>().GetText(),
              "<size=+5>0</size><color=#CDCDCDCD> following</color>  <size=+5>51K</size> <color=#CDCDCDCD>followers</color>");

    p.d.Press(Phone::At(kBlog, "Main/Header/NewPost"));
    p.d.Tick();
    EXPECT_EQ(p.d.Node(Phone::At(kBlog, "NewPost/Publish/Label")).Require<ui::Text>().GetText(), "Publish  <sprite=0>20");
    // Nothing typed: the hint flashes, nothing is spent.
    p.d.Press(Phone::At(kBlog, "NewPost/Publish"));
    p.d.Tick();
    EXPECT_EQ(p.Energy(), 100);
    EXPECT_TRUE(p.d.Visible(Phone::At(kBlog, "NewPost")));

    p.d.Type(Phone::At(kBlog, "NewPost/Input"), "Out <b>now</b>");
    // The creator's views: a factor, a few more, then the hype.
    p.t.random().Float(0.3f).Int(20).Float(0.35f);
    p.d.Press(Phone::At(kBlog, "NewPost/Publish"));
    p.d.Tick();
    EXPECT_EQ(p.Energy(), 80);
    EXPECT_FLOAT_EQ(p.Hype(), 0.35f);
    EXPECT_FALSE(p.d.Visible(Phone::At(kBlog, "NewPost")));
    // A published text is cleared from the input, while one refused for lack of energy is kept, as
    // the end of this test checks.
    EXPECT_EQ(p.d.Node(Phone::At(kBlog, "NewPost/Input")).Require<ui::InputField>().GetText(), "");
    EXPECT_EQ(p.d.Text(row + "Text"), "Out <b>now</b>");
    EXPECT_EQ(p.d.Text(row + "Date"), "01.01.2023");
    EXPECT_EQ(p.t.game().Get<TwitPostDatabase>().LoadVideos().Length(), 2u);

    // Short of energy: the text stays in the panel.
    p.t.game().Get<Wallet>().SetEnergy(10);
    p.d.Press(Phone::At(kBlog, "Main/Header/NewPost"));
    p.d.Tick();
    p.d.Type(Phone::At(kBlog, "NewPost/Input"), "Again");
    p.d.Press(Phone::At(kBlog, "NewPost/Publish"));
    p.d.Tick();
    EXPECT_EQ(p.Energy(), 10);
    EXPECT_EQ(p.d.Node(Phone::At(kBlog, "NewPost/Input")).Require<ui::InputField>().GetText(), "Again");
    // Still the first post and the published one; the refused text added nothing.
    EXPECT_EQ(p.t.game().Get<TwitPostDatabase>().LoadVideos().Length(), 2u);
}

}  // namespace
