// LabelRules: the counter-proposal, the sliders' ranges and the remaining term.
#include "industry/LabelRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Random.h"

namespace label_rules {

namespace {
// Computes the numbers behind a label negotiation and a running contract, with no state of its
// own. TalkRanges bounds what the player can ask, and Judge scores those five values against the
// offer and draws for acceptance. TermEnd gives the end date that RemainingOf later measures from,
// so both must count 365 days to a year.
float Up(float v) { return std::ceil(v); }
// A ratio times 10, or 10 when the offer holds the term at 0.
float Score(float numerator, float denominator) { return denominator == 0 ? 10.0f : numerator / denominator * 10; }
}  // namespace

std::array<Range, 5> TalkRanges(const LabelData& o) {
    const float pre = static_cast<float>(o.Prepayment), streams = static_cast<float>(o.IncomeStreams),
                concerts = static_cast<float>(o.IncomeConcerts), promo = static_cast<float>(o.Promotion),
                discount = static_cast<float>(o.Discount);
    return {{{pre, Up(pre * 1.35f), pre},
             {Up(streams * 0.8f), streams, streams},
             {Up(concerts * 0.75f), concerts, concerts},
             {promo, Up(promo * 1.25f), promo},
             {discount, Up(discount * 1.3f), discount}}};
}

Verdict Judge(const LabelData& o, const Terms& asked, RandomSource& rnd) {
    Verdict v;
    float pre = Score(asked[0], static_cast<float>(o.Prepayment));
    // Only a rise beyond 5% is surcharged: 1.2 times the offer scores 12, then 12.72.
    if (pre > 10.5f) pre *= 1.06f;
    float streams = Score(static_cast<float>(o.IncomeStreams), asked[1]);
    if (streams > 10.5f) streams *= 1.07f;
    const float concerts = Score(static_cast<float>(o.IncomeConcerts), asked[2]);
    float promo = Score(asked[3], static_cast<float>(o.Promotion));
    if (promo > 10.5f) promo *= 1.07f;
    const float discount = Score(asked[4], static_cast<float>(o.Discount));
    v.scores = {pre, streams, concerts, promo, discount};
    v.total = pre + streams + concerts + promo + discount;
    // With the other terms unchanged, 12.72 gives a total of 52.72, hence ceil(27.2) = 28 as the
    // chance. A total below 50 gives a chance of 0 or less, and nothing is drawn.
    if (v.total != 50) v.chance = static_cast<std::int32_t>(std::clamp<double>(std::ceil((v.total - 50) * 10), INT32_MIN, INT32_MAX));
    v.draw = v.chance >= 1 ? rnd.Range(0, v.chance) : 0;
    v.accepted = v.draw <= 10;
    return v;
}

DateTime TermEnd(const LabelData& o) { return o.StartDate.AddDays(static_cast<double>(o.Duration) * 365); }

Remaining RemainingOf(const LabelData& c, DateTime today) {
    Remaining r;
    r.days = (c.EndDate - today).Days();
    r.sinceOffer = c.Duration * 365 - r.days;
    // Of 1,095 days, 800 left means 295 elapsed: 114 weeks.
    r.weeks = r.sinceOffer <= 365;
    r.value = r.weeks ? r.days / 7 : r.days;
    return r;
}

const char* UnitWord(const Remaining& r) { return r.weeks ? "weeks" : "days"; }

}  // namespace label_rules
