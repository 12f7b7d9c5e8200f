// SaveProblem: what the player sees when a step of the game could not be saved (a full disk,
// a folder that cannot be written, a table that could not be kept aside). Nothing of that
// step reached the slot, so the game goes back to the menu, where continuing reads the slot
// as it was before the step, and a card over everything says so until it is closed.
#pragma once

#include <string>

namespace ui {
class Ui;
class Node;
}  // namespace ui

namespace save_problem {

// Tells the run's Ui to report failed saves this way.
void Install(ui::Ui& ui);
// Shows the card (and leaves the career for the menu when one is open).
void Show(ui::Ui& ui, const std::string& why);
// The card while it shows; null otherwise.
ui::Node* Card(ui::Ui& ui);

}  // namespace save_problem
