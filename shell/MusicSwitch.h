// MusicSwitch: whether the background music plays — the preference "Music" (1 on, 0 off,
// on when unset), read by the music player and flipped by the switches that show it.
#pragma once

class Game;

namespace music {

bool IsOn(Game& game);
void SetOn(Game& game, bool on);

}  // namespace music
