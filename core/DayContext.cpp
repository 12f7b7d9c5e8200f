// DayContext: one day's context.
#include "core/DayContext.h"

#include "core/Wallet.h"
#include "platform/Game.h"

// Holds references only, so the caller's values must outlive the returned context.
DayContext DayContext::For(Game& game, DateTime today, DayValues& values) { return DayContext{game, today, game.Get<Wallet>(), values}; }
