// SongData: a song or remix in production, as kept in the created-song list.
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

// Holds one song in production and tells the save format how to store it. The long constructor
// moves its texts and arrays into place and checks nothing, so array lengths and value ranges are
// up to the caller. SchemaOf pairs each member with its stored name. A new member therefore needs
// an entry there too, besides a default or a constructor argument.
struct SongData {
    Text songName;
    Text genre;
    Text theme;
    Text albumStatus;              // "%singlestatus%", or the album's name
    float PrePromo = 0;
    // Initialized right after PrePromo, in declaration order, although the constructor takes it
    // last but one.
    Array<std::int32_t> PrePromoPoints;  // four promotion channels
    Text Remixed;                  // "false" for a song, "true" for a remix
    Text VideoStatus;              // "false" until a music video exists
    Text Feat1;
    Text Feat2;
    std::int64_t FeatPrice1 = 0;
    std::int64_t FeatPrice2 = 0;
    std::int32_t YourShare = 0;
    float SongOVR = 0;             // 0 to 10
    Array<std::int32_t> PointsUpg;   // two workbench points
    Array<std::int32_t> IndexesUpg;  // lyrics, producer, studio choices
    DateTime CreateDate;

    SongData() = default;
    // Arguments in the order the creators pass them.
    SongData(Text name, Text genre_, Text theme_, Text albumStatus_, float prePromo, Text remixed, Text videoStatus,
             Text feat1, Text feat2, std::int64_t featPrice1, std::int64_t featPrice2, std::int32_t yourShare,
             float songOVR, Array<std::int32_t> pointsUpg, Array<std::int32_t> indexesUpg,
             Array<std::int32_t> prePromoPoints, DateTime createDate)
        : songName(std::move(name)), genre(std::move(genre_)), theme(std::move(theme_)), albumStatus(std::move(albumStatus_)),
          PrePromo(prePromo), PrePromoPoints(std::move(prePromoPoints)), Remixed(std::move(remixed)),
          VideoStatus(std::move(videoStatus)), Feat1(std::move(feat1)), Feat2(std::move(feat2)), FeatPrice1(featPrice1),
          FeatPrice2(featPrice2), YourShare(yourShare), SongOVR(songOVR), PointsUpg(std::move(pointsUpg)),
          IndexesUpg(std::move(indexesUpg)), CreateDate(createDate) {}

    // Compares member by member, floats exactly, so two drafts whose SongOVR differs in the last
    // bit are unequal.
    friend bool operator==(const SongData&, const SongData&) = default;
};

// Standing in SongData's own namespace lets argument-dependent lookup find it from the Tag.
inline const auto& SchemaOf(nrbf::Tag<SongData>) {
    using nrbf::Field;
    // Built at the first call and shared by later ones. The strings are the stored names, so
    // renaming a C++ member must leave its string as it is.
    static const auto s = nrbf::MakeSchema<SongData>(
        "SongData", Field("songName", &SongData::songName), Field("genre", &SongData::genre),
        Field("theme", &SongData::theme), Field("albumStatus", &SongData::albumStatus),
        Field("PrePromo", &SongData::PrePromo), Field("PrePromoPoints", &SongData::PrePromoPoints),
        Field("Remixed", &SongData::Remixed), Field("VideoStatus", &SongData::VideoStatus),
        Field("Feat1", &SongData::Feat1), Field("Feat2", &SongData::Feat2), Field("FeatPrice1", &SongData::FeatPrice1),
        Field("FeatPrice2", &SongData::FeatPrice2), Field("YourShare", &SongData::YourShare),
        Field("SongOVR", &SongData::SongOVR), Field("PointsUpg", &SongData::PointsUpg),
        Field("IndexesUpg", &SongData::IndexesUpg), Field("CreateDate", &SongData::CreateDate));
    return s;
}
