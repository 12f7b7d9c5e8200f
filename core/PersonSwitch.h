// PersonSwitch: showing and hiding the artist figure of the phone scene. The figure and its
// look belong to the shell, which installs the switch for the run; the features below it (the
// day engine hides the figure while a day runs) ask for it through here.
#pragma once

#include <functional>

class Game;

struct PersonSwitch {
    std::function<void(Game&, int)> onOff;  // 1 shows the figure, -1 hides it
};

// Shows (1) or hides (-1) the figure as the shell installed it; nothing without a figure.
void OnOffPersonSt(Game& game, int mode);
