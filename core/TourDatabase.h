// TourDatabase: the slot's tours ("TourData{0}.dat"), in the order they were planned.
#pragma once

#include "core/Tables.h"
#include "core/TourData.h"

class TourDatabase : public tables::ArrayStore<TourData> {
public:
    static constexpr const char* kFile = "TourData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{
        "tour data file not found.", "Error loading tour data: ", "Error saving tour data: ",
        "All tours cleared from the database.", "Error clearing tours from the database: "};

    explicit TourDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    Array<TourData> Loadtours() { return Load(); }
    // True when the table was written.
    bool Savetours(const Array<TourData>& tours);
    void ClearAlltours() { Clear(); }
    bool CheckIfFileExists() const;
};
