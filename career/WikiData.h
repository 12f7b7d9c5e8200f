// The artist wiki's records: finished tours, label contracts and music-award years, and
// WikiData, the root of "WikiDB{0}.dat" that holds the three lists.
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/List.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct TourWiki {
    Text TourName;
    std::int64_t Profit = 0;
    std::int32_t Year = 0;  // the start date's year
    std::int32_t Countries = 0;
    std::int32_t Concerts = 0;

    TourWiki() = default;
    TourWiki(Text tourName, std::int64_t profit, std::int32_t year, std::int32_t countries, std::int32_t concerts)
        : TourName(std::move(tourName)), Profit(profit), Year(year), Countries(countries), Concerts(concerts) {}
    friend bool operator==(const TourWiki&, const TourWiki&) = default;
};

struct LabelWiki {
    Text Name;
    std::int64_t Advance = 0;
    std::int32_t Year = 0;  // the contract's start year
    Text End;               // "now" while it runs, then the year it ended
    Text Status;            // "In progress", "Completed" or "Terminated"
    DateTime Date;          // the contract's start date; with Name it identifies the row

    LabelWiki() = default;
    LabelWiki(Text name, std::int64_t advance, std::int32_t year, Text end, Text status, DateTime date)
        : Name(std::move(name)), Advance(advance), Year(year), End(std::move(end)), Status(std::move(status)), Date(date) {}
    friend bool operator==(const LabelWiki&, const LabelWiki&) = default;
};

struct AwardsWiki {
    std::int32_t Year = 0;
    // Six categories in the ceremony's order: -1 not nominated, 0 nominated, 1 won.
    Array<std::int32_t> Nominations;

    AwardsWiki() = default;
    AwardsWiki(std::int32_t year, Array<std::int32_t> nominations) : Year(year), Nominations(std::move(nominations)) {}
    friend bool operator==(const AwardsWiki&, const AwardsWiki&) = default;
};

struct WikiData {
    List<TourWiki> Tours;
    List<LabelWiki> Labels;
    List<AwardsWiki> Awards;
    friend bool operator==(const WikiData&, const WikiData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<TourWiki>) {
    using nrbf::Prop;
    using R = TourWiki;
    static const auto s = nrbf::MakeSchema<R>("TourWiki", Prop("TourName", &R::TourName), Prop("Profit", &R::Profit),
                                              Prop("Year", &R::Year), Prop("Countries", &R::Countries),
                                              Prop("Concerts", &R::Concerts));
    return s;
}

inline const auto& SchemaOf(nrbf::Tag<LabelWiki>) {
    using nrbf::Prop;
    using R = LabelWiki;
    static const auto s = nrbf::MakeSchema<R>("LabelWiki", Prop("Name", &R::Name), Prop("Advance", &R::Advance),
                                              Prop("Year", &R::Year), Prop("End", &R::End), Prop("Status", &R::Status),
                                              Prop("Date", &R::Date));
    return s;
}

inline const auto& SchemaOf(nrbf::Tag<AwardsWiki>) {
    using nrbf::Prop;
    using R = AwardsWiki;
    static const auto s = nrbf::MakeSchema<R>("AwardsWiki", Prop("Year", &R::Year), Prop("Nominations", &R::Nominations));
    return s;
}

inline const auto& SchemaOf(nrbf::Tag<WikiData>) {
    using nrbf::Prop;
    using R = WikiData;
    static const auto s = nrbf::MakeSchema<R>("WikiData", Prop("Tours", &R::Tours), Prop("Labels", &R::Labels),
                                              Prop("Awards", &R::Awards));
    return s;
}
