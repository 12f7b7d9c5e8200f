// DistributorIndex: load, save, clear and the entries' fees and factors.
#include "core/DistributorIndex.h"

void DistributorIndex::LoadData() {
    // A file that cannot be read is logged and kept aside; the free entry goes on.
    if (auto r = ReadRecordOr("Error loading distributor data: ")) {
        IndexDistributor = r->indexDistributor;
        DateDistributor = r->dateDistributor;
        return;
    }
    IndexDistributor = TextLiteral<"0">();
    DateDistributor = DateTime::MinValue();
}

void DistributorIndex::SaveData() { WriteRecord(DistributorData(IndexDistributor, DateDistributor)); }

void DistributorIndex::SetIndex(Text index) {
    IndexDistributor = std::move(index);
    SaveData();
}

void DistributorIndex::ClearDistributor() {
    if (!FileExists()) {
        game_.Logger().Warning("Distributor file not found.");
        return;
    }
    try {
        tables::RemoveTable(game_, GetFilePath());
        game_.Logger().Info("Cleared Distributor");
        IndexDistributor = TextLiteral<"0">();
        DateDistributor = DateTime::MinValue();
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string("Error clearing distributor data: ") + e.what());
    }
}

std::int64_t DistributorIndex::YearlyFee(const Text& index) {
    if (index == "1") return 50;
    if (index == "2") return 90;  // the screen shows $80; the fee taken is 90
    if (index == "3") return 130;
    if (index == "4") return 200;
    return 0;
}

float DistributorIndex::StreamFactor(const Text& index, bool labelSigned) {
    if (labelSigned) return 1.0f;
    if (index == "0") return 0.8f;
    if (index == "1") return 0.92f;
    if (index == "2") return 0.95f;
    if (index == "3") return 0.98f;
    return 1.0f;
}
