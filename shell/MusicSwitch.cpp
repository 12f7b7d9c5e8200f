// MusicSwitch: the music preference.
#include "shell/MusicSwitch.h"

#include "platform/Game.h"

namespace music {

bool IsOn(Game& game) { return game.Prefs().GetInt("Music", 1) != 0; }

void SetOn(Game& game, bool on) { game.Prefs().SetInt("Music", on ? 1 : 0); }

}  // namespace music
