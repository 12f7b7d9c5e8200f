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
