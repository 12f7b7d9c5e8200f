// SoftwareIndex: load, save, clear and the entries' fees and bonuses.
#include "core/SoftwareIndex.h"

void SoftwareIndex::LoadData() {
    // A file that cannot be read is logged and kept aside; the free entry goes on.
    if (auto r = ReadRecordOr("Error loading Software data: ")) {
        IndexSoftware = r->indexSoftware;
        DateSoftware = r->dateSoftware;
        return;
    }
    IndexSoftware = TextLiteral<"0">();
    DateSoftware = DateTime::MinValue();
}

void SoftwareIndex::SaveData() { WriteRecord(SoftwareData(IndexSoftware, DateSoftware)); }

void SoftwareIndex::SetIndex(Text index) {
    IndexSoftware = std::move(index);
    SaveData();
}

void SoftwareIndex::ClearSoftware() {
    if (!FileExists()) {
        game_.Logger().Warning("Software file not found.");
        return;
    }
    try {
        tables::RemoveTable(game_, GetFilePath());
        game_.Logger().Info("Cleared Software");
        IndexSoftware = TextLiteral<"0">();
        DateSoftware = DateTime::MinValue();
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string("Error clearing Software data: ") + e.what());
    }
}

std::int64_t SoftwareIndex::YearlyFee(const Text& index) {
    if (index == "1") return 200;
    if (index == "2") return 300;
    return 0;
}

float SoftwareIndex::RatingBonus(const Text& index) {
    if (index == "1") return 0.2f;
    if (index == "2") return 0.3f;
    return 0.0f;
}
