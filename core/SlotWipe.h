// SlotWipe: wiping the current save slot — every table, the slot's preferences, then the
// menu. Only the shell knows every store, so it installs the wipe for the run; the features
// below it ask for one through here.
#pragma once

#include <functional>

namespace ui {
class Ui;
}

struct SlotWipe {
    std::function<void(ui::Ui&)> wipe;
};

// Wipes the slot as the shell installed it; a warning, and nothing wiped, without one.
void WipeSlot(ui::Ui& ui);
