// TourPlanner: the tour planner's rules — venue scales, reach, frequency, ticket prices by
// difficulty, the preview of a plan, the shows and start-date ranges, and which card the tours
// screen shows for the table. The screen (ToursManager) gathers the inputs and shows the results.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/TourData.h"
#include "platform/Array.h"
#include "platform/DateTime.h"

namespace tours {

inline constexpr int kScales = 5;
inline constexpr int kFrequencies = 4;
inline constexpr int kReaches = 5;
inline constexpr int kShowsPerCountry = 12;
inline constexpr int kFirstStartDay = 7;    // the earliest start date: today + 7
inline constexpr int kStartDays = 28;       // start dates offered: today + 7 to today + 34
inline constexpr int kBreakDays = 180;

struct Scale {
    const char* key;
    const char* english;
    std::int32_t seats;
    float demand;  // the share of all fans who want a ticket
    std::array<std::int32_t, 3> prices;  // easy, standard, hard
};
extern const std::array<Scale, kScales> kScaleTable;

// The ticket price of a venue scale at a difficulty (-1 easy, 0 standard, 1 hard; any other
// value reads as standard).
std::int32_t TicketPrice(int scale, int difficulty);
// Dollars per show; 0 for a reach outside 1..5.
std::int32_t CostPerShow(int scale, int reach);
// The most countries a reach allows: 1, 4, 8, 16, 25; 1 outside 1..5.
int MaxCountries(int reach);
// Days between shows and energy per tour day, by frequency 0..3.
inline int DaysPerShow(int freq) { return 5 - freq; }
inline std::int32_t EnergyPerDay(int freq) { return 25 * freq + 25; }
// The shows slider's value as a whole number of shows: halves go to the even neighbour.
int ShowsOf(float sliderValue);

struct Plan {
    int scale = 0;
    int freq = 0;
    int reach = 1;
    int concerts = 1;
    int difficulty = 0;
    std::int64_t fans = 0;
    float concertsShare = 1;  // what the label leaves of concert income (1 without a contract)
};

struct Preview {
    std::int32_t priceTicket = 0;
    std::int32_t energy = 0;
    std::int32_t capacity = 0;
    std::int32_t allCosts = 0;
    std::int32_t daysDuration = 0;
    std::int64_t maxTickets = 0;      // the fans who want a ticket
    std::int64_t ticketsPerShow = 0;
    std::int64_t gross = 0;
    std::int64_t incomeBeforeBonus = 0;
    std::int64_t income = 0;
    std::int64_t profit = 0;
};
Preview Compute(const Plan& plan);

// The start date may move one day on (`next`) or back from `chosen`, given the earliest.
bool CanMoveDate(DateTime earliest, DateTime chosen, bool next);

// What the card container shows: the planner's entry, a planned tour, a tour on the road or
// the break after one. `row` is the shown row's index in the table.
enum class CardState { Plan = 6, Planned = 1, OnTour = 3, Break = 4 };
struct Cards {
    CardState state = CardState::Plan;
    std::optional<std::size_t> planned, onTour, onBreak;
};
// Walks the rows in table order; a later row of a state overrides an earlier one.
Cards CardsOf(const Array<TourData>& table);

}  // namespace tours
