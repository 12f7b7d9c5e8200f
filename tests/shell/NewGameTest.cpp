// The new-game form, played: the names page, the selectors, the start-value boxes, the skills
// and the energy options, and the new save it writes — from the new slot's values only.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "core/ArtistsDatabase.h"
#include "core/AudienceTables.h"
#include "core/PlayerData.h"
#include "core/PlayerProfileDB.h"
#include "core/SaveUpgradeData.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"
#include "shell/MenuManager.h"
#include "shell/Scenes.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

bool Near(ui::Color a, ui::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

// A menu on a fresh folder, its form opened for an empty slot. Scripted draws unless a seed
// is given (for runs that go on into the phone scene).
struct Form {
    std::unique_ptr<TestGame> owned;
    TestGame& t;
    ui::Ui u{t.game()};
    UiDriver d{u};

    explicit Form(std::optional<std::uint64_t> seed = {}, std::function<void(TestGame&)> before = {})
        : owned(seed ? std::make_unique<TestGame>(*seed) : std::make_unique<TestGame>()), t(*owned) {
        if (before) before(t);
        scenes::StartGame(u, 0);
        d.Tick(3);
    }
    MenuManager& M() { return d.Node("Canvas").Require<MenuManager>(); }
    void Open(int slot = 2) {
        d.Press("Home/Play");
        d.Press("Slots/Slot" + std::to_string(slot));
        d.Tick();
    }
    void Names(std::string_view stage, std::string_view full, std::string_view country) {
        d.Type("Identity/StageName/Input", stage);
        d.Type("Identity/FullName/Input", full);
        d.Type("Identity/Country/Input", country);
        d.Press("Identity/Next");
    }
    // Opens the form and fills the first page.
    void ToSetup(int slot = 2) {
        Open(slot);
        Names("Vera", "Vera Nova", "Norway");
        ASSERT_TRUE(d.Visible("Setup"));
    }
    // Scrolls the second page until the node shows whole.
    void Reveal(const std::string& path) {
        for (int i = 0; i < 40; ++i) {
            u.RunLayout();
            const ui::Rect r = d.Node(path).WorldRect(), v = d.Node("Setup/Form").WorldRect();
            if (r.y >= v.y && r.Top() <= v.Top()) return;
            d.Wheel("Setup/Form", r.y < v.y ? -1.0f : 1.0f);
        }
        ADD_FAILURE() << path << " never comes into view";
    }
    void Press(const std::string& path) {
        Reveal(path);
        d.Press(path);
    }
    void Box(const std::string& box, std::string_view text) {
        Reveal("StartValues/" + box + "/Input");
        d.Type("StartValues/" + box + "/Input", text);
    }
    std::string Shown(const std::string& box) { return d.Node("StartValues/" + box + "/Input").Require<ui::InputField>().GetText(); }
    PlayerData Wallet() { return t.game().Get<SaveLoadManager>().Load().value_or(PlayerData{-1, -1, -1}); }
};

// Each new career has the money to live from its first day: 750, and 1,500 on Easy when the
// money box was left at 750.
TEST(NewGame, StartMoneyFollowsTheDifficultyAndTheMoneyBox) {
    struct Case {
        int difficultySteps;  // from Standard: -1 Easy, 1 Hard
        std::vector<const char*> typed;
        std::int64_t money;
        int complexity;
    };
    const Case cases[] = {
        {0, {}, 750, 0},       {1, {}, 750, 1},          {-1, {}, 1500, -1},           {-1, {"751"}, 751, -1},
        {-1, {"751", ""}, 1500, -1}, {-1, {"750"}, 1500, -1}, {0, {"12000"}, 12000, 0}, {1, {"0"}, 0, 1},
    };
    for (const Case& c : cases) {
        Form f;
        f.ToSetup();
        for (int s = 0; s != c.difficultySteps; s += c.difficultySteps > 0 ? 1 : -1)
            f.Press(c.difficultySteps > 0 ? "Choices/Difficulty/Next" : "Choices/Difficulty/Prev");
        for (const char* typed : c.typed) f.Box("Money", typed);
        f.M().StartNewGame();
        const std::string what = std::to_string(c.difficultySteps) + " " + (c.typed.empty() ? "-" : c.typed.back());
        EXPECT_EQ(f.Wallet(), (PlayerData{c.money, 100, 0})) << what;
        auto& p = f.t.game().Get<PlayerProfileDB>();
        p.Load();
        EXPECT_EQ(p.LevelComplexity, c.complexity) << what;
        EXPECT_EQ(p.Name, "Vera") << what;
    }
}

TEST(NewGame, StartValueBoxesKeepTheirDigitsWithinTheirLimits) {
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
        std::int64_t MenuManager::*money;
        std::int32_t MenuManager::*value;
        std::int64_t kept;
    };
    using M = MenuManager;
    const Case cases[] = {
        {"Money", "1500", "1,500", &M::balanceSB, nullptr, 1500},
        {"Money", "12ab3", "123", &M::balanceSB, nullptr, 123},
        {"Money", "abc", "0", &M::balanceSB, nullptr, 0},
        {"Money", "   ", "", &M::balanceSB, nullptr, 750},
        {"Money", "99999999999999999999", "0", &M::balanceSB, nullptr, 0},  // no 64-bit number
        {"Money", "9223372036854775807", "9,223,372,036,854,775,807", &M::balanceSB, nullptr, std::numeric_limits<std::int64_t>::max()},
        {"Fans", "99999999999", "2,147,483,647", nullptr, &M::fansSB, std::numeric_limits<std::int32_t>::max()},
        {"Fans", "4294967296", "2,147,483,647", nullptr, &M::fansSB, std::numeric_limits<std::int32_t>::max()},  // never wraps
        {"Hype", "15", "10", nullptr, &M::hypeSB, 10},
        {"Hype", "", "", nullptr, &M::hypeSB, 0},
        {"Reputation", "250", "100", nullptr, &M::repSB, 100},
        {"Reputation", "", "", nullptr, &M::repSB, 50},
    };
    Form f;
    f.ToSetup();
    for (const Case& c : cases) {
        f.Box(c.box, c.typed);
        EXPECT_EQ(f.Shown(c.box), c.shown) << c.box << " " << c.typed;
        const std::int64_t kept = c.money ? f.M().*c.money : f.M().*c.value;
        EXPECT_EQ(kept, c.kept) << c.box << " " << c.typed;
    }
}

TEST(NewGame, HypeAndReputationAreStoredOnTheirScalesAndNoFansMeansNoFanSplit) {
    Form f;
    f.ToSetup();
    f.Box("Hype", "15");
    f.Box("Reputation", "250");
    f.M().StartNewGame();  // the scripted source holds no draws: a fan split would fail here
    auto& hype = f.t.game().Get<HypeRepDatabase>();
    hype.Load();
    EXPECT_EQ(hype.HypeAmount, 100);
    EXPECT_EQ(hype.RepAmount, 100);
    EXPECT_FALSE(f.t.log().HasContaining(LogLevel::Info, "FansAmount+"));
    EXPECT_FALSE(f.t.Exists("fansData2.dat"));
}

TEST(NewGame, SelectorsWrapAtBothEndsAndPulseTheirArrow) {
    Form f;
    f.ToSetup();
    struct Step {
        const char* arrow;
        const char* value;  // the row's text afterwards
    };
    EXPECT_EQ(f.d.Text("Choices/Age/Value"), "14");
    EXPECT_EQ(f.d.Text("Choices/Year/Value"), "2024");
    EXPECT_EQ(f.d.Text("Choices/Pack/Value"), "QVN Pack");
    EXPECT_EQ(f.d.Text("Choices/Difficulty/Value"), "Standard");
    const Step steps[] = {
        {"Choices/Age/Prev", "50"},        {"Choices/Age/Next", "14"},        {"Choices/Age/Next", "15"},
        {"Choices/Year/Prev", "2023"},     {"Choices/Pack/Next", "Custom Pack"}, {"Choices/Pack/Next", "QVN Pack"},
        {"Choices/Pack/Prev", "Custom Pack"}, {"Choices/Difficulty/Next", "Hard"}, {"Choices/Difficulty/Next", "Easy"},
        {"Choices/Difficulty/Prev", "Hard"}, {"Choices/Pack/Prev", "QVN Pack"},
    };
    for (const Step& s : steps) {
        f.Press(s.arrow);
        const std::string row = std::string(s.arrow).substr(0, std::string(s.arrow).rfind('/'));
        EXPECT_EQ(f.d.Text(row + "/Value"), s.value) << s.arrow;
    }
    for (int i = 0; i < 7; ++i) f.M().NextYear(1);
    EXPECT_EQ(f.d.Text("Choices/Year/Value"), "2030");
    f.M().NextYear(1);
    EXPECT_EQ(f.d.Text("Choices/Year/Value"), "1990");
    f.M().NextYear(-1);
    EXPECT_EQ(f.d.Text("Choices/Year/Value"), "2030");
    f.M().NextAge(0);  // not a step
    EXPECT_EQ(f.d.Text("Choices/Age/Value"), "15");

    // The arrow grows by 1.35 and comes back to its place.
    ui::Node& arrow = f.d.Node("Choices/Age/Next");
    const ui::Vec3 place = arrow.LocalPosition();
    f.d.Press("Choices/Age/Next");
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        peak = std::max(peak, arrow.LocalScale().x);
        f.d.Tick();
    }
    EXPECT_FLOAT_EQ(peak, 1.35f);
    EXPECT_EQ(arrow.LocalScale(), (ui::Vec3{1, 1, 1}));
    EXPECT_EQ(arrow.LocalPosition(), place);

    // The profile takes what the selectors show: age 16, 2030, born 2014, from 1 January.
    f.M().StartNewGame();
    auto& p = f.t.game().Get<PlayerProfileDB>();
    p.Load();
    EXPECT_EQ(p.Age, 16);
    EXPECT_EQ(p.Year, 2030);
    EXPECT_EQ(p.YearOfBirth, 2014);
    EXPECT_EQ(p.Date, DateTime(2030, 1, 1));
    EXPECT_EQ(p.LevelComplexity, 1);
}

TEST(NewGame, AtMostOneEnergyOptionIsChosenAndNoneMeansAHundred) {
    Form f;
    f.ToSetup();
    auto& m = f.M();
    f.Press("Energy/Option150");
    EXPECT_EQ(m.energyDaySB, 150);
    f.Press("Energy/Option150");
    EXPECT_EQ(m.energyDaySB, 100);
    EXPECT_EQ(m.statusEnergy, (std::array<int, 3>{0, 0, 0}));
    f.Press("Energy/Option125");
    f.Press("Energy/Option175");
    EXPECT_EQ(m.energyDaySB, 175);
    EXPECT_EQ(m.statusEnergy, (std::array<int, 3>{0, 0, 1}));
    EXPECT_TRUE(Near(m.energyImage[0]->GetColor(), MenuManager::kOptionOff));
    EXPECT_TRUE(Near(f.d.ColorOf("Energy/Option125/Text"), MenuManager::kOptionTextOff));
    EXPECT_EQ(f.d.Text("Energy/Option175/Text"), "175\n/day");

    // The chosen option pulses by 1.08, its fill fading in as it grows, and settles back.
    ui::Node& option = f.d.Node("Energy/Option175");
    f.d.Tick(3);
    EXPECT_GT(option.LocalScale().x, 1.0f);
    EXPECT_LT(m.energyImage[2]->GetColor().a, 1.0f);
    f.d.Wait(0.3f);
    EXPECT_EQ(option.LocalScale(), m.energyTransform[2]);
    EXPECT_TRUE(Near(m.energyImage[2]->GetColor(), {1, 1, 1, 1}));

    m.StartNewGame();
    EXPECT_EQ(f.Wallet().Energy, 175);
    auto& p = f.t.game().Get<PlayerProfileDB>();
    p.Load();
    EXPECT_EQ(p.EnergySystem, 175);
}

TEST(NewGame, SkillsAreWrittenOnlyOnceASliderMoved) {
    {
        Form f;
        f.ToSetup();
        f.M().StartNewGame();
        EXPECT_FALSE(f.t.Exists("DataUpgrade2.dat"));
    }
    Form f;
    f.ToSetup();
    EXPECT_EQ(f.d.Text("Skills/Flow/Label"), "FLOW: 0");
    f.Press("Skills/Flow/Bar");  // the middle of the bar
    EXPECT_EQ(f.d.Text("Skills/Flow/Label"), "FLOW: 50");
    for (int i = 0; i < 4; ++i) f.t.random().Int(3);  // the skill store's first use draws its own levels
    f.M().StartNewGame();
    auto& skills = f.t.game().Get<SaveUpgradeData>();
    skills.UpgradePoints2 = -1;
    skills.Load();
    EXPECT_EQ((std::array<int, 4>{skills.UpgradePoints, skills.UpgradePoints2, skills.UpgradePoints3, skills.UpgradePoints4}),
              (std::array<int, 4>{0, 50, 0, 0}));
}

// Names follow the title rules: trimmed, and neither blank, markup, a line break nor a
// bidirectional control (typed or pasted, the field keeps them for the rule). A refused one
// flashes its placeholder (or, when something is typed, its text) and the page stays.
TEST(NewGame, TheFirstPageTakesOnlyNamesThatFollowTheTitleRules) {
    struct Case {
        const char* stage;
        const char* full;
        const char* country;
        bool accepted;
        const char* flashes;  // the text that turns red
    };
    const Case cases[] = {
        {"  Vera  ", "Vera Nova", "Norway", true, nullptr},
        {"", "Vera Nova", "Norway", false, "Identity/StageName/Input/Placeholder"},
        {"Vera", "   ", "Norway", false, "Identity/FullName/Input/Placeholder"},
        {"Vera", "Vera Nova", "<b>Norway</b>", false, "Identity/Country/Input/Text"},
        {"Vera>", "Vera Nova", "Norway", false, "Identity/StageName/Input/Text"},
        {"Vera\nNova", "Vera Nova", "Norway", false, "Identity/StageName/Input/Text"},
        {"Vera", "Vera\r\nNova", "Norway", false, "Identity/FullName/Input/Text"},
        {"Vera", "Vera Nova", "Nor\u202Eway", false, "Identity/Country/Input/Text"},
        {"Vera", "Vera Nova", "Norway\u200F", false, "Identity/Country/Input/Text"},
    };
    for (const Case& c : cases) {
        Form f;
        f.Open();
        f.Names(c.stage, c.full, c.country);
        EXPECT_EQ(f.d.Visible("Setup"), c.accepted) << c.stage << "|" << c.full << "|" << c.country;
        EXPECT_EQ(f.d.Visible("Identity"), !c.accepted);
        if (c.flashes) {
            EXPECT_TRUE(Near(f.d.ColorOf(c.flashes), {0.588f, 0, 0, 1})) << c.flashes;
            f.d.Wait(1.1f);
            EXPECT_FALSE(Near(f.d.ColorOf(c.flashes), {0.588f, 0, 0, 1})) << c.flashes;
            continue;
        }
        f.M().StartNewGame();
        auto& p = f.t.game().Get<PlayerProfileDB>();
        p.Load();
        EXPECT_EQ(p.Name, "Vera");
        EXPECT_EQ(p.FullName, "Vera Nova");
        EXPECT_EQ(p.Country, "Norway");
    }
}

TEST(NewGame, ACustomPackIsCopiedIntoTheSlotWithFriendshipsOfItsOwn) {
    Form f;
    auto& pack = f.t.game().Get<ArtistsCustomPack>();
    pack.SaveArtists(Array<ArtistData>({ArtistData(Text("Pim Lark"), 4000, 99), ArtistData(Text("dj Lowkey"), 90000, 10),
                                        ArtistData(Text("Pim Lark"), 1, 0)}));
    const auto packBytes = f.t.ReadFile("ArtistCustomPack.dat");
    f.ToSetup();
    f.Press("Choices/Pack/Next");
    f.t.random().Int(50).Int(72).Int(61);
    f.M().StartNewGame();
    f.t.game().Prefs().SetInt("save", 2);
    const Array<ArtistData> roster = f.t.game().Get<ArtistsDatabase>().LoadArtists();
    ASSERT_EQ(roster.Length(), 3u);
    EXPECT_EQ(roster[0], ArtistData(Text("Pim Lark"), 4000, 50));
    EXPECT_EQ(roster[1], ArtistData(Text("dj Lowkey"), 90000, 72));
    EXPECT_EQ(roster[2], ArtistData(Text("Pim Lark"), 1, 61));
    EXPECT_EQ(f.t.ReadFile("ArtistCustomPack.dat"), packBytes);  // the pack keeps its own friendships
}

TEST(NewGame, TheBuiltInPackWritesNoRoster) {
    Form f;
    f.ToSetup();
    f.M().StartNewGame();
    EXPECT_FALSE(f.t.Exists("ArtistData2.dat"));
    EXPECT_FALSE(f.t.Exists("ArtistCustomPack.dat"));
}

// A career started after playing another starts from its own slot: fans, hype, reputation,
// money and the profile are not carried over from the one played before.
TEST(NewGame, ANewCareerStartsFromItsOwnSlotAfterAnotherWasPlayed) {
    Form f(11, [](TestGame& t) {
        Game& g = t.game();
        g.Prefs().SetInt("save", 1);
        auto& p = g.Get<PlayerProfileDB>();
        p.Name = Text("Old Star");
        p.FailureStatus = 2;
        p.LevelComplexity = 1;
        p.Save();
        auto& fans = g.Get<FansDatabase>();
        static_cast<FansData&>(fans) = FansData{500000, 100000, 300000, 60000, 40000, 7};
        fans.SaveData();
        auto& hype = g.Get<HypeRepDatabase>();
        hype.HypeAmount = 80;
        hype.RepAmount = 90;
        hype.SaveData();
        g.Get<SaveLoadManager>().Save(PlayerData{90000, 40, 0});
    });
    f.M().StartGame(1);
    f.d.Tick(2);
    ASSERT_EQ(f.u.SceneIndex(), scenes::kPhone);
    f.d.Press("NextDay");  // a day of the old career, so its values are the ones held
    f.d.Tick(3);
    f.u.LoadScene(scenes::kMenu);
    f.d.Tick(3);

    f.ToSetup(2);
    f.Box("Fans", "1000");
    f.d.Press("Setup/Start");
    f.d.Tick(2);
    ASSERT_EQ(f.u.SceneIndex(), scenes::kPhone);
    Game& g = f.t.game();
    EXPECT_EQ(g.Slot(), 2);
    auto& fans = g.Get<FansDatabase>();
    EXPECT_GE(fans.FansAmount, 870);  // 87.5 % to 120 % of the typed fans, each share rounded down
    EXPECT_LE(fans.FansAmount, 1200);
    EXPECT_EQ(fans.ReruVeri, 0);
    fans.LoadData();
    EXPECT_LE(fans.FansAmount, 1200);
    auto& hype = g.Get<HypeRepDatabase>();
    hype.Load();
    EXPECT_EQ(hype.HypeAmount, 0);
    EXPECT_EQ(hype.RepAmount, 50);
    auto& p = g.Get<PlayerProfileDB>();
    p.Load();
    EXPECT_EQ(p.Name, "Vera");
    EXPECT_EQ(p.FailureStatus, 0);
    EXPECT_EQ(p.LevelComplexity, 0);
    EXPECT_EQ(f.d.Node("Wallet").Require<MoneyManager>().money(), 750);
}

// The first day of a new career is paid from its start money, not into debt.
TEST(NewGame, ANewCareerPaysItsFirstDays) {
    Form f(5);
    f.ToSetup(7);
    f.Press("Choices/Difficulty/Prev");  // Easy
    f.d.Press("Setup/Start");
    EXPECT_TRUE(f.d.Visible("SceneLoad"));
    f.d.Tick(2);
    ASSERT_EQ(f.u.SceneIndex(), scenes::kPhone);
    EXPECT_EQ(f.t.game().Slot(), 7);
    auto& wallet = f.d.Node("Wallet").Require<MoneyManager>();
    EXPECT_EQ(wallet.money(), 1500);
    for (int day = 0; day < 3; ++day) {
        if (ui::Node* s = f.u.FindDeep("DaySummary"); s && s->ActiveInHierarchy()) f.d.Press("DaySummary/Card/Close");
        f.d.Press("NextDay");
        f.d.Tick(3);
    }
    EXPECT_GT(wallet.money(), 0);
}

}  // namespace
