// DailyStatDB: the day's money ledger.
#include "core/DailyStatDB.h"

// Every booking reads the record afresh, changes the inherited fields and writes the whole record
// back, so field edits not yet saved are lost at the next booking; when no record can be read, all
// categories start from zero.
void DailyStatDB::Load() {
    if (auto r = ReadRecordOr("Error loading daily stat data: ")) static_cast<DailyStat&>(*this) = *r;
    else static_cast<DailyStat&>(*this) = DailyStat{};
}

void DailyStatDB::Save() { WriteRecord(static_cast<const DailyStat&>(*this)); }

void DailyStatDB::ClearData() {
    static_cast<DailyStat&>(*this) = DailyStat{};
    Save();
}

void DailyStatDB::SaveStatDay(std::int64_t streams, std::int64_t views, std::int64_t work, std::int64_t reruveri,
                              std::int64_t merch, std::int64_t tour, std::int64_t vehicles) {
    Load();
    Streams = streams;
    Views = views;
    Work = work;
    // With 300 already booked and 200 passed in this becomes 500, so a second call for one day
    // counts the beat income twice.
    Reruveri += reruveri;
    Merch = merch;
    Tour = tour;
    Vehicles = vehicles;
    Save();
}

void DailyStatDB::Book(std::int64_t DailyStat::*category, std::int64_t amount) {
    Load();
    this->*category += amount;
    Save();
}
