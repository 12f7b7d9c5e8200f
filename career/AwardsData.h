// AwardsData: one sales certification of a song or an album ("AwardsData{0}.dat"), its store,
// and the rules that turn sales into a certification and a notice.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Tables.h"
#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct AwardsData {
    Text SongName;                 // with Type, the key
    Text Feats;                    // a song's featured artists when certified; "" for an album
    Array<std::int32_t> Award;     // [0] gold 1, [1] platinum 0..9, [2] diamond 0/1
    Text Collaborate;              // copied when certified
    std::int32_t Type = 0;         // 0 song, 1 album

    AwardsData() = default;
    AwardsData(Text songName, Text feats, Array<std::int32_t> award, Text collaborate, std::int32_t type)
        : SongName(std::move(songName)), Feats(std::move(feats)), Award(std::move(award)), Collaborate(std::move(collaborate)), Type(type) {}
    friend bool operator==(const AwardsData&, const AwardsData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<AwardsData>) {
    using nrbf::Prop;
    using R = AwardsData;
    static const auto s = nrbf::MakeSchema<R>("AwardsData", Prop("SongName", &R::SongName), Prop("Feats", &R::Feats),
                                              Prop("Award", &R::Award), Prop("Collaborate", &R::Collaborate), Prop("Type", &R::Type));
    return s;
}

class AwardsDB : public tables::ArrayStore<AwardsData> {
public:
    static constexpr const char* kFile = "AwardsData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{"AwardsData file not found.", "Error loading AwardsData: ", "Error saving AwardsData: ",
                                               "AwardsData cleared from the database.", "Error clearing AwardsData from the database: "};
    explicit AwardsDB(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // As Load, but nullopt (logged as Load logs it) when the table is there and cannot be read:
    // nothing may then be added to it or written over it.
    std::optional<Array<AwardsData>> Read();
    void ClearData() { Clear(); }
};

namespace certs {

constexpr std::int64_t kEntry = 500000;  // sales above this are certified

// What a certification shows: "GOLD", "3x PLATINUM", "DIAMOND".
enum class Level { None, Gold, Platinum, Diamond };

// A first certification at these sales: the award and the notice after the name
// (" - GOLD", " - 3x PLATINUM", " - DIAMOND"). Exactly 1,000,000 is gold.
struct New {
    std::array<std::int32_t, 3> award{};
    std::string notice;
};
New NewCertification(std::int64_t sales);
// A record that sold on: its award moves to the sales, and the notice of a higher platinum
// count ("" when none is due; diamond comes without one).
std::string Upgrade(std::array<std::int32_t, 3>& award, std::int64_t sales);

}  // namespace certs
