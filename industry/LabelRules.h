// LabelRules: the label screen's sums — the counter-proposal's scores and acceptance draw,
// the negotiation sliders' ranges, the end date an offer would get and a contract's remaining
// time. Plain functions of a row and values.
#pragma once

#include <array>
#include <cstdint>

#include "core/LabelData.h"
#include "platform/DateTime.h"

class RandomSource;

namespace label_rules {

// The five negotiated terms in slider order: prepayment, the label's streams share, its
// concerts share, promotion, discount.
using Terms = std::array<float, 5>;

struct Range {
    float minimum, maximum, initial;
};
// The sliders' ranges: the prepayment up to ceil(1.35x), the streams share down to
// ceil(0.8x), the concerts share down to ceil(0.75x), promotion up to ceil(1.25x), the
// discount up to ceil(1.3x); each starts at the offer's own value.
std::array<Range, 5> TalkRanges(const LabelData& offer);

struct Verdict {
    Terms scores{};     // each 10 at the offer's own value
    float total = 0;    // T, 50 for an unchanged offer
    std::int32_t chance = 0;
    std::int32_t draw = 0;  // RandInt(0, chance) when the chance is 1 or more, else 0 (nothing drawn)
    bool accepted = false;  // the draw is at most 10
};
// Judges a counter-proposal. A term the offer holds at 0 scores 10 whatever is asked.
Verdict Judge(const LabelData& offer, const Terms& asked, RandomSource& rnd);

// The offer's day plus the term of 365-day years: the end date a signing gives.
DateTime TermEnd(const LabelData& offer);

struct Remaining {
    int days = 0;        // R: whole days to the end date, negative once past
    int sinceOffer = 0;  // E: the term's days less R
    int value = 0;       // weeks (R / 7, truncated) while E <= 365, else days
    bool weeks = true;
};
Remaining RemainingOf(const LabelData& contract, DateTime today);
// "weeks" or "days": fixed English words on every language.
const char* UnitWord(const Remaining& r);

}  // namespace label_rules
