// Every text the scenes look up by key has that key in the shipped tables: with a language
// loaded, a missing key would show the key itself to the player.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/Localization.h"
#include "platform/ui/Ui.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

std::set<std::string> MissingKeys(const ui::Node& root, const nlohmann::json& table) {
    std::set<std::string> missing;
    const std::function<void(const ui::Node&)> walk = [&](const ui::Node& n) {
        if (const auto* l = n.Get<LocalizationCont>(); l && !table.contains(l->localizationKey)) missing.insert(n.Path() + " \"" + l->localizationKey + "\"");
        for (const auto& c : n.Children()) walk(*c);
    };
    walk(root);
    return missing;
}

TEST(LocalizedKeys, EveryLabelOfTheMenuAndThePhoneHasItsKeyInTheTables) {
    std::ifstream in(std::string(ASSETS_DIR) + "/lang/en.json");
    const auto en = nlohmann::json::parse(in);
    for (int scene : {0, 1}) {
        TestGame t;
        ui::Ui u{t.game()};
        UiDriver d{u};
        t.game().Prefs().SetInt("save", 1);
        scenes::StartGame(u, scene);
        d.Tick(3);
        for (const std::string& m : MissingKeys(u.SceneRoot(), en)) ADD_FAILURE() << "scene " << scene << ": " << m;
    }
}

}  // namespace
