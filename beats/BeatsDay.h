// BeatsDay: the marketplace's part of the day. Beats on sale play, sell licences and may draw
// a client who asks for the exclusive licence; then custom orders arrive, old conversations
// leave the inbox and the unread counter is refreshed.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

class Game;
class MoneyManager;
class TimeManager;

namespace beats {

// What the beats earned today.
struct BeatsDayResult {
    std::int64_t income = 0;  // licences and plays, paid into the wallet
    std::int64_t plays = 0;   // all beats' plays
};

// The beat step for `today` with the hype and reputation loaded at the start of the day:
// sells, pays `wallet` (when set), saves the beats and turns the plays into followers.
// Nothing happens without beats.
BeatsDayResult SellBeats(Game& game, DateTime today, float hype, float rep, MoneyManager* wallet);
// Every conversation whose expiry day has come leaves the inbox, with every other
// conversation of the same client.
void ExpireMessages(Game& game, DateTime today);

// The day's beat step: SellBeats for the engine's date and wallet; the income becomes the
// day's beat income (the ledger's marketplace figure).
void BeatsDay(TimeManager& engine, float hype, float rep);
// The day's marketplace step: custom orders, expiry, the unread counter of the engine's
// marketplace (when it has one).
void MarketplaceDay(TimeManager& engine);

}  // namespace beats
