// TwitPostsCreator: the microblog posts.
#include "promotion/TwitPostsCreator.h"

#include "core/AudienceTables.h"
#include "platform/Random.h"
#include "promotion/PostViews.h"
#include "releases/LaunchEngine.h"

namespace {

using post_views::Bands;
using post_views::Channel;

// Each row is a factor range followed by a whole-number range, and both rise from row to row.
constexpr Bands kSingle{{{0.25f, 0.40f, 20, 29},
                         {0.30f, 0.45f, 25, 34},
                         {0.35f, 0.50f, 30, 39},
                         {0.40f, 0.55f, 35, 49},
                         {0.45f, 0.60f, 40, 54},
                         {0.50f, 0.65f, 45, 64},
                         {0.60f, 0.75f, 55, 74},
                         {0.65f, 0.80f, 60, 79},
                         {0.70f, 0.85f, 65, 89},
                         {0.75f, 0.95f, 70, 99}}};
// The factors equal the single table's; the whole numbers are higher in each row, for example 25
// to 34 against 20 to 29 in the first.
constexpr Bands kAlbum{{{0.25f, 0.40f, 25, 34},
                        {0.30f, 0.45f, 30, 39},
                        {0.35f, 0.50f, 35, 44},
                        {0.40f, 0.55f, 40, 54},
                        {0.45f, 0.60f, 45, 59},
                        {0.50f, 0.65f, 50, 69},
                        {0.60f, 0.75f, 60, 79},
                        {0.65f, 0.80f, 65, 89},
                        {0.70f, 0.85f, 70, 99},
                        {0.75f, 0.95f, 80, 109}}};

// The channels hold pointers to the tables above, which live as long as the program does. The last
// two numbers are the hype range, higher for an album than for a single.
const Channel kSingleChannel{&kSingle, &TwitPostsCreator::Base, false, 0.4f, 0.7f};
const Channel kAlbumChannel{&kAlbum, &TwitPostsCreator::Base, false, 0.5f, 1.0f};

// PromotionPost does the common work and calls the lambda back with the final views and the date,
// so only the building of the record is specific to this post type. The lambda captures by
// reference and is used within this call.
bool Create(Game& game, const Channel& channel, const Text& name, const Text& text, bool album) {
    return post_views::PromotionPost<TwitPostDatabase>(game, channel, name, album, [&](std::int64_t views, DateTime today) {
        return TwitPostReleased(name, views, 0, today, 0, 0, text);
    });
}

}  // namespace

// With 10,000 fans and 1,000 in FansTwit this is 100 + 1,600 = 1,700.
std::int64_t TwitPostsCreator::Base(const FansData& fans) {
    return post_views::FloorCount(static_cast<float>(fans.FansAmount) * 0.01f + static_cast<float>(fans.FansTwit) * 1.6f);
}

bool TwitPostsCreator::CreateTwitPosts(Game& game, const Text& name, const Text& text) {
    return Create(game, kSingleChannel, name, text, false);
}

bool TwitPostsCreator::CreateTwitPostsALB(Game& game, const Text& name, const Text& text) {
    return Create(game, kAlbumChannel, name, text, true);
}

// Belongs to no song, so there is no rating to pick a band from; one fixed pair of ranges takes
// the place of the tables.
void TwitPostsCreator::CreateTwPostCustom(Game& game, const Text& text, DateTime today) {
    const Array<TwitPostReleased> posts = game.Get<TwitPostDatabase>().LoadVideos();
    post_views::LogCreateDate(game, today);
    auto& fans = game.Get<FansDatabase>();
    fans.LoadData();
    RandomSource& random = game.Random();
    const float factor = random.Range(0.2f, 0.4f);
    const std::int32_t k = random.Range(15, 25);
    // The added whole number gives a player without fans some views too. With a base of 1,700, a
    // factor of 0.25 and k = 20 the post starts at 425 + 20 = 445, before the failure cut.
    std::int64_t views = launch::CeilStreams(factor * static_cast<float>(Base(fans)) + static_cast<float>(k));
    views = post_views::FailureCut(game, views);
    post_views::Publish<TwitPostDatabase>(game, posts, TwitPostReleased(Text(kCustomPost), views, 0, today, 0, 0, text), true,
                                          0.3f, 0.5f);
}

void TwitPostsCreator::ClearAllTwitPost(Game& game) { game.Get<TwitPostDatabase>().ClearAllVideos(); }
