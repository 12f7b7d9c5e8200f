// TourPlanner: the planner's tables and the preview.
#include "career/TourPlanner.h"

#include <cmath>

namespace tours {

// clang-format off
const std::array<Scale, kScales> kScaleTable{{
    {"ClubsAndBars", "Clubs & Bars", 180, 0.0175f, {39, 36, 34}},
    {"Halls", "Halls", 510, 0.0048f, {45, 41, 39}},
    {"Arenas", "Arenas", 2450, 0.00235f, {51, 48, 45}},
    {"Stadiums", "Stadiums", 12500, 0.006f, {57, 54, 51}},
    {"Festivals", "Festivals", 44500, 0.0015f, {67, 61, 58}},
}};
// clang-format on

namespace {
bool ScaleOk(int scale) { return scale >= 0 && scale < kScales; }
}  // namespace

std::int32_t TicketPrice(int scale, int difficulty) {
    if (!ScaleOk(scale)) return 0;
    // Maps the difficulty to a column: -1 to 0, 1 to 2, anything else to 1. Halls at difficulty 1
    // thus cost 39.
    const int column = difficulty == -1 ? 0 : difficulty == 1 ? 2 : 1;
    return kScaleTable[static_cast<std::size_t>(scale)].prices[static_cast<std::size_t>(column)];
}

std::int32_t CostPerShow(int scale, int reach) {
    static constexpr std::int32_t kCosts[kScales][kReaches] = {
        {540, 675, 840, 1100, 1400},
        {3000, 3450, 4000, 4600, 5500},
        {8200, 9400, 10800, 12400, 14200},
        {42000, 45000, 49000, 53000, 59000},
        {108000, 116000, 122000, 130000, 136000},
    };
    // Scales count from 0 but reaches from 1, hence the different bounds and the - 1 in the
    // lookup.
    if (!ScaleOk(scale) || reach < 1 || reach > kReaches) return 0;
    return kCosts[scale][reach - 1];
}

int MaxCountries(int reach) {
    static constexpr int kMax[kReaches] = {1, 4, 8, 16, 25};
    return reach >= 1 && reach <= kReaches ? kMax[reach - 1] : 1;
}

int ShowsOf(float sliderValue) { return static_cast<int>(std::nearbyint(sliderValue)); }

Preview Compute(const Plan& plan) {
    Preview p;
    // An unknown scale is computed as the first one, so the table lookup stays in range.
    const int scale = ScaleOk(plan.scale) ? plan.scale : 0;
    const Scale& s = kScaleTable[static_cast<std::size_t>(scale)];
    // At least one concert, since the tickets are divided by this number.
    const int concerts = std::max(1, plan.concerts);
    p.priceTicket = TicketPrice(scale, plan.difficulty);
    p.energy = EnergyPerDay(plan.freq);
    const float fans = static_cast<float>(std::max<std::int64_t>(0, plan.fans));
    // Rounded up here and again per show: 1,010 fans at 0.0175 give 17.675, so 18 tickets, and
    // over 4 concerts 4.5 becomes 5 per show.
    p.maxTickets = static_cast<std::int64_t>(std::ceil(s.demand * fans));
    p.ticketsPerShow = static_cast<std::int64_t>(std::ceil(static_cast<float>(p.maxTickets) / static_cast<float>(concerts)));
    p.capacity = s.seats * concerts;
    p.allCosts = concerts * CostPerShow(scale, plan.reach);
    p.daysDuration = DaysPerShow(plan.freq) * concerts;
    // Sales per show are capped at the seats, so demand beyond the venue earns nothing. The 64-bit
    // minimum keeps the whole product in 64 bits.
    p.gross = std::min<std::int64_t>(s.seats, p.ticketsPerShow) * concerts * p.priceTicket;
    p.incomeBeforeBonus = static_cast<std::int64_t>(std::ceil(plan.concertsShare * static_cast<float>(p.gross) * 0.95f));
    // The bonus grows by 1.3 % per concert: 10 concerts add 13 % to the income, rounded up.
    p.income = p.incomeBeforeBonus +
               static_cast<std::int64_t>(std::ceil(static_cast<float>(p.incomeBeforeBonus) * 0.013f * static_cast<float>(concerts)));
    p.profit = p.income - p.allCosts;
    return p;
}

bool CanMoveDate(DateTime earliest, DateTime chosen, bool next) {
    // Counts the days from the earliest date through the chosen one, so the earliest itself gives
    // 1 and cannot go back. Moving on is allowed up to 27, which makes earliest + 27 the last
    // date.
    const int span = (chosen.AddDays(1) - earliest).Days();
    return next ? span <= kStartDays - 1 : span >= 2;
}

Cards CardsOf(const Array<TourData>& table) {
    Cards c;
    if (table.IsNull()) return c;
    for (std::size_t k = 0; k < table.Length(); ++k) {
        const TourData& t = table[k];
        // A pause outweighs whatever `ended` says. The index of each state is kept on its own,
        // while the single state follows the last matching row, so several indexes can be set at
        // once.
        if (t.PauseDays != 0) {
            c.onBreak = k;
            c.state = CardState::Break;
        } else if (t.ended == "false") {
            c.planned = k;
            c.state = CardState::Planned;
        } else if (t.ended == "started") {
            c.onTour = k;
            c.state = CardState::OnTour;
        }
    }
    return c;
}

}  // namespace tours
