// The screens tool's steps: which node a step names, a press that lands only on that node, a
// typed field, a wheel turn, and the display it runs on without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "tools/screens/Steps.h"

namespace {

// A tab bar whose caption shares the picker's name, and two panels each holding a picker with
// the same rows, the second panel hidden.
struct Scene {
    TestGame t;
    ui::Ui u{t.game()};
    int pressed[2][2] = {};
    ui::Node* panels[2] = {};

    Scene() {
        ui::Node& canvas = u.SceneRoot().AddChild("Canvas");
        canvas.SetStretch();
        canvas.Add<ui::Canvas>();
        canvas.AddChild("Tabs").AddChild("Picker").Add<ui::Text>().SetText("Remix");
        for (int p = 0; p < 2; ++p) {
            ui::Node& panel = canvas.AddChild("Panel" + std::to_string(18 + p));
            panel.SetStretch();
            ui::Node& content = panel.AddChild("Picker").AddChild("List").AddChild("Content");
            content.SetStretch();
            for (int r = 0; r < 2; ++r) {
                ui::Node& row = content.AddChild("Row" + std::to_string(r));
                row.Place({0.5f, 1}, {0, -200.0f - 200.0f * static_cast<float>(r)}, {900, 160});
                row.Add<ui::Image>();
                row.Add<ui::Button>().onClick.AddListener([this, p, r] { ++pressed[p][r]; });
            }
            panels[p] = &panel;
        }
        panels[1]->SetActive(false);
        ui::Node& field = canvas.AddChild("Name");
        field.Place({0.5f, 0}, {0, 200}, {900, 120});
        field.Add<ui::Image>();
        auto& input = field.Add<ui::InputField>();
        input.textComponent = &field.AddChild("Text").Add<ui::Text>();
        u.Tick(1.0f / 60);
    }
    bool Press(const std::string& step, std::string& error) { return screens::Press(u, step, error); }
};

TEST(ScreensSteps, AStepNamesTheNodeItsPathGoesThroughAndPressesOnlyIt) {
    Scene s;
    std::string error;
    // A path from the root, and a first name with a path below it: the caption of that name
    // nearer the root holds no such path, and the hidden panel's picker is not the one shown.
    ASSERT_TRUE(s.Press("Canvas/Panel18/Picker/List/Content/Row1", error)) << error;
    ASSERT_TRUE(s.Press("Picker/List/Content/Row0", error)) << error;
    EXPECT_EQ(s.pressed[0][0], 1);
    EXPECT_EQ(s.pressed[0][1], 1);
    EXPECT_EQ(s.pressed[1][0], 0);

    // Two shown: the step must say which.
    s.panels[1]->SetActive(true);
    EXPECT_FALSE(s.Press("Picker/List/Content/Row0", error));
    EXPECT_NE(error.find("give a path"), std::string::npos) << error;
    EXPECT_NE(error.find("Canvas/Panel19/Picker/List/Content/Row0"), std::string::npos) << error;
    s.panels[1]->SetActive(false);

    // Hidden, covered or missing: refused with the reason, and nothing else is pressed.
    EXPECT_FALSE(s.Press("Canvas/Panel19/Picker/List/Content/Row0", error));
    EXPECT_EQ(error, "Canvas/Panel19/Picker/List/Content/Row0 is hidden");
    ui::Node& cover = s.u.SceneRoot().AddChild("Dialog");
    cover.SetStretch();
    cover.Add<ui::Canvas>().sortingOrder = 5;
    cover.Add<ui::Image>();
    EXPECT_FALSE(s.Press("Picker/List/Content/Row1", error));
    EXPECT_EQ(error, "Canvas/Panel18/Picker/List/Content/Row1 is covered by Dialog");
    EXPECT_EQ(s.pressed[0][1], 1);
    cover.SetActive(false);
    EXPECT_FALSE(s.Press("Picker/List/Content/Row7", error));
    EXPECT_EQ(error, "no node Picker/List/Content/Row7");
}

TEST(ScreensSteps, TypingFillsTheFieldAsTyped) {
    Scene s;
    std::string error;
    ASSERT_TRUE(screens::TypeInto(s.u, "Name=<b>Hi</b>", error)) << error;
    EXPECT_EQ(s.u.Find("Canvas/Name")->Require<ui::InputField>().GetText(), "<b>Hi</b>");
    EXPECT_FALSE(s.u.Focused());
    EXPECT_FALSE(screens::TypeInto(s.u, "Row0=x", error));
    EXPECT_EQ(error, "Canvas/Panel18/Picker/List/Content/Row0 is no input field");
}

TEST(ScreensSteps, AWheelStepScrollsTheViewItNames) {
    Scene s;
    ui::Node& view = s.panels[0]->AddChild("View");
    view.Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    view.Add<ui::Image>();
    auto& scroll = view.Add<ui::ScrollRect>();
    ui::Node& content = view.AddChild("Content");
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 2000});
    scroll.content = &content;
    std::string error;
    ASSERT_TRUE(screens::Wheel(s.u, "Panel18/View@-2", error)) << error;
    EXPECT_EQ(content.AnchoredPosition().y, 2 * scroll.wheelStep);
    EXPECT_FALSE(screens::Wheel(s.u, "Panel18/View@down", error));
    EXPECT_EQ(error, "\"Panel18/View@down\" gives no notches");
    EXPECT_FALSE(screens::Wheel(s.u, "Canvas/Panel19/Picker@-1", error));
    EXPECT_EQ(error, "Canvas/Panel19/Picker is hidden");
}

TEST(ScreensSteps, RunsOffscreenUnlessTheDisplayIsChosen) {
    const char* had = std::getenv("QT_QPA_PLATFORM");
    const std::optional<std::string> saved = had ? std::optional<std::string>(had) : std::nullopt;
    unsetenv("QT_QPA_PLATFORM");
    screens::DefaultToOffscreen();
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "offscreen");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    screens::DefaultToOffscreen();
    EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb");
    if (saved) setenv("QT_QPA_PLATFORM", saved->c_str(), 1);
    else unsetenv("QT_QPA_PLATFORM");
}

}  // namespace
