// BeatStudioRules: tiers, points, upgrades, prices, launch plays and the table's order.
#include "beats/BeatStudioRules.h"

#include <cmath>
#include <limits>

#include "core/MoneyText.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Saturating.h"

namespace beat_studio {
namespace {

// Float to a whole count, saturating rather than wrapping.
std::int64_t ToLong(float v) { return saturating::FromFloat<std::int64_t>(v); }
std::int32_t ToInt(float v) { return saturating::FromFloat<std::int32_t>(v); }

// Integer bounds passed to random.Range, low first; shared by the upgrade gains, the launch rows
// and the hit bands.
struct Draw {
    std::int32_t low, high;
};
struct Span {
    float from, to;
};

}  // namespace

// The label spells the value out as plain text, so a change to one needs the same change to the
// other. Tier 0 costs nothing; the two top tiers, 5 and 5, make 100 software points.
const std::array<Tier, kTiers> kSamples{{{"SAMPLES (0.2)", 0.2f, 0},   {"SAMPLES (0.7)", 0.7f, 10},  {"SAMPLES (1.1)", 1.1f, 25},
                                         {"SAMPLES (1.7)", 1.7f, 50},  {"SAMPLES (2.1)", 2.1f, 80},  {"SAMPLES (2.9)", 2.9f, 130},
                                         {"SAMPLES (3.6)", 3.6f, 270}, {"SAMPLES (4.1)", 4.1f, 490}, {"SAMPLES (4.6)", 4.6f, 990},
                                         {"SAMPLES (5)", 5.0f, 2390}}};
const std::array<Tier, kTiers> kPlugins{{{"PLUGINS (0.3)", 0.3f, 0},   {"PLUGINS (0.8)", 0.8f, 15},   {"PLUGINS (1.2)", 1.2f, 50},
                                         {"PLUGINS (1.8)", 1.8f, 75},  {"PLUGINS (2.2)", 2.2f, 125},  {"PLUGINS (2.8)", 2.8f, 260},
                                         {"PLUGINS (3.6)", 3.6f, 500}, {"PLUGINS (4.2)", 4.2f, 1000}, {"PLUGINS (4.7)", 4.7f, 1990},
                                         {"PLUGINS (5)", 5.0f, 3490}}};
// The 0 of the first row is only a placeholder, since the home studio's value comes from its
// level. The top value, 10, gives 100 studio points.
const std::array<Tier, kTiers> kStudios{{{"MY STUDIO", 0, 0},
                                         {"RENT STUDIO (2.1)", 2.1f, 100},
                                         {"RENT STUDIO (3.2)", 3.2f, 200},
                                         {"RENT STUDIO (4.1)", 4.1f, 300},
                                         {"RENT STUDIO (5.2)", 5.2f, 450},
                                         {"RENT STUDIO (6.2)", 6.2f, 650},
                                         {"RENT STUDIO (7.3)", 7.3f, 1000},
                                         {"RENT STUDIO (8.2)", 8.2f, 1500},
                                         {"RENT STUDIO (9.2)", 9.2f, 2800},
                                         {"RENT STUDIO (10)", 10.0f, 4000}}};

// Rounds up before formatting, so F1 has nothing left to round: level 2.31 gives 23.1, then 24,
// shown as 2.4.
std::string HomeStudioLabel(std::string_view caption, float level) {
    const float shown = std::ceil(level * 10) / 10;
    return std::string(caption) + " (" + NumberFormat::Format(shown, "F1") + ")";
}

std::string PriceText(std::int64_t dollars) { return "$" + NumberFormat::Format(dollars, "N0"); }

// The float sum must stay float: 0.2f + 1.2f lands just above 1.4, so the product is just above 14
// and ceil gives 15. Doubles or another order of operations could shift such results.
std::int32_t SoftwarePoints(float samples, float plugins) { return ToInt(std::ceil((samples + plugins) * 10.0f)); }
std::int32_t StudioPoints(float studio) { return ToInt(std::ceil(studio * 10.0f)); }

std::int32_t Rating(std::int32_t production, std::int32_t software, std::int32_t studio, std::int32_t melody, std::int32_t mastering) {
    // Summed in 64 bits so that five 32-bit values cannot overflow. With 30, 15, 21, 0 and 0 the
    // sum is 66, and 13.2 rounds up to 14.
    const auto sum = static_cast<std::int64_t>(production) + software + studio + melody + mastering;
    return ToInt(std::ceil(static_cast<float>(sum) / 5.0f));
}

Shortage NewBeatShortage(std::int64_t cost, std::int64_t money, std::int32_t energy) {
    Shortage s;
    // A free beat is never short of money, even with a negative balance. Having exactly the cost,
    // or exactly 40 energy, is enough.
    s.money = cost != 0 && money < cost;
    s.energy = energy < kNewBeatEnergy;
    return s;
}

std::int32_t EnergyCost(std::int32_t points) {
    // Keeps the first steps at 1, where the formula would give 0 at 0 points and 2 at 6 to 9. From
    // there 10 points cost 2, 11 cost 3 and 99 cost 20.
    if (points < 10) return 1;
    return static_cast<std::int32_t>(std::ceil(points * 0.2));
}

std::int32_t UpgradeGain(RandomSource& random, std::int32_t skill) {
    // The first match wins, and only the first bound is strict: skill 5 already draws from {1, 3},
    // 20 still from {1, 4}, and 21 from {2, 4}.
    const Draw d = skill < 5    ? Draw{1, 2}
                   : skill <= 10 ? Draw{1, 3}
                   : skill <= 20 ? Draw{1, 4}
                   : skill <= 35 ? Draw{2, 4}
                   : skill <= 50 ? Draw{2, 5}
                   : skill <= 70 ? Draw{2, 6}
                   : skill <= 90 ? Draw{3, 7}
                                 : Draw{3, 8};
    return random.Range(d.low, d.high);
}

PriceEntry ReadPrice(std::string_view typed) {
    std::string digits;
    // Keeps ASCII digits only, so the entry's own formatted text can be read back after an edit.
    // Signs and decimal points vanish too: "-50" reads as 50 and "12.50" as 1250.
    for (char c : typed)
        if (c >= '0' && c <= '9') digits += c;
    const auto value = digits.empty() ? std::nullopt : NumberFormat::TryParseInt32(digits);
    if (!value) return {};
    return {"$" + money_text::FrenchGrouped(*value), *value};
}

std::array<std::int32_t, 4> ConfirmedPrices(std::array<std::int32_t, 4> typed, const std::array<std::int32_t, 4>& recommended) {
    // 0 is what ReadPrice returns for an empty or oversized entry, so those tiers fall back here.
    // The array is taken by value, leaving the caller's entries unchanged.
    for (std::size_t t = 0; t < 4; ++t)
        if (typed[t] == 0) typed[t] = recommended[t];
    return typed;
}

float HypeBonus(float hype, std::int32_t difficulty) {
    // At hype 100, m is 1.5: standard gives 1.5 + 0.5 x 21 = 12, easy 19 and hard 1.5. At hype 0
    // every difficulty gives 1.
    const float m = hype / 200 + 1;
    if (difficulty == 0) return m + (m - 1) * 21;
    if (difficulty == -1) return m + (m - 1) * 35;
    return m;
}

float AudienceDamping(std::int64_t a) {
    // Upper bounds are inclusive: 5,000 keeps 1 and 5,001 takes 0.96. LaunchPlays applies the
    // factor to the whole total, not just to the part above the bound.
    if (a <= 5000) return 1.0f;
    if (a <= 10000) return 0.96f;
    if (a <= 15000) return 0.93f;
    if (a <= 25000) return 0.90f;
    if (a <= 50000) return 0.87f;
    if (a <= 75000) return 0.84f;
    if (a <= 100000) return 0.79f;
    if (a <= 250000) return 0.76f;
    if (a <= 500000) return 0.72f;
    if (a <= 750000) return 0.68f;
    if (a <= 1000000) return 0.64f;
    if (a <= 2000000) return 0.59f;
    if (a <= 3000000) return 0.55f;
    if (a <= 5000000) return 0.52f;
    return 0.48f;
}

std::int64_t Audience(std::int64_t followers, std::int64_t fans) {
    // Only the fans' share goes through float; followers are added as whole numbers. 250 fans add
    // 2, and fewer than 100 add nothing.
    return followers + ToLong(std::floor(static_cast<float>(fans) * 0.01f));
}

std::int64_t LaunchPlays(RandomSource& random, float ovr, std::int64_t audience, float hype) {
    const float d = AudienceDamping(audience);
    float b = 1;
    // This draw is made only above 40, so lower ratings take one number fewer from the random
    // source. A result of 1 or 2 leaves the factor at 1.
    if (ovr > 40) b = random.Range(1, 101) < 3 ? 1.0f : 1.4f;
    struct Row {
        Draw n;
        Span u;
    };
    // n is the plays for each point of hype and u the share of the audience that listens. Bounds
    // are strict, so a rating of exactly 20 takes the second row and 100 the last.
    const Row r = ovr < 20    ? Row{{20, 31}, {0.12f, 0.22f}}
                  : ovr < 40  ? Row{{25, 36}, {0.13f, 0.23f}}
                  : ovr < 60  ? Row{{35, 46}, {0.15f, 0.25f}}
                  : ovr < 70  ? Row{{38, 47}, {0.18f, 0.28f}}
                  : ovr < 80  ? Row{{41, 52}, {0.20f, 0.30f}}
                  : ovr < 90  ? Row{{44, 57}, {0.22f, 0.32f}}
                  : ovr < 95  ? Row{{49, 62}, {0.24f, 0.34f}}
                  : ovr < 100 ? Row{{53, 71}, {0.25f, 0.35f}}
                              : Row{{58, 81}, {0.27f, 0.37f}};
    // The draws run b, n, u; another order would give different plays from the same random
    // sequence.
    const std::int32_t n = random.Range(r.n.low, r.n.high);
    const float u = random.Range(r.u.from, r.u.to);
    const std::int64_t fromAudience = ToLong(std::ceil(u * static_cast<float>(audience)));
    const std::int64_t fromHype = ToLong(std::ceil(hype * static_cast<float>(n)));
    const float sum = static_cast<float>(fromAudience + fromHype);
    // With rating 50, audience 1,000, hype 10, u 0.2, n 40 and b 1.4: 200 + 400 = 600, times 1.4
    // is 840, and no damping applies.
    return ToLong(std::floor(d * (b * sum)));
}

std::int32_t HitRange(std::int32_t range, std::int32_t difficulty) {
    // A smaller range makes a chance of 60 or less likelier: 1131 becomes 848 on easy and 1300 on
    // hard.
    if (difficulty == -1) return ToInt(static_cast<float>(range) * 0.75f);
    if (difficulty == 1) return ToInt(static_cast<float>(range) * 1.15f);
    return range;
}

std::int64_t HitDraw(RandomSource& random, Log& log, std::int64_t plays, float ovr, std::int64_t followers, std::int32_t difficulty) {
    std::int32_t range = HitRange(kHitRange, difficulty);
    log.Info("ChancesHit[0] = " + std::to_string(range));
    // The bands read the stored 0..100 rating against 2..10: every beat rated above 10 keeps the range.
    const float f = ovr < 2 ? 2.0f : ovr < 3 ? 1.8f : ovr < 4 ? 1.6f : ovr < 5 ? 1.4f : ovr < 6 ? 1.2f : ovr < 7 ? 1.0f
                    : ovr < 8 ? 0.98f : ovr < 9 ? 0.96f : ovr < 10 ? 0.94f : ovr == 10 ? 0.9f : 1.0f;
    if (f != 1.0f) range = ToInt(std::ceil(static_cast<float>(range) * f));
    // Both draws are made and logged before the follower check, so they are used up even when the
    // plays come back unchanged.
    const std::int32_t chance = random.Range(1, range);
    const std::int32_t lose = random.Range(1, ToInt(std::ceil(static_cast<float>(range) * 0.2f)));
    log.Info(Fmt("hitchance = {0} / LoseChance = {1}", std::to_string(chance), std::to_string(lose)));
    // Picks the row of kHits: 99 followers give row 0, 100 give row 1 and 99,999 still row 3. From
    // 100,000 on, -1 skips both hits and flops.
    const int cls = followers < 100 ? 0 : followers < 1000 ? 1 : followers < 10000 ? 2 : followers <= 99999 ? 3 : -1;
    if (cls < 0) return plays;
    if (chance <= 60) {
        static constexpr Draw kHits[4][5] = {
            {{35000, 500000}, {20000, 30000}, {7500, 10000}, {2500, 4000}, {900, 1500}},
            {{50000, 65000}, {30000, 40000}, {9000, 15000}, {3000, 5000}, {1250, 2500}},
            {{60000, 80000}, {0, 55000}, {15000, 30000}, {5000, 8000}, {2000, 3500}},
            {{80000, 100000}, {55000, 70000}, {20000, 35000}, {8000, 12000}, {4000, 5000}},
        };
        // Lower chances are rarer and take earlier columns. With 500 followers and a chance of 15,
        // row 1 and column 2 add a draw from {9000, 15000}.
        const int band = chance <= 3 ? 0 : chance <= 9 ? 1 : chance <= 20 ? 2 : chance <= 36 ? 3 : 4;
        const Draw d = kHits[cls][band];
        return plays + random.Range(d.low, d.high);
    }
    // Reached only when there was no hit. Results up to 29 shrink the plays, 30 to 39 lift them: a
    // result of 10 with factor 0.6 turns 1,000 plays into 600.
    if (lose >= 40) return plays;
    const Span s = lose <= 4 ? Span{0.3f, 0.5f} : lose <= 13 ? Span{0.5f, 0.7f} : lose <= 29 ? Span{0.6f, 0.85f}
                   : lose <= 35 ? Span{1.05f, 1.15f} : Span{1.1f, 1.2f};
    const float factor = random.Range(s.from, s.to);
    return ToLong(std::ceil(factor * static_cast<float>(plays)));
}

bool MoveToFront(std::vector<BeatData>& beats, std::size_t index) {
    // The size check also covers an empty table, so the erase below always has a valid position.
    if (index == 0 || index >= beats.size()) return false;
    BeatData beat = std::move(beats[index]);
    // Erased before the insert because the index counts positions in the old order; inserting
    // first would shift the beat by one.
    beats.erase(beats.begin() + static_cast<std::ptrdiff_t>(index));
    beats.insert(beats.begin(), std::move(beat));
    return true;
}

}  // namespace beat_studio
