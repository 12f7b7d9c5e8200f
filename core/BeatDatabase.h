// BeatDatabase: the slot's beats ("BeatData{0}.dat"): new beats at the end, a beat put on
// sale moved to the front. The three marketplace tables share their log texts.
#pragma once

#include <cstdint>

#include "core/BeatData.h"
#include "core/Tables.h"

namespace beats {
inline constexpr tables::ArrayTexts kTableTexts{
    "Beat data file not found.", "Error loading Beat data: ", "Error saving Beat data: ",
    "All Beats cleared from the database.", "Error clearing Beats from the database: "};
}

class BeatDatabase : public tables::ArrayStore<BeatData> {
public:
    static constexpr const char* kFile = "BeatData{0}.dat";

    explicit BeatDatabase(Game& game) : ArrayStore(game, kFile, beats::kTableTexts) {}

    // Empty when there is no file (nothing is written) or the file is unreadable.
    Array<BeatData> LoadBeats() { return Load(); }
    // True when the table was written.
    bool SaveBeats(const Array<BeatData>& beats) { return Save(beats); }
    void ClearAllBeats() { Clear(); }

    // The number of beats on sale (the fan model's count).
    std::int32_t AmountOnSale();
};
