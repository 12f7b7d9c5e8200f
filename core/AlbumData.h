// AlbumData: an album being assembled or released, one row of the slot's album table.
#pragma once

#include <cstdint>

#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/List.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct AlbumData {
    Text albumName;                    // the key: exact, case-sensitive
    List<Text> songNames;              // track titles in track order
    List<Text> songGenres;             // in the order tracks were added; removals leave them
    List<Text> songThemes;             // likewise
    Text createDate;                   // "dd.MM.yyyy"
    Text releasedStatus;               // "Not released" or "Released"
    DateTime ReleaseDate;
    Text CollaborateStatus;            // the collaborating artist, "" when none
    Array<std::int32_t> StatusChart;   // per platform, -1 until charted
    Array<std::int32_t> LastPlace;     // per platform, -1 until charted
    Text CoverName;                    // stored photo name, "null" for the default cover
    std::int64_t SalesDebut = 0;       // first-week sales
    Array<std::int32_t> PrePromoPoints;  // one entry per promotion channel (a plain field)

    AlbumData() = default;
    AlbumData(Text albumName_, Text createDate_, List<Text> songNames_, List<Text> songGenres_, List<Text> songThemes_,
              Text releasedStatus_, Text collaborateStatus, Array<std::int32_t> prePromoPoints)
        : albumName(std::move(albumName_)), songNames(std::move(songNames_)), songGenres(std::move(songGenres_)),
          songThemes(std::move(songThemes_)), createDate(std::move(createDate_)), releasedStatus(std::move(releasedStatus_)),
          CollaborateStatus(std::move(collaborateStatus)), StatusChart{-1, -1, -1, -1}, LastPlace{-1, -1, -1, -1},
          CoverName(TextLiteral<"null">()), PrePromoPoints(std::move(prePromoPoints)) {}

    friend bool operator==(const AlbumData&, const AlbumData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<AlbumData>) {
    using nrbf::Field;
    using nrbf::Prop;
    using R = AlbumData;
    static const auto s = nrbf::MakeSchema<R>(
        "AlbumData", Prop("albumName", &R::albumName), Prop("songNames", &R::songNames), Prop("songGenres", &R::songGenres),
        Prop("songThemes", &R::songThemes), Prop("createDate", &R::createDate), Prop("releasedStatus", &R::releasedStatus),
        Prop("ReleaseDate", &R::ReleaseDate), Prop("CollaborateStatus", &R::CollaborateStatus),
        Prop("StatusChart", &R::StatusChart), Prop("LastPlace", &R::LastPlace), Prop("CoverName", &R::CoverName),
        Prop("SalesDebut", &R::SalesDebut), Field("PrePromoPoints", &R::PrePromoPoints));
    return s;
}

namespace albums {
// The album field of a song in no album.
inline constexpr const char* kSingleStatus = "%singlestatus%";
}  // namespace albums
