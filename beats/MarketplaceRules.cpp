// MarketplaceRules: prices, reactions, rating, dialogue, delivery, reviews and the inbox.
#include "beats/MarketplaceRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "beats/BeatStudioRules.h"
#include "core/MoneyText.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"

namespace marketplace {
namespace {

// Computes the marketplace's texts, prices, dialogue steps, payments and reviews in free functions
// that keep no state between calls; ApplyEdited and the inbox functions change the container they
// are given, and chance comes from the caller's RandomSource. A custom order passes through Answer
// twice, first for the yes and then for the delivery. Answer only returns the step, so its status
// must be stored in the conversation before the next call to Answer or Show can see it. Float
// results end in ToInt, which truncates, clamps and maps NaN to 0; where another rounding matters,
// it is applied first.
std::int32_t ToInt(float v) {
    if (!(v == v)) return 0;
    // The largest int32, 2147483647, has no exact float; the nearest is 2147483648, which is
    // already out of range, hence >=. Casting an out-of-range float would be undefined behaviour.
    if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::string TwoDecimals(double v) { return NumberFormat::Format(v, "N2"); }

}  // namespace

// ---------------------------------------------------------------- beats and prices

std::string ListPrice(std::int32_t price) {
    // The thresholds test the price less a cent: 10000 gives 9999.99 and stays grouped, and 1000
    // gives 999.99 and keeps its decimals. Double keeps that cent for large prices, where a float
    // would lose it.
    const double p = static_cast<double>(price);
    if (p - 0.01 > 10000) return money_text::CompactAmount(static_cast<float>(price));
    if (p - 0.01 > 1000) return NumberFormat::Format(price, "N0");
    return TwoDecimals(p - 0.01);
}

std::string CentLower(std::int32_t price) { return "$" + TwoDecimals(static_cast<double>(price) - 0.01); }

std::int32_t Reactions(const BeatData& beat, int kind) {
    const float ovr = beat.OVR;
    // NaN is below no bound, so without this return the band search would run past the table.
    if (!(ovr == ovr)) return 0;
    struct Band {
        float below, rate0, rate1;
    };
    // The bounds are exclusive: an OVR of 4 falls in the row below 6. With 1010 plays, kind 0
    // gives 39.39, so 39, and kind 1 gives 3.434, so 3.
    static constexpr Band kBands[] = {{2, 0.031f, 0.0027f}, {4, 0.034f, 0.003f},   {6, 0.039f, 0.0034f}, {8, 0.045f, 0.004f},
                                      {9, 0.051f, 0.0046f}, {10, 0.057f, 0.0051f}, {std::numeric_limits<float>::infinity(), 0.064f, 0.0057f}};
    const Band* b = kBands;
    while (!(ovr < b->below)) ++b;
    const float product = static_cast<float>(beat.TotalPlays) * (kind == 0 ? b->rate0 : b->rate1);
    return ToInt(std::floor(product));
}

// ---------------------------------------------------------------- rating

std::int32_t Rating10(const Array<BeatReviewData>& reviews) {
    if (reviews.Length() == 0) return 0;
    std::int64_t sum = 0;
    for (const auto& r : reviews) sum += r.Stars;
    if (sum == 0) return 0;
    // Stars 5, 4 and 5 give 46.67, so 47; stars 4, 4, 4 and 5 give exactly 42.5, which rounds to
    // the even 42.
    const float mean = static_cast<float>(sum) / static_cast<float>(reviews.Length()) * 10.0f;
    return ToInt(NumberFormat::RoundHalfEven(mean));
}

std::string RatingText(std::int32_t rating10) { return NumberFormat::Format(static_cast<float>(rating10) / 10.0f, "0.0"); }

// For a rating of 47, star 3 is full and star 4 gets 0.7. Stars beyond the rating come out
// negative: 23 gives star 4 a fill of -1.7.
float StarFill(std::int32_t rating10, int i) {
    if (rating10 < 10 * (i + 1)) return static_cast<float>(rating10) / 10.0f - static_cast<float>(i);
    return 1;
}

// ---------------------------------------------------------------- price entries

PriceEntry ReadCounterPrice(std::string_view typed, const PriceEntry& before) {
    // Dropping everything but digits lets the formatted text be typed into again: "$1 2345" reads
    // as 12345. Signs and decimal points vanish too, so "12.50" reads as 1250.
    std::string digits;
    for (char c : typed)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return {};
    const auto value = NumberFormat::TryParseInt32(digits);
    if (!value) return before;
    return {"$" + money_text::FrenchGrouped(*value), *value};
}

void ApplyEdited(Array<std::int32_t>& prices, const std::array<std::int32_t, 4>& typed) {
    // A null or short array is replaced whole, so prices it held are lost. A typed 0 means the
    // tier was not edited and can't set a price to 0.
    if (prices.IsNull() || prices.Length() < 4) prices = Array<std::int32_t>{0, 0, 0, 0};
    for (std::size_t t = 0; t < 4; ++t)
        if (typed[t] != 0) prices[t] = typed[t];
}

// ---------------------------------------------------------------- dialogue

bool IsOrder(const ReruVeriData& m) { return m.BeatName == "%order%"; }

// An inquiry is decided by beatExists and the event alone; its stored status is not consulted. An
// order ignores beatExists and moves by its status.
std::optional<Step> Answer(const ReruVeriData& m, bool beatExists, Event e) {
    const bool fresh = m.StatusDialog.IsNull() || m.StatusDialog.ToString().empty();
    if (!IsOrder(m)) {
        if (!beatExists || e == Event::Delivery) return std::nullopt;
        switch (e) {
            case Event::Yes: case Event::CounterAccepted: return Step{kPayment, true};
            default: return Step{kRefuse, true};
        }
    }
    // This comes before the fresh test because an accepted order is no longer fresh, and the test
    // would turn its delivery away.
    if (m.StatusDialog == kNotEndOrder) {
        if (e == Event::Delivery) return Step{kOrderSaled, true};
        return std::nullopt;
    }
    if (!fresh || m.EndStatus != 0) return std::nullopt;
    switch (e) {
        case Event::Yes: case Event::CounterAccepted: return Step{kNotEndOrder, false};
        case Event::No: case Event::CounterRejected: return Step{kRefuse, true};
        default: return std::nullopt;
    }
}

Shown Show(const ReruVeriData& m, bool beatExists) {
    if (IsOrder(m)) {
        if (m.EndStatus != 0) return {false, 0};
        return {true, m.StatusDialog == kNotEndOrder ? 3 : 1};
    }
    return beatExists ? Shown{true, 1} : Shown{false, 0};
}

// A price of 150 on a base of 100 draws from 0 to 149, so 101 of 150 outcomes accept. Up to 101
// percent the draw can't exceed 100 and acceptance is certain.
bool CounterAccepted(RandomSource& random, std::int32_t agreePrice, std::int32_t base) {
    if (base <= 0) return agreePrice <= 0;
    const float ratio = static_cast<float>(agreePrice) / static_cast<float>(base) * 100.0f;
    const std::int32_t x = ToInt(std::ceil(ratio));
    const std::int32_t r = x == 0 ? 0 : random.Range(0, x);
    return r <= 100;
}

// ---------------------------------------------------------------- delivery and review

Payment Deliver(float ovr, const Text& beatGenre, std::int32_t quality, const Text& genre, std::int32_t price) {
    // The fraction is cut before comparing, so 79.9 fails a demand for 80. The share below uses
    // the full rating: at a price of 1000 it pays 999 and reports 100 percent.
    const std::int32_t whole = ToInt(ovr);
    const bool sameGenre = beatGenre == genre;
    // The double failure is tested first; the genre test alone would also match it and pay 40
    // percent.
    if (whole < quality && !sameGenre) return {4, ToInt(std::ceil(static_cast<float>(price) * 0.1f)), 0};
    if (!sameGenre) return {7, ToInt(std::ceil(static_cast<float>(price) * 0.4f)), 0};
    if (whole >= quality) return {5, price, 0};
    const float share = ovr / static_cast<float>(quality);
    return {6, ToInt(std::ceil(share * static_cast<float>(price))), ToInt(std::ceil(share * 100.0f))};
}

Review MakeReview(RandomSource& random, Log& log, float ovr, const Text& beatGenre, std::int32_t quality, const Text& genre,
                  std::int32_t answerDate) {
    const bool sameGenre = beatGenre == genre;
    // The upper bound of Range is exclusive: a wrong genre costs 2 or 3 points, or 3 or 4 if the
    // beat is also too weak. The right genre draws nothing here.
    float a = 5;
    if (ToInt(ovr) < quality && !sameGenre) a = 5.0f - static_cast<float>(random.Range(3, 5));
    else if (!sameGenre) a = 5.0f - static_cast<float>(random.Range(2, 4));

    const float b = ovr / static_cast<float>(quality);
    log.Info(Fmt("Quslity \n {0} = {1} / {2}", NumberFormat::ToString(b), NumberFormat::ToString(ovr), std::to_string(quality)));
    // Rating 80 against quality 100 gives 0.8: a sentence from 15 to 21 and a score of 4. Answered
    // on day 2, it ends at 4.1, which means a basis from 12 to 16 and 4 stars.
    std::int32_t qualityIndex = 0;
    if (b >= 1) {
        qualityIndex = random.Range(1, 7);
        a += b > 1.3f ? 0.5f : 0.3f;
    } else if (b > 0.95f) {
        qualityIndex = random.Range(4, 10);
        a -= 0.3f;
    } else if (b > 0.9f) {
        qualityIndex = random.Range(5, 12);
        a -= 0.5f;
    } else if (b > 0.7f) {
        qualityIndex = random.Range(15, 22);
        a -= 1;
    } else if (b > 0.5f) {
        qualityIndex = random.Range(17, 23);
        a -= 2;
    } else if (b > 0.2f) {
        qualityIndex = random.Range(20, 26);
        a -= 3;
    } else {
        qualityIndex = random.Range(21, 26);
        a -= 4;
    }

    // The speed's band; its sentence is drawn last.
    int speedLow = 1, speedHigh = 6;
    if (answerDate <= 1) a += 0.1f;
    else if (answerDate <= 3) {
    } else if (answerDate <= 6) {
        a -= 0.3f;
        speedLow = 5, speedHigh = 12;
    } else if (answerDate <= 13) {
        a -= 0.5f;
        speedLow = 5, speedHigh = 12;
    } else {
        a += 1;
        speedLow = 10, speedHigh = 17;
    }
    a += 0.1f;  // delivered within two days, as every delivery is

    std::int32_t basisIndex = 0;
    if (a >= 5) basisIndex = random.Range(1, 7);
    else if (a >= 4.2f) basisIndex = random.Range(6, 11);
    else if (a >= 3.7f) basisIndex = random.Range(12, 17);
    else if (a >= 3) basisIndex = random.Range(15, 22);
    else basisIndex = random.Range(19, 26);
    const std::int32_t speedIndex = random.Range(speedLow, speedHigh);

    const std::int32_t stars = std::min(ToInt(NumberFormat::RoundHalfEven(a)), 5);
    Review r;
    r.score = a;
    r.stars = std::max(stars, 1);
    // A score of 2.5 rounds to 2 and keeps the basis alone; 2.6 gives 3 stars and all three. Every
    // number is drawn either way, so the random sequence does not depend on the stars.
    if (stars > 2) r.indexes = {basisIndex, qualityIndex, speedIndex};
    else r.indexes = {basisIndex};
    return r;
}

// ---------------------------------------------------------------- inbox

std::int32_t CountUnread(const std::vector<ReruVeriData>& messages) {
    std::int32_t n = 0;
    for (const auto& m : messages)
        if (m.ReadStatus != 1) ++n;
    return n;
}

std::optional<std::string> BadgeText(std::int32_t unread) {
    if (unread == 0) return std::nullopt;
    return unread < 100 ? std::to_string(unread) : std::string(" 99+");
}

Text NewClientName(RandomSource& random, const std::vector<ReruVeriData>& inbox) {
    const auto taken = [&](const Text& name) {
        return std::any_of(inbox.begin(), inbox.end(), [&](const ReruVeriData& m) { return m.NameUser == name; });
    };
    Text name;
    for (int tries = 0; tries < kNameDraws; ++tries) {
        name = Text("user" + std::to_string(random.Range(10, 10000)));
        if (!taken(name)) return name;
    }
    // A source that keeps giving taken names (or a full inbox): the first free number.
    for (int n = 10; n < 10000; ++n) {
        Text free("user" + std::to_string(n));
        if (!taken(free)) return free;
    }
    // Reached only when all names from user10 to user9999 are taken; the result is then a
    // duplicate.
    return name;
}

void DeleteOtherSMS(std::vector<ReruVeriData>& messages, const Text& beatName, const Text& client) {
    // Walking backwards means an erase shifts only entries already checked. The names must not
    // refer into messages, as erasing moves other values under such references.
    for (std::size_t i = messages.size(); i-- > 0;)
        if (messages[i].BeatName == beatName && !(messages[i].NameUser == client)) messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(i));
}

bool FirstMessage(std::vector<ReruVeriData>& messages, const Text& client, Log& log) {
    const auto it = std::find_if(messages.begin(), messages.end(), [&](const ReruVeriData& m) { return m.NameUser == client; });
    const std::ptrdiff_t index = it == messages.end() ? -1 : it - messages.begin();
    log.Info("index: " + std::to_string(index));
    // Rotating keeps the others in order: A, B, C with C chosen becomes C, A, B. An absent client
    // must stop here, since it + 1 would pass the end.
    if (index <= 0) return false;
    std::rotate(messages.begin(), it, it + 1);
    log.Info("DAAAA");
    return true;
}

}  // namespace marketplace
