// BeatData: one beat of the player, from the studio to the marketplace; a row of "BeatData{0}.dat".
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct BeatData {
    Text BeatName;                       // the key: every screen finds a beat by its title
    Text BeatGenre;
    Array<std::int32_t> UpgradePoints;   // [0] melody, [1] mastering, 0..100
    std::int32_t SoftwarePoints = 0;     // 0..100
    std::int32_t StudioPoints = 0;       // 0..100
    float OVR = 0;                       // rating, a whole number 0..100 (shown divided by 10)
    Array<std::int32_t> Prices;          // licence tiers 0, 1, 2 and the exclusive tier 3
    Array<std::int64_t> AmountSales;     // licences sold per tier; [3] stays 0
    Array<std::int64_t> RevenueSales;    // [0] from licences, [1] from plays
    float remainder = 0;                 // carried fraction of a dollar of play income
    float remainderIncome = 0;           // carried fraction of a dollar of licence income
    std::int64_t TotalPlays = 0;
    std::int64_t plays = 0;              // launch plays, the base of every later day
    Text Status;                         // "notsale" or "sale"
    Text CoverName;                      // stored photo name, or "null"
    DateTime CreateDate;
    DateTime ReleaseDate;                // the day it went on sale; 1 January of year 1 before

    BeatData() = default;
    BeatData(Text beatName, Text beatGenre, Array<std::int32_t> upgradePoints, std::int32_t softwarePoints,
             std::int32_t studioPoints, std::int32_t ovr, DateTime createDate)
        : BeatName(std::move(beatName)), BeatGenre(std::move(beatGenre)), UpgradePoints(std::move(upgradePoints)),
          SoftwarePoints(softwarePoints), StudioPoints(studioPoints), OVR(static_cast<float>(ovr)),
          Prices{0, 0, 0, 0}, AmountSales{0, 0, 0, 0}, RevenueSales{0, 0}, Status(TextLiteral<"notsale">()),
          CoverName(TextLiteral<"null">()), CreateDate(createDate), ReleaseDate(DateTime::MinValue()) {}

    bool OnSale() const { return Status == "sale"; }

    friend bool operator==(const BeatData&, const BeatData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<BeatData>) {
    using nrbf::Field;
    using R = BeatData;
    static const auto s = nrbf::MakeSchema<R>(
        "BeatData", Field("BeatName", &R::BeatName), Field("BeatGenre", &R::BeatGenre),
        Field("UpgradePoints", &R::UpgradePoints), Field("SoftwarePoints", &R::SoftwarePoints),
        Field("StudioPoints", &R::StudioPoints), Field("OVR", &R::OVR), Field("Prices", &R::Prices),
        Field("AmountSales", &R::AmountSales), Field("RevenueSales", &R::RevenueSales), Field("remainder", &R::remainder),
        Field("remainderIncome", &R::remainderIncome), Field("TotalPlays", &R::TotalPlays), Field("plays", &R::plays),
        Field("Status", &R::Status), Field("CoverName", &R::CoverName), Field("CreateDate", &R::CreateDate),
        Field("ReleaseDate", &R::ReleaseDate));
    return s;
}
