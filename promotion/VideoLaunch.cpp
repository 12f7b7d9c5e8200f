// VideoLaunch: a released video's launch views.
#include "promotion/VideoLaunch.h"

#include <array>
#include <cmath>

#include "core/AudienceTables.h"
#include "core/HypeRepManager.h"
#include "core/ReleasesDatabase.h"
#include "core/Today.h"
#include "core/VideosReleased.h"
#include "platform/Game.h"
#include "platform/Random.h"
#include "promotion/PostViews.h"
#include "releases/HitDraws.h"
#include "releases/LaunchEngine.h"

namespace video_launch {

namespace {

// Single precision holds every whole number exactly only up to 16,777,216; larger counts are
// rounded to a near one, so 16,777,217 becomes 16,777,216 before a factor touches it.
float F(std::int64_t v) { return static_cast<float>(v); }
std::int64_t Ceil(float v) { return launch::CeilStreams(v); }
// Drops the fraction first, so the rounding up that follows has nothing left to raise.
std::int64_t Floor(float v) { return launch::CeilStreams(std::floor(v)); }

struct Range {
    float low, high;
};

struct BudgetTier {
    std::int64_t upTo;
    Range range;
};
// Up to 7,499,999 a tier ends one below a round number, from there on on the number itself.
constexpr BudgetTier kBudgetTiers[] = {
    {99, {0.01f, 0.02f}},        {499, {0.02f, 0.03f}},         {999, {0.03f, 0.05f}},
    {2499, {0.05f, 0.07f}},      {4999, {0.07f, 0.09f}},        {9999, {0.08f, 0.10f}},
    {24999, {0.10f, 0.13f}},     {49999, {0.12f, 0.15f}},       {99999, {0.15f, 0.20f}},
    {249999, {0.17f, 0.21f}},    {499999, {0.20f, 0.25f}},      {999999, {0.24f, 0.29f}},
    {2499999, {0.27f, 0.32f}},   {4999999, {0.30f, 0.35f}},     {7499999, {0.34f, 0.39f}},
    {10000000, {0.38f, 0.43f}},  {25000000, {0.42f, 0.48f}},    {50000000, {0.48f, 0.54f}},
    {100000000, {0.55f, 0.65f}},
};
// For budgets above 100,000,000, which match no tier of the table.
constexpr Range kBudgetTop{0.60f, 0.70f};

struct RatingRow {
    float upTo;  // inclusive, except the last below-10 row
    Range range;
};
// Searched from the top for the first row that is not below the rating, so 2.5 takes the row of 3.
// Ratings above 9 match none and are handled in StartViews.
constexpr RatingRow kRatingRows[] = {
    {2, {0.3f, 0.4f}},   {3, {0.4f, 0.5f}},    {4, {0.5f, 0.65f}}, {5, {0.6f, 0.75f}},
    {6, {0.7f, 0.9f}},   {7, {0.75f, 0.95f}},  {8, {0.8f, 1.0f}},  {9, {0.85f, 1.0f}},
};

struct AgeBand {
    std::int32_t upTo;  // inclusive
    Range range;
};
// From the day after the release on; the last band holds every later day.
constexpr AgeBand kAgeBands[] = {
    {1, {0.95f, 0.98f}},    {2, {0.93f, 0.96f}},    {3, {0.91f, 0.94f}},    {4, {0.88f, 0.92f}},
    {5, {0.85f, 0.89f}},    {6, {0.82f, 0.86f}},    {13, {0.76f, 0.82f}},   {27, {0.66f, 0.73f}},
    {55, {0.54f, 0.61f}},   {83, {0.40f, 0.49f}},   {111, {0.32f, 0.40f}},  {139, {0.25f, 0.32f}},
    {195, {0.19f, 0.24f}},  {251, {0.16f, 0.20f}},  {335, {0.14f, 0.18f}},  {419, {0.12f, 0.15f}},
    {533, {0.10f, 0.13f}},  {671, {0.09f, 0.11f}},  {839, {0.08f, 0.09f}},  {1007, {0.07f, 0.08f}},
    {1343, {0.06f, 0.07f}}, {1679, {0.05f, 0.06f}}, {2351, {0.04f, 0.05f}},
};
constexpr Range kAgeLast{0.03f, 0.04f};

float Draw(RandomSource& random, Range r) { return random.Range(r.low, r.high); }

}  // namespace

// The tiers ascend and the first whose limit holds the budget wins: 5,000 is past 4,999 and takes
// the 9,999 tier, 0.08 to 0.10. A zero budget returns before drawing, so it takes no number from
// the random source.
float FoundBonusBudget(RandomSource& random, std::int64_t budget) {
    if (budget == 0) return 0;
    for (const BudgetTier& tier : kBudgetTiers)
        if (budget <= tier.upTo) return Draw(random, tier.range);
    return Draw(random, kBudgetTop);
}

// The bonus is drawn before the check for streams, so a song with none still uses up that draw and
// returns its multiplier with 0 views. With 1,000,000 streams, a rating of 7 and a draw of 0.8 the
// base is 800,000; a multiplier of 0.09 adds 72,000, and 95 % of the 872,000 leaves about 828,400
// views.
Start StartViews(RandomSource& random, std::int64_t streamsSong, std::int64_t budget, float songOVR) {
    Start s;
    s.multiplier = FoundBonusBudget(random, budget);
    if (streamsSong == 0) return s;
    float r = 0;
    bool drawn = false;
    for (const RatingRow& row : kRatingRows)
        if (songOVR <= row.upTo) {
            r = Draw(random, row.range);
            drawn = true;
            break;
        }
    // Both ranges here reach past 1, so the base of a top song can exceed its own streams. Without
    // a draw r stays 0, and so do the views.
    if (!drawn) {
        if (songOVR < 10) r = random.Range(0.85f, 1.03f);
        else if (songOVR == 10) r = random.Range(0.9f, 1.06f);
        // Above 10 (or not a number): no base.
    }
    const std::int64_t base = Ceil(r * F(streamsSong));
    const std::int64_t bonus = Ceil(s.multiplier * F(base));
    s.views = Ceil(F(base + bonus) * 0.95f);
    return s;
}

// With 1,000 fans, a share drawn at 0.06 and 15 more, the base is 75; a multiplier of 0.1 adds
// 7.5, rounded up to 8, for 83 views. The whole-number draw gives even a video without fans a
// base.
Start StartViewsCustom(RandomSource& random, std::int64_t budget, std::int64_t fansYT) {
    Start s;
    s.multiplier = FoundBonusBudget(random, budget);
    const std::int64_t share = Ceil(random.Range(0.05f, 0.08f) * F(fansYT));
    const std::int64_t base = share + random.Range(10, 21);
    s.views = base + Ceil(s.multiplier * F(base));
    return s;
}

// With 10,000 streams of its own and 2,000,000 on the platforms, 1,000,000 is less than 2,000,000,
// so the song gets 10,000 + 8,000 = 18,000. At 20,000 of its own the two sides are equal and
// nothing is added. Null platform totals count as 0.
std::int64_t StreamsSong(const SongReleased& song) {
    std::int64_t sum = 0;
    if (!song.TotalStreamsPlat.IsNull())
        for (std::int64_t v : song.TotalStreamsPlat) sum += v;
    if (song.AllStreams * 100 < sum) return song.AllStreams + Floor(F(sum) * 0.004f);
    return song.AllStreams;
}

std::int32_t DaysSince(DateTime release, DateTime today) { return (today - release).Days(); }

float BaffSongDays(RandomSource& random, std::int32_t days) {
    if (days < -1) return random.Range(0.001f, 0.004f);
    if (days <= 0) return 1;
    for (const AgeBand& band : kAgeBands)
        if (days <= band.upTo) return Draw(random, band.range);
    return Draw(random, kAgeLast);
}

// Both parts are added before the one rounding: 600 from the fans and 750.2 from the listeners add
// 1,351 views.
std::int64_t Reach(RandomSource& random, std::int64_t views, std::int64_t fansYT, std::int64_t allListeners) {
    const float fans = random.Range(0.05f, 0.07f) * F(fansYT);
    const float listeners = random.Range(0.01f, 0.02f) * F(allListeners);
    return views + Ceil(fans + listeners);
}

namespace {
// The factors of the roll's tiers 0-7, 8-19, 20-36 and 37-39; 40 and above leave the views.
using RollTiers = std::array<Range, 4>;
constexpr RollTiers kRollVideo{{{0.3f, 0.4f}, {0.5f, 0.7f}, {0.75f, 0.87f}, {1.1f, 1.4f}}};
constexpr RollTiers kRollAlbumTeaser{{{0.2f, 0.3f}, {0.4f, 0.6f}, {0.7f, 0.85f}, {1.1f, 1.5f}}};

// Of the 101 results, 37 cut, 3 lift and 61 return the views without a second draw. A 25 with a
// factor of 0.8 turns 1,000 views into 800. The result is rounded down, unlike in Reach.
std::int64_t Roll(RandomSource& random, std::int64_t views, const RollTiers& tiers) {
    const std::int32_t c = random.Range(0, 101);
    Range r;
    if (c <= 7) r = tiers[0];
    else if (c <= 19) r = tiers[1];
    else if (c <= 36) r = tiers[2];
    else if (c <= 39) r = tiers[3];
    else return views;
    return Floor(F(views) * Draw(random, r));
}

// A teaser's row: the share of the fans, the whole numbers (the upper one excluded) and,
// for a single, the multiple of the feat's fee.
struct TeaserRow {
    Range share;
    std::int32_t low, high;
    Range feat;
};
// Up to 2, 3, ..., 9, below 10, exactly 10 (the rating bands of the launch engine).
constexpr TeaserRow kTeaserSingle[10] = {
    {{0.17f, 0.27f}, 10, 15, {2.0f, 3.0f}},  {{0.22f, 0.32f}, 15, 20, {2.2f, 3.2f}},  {{0.27f, 0.37f}, 20, 30, {2.5f, 3.0f}},
    {{0.32f, 0.42f}, 25, 35, {2.7f, 3.7f}},  {{0.37f, 0.47f}, 30, 40, {3.0f, 4.0f}},  {{0.42f, 0.57f}, 35, 45, {3.5f, 4.5f}},
    {{0.47f, 0.62f}, 40, 55, {4.0f, 5.0f}},  {{0.52f, 0.67f}, 45, 60, {4.5f, 5.5f}},  {{0.57f, 0.72f}, 55, 75, {5.0f, 6.5f}},
    {{0.62f, 0.82f}, 70, 101, {5.5f, 6.5f}},
};
constexpr TeaserRow kTeaserAlbum[10] = {
    {{0.20f, 0.30f}, 10, 15, {}},  {{0.25f, 0.35f}, 15, 20, {}},  {{0.30f, 0.40f}, 20, 30, {}},  {{0.35f, 0.45f}, 25, 35, {}},
    {{0.40f, 0.50f}, 30, 40, {}},  {{0.45f, 0.60f}, 35, 45, {}},  {{0.50f, 0.65f}, 40, 55, {}},  {{0.55f, 0.70f}, 45, 60, {}},
    {{0.60f, 0.75f}, 55, 75, {}},  {{0.65f, 0.85f}, 70, 101, {}},
};

// Bands count from 1 and rows from 0. Band 0 has no row, and both callers turn the null into 0
// views before they draw anything. The array reference holds a table to exactly ten rows.
const TeaserRow* RowOf(const TeaserRow (&rows)[10], float rating) {
    const int band = launch::RatingBand(rating);
    return band == 0 ? nullptr : &rows[band - 1];
}
}  // namespace

std::int64_t PercentileRoll(RandomSource& random, std::int64_t views) { return Roll(random, views, kRollVideo); }
std::int64_t PercentileRollAlbum(RandomSource& random, std::int64_t views) { return Roll(random, views, kRollAlbumTeaser); }

// The feat's part is rounded up by itself, then the sum once more. In the fourth row, 1,000 fans
// at 0.4, 30 more and a fee of 200 at 3 give 400 + 30 + 600 = 1,030. Without a fee no number is
// drawn for it.
std::int64_t TeaserViews(RandomSource& random, float songOVR, std::int64_t featPrice1, std::int64_t fansYT) {
    const TeaserRow* row = RowOf(kTeaserSingle, songOVR);
    if (!row) return 0;
    const float r = Draw(random, row->share);
    const std::int32_t n = random.Range(row->low, row->high);
    const std::int64_t feat = featPrice1 != 0 ? Ceil(Draw(random, row->feat) * F(featPrice1)) : 0;
    return Ceil(r * F(fansYT) + static_cast<float>(n) + F(feat));
}

std::int64_t AlbumTeaserViews(RandomSource& random, float average, std::int64_t fansYT) {
    const TeaserRow* row = RowOf(kTeaserAlbum, average);
    if (!row) return 0;
    const float r = Draw(random, row->share);
    const std::int32_t n = random.Range(row->low, row->high);
    return Ceil(r * F(fansYT) + static_cast<float>(n));
}

std::int64_t TeaserReach(RandomSource& random, std::int64_t views, std::int64_t fansYT, std::int64_t allListeners) {
    const float fans = random.Range(0.03f, 0.06f) * F(fansYT);
    const float listeners = random.Range(0.005f, 0.01f) * F(allListeners);
    return views + Ceil(fans + listeners);
}

std::int64_t AlbumTeaserLift(RandomSource& random, std::int64_t views) { return Ceil(random.Range(1.1f, 1.2f) * F(views)); }

// The reduction is the share that stays, not the share taken off: 0.7 leaves 700 of 1,000 views.
std::int64_t CalculateDeubuffFail(RandomSource& random, std::int64_t views, std::int32_t level, std::int64_t fans) {
    if (const auto cut = launch::FailureReduction(random, level, fans)) return Ceil(*cut * F(views));
    return views;
}

std::int64_t LaunchViews(Game& game, const VideosReleased& video) {
    // The steps share this one source, so adding or moving a draw changes the numbers that later
    // steps get.
    RandomSource& random = game.Random();
    const bool music = video.TypeVideo != "Custom";
    float factor = 1;
    std::int64_t views = 0;
    if (music) {
        const Array<SongReleased> songs = game.Get<ReleasesDatabase>().LoadSongs();
        const SongReleased* song = nullptr;
        if (!songs.IsNull())
            for (const auto& s : songs)
                if (s.SongName == video.VideoName) {
                    song = &s;
                    break;
                }
        if (song) {
            const std::int32_t days = DaysSince(song->ReleaseDate, Today(game));
            // Drawn before the start views but applied in the last line, so the song's age also
            // scales what Reach adds.
            factor = BaffSongDays(random, days);
            views = StartViews(random, StreamsSong(*song), video.Budget, song->SongOVR).views;
        } else {
            game.Logger().Warning("The song of the video '" + video.VideoName.ToString() + "' is not out: no streams to start from");
            // The budget's bonus has no base to multiply, so this gives 0 views and the launch
            // rests on Reach. The rating passed is not read, as StartViews returns before it.
            views = StartViews(random, 0, video.Budget, 0).views;
        }
        HypeRepManager::AddHype(game, 1.5f, 2.5f);
    } else {
        auto& fans = game.Get<FansDatabase>();
        fans.LoadData();
        views = StartViewsCustom(random, video.Budget, fans.FansYT).views;
        HypeRepManager::AddHype(game, 0.6f, 1.3f);
    }

    auto& fans = game.Get<FansDatabase>();
    // The custom branch has loaded the fans already; a music video has not.
    fans.LoadData();
    auto& listeners = game.Get<SpotifyListenersDB>();
    listeners.Load();
    views = Reach(random, views, fans.FansYT, listeners.AllListeners);
    views = PercentileRoll(random, views);

    // A failure state cuts the views; a level still at 0 counts as 1 and is saved so.
    views = post_views::FailureCut(game, views);
    // For a custom video, or a song that was not found, the factor is still 1.
    return Ceil(factor * F(views));
}

}  // namespace video_launch
