// TwitPostsCreator: the microblog posts — a promotion step's post about a single or an album,
// with the text the player typed, and the player's own posts, which belong to no song.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"
#include "platform/Text.h"

class Game;
struct FansData;

class TwitPostsCreator {
public:
    // The name given for the player's own posts.
    static constexpr const char* kCustomPost = "%custompost%";

    // A post about the single of that name; nothing when no song in production has it.
    static bool CreateTwitPosts(Game& game, const Text& name, const Text& text);
    // A post about the album of that name; nothing when there is no such album.
    static bool CreateTwitPostsALB(Game& game, const Text& name, const Text& text);
    // The player's own post, dated `today`. The caller checks the text and spends the energy.
    static void CreateTwPostCustom(Game& game, const Text& text, DateTime today);
    static void ClearAllTwitPost(Game& game);

    // floor(1 % of all fans + 1.6 x the microblog fans).
    static std::int64_t Base(const FansData& fans);
};
