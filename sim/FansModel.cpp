// The fan model: new fans from each day's activity, the size ladder, the starting split of a
// new game and the losses of a failure state.
#include <cmath>

#include "core/AudienceTables.h"
#include "core/BeatDatabase.h"
#include "core/PlayerProfileDB.h"
#include "platform/Game.h"
#include "sim/ListenersManager.h"

namespace {

// Turns a day's activity into new fans per platform. A thin entry for each source calls
// AddFromSource, which rolls a total from the source's rate, splits it by rolled shares into five
// slots and hands them to AddFansAll. That one loads the table, shrinks the gain by the size
// ladder, adds the slots, recomputes the total and saves. Streams also feed the subscriber count
// through ListenersManager. The starting split and the failure losses bypass the ladder and change
// the platform fields themselves.
struct Range {
    float lo, hi;
};

struct SourceRates {
    Range rate;
    Range shares[5];  // YT, Inst, Twit, TT, ReruVeri
    int ownSlot;      // the slot a top-up of 5 grows (-1: none)
};

std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }

}  // namespace

void FansDatabase::AddFromSource(Source source, float repMult, std::int64_t count, std::int64_t spotStreams) {
    static const SourceRates kRates[] = {
        {{0.0025f, 0.007f}, {{0.21f, 0.25f}, {0.68f, 0.80f}, {0.074f, 0.11f}, {0.029f, 0.05f}, {0, 0}}, 1},
        {{0.002f, 0.01f}, {{0.53f, 0.70f}, {0.12f, 0.16f}, {0.014f, 0.022f}, {0.005f, 0.01f}, {0, 0}}, 0},
        {{0.002f, 0.01f}, {{0.15f, 0.19f}, {0.80f, 1.10f}, {0.012f, 0.017f}, {0.005f, 0.01f}, {0, 0}}, 1},
        {{0.002f, 0.01f}, {{0.14f, 0.18f}, {0.11f, 0.15f}, {0.56f, 0.74f}, {0.05f, 0.10f}, {0, 0}}, 2},
        {{0.002f, 0.01f}, {{0.15f, 0.20f}, {0.10f, 0.14f}, {0.011f, 0.017f}, {0.56f, 0.74f}, {0, 0}}, 3},
        {{0.005f, 0.01f}, {{0.043f, 0.055f}, {0.035f, 0.045f}, {0.0033f, 0.005f}, {0.0015f, 0.0025f}, {0.75f, 0.88f}}, -1},
    };
    // The source's numeric value picks the row, so the rows must stay in the order of the enum.
    const SourceRates& r = kRates[static_cast<int>(source)];
    auto& random = game_.Random();
    const bool beats = source == Source::Beats;
    // Rounded up, so any positive product gives at least 1: a count of 1,000 at a rate of 0.0045
    // and repMult 1 is 4.5 and becomes 5.
    const std::int64_t total = Ceil(random.Range(r.rate.lo, r.rate.hi) * repMult * static_cast<float>(count));
    float subsRate = 0;
    if (source == Source::Streams) subsRate = random.Range(0.0021f, 0.0026f);
    const int k = beats ? random.Range(1, 41) : random.Range(1, 19);
    Slots slots{};
    // Each share is rolled on its own and rounded down, so the slots need not add up to the total.
    // With a total of 5, a share of 0.65 gives 3 and a share of 0.14 gives 0, a slot the top-ups
    // below can lift.
    for (int p = 0; p < (beats ? 5 : 4); ++p)
        slots[static_cast<std::size_t>(p)] = Floor(random.Range(r.shares[p].lo, r.shares[p].hi) * static_cast<float>(total));
    // One draw of k can lift several empty slots, because the three tests are separate: k of 1 can
    // raise slots 0, 1 and 4, k of 5 only slots 2 and 4, k of 10 only slot 4.
    if (beats) {
        if (k <= 2 && slots[0] == 0) slots[0] = 1;
        if (k <= 4 && slots[1] == 0) slots[1] = 1;
        else if (k == 5 && slots[2] == 0) slots[2] = 1;
        else if (k == 6 && slots[3] == 0) slots[3] = 1;
        if (k <= 14 && slots[4] == 0) slots[4] = 1;
    } else if (k >= 1 && k <= 4) {
        if (slots[static_cast<std::size_t>(k - 1)] == 0) slots[static_cast<std::size_t>(k - 1)] = 1;
    } else if (k == 5) {
        // Adds a fan even when the slot already has some. The row with ownSlot -1 must stay the
        // beats row, since beats take the branch above and never index with it.
        slots[static_cast<std::size_t>(r.ownSlot)] += 1;
    }
    if (source == Source::Streams) ListenersManager::AddSubsSpot(game_, spotStreams, subsRate * repMult);
    AddFansAll(slots);
}

void FansDatabase::AddStreamsFans(float repMult, std::int64_t all, std::int64_t spot) { AddFromSource(Source::Streams, repMult, all, spot); }
void FansDatabase::AddViewsFans(float repMult, std::int64_t n) { AddFromSource(Source::Videos, repMult, n, 0); }
void FansDatabase::AddInstFans(float repMult, std::int64_t n) { AddFromSource(Source::Photos, repMult, n, 0); }
void FansDatabase::AddTwitFans(float repMult, std::int64_t n) { AddFromSource(Source::Microblog, repMult, n, 0); }
void FansDatabase::AddTikTokFans(float repMult, std::int64_t n) { AddFromSource(Source::Shorts, repMult, n, 0); }
void FansDatabase::AddReruVeriFans(float repMult, std::int64_t n) { AddFromSource(Source::Beats, repMult, n, 0); }

void FansDatabase::AddFansAll(Slots amount) {
    LoadData();
    // The ladder is judged on the total before this gain. Its lowest row starts above 1,000, so
    // 1,000 fans take the gain whole and 1,001 take 0.95 of it.
    if (FansAmount >= 1001) CalculateDebuff(amount);
    FansYT += amount[0];
    FansInst += amount[1];
    FansTwit += amount[2];
    FansTT += amount[3];
    if (amount[4] != 0) ReruVeri += amount[4];
    FansAmount = std::max<std::int64_t>(0, FansYT + FansInst + FansTwit + FansTT + ReruVeri);
    SaveData();
}

FansDatabase::Slots& FansDatabase::CalculateDebuff(Slots& amount) const {
    struct Row {
        std::int64_t over;
        float factor;
    };
    static constexpr Row kLadder[] = {
        {250000000, 0.005f}, {200000000, 0.007f}, {175000000, 0.01f}, {150000000, 0.015f}, {125000000, 0.02f},
        {100000000, 0.03f},  {90000000, 0.035f},  {80000000, 0.04f},  {70000000, 0.045f},  {60000000, 0.05f},
        {50000000, 0.06f},   {45000000, 0.07f},   {40000000, 0.08f},  {35000000, 0.09f},   {30000000, 0.10f},
        {26000000, 0.12f},   {23000000, 0.13f},   {20000000, 0.14f},  {18000000, 0.15f},   {16000000, 0.16f},
        {14000000, 0.17f},   {12000000, 0.19f},   {10000000, 0.21f},  {9000000, 0.24f},    {8000000, 0.27f},
        {7000000, 0.30f},    {6000000, 0.33f},    {5000000, 0.36f},   {4000000, 0.40f},    {3000000, 0.43f},
        {2000000, 0.45f},    {1000000, 0.51f},    {750000, 0.54f},    {500000, 0.57f},     {350000, 0.61f},
        {200000, 0.64f},     {100000, 0.67f},     {75000, 0.72f},     {50000, 0.75f},      {35000, 0.79f},
        {25000, 0.84f},      {10000, 0.88f},      {5000, 0.91f},      {1000, 0.95f},
    };
    // The rows run from the largest size down and the first one passed applies, so their order
    // matters. With 60,000 fans the 75,000 row fails and the 50,000 row gives 0.75, which turns a
    // slot of 10 into 8.
    for (const auto& r : kLadder)
        if (FansAmount > r.over) return CalculateMultiply(amount, r.factor);
    return amount;
}

FansDatabase::Slots& FansDatabase::CalculateMultiply(Slots& amount, float multiplier) {
    // Rounding up keeps a gain of 1 at 1 even under the smallest factor.
    for (std::size_t i = 0; i < 4; ++i) amount[i] = Ceil(static_cast<float>(amount[i]) * multiplier);
    if (amount[4] != 0) amount[4] = Ceil(static_cast<float>(amount[4]) * multiplier);
    return amount;
}

void FansDatabase::AddFans(std::int64_t amount) {
    auto& random = game_.Random();
    auto& log = game_.Logger();
    const auto a = static_cast<float>(amount);
    // The four shares are rolled separately and add up to between 0.875 and 1.20, so 1,000 new
    // fans land as roughly 875 to 1,200.
    const std::int64_t yt = Floor(a * random.Range(0.18f, 0.24f));
    FansYT += yt;
    FansInst += Floor(a * random.Range(0.60f, 0.80f));
    FansTwit += Floor(a * random.Range(0.07f, 0.11f));
    FansTT += Floor(a * random.Range(0.025f, 0.05f));
    log.Info("AllFans[0] = " + std::to_string(yt));
    log.Info("FansYT = " + std::to_string(FansYT));
    FansAmount = std::max<std::int64_t>(0, FansYT + FansInst + FansTwit + FansTT);
    log.Info("FansAmount+ = " + std::to_string(FansAmount));
    SaveData();
}

void FansDatabase::MinusFansFailure() {
    auto& profile = game_.Get<PlayerProfileDB>();
    profile.Load();
    if (profile.FailureStatus == 0) return;
    LoadData();
    switch (profile.FailureStatus) {
        case 1: MinusFans(0.9994f, 0.9996f); break;
        case 2: MinusFans(0.999f, 0.9992f); break;
        case 3: MinusFans(0.9986f, 0.9988f); break;
        default: break;
    }
    // The total follows the platforms at once rather than at the next gain.
    FansAmount = std::max<std::int64_t>(0, FansYT + FansInst + FansTwit + FansTT + ReruVeri);
    SaveData();
}

// The second multiplier goes to FansYT alone and the first to the other three, while ReruVeri
// loses nothing. In status 1 a count of 12,345 becomes 12,340 for FansYT and 12,337 for FansInst;
// rounding down also takes one fan from a count as small as 100.
void FansDatabase::MinusFans(float mult, float mult2) {
    FansYT = std::max<std::int64_t>(0, Floor(static_cast<float>(FansYT) * mult2));
    FansInst = std::max<std::int64_t>(0, Floor(static_cast<float>(FansInst) * mult));
    FansTwit = std::max<std::int64_t>(0, Floor(static_cast<float>(FansTwit) * mult));
    FansTT = std::max<std::int64_t>(0, Floor(static_cast<float>(FansTT) * mult));
}

void FansDatabase::AmountBeatsBS() {
    ReruVeriAmount = game_.Get<BeatDatabase>().AmountOnSale();
}
