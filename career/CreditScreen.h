// CreditScreen: the credit screen — five tiers of a small bank credit, one at a time, paid
// back with 20 % more within six calendar months. A tier's button takes its credit and, while
// that credit is active, repays it ("REPAY"); the other tiers wait. The rules of the tiers
// are CreditManager's; the day settles an overdue credit by itself (day/TimeManager.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/DateTime.h"
#include "platform/ui/Widgets.h"

class Game;

class CreditScreen : public ui::Component {
public:
    static constexpr const char* kRepay = "REPAY";

    std::array<ui::Button*, 5> creditButton{};
    std::array<ui::Text*, 5> creditText{};
    ui::Text* datesText = nullptr;     // when a credit taken today would be due
    ui::Text* creditStatus = nullptr;  // the amount owed and the days left

    // A press on tier i: takes its credit when none is active, repays it when it is the
    // active one and the money covers the repayment. The stored credit decides, never a caption.
    void ButtonClick(int i);
    // The buttons, the due date and the status line from the stored credit.
    void Refresh();

    // "Credit: $240\nPayment due in: 181d", or the no-credit text.
    static std::string StatusLine(Game& game, std::int32_t tier, DateTime dueDate, DateTime today);

    // The card's line on the Career page: what is owed and the days left, or no credit.
    static std::string CardLine(Game& game);

    // The credit screen, filling the panel; its back control hides the panel.
    static CreditScreen& Build(ui::Node& panel);

protected:
    // Whenever the screen shows, the buttons show what is stored (a day may have settled
    // the credit meanwhile).
    void OnEnable() override { Refresh(); }

private:
    bool Stale();
    std::int32_t shownStatus_ = -2;
    DateTime shownDate_, shownToday_;
};
