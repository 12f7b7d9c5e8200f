// CreditDB: load, save and delete.
#include "career/CreditDB.h"

// A missing record and a format error end in the same reset below; other exceptions reach the
// caller.
void CreditDB::Load() {
    try {
        if (auto r = ReadRecord()) {
            creditStatus = r->creditStatus;
            creditDate = r->creditDate;
            return;
        }
    } catch (const nrbf::FormatError& e) {
        game_.Logger().Error(std::string("Error loading credit data: ") + e.what());
    }
    creditStatus = -1;
    creditDate = DateTime::MinValue();
}

void CreditDB::Save() { WriteRecord(CreditData(creditStatus, creditDate)); }

// Memory is cleared first, so it holds no credit whatever the file step does.
void CreditDB::DeleteData() {
    creditStatus = -1;
    creditDate = DateTime::MinValue();
    DeleteFile();
}
