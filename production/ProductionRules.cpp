// ProductionRules: the title check, the choices' points, the qualities, the fees and the new draft.
#include "production/ProductionRules.h"

#include <algorithm>
#include <cmath>

#include "core/SongDataManager.h"
#include "industry/LabelDatabase.h"
#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Unicode.h"

namespace production {

// ---------------------------------------------------------------- titles

namespace {

// Blanks a title may not start or end with: ASCII white space and the Unicode spaces a
// keyboard or a paste can bring (no-break, the typographic spaces, zero-width ones).
bool IsBlank(char32_t c) {
    switch (c) {
        case U' ': case U'\t': case U'\v': case U'\f': case 0x00A0: case 0x1680: case 0x180E: case 0x2028: case 0x2029:
        case 0x202F: case 0x205F: case 0x3000: case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// Strict UTF-8: decoding and encoding again gives the same bytes (no stray, truncated or
// overlong sequences), and no surrogate or value past U+10FFFF.
bool ValidUtf8(std::string_view s, const std::vector<char32_t>& cps) {
    if (unicode::Encode(cps) != s) return false;
    return std::none_of(cps.begin(), cps.end(), [](char32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF; });
}

}  // namespace

std::string TrimTitle(std::string_view typed) {
    const std::vector<char32_t> cps = unicode::Decode(typed);
    if (!ValidUtf8(typed, cps)) {
        const auto first = typed.find_first_not_of(" \t");
        if (first == std::string_view::npos) return {};
        const auto last = typed.find_last_not_of(" \t");
        return std::string(typed.substr(first, last - first + 1));
    }
    std::size_t b = 0, e = cps.size();
    while (b < e && IsBlank(cps[b])) ++b;
    while (e > b && IsBlank(cps[e - 1])) --e;
    return unicode::Encode(std::vector<char32_t>(cps.begin() + static_cast<std::ptrdiff_t>(b), cps.begin() + static_cast<std::ptrdiff_t>(e)));
}

TitleCheck CheckTitle(std::string_view title, const Array<SongReleased>& releases, const List<SongData>& drafts) {
    if (title.empty()) return TitleCheck::Empty;
    const std::vector<char32_t> cps = unicode::Decode(title);
    if (!ValidUtf8(title, cps)) return TitleCheck::Invalid;
    if (std::any_of(cps.begin(), cps.end(), [](char32_t c) { return c == U'<' || c == U'>' || IsControl(c); }))
        return TitleCheck::Invalid;
    if (!releases.IsNull())
        for (const auto& r : releases)
            if (r.SongName == title) return TitleCheck::Taken;
    if (!drafts.IsNull())
        for (const auto& d : drafts)
            if (d.songName == title) return TitleCheck::Taken;
    return TitleCheck::Ok;
}

// ---------------------------------------------------------------- points of the production choices

namespace {
float SaneRating(float r) { return std::isfinite(r) ? std::clamp(r, 0.0f, 10.0f) : 0.0f; }
}  // namespace

std::int32_t HomeStudioPoints(float rating) { return static_cast<std::int32_t>(std::trunc(SaneRating(rating) * 10.0f)); }

std::int32_t HomeStudioShownPoints(float rating) { return static_cast<std::int32_t>(std::ceil(SaneRating(rating) * 10.0f)); }

std::optional<std::int32_t> StudioChoicePoints(int index, float homeRating, const LabelData* signedLabel) {
    if (index == 0) return HomeStudioPoints(homeRating);
    if (index >= 1 && index < static_cast<int>(kStudio.size())) return kStudio[static_cast<std::size_t>(index)].points;
    if (index == static_cast<int>(kStudio.size()) && signedLabel) return signedLabel->Studio;
    return std::nullopt;
}

std::int32_t StudioBar(int index, float homeRating, const LabelData* signedLabel) {
    if (index == static_cast<int>(kStudio.size()) && !signedLabel) return HomeStudioPoints(homeRating);
    return std::clamp(StudioChoicePoints(index, homeRating, signedLabel).value_or(0), 0, 100);
}

std::optional<std::int32_t> ProducerChoicePoints(int index, std::int32_t productionSkill) {
    if (index == 0) return productionSkill;
    if (index >= 1 && index < static_cast<int>(kProducer.size())) return kProducer[static_cast<std::size_t>(index)].points;
    return std::nullopt;
}

std::optional<std::int32_t> LyricsChoicePoints(int index) {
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
    return static_cast<float>(producer + lyrics + studio + voice) / 5.0f / 10.0f;
}

float SongBenchQuality(int b1, int b2, int b3, int b4, int b5) { return (Tenth(b1) + Tenth(b2) + Tenth(b3) + Tenth(b4) + Tenth(b5)) / 5.0f; }

std::int32_t RemixSourcePoints(float songOVR) {
    if (std::isnan(songOVR)) return 0;
    return static_cast<std::int32_t>(std::ceil(std::clamp(songOVR, 0.0f, 10.0f) * 10.0f));
}

float RemixQuality(std::int64_t arrange, std::int64_t mastering, std::int64_t source, std::int64_t studio) {
    return static_cast<float>(arrange + mastering + source + studio) * 0.25f / 10.0f;
}

float RemixBenchQuality(int b1, int b2, int b3, int b4) { return (Tenth(b1) + Tenth(b2) + Tenth(b3) + Tenth(b4)) * 0.25f; }

int QualityBand(float quality) {
    const double v = std::floor(static_cast<double>(quality) * 10.0);
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

// ---------------------------------------------------------------- feats' fees

namespace {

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
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(r * static_cast<float>(a->fitCost))), 0);
}

// ---------------------------------------------------------------- the new draft

NewDraft NewDraft::WithFeats(const FeatHandOver& feats, std::int64_t feeOne, std::int64_t feeTwo) && {
    feat1 = feats.feat1;
    feat2 = feats.feat2;
    fee1 = feeOne;
    fee2 = feeTwo;
    share = feats.share;
    return std::move(*this);
}

SongData MakeDraft(const NewDraft& d) {
    const auto feat = [](const std::string& f) { return f.empty() ? Text::Empty() : Text(f); };
    return SongData(d.title, d.genre, d.theme, TextLiteral<"%singlestatus%">(), 0,
                    d.remix ? TextLiteral<"true">() : TextLiteral<"false">(), TextLiteral<"false">(), feat(d.feat1), feat(d.feat2),
                    d.fee1, d.fee2, d.share, d.quality, Array<std::int32_t>(d.points), Array<std::int32_t>(d.indexes),
                    Array<std::int32_t>{0, 0, 0, 0}, d.created);
}

bool KeepDraft(SongDataManager& drafts, SongData draft) {
    drafts.AddSong(std::move(draft));
    if (drafts.SaveList(drafts.songsList)) return true;
    drafts.songsList.RemoveAt(static_cast<std::size_t>(drafts.songsList.Count() - 1));
    return false;
}

// ---------------------------------------------------------------- reading the slot

std::optional<LabelData> SignedLabel(Game& game) {
    const auto labels = game.Get<LabelDatabase>().LoadLabels();
    const LabelData* l = LabelDatabase::FirstSigned(labels);
    return l ? std::optional<LabelData>(*l) : std::nullopt;
}

}  // namespace production
