// ProductionRules: the title check, the choices' points, the qualities, the fees and the new draft.
#include "production/ProductionRules.h"

#include <algorithm>
#include <cmath>

#include "core/LabelDatabase.h"
#include "core/SongDataManager.h"
#include "core/TitleRule.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace production {

// ---------------------------------------------------------------- titles

TitleCheck CheckTitle(std::string_view title, const Array<SongReleased>& releases, const List<SongData>& drafts,
                      const std::vector<Text>& reserved) {
    // The title rule is checked before the tables, so a title that breaks it is reported as Empty
    // or Invalid and never as Taken.
    switch (titles::CheckText(title)) {
        case titles::Check::Empty: return TitleCheck::Empty;
        case titles::Check::Invalid: return TitleCheck::Invalid;
        case titles::Check::Ok: break;
    }
    if (!releases.IsNull())
        for (const auto& r : releases)
            if (r.SongName == title) return TitleCheck::Taken;
    if (!drafts.IsNull())
        for (const auto& d : drafts)
            if (d.songName == title) return TitleCheck::Taken;
    for (const Text& r : reserved)
        if (r == title) return TitleCheck::Taken;
    return TitleCheck::Ok;
}

// ---------------------------------------------------------------- points of the production choices

namespace {
// The finite test has to come before the clamp: std::clamp passes NaN through, and converting NaN
// to an integer is undefined. Infinity therefore counts 0, not 10.
float SaneRating(float r) { return std::isfinite(r) ? std::clamp(r, 0.0f, 10.0f) : 0.0f; }
}  // namespace

// A rating of 7.25 becomes 72.5 and counts 72 here, while HomeStudioShownPoints gives 73.
std::int32_t HomeStudioPoints(float rating) { return static_cast<std::int32_t>(std::trunc(SaneRating(rating) * 10.0f)); }

std::int32_t HomeStudioShownPoints(float rating) { return static_cast<std::int32_t>(std::ceil(SaneRating(rating) * 10.0f)); }

std::optional<std::int32_t> StudioChoicePoints(int index, float homeRating, const LabelData* signedLabel) {
    if (index == 0) return HomeStudioPoints(homeRating);
    // Row 0 of the table is never read here, as index 0 has already returned the home studio's
    // points.
    if (index >= 1 && index < static_cast<int>(kStudio.size())) return kStudio[static_cast<std::size_t>(index)].points;
    // The label's studio has no row of its own: its index is one past the table's end, so it moves
    // if kStudio grows. Its points are returned unclamped.
    if (index == static_cast<int>(kStudio.size()) && signedLabel) return signedLabel->Studio;
    return std::nullopt;
}

std::int32_t StudioBar(int index, float homeRating, const LabelData* signedLabel) {
    // This case must be caught first, because StudioChoicePoints returns nothing for it and
    // value_or would turn that into an empty bar.
    if (index == static_cast<int>(kStudio.size()) && !signedLabel) return HomeStudioPoints(homeRating);
    return std::clamp(StudioChoicePoints(index, homeRating, signedLabel).value_or(0), 0, 100);
}

std::optional<std::int32_t> ProducerChoicePoints(int index, std::int32_t productionSkill) {
    if (index == 0) return productionSkill;
    if (index >= 1 && index < static_cast<int>(kProducer.size())) return kProducer[static_cast<std::size_t>(index)].points;
    return std::nullopt;
}

std::optional<std::int32_t> LyricsChoicePoints(int index) {
    // Unlike the producer's choice, index 0 is read from the table like the other rows.
    if (index >= 0 && index < static_cast<int>(kLyrics.size())) return kLyrics[static_cast<std::size_t>(index)].points;
    return std::nullopt;
}

std::optional<RemixProducerRow> RemixProducerChoice(int index) {
    if (index >= 0 && index < static_cast<int>(kRemixProducer.size())) return kRemixProducer[static_cast<std::size_t>(index)];
    return std::nullopt;
}

// ---------------------------------------------------------------- qualities

namespace {
float Tenth(int b) { return static_cast<float>(b) / 10.0f; }
}  // namespace

float SongQuality(std::int64_t producer, std::int64_t lyrics, std::int64_t studio, std::int64_t voice) {
    // Points of 80, 60, 70 and 90 sum to 300, then 60 after the fifth, so the quality is 6.0. Four
    // choices at 100 give 8.0.
    return static_cast<float>(producer + lyrics + studio + voice) / 5.0f / 10.0f;
}

float SongBenchQuality(int b1, int b2, int b3, int b4, int b5) { return (Tenth(b1) + Tenth(b2) + Tenth(b3) + Tenth(b4) + Tenth(b5)) / 5.0f; }

std::int32_t RemixSourcePoints(float songOVR) {
    // NaN would pass through the clamp and make the integer conversion undefined.
    if (std::isnan(songOVR)) return 0;
    return static_cast<std::int32_t>(std::ceil(std::clamp(songOVR, 0.0f, 10.0f) * 10.0f));
}

float RemixQuality(std::int64_t arrange, std::int64_t mastering, std::int64_t source, std::int64_t studio) {
    // Points of 70, 80, 73 and 57 sum to 280, a quarter of which is 70, so the quality is 7.0.
    return static_cast<float>(arrange + mastering + source + studio) * 0.25f / 10.0f;
}

float RemixBenchQuality(int b1, int b2, int b3, int b4) { return (Tenth(b1) + Tenth(b2) + Tenth(b3) + Tenth(b4)) * 0.25f; }

int QualityBand(float quality) {
    // The product is taken in double, which decides the band at the edges: 7.1f is stored as about
    // 7.0999999 and gives 70, where a float product would round to 71.
    const double v = std::floor(static_cast<double>(quality) * 10.0);
    if (std::isnan(v)) return 0;
    // The clamp keeps infinite or huge values within int, since converting them directly would be
    // undefined.
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

// ---------------------------------------------------------------- feats' fees

namespace {

// Returns the first entry with that exact name, as a pointer into the roster, so it must not
// outlive the roster or a change to it.
const ArtistData* Listed(const Array<ArtistData>& roster, const std::string& name, const char* slot, Log& log) {
    if (!roster.IsNull())
        for (const auto& a : roster)
            if (a.artistName == name) return &a;
    log.Warning(Fmt("{0} \"{1}\" is not on the roster; no fee is due", slot, name));
    return nullptr;
}

}  // namespace

std::int64_t RosterFee(const Array<ArtistData>& roster, const std::string& name, const char* slot, Log& log) {
    if (name.empty()) return 0;
    const ArtistData* a = Listed(roster, name, slot, log);
    return a ? a->fitCost : 0;
}

std::int64_t DrawFee(RandomSource& random, const Array<ArtistData>& roster, const std::string& name, const char* slot, Log& log) {
    if (name.empty()) return 0;
    const ArtistData* a = Listed(roster, name, slot, log);
    if (!a) return 0;
    const float r = random.Range(0.7f, 0.95f);
    // A listed fee of 1001 with a draw of 0.75 gives 750.75, stored as 751. A negative listed fee
    // ends as 0. Each call draws again, so the same feat can get another amount the next time.
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(r * static_cast<float>(a->fitCost))), 0);
}

// ---------------------------------------------------------------- the new draft

NewDraft NewDraft::WithFeats(const FeatHandOver& feats, std::int64_t feeOne, std::int64_t feeTwo) && {
    // Callable only on a temporary or moved NewDraft, which is then moved out as the result; the
    // feats' names are copied, so the hand-over keeps its own.
    feat1 = feats.feat1;
    feat2 = feats.feat2;
    fee1 = feeOne;
    fee2 = feeTwo;
    share = feats.share;
    return std::move(*this);
}

SongData MakeDraft(const NewDraft& d) {
    const auto feat = [](const std::string& f) { return f.empty() ? Text::Empty() : Text(f); };
    // The arguments are positional and neighbours share types: the remix flag comes before the
    // music video flag, and both feats and both fees sit side by side, so a swap would still
    // compile.
    return SongData(d.title, d.genre, d.theme, TextLiteral<"%singlestatus%">(), 0,
                    d.remix ? TextLiteral<"true">() : TextLiteral<"false">(), TextLiteral<"false">(), feat(d.feat1), feat(d.feat2),
                    d.fee1, d.fee2, d.share, d.quality, Array<std::int32_t>(d.points), Array<std::int32_t>(d.indexes),
                    Array<std::int32_t>{0, 0, 0, 0}, d.created);
}

bool KeepDraft(SongDataManager& drafts, SongData draft) {
    // The draft joins the list before the save because SaveList is given the whole list.
    drafts.AddSong(std::move(draft));
    // The draft is kept at once, so a creator that cannot keep it stays and charges nothing.
    if (tables::SaveNow(drafts.game(), [&drafts] { return drafts.SaveList(drafts.songsList); })) return true;
    // Undoes the append by removing the last entry, which relies on AddSong having put the draft
    // at the end and on the save leaving the list's order alone.
    drafts.songsList.RemoveAt(static_cast<std::size_t>(drafts.songsList.Count() - 1));
    return false;
}

// ---------------------------------------------------------------- reading the slot

std::optional<LabelData> SignedLabel(Game& game) {
    // The loaded table is held in a local because FirstSigned returns a pointer; the record is
    // copied into the result before that table goes away.
    const auto labels = game.Get<LabelDatabase>().LoadLabels();
    const LabelData* l = LabelDatabase::FirstSigned(labels);
    return l ? std::optional<LabelData>(*l) : std::nullopt;
}

}  // namespace production
