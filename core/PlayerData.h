// PlayerData: the wallet as saved in "playerData{0}.dat", and its store.
#pragma once

#include <cstdint>

#include "core/Tables.h"
#include "platform/nrbf/Schema.h"

// Holds the wallet as a single record, with the schema that names its members in the file and a
// store that reads and writes it whole.
struct PlayerData {
    std::int64_t Money = 0;
    std::int32_t Energy = 0;
    std::int32_t UpgradePoints = 0;  // always written as 0
    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

// The schema is built on the first call and shared by later ones, so the returned reference stays
// valid.
inline const auto& SchemaOf(nrbf::Tag<PlayerData>) {
    using nrbf::Field;
    static const auto s = nrbf::MakeSchema<PlayerData>("PlayerData", Field("Money", &PlayerData::Money),
                                                       Field("Energy", &PlayerData::Energy),
                                                       Field("UpgradePoints", &PlayerData::UpgradePoints));
    return s;
}

class SaveLoadManager : public tables::RecordStore<PlayerData> {
public:
    static constexpr const char* kFile = "playerData{0}.dat";
    explicit SaveLoadManager(Game& game) : RecordStore(game, kFile) {}
    void Save(const PlayerData& data) { SaveRecord(data); }
    // An empty optional means there is no record to give, which is not the same as a wallet of
    // zeros; test it before use.
    std::optional<PlayerData> Load() { return LoadRecord(); }
};
