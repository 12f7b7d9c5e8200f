// JobDB: load, save and the five jobs.
#include "career/JobDB.h"

// Keeps the held job in four fields and moves them to and from one stored record. A load that gets
// no record falls back to the no-job values, and a delete resets memory before it removes the
// file.
void JobDB::ResetJob() {
    Income = 0;
    EnergyCost = 0;
    IndexButton = -1;
    WorkDays = 0;
}

void JobDB::Load() {
    if (auto r = ReadRecordOr("Error loading job data: ")) {
        Income = r->Income;
        EnergyCost = r->EnergyCost;
        IndexButton = r->IndexButton;
        WorkDays = r->WorkDays;
    } else {
        ResetJob();
    }
}

void JobDB::Save() { WriteRecord(JobData(Income, EnergyCost, IndexButton, WorkDays)); }

void JobDB::DeleteData() {
    ResetJob();
    DeleteFile();
}

std::int32_t JobDB::JobIncome(int index, std::int32_t levelComplexity) {
    if (index < 0 || index >= kJobs) return 0;
    const std::int32_t standard = 15 + 5 * index;
    // Job 2 gives 15 + 10 = 25, or 30 at level -1.
    return levelComplexity == -1 ? standard + 5 : standard;
}

std::int32_t JobDB::JobEnergy(int index) {
    if (index < 0 || index >= kJobs) return 0;
    return 20 + 5 * index;
}
