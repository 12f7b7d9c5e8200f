// PlayerProfile: the artist of a save slot, as saved in "PlayerProfile{0}.dat".
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct PlayerProfile {
    Text Name;
    Text FullName;
    std::int32_t Age = 0;
    std::int32_t Year = 0;
    std::int32_t YearOfBirth = 0;
    Text Country;
    std::int32_t FailureStatus = 0;
    std::int32_t FailureLevel = 0;
    Array<Text> Descs;            // photo feed, microblog, wiki, beat marketplace
    Array<std::int32_t> Costs;    // monthly housing, food plan, vehicles
    Array<std::int32_t> Merchs;   // five merch points, 1 when owned
    DateTime Date;
    std::int32_t EnergySystem = 0;
    std::int32_t LevelComplexity = 0;  // -1 easy, 0 standard, 1 hard
    std::int32_t EnergyBonusFood = 0;

    friend bool operator==(const PlayerProfile&, const PlayerProfile&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<PlayerProfile>) {
    using nrbf::Prop;
    using R = PlayerProfile;
    static const auto s = nrbf::MakeSchema<R>(
        "PlayerProfile", Prop("Name", &R::Name), Prop("FullName", &R::FullName), Prop("Age", &R::Age),
        Prop("Year", &R::Year), Prop("YearOfBirth", &R::YearOfBirth), Prop("Country", &R::Country),
        Prop("FailureStatus", &R::FailureStatus), Prop("FailureLevel", &R::FailureLevel), Prop("Descs", &R::Descs),
        Prop("Costs", &R::Costs), Prop("Merchs", &R::Merchs), Prop("Date", &R::Date),
        Prop("EnergySystem", &R::EnergySystem), Prop("LevelComplexity", &R::LevelComplexity),
        Prop("EnergyBonusFood", &R::EnergyBonusFood));
    return s;
}
