// TempSongData: the carried record and its preference.
#include "production/TempSongData.h"

#include <exception>

#include "core/HandOver.h"
#include "platform/Base64.h"
#include "platform/Game.h"

// The exact inverse of FromBase64: schema bytes first, Base64 over them, so both must use the same
// schema.
std::string TempSongData::ToBase64() const { return Base64Encode(nrbf::EncodeRecord(*this)); }

std::optional<TempSongData> TempSongData::FromBase64(std::string_view text, std::string* why) {
    const auto bytes = Base64Decode(text);
    if (!bytes) {
        if (why) *why = "not Base64 text";
        return std::nullopt;
    }
    // The decoder reports bad bytes by throwing; catching here turns that into nullopt, so callers
    // need only test the result.
    try {
        return nrbf::DecodeRecord<TempSongData>(*bytes);
    } catch (const std::exception& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
}

void TempSongData::SerializeAndSave(Game& game) const {
    auto& prefs = game.Prefs();
    hand_over::kSerializedTempSongData.Write(prefs, ToBase64());
    prefs.Save();
}

bool TempSongData::DeserializeAndLoad(Game& game) {
    const std::string stored = hand_over::kSerializedTempSongData.Read(game.Prefs());
    // An empty value means nothing was carried and stays silent; only text that fails to decode is
    // worth a warning.
    if (stored.empty()) return false;
    std::string why;
    const auto record = FromBase64(stored, &why);
    if (!record) {
        game.Logger().Warning(std::string(hand_over::kSerializedTempSongData.name) + " does not hold a song record (" + why +
                              "); nothing is carried");
        return false;
    }
    // Members change only once the whole record has decoded, so a failed load leaves this one
    // untouched.
    songName = record->songName;
    genre = record->genre;
    theme = record->theme;
    return true;
}
