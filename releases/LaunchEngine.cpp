// LaunchEngine: the base streams, the promotion bonus, the listener streams, the damping and
// the split of a release's launch streams.
#include "releases/LaunchEngine.h"

#include <cmath>
#include <limits>

#include "core/AudienceTables.h"
#include "core/HandOver.h"
#include "core/HypeRepManager.h"
#include "core/PlayerProfileDB.h"
#include "core/ReleasesDatabase.h"
#include "core/RemixTitle.h"
#include "core/SoftwareIndex.h"
#include "core/SongDataManager.h"
#include "core/Today.h"
#include "platform/Game.h"

namespace launch {

namespace {

// A float count as whole streams, the fraction dropped; see CeilStreams.
std::int64_t Whole(float v) {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(v)) return 0;
    // The limit sits just under 2^63 (about 9.223e18), so any float that passes both comparisons
    // fits in 64 bits and the cast is defined.
    constexpr float kMax = 9.2e18f;
    if (v >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (v <= -kMax) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}
std::int64_t Ceil(float v) { return CeilStreams(v); }
// A float holds whole numbers exactly only up to 16,777,216; larger counts are rounded to a near
// neighbour, so big totals are approximate before any rounding up.
float F(std::int64_t v) { return static_cast<float>(v); }

// One row per rating band, read as index band - 1. The hype bounds are integers and so use the
// integer draw, whose upper bound is excluded: band 1 gives a hype base of 15 to 24.
struct BaseBand {
    float shareLow, shareHigh;   // of the fans
    std::int32_t hypeLow, hypeHigh;
    float featLow, featHigh;     // single
    float featHighAlbum;         // album track
};
// The two feat ceilings differ in band 10 only, 13 for a single against 15 for an album track.
constexpr BaseBand kBaseBands[10] = {
    {0.13f, 0.24f, 15, 25, 2.0f, 4.0f, 4.0f},      {0.16f, 0.30f, 20, 30, 2.5f, 4.5f, 4.5f},
    {0.19f, 0.35f, 25, 40, 3.0f, 5.0f, 5.0f},      {0.22f, 0.38f, 33, 60, 4.0f, 6.5f, 6.5f},
    {0.25f, 0.43f, 40, 70, 5.0f, 7.5f, 7.5f},      {0.28f, 0.48f, 55, 85, 6.0f, 8.5f, 8.5f},
    {0.30f, 0.54f, 70, 100, 7.0f, 9.5f, 9.5f},     {0.35f, 0.60f, 80, 110, 8.5f, 11.0f, 11.0f},
    {0.40f, 0.65f, 90, 125, 9.5f, 13.0f, 13.0f},   {0.44f, 0.68f, 100, 140, 10.5f, 13.0f, 15.0f},
};

struct RemixBand {
    float shareLow, shareHigh;   // of the original's launch streams
    float featLow, featHigh;
};
// Band 4 draws U(0.07, 0.026), between 0.026 and 0.07, as the game always has.
constexpr RemixBand kRemixBands[10] = {
    {0.04f, 0.17f, 2.0f, 4.0f},   {0.05f, 0.20f, 2.5f, 4.5f},  {0.06f, 0.24f, 3.0f, 5.0f},  {0.07f, 0.026f, 4.0f, 6.5f},
    {0.08f, 0.29f, 5.0f, 7.5f},   {0.085f, 0.32f, 6.0f, 8.5f}, {0.09f, 0.36f, 7.0f, 9.5f},  {0.10f, 0.40f, 8.5f, 11.0f},
    {0.12f, 0.43f, 9.5f, 13.0f},  {0.13f, 0.45f, 10.5f, 15.0f},
};
// These replace the share of the band 10 row for an album track, so such a remix can outdo its
// original: 1,000,000 original streams give 600,000 to 1,800,000. The feat range still comes from
// the row.
constexpr float kRemixAlbumTopShareLow = 0.6f, kRemixAlbumTopShareHigh = 1.8f;

// The fees that earn feat streams: the first alone, or both; a second alone earns nothing.
std::int64_t PaidFees(std::int64_t p1, std::int64_t p2) {
    if (p1 == 0) return 0;
    return p2 == 0 ? p1 : p1 + p2;
}

// The cap keeps a boosted rating inside band 10, since RatingBand gives 0 for anything above 10.
// NaN fails the comparison and passes through, which is how it still reaches band 0.
float WithSoftware(float rating, const Text& software) {
    const float q = rating + SoftwareIndex::RatingBonus(software);
    return q > 10 ? 10.0f : q;
}

// Fan term, hype term and feat term of a single or album track, drawn in that order; the hype
// term is the caller's, given the drawn hype base.
template <class HypeTerm>
std::int64_t BaseStreams(RandomSource& random, const BaseBand& band, float featHigh, std::int64_t fans,
                         std::int64_t p1, std::int64_t p2, HypeTerm hypeTerm) {
    // Each draw has its own statement because the order of evaluation inside one sum is not fixed,
    // and another order would give other results from the same random sequence. A share of 0.5 of
    // 1,001 fans is 500.5 and counts as 501.
    const std::int64_t fanTerm = Ceil(random.Range(band.shareLow, band.shareHigh) * F(fans));
    const std::int64_t hype = hypeTerm(random.Range(band.hypeLow, band.hypeHigh));
    const std::int64_t fees = PaidFees(p1, p2);
    // With no paid fee nothing is drawn, so the random source advances one step less than for a
    // release with feats.
    const std::int64_t featTerm = fees == 0 ? 0 : Ceil(random.Range(band.featLow, featHigh) * F(fees));
    return fanTerm + hype + featTerm;
}

void RemixBase(LaunchState& state, RandomSource& random, const RemixInputs& in, bool albumTrack) {
    const int b = RatingBand(in.rating);
    if (b == 0) {
        // Zero is written rather than left alone because the state still holds the previous
        // release's total; no draw has been made at this point.
        state.AllStreams = 0;
        return;
    }
    const RemixBand& band = kRemixBands[b - 1];
    const bool topAlbum = albumTrack && b == 10;
    const float share = topAlbum ? random.Range(kRemixAlbumTopShareLow, kRemixAlbumTopShareHigh)
                                 : random.Range(band.shareLow, band.shareHigh);
    // Feats carried over from the original earn nothing; an album track rated above 8 counts both.
    const bool slotsCount = albumTrack && in.rating > 8;
    // The condition groups as (has feat and not slotsCount) ? 0 : price. When the first slot is
    // zeroed here, PaidFees returns 0 and a fee in the second slot earns nothing either.
    const std::int64_t p1 = in.originalHasFeat1 && !slotsCount ? 0 : in.featPrice1;
    const std::int64_t p2 = in.originalHasFeat2 && !slotsCount ? 0 : in.featPrice2;
    const std::int64_t fees = PaidFees(p1, p2);
    const float feat = fees == 0 ? 0.0f : random.Range(band.featLow, band.featHigh) * F(fees);
    // Both parts stay floats until this line. Parts of 100.4 and 50.4 give 151, where rounding
    // each one up would give 152.
    state.AllStreams = Ceil(share * F(in.originalStreams) + feat);
}

struct DayFactor {
    std::int32_t upTo;  // last day of the row
    float low, high;
};
// Rows must stay in ascending order of upTo, because the lookup takes the first row that reaches
// the day. Day 10 passes the row for 6 and lands on the row for 13, so it draws between 0.91 and
// 0.93.
constexpr DayFactor kRemixDays[] = {
    {1, 0.98f, 0.99f},    {2, 0.97f, 0.98f},    {3, 0.96f, 0.97f},    {4, 0.95f, 0.96f},    {5, 0.94f, 0.95f},
    {6, 0.93f, 0.94f},    {13, 0.91f, 0.93f},   {27, 0.86f, 0.88f},   {55, 0.83f, 0.87f},   {83, 0.80f, 0.82f},
    {111, 0.75f, 0.78f},  {139, 0.69f, 0.73f},  {195, 0.60f, 0.66f},  {251, 0.52f, 0.60f},  {335, 0.45f, 0.55f},
    {419, 0.40f, 0.50f},  {533, 0.35f, 0.45f},  {671, 0.30f, 0.40f},  {839, 0.25f, 0.35f},  {1007, 0.22f, 0.30f},
    {1343, 0.18f, 0.25f}, {1679, 0.15f, 0.23f}, {2351, 0.11f, 0.20f},
};

struct FanFactor {
    std::int64_t upTo;
    float factor;
};
// Ascending and inclusive, and the factor applies to the whole stream count, not just to the fans
// above a step: 14,000,000 fans keep 0.95, one fan more keeps 0.93.
constexpr FanFactor kFanDamping[] = {
    {10'000'000, 1.00f},  {14'000'000, 0.95f},  {18'000'000, 0.93f},  {20'000'000, 0.89f},  {25'000'000, 0.86f},
    {30'000'000, 0.82f},  {35'000'000, 0.78f},  {40'000'000, 0.74f},  {45'000'000, 0.70f},  {50'000'000, 0.66f},
    {60'000'000, 0.62f},  {70'000'000, 0.58f},  {80'000'000, 0.54f},  {90'000'000, 0.50f},  {100'000'000, 0.46f},
    {125'000'000, 0.41f}, {150'000'000, 0.37f}, {200'000'000, 0.33f}, {250'000'000, 0.29f},
};

}  // namespace

std::int64_t CeilStreams(float v) { return Whole(std::ceil(v)); }

// ---------------------------------------------------------------- base streams

int RatingBand(float rating) {
    // Band b ends at b + 1 inclusive: 2.0 is band 1, 2.1 is band 2 and 9.0 is band 8. Negative
    // ratings fall into band 1. NaN fails each comparison in this function and ends at the final
    // 0.
    for (int b = 1; b <= 8; ++b)
        if (rating <= static_cast<float>(b + 1)) return b;
    if (rating < 10) return 9;
    if (rating == 10) return 10;
    return 0;
}

float LoadBuffStreams(std::int32_t difficulty) {
    if (difficulty == kEasy) return 1.2f;
    if (difficulty == kHard) return 0.85f;
    return 1.0f;
}

float LoadBuffHype(float hype, std::int32_t difficulty) {
    // At hype 0 m is 1 and all difficulties give 1. At hype 100 m is 1.5, which gives 1.5 on hard,
    // 1.5 + 21 x 0.5 = 12 on standard and 1.5 + 35 x 0.5 = 19 on easy.
    const float m = HypeRepManager::MultHypeRep(hype, 0);
    if (difficulty == kHard) return m;
    if (difficulty == kEasy) return m + 35 * (m - 1);
    return m + 21 * (m - 1);
}

float StartStreams(LaunchState& state, RandomSource& random, const SingleInputs& in) {
    const float d = LoadBuffStreams(in.difficulty);
    const float h = LoadBuffHype(in.hype, in.difficulty);
    const float q = WithSoftware(in.rating, in.software);
    const int b = RatingBand(q);
    if (b == 0) {
        state.AllStreams = 0;
        return q;
    }
    const BaseBand& band = kBaseBands[b - 1];
    // The total is replaced, not added to, so this step must come before the bonuses. The hype
    // term is rounded up: on standard at hype 100 a drawn base of 20 gives 12 x 1 x 20 = 240.
    state.AllStreams = BaseStreams(random, band, band.featHigh, in.fans, in.featPrice1, in.featPrice2,
                                   [&](std::int32_t base) { return Ceil(h * (d * static_cast<float>(base))); });
    return q;
}

void StartStreamsAlbum(LaunchState& state, RandomSource& random, const AlbumTrackInputs& in) {
    // The boosted rating serves only to pick the band here; unlike the single's version, nothing
    // hands it back to the caller.
    const int b = RatingBand(WithSoftware(in.rating, in.software));
    if (b == 0) {
        state.AllStreams = 0;
        return;
    }
    const BaseBand& band = kBaseBands[b - 1];
    state.AllStreams = BaseStreams(random, band, band.featHighAlbum, in.fans, in.featPrice1, in.featPrice2,
                                   [&](std::int32_t base) {
                                       // Both multipliers come from the state, so
                                       // BeginAlbumRelease has to run before the first track. The
                                       // fraction is dropped, not rounded up: 0.85 x 21 x 1.5 =
                                       // 26.775 counts as 26.
                                       return Whole(state.BuffStreamsAlb * static_cast<float>(base) * state.hypeBonusALB);
                                   });
}

void StartStreamsRemix(LaunchState& state, RandomSource& random, const RemixInputs& in) {
    RemixBase(state, random, in, false);
}

void StartStreamsRemixInALB(LaunchState& state, RandomSource& random, const RemixInputs& in) {
    RemixBase(state, random, in, true);
}

// ---------------------------------------------------------------- promotion, listeners, damping, split

void PrePromoBonus(LaunchState& state, RandomSource& random, float p) {
    // A p of 50 adds a quarter of the current streams, so 1,000,000 grows by 250,000. Zero,
    // negative and NaN values match no branch. The tiers below are tested from the highest down,
    // so the first match is the right one.
    if (p > 0 && p < 99) {
        state.AllStreams += Ceil(p / 200 * F(state.AllStreams));
        return;
    }
    // 99 exactly falls between the share and the first tier and adds nothing.
    if (p > 499) state.AllStreams += random.Range(2'000'000, 3'600'000);
    else if (p > 399) state.AllStreams += random.Range(1'400'000, 2'400'000);
    else if (p > 299) state.AllStreams += random.Range(900'000, 1'400'000);
    else if (p > 199) state.AllStreams += random.Range(500'000, 800'000);
    else if (p > 99) state.AllStreams += random.Range(150'000, 400'000);
}

void ListenerStreams(LaunchState& state, RandomSource& random, std::int64_t allListeners) {
    const std::int64_t x = Whole(std::floor(random.Range(0.003f, 0.006f) * F(allListeners)));
    if (x == 0) {
        state.ListnsUnbaff = 1;
    } else {
        // This uses the total before x is added, so the addition has to stay last. The division is
        // between integers: k is 0 while x is smaller than the total, and x = 5,000 on 2,000
        // streams gives k = 2 and a ListnsUnbaff of -0.996. The test for 0 prevents an integer
        // division by zero.
        const std::int64_t k = state.AllStreams == 0 ? 0 : x / state.AllStreams;
        state.ListnsUnbaff = 1 - 0.998f * F(k);
    }
    state.AllStreams += x;
}

float DebuffFans(std::int64_t fans) {
    for (const FanFactor& row : kFanDamping)
        if (fans <= row.upTo) return row.factor;
    return 0.25f;
}

float UnbuffRemixDays(RandomSource& random, std::int32_t days) {
    // Two or more days before the original's release the remix keeps only this small share. Day -1
    // and day 0 keep everything and draw nothing.
    if (days <= -2) return random.Range(0.07f, 0.13f);
    if (days <= 0) return 1.0f;
    for (const DayFactor& row : kRemixDays)
        if (days <= row.upTo) return random.Range(row.low, row.high);
    // Reached from day 2352 on, past the last row of the table.
    return random.Range(0.09f, 0.15f);
}

std::int32_t RemixAgeDays(DateTime originalRelease, DateTime today) { return (today - originalRelease).Days(); }

void DampStreams(LaunchState& state, std::int64_t fans) { state.AllStreams = Ceil(DebuffFans(fans) * F(state.AllStreams)); }

void DampRemixStreams(LaunchState& state, RandomSource& random, std::int64_t fans, std::int32_t days) {
    const float factor = DebuffFans(fans) * UnbuffRemixDays(random, days);
    state.AllStreams = Ceil(factor * F(state.AllStreams));
}

void GeneratePlatformStreams(LaunchState& state, RandomSource& random) {
    // The upper bounds are excluded, so the shares are 64 to 74, 15 to 19, 6 to 8 and 5 to 7. They
    // are drawn independently and sum to anything from 90 to 108, not to 100.
    const std::int32_t p0 = random.Range(64, 75);
    const std::int32_t p1 = random.Range(15, 20);
    const std::int32_t p2 = random.Range(6, 9);
    const std::int32_t p3 = random.Range(5, 8);
    const std::int32_t shares[4] = {p0, p1, p2, p3};
    // The cast comes before the division; dividing the integers would make each share 0. Each
    // platform is rounded up on its own.
    for (int i = 0; i < 4; ++i) state.Streams[i] = Ceil(static_cast<float>(shares[i]) / 100 * F(state.AllStreams));
}

void SplitStreams(LaunchState& state, RandomSource& random) {
    GeneratePlatformStreams(state, random);
    // The total is rebuilt so that it matches the platforms exactly, which can move it: 1,000
    // streams with the lowest shares end near 900. A second call would split the already changed
    // total again.
    state.AllStreams = state.Streams[0] + state.Streams[1] + state.Streams[2] + state.Streams[3];
}

// ---------------------------------------------------------------- reading the run's stores

namespace {

// Matches the exact name and returns the first hit. The pointer refers into the given array, so
// callers must keep that array alive while they use it.
const SongReleased* FindRelease(const Array<SongReleased>& releases, std::string_view name) {
    if (releases.IsNull()) return nullptr;
    for (const SongReleased& r : releases)
        if (r.SongName == name) return &r;
    return nullptr;
}

bool HasArtist(const Text& feat) { return !feat.IsNullOrEmpty(); }

// The fees come from the remix, while the stream count and the filled slots come from the
// original. The rating is passed in because the single flow and the album flow take it from
// different places.
RemixInputs RemixOf(const SongData& remix, const SongReleased& original, float rating) {
    return RemixInputs{rating, original.AllStreams, HasArtist(original.Feat1), HasArtist(original.Feat2),
                       remix.FeatPrice1, remix.FeatPrice2};
}

}  // namespace

float LoadBuffStreams(Game& game) { return LoadBuffStreams(game.Get<PlayerProfileDB>().LevelComplexity); }

float LoadBuffHype(Game& game) {
    return LoadBuffHype(game.Get<HypeRepDatabase>().HypeAmount, game.Get<PlayerProfileDB>().LevelComplexity);
}

float StartStreams(Game& game, LaunchState& state, const Text& title, float shownRating) {
    SingleInputs in;
    if (const SongData* song = game.Get<SongDataManager>().FindSong(title.View())) {
        in.featPrice1 = song->FeatPrice1;
        in.featPrice2 = song->FeatPrice2;
    }
    auto& hype = game.Get<HypeRepDatabase>();
    // The load must precede the read of HypeAmount below, or the hype term would use whatever the
    // store held before.
    hype.Load();
    in.rating = shownRating;
    in.software = game.Get<SoftwareIndex>().IndexSoftware;
    in.fans = game.Get<FansDatabase>().FansAmount;
    in.hype = hype.HypeAmount;
    in.difficulty = game.Get<PlayerProfileDB>().LevelComplexity;
    return StartStreams(state, game.Random(), in);
}

void StartStreamsAlbum(Game& game, LaunchState& state, const Text& title) {
    auto& songs = game.Get<SongDataManager>();
    // Reloading comes before the lookup so that the pointer refers to the list just read.
    songs.LoadSongsFromFile();
    const SongData* song = songs.FindSong(title.View());
    if (!song) return;
    // The values are matched to the fields by position, so reordering AlbumTrackInputs means
    // reordering this list too.
    const AlbumTrackInputs in{song->SongOVR, game.Get<SoftwareIndex>().IndexSoftware, game.Get<FansDatabase>().FansAmount,
                              song->FeatPrice1, song->FeatPrice2};
    StartStreamsAlbum(state, game.Random(), in);
}

void StartStreamsRemix(Game& game, LaunchState& state, float remixRating) {
    const std::string remixTitle = hand_over::kSelectedSongName.Read(game.Prefs());
    const std::string originalTitle = hand_over::kSelectedOriginalName.Read(game.Prefs());
    // Held in a local for the whole function because original points into it.
    const Array<SongReleased> releases = game.Get<ReleasesDatabase>().LoadSongs();
    const SongReleased* original = FindRelease(releases, originalTitle);
    auto& songs = game.Get<SongDataManager>();
    songs.LoadSongsFromFile();
    const SongData* remix = songs.FindSong(remixTitle);
    if (!original || !remix) return;
    StartStreamsRemix(state, game.Random(), RemixOf(*remix, *original, remixRating));
}

void StartStreamsRemixInALB(Game& game, LaunchState& state, const Text& title) {
    auto& songs = game.Get<SongDataManager>();
    songs.LoadSongsFromFile();
    const Array<SongReleased> releases = game.Get<ReleasesDatabase>().LoadSongs();
    // A title without a source key yields no original, and the function then returns below without
    // drawing.
    const auto originalTitle = remix::SourceKey(title.View());
    const SongReleased* original = originalTitle ? FindRelease(releases, *originalTitle) : nullptr;
    const SongData* track = songs.FindSong(title.View());
    if (!original || !track) return;
    StartStreamsRemixInALB(state, game.Random(), RemixOf(*track, *original, track->SongOVR));
}

void PrePromoBonus(Game& game, LaunchState& state, const Text& title) {
    if (const SongData* song = game.Get<SongDataManager>().FindSong(title.View()))
        PrePromoBonus(state, game.Random(), song->PrePromo);
}

void BeginAlbumRelease(Game& game, LaunchState& state) {
    // Taken once, so all tracks of the album share the same multipliers even if the stores change
    // meanwhile. The hype store is read as held, without a load. AllStreams and chanceFailure are
    // not reset here.
    state.hypeBonusALB = LoadBuffHype(game);
    state.BuffStreamsAlb = LoadBuffStreams(game);
    state.FailureChance = 0;
    state.FailureStatusChance = 0;
}

void ListenerStreams(Game& game, LaunchState& state) {
    auto& listeners = game.Get<SpotifyListenersDB>();
    listeners.Load();
    ListenerStreams(state, game.Random(), listeners.AllListeners);
}

void DampStreams(Game& game, LaunchState& state) { DampStreams(state, game.Get<FansDatabase>().FansAmount); }

void DampRemixStreams(Game& game, LaunchState& state, DateTime originalRelease) {
    // The age is worked out before the damping runs, so the plain rule needs neither a clock nor a
    // store.
    DampRemixStreams(state, game.Random(), game.Get<FansDatabase>().FansAmount, RemixAgeDays(originalRelease, Today(game)));
}

void SplitStreams(Game& game, LaunchState& state) { SplitStreams(state, game.Random()); }

}  // namespace launch
