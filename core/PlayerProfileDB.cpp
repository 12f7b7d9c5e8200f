// PlayerProfileDB: the slot's artist profile.
#include "core/PlayerProfileDB.h"

// Keeps the artist's profile as live members and copies them to and from a stored record. Changes
// stay in memory until Save packs the members into a record and writes it. The reset is shared:
// the defaults run it after setting the identity, while DeleteData runs it alone, so name, age,
// country and date survive.
void PlayerProfileDB::ResetProgress() {
    FailureStatus = 0;
    FailureLevel = 0;
    Descs = Array<Text>::OfLength(4);
    Costs = {200, 100, 0};
    Merchs = {0, 0, 0, 0, 0};
    EnergySystem = 100;
    LevelComplexity = 0;
    EnergyBonusFood = 0;
}

void PlayerProfileDB::SetDefaults() {
    Name = Text("Name");
    FullName = Text("Full Name");
    Age = 18;
    Year = 2024;
    YearOfBirth = 2006;
    Country = Text("Norway");
    Date = DateTime();
    ResetProgress();
}

void PlayerProfileDB::Load() {
    // A profile that cannot be read is the slot itself lost: the menu offers to start it over.
    auto r = ReadRecord();
    if (!r) {
        // Overwrites the profile members, so nothing from an earlier load lingers when there is no
        // record.
        SetDefaults();
        return;
    }
    Name = r->Name;
    FullName = r->FullName;
    Age = r->Age;
    Year = r->Year;
    YearOfBirth = r->YearOfBirth;
    Country = r->Country;
    FailureStatus = r->FailureStatus;
    FailureLevel = r->FailureLevel;
    Descs = std::move(r->Descs);
    Costs = std::move(r->Costs);
    Merchs = std::move(r->Merchs);
    Date = r->Date;
    EnergySystem = r->EnergySystem;
    LevelComplexity = r->LevelComplexity;
    EnergyBonusFood = r->EnergyBonusFood;
}

PlayerProfile PlayerProfileDB::ToRecord() const {
    // The values are matched by position, so their order must follow the declaration of
    // PlayerProfile. Two swapped integers would still compile and be saved under each other's
    // names.
    return PlayerProfile{Name, FullName, Age, Year, YearOfBirth, Country, FailureStatus, FailureLevel,
                         Descs, Costs, Merchs, Date, EnergySystem, LevelComplexity, EnergyBonusFood};
}

void PlayerProfileDB::Save() { WriteRecord(ToRecord()); }

void PlayerProfileDB::DeleteData() {
    ResetProgress();
    DeleteFile();
}

void PlayerProfileDB::CheckFileStatus() { FileStatus = FileExists() ? 1 : -1; }

Text PlayerProfileDB::NameArtist() {
    // Reloads the whole profile, not just the name, so unsaved changes to the other members are
    // lost here.
    Load();
    return Name;
}
