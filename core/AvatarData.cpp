// AvatarData: the avatar table of the slot and its editors.
#include "core/AvatarData.h"

#include <algorithm>

bool AvatarDatabase::Save(const Array<AvatarData>& avatars) {
    if (!ArrayStore::Save(avatars)) return false;
    game_.Logger().Info("Avatar data saved successfully at " + GetFilePath().string() + ".");
    return true;
}

void AvatarDatabase::ClearAll() {
    const auto path = GetFilePath();
    if (!tables::TableExists(game_, path)) {
        game_.Logger().Warning("Database file not found.");
        return;
    }
    try {
        tables::RemoveTable(game_, path);
        game_.Logger().Info("All Avatars cleared from the database at " + path.string() + ".");
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string(kTexts.clearError) + e.what());
    }
}

void AvatarDatabase::RemoveAvatar(const AvatarData& entry, Array<AvatarData>& avatars) {
    if (avatars.IsNull()) return;
    auto& v = avatars.Vec();
    const AvatarData gone = entry;  // `entry` may be one of the elements erased below
    v.erase(std::remove(v.begin(), v.end(), gone), v.end());
    Save(avatars);
}

void AvatarDatabase::AddAvatar(const Text& key, const Text& name) {
    auto hasKey = [&](const AvatarData& a) { return a.NameAvatar == key; };
    Array<AvatarData> avatars = Load();
    if (avatars.IsNull()) avatars = Array<AvatarData>(std::vector<AvatarData>{});
    if (std::any_of(avatars.begin(), avatars.end(), hasKey)) {
        // Every entry of the key goes, so an edited table with two of them heals here.
        while (true) {
            auto it = std::find_if(avatars.begin(), avatars.end(), hasKey);
            if (it == avatars.end()) break;
            RemoveAvatar(*it, avatars);
        }
        avatars = Load();
        if (avatars.IsNull()) avatars = Array<AvatarData>(std::vector<AvatarData>{});
        // The save above may have failed; what the table still holds of the key is dropped here.
        auto& v = avatars.Vec();
        v.erase(std::remove_if(v.begin(), v.end(), hasKey), v.end());
    }
    avatars.Vec().emplace_back(key, name);
    game_.Logger().Info("Name: " + name.ToString());
    Save(avatars);
}

std::optional<Text> AvatarDatabase::AvatarOf(const Text& key) {
    const Array<AvatarData> avatars = Load();
    if (avatars.IsNull()) return std::nullopt;
    for (const auto& a : avatars)
        if (a.NameAvatar == key) return a.AvatarNamePath;
    return std::nullopt;
}
