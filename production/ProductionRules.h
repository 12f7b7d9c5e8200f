// ProductionRules: what makes a song or remix draft, as plain functions of values — the title
// check, the points of the production choices, the qualities, the feats' fees and the record
// of a new draft. Every creator and workbench calls these; none keeps a copy of its own.
//
// Sections: titles - points of the production choices - qualities - feats' fees - the new
// draft - reading the slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ArtistData.h"
#include "core/FeatHandOver.h"
#include "core/LabelData.h"
#include "core/SongData.h"
#include "core/SongReleased.h"
#include "platform/Array.h"
#include "platform/DateTime.h"
#include "platform/List.h"
#include "platform/Text.h"
#include "production/ProductionTables.h"

class Game;
class Log;
class RandomSource;
class SongDataManager;

namespace production {

// ---------------------------------------------------------------- titles

enum class TitleCheck { Ok, Empty, Invalid, Taken };
// A title trimmed by titles::Trim: the title rule (core/TitleRule.h), then taken by a release
// or a draft or reserved by an accepted feat request (exact, case-sensitive), or fine. Null
// tables hold no title.
TitleCheck CheckTitle(std::string_view title, const Array<SongReleased>& releases, const List<SongData>& drafts,
                      const std::vector<Text>& reserved = {});

// ---------------------------------------------------------------- points of the production choices

// The home studio's rating (0..10) as points: truncated, as a song counts it, or rounded up,
// as the own studio's label shows it. A rating that is not a finite number (only a damaged
// file holds one) counts 0; a finite one is taken to 0..10 first.
std::int32_t HomeStudioPoints(float rating);
std::int32_t HomeStudioShownPoints(float rating);
// The points of a studio choice: 0 the home studio, 1..9 a rented studio, 10 the signed
// label's studio. Nothing for 10 while no label is signed, nor for a choice the tables lack.
std::optional<std::int32_t> StudioChoicePoints(int index, float homeRating, const LabelData* signedLabel);
// A workbench's studio bar (0..100): the choice's points, the home studio in place of the
// label's studio once no label is signed, and 0 for a choice the tables lack.
std::int32_t StudioBar(int index, float homeRating, const LabelData* signedLabel);
// The points of a producer choice: 0 the artist's production skill, 1..12 the producer tiers.
std::optional<std::int32_t> ProducerChoicePoints(int index, std::int32_t productionSkill);
// The points of a lyrics choice: 0 the artist's own lyrics (no points), 1..12 the ghostwriters.
std::optional<std::int32_t> LyricsChoicePoints(int index);
// A remix producer's arrangement and mastering: 0 own production (0 and 0), 1..12 the tiers.
std::optional<RemixProducerRow> RemixProducerChoice(int index);

// ---------------------------------------------------------------- qualities

// A new song's quality: (producer + lyrics + studio + voice) / 5 / 10 in single precision.
// The fifth share, flow, is raised on the workbench, so a new draft stays below 10.
float SongQuality(std::int64_t producer, std::int64_t lyrics, std::int64_t studio, std::int64_t voice);
// A song on the workbench: the mean of its five bars over 10, (b1/10 + ... + b5/10) / 5.
float SongBenchQuality(int b1, int b2, int b3, int b4, int b5);
// A released song's quality as remix points: ceil(quality x 10) in single precision, taken
// to 0..100 (a quality that is not a number counts 0).
std::int32_t RemixSourcePoints(float songOVR);
// A new remix's quality: (arrangement + mastering + source + studio) x 0.25 / 10, the integer
// sum in single precision.
float RemixQuality(std::int64_t arrange, std::int64_t mastering, std::int64_t source, std::int64_t studio);
// A remix on the workbench: (b1/10 + b2/10 + b3/10 + b4/10) x 0.25 in single precision, in
// that order — it differs from RemixQuality in the last bit for some bars.
float RemixBenchQuality(int b1, int b2, int b3, int b4);
// floor(quality x 10), the value a quality's colour band is chosen by; 0 for a quality that
// is not a number.
int QualityBand(float quality);

// ---------------------------------------------------------------- feats' fees

// The fee a feat keeps as the roster lists it (`fitCost`). No name costs nothing; a name the
// roster lacks costs nothing too, with a warning naming the slot ("Feat1").
std::int64_t RosterFee(const Array<ArtistData>& roster, const std::string& name, const char* slot, Log& log);
// The fee a one-screen creator stores: a draw from [0.7, 0.95] times the listed fee, rounded
// up. No name, or one the roster lacks, costs nothing and draws nothing (the latter warned).
std::int64_t DrawFee(RandomSource& random, const Array<ArtistData>& roster, const std::string& name, const char* slot, Log& log);

// ---------------------------------------------------------------- the new draft

// What a new draft is made of; the rest of its record is what every new draft starts with.
struct NewDraft {
    Text title{};
    Text genre{};
    Text theme{};
    bool remix = false;
    std::string feat1{};  // empty: no feat in that slot
    std::string feat2{};
    std::int64_t fee1 = 0;
    std::int64_t fee2 = 0;
    std::int32_t share = 100;
    float quality = 0;
    std::vector<std::int32_t> points{};   // PointsUpg: two for a song, four for a remix
    std::vector<std::int32_t> indexes{};  // IndexesUpg: the production choices
    DateTime created{};

    // The feats the panels handed over, with the fees the draft keeps for them.
    NewDraft WithFeats(const FeatHandOver& feats, std::int64_t feeOne, std::int64_t feeTwo) &&;
};
// The draft's record: a single ("%singlestatus%"), not promoted (0 and four zero channels),
// without a music video, "true" or "false" for a remix.
SongData MakeDraft(const NewDraft& d);
// Appends the draft to the table and writes it; a table that cannot be written gets the
// draft taken out again, and false.
bool KeepDraft(SongDataManager& drafts, SongData draft);

// ---------------------------------------------------------------- reading the slot

// The first label record whose status is "signed", or none.
std::optional<LabelData> SignedLabel(Game& game);

}  // namespace production
