// Today: the game's current date.
#include "core/Today.h"

#include <exception>
#include <string>

#include "core/PlayerProfileDB.h"
#include "platform/Game.h"

// Uses the stored date only while its slot matches the game's; otherwise it loads the profile on
// every call and leaves GameDate unchanged, until SetToday records date and slot together.
DateTime Today(Game& game) {
    auto& d = game.Get<GameDate>();
    if (d.slot != game.Slot()) {
        auto& profile = game.Get<PlayerProfileDB>();
        try {
            profile.Load();
        } catch (const std::exception& e) {
            game.Logger().Error(std::string("The profile cannot be read: ") + e.what());
        }
        // Also reached after a failed load, which is only logged.
        return profile.Date;
    }
    return d.current;
}

void SetToday(Game& game, DateTime date) {
    auto& d = game.Get<GameDate>();
    d.current = date;
    d.slot = game.Slot();
}
