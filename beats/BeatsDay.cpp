// BeatsDay: daily plays, licence sales and exclusive inquiries; orders, expiry and the counter.
//
// Sections: numbers - one beat's day - the steps.
#include "beats/BeatsDay.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "beats/BeatsManager.h"
#include "beats/MarketplaceRules.h"
#include "beats/ReruVeriDatabase.h"
#include "beats/ReruVeriManager.h"
#include "core/AudienceTables.h"
#include "core/BeatDatabase.h"
#include "core/DayContext.h"
#include "core/HypeRepManager.h"
#include "core/Localization.h"
#include "core/Wallet.h"
#include "platform/Game.h"
#include "platform/Saturating.h"

namespace beats {
namespace {

// ---------------------------------------------------------------- numbers

constexpr std::array<float, 3> kWeights{0.93f, 0.83f, 0.88f};
// Scales for the upper bound of each tier's chance draw. Low draws win, so a larger scale makes a
// sale rarer; the last entry is for the outright purchase.
constexpr std::array<float, 4> kChanceScale{241, 261, 291, 2400};
// Plays the same part as the last chance scale, on days when the licence chances are not drawn.
constexpr float kInquiryScale = 2300;
constexpr float kLicenceShare = 0.7f;
// Dollars per play: 500 plays earn one dollar.
constexpr float kPlayPay = 0.002f;

// Float to a whole count, saturating rather than wrapping.
std::int64_t ToLong(float v) { return saturating::FromFloat<std::int64_t>(v); }
std::int32_t ToInt(float v) { return saturating::FromFloat<std::int32_t>(v); }
// Counters stop at the largest value instead of wrapping into negatives.
void Grow(std::int64_t& counter, std::int64_t by) {
    // The built-in stores the wrapped result even when it reports overflow, so the counter is
    // overwritten. Amounts must not be negative, since overflow in either direction ends at the
    // maximum.
    if (__builtin_add_overflow(counter, by, &counter)) counter = std::numeric_limits<std::int64_t>::max();
}
std::int64_t Times(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    return __builtin_mul_overflow(a, b, &r) ? std::numeric_limits<std::int64_t>::max() : r;
}

// Why a beat on sale cannot take part in the day, or nullopt when it can.
std::optional<std::string> CannotSell(const BeatData& b) {
    // These checks guard SellBeat, which indexes the arrays without testing them and divides by
    // the prices. Null is tested before length throughout.
    if (b.Prices.IsNull() || b.Prices.Length() < 4) return "it has no four prices";
    for (std::size_t t = 0; t < 4; ++t)
        if (b.Prices[t] <= 0) return "its price of tier " + std::to_string(t) + " is " + std::to_string(b.Prices[t]);
    if (b.AmountSales.IsNull() || b.AmountSales.Length() < 3) return "it has no sales counts";
    if (b.RevenueSales.IsNull() || b.RevenueSales.Length() < 2) return "it has no revenue counts";
    // Written as a negated range so that a NaN rating is refused too; NaN would pass a plain
    // "below 0 or above 100" test.
    if (!(b.OVR >= 0 && b.OVR <= 100)) return "its rating is outside 0 to 100";
    if (b.plays < 0) return "its launch plays are negative";
    return std::nullopt;
}

// ---------------------------------------------------------------- one beat's day

// A client asks to buy the beat outright: a new conversation at the top of the inbox.
void Inquiry(Game& game, const BeatData& beat, DateTime today) {
    auto& db = game.Get<ReruVeriDatabase>();
    std::vector<ReruVeriData> messages = db.LoadMessages().Vec();
    const auto& general = LocalizationLoader::GeneralLocal(game);
    const std::string opening = general[5].ToString() + " \"" + beat.BeatName.ToString() + "\" " + general[6].ToString() +
                                " $" + std::to_string(beat.Prices[3]);
    // The name must be picked before the insert below, which takes it over; ExpireMessages later
    // removes the conversation by this name.
    Text client = marketplace::NewClientName(game.Random(), messages);
    // The last date is the expiry: an inquiry made on 1 March is due for removal on 29 March.
    messages.insert(messages.begin(),
                    ReruVeriData(game.Random(), std::move(client), {Text(opening), Text::Empty(), Text::Empty(), Text::Empty()},
                                 beat.Prices[3], beat.BeatName, 0, Text::Empty(), today, today.AddDays(28)));
    db.SaveMessages(Array<ReruVeriData>(std::move(messages)));
    game.Logger().Info("CREATING MESSAGE");
}

// One beat on sale: its plays, licence sales, a possible inquiry and its income. Returns
// the beat's income; `plays` gets the beat's plays.
std::int64_t SellBeat(Game& game, BeatData& beat, DateTime today, float h, std::int64_t& plays) {
    auto& random = game.Random();
    std::array<std::int32_t, 4> rec{};
    for (int t = 0; t < 4; ++t) rec[static_cast<std::size_t>(t)] = BeatsManager::RecommendedCalculate(beat, t);
    const auto price = [&](std::size_t t) { return static_cast<float>(beat.Prices[t]); };
    // Above 1 when the beat is cheaper than recommended: recommended 40 at price 20 gives 2, which
    // doubles the sales rate. CannotSell has ruled out a zero price.
    const auto ratio = [&](std::size_t t) { return static_cast<float>(rec[t]) / price(t); };

    const int days = (today - beat.ReleaseDate).Days();
    const float base = static_cast<float>(BeatsManager::CalculatePlays(game, beat, days));
    // Held at 0 or more so that a day can never take plays away from the beat's total.
    const std::int64_t f = std::max<std::int64_t>(0, ToLong(std::floor(h * base)));
    std::array<float, 3> m{};
    for (int t = 0; t < 3; ++t) m[static_cast<std::size_t>(t)] = BeatsManager::CalculateMultiplier(game, beat, t);
    // Comes after the plays and multipliers are worked out, so both calculations see the total as
    // it stood before today.
    Grow(beat.TotalPlays, f);

    std::array<std::int64_t, 3> s{};
    // Rounded down, so small rates sell nothing: ratio 2, multiplier 0.01, weight 0.93 and 100
    // plays give 1.86, hence one sale.
    for (std::size_t t = 0; t < 3; ++t) s[t] = ToLong(std::floor(ratio(t) * (m[t] * kWeights[t]) * static_cast<float>(f)));

    const float factor = BeatsManager::ChanceFactor(beat.OVR);
    bool inquiry = false;
    // With tier 0 already selling, or fewer than 3 plays, licences keep their rate-based counts
    // and only the outright purchase is left to chance.
    if (f < 3 || s[0] > 0) {
        // A higher price widens the draw and lowers the odds: at the recommended price the bound
        // is 2300 times the factor, at double that price 4600 times.
        const std::int32_t raw = ToInt(std::ceil(price(3) / static_cast<float>(rec[3]) * kInquiryScale));
        inquiry = random.Range(0, ToInt(std::floor(static_cast<float>(raw) * factor))) < 13;
    } else {
        // Few sales by rate: a licence may still sell by chance, more likely on a quiet day.
        std::array<std::int32_t, 4> r{}, c{};
        for (std::size_t t = 0; t < 4; ++t) {
            const std::int32_t raw = ToInt(std::ceil(price(t) / static_cast<float>(rec[t]) * kChanceScale[t]));
            r[t] = ToInt(std::floor(static_cast<float>(raw) * factor));
        }
        for (std::size_t t = 0; t < 4; ++t) {
            // Below 51 plays the bound grows, which lowers each chance: a licence bound of 200
            // becomes 300.
            const float widen = f >= 51 ? 1.0f : t < 3 ? 1.5f : 1.4f;
            const std::int32_t bound = f >= 51 ? r[t] : ToInt(std::ceil(static_cast<float>(r[t]) * widen));
            c[t] = random.Range(0, bound);
        }
        game.Logger().Info("chance[3]: " + std::to_string(c[3]));
        // A miss leaves tiers 1 and 2 at their rate-based counts, while tier 0 is set to 1 or 0
        // either way.
        if (c[1] <= 1) s[1] = 1;
        if (c[2] == 0) s[2] = 1;
        s[0] = c[0] < 6 ? 1 : 0;
        inquiry = c[3] < 13;
    }
    // At most one inquiry per beat and day. It is saved to the inbox at once, before SellBeats
    // writes the beats table.
    if (inquiry) Inquiry(game, beat, today);

    for (std::size_t t = 0; t < 3; ++t) Grow(beat.AmountSales[t], s[t]);

    std::int64_t x = 0;
    for (std::size_t t = 0; t < 3; ++t) Grow(x, Times(s[t], beat.Prices[t]));
    const float licence = static_cast<float>(x) * kLicenceShare;
    std::int64_t income = ToLong(std::floor(licence));
    // Carries the cents between days. One $29 licence a day gives 20.3: 20 is paid and 0.3 kept,
    // until the fourth day brings the carry to 1.2 and pays an extra dollar.
    beat.remainderIncome += licence - static_cast<float>(income);
    if (beat.remainderIncome >= 1) {
        beat.remainderIncome -= 1;
        Grow(income, 1);
    }

    // The carried fraction of play income pays only on days whose plays earn under a dollar.
    const float v = static_cast<float>(f) * kPlayPay;
    std::int64_t n = ToLong(std::floor(v));
    if (n != 0) {
        beat.remainder += v - static_cast<float>(n);
    } else {
        // 400 plays earn 0.8, so nothing is paid and 0.8 is kept; a second such day reaches 1.6,
        // pays 1 and keeps 0.6.
        beat.remainder += v;
        if (beat.remainder >= 1) {
            beat.remainder -= 1;
            n = 1;
        }
    }

    // Licence income goes in slot 0 and play income in slot 1. Both must be recorded before the
    // two are merged below, or slot 0 would count the plays as well.
    Grow(beat.RevenueSales[0], income);
    Grow(beat.RevenueSales[1], n);
    plays = f;
    Grow(income, n);
    return income;
}

}  // namespace

// ---------------------------------------------------------------- the steps

BeatsDayResult SellBeats(Game& game, DateTime today, float hype, float rep, Wallet& wallet) {
    BeatsDayResult day;
    auto& db = game.Get<BeatDatabase>();
    auto beats = db.LoadBeats();
    // An empty table ends the day with zero totals, touching neither the wallet, the table nor the
    // fans.
    if (beats.Length() == 0) return day;

    const float h = HypeRepManager::MultHypeRep(hype, 0);
    for (auto& beat : beats) {
        if (!beat.OnSale()) continue;
        // A refused beat keeps its stored counts, and the remaining beats still sell.
        if (const auto why = CannotSell(beat)) {
            game.Logger().Warning("The beat " + beat.BeatName.ToString() + " is left out of today's sales: " + *why);
            continue;
        }
        std::int64_t plays = 0;
        Grow(day.income, SellBeat(game, beat, today, h, plays));
        Grow(day.plays, plays);
    }

    // The wallet is paid once with the sum over all beats, after the loop.
    wallet.AddMoney(day.income);
    const float repMult = HypeRepManager::MultHypeRep(rep, 1);
    // The loop changed the beats in place, so their new counters and carried fractions last only
    // through this save.
    db.SaveBeats(beats);
    game.Get<FansDatabase>().AddReruVeriFans(repMult, day.plays);
    return day;
}

void ExpireMessages(Game& game, DateTime today) {
    auto& db = game.Get<ReruVeriDatabase>();
    // A message goes on its delete date itself, when the difference is 0 days, and also later if
    // days were skipped.
    for (const auto& message : db.LoadMessages())
        if ((message.DeleteDate - today).Days() <= 0) db.RemoveMessage(message.NameUser);
}

void BeatsDay(const DayContext& day, float hype, float rep) {
    // SellBeats has already paid the wallet; the income is copied into the day's values as a
    // figure and must not be added again.
    const auto sold = SellBeats(day.game, day.today, hype, rep, day.wallet);
    day.values.beatIncome = sold.income;
}

void MarketplaceDay(const DayContext& day) {
    // Runs before the expiry, which therefore reads the messages as this step left them.
    ReruVeriManager::GenerateOrder(day.game, day.today);
    ExpireMessages(day.game, day.today);
}

}  // namespace beats
