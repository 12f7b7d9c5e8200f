// SaveUpgradeData: the artist's four skill levels.
#include "core/SaveUpgradeData.h"

SaveUpgradeData::SaveUpgradeData(Game& game) : StaticRecordStore(game, kFile) { Draw(); }

// Range's upper bound is exclusive, so each level falls between 1 and 5.
void SaveUpgradeData::Draw() {
    auto& r = game_.Random();
    UpgradePoints = r.Range(1, 6);
    UpgradePoints2 = r.Range(1, 6);
    UpgradePoints3 = r.Range(1, 6);
    UpgradePoints4 = r.Range(1, 6);
}

void SaveUpgradeData::Load() {
    if (auto rec = ReadRecordOr("Error loading skills data: ")) {
        UpgradePoints = rec->UpgradePoints;
        UpgradePoints2 = rec->UpgradePoints2;
        UpgradePoints3 = rec->UpgradePoints3;
        UpgradePoints4 = rec->UpgradePoints4;
        return;
    }
    // With no record to read, the drawn levels are saved at once, so the next load finds them
    // instead of drawing again.
    Draw();
    Save();
}

void SaveUpgradeData::Save() {
    // The record is filled by position: keep the field order of PlayerDataUPgrade.
    WriteRecord({UpgradePoints, UpgradePoints2, UpgradePoints3, UpgradePoints4});
    game_.Logger().Info("Data Upgrades saved successfully");
}
