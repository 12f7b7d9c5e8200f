// ReleaseFigures: one release's day in the release pass, as plain rules over values — the
// streams band of its age, its sales rate and age bonus, its share of its remix's streams, and
// the streams, income, sales and carried fraction these make with the day's rates. The pass
// (TimeManager::ReleasePass) loads the tables, charges the campaigns and saves; it computes
// nothing itself.
//
// Draws of one release d days past its first full day (d = 0 on that day), in this order:
//   the band draw t = R(1, 201);
//   m0 = U(band), except for d = 0 where every m is 1 and nothing more is drawn for them;
//   m1, m2, m3 = U(band) each, unless an end of the band is exactly 1 (then all three are 1);
//   the sales rate U(band of the rating);
//   the age bonus U(band of d) / 1200, from d = 14 only;
//   the remix share U(0.03, 0.08), for an original marked "Remixed" (found remix or not);
//   R(1, 30), when a release with a share sells 0 to its holder (1 gives one sale).
// R(a, b) is RandomSource::Range of integers (b excluded), U(a, b) the float range (both
// included). Every product is a float product, as the game has always computed them.
//
// Sections: draws by age - tables by age - one release's day.
#pragma once

#include <array>
#include <cstdint>

#include "core/SongReleased.h"

class RandomSource;

namespace release_figures {

// The shares of the four services in a count spread over them (ad auditions, the age bonus).
inline constexpr std::array<float, 4> kWeights{0.64f, 0.15f, 0.06f, 0.05f};

// ---------------------------------------------------------------- draws by age

// The platform-0 streams factor of age d; stores the band it drew in `savedMult` ({1, 1} for
// d = 0, which draws t and nothing else).
float CalculateStreamsMult(RandomSource& random, int d, std::array<float, 2>& savedMult);
// The four services' factors: platform 0 by CalculateStreamsMult, the other three in its band.
std::array<float, 4> StreamsMults(RandomSource& random, int d);
// The age bonus rate: 0 below 14 days (no draw), else a draw of the age's band / 1200.
float CalculateTotalBonus(RandomSource& random, int d);
// The share of the day's streams sold, by the song's rating.
float CalculateSales(RandomSource& random, float songOVR);
// A random income factor by age that no step of the day uses.
float CalculateIncomeMultiplier(RandomSource& random, int d);

// ---------------------------------------------------------------- tables by age

// The income decay: 1 below 70 days, down to 0.25 from 2,700.
float CalculateIncomeDays(int d);
// The sales decay: 1 below 9 days, down to 0.06 from 1,850.
float CalculateSalesDays(int d);
// What part of the age bonus an old release keeps: 1 up to 168 days, down to 0.1 past 1,344.
float AgeBonusShare(int d);
// ceil(total x weight) for each service.
std::array<std::int64_t, 4> SplitStreams(std::int64_t total);
// An original whose remix is out: the song is marked "Remixed" and is not a remix itself.
bool LiftedByRemix(const SongReleased& song);

// ---------------------------------------------------------------- one release's day

// What every release of the day shares.
struct DayRates {
    std::array<float, 4> platforms{};  // income per stream on each service (the difficulty's)
    float distributor = 1;             // TimeManager::CalculateDistributor
    float labelStreams = 1;            // LabelManager::CalculateLabelStreams
    float promo = 1;                   // LabelManager::CalculatePromo
    float hypeBonus = 1;               // HypeRepManager::MultHypeRep(hype, 0)
};

// What a release takes from others today.
struct Feeds {
    std::int64_t adAuditions = 0;         // A: its campaign's auditions (its share of an album's)
    const SongReleased* remix = nullptr;  // the row of its remix, for an original lifted by one
};

// One release's day.
struct ReleaseDay {
    std::array<std::int64_t, 4> streams{};  // S: the day's streams on each service
    std::int64_t totalStreams = 0;          // T: their sum
    std::int64_t income = 0;                // N: paid today, the carried unit included
    float remainder = 0;                    // the fraction carried to the next day
    std::int64_t revenue0 = 0;              // the main service's revenue of the day
    float salesRate = 0;                    // the sales rate drawn
    float salesDays = 0;                    // the sales decay of the age
    std::int64_t sold = 0;                  // copies sold today
};

// The day of a release d >= 0 days past its first full day, every draw in the order above:
//   S_p = ceil(hb x (promo x (m_p x Streams_p + remix_p + camp_p + age_p))), where
//     remix_p = ceil(r x the remix row's DayStreams_p), camp = SplitStreams(A),
//     age = SplitStreams(ceil(bonus x 1.2 x AgeBonusShare(d) x TotalStreams));
//   share = YourShare / 100, M = floor(0.002 x (A + the remix streams)),
//   raw = share x (promo x (M + labelS x (dist x sum of rate_p x S_p))), k = CalculateIncomeDays(d);
//   revenue0 = floor(share x (promo x (0.25 M + labelS x (dist x 0.0032 S_0))) x k);
//   sold = floor(rate x T x j), g = floor(share x (rate x T) x j), j = CalculateSalesDays(d);
//   P = 0.035 g for a single, 0.055 g for an album track;
//   N = floor(k x raw) + floor(P), and the carry remainder + the fractions of both, less one
//   unit paid when it passes 1.
ReleaseDay CalculateReleaseDay(RandomSource& random, const SongReleased& song, int d, const DayRates& rates, const Feeds& feeds);

// The day's figures written into the release: its day and lifetime streams, sales, income and carry.
void Apply(SongReleased& song, const ReleaseDay& day);

}  // namespace release_figures
