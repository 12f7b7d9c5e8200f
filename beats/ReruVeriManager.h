// ReruVeriManager: the beat-marketplace app. Here so far: what the day uses of it — the
// daily custom orders, their opening messages, and the unread counter.
#pragma once

#include <cstdint>

#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/ui/Widgets.h"

class Game;

class ReruVeriManager : public ui::Component {
public:
    ui::Text* CounterOrders = nullptr;  // the number of unread conversations

    // Custom orders of the day: with a marketplace audience (followers plus 1 % of all fans)
    // of 26 or more, a chance set by that audience of one to three new orders in the inbox.
    static void GenerateOrder(Game& game, DateTime date);
    // An opening message of a custom order for that budget (one draw of six forms).
    static Text TextOrderBase(Game& game, std::int32_t budget);
    // The app text of entry k (22 to 29: the order openings), in the loaded language.
    static Text OrderText(Game& game, int k);
    // The conversations not yet read.
    static std::int32_t CountUnread(Game& game);
    // Writes the unread count into CounterOrders (when set) and returns it.
    std::int32_t CalculateOrders();

    // The marker that tells a custom order from an inquiry about a beat.
    static constexpr const char* kOrderMarker = "%order%";
};
