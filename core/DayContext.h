// DayContext: what one simulated day hands its steps — the run, today's date, the wallet and
// the values the steps pass on to the ledger, the statement and the fans. The day engine makes
// one for each day; a step works through it and reaches nothing else of the engine, so what a
// step books in the ledger is what it charged to the wallet.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

class Game;
class Wallet;

// The values one day carries from step to step; all 0 at its start.
struct DayValues {
    std::int64_t jobPay = 0;
    std::int64_t merchIncome = 0;
    std::int64_t vehicleCost = 0;
    std::int64_t streamIncome = 0;
    std::int64_t revenue0 = 0;
    std::int64_t allStreams = 0;
    std::int64_t streams0 = 0;
    std::int64_t videoIncome = 0;
    std::int64_t tourIncome = 0;
    bool concert = false;
    std::int64_t beatIncome = 0;
};

struct DayContext {
    Game& game;
    DateTime today;  // the day being played (moved on by the engine's date step)
    Wallet& wallet;
    DayValues& values;

    // A day of the run on `today`, with the run's wallet.
    static DayContext For(Game& game, DateTime today, DayValues& values);
};
