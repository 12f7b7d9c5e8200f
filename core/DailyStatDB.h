// DailyStatDB: the money that came in and went out since the last day summary, in
// seventeen categories ("DailyStatDB{0}.dat").
#pragma once

#include <cstdint>

#include "core/Tables.h"
#include "platform/nrbf/Schema.h"

struct DailyStat {
    // income
    std::int64_t Streams = 0, Views = 0, Work = 0, Reruveri = 0, Merch = 0, Tour = 0, Other = 0;
    // spending
    std::int64_t RealEstate = 0, Food = 0, Subscriptions = 0, Production = 0, Ads = 0, Purchases = 0, OtherSpend = 0,
                 MerchSpend = 0, Vehicles = 0, Taxes = 0;
    friend bool operator==(const DailyStat&, const DailyStat&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<DailyStat>) {
    using nrbf::Prop;
    using R = DailyStat;
    static const auto s = nrbf::MakeSchema<R>(
        "DailyStat", Prop("Streams", &R::Streams), Prop("Views", &R::Views), Prop("Work", &R::Work),
        Prop("Reruveri", &R::Reruveri), Prop("Merch", &R::Merch), Prop("Tour", &R::Tour), Prop("Other", &R::Other),
        Prop("RealEstate", &R::RealEstate), Prop("Food", &R::Food), Prop("Subscriptions", &R::Subscriptions),
        Prop("Production", &R::Production), Prop("Ads", &R::Ads), Prop("Purchases", &R::Purchases),
        Prop("OtherSpend", &R::OtherSpend), Prop("MerchSpend", &R::MerchSpend), Prop("Vehicles", &R::Vehicles),
        Prop("Taxes", &R::Taxes));
    return s;
}

class DailyStatDB : public tables::StaticRecordStore<DailyStat>, public DailyStat {
public:
    static constexpr const char* kFile = "DailyStatDB{0}.dat";
    explicit DailyStatDB(Game& game) : StaticRecordStore(game, kFile) {}

    void Load();
    void Save();
    void ClearData();
    // The day's income figures: replaces the day's streams, views, work, merch, tour and
    // vehicles, and adds the day's beat income to the marketplace sales booked during the day.
    void SaveStatDay(std::int64_t streams, std::int64_t views, std::int64_t work, std::int64_t reruveri,
                     std::int64_t merch, std::int64_t tour, std::int64_t vehicles);
    // The booking every feature does: load, add to one category, save.
    void Book(std::int64_t DailyStat::*category, std::int64_t amount);

    std::int64_t IncomeTotal() const { return Streams + Views + Work + Reruveri + Merch + Tour + Other; }
    std::int64_t CostsTotal() const {
        return RealEstate + Food + Subscriptions + Production + Ads + Purchases + OtherSpend + MerchSpend + Vehicles + Taxes;
    }
};
