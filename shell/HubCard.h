// The cards of the tab pages (Studio, Music, Career): each opens a screen over its page.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Widgets.h"

class Game;

namespace hub {

// Shows numbered panel `panel` of the phone scene; nothing when the scene has no such panel.
void OpenPanel(Game& game, int panel);

// Makes `card` (placed by the caller, `height` high) a pressable card: icon, title, a secondary
// line and a chevron. The line is localised by `lineKey`, or, without one, shows `line` as it
// stands for the page to write over. Returns the line.
ui::Text& EntryCard(ui::Node& card, float height, const char* icon, const char* key, const char* english, const char* lineKey,
                    const std::string& line, std::function<void()> onPress);

}  // namespace hub
