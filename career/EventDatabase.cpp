// EventDatabase: the shuffle and the removal of the day's offered events.
#include "career/EventData.h"

#include <limits>
#include <random>

#include "platform/Format.h"

// Writes the offers back in their new order; eventsList keeps the same order after the save.
void EventDatabase::ShuffleEvents() {
    eventsList.clear();
    const auto table = Load();
    eventsList.assign(table.begin(), table.end());
    Shuffle(eventsList, DrawSeed(game_));
    Save(Array<EventData>(eventsList));
}

// The upper bound keeps the draw a non-negative 32-bit int, so the cast to unsigned changes no
// value.
std::uint32_t EventDatabase::DrawSeed(Game& game) {
    return static_cast<std::uint32_t>(game.Random().Range(0, std::numeric_limits<std::int32_t>::max()));
}

// Walks from the end: each pass swaps a random entry from 0..n-1 into the last open place, then
// closes that place. Three offers take two swaps; a list of none or one stays as it is.
void EventDatabase::Shuffle(std::vector<EventData>& events, std::uint32_t seed) {
    std::mt19937 generator{seed};
    for (std::size_t n = events.size(); n > 1;) {
        const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
        --n;
        std::swap(events[k], events[n]);
    }
}

void EventDatabase::RemoveEventByName(std::int32_t nameIndex) {
    std::vector<EventData> kept;
    try {
        // Read here rather than through the load, so a damaged table is not saved over as empty.
        auto table = tables::ReadTable(game_, GetFilePath(),
                                       [](std::span<const std::uint8_t> b) { return nrbf::DecodeArray<EventData>(b); });
        // With no table, kept stays empty and an empty table is still written.
        if (table)
            for (auto& e : table->Vec())
                if (e.NameIndex != nameIndex) kept.push_back(e);
    } catch (const std::exception& e) {
        game_.Logger().Error(std::string(kTexts.loadError) + e.what());
        return;
    }
    Save(Array<EventData>(std::move(kept)));
    game_.Logger().Info(Fmt("Event with name '{0}' removed successfully.", std::to_string(nameIndex)));
}
