// Localisation: the language, its key table, lookups by key with an English default, the
// self-localising text element, and the general words many screens share.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Array.h"
#include "platform/Text.h"
#include "platform/ui/Node.h"

class Game;

namespace ui {
class Text;
}

// Sits in a scene (first, so texts find the table loaded); when created it chooses the
// language on the first launch, loads the table and the general words.
class LocalizationLoader : public ui::Component {
public:
    struct State {
        std::optional<std::unordered_map<std::string, std::string>> localizedText;  // absent: no table
        Array<Text> GeneralLocal;
        std::string LocalizationStatus = "en";
        // Run after every load, table or none (a feature's own texts follow the language).
        std::vector<std::function<void(Game&)>> afterLoad;
    };

    static void SetInitialLocalization(Game& game);
    static void LoadLocalization(Game& game);
    static void LoadGeneralLocalized(Game& game);
    static const Array<Text>& GeneralLocal(Game& game);

protected:
    void Awake() override;
};

// Drives the text element on its node from a key.
class LocalizationCont : public ui::Component {
public:
    LocalizationCont() = default;
    explicit LocalizationCont(std::string key, std::string original = {}) : localizationKey(std::move(key)), OriginalTxt(std::move(original)) {}

    std::string localizationKey;
    Text AddText;       // after the text
    Text AddTextStart;  // before the text
    std::string OriginalTxt;  // shown when no table is loaded

    // The lookup every screen uses: the key's text, or the default.
    static Text UpdateTextStatic(Game& game, std::string_view key, std::string_view defaultText);
    void UpdateText();
    // First character upper case, the rest lower case.
    static Text FirstLetter(const Text& text);

protected:
    void Awake() override;

private:
    ui::Text* text_ = nullptr;
};
