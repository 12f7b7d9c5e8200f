// ReleaseFigures: the rules of one release's day.
#include "day/ReleaseFigures.h"

#include <cmath>

#include "core/RemixTitle.h"
#include "platform/Random.h"

namespace release_figures {

namespace {

// The two ends of a float draw, passed to RandomSource::Range as they stand.
struct Band {
    float lo, hi;
};

// The tiers of the streams band of an age: the upper bounds of t (exclusive) and the bands.
struct Tiers {
    // The search reads just the first count - 1 bounds; the zeros after them are padding.
    int bounds[3];
    Band bands[4];
    int count;
};

// The tables are function statics, so the returned reference stays valid after the call. Each
// table's number is the first age it serves: k7 covers days 7 to 9 and k10 days 10 to 13.
const Tiers& TiersFor(int d) {
    static const Tiers kOne{{0, 0, 0}, {{1, 1}}, 1};
    static const Tiers k1{{16, 60, 100}, {{1, 1.2f}, {0.9f, 1.09f}, {0.85f, 1.05f}, {0.75f, 0.95f}}, 4};
    static const Tiers k2{{14, 56, 90}, {{0.92f, 1.12f}, {0.82f, 1.07f}, {0.75f, 0.95f}, {0.6f, 0.8f}}, 4};
    static const Tiers k3{{12, 50, 80}, {{0.9f, 1.1f}, {0.8f, 1.05f}, {0.65f, 0.85f}, {0.47f, 0.67f}}, 4};
    static const Tiers k4{{10, 50, 80}, {{0.9f, 1.09f}, {0.71f, 1}, {0.57f, 0.77f}, {0.35f, 0.55f}}, 4};
    static const Tiers k5{{8, 46, 76}, {{0.9f, 1.08f}, {0.6f, 0.88f}, {0.5f, 0.68f}, {0.27f, 0.47f}}, 4};
    static const Tiers k6{{6, 40, 70}, {{0.87f, 1.07f}, {0.5f, 0.7f}, {0.4f, 0.5f}, {0.21f, 0.4f}}, 4};
    static const Tiers k7{{4, 36, 66}, {{0.83f, 1.03f}, {0.35f, 0.5f}, {0.25f, 0.33f}, {0.16f, 0.26f}}, 4};
    static const Tiers k10{{3, 32, 60}, {{0.75f, 1.01f}, {0.3f, 0.45f}, {0.17f, 0.26f}, {0.12f, 0.2f}}, 4};
    // From this age on fewer tiers are left, and from k56 there is a single band, so t no longer
    // affects the result.
    static const Tiers k14{{30, 56, 0}, {{0.2f, 0.4f}, {0.1f, 0.2f}, {0.09f, 0.16f}}, 3};
    static const Tiers k21{{50, 0, 0}, {{0.11f, 0.17f}, {0.085f, 0.14f}}, 2};
    static const Tiers k56{{0, 0, 0}, {{0.06f, 0.11f}}, 1};
    static const Tiers k84{{0, 0, 0}, {{0.055f, 0.09f}}, 1};
    static const Tiers k140{{0, 0, 0}, {{0.04f, 0.07f}}, 1};
    static const Tiers k196{{0, 0, 0}, {{0.024f, 0.049f}}, 1};
    static const Tiers k336{{0, 0, 0}, {{0.015f, 0.031f}}, 1};
    static const Tiers k504{{0, 0, 0}, {{0.009f, 0.014f}}, 1};
    static const Tiers k672{{0, 0, 0}, {{0.0075f, 0.009f}}, 1};
    static const Tiers k1008{{0, 0, 0}, {{0.005f, 0.006f}}, 1};
    static const Tiers k1344{{0, 0, 0}, {{0.0025f, 0.0037f}}, 1};
    static const Tiers k1680{{0, 0, 0}, {{0.0007f, 0.0013f}}, 1};
    if (d <= 0) return kOne;
    switch (d) {
        case 1: return k1;
        case 2: return k2;
        case 3: return k3;
        case 4: return k4;
        case 5: return k5;
        case 6: return k6;
        default: break;
    }
    // Ages 1 to 6 have returned by now, so these upper limits are tested in rising order and the
    // first that fits decides. Reordering them would give young releases an old band.
    if (d <= 9) return k7;
    if (d <= 13) return k10;
    if (d <= 20) return k14;
    if (d <= 55) return k21;
    if (d <= 83) return k56;
    if (d <= 139) return k84;
    if (d <= 195) return k140;
    if (d <= 335) return k196;
    if (d <= 503) return k336;
    if (d <= 671) return k504;
    if (d <= 1007) return k672;
    if (d <= 1343) return k1008;
    if (d <= 1679) return k1344;
    return k1680;
}

std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }

}  // namespace

// ---------------------------------------------------------------- draws by age

float CalculateStreamsMult(RandomSource& random, int d, std::array<float, 2>& savedMult) {
    // t is drawn before the age is checked, so day 0 uses up one number of the random sequence
    // too. The values run from 1 to 200.
    const int t = random.Range(1, 201);
    if (d == 0) {
        savedMult = {1, 1};
        return 1;
    }
    const Tiers& tiers = TiersFor(d);
    // The tier rises while t has reached the next bound. For d = 1 and t = 60 it passes 16 and 60
    // but not 100, which gives tier 2 and the band 0.85 to 1.05. The count - 1 limit keeps a
    // one-band table at tier 0, whatever its padding holds.
    int tier = 0;
    while (tier < tiers.count - 1 && t >= tiers.bounds[tier]) ++tier;
    const Band b = tiers.bands[tier];
    savedMult = {b.lo, b.hi};
    return random.Range(b.lo, b.hi);
}

std::array<float, 4> StreamsMults(RandomSource& random, int d) {
    std::array<float, 2> savedMult{};
    std::array<float, 4> m{};
    m[0] = CalculateStreamsMult(random, d, savedMult);
    // Besides day 0, this catches the first tier of day 1 (1 to 1.2) and the second of day 4 (0.71
    // to 1). There platform 0 keeps its drawn factor while the other three stay at 1. The exact
    // comparison works because 1 is stored exactly in a float.
    if (savedMult[0] == 1 || savedMult[1] == 1) {
        m[1] = m[2] = m[3] = 1;
    } else {
        for (std::size_t p = 1; p < 4; ++p) m[p] = random.Range(savedMult[0], savedMult[1]);
    }
    return m;
}

float CalculateTotalBonus(RandomSource& random, int d) {
    if (d < 14) return 0;
    struct Row {
        int upTo;
        Band band;
    };
    static constexpr Row kRows[] = {
        {27, {3, 5}},         {55, {2.4f, 3}},      {83, {1.9f, 2.4f}},   {111, {1.6f, 2}},     {167, {1.4f, 1.7f}},
        {251, {1.2f, 1.5f}},  {335, {1, 1.3f}},     {419, {0.6f, 1}},     {503, {0.4f, 0.7f}},  {671, {0.3f, 0.5f}},
        {839, {0.2f, 0.35f}}, {1007, {0.12f, 0.22f}}, {1343, {0.08f, 0.13f}}, {1679, {0.05f, 0.09f}}, {2015, {0.03f, 0.05f}},
    };
    // This band stays in force when no row matches, that is from day 2,016 on.
    Band band{0.01f, 0.025f};
    for (const auto& r : kRows) {
        if (d <= r.upTo) {
            band = r.band;
            break;
        }
    }
    // For d = 30 the row up to 55 gives 2.4 to 3, so the rate lies between 0.002 and 0.0025 of the
    // lifetime streams.
    return random.Range(band.lo, band.hi) / 1200;
}

float CalculateSales(RandomSource& random, float q) {
    Band b{0.0005f, 0.0006f};
    // The exact 10 is tested before the ranges, or q > 9 would take it. Ratings of 4 or less keep
    // the lowest band set above.
    if (q == 10) b = {0.0009f, 0.0012f};
    else if (q > 9) b = {0.0008f, 0.0011f};
    else if (q > 8) b = {0.0008f, 0.001f};
    else if (q > 6) b = {0.0007f, 0.0008f};
    else if (q > 4) b = {0.0006f, 0.0007f};
    return random.Range(b.lo, b.hi);
}

float CalculateIncomeMultiplier(RandomSource& random, int d) {
    if (d == 0) return 1;
    // Ages from 672 days on match none of the tests below and keep this band.
    Band b{0.00005f, 0.0001f};
    if (d == 1) b = {0.6f, 1.1f};
    else if (d == 2) b = {0.45f, 1.03f};
    else if (d == 3) b = {0.4f, 0.8f};
    else if (d == 4) b = {0.3f, 0.6f};
    else if (d == 5) b = {0.2f, 0.4f};
    else if (d == 6) b = {0.15f, 0.3f};
    else if (d >= 7 && d <= 13) b = {0.1f, 0.2f};
    else if (d >= 14 && d <= 27) b = {0.016f, 0.08f};
    else if (d >= 28 && d <= 83) b = {0.02f, 0.05f};
    else if (d >= 84 && d <= 167) b = {0.006f, 0.013f};
    else if (d >= 168 && d <= 335) b = {0.002f, 0.005f};
    else if (d >= 336 && d <= 503) b = {0.0005f, 0.002f};
    else if (d >= 504 && d <= 671) b = {0.00016f, 0.0004f};
    return random.Range(b.lo, b.hi);
}

// ---------------------------------------------------------------- tables by age

float CalculateIncomeDays(int d) {
    // The limits are exclusive: day 69 still earns in full and day 70 is the first at 0.93. No
    // random number is used, so the call can be repeated freely.
    if (d < 70) return 1;
    if (d < 196) return 0.93f;
    if (d < 365) return 0.86f;
    if (d < 504) return 0.8f;
    if (d < 680) return 0.73f;
    if (d < 870) return 0.65f;
    if (d < 1024) return 0.59f;
    if (d < 1380) return 0.51f;
    if (d < 1700) return 0.42f;
    if (d < 2100) return 0.35f;
    if (d < 2700) return 0.3f;
    return 0.25f;
}

float CalculateSalesDays(int d) {
    // Sales fade much sooner than income: at day 90 this gives 0.5, while CalculateIncomeDays
    // gives 0.93.
    if (d < 9) return 1;
    if (d < 14) return 0.9f;
    if (d < 35) return 0.75f;
    if (d < 90) return 0.6f;
    if (d < 186) return 0.5f;
    if (d < 300) return 0.4f;
    if (d < 650) return 0.3f;
    if (d < 1000) return 0.2f;
    if (d < 1850) return 0.1f;
    return 0.06f;
}

float AgeBonusShare(int d) {
    // The oldest limit comes first because the tests are "greater than": in rising order, day
    // 2,000 would stop at 168 and keep 0.8. Day 1,344 itself still keeps 0.2.
    if (d > 1344) return 0.1f;
    if (d > 672) return 0.2f;
    if (d > 336) return 0.4f;
    if (d > 252) return 0.6f;
    if (d > 168) return 0.8f;
    return 1;
}

std::array<std::int64_t, 4> SplitStreams(std::int64_t total) {
    std::array<std::int64_t, 4> out{};
    // The weights add up to 0.9, so the parts are not meant to sum to the total. Rounding up works
    // the other way for small counts: a total of 1 gives 1 on each service, 4 in all, and 0 gives
    // 0.
    for (std::size_t p = 0; p < 4; ++p) out[p] = Ceil(static_cast<float>(total) * kWeights[p]);
    return out;
}

bool LiftedByRemix(const SongReleased& song) {
    // Both halves are needed: a remix may carry the mark too, and the tag in its own name keeps it
    // from being lifted by itself.
    return song.Remixed == "Remixed" && song.SongName.View().find(remix::kTag) == std::string_view::npos;
}

// ---------------------------------------------------------------- one release's day

ReleaseDay CalculateReleaseDay(RandomSource& random, const SongReleased& song, int d, const DayRates& day, const Feeds& feeds) {
    // The draws share one generator, so moving one changes the numbers that all later draws
    // receive.
    const std::array<float, 4> m = StreamsMults(random, d);
    const float salesRate = CalculateSales(random, song.SongOVR);
    const float bonus = CalculateTotalBonus(random, d);

    // A remix's source reads the remix's streams as they stand when the source's turn comes.
    std::array<std::int64_t, 4> remix{};
    if (LiftedByRemix(song)) {
        // r is drawn before the row is checked, so a missing remix row does not shift the later
        // draws.
        const float r = random.Range(0.03f, 0.08f);
        if (feeds.remix)
            for (std::size_t p = 0; p < 4; ++p) remix[p] = Ceil(r * static_cast<float>(feeds.remix->DayStreams[p]));
    }
    const std::int64_t A = feeds.adAuditions;
    const std::array<std::int64_t, 4> camp = SplitStreams(A);
    // The age bonus, proportional to the lifetime streams.
    const std::array<std::int64_t, 4> age =
        SplitStreams(Ceil(bonus * 1.2f * AgeBonusShare(d) * static_cast<float>(song.TotalStreams)));

    ReleaseDay out;
    auto& S = out.streams;
    for (std::size_t p = 0; p < 4; ++p) {
        const float sum = m[p] * static_cast<float>(song.Streams[p]) + static_cast<float>(remix[p]) + static_cast<float>(camp[p]) +
                          static_cast<float>(age[p]);
        // The grouping of the products is part of the result: another order can change the last
        // bit of the float, and the rounding up may then add a whole stream.
        S[p] = Ceil(day.hypeBonus * (day.promo * sum));
    }

    const auto& rates = day.platforms;
    const float share = static_cast<float>(song.YourShare) / 100;
    // M counts the auditions and the remix streams before they are split or scaled, and is cut to
    // whole units before the share is taken: 1,600 of them give 3.2, so M is 3.
    const float M = static_cast<float>(Floor(0.002f * static_cast<float>(A + remix[0] + remix[1] + remix[2] + remix[3])));
    const float sigma = rates[0] * static_cast<float>(S[0]) + rates[1] * static_cast<float>(S[1]) +
                        rates[2] * static_cast<float>(S[2]) + rates[3] * static_cast<float>(S[3]);
    // The label and distributor factors apply to the stream income alone; M is touched just by
    // promo and share. raw stays unrounded because its fraction is needed for the carry.
    const float raw = share * (day.promo * (M + day.labelStreams * (day.distributor * sigma)));
    const float k = CalculateIncomeDays(d);
    const std::int64_t inc = Floor(k * raw);
    // The main service's figure uses its own fixed rate and a quarter of M. It is reported beside
    // the income and is not added to it.
    out.revenue0 = Floor(share * (day.promo * (0.25f * M + day.labelStreams * (day.distributor * (0.0032f * static_cast<float>(S[0]))))) * k);

    const std::int64_t T = S[0] + S[1] + S[2] + S[3];
    out.totalStreams = T;
    const float j = CalculateSalesDays(d);
    out.salesRate = salesRate;
    out.salesDays = j;
    out.sold = Floor(salesRate * static_cast<float>(T) * j);

    // The holder's copies are rounded on their own, not taken from sold. With 1.8 copies and a
    // share of one half, sold is 1 and gSales is 0.
    std::int64_t gSales = Floor(share * (salesRate * static_cast<float>(T)) * j);
    // The range gives 1 to 29, so the chance is one in 29. A zero share ends the test before the
    // draw. The extra copy enters the income but not sold.
    if (share != 0 && gSales == 0 && random.Range(1, 30) == 1) gSales = 1;
    const float saleRate = song.albumStatus != TextLiteral<"%singlestatus%">() ? 0.055f : 0.035f;
    const float P = saleRate * static_cast<float>(gSales);
    std::int64_t N = inc + Floor(P);
    // The carry gathers what both floors cut off. With a remainder of 0.5, k x raw of 10.25 and P
    // of 0.55, c is 1.3: one unit is paid on top of the 10, and 0.3 goes on to the next day.
    float c = song.remainder + (k * raw - static_cast<float>(inc)) + (P - std::floor(P));
    // A carry of exactly 1 is kept, and a day pays out one unit at most; whatever is above it
    // stays in the remainder.
    if (c > 1) {
        N += 1;
        c -= 1;
    }
    out.income = N;
    out.remainder = c;
    return out;
}

// Lifetime figures are added to and day figures replaced, so applying one day twice would double
// the former. Streams, the base of the daily factors, is left alone, which is why the decay does
// not compound.
void Apply(SongReleased& song, const ReleaseDay& day) {
    for (std::size_t p = 0; p < 4; ++p) {
        // The song's per-platform arrays must hold four entries before this runs; the release pass
        // completes short ones first.
        song.TotalStreamsPlat[p] += day.streams[p];
        song.DayStreams[p] = day.streams[p];
    }
    song.TotalStreams += day.totalStreams;
    song.sales += day.sold;
    song.salesDay = day.sold;
    song.AllIncome += day.income;
    song.remainder = day.remainder;
    song.TotalDayStreams = song.DayStreams[0] + song.DayStreams[1] + song.DayStreams[2] + song.DayStreams[3];
}

}  // namespace release_figures
