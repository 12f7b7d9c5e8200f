// InstPostsCreator: the photo-feed posts of a pre-release promotion, one per photo step of a
// single or an album, with likes from the rating and the fans.
#pragma once

#include <cstdint>

#include "platform/Text.h"

class Game;
struct FansData;

class InstPostsCreator {
public:
    // Post kinds, as the photo-feed app captions them.
    static constexpr std::int32_t kAnnouncement = 1, kFirstSnippet = 2, kSecondSnippet = 3, kReleaseDate = 4,
                                  kPromotion = 5, kThirdSnippet = 10;

    // A post of that kind about the single of that name; nothing when no song in production
    // has it. True when a post was written.
    static bool CreateInstPosts(Game& game, const Text& name, std::int32_t num);
    // Likewise for the album of that name.
    static bool CreateInstPostALB(Game& game, const Text& name, std::int32_t num);
    static void ClearAllInstPost(Game& game);

    // FansInst + floor(1 % of all fans).
    static std::int64_t Base(const FansData& fans);
};
