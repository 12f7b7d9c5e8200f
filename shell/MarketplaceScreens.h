// MarketplaceScreens: the beat marketplace app in its panel (canvas 4) — its own status bar,
// the tab bar, and the nine views its ReruVeriManager drives.
#pragma once

#include <functional>

#include "platform/ui/Node.h"

class ReruVeriManager;

// `close` leaves the app for the phone.
ReruVeriManager& BuildMarketplace(ui::Node& panel, std::function<void()> close);
