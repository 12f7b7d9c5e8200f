// The chosen screen shape: viewport, bars, canvas size, row spacing and the off-screen test.
#include <gtest/gtest.h>

#include "core/ScreenRatio.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"

namespace {

// Tests the chosen screen shape through a UI built on a test game: set a resolution preference and
// a screen size, apply the ratio, then read back viewport, canvas and bars. The order of the
// members matters, because u is built from t's game and must be destroyed before it. Each test,
// and each row of the shape table, makes its own fixture, so no preference or ratio carries over.
struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
};

TEST(ScreenRatio, ViewportAndBarsForTheChosenShape) {
    struct Case {
        float w, h;
        int resolution;
        ui::Rect viewport;
        float barThickness;  // height of top/bottom bars, or width of side bars
        bool sideBars;
    };
    // Second row: 1080 wide at 9:16 needs 1920 of the 2400 height, leaving 480, so two bars of
    // 240, each 0.1 of the screen. Third row: 0.8 of 1200 is 960, half of 1920, with 120 left on
    // either side.
    const Case cases[] = {
        {1080, 1920, 0, {0, 0, 1, 1}, 0, true},
        {1080, 2400, 0, {0, 0.1f, 1, 0.8f}, 240, false},
        {1200, 1920, 2, {0.1f, 0, 0.8f, 1}, 120, true},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.t.game().Prefs().SetInt("Resolution", c.resolution);
        f.u.SetScreenSize({c.w, c.h});
        ResolutionScript::SetCameraAspectRatio(f.u);
        const ui::Rect v = f.u.Viewport();
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
        EXPECT_NEAR(v.w, c.viewport.w, 1e-5f);
        EXPECT_NEAR(v.h, c.viewport.h, 1e-5f);
        const float target = f.t.game().Get<ResolutionScript::State>().targetAspectRatio;
        const auto bars = LetterboxDrawer::BarsFor(c.w, c.h, target);
        EXPECT_NEAR(c.sideBars ? bars.first.w : bars.first.h, c.barThickness, 0.05f) << c.w << "x" << c.h;
        // The second bar starts where the picture ends, so its offset is the screen size less one
        // bar: 2400 - 240 = 2160 in the second row.
        EXPECT_NEAR(c.sideBars ? bars.second.x : bars.second.y, c.sideBars ? c.w - c.barThickness : c.h - c.barThickness, 0.05f);
        // The canvas height follows from a width of 1080: a target of 0.5 gives 2160.
        EXPECT_NEAR(f.u.CanvasSize().y, 1080 / target, 0.01f);
    }
}

TEST(ScreenRatio, AnUnknownValueKeepsTheShapeAndAdsTakeTheWholeScreen) {
    Fixture f;
    ResolutionScript::UpdateResolution(f.t.game(), 1);
    EXPECT_EQ(f.t.game().Get<ResolutionScript::State>().targetAspectRatio, 0.5294f);
    // 3 stands for no shape, so the ratio set by 1 must remain.
    ResolutionScript::UpdateResolution(f.t.game(), 3);
    EXPECT_EQ(f.t.game().Get<ResolutionScript::State>().targetAspectRatio, 0.5294f);

    f.u.SetScreenSize({1080, 2400});
    LetterboxDrawer::OffLetterBoxes(f.u);
    EXPECT_EQ(f.u.Viewport(), (ui::Rect{0, 0, 1, 1}));
    EXPECT_EQ(f.u.CanvasSize(), (ui::Vec2{1080, 2400}));
    LetterboxDrawer::OnLetterBoxes(f.u);
    // 0.8 is the 9:16 shape again. The 0.5294 set above would have given 1080 / 0.5294 / 2400,
    // about 0.85.
    EXPECT_NEAR(f.u.Viewport().h, 0.8f, 1e-5f);
}

TEST(ScreenRatio, RowSpacingOnScreensThatAreNotNineBySixteen) {
    Fixture f;
    ui::Node& row = f.u.SceneRoot().AddChild("Row");
    auto& layout = row.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Horizontal);
    auto& filter = row.Add<SizeFilter>();
    filter.layoutGroup = &layout;
    f.u.SetScreenSize({1080, 1920});
    filter.AdjustSpacing();
    EXPECT_EQ(layout.spacing, 92);
    EXPECT_FALSE(filter.aspectRatioNot9by16);
    f.u.SetScreenSize({1080, 2400});
    filter.AdjustSpacing();
    // The ratio here is height over width, 2.2222, so the spacing drops only slightly, to about
    // 91.956.
    EXPECT_FLOAT_EQ(layout.spacing, 92 - (2400.0f / 1080.0f) * 0.02f);
    EXPECT_TRUE(filter.aspectRatioNot9by16);
    EXPECT_TRUE(f.t.log().Has(LogLevel::Info, "aspectRatio2: 2.222222"));
}

TEST(ScreenRatio, OffScreenOnlyFarOutside) {
    Fixture f;
    ui::Node& host = f.u.SceneRoot().AddChild("Host");
    auto& culling = host.Add<UIculling>();
    ui::Node& obj = f.u.SceneRoot().AddChild("Obj");
    // 43200 units out still counts as on screen and 56160 does not, so the limit lies between
    // them.
    obj.SetAnchoredPosition({1080 * 40, 0});
    EXPECT_FALSE(culling.IsOffScreen(obj));
    obj.SetAnchoredPosition({1080 * 52, 0});
    EXPECT_TRUE(culling.IsOffScreen(obj));
}

}  // namespace
