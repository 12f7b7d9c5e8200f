// Today: the game's current date, one value for the whole run. The day engine sets it from
// the slot's profile when the phone scene starts and moves it on with each day; every screen
// and rule that needs today's date reads it here.
#pragma once

#include "platform/DateTime.h"

class Game;

struct GameDate {
    DateTime current;
    int slot = 0;  // the slot `current` belongs to; 0 before anything set it
};

// Today's date in the game. Before the day engine has set it for the current slot (a scene
// of its own opened first), the date the slot's profile holds.
DateTime Today(Game& game);
void SetToday(Game& game, DateTime date);
