// The menu's settings page as a player uses it: the four cycles and the texts a language change
// rewrites, the music player that outlives scene loads, the links that may leave the game, the
// sub-pages, and the help page's topics.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ArtistsDatabase.h"
#include "core/Localization.h"
#include "platform/ui/Ui.h"
#include "shell/BackgroundMusic.h"
#include "shell/HelpManager.h"
#include "shell/Links.h"
#include "shell/Scenes.h"
#include "shell/SettingsManager.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

// A machine that opens every link it is given, and remembers them.
class Opener : public Device {
public:
    explicit Opener(std::vector<std::string>& opened) : opened_(opened) {}
    bool OpenUrl(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& opened_;
};

nlohmann::json Table(const std::string& code) {
    std::ifstream in(std::string(ASSETS_DIR) + "/lang/" + code + ".json");
    return nlohmann::json::parse(in);
}

struct Menu {
    TestGame t;
    std::vector<std::string> opened;
    std::unique_ptr<ui::Ui> u;
    std::unique_ptr<UiDriver> d;
    // `before` sets preferences as an earlier run left them.
    explicit Menu(const std::function<void(Preferences&)>& before = nullptr) {
        t.UseDevice([this] { return std::make_unique<Opener>(opened); });
        if (before) before(t.game().Prefs());
        u = std::make_unique<ui::Ui>(t.game());
        d = std::make_unique<UiDriver>(*u);
        scenes::StartGame(*u, 0);
        d->Tick(3);
    }
    std::string Value(const char* row) { return d->Text(std::string("Settings/Options/") + row + "/Value"); }
    SilentAudioSource& Music() { return dynamic_cast<SilentAudioSource&>(*BackgroundMusic::Source(t.game())); }
};

TEST(Settings, FourLanguageStepsForwardComeBackAndRewriteEveryTextEachTime) {
    Menu m;
    m.d->Press("OpenSettings");
    EXPECT_EQ(m.Value("Language"), "English");
    const char* names[] = {"English", "Russian", "Portuguese", "Spanish"};
    int index = 0;
    for (const char* code : {"ru", "pt", "es", "en"}) {
        SCOPED_TRACE(code);
        index = (index + 1) % 4;
        m.d->Press("Settings/Options/Language/Next");
        const nlohmann::json table = Table(code);
        EXPECT_EQ(m.t.game().Prefs().GetString("Language"), code);
        EXPECT_EQ(m.Value("Language"), table.at(names[index]));
        EXPECT_EQ(m.Value("Music"), table.at("On"));
        EXPECT_EQ(m.Value("Faster"), table.at("Off"));
        // In the frame of the tap: the page's own texts, the home page's, and the menu's own words.
        EXPECT_EQ(m.d->Text("Settings/Header/Title"), table.at("Settings"));
        EXPECT_EQ(m.d->Text("Settings/Links/Mail/Label"), table.at("ContactUs"));
        EXPECT_EQ(m.d->Text("Home/Play"), table.at("Play"));
        EXPECT_EQ(m.d->Text("Slots/Slot1/Name"), table.at("EmptySlot"));
    }
}

TEST(Settings, MusicOffStaysOffThroughALanguageChange) {
    Menu m;
    m.d->Press("OpenSettings");
    ASSERT_TRUE(m.Music().IsPlaying());
    m.d->Press("Settings/Options/Music/Next");
    EXPECT_EQ(m.Value("Music"), "Off");
    EXPECT_EQ(m.t.game().Prefs().GetInt("Music", 1), 0);
    EXPECT_TRUE(m.Music().Mute());
    m.d->Press("Settings/Options/Language/Next");
    EXPECT_EQ(m.Value("Music"), Table("ru").at("Off"));
    EXPECT_TRUE(m.Music().Mute());
    m.d->Press("Settings/Options/Music/Prev");
    EXPECT_EQ(m.Value("Music"), Table("ru").at("On"));
    EXPECT_FALSE(m.Music().Mute());
    EXPECT_EQ(m.Music().Starts(), 1);  // unmuted, not started again
}

TEST(Settings, StepsBackWrapAndStoredValuesOutsideTheEntriesAreShownSafely) {
    Menu m;
    m.d->Press("OpenSettings");
    EXPECT_EQ(m.Value("Layout"), "9:16");  // "Resolution" missing
    m.d->Press("Settings/Options/Layout/Prev");
    EXPECT_EQ(m.Value("Layout"), "9:18");
    EXPECT_EQ(m.t.game().Prefs().GetInt("Resolution", -1), 2);
    m.d->Press("Settings/Options/Faster/Next");
    EXPECT_EQ(m.Value("Faster"), "On");
    EXPECT_EQ(m.t.game().Prefs().GetInt("FasterMode", -1), 1);
    m.d->Press("Settings/Options/Language/Prev");
    EXPECT_EQ(m.t.game().Prefs().GetString("Language"), "es");
    EXPECT_EQ(m.Value("Language"), Table("es").at("Spanish"));

    // A layout or a language the page has no entry for leaves the entry as it was.
    Menu odd([](Preferences& p) {
        p.SetInt("Resolution", 7);
        p.SetString("Language", "xx");
    });
    odd.d->Press("OpenSettings");
    EXPECT_EQ(odd.Value("Layout"), "9:16");
    EXPECT_EQ(odd.Value("Language"), "English");  // no table either: the English words
    odd.d->Press("Settings/Options/Layout/Next");
    EXPECT_EQ(odd.Value("Layout"), "9:17");
}

TEST(BackgroundMusic, OneTrackForTheRunStartedOnlyWhileMusicIsOn) {
    Menu on;
    AudioSource* source = BackgroundMusic::Source(on.t.game());
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(on.Music().IsPlaying());
    on.u->LoadScene(scenes::kMenu);
    on.d->Tick(3);
    // The reloaded menu's player removed itself: the same track, neither doubled nor restarted.
    EXPECT_EQ(BackgroundMusic::Source(on.t.game()), source);
    EXPECT_EQ(on.Music().Starts(), 1);
    EXPECT_FALSE(on.d->Exists("BackgroundMusic/BackgroundMusic"));
    EXPECT_TRUE(on.u->Persistent().Child("BackgroundMusic"));
    EXPECT_FALSE(on.u->SceneRoot().Child("BackgroundMusic"));

    Menu off([](Preferences& p) { p.SetInt("Music", 0); });
    EXPECT_FALSE(off.Music().IsPlaying());
    EXPECT_TRUE(off.Music().Mute());
    off.d->Press("OpenSettings");
    EXPECT_EQ(off.Value("Music"), "Off");
    off.d->Press("Settings/Options/Music/Next");
    EXPECT_TRUE(off.Music().IsPlaying());
    EXPECT_FALSE(off.Music().Mute());
    EXPECT_EQ(off.Music().Starts(), 1);
    EXPECT_EQ(off.t.game().Prefs().GetInt("Music", 0), 1);
}

TEST(Settings, TheContactLinksOpenThroughTheDeviceAndOnlyPlainLinksLeaveTheGame) {
    Menu m;
    m.d->Press("OpenSettings");
    m.d->Press("Settings/Links/Mail");
    m.d->Press("Settings/Links/Privacy");
    EXPECT_EQ(m.opened, (std::vector<std::string>{"mailto:support@chartbound.example", "https://chartbound.example/privacy"}));
    auto& settings = m.d->Node("Canvas").Require<SettingsManager>();
    settings.OpenLink("file:///etc/passwd");
    settings.OpenLink("https://chartbound.example/about");
    EXPECT_EQ(m.opened.back(), "https://chartbound.example/about");
    EXPECT_EQ(m.opened.size(), 3u);

    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"https://chartbound.example/privacy?lang=ru#top", true},
        {"mailto:support@chartbound.example", true},
        {"http://chartbound.example/", false},                 // not encrypted
        {"https://", false},
        {"https://chartbound.example/ a", false},              // a blank
        {"https://good.example@other.example/", false},        // credentials before the host
        {"https://chartbound.example/\"onclick", false},
        {"javascript:alert(1)", false},
        {"mailto:support@chartbound.example?subject=x", false},  // a query on the mail
        {"mailto:a@b", false},
        {"mailto:@chartbound.example", false},
        {"--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(links::MayOpen(c.link), c.opens) << c.link;
}

TEST(Settings, SubPagesTakeThePlaceOfTheSettingsPageAndTheWarningComesOverIt) {
    Menu m;
    m.d->Press("OpenSettings");
    m.d->Press("Settings/Links/OpenThanks");
    EXPECT_TRUE(m.d->Visible("Thanks"));
    EXPECT_FALSE(m.d->Visible("Settings"));
    m.d->Press("Thanks/Header/Back");
    EXPECT_TRUE(m.d->Visible("Settings"));
    EXPECT_FALSE(m.d->Visible("Thanks"));

    m.t.game().Get<ArtistsCustomPack>().SaveArtists(Array<ArtistData>{ArtistData(Text("<b>Mika</b>"), 1500, 60), ArtistData(Text("Oda"), 20, 55)});
    m.d->Press("Settings/Links/OpenCustomPack");
    EXPECT_TRUE(m.d->Visible("CustomPack"));
    EXPECT_EQ(m.d->Text("CustomPack/List/Content/Artist0/Name"), "<b>Mika</b>");  // shown as typed
    EXPECT_EQ(m.d->Text("CustomPack/List/Content/Artist0/Fee"), "$1,500");
    EXPECT_EQ(m.d->Text("CustomPack/List/Content/Artist1/Name"), "Oda");
    m.d->Press("CustomPack/Header/Back");
    EXPECT_TRUE(m.d->Visible("Settings"));

    m.d->Press("Settings/Links/OpenWarning");
    EXPECT_TRUE(m.d->Visible("LayoutWarning"));
    EXPECT_TRUE(m.d->Visible("Settings"));
    m.d->Press("LayoutWarning/Card/Close");
    EXPECT_FALSE(m.d->Visible("LayoutWarning"));
    auto& settings = m.d->Node("Canvas").Require<SettingsManager>();
    settings.OnOffWarning(1);
    settings.OnOffWarning(0);  // neither on nor off
    EXPECT_TRUE(m.d->Visible("LayoutWarning"));
}

TEST(Help, EachTopicShowsItsQuestionOverItsAnswer) {
    // No table: the English texts.
    Menu bare([](Preferences& p) { p.SetString("Language", "xx"); });
    bare.d->Press("OpenHelp");
    EXPECT_EQ(bare.d->Text("Help/Topics/Content/Topic3/Label"), "What is hype?");
    bare.d->Press("Help/Topics/Content/Topic8");
    EXPECT_TRUE(bare.d->Visible("HelpDetail"));
    EXPECT_EQ(bare.d->Node("HelpDetail/Answer/Content/Text").Require<ui::Text>().GetText(),
              "What LP/EP means<line-height=130%>\n</line-height><size=45><color=#D9D9D9><font=\"Montserrat-Bold SDF2\">EP Album - 3-8 "
              "tracks.\nLP Album - 9+ tracks.</color></font>");
    bare.d->Press("HelpDetail/Header/Back");
    EXPECT_FALSE(bare.d->Visible("HelpDetail"));

    // A table without an answer shows its key; the topics follow the table when the page opens.
    Menu m;
    auto& table = *m.t.game().Get<LocalizationLoader::State>().localizedText;
    table.erase("WhatHypeD");
    table["WhatHype"] = "Hype?";
    m.d->Press("OpenHelp");
    m.d->Press("Help/Topics/Content/Topic3");
    auto& help = m.d->Node("Help").Require<HelpManager>();
    EXPECT_EQ(help.TitleString[3], "Hype?");
    EXPECT_EQ(help.DescString[3], "WhatHypeD");
    EXPECT_EQ(m.d->Node("HelpDetail/Answer/Content/Text").Require<ui::Text>().GetText(), HelpManager::DetailText("Hype?", "WhatHypeD"));
    help.OnDescScene(13);  // refused, nothing else changes
    EXPECT_TRUE(m.t.log().Has(LogLevel::Error, "There is no help topic 13"));
}

// The sandbox's answer names the way to the money and energy editor by the captions the player
// sees on it, in every language, and that way leads there: the gear by the stage name opens the
// options, whose button of that caption opens the editor.
TEST(Help, TheSandboxAnswerNamesTheWayToTheMoneyAndEnergyEditor) {
    for (const char* code : {"en", "ru", "pt", "es"}) {
        SCOPED_TRACE(code);
        const nlohmann::json table = Table(code);
        const std::string options = table.at("Options"), editor = table.at("EditWallet");
        Menu m([code](Preferences& p) { p.SetString("Language", code); });
        m.d->Press("OpenHelp");
        m.d->Press("Help/Topics/Content/Topic6");
        const std::string answer = m.d->Text("HelpDetail/Answer/Content/Text");
        EXPECT_NE(answer.find(options), std::string::npos) << answer;
        EXPECT_NE(answer.find(editor), std::string::npos) << answer;

        TestGame t;
        t.game().Prefs().SetString("Language", code);
        ui::Ui u(t.game());
        UiDriver d(u);
        scenes::StartGame(u, 1);
        d.Tick(2);
        d.Press("StatusBar/Options");
        EXPECT_EQ(d.Text("OptionsCanvas/Options/Title"), options);
        EXPECT_EQ(d.Text("OptionsCanvas/Options/EditWallet/Label"), editor);
        d.Press("OptionsCanvas/Options/EditWallet");
        EXPECT_TRUE(d.Visible("MoneyEnergyEditor"));
    }
    // The English answer in full, as the help shows it without a table.
    Menu bare([](Preferences& p) { p.SetString("Language", "xx"); });
    bare.d->Press("OpenHelp");
    bare.d->Press("Help/Topics/Content/Topic6");
    EXPECT_EQ(bare.d->Text("HelpDetail/Answer/Content/Text"),
              "What is the sandbox?\nYou can change your money and energy at any time: tap the gear at the top of the screen, next to your "
              "stage name, to open Options, then choose \"Money and energy\" and enter the new values. When you create a new save, you can "
              "also set your starting money, fans, hype, reputation and skills.");
}

}  // namespace
