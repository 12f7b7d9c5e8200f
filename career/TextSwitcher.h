// TextSwitcher: the donations screen — fifteen fixed amounts from $1K to $1B, stepped through
// with two arrows that wrap, and a donate button that gives the shown amount away. A gift is
// money spent: it is booked as other spending in the day's ledger. After a gift the button
// rests for 1.5 seconds ("READY!").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Sequence.h"
#include "platform/ui/Widgets.h"

class TextSwitcher : public ui::Component {
public:
    static constexpr int kAmounts = 15;
    static constexpr float kLockSeconds = 1.5f;
    static constexpr const char* kDonate = "DONATE";
    static constexpr const char* kReady = "READY!";

    ui::Text* displayText = nullptr;
    ui::Text* DonateText = nullptr;
    ui::Button* donateButton = nullptr;
    const std::array<std::string, kAmounts> amounts{"$1K",  "$5K",  "$10K", "$25K",  "$50K",  "$100K", "$250K", "$500K",
                                                    "$1M",  "$5M",  "$10M", "$50M",  "$100M", "$500M", "$1B"};
    std::int32_t currentIndex = 0;

    void Next();
    void Previous();
    // Gives the shown amount when the wallet holds it; a refused gift changes nothing and
    // flashes the money.
    void Donate();
    void UpdateDisplay();
    // "$250K" is 250,000: the digits between the dollar sign and a K, M or B suffix, times
    // 1,000, 1,000,000 or 1,000,000,000; without a suffix, the digits after the first
    // character. 0 for a text that is not such an amount.
    static std::int32_t ParseAmount(std::string_view text);

    // The donations screen, filling the panel; its back control hides the panel.
    static TextSwitcher& Build(ui::Node& panel);

protected:
    // Shown again, the button is ready: a rest cut short by hiding the screen does not stay.
    void OnEnable() override;

private:
    ui::Sequence DisableButtonForSeconds(float seconds);
    void SetReady(bool ready);
};
