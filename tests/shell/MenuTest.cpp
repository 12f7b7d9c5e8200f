// The menu scene: the slot probe and its labels, slot taps (a new game, continuing, a damaged
// slot), the page codes, quitting, and the cloud client's start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/PlayerProfileDB.h"
#include "platform/CloudDocuments.h"
#include "platform/ui/Ui.h"
#include "shell/MenuManager.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

struct Menu {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    // Slots that hold a game before the menu starts: slot and stage name.
    explicit Menu(std::initializer_list<std::pair<int, const char*>> held = {}) {
        for (const auto& [slot, name] : held) {
            t.game().Prefs().SetInt("save", slot);
            auto& p = t.game().Get<PlayerProfileDB>();
            p.Name = Text(name);
            p.Save();
        }
    }
    void Start() {
        scenes::StartGame(u, 0);
        d.Tick(3);  // the scene, its first frame, and the frame the probe waits for
    }
    MenuManager& M() { return d.Node("Canvas").Require<MenuManager>(); }
    std::vector<bool> Pages() {
        std::vector<bool> shown;
        for (ui::Node* p : M().scene) shown.push_back(p->ActiveSelf());
        return shown;
    }
    std::size_t SaveFiles() const {
        std::size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(t.dir())) n += e.path().extension() == ".dat";
        return n;
    }
};

TEST(Menu, WithNoSavesEverySlotIsEmptyAndEveryTapOpensTheFormWithoutWriting) {
    Menu m;
    m.Start();
    EXPECT_EQ(m.t.game().Slot(), 9);  // the probe ends on the last slot and stays there
    EXPECT_TRUE(m.t.log().Has(LogLevel::Error, "Could not resolve all cloud dependencies: UnavailableOffline"));
    EXPECT_EQ(m.M().db, nullptr);
    m.d.Press("Home/Play");
    for (int slot = 1; slot <= MenuManager::kSlots; ++slot) {
        const std::string card = "Slots/Slot" + std::to_string(slot);
        EXPECT_EQ(m.d.Text(card + "/Name"), "Empty");
        EXPECT_EQ(m.d.Text(card + "/Line"), "New game");
        m.d.Press(card);
        m.d.Tick();
        EXPECT_EQ(m.Pages(), (std::vector<bool>{true, true, false, false})) << slot;
        EXPECT_EQ(m.t.game().Slot(), slot);
        m.d.Press("Identity/Header/Back");
        EXPECT_EQ(m.Pages(), (std::vector<bool>{true, false, false, true})) << slot;
        EXPECT_EQ(m.t.game().Slot(), slot);  // going back keeps the tapped slot
    }
    EXPECT_EQ(m.SaveFiles(), 0u);
    m.d.Press("SlotList/Header/Back");
    EXPECT_EQ(m.Pages(), (std::vector<bool>{true, false, false, false}));
    m.d.Press("Home/Quit");
    EXPECT_TRUE(m.t.log().Has(LogLevel::Info, "Quit asked for; this run has no window to close"));
    EXPECT_EQ(m.u.SceneIndex(), scenes::kMenu);
}

TEST(Menu, PageCodesHideTheTensPageAndShowTheUnitsPage) {
    struct Case {
        const char* what;
        void (MenuManager::*op)(int);
        int code;
        std::vector<bool> before, after;
    };
    const Case cases[] = {
        {"OnOffScene 3 only shows", &MenuManager::OnOffScene, 3, {true, false, false, false}, {true, false, false, true}},
        {"OnOffScene 12", &MenuManager::OnOffScene, 12, {true, true, false, false}, {true, false, true, false}},
        {"OnOffScene 30", &MenuManager::OnOffScene, 30, {false, false, false, true}, {true, false, false, false}},
        {"OnOffScene 21", &MenuManager::OnOffScene, 21, {true, false, true, false}, {true, true, false, false}},
        {"OnOffNewGame 1", &MenuManager::OnOffNewGame, 1, {true, false, false, true}, {true, true, false, false}},
        {"OnOffNewGame 2", &MenuManager::OnOffNewGame, 2, {false, false, false, true}, {true, false, false, false}},
        {"OnOffNewGame -1", &MenuManager::OnOffNewGame, -1, {true, true, false, false}, {true, false, false, true}},
        {"OnOffNewGame 3 does nothing", &MenuManager::OnOffNewGame, 3, {true, false, true, false}, {true, false, true, false}},
    };
    Menu m;
    m.Start();
    for (const Case& c : cases) {
        for (std::size_t p = 0; p < 4; ++p) m.M().scene[p]->SetActive(c.before[p]);
        (m.M().*c.op)(c.code);
        EXPECT_EQ(m.Pages(), c.after) << c.what;
    }
}

TEST(Menu, AHeldSlotContinuesAtOnceOrAfterOneFrameOfTheLoadingOverlay) {
    for (const bool overlay : {false, true}) {
        Menu m{{4, "Vera Nova"}};
        m.Start();
        EXPECT_EQ(m.d.Text("Slots/Slot4/Name"), "Vera Nova");
        EXPECT_EQ(m.d.Text("Slots/Slot4/Line"), "Continue");
        EXPECT_EQ(m.M().LookOf(4), MenuManager::SlotLook::Held);
        EXPECT_EQ(m.d.Text("Slots/Slot5/Name"), "Empty");
        if (overlay) m.M().StartGameLoad(4);
        else m.M().StartGame(4);
        EXPECT_EQ(m.d.Visible("SceneLoad"), overlay) << overlay;
        EXPECT_TRUE(m.t.log().Has(LogLevel::Info, "PlayerProfileDB.FileStatus == 1"));
        m.d.Tick();
        EXPECT_EQ(m.u.SceneIndex(), scenes::kPhone) << overlay;
        EXPECT_EQ(m.t.game().Slot(), 4);
    }
}

// A profile that cannot be read is neither a game to continue nor an empty slot to start
// anew: it says so, the other slots are probed, and nothing from the menu writes over it.
TEST(Menu, ADamagedProfileIsShownUnreadableAndNothingIsWrittenOverIt) {
    Menu m{{5, "Pim Lark"}};
    const std::vector<std::uint8_t> damaged{0, 1, 2, 3, 4, 5};
    m.t.WriteFile("PlayerProfile3.dat", damaged);
    m.Start();
    EXPECT_EQ(m.d.Text("Slots/Slot3/Name"), "Damaged save");
    EXPECT_EQ(m.d.Text("Slots/Slot3/Line"), "Cannot be opened");
    EXPECT_EQ(m.M().LookOf(3), MenuManager::SlotLook::Damaged);
    EXPECT_EQ(m.d.Text("Slots/Slot5/Name"), "Pim Lark");
    EXPECT_EQ(m.d.Text("Slots/Slot6/Name"), "Empty");

    m.d.Press("Home/Play");
    m.d.Press("Slots/Slot3");
    m.d.Tick(3);
    EXPECT_EQ(m.u.SceneIndex(), scenes::kMenu);
    EXPECT_EQ(m.Pages(), (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(m.d.Visible("SceneLoad"));
    // Even a new game asked for directly on that slot is refused.
    for (std::size_t i = 0; i < 3; ++i) m.M().input[i]->SetText("Vera");
    m.M().StartNewGame();
    m.d.Tick(2);
    EXPECT_EQ(m.u.SceneIndex(), scenes::kMenu);
    EXPECT_TRUE(m.t.log().Has(LogLevel::Error, "Slot 3 already has a profile; no new game is written over it"));
    EXPECT_EQ(m.t.ReadFile("PlayerProfile3.dat"), damaged);
    EXPECT_FALSE(m.t.Exists("playerData3.dat"));
    EXPECT_FALSE(m.t.Exists("HypeRepData3.dat"));
}

TEST(Menu, TheCloudClientIsTakenOnceItsCheckAnswersAvailable) {
    Menu m;
    std::ofstream(m.t.dir() / "cloud.json") << R"({"blockstatus": {"true": {}}})";
    m.Start();
    EXPECT_NE(m.M().db, nullptr);
    // (The headless device reports no internet; the remote switch says so and reads all the same.)
    EXPECT_FALSE(m.t.log().HasContaining(LogLevel::Error, "cloud dependencies"));
}

}  // namespace
