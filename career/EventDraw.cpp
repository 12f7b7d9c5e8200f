// EventDraw: the day's draw of events.
#include "career/EventDraw.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <vector>

#include "career/EventData.h"
#include "career/EventManager.h"
#include "core/AudienceTables.h"
#include "platform/Game.h"

namespace event_draw {

bool LoadFans(Game& game) {
    try {
        game.Get<FansDatabase>().LoadData();
        return true;
    } catch (const std::exception& e) {
        game.Logger().Error(std::string("Error loading fans data: ") + e.what());
        return false;
    }
}

void AddNewEvent(Game& game) {
    using Kind = EventManager::Kind;
    constexpr std::size_t kKinds = EventManager::kKinds;
    // Without a fan count nothing can be drawn; yesterday's offers stay as they are.
    if (!LoadFans(game)) return;
    // A negative count can only come from a damaged table; it is taken as none.
    const std::int64_t fans = std::max<std::int64_t>(0, game.Get<FansDatabase>().FansAmount);
    std::array<int, kKinds> draws{};
    for (auto& r : draws) r = game.Random().Range(1, 101);
    const auto& s = game.Get<EventManager::Statics>();
    // Today's offers replace yesterday's in one write, so the table is never gone between.
    std::vector<EventData> offers;
    for (std::size_t k = 0; k < kKinds; ++k) {
        const Kind& kind = EventManager::kKindTable[k];
        if (!EventManager::Offered(kind, fans, draws[k])) continue;
        const Text name = s.NameEvent[k];
        const Text desc = s.DescText[static_cast<std::size_t>(kind.effect)];
        offers.push_back(EventManager::MakeEvent(game, name, desc, kind.energy, kind.moneyKind, kind.moneySatus, kind.icon));
    }
    auto& db = game.Get<EventDatabase>();
    EventDatabase::Shuffle(offers, EventDatabase::DrawSeed(game));
    db.eventsList = offers;
    db.Save(Array<EventData>(std::move(offers)));
}

}  // namespace event_draw
