// DistributorIndex: the slot's chosen distributor and the due date of its yearly fee
// ("distributorData{0}.dat"), with the fee and stream-income factor of each entry.
#pragma once

#include <cstdint>

#include "core/Tables.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct DistributorData {
    Text indexDistributor;     // "0" to "4"
    DateTime dateDistributor;  // the next yearly fee's due date

    DistributorData() = default;
    DistributorData(Text index, DateTime date) : indexDistributor(std::move(index)), dateDistributor(date) {}
    friend bool operator==(const DistributorData&, const DistributorData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<DistributorData>) {
    using nrbf::Field;
    using R = DistributorData;
    static const auto s = nrbf::MakeSchema<R>("DistributorData", Field("indexDistributor", &R::indexDistributor),
                                              Field("dateDistributor", &R::dateDistributor));
    return s;
}

class DistributorIndex : public tables::StaticRecordStore<DistributorData> {
public:
    static constexpr const char* kFile = "distributorData{0}.dat";
    explicit DistributorIndex(Game& game) : StaticRecordStore(game, kFile) {}

    Text IndexDistributor;     // none until the first load; "0" is the free entry
    DateTime DateDistributor;  // the minimum date while nothing was chosen

    // The slot's choice, or "0" and the minimum date without a file. A file that cannot be
    // read is logged and kept aside (the shared table code does both), and the free entry
    // goes on.
    void LoadData();
    // Throws when the file cannot be written.
    void SaveData();
    void SetIndex(Text index);
    void ClearDistributor();

    // The yearly fee of an entry: 50, 90, 130 or 200 for "1" to "4"; 0 for the free entry and any other text.
    static std::int64_t YearlyFee(const Text& index);
    // The share of the platform part of streaming income that reaches the artist: 1 under
    // a label contract; else 0.8, 0.92, 0.95, 0.98 for "0" to "3" and 1 for anything else.
    static float StreamFactor(const Text& index, bool labelSigned);
};
