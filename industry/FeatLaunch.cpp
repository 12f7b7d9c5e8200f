// FeatLaunch: a feat single's launch streams, drawn in a fixed order.
#include "industry/FeatLaunch.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "releases/LaunchEngine.h"

namespace feat_launch {

namespace {

float F(std::int64_t v) { return static_cast<float>(v); }
std::int64_t Ceil(float v) { return launch::CeilStreams(v); }

// One rating band: x1 to x2 is the factor on the base launch, y1 to y2 the factor on the artist's
// fee.
struct BaseBand {
    float upTo;  // the first band whose bound the rating does not exceed
    bool below;  // the bound itself belongs to the next band
    float x1, x2, y1, y2;
};
// Searched from the top, so the bounds must rise. The two rows for 10 split the last band: a
// rating of 9.5 takes the first, exactly 10 falls through to the second.
constexpr BaseBand kBase[] = {
    {2, false, 0.13f, 0.24f, 4, 7},      {3, false, 0.16f, 0.30f, 4.5f, 7.5f}, {4, false, 0.19f, 0.35f, 5, 8},
    {5, false, 0.22f, 0.38f, 6, 10},     {6, false, 0.25f, 0.43f, 8, 12},      {7, false, 0.28f, 0.48f, 9, 13},
    {8, false, 0.30f, 0.54f, 11, 14},    {9, false, 0.35f, 0.60f, 13, 16},     {10, true, 0.40f, 0.65f, 14, 19},
    {10, false, 0.44f, 0.68f, 15, 19.5f},
};

// A hit up to hitAtMost adds between low and high - 1 streams; failure is the number handed to
// FailureUpdate.
struct AddRow {
    std::int32_t hitAtMost, low, high, failure;
};
// Indexed by fan class less one, then searched for the first row that fits, so hitAtMost must rise
// within a class. In class 1 a hit of 5 misses the 3 and takes the 9: 200,000 to 699,999 streams
// more.
constexpr AddRow kAdd[5][5] = {
    {{3, 1000000, 4000000, 19}, {9, 200000, 700000, 16}, {20, 75000, 200000, 12}, {36, 25000, 75000, 10}, {60, 10000, 50000, 8}},
    {{4, 3000000, 75000000, 31}, {10, 800000, 2000000, 26}, {23, 250000, 800000, 16}, {40, 100000, 250000, 11}, {65, 30000, 80000, 9}},
    {{5, 6500000, 13000000, 34}, {12, 2000000, 5000000, 30}, {26, 800000, 2500000, 26}, {44, 300000, 650000, 17}, {70, 45000, 150000, 12}},
    {{6, 10000000, 18000000, 37}, {15, 5000000, 9000000, 33}, {30, 2000000, 4000000, 29}, {50, 750000, 1700000, 26}, {78, 80000, 250000, 13}},
    {{6, 15000000, 23000000, 41}, {16, 9000000, 15000000, 37}, {32, 3000000, 6000000, 33}, {53, 1000000, 2500000, 29}, {83, 150000, 500000, 21}},
};

struct MulRow {
    std::int32_t atMost;
    float low, high;
    std::int32_t failure;
};
// The failure column of this table and of kLoss6 is not read; only kAdd and kClass6 rows lead to a
// failure update.
constexpr MulRow kHit2[] = {{3, 2.9f, 4.0f, 0}, {11, 2.3f, 3.4f, 0}, {25, 1.8f, 2.6f, 0}, {44, 1.6f, 2.0f, 0}, {99, 1.25f, 1.6f, 0}};
constexpr MulRow kClass6[] = {{7, 3.3f, 5.3f, 42}, {18, 2.5f, 3.9f, 38}, {35, 2.1f, 3.0f, 34}, {56, 1.8f, 2.6f, 30}, {88, 1.4f, 1.9f, 22}};
constexpr MulRow kLoss6[] = {{4, 0.3f, 0.5f, 0}, {13, 0.5f, 0.7f, 0}, {29, 0.6f, 0.85f, 0}};

struct FlopRow {
    std::int64_t above;
    float low[5], high[5];
};
// Here the bounds fall, and the last row's -1 catches every count from 0 up. With 25,000,000 fans
// at level 2, the second row and second column give a factor of 0.25 to 0.35.
constexpr FlopRow kFlop[] = {
    {40000000, {0.25f, 0.15f, 0.10f, 0.08f, 0.05f}, {0.32f, 0.20f, 0.14f, 0.10f, 0.06f}},
    {20000000, {0.35f, 0.25f, 0.15f, 0.10f, 0.07f}, {0.45f, 0.35f, 0.25f, 0.13f, 0.09f}},
    {10000000, {0.40f, 0.30f, 0.20f, 0.13f, 0.10f}, {0.50f, 0.40f, 0.30f, 0.17f, 0.12f}},
    {-1, {0.55f, 0.40f, 0.35f, 0.20f, 0.14f}, {0.65f, 0.55f, 0.50f, 0.30f, 0.18f}},
};

// The failure update of a hit row with failure number n.
void FailureUpdate(RandomSource& random, Result& r, std::int32_t chanceFailure, std::int32_t n) {
    // With no failure running, the number drawn earlier is reused: n = 19 starts one for 1 to 18,
    // an 18% chance. With one running, a fresh draw ends it in 80% of cases, so only that branch
    // takes another number from the source.
    if (r.failureStatus == 0) {
        if (chanceFailure < n) r.failureStatus = 1;
    } else if (random.Range(1, 101) <= 80) {
        r.failureStatus = 0;
        r.failureLevel = 0;
    }
}

void Multiply(RandomSource& random, std::int64_t& streams, float low, float high) { streams = Ceil(random.Range(low, high) * F(streams)); }

}  // namespace

int FanClass(std::int64_t fans) {
    if (fans < 10000) return 1;
    if (fans < 150000) return 2;
    if (fans < 2000000) return 3;
    if (fans < 10000000) return 4;
    if (fans <= 24999999) return 5;
    return 6;
}

std::int32_t HitRange(std::int32_t difficulty, float rating) {
    // The standard 1641 becomes 1230 on easy and 1887 on hard. A larger range makes the low
    // numbers that count as hits rarer, so weak ratings widen it: at standard, 4.5 gives 1641 *
    // 1.4 rounded up to 2298, and 10 gives 1477.
    std::int32_t m = difficulty == -1 ? static_cast<std::int32_t>(1641 * 0.75) : difficulty == 1 ? static_cast<std::int32_t>(1641 * 1.15) : 1641;
    float by = 1;
    if (rating < 2) by = 2.0f;
    else if (rating < 3) by = 1.8f;
    else if (rating < 4) by = 1.6f;
    else if (rating < 5) by = 1.4f;
    else if (rating < 6) by = 1.2f;
    else if (rating < 7) return m;
    else if (rating < 8) by = 0.98f;
    else if (rating < 9) by = 0.96f;
    else if (rating < 10) by = 0.94f;
    else if (rating == 10) by = 0.9f;
    else return m;
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(m) * by));
}

Result Simulate(RandomSource& random, const Inputs& in) {
    Result r;
    r.failureStatus = in.failureStatus;
    r.failureLevel = in.failureLevel;
    const std::int64_t fans = in.fans < 0 ? 0 : in.fans;

    // Rating and base launch.
    r.rating = random.Range(4.0f, 10.0f);
    launch::LaunchState state;
    const std::int64_t base = Ceil(random.Range(0.43f, 0.65f) * F(fans));
    for (const BaseBand& b : kBase) {
        if (b.below ? r.rating < b.upTo : r.rating <= b.upTo) {
            // The fan part is drawn in a statement of its own because C++ leaves the evaluation
            // order of the operands of + open; in one expression the two draws could swap.
            const std::int64_t fanPart = Ceil(random.Range(b.x1, b.x2) * F(base));
            state.AllStreams = fanPart + Ceil(random.Range(b.y1, b.y2) * F(in.artistFee));
            break;
        }
    }

    // Hit draws.
    const std::int32_t m = HitRange(in.difficulty, r.rating);
    // All four numbers are drawn whether or not the fan class uses them, which keeps the sequence
    // steady. At a range of 1641, hit runs from 1 to 1640, hit2 to 705 and lose to 328.
    const std::int32_t hit = random.Range(1, m);
    const std::int32_t hit2 = random.Range(1, static_cast<std::int32_t>(std::ceil(static_cast<float>(m) * 0.43f)));
    const std::int32_t lose = random.Range(1, static_cast<std::int32_t>(std::ceil(static_cast<float>(m) * 0.2f)));
    const std::int32_t chanceFailure = random.Range(1, 101);
    r.chancesHit = HitRange(in.difficulty, 6.5f);  // the rating's own factor is 1 there
    r.hit = hit;
    r.hit2 = hit2;
    r.lose = lose;
    r.chanceFailure = chanceFailure;
    const int fanClass = FanClass(fans);
    if (fanClass <= 5) {
        bool applied = false;
        for (const AddRow& row : kAdd[fanClass - 1]) {
            if (hit > row.hitAtMost) continue;
            state.AllStreams += random.Range(row.low, row.high);
            FailureUpdate(random, r, chanceFailure, row.failure);
            applied = true;
            break;
        }
        // The second draw counts only when the first one hit nothing, so a launch gets an addition
        // or a factor, not both.
        if (!applied)
            for (const MulRow& row : kHit2)
                if (hit2 <= row.atMost) {
                    Multiply(random, state.AllStreams, row.low, row.high);
                    break;
                }
    } else {
        for (const MulRow& row : kClass6)
            if (hit <= row.atMost) {
                Multiply(random, state.AllStreams, row.low, row.high);
                FailureUpdate(random, r, chanceFailure, row.failure);
                break;
            }
        // Independent of the hit above: a class 6 launch can be multiplied up and then cut by a
        // loss.
        for (const MulRow& row : kLoss6)
            if (lose <= row.atMost) {
                Multiply(random, state.AllStreams, row.low, row.high);
                break;
            }
    }

    // Failure state and flop.
    if (r.failureStatus != 0) {
        // Drawn even when the level is 0 and the number goes unused, so both cases take the same
        // count of draws. A new failure starts at level 1; later launches climb one level in 17%
        // of cases, up to 5.
        const std::int32_t draw = random.Range(1, 101);
        if (r.failureLevel == 0) r.failureLevel = 1;
        else if (draw <= 17 && r.failureLevel <= 4) ++r.failureLevel;
        // The level picks one of five columns, so a saved value outside 1 to 5 skips the flop
        // instead of reading past the arrays.
        if (r.failureLevel >= 1 && r.failureLevel <= 5) {
            const auto level = static_cast<std::size_t>(r.failureLevel - 1);
            for (const FlopRow& row : kFlop)
                if (fans > row.above) {
                    Multiply(random, state.AllStreams, row.low[level], row.high[level]);
                    break;
                }
        }
    } else if (fans > 50000 && random.Range(1, 1001) <= 52) {
        // A 5.2% chance above 50,000 fans. This launch keeps its streams; the level is still 0,
        // and the flop starts with the next launch if the profile brings this status back.
        r.failureStatus = 1;
    }

    // The release engine's damping, listeners and split.
    launch::DampStreams(state, fans);
    launch::ListenerStreams(state, random, in.allListeners);
    // Past one launch's worth of listeners the factor would turn negative (at twice the launch);
    // the feat single keeps its value at one launch, 0.002.
    state.ListnsUnbaff = std::max(state.ListnsUnbaff, 1 - 0.998f);
    launch::SplitStreams(state, random);

    r.allStreams = state.AllStreams;
    r.streams = state.Streams;
    r.listenerFactor = state.ListnsUnbaff;
    r.releaseAfterExpiry = random.Range(5, 28);
    return r;
}

}  // namespace feat_launch
