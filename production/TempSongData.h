// TempSongData: the title, genre and theme that the step-by-step creators carry from their
// first step to the later ones (and across scene loads), kept as the Base64 text of its
// save-format bytes in the hand-over key hand_over::kSerializedTempSongData. TempMoneyData:
// the chosen price texts of the production step, kept in memory only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

class Game;

struct TempSongData {
    Text songName;
    Text genre;
    Text theme;

    // The Base64 text of the record's bytes.
    std::string ToBase64() const;
    // The record a preference value holds; nullopt (with the reason in `why`) for text that is
    // not Base64 or bytes that are not a TempSongData record.
    static std::optional<TempSongData> FromBase64(std::string_view text, std::string* why = nullptr);

    // Stores the record under the key and writes the preferences to disk at once.
    void SerializeAndSave(Game& game) const;
    // Copies the carried record's members into this one. Nothing carried: nothing changes and
    // false. A damaged value is taken as nothing carried, with a warning in the log.
    bool DeserializeAndLoad(Game& game);

    friend bool operator==(const TempSongData&, const TempSongData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<TempSongData>) {
    using nrbf::Field;
    using R = TempSongData;
    static const auto s = nrbf::MakeSchema<R>("TempSongData", Field("songName", &R::songName), Field("genre", &R::genre),
                                              Field("theme", &R::theme));
    return s;
}

struct TempMoneyData {
    std::string lyricsAmount;
    std::string producerAmount;
    std::string studioAmount;
};
