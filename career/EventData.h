// EventData: one of the day's offered events ("EventData{0}.dat"), and its store.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Tables.h"
#include "platform/nrbf/Schema.h"

struct EventData {
    std::int32_t NameIndex = 0;    // the kind, 0..16
    std::int32_t DescIndex = 0;    // the short effect text shown in the list, 0..3
    std::int32_t EnergyCost = 0;
    std::int32_t MoneyAmount = 0;  // earned or paid on acceptance; 0 without money
    std::int32_t MoneySatus = -1;  // -1 no money, 0 the player pays, 1 the player earns
    std::int32_t ImageStatus = 0;  // icon 0..4

    EventData() = default;
    EventData(std::int32_t nameIndex, std::int32_t descIndex, std::int32_t energyCost, std::int32_t moneyAmount,
              std::int32_t moneySatus, std::int32_t imageStatus)
        : NameIndex(nameIndex), DescIndex(descIndex), EnergyCost(energyCost), MoneyAmount(moneyAmount), MoneySatus(moneySatus),
          ImageStatus(imageStatus) {}

    friend bool operator==(const EventData&, const EventData&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<EventData>) {
    using nrbf::Field;
    using R = EventData;
    static const auto s = nrbf::MakeSchema<R>("EventData", Field("NameIndex", &R::NameIndex), Field("DescIndex", &R::DescIndex),
                                              Field("EnergyCost", &R::EnergyCost), Field("MoneyAmount", &R::MoneyAmount),
                                              Field("MoneySatus", &R::MoneySatus), Field("ImageStatus", &R::ImageStatus));
    return s;
}

class EventDatabase : public tables::ArrayStore<EventData> {
public:
    static constexpr const char* kFile = "EventData{0}.dat";
    static constexpr tables::ArrayTexts kTexts{"Event data file not found.", "Error loading Event data: ", "Error saving Event data: ",
                                               "All Events cleared from the database.", "Error clearing Events from the database: "};

    explicit EventDatabase(Game& game) : ArrayStore(game, kFile, kTexts) {}

    using ArrayStore::GetFilePath;
    using ArrayStore::Load;
    // True when the table was written.
    bool Save(const Array<EventData>& events) { return ArrayStore::Save(events); }
    // Deletes the table: yesterday's offers are gone.
    void ClearEvents() { Clear(); }
    // Puts the offers in a random order: one draw of the run's source seeds a generator of
    // the shuffle's own, so a career replays from its seed and the other draws keep their order.
    void ShuffleEvents();
    // The shuffle itself, by the generator seeded with `seed`.
    static void Shuffle(std::vector<EventData>& events, std::uint32_t seed);
    // The seed the shuffle draws from the run's source.
    static std::uint32_t DrawSeed(Game& game);
    // Rewrites the table without every event of that kind (also when none matched). An
    // unreadable table is left as it is.
    void RemoveEventByName(std::int32_t nameIndex);

    // The shuffle's working list.
    std::vector<EventData> eventsList;
};
