// Language choice, key tables, lookups, self-localising texts, and the shipped tables.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "core/Localization.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

// Runs the localisation code against the real tables in ASSETS_DIR, with a fake device that
// reports whatever system language a test wants. The launch tests set preferences first and then
// call Launch, which chooses the language and loads the texts; the lookups afterwards read what
// that left in the game's state. Another test loads through the loader component in a scene
// instead. The last one skips the game and compares the language files with each other.
class LanguageDevice : public Device {
public:
    explicit LanguageDevice(std::string lang) : lang_(std::move(lang)) {}
    std::string SystemLanguage() const override { return lang_; }

private:
    std::string lang_;
};

// The constructor reads dir.path(), so dir has to stay declared above game; that order also
// destroys the game before its directory.
struct Fixture {
    explicit Fixture(const char* systemLanguage = "English") {
        GameOptions o;
        o.dataDir = dir.path();
        o.captureLog = true;
        o.assetsDir = ASSETS_DIR;
        o.device = std::make_unique<LanguageDevice>(systemLanguage);
        game = std::make_unique<Game>(std::move(o));
    }
    TempDir dir;
    std::unique_ptr<Game> game;
    // The choice of language comes first because the two loads after it depend on which language
    // was settled.
    void Launch() {
        LocalizationLoader::SetInitialLocalization(*game);
        LocalizationLoader::LoadLocalization(*game);
        LocalizationLoader::LoadGeneralLocalized(*game);
    }
    const std::string& Status() { return game->Get<LocalizationLoader::State>().LocalizationStatus; }
};

TEST(Localization, FirstLaunchPicksTheLanguageOnce) {
    struct Case {
        const char* system;
        const char* expect;
    };
    // Spanish maps to "pt" although an "es" table ships, and French stands for the languages that
    // fall through to "en".
    for (const auto& c : {Case{"Spanish", "pt"}, Case{"Portuguese", "pt"}, Case{"Ukrainian", "ru"}, Case{"Belarusian", "ru"},
                          Case{"French", "en"}}) {
        Fixture f(c.system);
        f.Launch();
        EXPECT_EQ(f.Status(), c.expect) << c.system;
        // The English fallback leaves "Language" unwritten; only a language picked from the device
        // is stored.
        EXPECT_EQ(f.game->Prefs().HasKey("Language"), std::string(c.expect) != "en") << c.system;
        EXPECT_EQ(f.game->Prefs().GetInt("FirstLaunch"), 1);
    }
    Fixture later("Russian");
    // With the flag already set, the Russian device language is ignored and the status stays "en".
    later.game->Prefs().SetInt("FirstLaunch", 1);
    later.Launch();
    EXPECT_EQ(later.Status(), "en");  // the device changed language after the first launch
    // Getting "Studio" and not the fallback "x" shows that the English table really was loaded.
    EXPECT_EQ(LocalizationCont::UpdateTextStatic(*later.game, "TabStudio", "x"), "Studio");
}

TEST(Localization, ACodeWithoutATableGivesTheDefaults) {
    // Two of these codes contain path parts; "en/../ru" must count as unknown and not end up as
    // the Russian table.
    for (const char* code : {"de", "../en", "en/../ru"}) {
        Fixture f;
        f.game->Prefs().SetString("Language", code);
        f.Launch();
        EXPECT_FALSE(f.game->Get<LocalizationLoader::State>().localizedText.has_value()) << code;
        EXPECT_EQ(LocalizationCont::UpdateTextStatic(*f.game, "Single", "Single"), "Single");
        EXPECT_EQ(LocalizationLoader::GeneralLocal(*f.game)[4], "views");
    }
}

TEST(Localization, ElementsShowTheTextTheKeyOrTheOriginal) {
    TestGame t;
    ui::Ui u(t.game());
    t.game().Prefs().SetString("Language", "ru");
    // Marks the first launch as done, so the language stored above is used without a choice from
    // the device.
    t.game().Prefs().SetInt("FirstLaunch", 1);
    // Adding the component does the loading here, so it has to come before any element looks up
    // its key.
    u.SceneRoot().AddChild("Loader").Add<LocalizationLoader>();
    auto make = [&](const char* name, const char* key) -> ui::Text& {
        ui::Node& n = u.SceneRoot().AddChild(name);
        auto& text = n.Add<ui::Text>();
        text.SetText("authored");
        auto& cont = n.Add<LocalizationCont>();
        cont.localizationKey = key;
        cont.AddTextStart = Text("> ");
        cont.AddText = Text("!");
        // The key and both affixes must be set before this call, which writes the finished text
        // over "authored".
        cont.UpdateText();
        return text;
    };
    EXPECT_EQ(make("A", "TabStudio").GetText(), "> Студия!");
    // A missing key shows as the bare key, without the "> " and "!" around it.
    EXPECT_EQ(make("B", "NoSuchKey").GetText(), "NoSuchKey");
    EXPECT_TRUE(t.log().Has(LogLevel::Warning, "Ключ локализации не найден: NoSuchKey"));
    EXPECT_EQ(LocalizationLoader::GeneralLocal(t.game())[1], "Альбом");
}

// The first letter is raised and the rest lowered by character, not by byte: the Cyrillic letters
// and Á take two bytes each in UTF-8. Empty text stays empty and null stays null.
TEST(Localization, FirstLetter) {
    EXPECT_EQ(LocalizationCont::FirstLetter(Text("hELLO wORLD")), "Hello world");
    EXPECT_EQ(LocalizationCont::FirstLetter(Text("сТУДИЯ")), "Студия");
    EXPECT_EQ(LocalizationCont::FirstLetter(Text("ÁLBUM")), "Álbum");
    EXPECT_EQ(LocalizationCont::FirstLetter(Text("")), "");
    EXPECT_TRUE(LocalizationCont::FirstLetter(Text()).IsNull());
}

// The shipped tables: every English key in every language, with the same placeholders.
TEST(Localization, EveryTableHasEveryKeyAndItsPlaceholders) {
    auto load = [](const std::string& code) {
        std::ifstream in(std::string(ASSETS_DIR) + "/lang/" + code + ".json");
        return nlohmann::json::parse(in);
    };
    auto placeholders = [](const std::string& s) {
        // A multiset lets a translation reorder its placeholders but not drop a repeated one: "{1}
        // {0}" matches "{0} {1}", while "{0}" does not match "{0} {0}".
        std::multiset<std::string> out;
        static const std::regex re("\\{[0-9]+\\}");
        for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it) out.insert(it->str());
        return out;
    };
    const auto en = load("en");
    // Without a minimum size, a nearly empty English table would let the loops below pass with
    // little checked.
    ASSERT_GT(en.size(), 10u);
    for (const char* code : {"ru", "pt", "es"}) {
        const auto table = load(code);
        std::size_t same = 0;
        for (const auto& [key, value] : en.items()) {
            // This has to stop the test, because indexing a const json object with a missing key
            // is undefined.
            ASSERT_TRUE(table.contains(key)) << code << " lacks \"" << key << "\"";
            const auto text = table[key].get<std::string>();
            EXPECT_EQ(placeholders(text), placeholders(value.get<std::string>())) << code << " \"" << key << "\"";
            same += text == value.get<std::string>();
        }
        for (const auto& [key, value] : table.items()) EXPECT_TRUE(en.contains(key)) << code << " has an unknown key " << key;
        // Fewer than a quarter of the texts may equal the English: of 100 keys, 24 pass (96 < 100)
        // and 25 fail.
        EXPECT_LT(same * 4, en.size()) << code << " looks like a copy of the English table";
    }
}

}  // namespace

