// The social apps' rules, worked out by hand: who is followed and how the palette runs on, the
// post order, the photo captions, a custom photo post's reach, the microblog's comments and
// likes by rating band.
#include <gtest/gtest.h>

#include "apps/SocialRules.h"
#include "core/SocialPosts.h"
#include "support/Records.h"

namespace {

using namespace social_app;

ArtistData Artist(const char* name, float friendship, std::int64_t fee = 1000) {
    ArtistData a(Text(name), fee, 0);
    a.friendship = friendship;
    return a;
}

TEST(SocialRules, FollowedAboveSeventyFiveByNameInRosterOrderOnATie) {
    const Array<ArtistData> roster{Artist("Zed", 75.0f), Artist("Bob", 90, 1), Artist("Amy", 75.01f), Artist("Bob", 80, 2), Artist("Cy", 10)};
    const auto followed = Following(roster);
    ASSERT_EQ(followed.size(), 3u);
    EXPECT_EQ(followed[0].artistName, "Amy");
    EXPECT_EQ(followed[1].fitCost, 1);  // the two Bobs keep their roster order
    EXPECT_EQ(followed[2].fitCost, 2);
    EXPECT_TRUE(Following(Array<ArtistData>()).empty());
}

TEST(SocialRules, HandlesAndThePaletteThatStartsAgain) {
    EXPECT_EQ(Handle("Big Tamarind DJ"), "bigtamarinddj");
    EXPECT_EQ(Handle("Zoë Ray"), "zoëray");
    EXPECT_EQ(AtName("Vera Nova"), "@VeraNova");
    EXPECT_EQ(AvatarColor(0), ui::Color::Hex("#FFFFFF"));
    EXPECT_EQ(AvatarColor(12), ui::Color::Hex("#FDA5FF"));
    // A fourteenth followed artist takes the first colour again, never a place past the table.
    EXPECT_EQ(AvatarColor(13), ui::Color::Hex("#FFFFFF"));
    EXPECT_EQ(AvatarColor(14), ui::Color::Hex("#C2E3FF"));
}

TEST(SocialRules, PostsNewestFirstAndOneDayByHigherId) {
    const DateTime day(2024, 3, 1);
    const Array<TwitPostReleased> posts{TwitPostReleased(Text("a"), 0, 0, day, 0, 3, Text("")),
                                        TwitPostReleased(Text("b"), 0, 0, day.AddDays(-1), 0, 9, Text("")),
                                        TwitPostReleased(Text("c"), 0, 0, day, 0, 5, Text(""))};
    const auto order = NewestFirst(posts);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->TwitPostName, "c");
    EXPECT_EQ(order[1]->TwitPostName, "a");
    EXPECT_EQ(order[2]->TwitPostName, "b");
}

TEST(SocialRules, PhotoCaptionsByKind) {
    const struct {
        std::int32_t num;
        std::optional<std::string> caption;
    } cases[] = {{1, "Neon\nANNOUNCE"},       {2, "Neon\nSNIPPET #1"}, {3, "Neon\nSNIPPET #2"}, {4, "Neon\nRELEASE\nDATE"},
                 {5, "Neon\nPROMOTE"},        {10, "Neon\nSNIPPET #3"}, {-1, ""},               {0, std::nullopt},
                 {6, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(PhotoCaption(c.num, "Neon"), c.caption);
    }
    EXPECT_EQ(ClipCaption("Neon", 2), "Neon\nSNIPPET #2");
    EXPECT_EQ(PictureOf(""), TilePicture::None);
    EXPECT_EQ(PictureOf("+"), TilePicture::CustomMark);
    EXPECT_EQ(PictureOf("null"), TilePicture::Photo);  // a photo that loads nothing
}

TEST(SocialRules, ACustomPhotoPostsReach) {
    // No fans: the drawn 4 to 7 stand, 0.9 of them rounded up again.
    EXPECT_EQ(PhotoReach(0.02f, 4, 0), 4);
    EXPECT_EQ(PhotoReach(0.027f, 7, 0), 7);
    // 0.02 x 110,000 + 5 = 2,205; 0.9 of it 1,984.5, up to 1,985.
    EXPECT_EQ(PhotoReach(0.02f, 5, 110000), 1985);
    // 0.027 x 110,000 + 7 = 2,977; 0.9 of it 2,679.3, up to 2,680.
    EXPECT_EQ(PhotoReach(0.027f, 7, 110000), 2680);
}

TEST(SocialRules, CommentsAndLikesByRatingBand) {
    // 1,000 views: comments 1,000 x a x 0.6 and likes 1,000 x b x 0.8, each rounded up.
    const struct {
        float rating;
        Activity activity;
    } cases[] = {{0, {9, 63}},     {3.49f, {9, 63}},  {3.5f, {10, 67}}, {4.99f, {10, 67}}, {5, {11, 71}},   {7, {11, 79}},
                 {8.99f, {11, 79}}, {9, {12, 88}},    {10, {12, 88}},   {10.5f, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rating);
        EXPECT_EQ(CalculateActive(1000, c.rating), c.activity);
    }
    EXPECT_EQ(CalculateActive(0, 5), (Activity{0, 0}));
}

TEST(SocialRules, APostsRatingFromItsReleasedSongThenItsDraftThenFive) {
    SongReleased out = records::Released({.name = "Out"});
    out.SongOVR = 8.5f;
    List<SongData> drafts = List<SongData>::New();
    drafts.Add(records::Drafted({.name = "Draft", .quality = 3}));
    drafts.Add(records::Drafted({.name = "Out", .quality = 1}));
    const Array<SongReleased> released{out};
    EXPECT_EQ(PostRating("Out", released, drafts), 8.5f);
    EXPECT_EQ(PostRating("Draft", released, drafts), 3.0f);
    EXPECT_EQ(PostRating("%custompost%", released, drafts), 5.0f);
}

}  // namespace
