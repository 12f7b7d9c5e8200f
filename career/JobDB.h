// JobDB: the side job the artist holds ("JobDB{0}.dat"), kept in memory for the screen and
// the day, with the five jobs' pay and energy.
#pragma once

#include <cstdint>

#include "core/Tables.h"
#include "platform/nrbf/Schema.h"

struct JobData {
    std::int32_t Income = 0;       // pay per day; 0 without a job
    std::int32_t EnergyCost = 0;   // energy per day; 0 without a job
    std::int32_t IndexButton = 0;  // 0 to 4; -1 without a job
    std::int32_t WorkDays = 0;     // always written as 0

    JobData() = default;
    JobData(std::int32_t income, std::int32_t energyCost, std::int32_t indexButton, std::int32_t workDays)
        : Income(income), EnergyCost(energyCost), IndexButton(indexButton), WorkDays(workDays) {}
    friend bool operator==(const JobData&, const JobData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<JobData>) {
    using nrbf::Field;
    using R = JobData;
    static const auto s = nrbf::MakeSchema<R>("JobData", Field("Income", &R::Income), Field("EnergyCost", &R::EnergyCost),
                                              Field("IndexButton", &R::IndexButton), Field("WorkDays", &R::WorkDays));
    return s;
}

class JobDB : public tables::StaticRecordStore<JobData> {
public:
    static constexpr const char* kFile = "JobDB{0}.dat";
    static constexpr int kJobs = 5;
    explicit JobDB(Game& game) : StaticRecordStore(game, kFile) {}

    std::int32_t Income = 0;
    std::int32_t EnergyCost = 0;
    std::int32_t IndexButton = -1;
    std::int32_t WorkDays = 0;

    // The slot's job, or no job without a file. A damaged file throws (and is kept aside).
    void Load();
    // Throws when the file cannot be written.
    void Save();
    // No job in memory, and no file.
    void DeleteData();
    // No job in memory (0, 0, -1, 0); the caller saves.
    void ResetJob();

    // The pay per day of job 0..4: 15, 20, 25, 30, 35, or 20..40 on Easy (difficulty -1);
    // 0 for any other index.
    static std::int32_t JobIncome(int index, std::int32_t levelComplexity);
    // The energy per day of job 0..4: 20, 25, 30, 35, 40; 0 for any other index.
    static std::int32_t JobEnergy(int index);
    // Whether the day pays a stored job: pay from 1 to 40. Any other pay is no job, which
    // the day clears and saves.
    static constexpr bool IsPaidJob(std::int32_t income) { return income >= 1 && income <= 40; }
};
