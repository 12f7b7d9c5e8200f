// SoftwareIndex: the slot's chosen music software and the due date of its yearly fee
// ("SoftwareData{0}.dat"), with the fee and release rating bonus of each entry.
#pragma once

#include <cstdint>

#include "core/Tables.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct SoftwareData {
    Text indexSoftware;     // "0" to "2"
    DateTime dateSoftware;  // the next yearly fee's due date

    SoftwareData() = default;
    SoftwareData(Text index, DateTime date) : indexSoftware(std::move(index)), dateSoftware(date) {}
    friend bool operator==(const SoftwareData&, const SoftwareData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<SoftwareData>) {
    using nrbf::Field;
    using R = SoftwareData;
    static const auto s = nrbf::MakeSchema<R>("SoftwareData", Field("indexSoftware", &R::indexSoftware),
                                              Field("dateSoftware", &R::dateSoftware));
    return s;
}

class SoftwareIndex : public tables::StaticRecordStore<SoftwareData> {
public:
    static constexpr const char* kFile = "SoftwareData{0}.dat";
    explicit SoftwareIndex(Game& game) : StaticRecordStore(game, kFile) {}

    Text IndexSoftware;     // none until the first load; "0" is the free entry
    DateTime DateSoftware;  // the minimum date while nothing was chosen

    // The slot's choice, or "0" and the minimum date without a file. A file that cannot be
    // read is logged and kept aside (the shared table code does both), and the free entry
    // goes on.
    void LoadData();
    // Throws when the file cannot be written.
    void SaveData();
    void SetIndex(Text index);
    void ClearSoftware();

    // The yearly fee: 200 for "1", 300 for "2", 0 for anything else.
    static std::int64_t YearlyFee(const Text& index);
    // Added to a released song's rating: 0.2 for "1", 0.3 for "2", 0 for anything else.
    static float RatingBonus(const Text& index);
};
