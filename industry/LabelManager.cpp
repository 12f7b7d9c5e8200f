// LabelManager: the effects of the contract in force, and the daily draw of new offers.
#include "industry/LabelManager.h"

#include <algorithm>
#include <cmath>

#include "core/AudienceTables.h"
#include "core/LabelDatabase.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"

namespace {

// The member pointer selects which contract term is read, so one database routine serves discount,
// streams and promotion. The sign is -1 for the two terms that reduce an amount and 1 for
// promotion.
float Factor(Game& game, std::int32_t LabelData::*term, float sign, const char* logFormat) {
    return LabelDatabase::ContractFactor(game, term, sign, logFormat);
}

}  // namespace

float LabelManager::CalculateDiscounts(Game& game) { return Factor(game, &LabelData::Discount, -1, "(discount){0} = 1f - ({1} / 100f)"); }

float LabelManager::CalculateLabelStreams(Game& game) {
    return Factor(game, &LabelData::IncomeStreams, -1, "(income){0} = 1f - ({1} / 100f)");
}

float LabelManager::CalculateLabelConcerts(Game& game) { return LabelDatabase::ConcertsShare(game); }

float LabelManager::CalculatePromo(Game& game) { return Factor(game, &LabelData::Promotion, 1, "{0}(promo) = {1} / 10f"); }

// ---------------------------------------------------------------- the daily offer draw

std::optional<LabelManager::Tier> LabelManager::TierOf(std::int64_t fans) {
    // number, names, promotion, discount, streams share, concerts share, studio, divisor, per EP, per LP, per single, singles factor
    static const std::array<Tier, 5> kTiers{{
        {1, &namesTier1, {20, 31}, {4, 10}, {55, 69}, {10, 18}, {30, 56}, 20, 0.83f, 1.1f, 0.25f, 1.1f},
        {2, &namesTier2, {25, 36}, {7, 15}, {58, 73}, {13, 21}, {45, 71}, 28, 1.05f, 1.4f, 0.31f, 1.1f},
        {3, &namesTier3, {30, 43}, {11, 21}, {63, 76}, {17, 25}, {60, 84}, 34, 1.28f, 1.7f, 0.38f, 1.15f},
        {4, &namesTier4, {37, 56}, {17, 26}, {65, 81}, {19, 27}, {70, 92}, 40, 1.58f, 2.1f, 0.46f, 1.2f},
        {5, &namesTier5, {42, 61}, {20, 31}, {67, 81}, {20, 29}, {85, 101}, 46, 1.88f, 2.5f, 0.55f, 1.25f},
    }};
    // The lower three limits are inclusive and the last is not: 100,000 fans are still tier 1 and
    // 100,001 are tier 2, while exactly 25,000,000 already count as tier 5.
    if (fans <= 15000) return std::nullopt;
    if (fans <= 100000) return kTiers[0];
    if (fans <= 1000000) return kTiers[1];
    if (fans <= 10000000) return kTiers[2];
    if (fans < 25000000) return kTiers[3];
    return kTiers[4];
}

std::int64_t LabelManager::Prepayment(std::int64_t fans, const Tier& t, int years, int lps, int eps, int singles) {
    // For 20,000 fans in tier 1, h is 1000. One LP, one EP and three singles give 1100 + 830 + 825
    // = 2755; two years add a tenth, 275.5, and rounding up makes 3031.
    const float h = std::ceil(static_cast<float>(fans) / t.divisor);
    const float raw = h * t.perEP * static_cast<float>(eps) + h * t.perLP * static_cast<float>(lps) +
                      h * t.perSingle * static_cast<float>(singles) * t.singlesFactor;
    const float a = std::ceil(raw);
    // Each year adds a twentieth of the base, so a longer contract pays more even with equal
    // quotas.
    const float p = std::ceil(a + static_cast<float>(years) / 20.0f * a);
    // Written as a negation so that a NaN also ends as 0.
    if (!(p > 0)) return 0;
    // The cap is tested before the cast, which keeps the result within a 32-bit integer although
    // the type is wider.
    return p >= 2147483647.0f ? std::int64_t{2147483647} : static_cast<std::int64_t>(p);
}

// LPs are drawn first because the other ranges depend on them: the more LPs, the fewer EPs and
// singles. The branches take Range's upper bound as excluded, so up to three years give one or two
// LPs, and two LPs go with 0 or 1 EP and 2 to 6 singles.
LabelManager::Quotas LabelManager::DrawQuotas(RandomSource& rnd, int years) {
    Quotas q{};
    if (years <= 3) {
        q.lps = rnd.Range(1, 3);
        q.eps = q.lps == 2 ? rnd.Range(0, 2) : rnd.Range(1, 3);
        q.singles = q.lps == 2 ? rnd.Range(2, 7) : rnd.Range(3, 8);
    } else if (years <= 5) {
        q.lps = rnd.Range(2, 5);
        q.eps = q.lps == 4 ? rnd.Range(0, 2) : q.lps == 3 ? rnd.Range(0, 3) : rnd.Range(1, 3);
        q.singles = q.lps == 4 ? rnd.Range(3, 8) : q.lps == 3 ? rnd.Range(5, 10) : rnd.Range(6, 12);
    } else {
        q.lps = rnd.Range(3, 6);
        q.eps = q.lps == 5 ? rnd.Range(0, 2) : q.lps == 4 ? rnd.Range(1, 3) : rnd.Range(2, 4);
        q.singles = q.lps == 5 ? rnd.Range(6, 11) : q.lps == 4 ? rnd.Range(7, 13) : rnd.Range(8, 15);
    }
    return q;
}

void LabelManager::AddLabel(Game& game, DateTime currentDate) {
    auto& fansDb = game.Get<FansDatabase>();
    try {
        fansDb.LoadData();
    } catch (const std::exception& e) {
        game.Logger().Error(std::string("Error loading fans data: ") + e.what());
        // Without a fresh fan count there is no offer, as both tier and advance are computed from
        // it.
        return;
    }
    const std::int64_t fans = fansDb.FansAmount;
    // Labels look only at artists past 15,000 fans; below that there is no tier to offer from.
    const auto tier = TierOf(fans);
    if (!tier) return;

    RandomSource& rnd = game.Random();
    // Two of 150 values pass, one try in 75. With the eleven tries IndustryDay makes, that is
    // roughly a 14 percent chance a day of getting this far.
    if (rnd.Range(1, 151) > 2) return;
    // Each tier's name list must hold at least ten names.
    const int n = rnd.Range(0, 10);
    const int years = rnd.Range(2, 8);
    const auto [lps, eps, singles] = DrawQuotas(rnd, years);

    const Text name((*tier->names)[static_cast<std::size_t>(n)]);
    const auto draw = [&](const std::array<int, 2>& r) { return rnd.Range(r[0], r[1]); };
    // Separate statements fix the order of the random draws; as arguments of one call their order
    // would be unspecified.
    const std::int32_t promotion = draw(tier->promotion);
    const std::int32_t discount = draw(tier->discount);
    const std::int32_t incomeStreams = draw(tier->incomeStreams);
    const std::int32_t incomeConcerts = draw(tier->incomeConcerts);
    const std::int32_t studio = draw(tier->studio);
    const std::int64_t prepayment = Prepayment(fans, *tier, years, lps, eps, singles);

    auto& db = game.Get<LabelDatabase>();
    auto labels = db.LoadLabels();
    // Any stored label of that name blocks the offer, whatever its state, so names stay unique.
    // Nothing has been saved by then, and the try is simply lost.
    if (std::any_of(labels.begin(), labels.end(), [&](const LabelData& l) { return l.LabelName == name; })) return;
    // The offer stays open for 4 to 10 days from the current date.
    const int open = rnd.Range(4, 11);
    // The arguments go by position and many are plain integers, so two swapped ones would still
    // compile; check them against LabelData when changing either.
    labels.Vec().emplace_back(name, 0, 0, 0, lps, eps, singles, prepayment, incomeStreams, incomeConcerts, promotion, discount, studio,
                              years, 0, TextLiteral<"offer">(), currentDate, currentDate.AddDays(open));
    db.SaveLabels(labels);
    game.Logger().Info(Fmt("nameLabel: {0}, LPs/EPs/Singles: {1}/{2}/{3}, Prepayment: ${4}, \nStreams/Concerts: {5}%/{6}%, "
                           "Promotion: {7}, duration: {8} years",
                           name.ToString(), std::to_string(lps), std::to_string(eps), std::to_string(singles),
                           std::to_string(prepayment), std::to_string(incomeStreams), std::to_string(incomeConcerts),
                           std::to_string(promotion), std::to_string(years)));
}
