// CreditDB: the artist's bank credit ("CreditDB{0}.dat"): its tier and due date, kept in
// memory for the credit screen, the costs screen and the day.
#pragma once

#include <cstdint>

#include "core/Tables.h"
#include "platform/DateTime.h"
#include "platform/nrbf/Schema.h"

struct CreditData {
    std::int32_t creditStatus = 0;  // tier 0 to 4; -1 without a credit
    DateTime creditDate;            // due date; the minimum date without a credit

    CreditData() = default;
    CreditData(std::int32_t status, DateTime date) : creditStatus(status), creditDate(date) {}
    friend bool operator==(const CreditData&, const CreditData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<CreditData>) {
    using nrbf::Field;
    using R = CreditData;
    static const auto s = nrbf::MakeSchema<R>("CreditData", Field("creditStatus", &R::creditStatus),
                                              Field("creditDate", &R::creditDate));
    return s;
}

class CreditDB : public tables::StaticRecordStore<CreditData> {
public:
    static constexpr const char* kFile = "CreditDB{0}.dat";
    explicit CreditDB(Game& game) : StaticRecordStore(game, kFile) {}

    std::int32_t creditStatus = -1;
    DateTime creditDate;

    // The slot's credit, or none without a file. A damaged file is logged and read as no
    // credit (the shared table code keeps a copy of it); a file that cannot be opened throws.
    void Load();
    // Throws when the file cannot be written.
    void Save();
    // No credit in memory, and no file.
    void DeleteData();
};
