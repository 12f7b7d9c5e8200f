// Localisation: language choice, key tables and lookups.
#include "core/Localization.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Game.h"
#include "platform/Unicode.h"
#include "platform/ui/Widgets.h"

namespace {

// Picks the language, loads its JSON key table into the shared State and answers lookups from it,
// with a fallback when the table or the key is absent. The general words are looked up in that
// same table, so they are built after it. Text elements read the table when they awake or are told
// to update.
struct GeneralWord {
    const char* key;
    const char* english;
};
// A row's position is its index in State::GeneralLocal, so reordering rows changes what each index
// returns. The count 7 is repeated in LoadGeneralLocalized.
constexpr GeneralWord kGeneral[7] = {
    {"Single", "Single"},
    {"Album", "Album"},
    {"Singles", "Singles"},
    {"Albums", "Albums"},
    {"Views", "views"},
    {"ExclusiveBeatMes", "Hello! I am interested in purchasing an exclusive license for your beat"},
    {"For", "for"},
};

}  // namespace

void LocalizationLoader::SetInitialLocalization(Game& game) {
    auto& prefs = game.Prefs();
    if (prefs.GetInt("FirstLaunch", 0) != 0) return;
    const std::string lang = game.GetDevice().SystemLanguage();
    // Other system languages write no preference, so LoadLocalization falls back to "en".
    if (lang == "Belarusian" || lang == "Russian" || lang == "Ukrainian") prefs.SetString("Language", "ru");
    else if (lang == "Portuguese" || lang == "Spanish") prefs.SetString("Language", "pt");
    prefs.SetInt("FirstLaunch", 1);
}

void LocalizationLoader::LoadLocalization(Game& game) {
    auto& state = game.Get<State>();
    // The destructor runs the hooks on each way out of the function, early returns included, once
    // localizedText has its final value. A hook must not throw, because an exception leaving a
    // destructor ends the program.
    struct AfterLoad {
        Game& game;
        State& state;
        ~AfterLoad() {
            for (const auto& f : state.afterLoad)
                if (f) f(game);
        }
    } after{game, state};
    state.localizedText.emplace();
    state.LocalizationStatus = game.Prefs().GetString("Language", "en");
    // Only a plain code names a table: a preference can never point outside the folder.
    bool plain = !state.LocalizationStatus.empty();
    // "pt" passes, while "../en" fails at its first dot.
    for (char c : state.LocalizationStatus) plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_');
    const auto path = game.AssetsDir() / "lang" / (state.LocalizationStatus + ".json");
    std::ifstream in(path);
    if (!plain || game.AssetsDir().empty() || !in) {
        state.localizedText.reset();
        return;
    }
    try {
        const auto doc = nlohmann::json::parse(in);
        // Values that are not strings are skipped, so their keys count as missing in later
        // lookups.
        std::unordered_map<std::string, std::string> table;
        for (const auto& [key, value] : doc.items())
            if (value.is_string()) table.emplace(key, value.get<std::string>());
        state.localizedText = std::move(table);
    } catch (const std::exception& e) {
        state.localizedText.reset();
        game.Logger().Error("The language table " + path.filename().string() + " cannot be read: " + e.what());
    }
}

void LocalizationLoader::LoadGeneralLocalized(Game& game) {
    auto& state = game.Get<State>();
    // LoadLocalization does not touch these words, so this must run again after a language change.
    state.GeneralLocal = Array<Text>::OfLength(7);
    for (std::size_t i = 0; i < 7; ++i)
        state.GeneralLocal[i] = state.localizedText ? LocalizationCont::UpdateTextStatic(game, kGeneral[i].key, kGeneral[i].english)
                                                    : Text(kGeneral[i].english);
}

const Array<Text>& LocalizationLoader::GeneralLocal(Game& game) {
    auto& state = game.Get<State>();
    // Covers callers that ask before a loader has awoken.
    if (state.GeneralLocal.IsNull()) LoadGeneralLocalized(game);
    return state.GeneralLocal;
}

void LocalizationLoader::Awake() {
    SetInitialLocalization(game());
    LoadLocalization(game());
    LoadGeneralLocalized(game());
}

Text LocalizationCont::UpdateTextStatic(Game& game, std::string_view key, std::string_view defaultText) {
    const auto& table = game.Get<LocalizationLoader::State>().localizedText;
    if (!table) return Text(defaultText);
    auto it = table->find(std::string(key));
    return it == table->end() ? Text(defaultText) : Text(it->second);
}

void LocalizationCont::Awake() {
    text_ = node().Get<ui::Text>();
    UpdateText();
}

void LocalizationCont::UpdateText() {
    if (!text_) return;
    const auto& table = game().Get<LocalizationLoader::State>().localizedText;
    if (!table) {
        // With no original given, the element keeps the text it already has.
        if (!OriginalTxt.empty()) text_->SetText(OriginalTxt);
        return;
    }
    auto it = table->find(localizationKey);
    if (it == table->end()) {
        game().Logger().Warning("Ключ локализации не найден: " + localizationKey);
        // The bare key is shown without AddTextStart or AddText, whereas UpdateTextStatic returns
        // its default without a warning.
        text_->SetText(localizationKey);
        return;
    }
    text_->SetText(AddTextStart.ToString() + it->second + AddText.ToString());
}

Text LocalizationCont::FirstLetter(const Text& text) {
    if (text.IsNullOrEmpty()) return text;
    auto cps = unicode::Decode(text.View());
    // Works on decoded characters, so letters of several bytes change case whole. Later words are
    // lowered too: "hELLO wORLD" becomes "Hello world".
    for (std::size_t i = 0; i < cps.size(); ++i) cps[i] = i == 0 ? unicode::ToUpper(cps[i]) : unicode::ToLower(cps[i]);
    return Text(unicode::Encode(cps));
}
