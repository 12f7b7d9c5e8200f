// MenuManager: the main menu's save slots.
#include "shell/MenuManager.h"

#include "core/Localization.h"
#include "core/PlayerProfileDB.h"
#include "core/Theme.h"
#include "platform/Game.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"

void MenuManager::Start() {
    game().Prefs().SetInt("save", 1);
    LoadSaves();
}

void MenuManager::LoadSaves() {
    auto& profile = game().Get<PlayerProfileDB>();
    for (int slot = 1; slot <= kSlots; ++slot) {
        game().Prefs().SetInt("save", slot);
        ui::Text* name = slotNames[static_cast<std::size_t>(slot - 1)];
        ui::Text* line = slotLines[static_cast<std::size_t>(slot - 1)];
        try {
            profile.Load();
            profile.CheckFileStatus();
        } catch (const std::exception& e) {
            // One damaged slot must not hide the others: it says so and the loop goes on.
            game().Logger().Error("Slot " + std::to_string(slot) + ": " + e.what());
            if (name) name->SetText(LocalizationCont::UpdateTextStatic(game(), "SlotDamaged", "Damaged save").ToString());
            if (line) line->SetColor(theme::kWarning);
            continue;
        }
        if (profile.FileStatus == 1) {
            if (name) name->SetText(profile.Name.ToString());
            if (line) {
                line->SetText(LocalizationCont::UpdateTextStatic(game(), "Continue", "Continue").ToString());
                line->SetColor(theme::kTextSecondary);
            }
        } else {
            if (name) name->SetText(LocalizationCont::UpdateTextStatic(game(), "EmptySlot", "Empty").ToString());
            if (line) {
                line->SetText(LocalizationCont::UpdateTextStatic(game(), "NewGame", "New game").ToString());
                line->SetColor(theme::kAccent);
            }
        }
    }
}

void MenuManager::StartGame(int slot) {
    game().Prefs().SetInt("save", slot);
    auto& profile = game().Get<PlayerProfileDB>();
    profile.Load();
    profile.CheckFileStatus();
    if (profile.FileStatus == -1) StartNewGame();
    else ui().LoadScene(scenes::kPhone);
}

void MenuManager::StartNewGame() {
    // Until the new-game screen exists, a new artist starts with the default profile.
    auto& profile = game().Get<PlayerProfileDB>();
    profile.Save();
    profile.Date = DateTime(profile.Year, 1, 1);
    profile.Save();
    game().Prefs().Save();
    ui().LoadScene(scenes::kPhone);
}

#include <filesystem>

#include "shell/StoreRegistry.h"

void MenuManager::ClearAllDataFiles(Game& game) {
    for (const auto& store : AllStores()) {
        if (!store.clear) continue;
        // One store that cannot clear must not keep the others from it.
        try {
            store.clear(game);
        } catch (const std::exception& e) {
            game.Logger().Error(std::string("Cannot clear ") + store.fileFormat + ": " + e.what());
        }
    }
    const std::string slot = std::to_string(game.Slot());
    game.Prefs().DeleteKey("SpotifyColor" + slot);
    const std::string suffix = slot + ".dat";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataDir(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::error_code rm;
        if (std::filesystem::remove(entry.path(), rm) && !rm) game.Logger().Info("Deleted file: " + name);
        else game.Logger().Error("Cannot delete " + name + ": " + rm.message());
    }
}

void MenuManager::ClearAllData(ui::Ui& ui) {
    ClearAllDataFiles(ui.game());
    ui.game().Logger().Info("All data of slot " + std::to_string(ui.game().Slot()) + " cleared");
    ui.LoadScene(scenes::kMenu);
}
