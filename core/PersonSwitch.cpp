// PersonSwitch: the figure switch the shell installed.
#include "core/PersonSwitch.h"

#include "platform/Game.h"

void OnOffPersonSt(Game& game, int mode) {
    // Without a phone scene there is no figure to show or hide.
    const auto& s = game.Get<PersonSwitch>();
    if (s.onOff) s.onOff(game, mode);
}
