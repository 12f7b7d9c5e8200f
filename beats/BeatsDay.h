// BeatsDay: the marketplace's part of the day. Beats on sale play, sell licences and may draw
// a client who asks for the exclusive licence; then custom orders arrive, old conversations
// leave the inbox and the unread counter is refreshed.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

class Game;
class Wallet;
struct DayContext;

namespace beats {

// What the beats earned today.
struct BeatsDayResult {
    std::int64_t income = 0;  // licences and plays, paid into the wallet
    std::int64_t plays = 0;   // all beats' plays
};

// The beat step for `today` with the hype and reputation loaded at the start of the day:
// sells, pays into `wallet`, saves the beats and turns the plays into followers.
// Nothing happens without beats.
BeatsDayResult SellBeats(Game& game, DateTime today, float hype, float rep, Wallet& wallet);
// Every conversation whose expiry day has come leaves the inbox, with every other
// conversation of the same client.
void ExpireMessages(Game& game, DateTime today);

// The day's beat step: SellBeats for the day's date and wallet; the income becomes the
// day's beat income (the ledger's marketplace figure).
void BeatsDay(const DayContext& day, float hype, float rep);
// The day's marketplace step: custom orders and expiry (the engine then refreshes the unread
// counter of the marketplace on screen).
void MarketplaceDay(const DayContext& day);

}  // namespace beats
