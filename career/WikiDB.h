// WikiDB: the career history of the slot ("WikiDB{0}.dat"), kept in memory as three lists
// that a load replaces and a save writes.
#pragma once

#include "career/WikiData.h"
#include "core/LabelData.h"
#include "core/Tables.h"
#include "core/TourData.h"

class WikiDB : public tables::StaticRecordStore<WikiData>, public WikiData {
public:
    static constexpr const char* kFile = "WikiDB{0}.dat";
    explicit WikiDB(Game& game);

    // The slot's history, or three empty lists without a file. A damaged file is logged and
    // read as an empty history (the shared table code keeps a copy of it), so the day's
    // steps that add to the history go on; a file that cannot be opened throws.
    void Load();
    // Whether the last Load found the file damaged (and so read an empty history).
    bool Damaged() const { return damaged_; }
    // Throws when the file cannot be written.
    void Save();
    // Leaves a file holding three empty lists.
    void ClearData();

    void SaveNewTour(const TourData& tour);
    void SaveNewLabel(const LabelData& label);
    // Marks the contract's row (same name and start date) "Completed" when completed is not
    // 0, else "Terminated", ending in date's year. Without such a row nothing is saved.
    void TerminateContractLabel(const LabelData& label, DateTime date, std::int32_t completed);
    // Stores the year unless no category was nominated (an empty or missing array counts so).
    void AddNewAwards(std::int32_t year, const Array<std::int32_t>& nominations);

private:
    void SetEmpty();
    bool damaged_ = false;
};
