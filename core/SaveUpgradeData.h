// SaveUpgradeData: the artist's four skill levels ("DataUpgrade{0}.dat"); a slot without
// the file draws four levels from 1 to 5.
#pragma once

#include "core/Tables.h"
#include "platform/nrbf/Schema.h"

struct PlayerDataUPgrade {
    std::int32_t UpgradePoints = 0;   // lyrics
    std::int32_t UpgradePoints2 = 0;  // flow
    std::int32_t UpgradePoints3 = 0;  // voice
    std::int32_t UpgradePoints4 = 0;  // production
};

inline const auto& SchemaOf(nrbf::Tag<PlayerDataUPgrade>) {
    using nrbf::Prop;
    using R = PlayerDataUPgrade;
    static const auto s = nrbf::MakeSchema<R>("PlayerDataUPgrade", Prop("UpgradePoints", &R::UpgradePoints),
                                              Prop("UpgradePoints2", &R::UpgradePoints2), Prop("UpgradePoints3", &R::UpgradePoints3),
                                              Prop("UpgradePoints4", &R::UpgradePoints4));
    return s;
}

class SaveUpgradeData : public tables::StaticRecordStore<PlayerDataUPgrade> {
public:
    static constexpr const char* kFile = "DataUpgrade{0}.dat";
    // The first use in a run draws the four levels, in field order.
    explicit SaveUpgradeData(Game& game);

    std::int32_t UpgradePoints = 0;
    std::int32_t UpgradePoints2 = 0;
    std::int32_t UpgradePoints3 = 0;
    std::int32_t UpgradePoints4 = 0;

    void Load();
    void Save();
    void DeleteData() { DeleteFile(); }

private:
    void Draw();
};
