// SlotWipe: the slot wipe the shell installed.
#include "core/SlotWipe.h"

#include "platform/Game.h"
#include "platform/ui/Ui.h"

void WipeSlot(ui::Ui& ui) {
    const auto& w = ui.game().Get<SlotWipe>();
    if (!w.wipe) {
        ui.game().Logger().Warning("No slot wipe is installed in this run; nothing was wiped");
        return;
    }
    w.wipe(ui);
}
