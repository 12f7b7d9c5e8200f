// MusicSwitch: the music preference, and the run's player following it.
#include "shell/MusicSwitch.h"

#include "platform/Game.h"
#include "shell/BackgroundMusic.h"

namespace music {

bool IsOn(Game& game) { return game.Prefs().GetInt("Music", 1) != 0; }

void SetOn(Game& game, bool on) {
    if (on) BackgroundMusic::SwitchOn(game, BackgroundMusic::Source(game));
    else BackgroundMusic::SwitchOff(game, BackgroundMusic::Source(game));
}

}  // namespace music
