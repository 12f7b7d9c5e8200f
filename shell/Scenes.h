// Scenes: the scenes of the game by number and what the whole run shares across them.
#pragma once

#include "core/Panels.h"

namespace ui {
class Ui;
class Node;
}

namespace scenes {

// The phone scene's services that every scene of its own shares (localisation, letterbox).
void SharedSceneServices(ui::Node& root);

// Registers every scene and loads the first: the menu, or a slot's phone scene.
void StartGame(ui::Ui& ui, int startSlot);
// Fits the canvas to the screen's shape (the chosen ratio and the bars).
void FitScreen(ui::Ui& ui);
// What the run saves when the program quits.
void OnQuit(ui::Ui& ui);

}  // namespace scenes
