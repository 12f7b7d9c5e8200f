// BeatReviewData: a client's review of a delivered beat; a row of "BeatReviewData{0}.dat".
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct BeatReviewData {
    Text NameUser;
    Array<std::int32_t> IndexsReview;  // indexes into the review text tables, one or three
    std::int32_t Stars = 0;            // 1..5
    Text ColorAva;                     // taken from the conversation

    BeatReviewData() = default;
    BeatReviewData(Text nameUser, Array<std::int32_t> indexsReview, std::int32_t stars, Text colorAva)
        : NameUser(std::move(nameUser)), IndexsReview(std::move(indexsReview)), Stars(stars), ColorAva(std::move(colorAva)) {}

    friend bool operator==(const BeatReviewData&, const BeatReviewData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<BeatReviewData>) {
    using nrbf::Field;
    using R = BeatReviewData;
    static const auto s = nrbf::MakeSchema<R>("BeatReviewData", Field("NameUser", &R::NameUser),
                                              Field("IndexsReview", &R::IndexsReview), Field("Stars", &R::Stars),
                                              Field("ColorAva", &R::ColorAva));
    return s;
}
