// AvatarData: which stored photo is the avatar of which app page ("AvatarData{0}.dat"), and its store.
#pragma once

#include <optional>

#include "core/Tables.h"
#include "platform/nrbf/Schema.h"

struct AvatarData {
    Text NameAvatar;      // the page's key: "Spotify", "Apple", "Insta", ...
    Text AvatarNamePath;  // the photo's name, without ".jpg"

    AvatarData() = default;
    AvatarData(Text nameAvatar, Text avatarNamePath) : NameAvatar(std::move(nameAvatar)), AvatarNamePath(std::move(avatarNamePath)) {}
    friend bool operator==(const AvatarData&, const AvatarData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<AvatarData>) {
    using nrbf::Field;
    using R = AvatarData;
    static const auto s = nrbf::MakeSchema<R>("AvatarData", Field("NameAvatar", &R::NameAvatar), Field("AvatarNamePath", &R::AvatarNamePath));
    return s;
}

// At most one entry per key.
class AvatarDatabase : public tables::ArrayStore<AvatarData> {
public:
    static constexpr const char* kFile = "AvatarData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{"Avatar data file not found.", "Error loading Avatar data: ", "Error saving Avatar data: ",
                                               "All Avatars cleared from the database.", "Error clearing Avatars from the database: "};

    explicit AvatarDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    // Writes the whole table; true when it was written.
    bool Save(const Array<AvatarData>& avatars);
    // Deletes the table (the photos stay in their folder).
    void ClearAll();
    // Makes `name` the key's avatar, in place of any earlier one.
    void AddAvatar(const Text& key, const Text& name);
    // Takes the entry out of `avatars` and saves what is left.
    void RemoveAvatar(const AvatarData& entry, Array<AvatarData>& avatars);
    // The photo name of the key's avatar (the first entry for the key), if it has one.
    std::optional<Text> AvatarOf(const Text& key);
};

