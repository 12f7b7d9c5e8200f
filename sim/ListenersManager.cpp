// ListenersManager: monthly listeners and subscribers.
#include "sim/ListenersManager.h"

#include <algorithm>
#include <cmath>

#include "core/AudienceTables.h"
#include "core/DayState.h"
#include "core/PlayerProfileDB.h"
#include "core/Today.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "sim/SpotStatsManager.h"

namespace {

// Builds the monthly listeners from a ring of 28 daily figures and grows the subscriber count.
// InitializeListeners moves the ring on and empties the new slot, so it has to run before
// CalculateDayList and AddSubsListeners, which only add to that slot. CalculateAllListeners then
// caps the slot against the day's streams, sums the ring and passes the result to the statistics.
// Subscribers take another path: AddSubsSpot turns streams into new ones, applies the size ladder
// and any failure loss, and records the change.
struct Band {
    int upTo;  // last age of the band
    float lo, hi;
};

std::int64_t Ceil(float v) { return static_cast<std::int64_t>(std::ceil(v)); }
std::int64_t Floor(float v) { return static_cast<std::int64_t>(std::floor(v)); }

// The ring is made whole if a damaged table left it short.
void EnsureRing(SpotifyListenersDB& l) {
    if (!l.DaysListeners.IsNull() && l.DaysListeners.Length() >= 28) return;
    std::vector<std::int64_t> ring(28, 0);
    // Values keep their positions, since l.day still points into the ring.
    if (!l.DaysListeners.IsNull())
        for (std::size_t i = 0; i < l.DaysListeners.Length(); ++i) ring[i] = l.DaysListeners[i];
    l.DaysListeners = Array<std::int64_t>(std::move(ring));
}

std::int64_t MainStreams(const SongReleased& song) {
    return song.DayStreams.IsNull() || song.DayStreams.Length() == 0 ? 0 : song.DayStreams[0];
}

// A position outside 0 to 27 reads as slot 0, so a damaged stored day does not index past the
// ring.
std::size_t Slot(const SpotifyListenersDB& l) { return l.day >= 28 || l.day < 0 ? 0 : static_cast<std::size_t>(l.day); }

}  // namespace

float ListenersManager::Mult1(std::size_t n) {
    // The base changes at 451 rows, so the factor jumps there: about 0.027 at 450 and 0.042 at
    // 451. At 100 rows it is about 0.45.
    const double base = n < 451 ? static_cast<double>(0.992f) : static_cast<double>(0.993f);
    return static_cast<float>(std::pow(base, static_cast<double>(n)));
}

float ListenersManager::Mult2(std::size_t n) { return static_cast<float>(std::pow(static_cast<double>(0.99f), static_cast<double>(n))); }

void ListenersManager::InitializeListeners(Game& game) {
    game.Get<FansDatabase>().LoadData();
    auto& l = game.Get<SpotifyListenersDB>();
    l.Load();
    EnsureRing(l);
    int next = l.day + 1;
    // After slot 27 the ring goes back to 0. The slot moved into still holds the figure from 28
    // moves earlier, which is wiped to make room for today's.
    if (next >= 28 || next < 0) next = 0;
    l.DaysListeners[static_cast<std::size_t>(next)] = 0;
    l.day = next;
    game.Logger().Info("Day: " + std::to_string(next));
    l.Save();
}

float ListenersManager::NewDayListeners2(Game& game, int d) {
    if (d < 0) return 0;
    static constexpr Band kBands[] = {
        {0, 7.0f, 8.5f},     {1, 5.5f, 7.0f},     {2, 4.8f, 6.0f},     {3, 4.4f, 5.7f},     {4, 4.2f, 5.3f},
        {5, 4.0f, 5.0f},     {6, 3.8f, 4.5f},     {7, 3.4f, 4.1f},     {13, 3.1f, 4.0f},    {27, 2.7f, 3.6f},
        {55, 5.2f, 7.0f},    {83, 4.7f, 6.7f},    {139, 4.4f, 6.3f},   {195, 4.1f, 5.8f},   {279, 3.6f, 4.9f},
        {335, 3.2f, 4.3f},   {419, 3.0f, 4.0f},   {503, 2.5f, 3.3f},   {671, 2.2f, 3.0f},   {839, 2.0f, 2.7f},
        {1007, 1.9f, 2.5f},  {1343, 1.7f, 2.4f},  {1679, 1.5f, 2.2f},
    };
    float lo = 0.9f, hi = 1.6f;
    // The first band whose last age reaches d applies. At 10 days that is the band to 13, so the
    // rate lies between 3.1 / 49 = 0.063 and 4.0 / 49 = 0.082; past 1,679 days the starting values
    // of 0.9 and 1.6 stay.
    for (const auto& b : kBands) {
        if (d <= b.upTo) {
            lo = b.lo;
            hi = b.hi;
            break;
        }
    }
    return game.Random().Range(lo / 49, hi / 49);
}

std::int64_t ListenersManager::TopSongStreams(const Array<SongReleased>& songs) {
    if (songs.IsNull() || songs.Length() == 0) return 0;
    std::int64_t top = MainStreams(songs[0]);
    for (const auto& s : songs) top = std::max(top, MainStreams(s));
    return top;
}

void ListenersManager::CalculateDayList(Game& game, const SongReleased& song, int d, float mult1) {
    if (d < 0) return;
    auto& l = game.Get<SpotifyListenersDB>();
    EnsureRing(l);
    const std::size_t slot = Slot(l);
    auto& random = game.Random();
    const std::int64_t s = MainStreams(song);
    const std::int64_t inner = Ceil(NewDayListeners2(game, d) * static_cast<float>(s));
    // The order of the roundings changes small results. With 1,000 streams, a rate of 0.0705 and a
    // mult1 of 0.5, inner is 71, the middle step 36 and L is 39.
    std::int64_t L = Floor(1.1f * static_cast<float>(Ceil(mult1 * static_cast<float>(inner))));
    if (L == 0) L = random.Range(0, 2);
    const std::int64_t fans = game.Get<FansDatabase>().FansAmount;
    if (song.albumStatus != "%singlestatus%")
        L = Ceil(static_cast<float>(L) * (fans <= 999 ? random.Range(0.51f, 0.58f) : random.Range(0.53f, 0.58f)));
    if (song.Remixed == "Remixed") L = Floor(static_cast<float>(L) * random.Range(0.93f, 0.95f));
    // Artists with fewer than 10,000 fans get a boost that shrinks as they grow; at 300 fans an L
    // of 39 rolled at 1.7 becomes 66.
    if (fans <= 99) L = Floor(static_cast<float>(L) * random.Range(1.85f, 2.0f));
    else if (fans <= 499) L = Floor(static_cast<float>(L) * random.Range(1.65f, 1.85f));
    else if (fans <= 999) L = Floor(static_cast<float>(L) * random.Range(1.35f, 1.63f));
    else if (fans <= 4999) L = Floor(static_cast<float>(L) * random.Range(1.2f, 1.3f));
    else if (fans <= 9999) L = Floor(static_cast<float>(L) * random.Range(1.1f, 1.2f));

    // TopSongStreams has to be set for the day before this runs, as q measures the song against
    // it. With 1,000 streams against 4,000, q is 0.275 and an L of 66 gives 18 listeners; the top
    // song itself gets 1.1 of its L.
    const std::int64_t top = game.Get<DayState>().TopSongStreams;
    const float q = (static_cast<float>(s) / static_cast<float>(top)) * 1.1f;
    // With no streams on the top song q is not a number (or infinite): the second form applies.
    std::int64_t V = std::isfinite(q) && q > 0.00039f ? Floor(q * static_cast<float>(L)) : Floor(static_cast<float>(L) * 0.0004f);
    if (V == 0 && random.Range(1, 6) == 1) V = random.Range(0, 2);
    l.DaysListeners[slot] += V;
}

float ListenersManager::SubsMult(Game& game, int a) {
    static constexpr Band kBands[] = {
        {0, 5.2f, 7.0f},    {1, 5.0f, 6.8f},    {2, 4.8f, 6.7f},    {3, 4.7f, 6.6f},    {4, 4.6f, 6.5f},
        {5, 4.5f, 6.4f},    {6, 4.4f, 6.4f},    {13, 4.3f, 6.1f},   {27, 4.2f, 5.7f},   {83, 4.1f, 5.6f},
        {139, 3.9f, 5.1f},  {195, 3.6f, 4.7f},  {279, 3.4f, 4.4f},  {335, 3.2f, 4.0f},  {503, 2.8f, 3.7f},
        {671, 2.5f, 3.4f},  {1007, 2.2f, 3.2f}, {1679, 1.9f, 2.8f}, {2351, 1.5f, 2.4f},
    };
    float lo = 0.75f, hi = 1.5f;
    // A newest release dated in the future counts like one released today.
    if (a < 0) {
        lo = 5.2f;
        hi = 7.0f;
    } else {
        for (const auto& b : kBands) {
            if (a <= b.upTo) {
                lo = b.lo;
                hi = b.hi;
                break;
            }
        }
    }
    return game.Random().Range(lo / 72, hi / 72);
}

std::int64_t ListenersManager::NewSubsListeners(Game& game, const Array<SongReleased>& songs) {
    auto& log = game.Logger();
    if (songs.IsNull() || songs.Length() == 0) {
        log.Info("Listns = 0!");
        return 0;
    }
    const SongReleased* newest = &songs[0];
    for (const auto& s : songs)
        if (s.ReleaseDate > newest->ReleaseDate) newest = &s;
    const int a = (Today(game) - newest->ReleaseDate).Days();
    const float m = SubsMult(game, a);
    auto& l = game.Get<SpotifyListenersDB>();
    log.Info("(SubsMult) " + NumberFormat::ToString(m) + " * (Subs) " + std::to_string(l.Subs) + " /// DaysDifference = " + std::to_string(a));
    const std::int64_t x = Floor(m * static_cast<float>(l.Subs));
    log.Info(Fmt("(SubsListeners) {0}", std::to_string(x)));
    // The draw comes first in the condition, so it uses up a random number even when x is above 0;
    // swapping the two would shift the later rolls.
    if (game.Random().Range(0, 28) <= 2 && x == 0) return 1;
    return x;
}

void ListenersManager::AddSubsListeners(Game& game, std::int64_t subsListeners, float mult2) {
    auto& l = game.Get<SpotifyListenersDB>();
    EnsureRing(l);
    l.DaysListeners[Slot(l)] += Floor(static_cast<float>(subsListeners) * mult2);
}

void ListenersManager::CalculateAllListeners(Game& game, std::int64_t streams, int day) {
    auto& log = game.Logger();
    auto& random = game.Random();
    auto& l = game.Get<SpotifyListenersDB>();
    l.Load();
    EnsureRing(l);
    const std::size_t slot = Slot(l);
    const std::int64_t cap = Floor(static_cast<float>(streams) * 0.85f);
    log.Info(Fmt("DAYDEBUFF / AllStreamsSpot = {0} & {1}", std::to_string(cap), std::to_string(l.DaysListeners[slot])));
    // The listeners of a day may not exceed 0.85 of its streams. With 1,000 streams a slot of 900
    // is over the cap of 850 and is rolled anew between 810 and 840.
    if (l.DaysListeners[slot] > cap) {
        l.DaysListeners[slot] = Floor(static_cast<float>(streams) * random.Range(0.81f, 0.84f));
        log.Info(Fmt("DAYDEBUFF / StreamsDayDebuff After = {0}", std::to_string(l.DaysListeners[slot])));
    }
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < 28; ++i) sum += l.DaysListeners[i];
    // The ring's sum is raised by 18.5 to 21 percent, so 10,000 becomes about 11,850 to 12,100.
    l.AllListeners = Floor(static_cast<float>(sum) * random.Range(1.185f, 1.21f));
    log.Info("allListeners = " + std::to_string(l.AllListeners));
    l.Save();
    SpotStatsManager::ListenersDay(game, l.AllListeners, day);
    DebugListeners(game);
}

void ListenersManager::DebugListeners(Game& game) {
    auto& l = game.Get<SpotifyListenersDB>();
    l.Load();
    EnsureRing(l);
    std::string pieces;
    for (std::size_t i = 0; i < 28; ++i) pieces += Fmt("\n D{0} {1}", std::to_string(i + 1), std::to_string(l.DaysListeners[i]));
    game.Logger().Info(Fmt("AllListeners:{0}{1}", std::to_string(l.AllListeners), pieces));
}

std::int64_t ListenersManager::CalculateDebuff(Game& game, std::int64_t amount) {
    struct Row {
        std::int64_t over;
        float factor;
    };
    static constexpr Row kLadder[] = {
        {250000000, 0.005f}, {200000000, 0.01f}, {175000000, 0.015f}, {150000000, 0.02f}, {125000000, 0.025f},
        {100000000, 0.03f},  {90000000, 0.035f}, {80000000, 0.04f},   {70000000, 0.045f},  {60000000, 0.05f},
        {50000000, 0.06f},   {45000000, 0.07f},  {40000000, 0.08f},   {35000000, 0.09f},   {30000000, 0.1f},
        {26000000, 0.12f},   {23000000, 0.13f},  {20000000, 0.14f},   {18000000, 0.15f},   {16000000, 0.16f},
        {14000000, 0.17f},   {12000000, 0.18f},  {10000000, 0.2f},    {9000000, 0.23f},    {8000000, 0.26f},
        {7000000, 0.29f},    {6000000, 0.32f},   {5000000, 0.35f},    {4000000, 0.39f},    {3000000, 0.43f},
        {2000000, 0.46f},    {1000000, 0.5f},    {750000, 0.53f},     {500000, 0.56f},     {350000, 0.6f},
        {200000, 0.63f},     {100000, 0.67f},    {75000, 0.71f},      {50000, 0.75f},      {35000, 0.79f},
        {25000, 0.84f},      {10000, 0.88f},     {5000, 0.91f},       {1000, 0.96f},
    };
    const std::int64_t subs = game.Get<SpotifyListenersDB>().Subs;
    // The subscriber count picks the row, not the amount. Unlike the fan ladder this rounds down,
    // so 60,000 subscribers turn a gain of 10 into 7 and a gain of 1 into 0.
    for (const auto& r : kLadder)
        if (subs > r.over) return Floor(static_cast<float>(amount) * r.factor);
    return amount;
}

void ListenersManager::AddSubsSpot(Game& game, std::int64_t streams, float rate) {
    auto& l = game.Get<SpotifyListenersDB>();
    l.Load();
    std::int64_t k = Floor(static_cast<float>(streams) * rate);
    if (l.Subs >= 1001) k = CalculateDebuff(game, k);
    // Tested after the ladder, so a gain that was rounded away can still come back as 1.
    if (k == 0) k = game.Random().Range(1, 14) == 1 ? 1 : 0;
    // Kept from before the gain, so that MinusFans can record the net change.
    const std::int64_t old = l.Subs;
    l.Subs = old + k;
    auto& profile = game.Get<PlayerProfileDB>();
    profile.Load();
    switch (profile.FailureStatus) {
        case 0: SpotStatsManager::AddSubsDay(game, k); break;
        case 1: MinusFans(game, 0.9995f, 0.9997f, old); break;
        case 2: MinusFans(game, 0.9991f, 0.9993f, old); break;
        case 3: MinusFans(game, 0.9987f, 0.9989f, old); break;
        default: break;
    }
    l.Save();
}

void ListenersManager::MinusFans(Game& game, float mult, float mul2, std::int64_t old) {
    auto& l = game.Get<SpotifyListenersDB>();
    // The loss is taken from the count with the new subscribers already in it. From 12,000 with 2
    // gained and a roll of 0.9996, 12,002 becomes 11,997 and the recorded change is -3.
    const std::int64_t now = Floor(game.Random().Range(mult, mul2) * static_cast<float>(l.Subs));
    game.Logger().Info("statAmount = " + std::to_string(now - old) + " / NewAmount = " + std::to_string(now) + " / Old =" + std::to_string(old));
    l.Subs = now;
    SpotStatsManager::AddSubsDay(game, now - old);
    if (l.Subs < 0) l.Subs = 0;
}
