// EventManager: the random one-day events offered to the artist — the daily draw of the
// offers by fan count, their money amounts, and the badge counting them. The list, the
// detail view and the acceptance belong to the same component.
#pragma once

#include "career/EventData.h"
#include <array>
#include <functional>
#include <optional>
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
        std::array<ui::Node*, 2> sceneStatic{};  // the list and the detail panels
        Statics();
    };

    ui::Text* AmountEventsText = nullptr;  // set on the badge's object
    // The list's: the row parent and the row template.
    ui::Node* contentContainer = nullptr;
    std::function<ui::Node&(ui::Node& parent)> rowTemplate;
    std::array<ui::Node*, 2> scene{};
    // The detail's: name, description, effect line, and the five icons.
    std::array<ui::Text*, 3> Text_{};
    std::array<ui::Node*, 5> Image{};
    std::int32_t status = 0;  // 1 after an acceptance went through, 0 after one was refused

    // The list rows' texts and colour, as a row shows an offer.
    struct RowLook {
        std::string name;
        std::string effect;
        std::optional<ui::Color> effectColor;  // green for earnings, red for payments
    };
    static RowLook RowOf(Game& game, const EventData& e);
    // The detail view's effect line.
    static std::string CalculateDesc2(const ::Text& desc, std::int32_t energy, std::int32_t money, std::int32_t mStatus);
    // The long description of the kind shown under that name; empty when none has it.
    static ::Text CalCulateDesc(Game& game, const ::Text& eventName);
    void PopulateSongList();
    void LoadEvent();
    // A row pressed: the kind of the shown name is selected and its detail opens.
    static void SaveNameEvent(Game& game, const std::string& shownName);
    void OkButton();
    void OkEvent(std::int32_t energy, std::int32_t money, float hype, float rep, std::int32_t mStatus, int rStatus);
    static void SceneManager(Game& game, int i);
    static void LocalizeTexts(Game& game);

    // The list panel and the detail panel, each with its own EventManager.
    static EventManager& BuildList(ui::Node& panel, ui::Node& detailPanel);
    static EventManager& BuildDetail(ui::Node& panel, ui::Node& listPanel);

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
    void Awake() override;
    void OnDestroy() override;
};
