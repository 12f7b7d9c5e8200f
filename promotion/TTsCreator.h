// TTsCreator: the short videos of a pre-release promotion, one per short-video step of a single
// or an album, with views from the rating and the fans and a draw that can make a clip go
// viral: millions of extra views and a pre-promotion value of 100 to 500 for its song.
#pragma once

#include <cstdint>

#include "platform/Text.h"

class Game;
class RandomSource;
struct FansData;
struct SongData;

class TTsCreator {
public:
    // The ranges of the viral draw on standard difficulty; a larger range makes hits rarer.
    static constexpr std::int32_t kSingleChance = 1600;
    static constexpr std::int32_t kAlbumChance = 1620;
    // A song at or above this pre-promotion value has gone viral before.
    static constexpr float kViralPrePromo = 99;

    // Clip number `num` of the single of that name; nothing when no song in production has it.
    // True when a clip was written.
    static bool CreateTT(Game& game, const Text& name, std::int32_t num);
    // Clip number `num` of the album of that name; nothing when there is no such album.
    static bool CreateTTALB(Game& game, const Text& name, std::int32_t num);
    static void ClearAllTTs(Game& game);

    // floor(1 % of all fans + 2.8 x the short-video fans).
    static std::int64_t Base(const FansData& fans);
    // The viral tier, 0 none to 5 the biggest, of a draw from a range of `chance` scaled by the
    // profile's difficulty.
    static std::int32_t ChanceHitTT(Game& game, std::int32_t chance);
    // The tier of a draw d: below 4 is 5, below 10 is 4, up to 20 is 3, below 37 is 2, up to 60 is 1.
    static std::int32_t HitTier(std::int32_t d);
    // The extra views of a viral tier; sets the song's PrePromo to 100 x the tier.
    static std::int64_t AddViewsHit(RandomSource& random, std::int32_t tier, SongData& song);
};
