// EventManager: the random one-day events offered to the artist — the daily draw of the
// offers by fan count, their money amounts, and the badge counting them. The list, the
// detail view and the acceptance belong to the same component.
#pragma once

#include "career/EventData.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;

class EventManager : public ui::Component {
public:
    static constexpr int kKinds = 17;

    // One kind of event: its texts, when it is offered, and what it stores.
    struct Kind {
        const char* nameKey;  // nullptr: the name is not localised
        const char* name;
        const char* descKey;
        const char* desc;
        std::int64_t fansAbove;  // offered only above this many fans; -1 for any count
        int chance;              // offered when its draw 1..100 is at most this
        std::int32_t energy;
        std::int32_t effect;     // index into DescText
        std::int32_t moneyKind;  // the amount rule of GenerateIncome; -1 without money
        std::int32_t moneySatus;
        std::int32_t icon;
    };
    static const std::array<Kind, kKinds> kKindTable;

    // What every instance shares: the texts of the kinds and the registered badge.
    struct Statics {
        ui::Text* EventTxt = nullptr;
        std::array<Text, kKinds> NameEvent;
        std::array<Text, 4> DescText;
        std::array<Text, kKinds> Description;
        std::int32_t nameIndex = 0;
        Statics();
    };

    ui::Text* AmountEventsText = nullptr;  // set on the badge's object

    // The day's draw (EventDraw.h): yesterday's offers cleared and today's drawn.
    static void AddNewEvent(Game& game);
    // Appends one offer; i is the money kind (-1 none), m the money direction, im the icon.
    static void AddEvent(Game& game, const Text& nameEvent, const Text& desc, std::int32_t EnergyCost, std::int32_t i,
                         std::int32_t m, std::int32_t im);
    // The offer AddEvent appends, drawn the same way.
    static EventData MakeEvent(Game& game, const Text& nameEvent, const Text& desc, std::int32_t EnergyCost, std::int32_t i,
                               std::int32_t m, std::int32_t im);
    // The money amount of kind i from the fan count, rounded to tens or hundreds; 0 for other kinds.
    static std::int32_t GenerateIncome(Game& game, std::int32_t i);
    // "EVENTS (n)" on the registered badge; returns the text.
    static std::string UpdateEventsText(Game& game);

    // The rounding of an amount: above 1,000 up to hundreds, from 101 up to tens, else as it is.
    static std::int32_t RoundAmount(std::int32_t a);
    // Whether a kind is offered for a fan count and its draw.
    static bool Offered(const Kind& kind, std::int64_t fans, int draw);

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
