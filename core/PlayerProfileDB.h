// PlayerProfileDB: the slot's artist profile, kept as this run's working values.
#pragma once

#include "core/PlayerProfile.h"
#include "core/Tables.h"

class PlayerProfileDB : public tables::StaticRecordStore<PlayerProfile> {
public:
    static constexpr const char* kFile = "PlayerProfile{0}.dat";
    explicit PlayerProfileDB(Game& game) : StaticRecordStore(game, kFile) { SetDefaults(); }

    Text Name;
    Text FullName;
    std::int32_t Age = 0;
    std::int32_t Year = 0;
    std::int32_t YearOfBirth = 0;
    Text Country;
    std::int32_t FailureStatus = 0;
    std::int32_t FailureLevel = 0;
    Array<Text> Descs;
    Array<std::int32_t> Costs;
    Array<std::int32_t> Merchs;
    DateTime Date;
    std::int32_t EnergySystem = 0;
    std::int32_t LevelComplexity = 0;
    std::int32_t EnergyBonusFood = 0;
    // 1 when the current slot has a profile file, -1 when not, as of the last CheckFileStatus.
    std::int32_t FileStatus = 0;

    // Takes the stored profile, or the defaults when the slot has none. Throws on a damaged file.
    void Load();
    void Save();
    // Resets everything but the identity and the date to the defaults and deletes the file.
    void DeleteData();
    void CheckFileStatus();
    Text NameArtist();

    PlayerProfile ToRecord() const;

private:
    void SetDefaults();
    void ResetProgress();
};
