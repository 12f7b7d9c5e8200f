// InstPostsCreator: the photo-feed posts of a promotion.
#include "promotion/InstPostsCreator.h"

#include "core/AudienceTables.h"
#include "promotion/PostViews.h"

namespace {

using post_views::Bands;
using post_views::Channel;

// Rows run from the lowest rating band to the highest, and BandViews picks row b - 1 for band b,
// so the order matters. In the third row a base of 1,000 gives roughly 21 to 31 from the factor
// and 4 to 6 on top, about 25 to 37 before the photo feed's share is taken.
constexpr Bands kSingle{{{0.015f, 0.025f, 2, 4},
                         {0.018f, 0.028f, 3, 5},
                         {0.021f, 0.031f, 4, 6},
                         {0.024f, 0.034f, 5, 7},
                         {0.027f, 0.037f, 6, 8},
                         {0.030f, 0.040f, 7, 10},
                         {0.032f, 0.042f, 9, 11},
                         {0.034f, 0.044f, 10, 13},
                         {0.036f, 0.046f, 12, 15},
                         {0.039f, 0.050f, 14, 18}}};
constexpr Bands kAlbum{{{0.017f, 0.027f, 3, 5},
                        {0.020f, 0.030f, 5, 7},
                        {0.023f, 0.033f, 7, 10},
                        {0.027f, 0.037f, 8, 11},
                        {0.030f, 0.040f, 9, 12},
                        {0.032f, 0.042f, 11, 14},
                        {0.034f, 0.044f, 13, 16},
                        {0.036f, 0.046f, 16, 20},
                        {0.038f, 0.048f, 18, 23},
                        {0.041f, 0.051f, 21, 27}}};

// Both channels share one base and differ in bands and hype range; an album earns more of each.
const Channel kSingleChannel{&kSingle, &InstPostsCreator::Base, true, 0.4f, 0.7f};
const Channel kAlbumChannel{&kAlbum, &InstPostsCreator::Base, true, 0.5f, 1.0f};

// The lambda runs only once a rating was found and a count drawn, so an unknown name builds no
// post.
bool Create(Game& game, const Channel& channel, const Text& name, std::int32_t num, bool album) {
    return post_views::PromotionPost<InstPostDatabase>(game, channel, name, album, [&](std::int64_t likes, DateTime today) {
        return InstPostReleased(name, likes, 0, today, num, 0, Text::Empty());
    });
}

}  // namespace

// FansInst is added outside the float step. With 200 of them and 1,550 fans in all, 15.5 is
// floored to 15 and the base is 215.
std::int64_t InstPostsCreator::Base(const FansData& fans) {
    return fans.FansInst + post_views::FloorCount(static_cast<float>(fans.FansAmount) * 0.01f);
}

bool InstPostsCreator::CreateInstPosts(Game& game, const Text& name, std::int32_t num) {
    return Create(game, kSingleChannel, name, num, false);
}

bool InstPostsCreator::CreateInstPostALB(Game& game, const Text& name, std::int32_t num) {
    return Create(game, kAlbumChannel, name, num, true);
}

void InstPostsCreator::ClearAllInstPost(Game& game) { game.Get<InstPostDatabase>().ClearAllVideos(); }
