// HitDraws: the hit rows, the failure state machine and the flop steps of releases.
#include "releases/HitDraws.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/AudienceTables.h"
#include "core/PlayerProfileDB.h"
#include "platform/Game.h"

namespace launch {

namespace {

std::int32_t Ceil32(float v) { return static_cast<std::int32_t>(std::ceil(v)); }
// The count goes through float, which holds every whole number exactly only up to 16,777,216, so
// results on larger counts are rounded.
void Multiply(LaunchState& state, float u) { state.AllStreams = CeilStreams(u * static_cast<float>(state.AllStreams)); }

// A hit row: up to this hit draw, add R(low, high), then FailureStatus(threshold, limitation).
struct AddRow {
    // hitUpTo is inclusive. A limitation of 1 allows only status 1 when the hit starts a failure;
    // 0 allows all three severities.
    std::int32_t hitUpTo, low, high, threshold, limitation;
};
// Indexed by fan class minus one, for classes 1 to 5. Bounds must rise within a class, because the
// first row that fits wins. In class 1, a hit draw of 5 passes the row up to 3 and takes the one
// up to 9, adding from 200,000 to 700,000 streams; a draw of 61 or more is no hit.
constexpr AddRow kAddRows[5][5] = {
    {{3, 1'000'000, 4'000'000, 19, 1},
     {9, 200'000, 700'000, 16, 1},
     {20, 75'000, 200'000, 12, 1},
     {36, 25'000, 75'000, 10, 1},
     {60, 10'000, 50'000, 8, 1}},
    {{4, 3'000'000, 75'000'000, 31, 0},
     {10, 800'000, 2'000'000, 26, 0},
     {23, 250'000, 800'000, 16, 1},
     {40, 100'000, 250'000, 11, 1},
     {65, 30'000, 80'000, 9, 1}},
    {{5, 6'500'000, 13'000'000, 34, 0},
     {12, 2'000'000, 5'000'000, 30, 0},
     {26, 800'000, 2'500'000, 26, 0},
     {44, 300'000, 650'000, 17, 1},
     {70, 45'000, 150'000, 12, 1}},
    {{6, 10'000'000, 18'000'000, 37, 0},
     {15, 5'000'000, 9'000'000, 33, 0},
     {30, 2'000'000, 4'000'000, 29, 0},
     {50, 750'000, 1'700'000, 26, 0},
     {78, 80'000, 250'000, 13, 1}},
    {{6, 15'000'000, 23'000'000, 41, 0},
     {16, 9'000'000, 15'000'000, 37, 0},
     {32, 3'000'000, 6'000'000, 33, 0},
     {53, 1'000'000, 2'500'000, 29, 0},
     {83, 150'000, 500'000, 21, 0}},
};

// A multiplier row: up to this draw, AllStreams := ceil(U(low, high) x AllStreams).
struct MultiplyRow {
    std::int32_t upTo;
    float low, high;
    std::int32_t threshold;  // class 6 hits only; limitation is always 0 there
};
// The lesser boost for classes 1 to 5, tried with hit2 only after the hit draw missed every add
// row. A draw above 99 leaves the streams alone.
constexpr MultiplyRow kSecondDraw[] = {
    {3, 2.9f, 4.0f, 0}, {11, 2.3f, 3.4f, 0}, {25, 1.8f, 2.6f, 0}, {44, 1.6f, 2.0f, 0}, {99, 1.25f, 1.6f, 0}};
// The top class multiplies what the launch already has instead of adding a fixed amount, so its
// hits grow with the release.
constexpr MultiplyRow kClass6Hits[] = {
    {7, 3.3f, 5.3f, 42}, {18, 2.5f, 3.9f, 38}, {35, 2.1f, 3.0f, 34}, {56, 1.8f, 2.6f, 30}, {88, 1.4f, 1.9f, 22}};
// Factors below 1: a lose draw of 1 to 4 keeps between 30% and 50% of the streams, and one above
// 29 cuts nothing.
constexpr MultiplyRow kClass6Cuts[] = {{4, 0.3f, 0.5f, 0}, {13, 0.5f, 0.7f, 0}, {29, 0.6f, 0.85f, 0}};

// Returns the first row whose bound reaches the draw, so tables must be in ascending order. The
// pointer is into a constant table and stays valid; null means the draw is past the last row.
template <std::size_t N>
const MultiplyRow* RowFor(const MultiplyRow (&rows)[N], std::int32_t draw) {
    for (const MultiplyRow& row : rows)
        if (draw <= row.upTo) return &row;
    return nullptr;
}

// The failure reduction table: by fans (up to the bound) and level 1 to 5.
struct ReductionRow {
    std::int64_t fansUpTo;
    // The share of streams that remains, not the share lost, indexed by level minus one.
    float low[5], high[5];
};
// Fan bounds are inclusive: 10,000,000 fans use the first row and 10,000,001 the second. The last
// bound is the largest 64-bit value, so some row fits every count.
constexpr ReductionRow kReduction[] = {
    {10'000'000, {0.60f, 0.54f, 0.43f, 0.33f, 0.22f}, {0.67f, 0.64f, 0.55f, 0.40f, 0.26f}},
    {20'000'000, {0.55f, 0.50f, 0.40f, 0.33f, 0.18f}, {0.65f, 0.60f, 0.50f, 0.38f, 0.23f}},
    {40'000'000, {0.50f, 0.45f, 0.35f, 0.30f, 0.15f}, {0.60f, 0.55f, 0.45f, 0.35f, 0.19f}},
    {std::numeric_limits<std::int64_t>::max(), {0.45f, 0.40f, 0.30f, 0.25f, 0.10f}, {0.55f, 0.50f, 0.40f, 0.30f, 0.15f}},
};

}  // namespace

// ---------------------------------------------------------------- the failure state

std::optional<float> FailureReduction(RandomSource& random, std::int32_t level, std::int64_t fans) {
    // Guards the level - 1 index below, and returns before drawing, so level 0 leaves the random
    // sequence where it was.
    if (level < 1 || level > 5) return std::nullopt;
    for (const ReductionRow& row : kReduction)
        if (fans <= row.fansUpTo) return random.Range(row.low[level - 1], row.high[level - 1]);
    return std::nullopt;
}

// ---------------------------------------------------------------- hit draws

std::int32_t LoadChancesHit(std::int32_t base, std::int32_t difficulty) {
    // Truncated, not rounded: a base of 1671 gives 1253 on easy (1253.25) and 1921 on hard
    // (1921.65).
    if (difficulty == kEasy) return static_cast<std::int32_t>(static_cast<float>(base) * 0.75f);
    if (difficulty == kHard) return static_cast<std::int32_t>(static_cast<float>(base) * 1.15f);
    return base;
}

// Hit rows have fixed bounds, so a wider range makes them rarer. On standard, a base of 1671
// becomes 3342 at rating 1, stays 1671 from 6 to below 7, and becomes 1638 at 7.5 (1637.58 rounded
// up).
std::int32_t HitRange(std::int32_t base, float rating, std::int32_t difficulty) {
    const std::int32_t m = LoadChancesHit(base, difficulty);
    float factor;
    if (rating < 2) factor = 2.0f;
    else if (rating < 3) factor = 1.8f;
    else if (rating < 4) factor = 1.6f;
    else if (rating < 5) factor = 1.4f;
    else if (rating < 6) factor = 1.2f;
    else if (rating < 7) return m;
    else if (rating < 8) factor = 0.98f;
    else if (rating < 9) factor = 0.96f;
    else if (rating < 10) factor = 0.94f;
    else if (rating == 10) factor = 0.9f;
    else return m;  // above 10, or not a number
    return Ceil32(static_cast<float>(m) * factor);
}

// Each bound belongs to the class above it: 9,999 fans are class 1, 10,000 are class 2. Classes 1
// to 5 select a block of kAddRows; class 6 takes the multiplier tables.
std::int32_t FanClass(std::int64_t fans) {
    if (fans < 10'000) return 1;
    if (fans < 150'000) return 2;
    if (fans < 2'000'000) return 3;
    if (fans < 10'000'000) return 4;
    if (fans < 25'000'000) return 5;
    return 6;
}

// Threshold 41 with limitation 0 gives limits of 5 and 15 (4.1 and 14.35 rounded up):
// chanceFailure 1 to 4 starts status 3, 5 to 14 status 2, 15 to 40 status 1, and 41 or more
// nothing.
void FailureStatus(FailureState& failure, RandomSource& random, std::int32_t chanceFailure, std::int32_t threshold,
                   std::int32_t limitation) {
    if (failure.FailureStatus != 0) {
        // Recovery clears the level together with the status. While a failure lasts, chanceFailure
        // is not looked at, so a hit can end a failure but not worsen it.
        if (random.Range(1, 101) <= 83) failure = FailureState{};
        return;
    }
    const float t = static_cast<float>(threshold);
    // The severest limit is tested first; a draw under it is also under the wider ones.
    if (limitation == 0 && chanceFailure < Ceil32(t * 0.1f)) failure.FailureStatus = 3;
    else if (limitation == 0 && chanceFailure < Ceil32(t * 0.35f)) failure.FailureStatus = 2;
    else if (chanceFailure < threshold) failure.FailureStatus = 1;
}

bool CalculateStreamsHit(LaunchState& state, RandomSource& random, FailureState& failure, std::int32_t hit,
                         std::int32_t hit2, std::int32_t lose, std::int32_t fanClass) {
    if (fanClass >= 6) {
        // Records that a hit row ran FailureStatus, even if that left the failure values as they
        // were.
        bool moved = false;
        if (const MultiplyRow* row = RowFor(kClass6Hits, hit)) {
            Multiply(state, random.Range(row->low, row->high));
            FailureStatus(failure, random, state.chanceFailure, row->threshold, 0);
            moved = true;
        }
        // The biggest artists can flop with or without a hit.
        if (const MultiplyRow* cut = RowFor(kClass6Cuts, lose)) Multiply(state, random.Range(cut->low, cut->high));
        return moved;
    }
    // Keeps the table index at 0 or above; class 6 and up has already returned.
    const int c = fanClass < 1 ? 1 : fanClass;
    for (const AddRow& row : kAddRows[c - 1]) {
        if (hit > row.hitUpTo) continue;
        state.AllStreams += random.Range(row.low, row.high);
        FailureStatus(failure, random, state.chanceFailure, row.threshold, row.limitation);
        return true;
    }
    // The failure state is untouched on this path, so false tells the caller there is nothing to
    // save.
    if (const MultiplyRow* row = RowFor(kSecondDraw, hit2)) Multiply(state, random.Range(row->low, row->high));
    return false;
}

bool ChanceHit(LaunchState& state, RandomSource& random, FailureState& failure, std::int32_t base, float rating,
               std::int32_t difficulty, std::int64_t fans) {
    const std::int32_t m = HitRange(base, rating, difficulty);
    const float mf = static_cast<float>(m);
    // All four draws are made whatever the fan class, though class 6 ignores hit2 and the others
    // ignore lose. Changing their number or order changes the results for a given random sequence.
    // With M at 1671, the upper bounds are 1671, 719 and 335.
    const std::int32_t hit = random.Range(1, m);
    const std::int32_t hit2 = random.Range(1, Ceil32(mf * 0.43f));
    const std::int32_t lose = random.Range(1, Ceil32(mf * 0.2f));
    // Must be set before CalculateStreamsHit, which reads it from the state when a hit row may
    // start a failure.
    state.chanceFailure = random.Range(1, 101);
    return CalculateStreamsHit(state, random, failure, hit, hit2, lose, FanClass(fans));
}

// ---------------------------------------------------------------- flop steps

void CalculateDeubuffFail(LaunchState& state, RandomSource& random, std::int32_t level, std::int64_t fans) {
    // At level 3 with 5,000,000 fans the factor lies between 0.43 and 0.55, so 1,000,000 streams
    // drop to roughly 430,000 to 550,000.
    if (const auto cut = FailureReduction(random, level, fans)) Multiply(state, *cut);
}

bool FailureDebuff(FailureState& failure, LaunchState& state, RandomSource& random, Log& log, bool featured,
                   std::int64_t fans) {
    if (failure.FailureStatus != 0) {
        const std::int32_t chanceLevel = random.Range(1, 101);
        log.Info("chanceLevel = " + std::to_string(chanceLevel));
        // Level 0 has no reduction, so raising it to 1 first makes the cut below take effect on
        // this very release.
        if (failure.FailureLevel == 0) failure.FailureLevel = 1;
        else if (failure.FailureLevel <= 4 && chanceLevel <= 11) ++failure.FailureLevel;
        CalculateDeubuffFail(state, random, failure.FailureLevel, fans);
        return true;
    }
    // A new failure starts with the next release; this one is not cut.
    bool starts = false;
    if (featured) starts = random.Range(1, 1001) <= 39;
    else if (fans > 50'000) starts = random.Range(1, 1001) <= 27;
    // Only the status changes here; a level still at 0 is raised to 1 by the next single's or
    // remix's step.
    if (starts) failure.FailureStatus = 1;
    return starts;
}

// The failure is read-only here: tracks only gather points in the launch state, FailureChance
// during a failure and FailureStatusChance outside one. FailureDebuffALB2 turns them into a
// decision, so every track is cut by the level held before the album's own step.
void CalculateChanceDebuffALB(LaunchState& state, RandomSource& random, const FailureState& failure, bool featured,
                              std::int64_t fans) {
    if (failure.FailureStatus != 0) {
        const std::int32_t a = random.Range(1, 201);
        if (featured && a <= 15) state.FailureChance += 5;
        else if (!featured && a <= 9) state.FailureChance += 4;
    } else if (featured && fans <= 24'999) {
        if (random.Range(1, 201) <= 15) state.FailureStatusChance += 5;
    } else if (!featured && fans > 50'000) {
        if (random.Range(1, 201) <= 11) state.FailureStatusChance += 4;
    }
    CalculateDeubuffFail(state, random, failure.FailureLevel, fans);
}

void FailureDebuffALB2(FailureState& failure, LaunchState& state, RandomSource& random, Log& log, std::int64_t fans) {
    if (state.FailureChance > 120) state.FailureChance = 120;
    if (state.FailureStatusChance > 100) state.FailureStatusChance = 100;
    if (failure.FailureStatus != 0) {
        const std::int32_t a = random.Range(1, 121);
        // 20 points give a limit of 24, so a draw of 1 to 23 deepens the failure by one level.
        const auto deeper = static_cast<std::int32_t>(static_cast<float>(state.FailureChance) * 1.2f);
        if (failure.FailureLevel == 0) failure.FailureLevel = 1;
        else if (failure.FailureLevel <= 4 && a < deeper) failure.FailureLevel += 1;
        else if (failure.FailureLevel <= 3 && a < state.FailureChance) failure.FailureLevel += 2;
        log.Info("ChanceLevelFailYes = " + std::to_string(state.FailureStatusChance) + " / Chance: " + std::to_string(a));
        return;
    }
    if (fans < 50'001) return;
    const std::int32_t b = random.Range(1, 101);
    // Strictly below: 0 points can never start a failure, and 4 points do so on draws 1 to 3.
    if (b < state.FailureStatusChance) failure.FailureStatus = 1;
    log.Info("ChanceFailYes2 = " + std::to_string(state.FailureStatusChance) + " / Chance2: " + std::to_string(b));
}

// ---------------------------------------------------------------- reading the run's stores

namespace {

// A copy: the rules work on it, and changes reach the profile only through Hold.
FailureState HeldFailure(const PlayerProfileDB& profile) { return {profile.FailureStatus, profile.FailureLevel}; }

// Changes the profile in memory only; saving is a separate step.
void Hold(PlayerProfileDB& profile, const FailureState& failure) {
    profile.FailureStatus = failure.FailureStatus;
    profile.FailureLevel = failure.FailureLevel;
}

}  // namespace

// The copy must be taken after Load, or the rules would run on the values held before it. When the
// rule returns false the failure is unchanged, so the copy is dropped.
void ChanceHit(Game& game, LaunchState& state, std::int32_t base, float rating) {
    auto& profile = game.Get<PlayerProfileDB>();
    profile.Load();
    FailureState failure = HeldFailure(profile);
    if (ChanceHit(state, game.Random(), failure, base, rating, profile.LevelComplexity, game.Get<FansDatabase>().FansAmount)) {
        Hold(profile, failure);
        profile.Save();
    }
}

void FailureDebuff(Game& game, LaunchState& state, const Text& feat) {
    auto& profile = game.Get<PlayerProfileDB>();
    profile.Load();
    FailureState failure = HeldFailure(profile);
    if (FailureDebuff(failure, state, game.Random(), game.Logger(), !feat.IsNullOrEmpty(),
                      game.Get<FansDatabase>().FansAmount)) {
        Hold(profile, failure);
        profile.Save();
    }
}

void CalculateChanceDebuffALB(Game& game, LaunchState& state, const Text& feat) {
    CalculateChanceDebuffALB(state, game.Random(), HeldFailure(game.Get<PlayerProfileDB>()), !feat.IsNullOrEmpty(),
                             game.Get<FansDatabase>().FansAmount);
}

// Writes back unconditionally, which changes nothing if the step left the failure as it was.
void FailureDebuffALB2(Game& game, LaunchState& state) {
    auto& profile = game.Get<PlayerProfileDB>();
    FailureState failure = HeldFailure(profile);
    FailureDebuffALB2(failure, state, game.Random(), game.Logger(), game.Get<FansDatabase>().FansAmount);
    Hold(profile, failure);
}

}  // namespace launch
