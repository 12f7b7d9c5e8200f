// SongReleased: a released single, album track or remix, with its per-platform figures.
//
// Every per-platform array has four entries: the main streaming service, the second, the
// third and the video service's music page.
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

// Holds one released song with its running figures and the schema that stores them. The full
// constructor takes what is known at release and sets the rest to starting values: four zeros for
// the platform totals and day streams, -1 for the chart state, "null" for the cover. The figures
// kept as totals are separate members, and nothing here recomputes one from another, so code that
// changes a per-platform array must update the matching total itself.
struct SongReleased {
    Text SongName;
    Text Genre;
    Text Theme;
    DateTime ReleaseDate;
    // Taken from the caller as passed; its length is not checked against the four entries of the
    // other platform arrays.
    Array<std::int64_t> Streams;            // launch streams per platform
    std::int64_t AllStreams = 0;
    std::int64_t TotalStreams = 0;
    Array<std::int64_t> TotalStreamsPlat;
    Array<std::int64_t> DayStreams;
    std::int64_t TotalDayStreams = 0;
    Text albumStatus;                       // "%singlestatus%", or the album's name
    Text Remixed;                           // "Remixed" or "false"
    Text VideoStatus;                       // "true" or "false"
    Text Feat1;
    Text Feat2;
    std::int32_t YourShare = 0;
    Text Collaborate;
    // No constructor argument sets this or the next three members; they start at 0, as
    // TotalDayStreams does.
    std::int64_t sales = 0;
    std::int64_t salesDay = 0;
    std::int64_t AllIncome = 0;
    float remainder = 0;
    // Shares its index with LastPlace: entry 2 of both belongs to the same platform.
    Array<std::int32_t> StatusChart;        // -1 never charted, 0 new, 1 down, 2 same, 3 up
    Array<std::int32_t> LastPlace;          // from 1; -1 never charted
    Text CoverName;                         // photo name, "null" without a cover
    float ListnsUnbaff = 0;
    float SongOVR = 0;
    Text SingleInALB;

    // Does not fill the four-entry arrays or CoverName as the full constructor does, so fill them
    // before indexing by platform.
    SongReleased() = default;
    // Mind the order of the counts: allStreams comes before the streams array and totalStreams
    // after it. Both are 64-bit integers, so the compiler accepts them swapped.
    SongReleased(Text songName, Text genre, Text theme, DateTime releaseDate, std::int64_t allStreams,
                 Array<std::int64_t> streams, std::int64_t totalStreams, Text albumStatus_, Text remixed, Text videoStatus,
                 Text feat1, Text feat2, std::int32_t yourShare, Text collaborate, float listnsUnbaff, float songOVR)
        : SongName(std::move(songName)), Genre(std::move(genre)), Theme(std::move(theme)), ReleaseDate(releaseDate),
          Streams(std::move(streams)), AllStreams(allStreams), TotalStreams(totalStreams),
          TotalStreamsPlat{0, 0, 0, 0}, DayStreams{0, 0, 0, 0}, albumStatus(std::move(albumStatus_)),
          Remixed(std::move(remixed)), VideoStatus(std::move(videoStatus)), Feat1(std::move(feat1)), Feat2(std::move(feat2)),
          YourShare(yourShare), Collaborate(std::move(collaborate)), StatusChart{-1, -1, -1, -1}, LastPlace{-1, -1, -1, -1},
          CoverName(TextLiteral<"null">()), ListnsUnbaff(listnsUnbaff), SongOVR(songOVR), SingleInALB(Text::Empty()) {}

    // Covers the running figures too, so the same song compares unequal once its streams or income
    // have moved.
    friend bool operator==(const SongReleased&, const SongReleased&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<SongReleased>) {
    using nrbf::Prop;
    using R = SongReleased;
    // Each member is registered with Prop, where SongData uses Field. Keep the kind as well as the
    // string when editing an entry, since both describe the stored form.
    static const auto s = nrbf::MakeSchema<R>(
        "SongReleased", Prop("SongName", &R::SongName), Prop("Genre", &R::Genre), Prop("Theme", &R::Theme),
        Prop("ReleaseDate", &R::ReleaseDate), Prop("Streams", &R::Streams), Prop("AllStreams", &R::AllStreams),
        Prop("TotalStreams", &R::TotalStreams), Prop("TotalStreamsPlat", &R::TotalStreamsPlat),
        Prop("DayStreams", &R::DayStreams), Prop("TotalDayStreams", &R::TotalDayStreams),
        Prop("albumStatus", &R::albumStatus), Prop("Remixed", &R::Remixed), Prop("VideoStatus", &R::VideoStatus),
        Prop("Feat1", &R::Feat1), Prop("Feat2", &R::Feat2), Prop("YourShare", &R::YourShare),
        Prop("Collaborate", &R::Collaborate), Prop("sales", &R::sales), Prop("salesDay", &R::salesDay),
        Prop("AllIncome", &R::AllIncome), Prop("remainder", &R::remainder), Prop("StatusChart", &R::StatusChart),
        Prop("LastPlace", &R::LastPlace), Prop("CoverName", &R::CoverName), Prop("ListnsUnbaff", &R::ListnsUnbaff),
        Prop("SongOVR", &R::SongOVR), Prop("SingleInALB", &R::SingleInALB));
    return s;
}
