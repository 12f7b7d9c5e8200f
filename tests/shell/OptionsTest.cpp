// The options panel as the player uses it: the stage name, the music switch, and the four taps
// that end a career.
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "platform/ui/Ui.h"
#include "shell/MenuManager.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

constexpr const char* kPanel = "OptionsCanvas/Options";

// Slots 1 and 2 hold a game; the phone opens on slot 1 with the options panel shown.
struct Options {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    Options() {
        Game& g = t.game();
        for (const int slot : {2, 1}) {
            g.Prefs().SetInt("save", slot);
            auto& profile = g.Get<PlayerProfileDB>();
            profile.Name = Text(slot == 1 ? "Nova" : "Lark");
            profile.Save();
            g.Get<SaveLoadManager>().Save(PlayerData{1000, 80, 0});
        }
        u.SetScreenSize({1080, 1920});
        scenes::StartGame(u, 1);
        d.Tick(3);
        d.Press("StatusBar/Options");
    }
    std::string At(const std::string& node) { return d.Text(std::string(kPanel) + "/" + node); }
    void Press(const std::string& node) { d.Press(std::string(kPanel) + "/" + node); }
    Text SavedName() {
        auto& profile = t.game().Get<PlayerProfileDB>();
        profile.Load();
        return profile.Name;
    }
};

TEST(Options, FourTapsEndTheCareerAndTheMenuShowsTheSlotEmpty) {
    Options o;
    EXPECT_EQ(o.At("EndCareer"), "End Career");
    for (const char* shown : {"For sure? (1/3)", "For sure? (2/3)", "For sure? (3/3)"}) {
        o.Press("EndCareer");
        EXPECT_EQ(o.At("EndCareer"), shown);
    }
    // Leaving the panel forgets the count; nothing was wiped.
    o.Press("Back");
    o.d.Press("StatusBar/Options");
    EXPECT_EQ(o.At("EndCareer"), "End Career");
    EXPECT_TRUE(o.t.Exists("PlayerProfile1.dat"));

    for (int k = 0; k < 4; ++k) o.Press("EndCareer");
    o.d.Tick(10);
    EXPECT_EQ(o.u.SceneIndex(), scenes::kMenu);
    EXPECT_TRUE(o.t.log().Has(LogLevel::Info, "Все данные и кэш очищены."));
    EXPECT_TRUE(o.t.log().Has(LogLevel::Info, "WAITING"));
    // Not one table of the slot is left on disk, not even those its own clears wrote afresh;
    // the other slot keeps all of its own.
    std::vector<std::string> left;
    for (const auto& [name, bytes] : ReadFolder(o.t.dir()))
        if (name.find("1.dat") != std::string::npos) left.push_back(name);
    EXPECT_EQ(left, std::vector<std::string>{});
    EXPECT_TRUE(o.t.Exists("PlayerProfile2.dat"));
    EXPECT_TRUE(o.t.Exists("playerData2.dat"));
    o.d.Tick(3);
    auto& menu = o.d.Node("Canvas").Require<MenuManager>();
    EXPECT_EQ(menu.LookOf(1), MenuManager::SlotLook::Empty);
    EXPECT_EQ(menu.LookOf(2), MenuManager::SlotLook::Held);
    EXPECT_EQ(o.d.Text("Slots/Slot1/Name"), "Empty");
}

TEST(Options, TheStageNameTakesBlanksButNeverMarkup) {
    Options o;
    EXPECT_EQ(o.At("Name/TitleDisplay/Title"), "Nova");
    o.Press("Name/TitleDisplay/Rename");
    o.d.Type(std::string(kPanel) + "/Name/TitleEditor/Input", "<b>Boss</b>");
    o.Press("Name/TitleEditor/Apply");
    EXPECT_TRUE(o.d.Visible(std::string(kPanel) + "/NameNotice"));
    EXPECT_EQ(o.SavedName().Str(), "Nova");

    // An empty entry is ignored; blanks are a name.
    o.d.Type(std::string(kPanel) + "/Name/TitleEditor/Input", "");
    o.Press("Name/TitleEditor/Apply");
    EXPECT_EQ(o.SavedName().Str(), "Nova");
    EXPECT_TRUE(o.d.Visible(std::string(kPanel) + "/Name/TitleDisplay"));
    o.Press("Name/TitleDisplay/Rename");
    o.d.Type(std::string(kPanel) + "/Name/TitleEditor/Input", "   ");
    o.Press("Name/TitleEditor/Apply");
    EXPECT_EQ(o.SavedName().Str(), "   ");
    EXPECT_TRUE(o.t.log().Has(LogLevel::Info, "SAVE!!!"));

    o.Press("Name/TitleDisplay/Rename");
    o.d.Type(std::string(kPanel) + "/Name/TitleEditor/Input", "Nova Star");
    o.Press("Name/TitleEditor/Apply");
    EXPECT_EQ(o.SavedName().Str(), "Nova Star");
    EXPECT_EQ(o.d.Text("StatusBar/ArtistName"), "Nova Star");
}

TEST(Options, TheMusicSwitchStartsOnWithoutAPreference) {
    Options o;
    EXPECT_EQ(o.At("Music"), "Music (On)");
    o.Press("Music");
    EXPECT_EQ(o.At("Music"), "Music (Off)");
    EXPECT_EQ(o.t.game().Prefs().GetInt("Music", 1), 0);
    o.Press("Music");
    EXPECT_EQ(o.t.game().Prefs().GetInt("Music", 0), 1);
}

}  // namespace
