// EventDraw: the day's draw of the random one-day events, for the day's offers step; the events
// list and its badge (EventManager) show what it drew.
#pragma once

class Game;

namespace event_draw {

// Clears yesterday's offers and draws today's: one draw 1..100 per kind, all before any test,
// then the kinds that pass their fan and chance tests, in random order. Without a fan count
// nothing is drawn and yesterday's offers stay.
void AddNewEvent(Game& game);
// Reads the fan counts; false (with an error line) when the table cannot be read.
bool LoadFans(Game& game);

}  // namespace event_draw
