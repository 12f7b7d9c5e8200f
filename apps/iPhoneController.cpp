// iPhoneController: the phone's panel switches.
#include "apps/iPhoneController.h"

#include <exception>

#include "core/PlayerProfileDB.h"
#include "core/ScenesController.h"
#include "platform/Game.h"
#include "platform/Log.h"

// Swaps two phone panels by their active flags, leaving alone a node already in the wanted state;
// if either pointer is null, both stay as they are. Enabling the phone reloads the profile, and a
// failed read is logged, not thrown.
void iPhoneController::Switch(ui::Node* from, ui::Node* to) {
    if (!from || !to) {
        game().Logger().Warning("Необходимо назначить объекты для отключения и включения.");
        return;
    }
    if (from->ActiveSelf()) from->SetActive(false);
    if (!to->ActiveSelf()) to->SetActive(true);
}

void iPhoneController::OnEnable() {
    try {
        game().Get<PlayerProfileDB>().Load();
    } catch (const std::exception& e) {
        game().Logger().Error(std::string("The profile cannot be read: ") + e.what());
    }
}

void iPhoneController::OnDisable() { ScenesController::OnOffPhoneScenes(game()); }
