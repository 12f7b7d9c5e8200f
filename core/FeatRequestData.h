// FeatRequestData: an offer from a roster artist to feature the player on the artist's single.
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct FeatRequestData {
    Text NameArtist;                 // the key: one request per artist
    DateTime ReleaseDate;            // equal to CreateDate while open; the release day once accepted
    DateTime CreateDate;
    DateTime DeleteDate;             // last day an open request can be answered
    Text NameSong;                   // "" while open
    std::int64_t StreamsSong = 0;    // launch streams once accepted
    Array<std::int64_t> Streams;     // launch streams per platform
    float UnbaffListns = 0;          // listener factor of the released single
    Text CoverName;                  // stored photo name, or "null"
    float SongOVR = 0;               // 4 to 10 once accepted

    FeatRequestData() = default;
    // Arguments in the order the feat screens pass them (the rating before the cover).
    FeatRequestData(Text nameArtist, DateTime releaseDate, DateTime createDate, DateTime deleteDate, Text nameSong,
                    std::int64_t streamsSong, Array<std::int64_t> streams, float unbaffListns, float songOVR, Text coverName)
        : NameArtist(std::move(nameArtist)), ReleaseDate(releaseDate), CreateDate(createDate), DeleteDate(deleteDate),
          NameSong(std::move(nameSong)), StreamsSong(streamsSong), Streams(std::move(streams)), UnbaffListns(unbaffListns),
          CoverName(std::move(coverName)), SongOVR(songOVR) {}

    // Open until the player accepts and the single gets its own release day.
    bool Accepted() const { return ReleaseDate != CreateDate; }

    friend bool operator==(const FeatRequestData&, const FeatRequestData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<FeatRequestData>) {
    using nrbf::Prop;
    using R = FeatRequestData;
    static const auto s = nrbf::MakeSchema<R>(
        "FeatRequestData", Prop("NameArtist", &R::NameArtist), Prop("ReleaseDate", &R::ReleaseDate),
        Prop("CreateDate", &R::CreateDate), Prop("DeleteDate", &R::DeleteDate), Prop("NameSong", &R::NameSong),
        Prop("StreamsSong", &R::StreamsSong), Prop("Streams", &R::Streams), Prop("UnbaffListns", &R::UnbaffListns),
        Prop("CoverName", &R::CoverName), Prop("SongOVR", &R::SongOVR));
    return s;
}
