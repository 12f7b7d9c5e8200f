// TTsCreator: the short videos of a promotion and their viral draw.
#include "promotion/TTsCreator.h"

#include <string>

#include "core/AudienceTables.h"
#include "core/PlayerProfileDB.h"
#include "core/SongDataManager.h"
#include "platform/Random.h"
#include "promotion/PostViews.h"
#include "releases/HitDraws.h"

namespace {

using post_views::Band;
using post_views::Bands;

// The factor ranges are the same for singles and albums; the whole numbers differ.
constexpr float kFactors[10][2] = {{0.30f, 0.45f}, {0.35f, 0.50f}, {0.40f, 0.55f}, {0.45f, 0.60f}, {0.50f, 0.65f},
                                   {0.55f, 0.70f}, {0.65f, 0.80f}, {0.70f, 0.85f}, {0.75f, 0.90f}, {0.80f, 1.00f}};
// Row i belongs with row i of kFactors, as {low, high}, so reordering one table without the other
// would change every band. The array size is fixed, so a row left out would be filled with zeros
// rather than refused.
constexpr std::int32_t kSingleInts[10][2] = {{40, 59}, {45, 64}, {50, 69}, {55, 74}, {60, 79},
                                             {65, 89}, {75, 109}, {85, 119}, {95, 134}, {110, 154}};
// The first nine rows are the single table moved up by one: an album's row 0, {45, 64}, is a
// single's row 1. Only {125, 169} is the album's own.
constexpr std::int32_t kAlbumInts[10][2] = {{45, 64}, {50, 69}, {55, 74}, {60, 79}, {65, 89},
                                            {75, 109}, {85, 119}, {95, 134}, {110, 154}, {125, 169}};

// Joins the two tables row by row. For kSingleInts, row 0 becomes {0.30, 0.45, 40, 59}.
constexpr Bands MakeBands(const std::int32_t (&ints)[10][2]) {
    Bands b{};
    for (std::size_t i = 0; i < 10; ++i) b[i] = Band{kFactors[i][0], kFactors[i][1], ints[i][0], ints[i][1]};
    return b;
}
constexpr Bands kSingle = MakeBands(kSingleInts);
constexpr Bands kAlbum = MakeBands(kAlbumInts);

// The bounds of a uniform draw of extra views for one viral tier.
struct ViralTier {
    std::int32_t low, high;  // high excluded
};
// Indexed by tier - 1. The last two ranges overlap between 10 and 12 million, so a tier 5 clip can
// gain less than a tier 4 one.
constexpr ViralTier kViral[5] = {
    {750'000, 2'000'000}, {2'500'000, 4'000'000}, {4'500'000, 7'000'000}, {7'000'000, 12'000'000}, {10'000'000, 18'000'000}};

// The fans are loaded first because Base reads their counts straight from the database object.
std::int64_t BaseViews(Game& game, const Bands& bands, float rating) {
    auto& fans = game.Get<FansDatabase>();
    fans.LoadData();
    return post_views::BandViews(game.Random(), bands, rating, TTsCreator::Base(fans));
}

// The last steps shared by singles and albums. The callers load `clips` before anything else and
// hand it on here, so the new clip is added to that list.
bool Publish(Game& game, const Array<TTsReleased>& clips, const Text& name, std::int64_t views, DateTime today, std::int32_t num,
             bool logId, float hypeMin, float hypeMax) {
    // The cut applies to the whole count, viral views included.
    views = post_views::FailureCut(game, views);
    return post_views::Publish<TTsDatabase>(game, clips, TTsReleased(name, views, 0, 0, today, num, 0), logId, hypeMin, hypeMax);
}

}  // namespace

// With 100,000 fans and 10,000 in FansTT this is 1,000 + 28,000 = 29,000, so the second count
// weighs far more than the first.
std::int64_t TTsCreator::Base(const FansData& fans) {
    return post_views::FloorCount(static_cast<float>(fans.FansAmount) * 0.01f + static_cast<float>(fans.FansTT) * 2.8f);
}

// The tests run from the smallest bound up, so each needs only its upper limit. Note the mix of <
// and <=: 20 is still tier 3 and 60 still tier 1. In all, the 61 values from 0 to 60 win
// something.
std::int32_t TTsCreator::HitTier(std::int32_t d) {
    if (d < 4) return 5;
    if (d < 10) return 4;
    if (d <= 20) return 3;
    if (d < 37) return 2;
    if (d <= 60) return 1;
    return 0;
}

// The winning values stay at 0 to 60 while the difficulty changes the size of the range, so a
// wider range thins the hits without touching the tiers. On a range of 1600 about 3.8 % of the
// draws win.
std::int32_t TTsCreator::ChanceHitTT(Game& game, std::int32_t chance) {
    auto& profile = game.Get<PlayerProfileDB>();
    profile.Load();
    const std::int32_t size = launch::LoadChancesHit(chance, profile.LevelComplexity);
    game.Logger().Info("ChancesHit[0] = " + std::to_string(size));
    const std::int32_t d = game.Random().Range(0, size);
    game.Logger().Info("CHANCE HIT TT = " + std::to_string(d));
    return HitTier(d);
}

// Changes the song in memory only; the caller has to save the song list afterwards.
std::int64_t TTsCreator::AddViewsHit(RandomSource& random, std::int32_t tier, SongData& song) {
    // Tier 0, no hit, would index before the table; it adds nothing and leaves the song as it was.
    if (tier < 1 || tier > 5) return 0;
    const ViralTier& t = kViral[tier - 1];
    const std::int64_t extra = random.Range(t.low, t.high);
    // Even tier 1 gives 100, above kViralPrePromo, so a song that went viral once fails the check
    // in both create methods from then on.
    song.PrePromo = static_cast<float>(100 * tier);
    return extra;
}

bool TTsCreator::CreateTT(Game& game, const Text& name, std::int32_t num) {
    const Array<TTsReleased> clips = game.Get<TTsDatabase>().LoadVideos();
    const DateTime today = Today(game);
    post_views::LogCreateDate(game, today);
    auto& songs = game.Get<SongDataManager>();
    songs.LoadSongsFromFile();
    // The pointer leads into the manager's own list, which is how a changed PrePromo reaches
    // SaveSongsToFile below. Do not reload the songs in between.
    SongData* song = name.IsNull() ? nullptr : songs.FindSong(name.View());
    if (!song) return false;

    std::int32_t hitStatus = 0;
    // A song that has been viral makes no draw and keeps status 0, the same as a lost draw.
    if (song->PrePromo < kViralPrePromo) hitStatus = ChanceHitTT(game, kSingleChance);
    std::int64_t views = BaseViews(game, kSingle, song->SongOVR);
    if (hitStatus != 0) {
        game.Logger().Info("HIT TT");
        views += AddViewsHit(game.Random(), hitStatus, *song);
    }
    songs.SaveSongsToFile();
    return Publish(game, clips, name, views, today, num, true, 0.4f, 0.7f);
}

bool TTsCreator::CreateTTALB(Game& game, const Text& name, std::int32_t num) {
    const Array<TTsReleased> clips = game.Get<TTsDatabase>().LoadVideos();
    const DateTime today = Today(game);
    post_views::LogCreateDate(game, today);
    const auto album = post_views::FindAlbum(game, name);
    if (!album) return false;
    auto& songs = game.Get<SongDataManager>();
    songs.LoadSongsFromFile();

    // An album always draws; only the picked track, if still in production and not viral
    // before, can take the hit.
    const std::int32_t hitStatus = ChanceHitTT(game, kAlbumChance);
    // A null track list counts as 0 tracks; the test t < tracks below then keeps the empty list
    // from being indexed.
    const std::int32_t tracks = album->songNames.IsNull() ? 0 : album->songNames.Count();
    const std::int32_t t = game.Random().Range(0, tracks);
    std::int64_t views = 0;
    if (t < tracks) {
        const Text& picked = album->songNames[static_cast<std::size_t>(t)];
        if (SongData* track = picked.IsNull() ? nullptr : songs.FindSong(picked.View())) {
            if (track->PrePromo < kViralPrePromo && hitStatus != 0) {
                game.Logger().Info("HIT TT");
                views += AddViewsHit(game.Random(), hitStatus, *track);
            }
            songs.SaveSongsToFile();
        }
    }
    // Added after the hit, which is harmless to the average: AddViewsHit changes PrePromo, not the
    // rating.
    views += BaseViews(game, kAlbum, post_views::AverageRating(songs, *album));
    return Publish(game, clips, name, views, today, num, false, 0.5f, 1.0f);
}

void TTsCreator::ClearAllTTs(Game& game) { game.Get<TTsDatabase>().ClearAllVideos(); }
