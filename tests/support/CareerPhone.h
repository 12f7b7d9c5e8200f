// CareerPhone: slot 1 on a given day with some money and a label table, played in the phone
// scene from its Career tab.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/LabelDatabase.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

struct CareerPhone {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};

    CareerPhone(DateTime today, std::int64_t money, std::vector<LabelData> labels = {}) {
        Game& g = t.game();
        g.Prefs().SetInt("save", 1);
        auto& profile = g.Get<PlayerProfileDB>();
        profile.Date = today;
        profile.Save();
        g.Get<SaveLoadManager>().Save(PlayerData{money, 100, 0});
        if (!labels.empty()) g.Get<LabelDatabase>().SaveLabels(Array<LabelData>(std::move(labels)));
        scenes::StartGame(u, 1);
        d.Tick(2);
    }
    Game& g() { return t.game(); }
    std::int64_t Money() { return g().Get<Wallet>().money(); }
    // Presses the Career tab, then the card (scrolled to where the page shows it).
    void Open(const std::string& card) {
        d.Press("Tab4");
        d.Reveal(card);
        d.Press(card);
    }
};
