// Audience tables: load, save and clear.
#include "core/AudienceTables.h"

// Each table keeps one record in memory and copies it whole from and to its file. A load replaces
// the members with the saved record, or with defaults when no record comes back; a clear sets the
// same defaults and saves them. Edits to the members reach the file only through a save, and a
// load before that save discards them.
void HypeRepDatabase::Load() {
    if (auto r = ReadRecordOr("Error loading hype data: ")) {
        HypeAmount = r->Hype;
        RepAmount = r->Rep;
    } else {
        HypeAmount = 0;
        RepAmount = 50;
    }
}

void HypeRepDatabase::SaveData() {
    if (RepAmount < 0) RepAmount = 0;
    WriteRecord({HypeAmount, RepAmount});
}

void HypeRepDatabase::ClearData() {
    HypeAmount = 0;
    RepAmount = 50;
    SaveData();
}

void HypeRepDatabase::AddHype(float amount) {
    // Starts from the saved values, so unsaved edits to either member are lost here.
    Load();
    HypeAmount += amount;
    // Hype of 98 plus 5 gives 103 and is kept as 100.
    if (HypeAmount > 100) HypeAmount = 100;
    SaveData();
}

void SpotifyListenersDB::SetDefaults() {
    AllListeners = 0;
    DaysListeners = Array<std::int64_t>::OfLength(28);
    // No day has been entered yet, so this is not a usable index into the 28 slots.
    day = -1;
    Subs = 0;
    SpotifyDesc = Text();
}

void SpotifyListenersDB::Load() {
    if (auto r = ReadRecordOr("Error loading listener data: ")) static_cast<SpotifyListeners&>(*this) = std::move(*r);
    else SetDefaults();
}

void SpotifyListenersDB::Save() { WriteRecord(static_cast<const SpotifyListeners&>(*this)); }

void SpotifyListenersDB::ClearData() {
    SetDefaults();
    Save();
}

void SpotifyStatsDB::Load() {
    if (auto r = ReadRecordOr("Error loading stats data: ")) static_cast<SpotifyStats&>(*this) = std::move(*r);
    else static_cast<SpotifyStats&>(*this) = SpotifyStats{};
}

void SpotifyStatsDB::Save() { WriteRecord(static_cast<const SpotifyStats&>(*this)); }

void SpotifyStatsDB::ClearData() {
    static_cast<SpotifyStats&>(*this) = SpotifyStats{};
    Save();
}

void FansDatabase::LoadData() {
    if (auto r = ReadRecordOr("Error loading fans data: ")) static_cast<FansData&>(*this) = *r;
    else static_cast<FansData&>(*this) = FansData{};
}

void FansDatabase::SaveData() { WriteRecord(static_cast<const FansData&>(*this)); }

void FansDatabase::ClearFans() {
    static_cast<FansData&>(*this) = FansData{};
    SaveData();
}
