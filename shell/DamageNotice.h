// DamageNotice: tells the player, once, which part of the career was started afresh because
// its table could not be read. It lives on the phone scene and looks after every action and
// whenever the scene opens; each damaged table of the slot becomes one notice on the phone.
#pragma once

#include "platform/ui/Node.h"

class DamageNotice : public ui::Component {
public:
    // Turns the slot's damaged tables into notices now; the number of notices added.
    static int Tell(Game& game);

protected:
    void Start() override;
    void OnDestroy() override;
};
