// ArtistData: another artist of the roster, with the fee for a feat and the friendship.
#pragma once

#include <cstdint>

#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct ArtistData {
    Text artistName;           // the key: exact, case-sensitive
    std::int64_t fitCost = 0;  // the fee for a feat, in dollars
    float friendship = 0;      // 0 to 100

    ArtistData() = default;
    ArtistData(Text name, std::int64_t fee, std::int32_t friendship_)
        : artistName(std::move(name)), fitCost(fee), friendship(static_cast<float>(friendship_)) {}

    friend bool operator==(const ArtistData&, const ArtistData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<ArtistData>) {
    using nrbf::Prop;
    using R = ArtistData;
    static const auto s = nrbf::MakeSchema<R>("ArtistData", Prop("artistName", &R::artistName), Prop("fitCost", &R::fitCost),
                                              Prop("friendship", &R::friendship));
    return s;
}
