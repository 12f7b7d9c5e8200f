// LabelDatabase: the label table, its removal by name and the contract in force.
#include "core/LabelDatabase.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Format.h"
#include "platform/Game.h"
#include "platform/NumberFormat.h"

namespace {
// Reads and writes the slot's label rows as one whole table and works out the terms of the
// contract in force. Loading turns a failure into an empty table, while removal reads the table
// itself so that a failure stops it before the save. The contract factors are taken from the first
// signed row of a freshly loaded table, so no contract is cached between calls.
Array<LabelData> DecodeLabels(std::span<const std::uint8_t> b) { return nrbf::DecodeArray<LabelData>(b); }
}

Array<LabelData> LabelDatabase::LoadLabels() {
    try {
        auto table = tables::ReadTable(game_, GetFilePath(), DecodeLabels);
        if (table) return std::move(*table);
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string(kTexts.loadError) + e.what());
    }
    return Array<LabelData>(std::vector<LabelData>{});
}

bool LabelDatabase::SaveLabels(const Array<LabelData>& labels) {
    if (!Save(labels)) return false;
    game_.Logger().Info("Label data saved successfully.");
    return true;
}

void LabelDatabase::RemoveLabel(const Text& labelName) {
    std::vector<LabelData> kept;
    try {
        // Read here rather than through the load, so a damaged table is not saved over as empty.
        auto table = tables::ReadTable(game_, GetFilePath(), DecodeLabels);
        if (table) {
            for (auto& label : table->Vec()) {
                if (label.LabelName == labelName) game_.Logger().Info("Label removed: " + labelName.ToString());
                else kept.push_back(std::move(label));
            }
        }
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string("Error removing Label: ") + e.what());
        return;
    }
    SaveLabels(Array<LabelData>(std::move(kept)));
}

const LabelData* LabelDatabase::FirstSigned(const Array<LabelData>& labels) {
    if (labels.IsNull()) return nullptr;
    const auto& v = labels.Vec();
    auto it = std::find_if(v.begin(), v.end(), [](const LabelData& l) { return l.Status == "signed"; });
    // Points into the caller's array, so it is valid only while that array lives and keeps its
    // rows in place.
    return it == v.end() ? nullptr : &*it;
}

LabelData* LabelDatabase::FirstSigned(Array<LabelData>& labels) {
    // The cast to const picks the other overload; without it this one would call itself forever.
    // Casting const away is allowed because the array came in non-const.
    return const_cast<LabelData*>(FirstSigned(static_cast<const Array<LabelData>&>(labels)));
}

float LabelDatabase::ContractFactor(Game& game, std::int32_t LabelData::*term, float sign, const char* logFormat) {
    const auto labels = game.Get<LabelDatabase>().LoadLabels();
    const LabelData* signedLabel = FirstSigned(labels);
    const float percent = signedLabel ? static_cast<float>(signedLabel->*term) : 0;
    // A share of 20 percent gives 1 - 20 / 100 = 0.8 with sign -1, and 1.2 with sign 1.
    const float v = signedLabel ? 1 + sign * percent / 100 : 1.0f;
    game.Logger().Info(Fmt(logFormat, NumberFormat::ToString(v), NumberFormat::ToString(percent)));
    return v;
}

float LabelDatabase::ConcertsShare(Game& game) {
    return ContractFactor(game, &LabelData::IncomeConcerts, -1, "(incomeTour){0} = 1f - ({1} / 100f)");
}

bool LabelDatabase::QuotasMet(const LabelData& l) {
    return l.LPs >= l.AmountLPs && l.EPs >= l.AmountEPs && l.Singles >= l.AmountSingles;
}

std::int64_t LabelDatabase::Fine(const LabelData& l) {
    // A prepayment of 1,001 gives 1,151.15 and so a fine of 1,152. Clamping comes before the cast
    // because converting an out-of-range value to an integer is undefined; 3,000,000,000 ends at
    // 2,147,483,647.
    return static_cast<std::int32_t>(std::clamp<double>(std::ceil(static_cast<float>(l.Prepayment) * 1.15f), INT32_MIN, INT32_MAX));
}
