// TourData: a planned, running or finished tour, one row of the slot's tour table.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

// Holds one tour as plain values and describes to the nrbf layer how those values are named when
// stored. The constructor fills a newly planned tour, while the default one gives a blank record
// with its numbers at zero. SchemaOf ties each stored name to its member, so a change to the
// fields has to be made in both places.
struct TourData {
    Text tourName;
    std::int32_t indexScale = 0;    // venue scale 0 to 4
    std::int32_t capacity = 0;      // tickets available in total
    std::int32_t energy = 0;        // energy taken on each concert day
    std::int32_t priceTicket = 0;
    std::int64_t tickets = 0;       // sold so far
    std::int32_t concerts = 0;
    std::int32_t profit = 0;        // expected: price x tickets - costs
    std::int32_t allCosts = 0;
    std::int32_t DaysDuration = 0;
    Text ended;                     // "false", "started", "true"
    DateTime CreateDate;
    DateTime startDate;
    DateTime endDate;
    std::int32_t PauseDays = 0;     // rest after the tour, counted down daily
    std::int32_t Countries = 0;

    TourData() = default;
    // PauseDays is not a parameter: a new tour starts with no rest days. The ticket count arrives
    // as 32 bits and is widened into the 64-bit field.
    TourData(Text tourName_, std::int32_t indexScale_, std::int32_t capacity_, std::int32_t energy_,
             std::int32_t priceTicket_, std::int32_t tickets_, std::int32_t concerts_, std::int32_t profit_,
             std::int32_t allCosts_, std::int32_t daysDuration, Text ended_, DateTime createDate, DateTime startDate_,
             DateTime endDate_, std::int32_t countries)
        : tourName(std::move(tourName_)), indexScale(indexScale_), capacity(capacity_), energy(energy_),
          priceTicket(priceTicket_), tickets(tickets_), concerts(concerts_), profit(profit_), allCosts(allCosts_),
          DaysDuration(daysDuration), ended(std::move(ended_)), CreateDate(createDate), startDate(startDate_),
          endDate(endDate_), PauseDays(0), Countries(countries) {}

    // Compares every field, so a member added later takes part without a change here.
    friend bool operator==(const TourData&, const TourData&) = default;
};

// The Tag argument carries no data; its type alone selects this overload.
inline const auto& SchemaOf(nrbf::Tag<TourData>) {
    using nrbf::Prop;
    using R = TourData;
    // Built once, on the first call, and shared by reference afterwards. The strings repeat the
    // member names exactly, mixed capitals included.
    static const auto s = nrbf::MakeSchema<R>(
        "TourData", Prop("tourName", &R::tourName), Prop("indexScale", &R::indexScale), Prop("capacity", &R::capacity),
        Prop("energy", &R::energy), Prop("priceTicket", &R::priceTicket), Prop("tickets", &R::tickets),
        Prop("concerts", &R::concerts), Prop("profit", &R::profit), Prop("allCosts", &R::allCosts),
        Prop("DaysDuration", &R::DaysDuration), Prop("ended", &R::ended), Prop("CreateDate", &R::CreateDate),
        Prop("startDate", &R::startDate), Prop("endDate", &R::endDate), Prop("PauseDays", &R::PauseDays),
        Prop("Countries", &R::Countries));
    return s;
}
