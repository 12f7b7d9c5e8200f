// MenuManager: the main menu's save slots — which hold a game, starting one, and a new
// game on an empty slot.
#pragma once

#include <array>

#include "platform/ui/Widgets.h"

class Game;
namespace ui {
class Ui;
}

class MenuManager : public ui::Component {
public:
    static constexpr int kSlots = 9;
    // Per slot: the stage name text, and the line under it.
    std::array<ui::Text*, kSlots> slotNames{};
    std::array<ui::Text*, kSlots> slotLines{};

    // Wipes every table of the current slot and goes back to the menu.
    static void ClearAllData(ui::Ui& ui);
    static void ClearAllDataFiles(Game& game);

    void LoadSaves();
    void StartGame(int slot);
    void StartNewGame();

protected:
    void Start() override;
};
