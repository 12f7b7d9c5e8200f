// Steps: what the screens tool does to the model, as a player would — finding the node a step
// names, pressing it where it shows, typing into a field — and the display it runs on.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Ui.h"

namespace screens {

// Without a display setting of its own the tool draws offscreen: it needs no display.
void DefaultToOffscreen();

// The node a step names: a path from the scene root (or the persistent root); otherwise its
// first part names one node anywhere (the one shown, when several share the name) and the rest
// is a path below that node. nullptr, with the reason in `error`, when there is none or the
// name is ambiguous.
ui::Node* FindNode(const ui::Ui& ui, std::string_view step, std::string& error);

// Presses the node at its centre through hit testing; refused (false, with the reason) when the
// node is missing, hidden or covered there by another node, so a press never lands elsewhere.
bool Press(ui::Ui& ui, std::string_view step, std::string& error);

// "PATH=TEXT": presses the input field, types the text in place of its contents and leaves it.
bool TypeInto(ui::Ui& ui, std::string_view step, std::string& error);

// "PATH@NOTCHES": turns the mouse wheel over the node's centre (negative notches scroll a list
// down); refused when the node is missing or hidden, or the notches are no number.
bool Wheel(ui::Ui& ui, std::string_view step, std::string& error);

}  // namespace screens
