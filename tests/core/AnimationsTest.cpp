// The pop, the pop with a lift, the slide, the awards' pulse, and the quality colour bands.
#include <gtest/gtest.h>

#include "core/Animations.h"
#include "core/ColorsManager.h"
#include "platform/ui/Ui.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

namespace {

struct Host : ui::Component {};

struct Fixture {
    TestGame t;
    ui::Ui u{t.game()};
    UiDriver d{u};
    ui::Node& button = u.SceneRoot().AddChild("Button");
    Host& host = button.Add<Host>();
    Fixture() { button.Place({0.5f, 0.5f}, {10, 20}, {200, 100}); }
};

TEST(ColorsManager, BandsAtTheirEdges) {
    struct Case {
        int quality;
        const char* hex;
    };
    for (const auto& c : {Case{-5, "#BE0300FF"}, Case{19, "#BE0300FF"}, Case{20, "#FFA300FF"}, Case{39, "#FFA300FF"},
                          Case{40, "#EEDB00FF"}, Case{59, "#EEDB00FF"}, Case{60, "#79D400FF"}, Case{79, "#79D400FF"},
                          Case{80, "#00D909FF"}, Case{100, "#00D909FF"}})
        EXPECT_EQ(ColorsManager::ApplyColorUpg(c.quality).ToHex(), c.hex) << c.quality;
    EXPECT_EQ(ColorsManager::Color34.g, 163.0f / 255.0f);
}

TEST(Animations, PopGrowsShrinksAndRestoresTheGivenScaleAndPosition) {
    Fixture f;
    f.button.SetLocalScale({0.5f, 0.5f, 1});
    f.host.StartSequence(Animations::ScaleAnimation(f.button, {1, 1, 1}, {0, 0, 0}, 1.35f, 0.08f));
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        peak = std::max(peak, f.button.LocalScale().x);
        f.d.Tick();
    }
    EXPECT_FLOAT_EQ(peak, 1.35f);
    EXPECT_EQ(f.button.LocalScale(), (ui::Vec3{1, 1, 1}));  // originalScale, not the scale it had
    EXPECT_EQ(f.button.LocalPosition(), (ui::Vec3{0, 0, 0}));
    EXPECT_EQ(f.host.RunningSequences(), 0u);
}

TEST(Animations, ZeroDurationEndsInTheFirstStep) {
    Fixture f;
    f.host.StartSequence(Animations::ScaleAnimation(f.button, {1, 1, 1}, {5, 6, 0}, 2, 0));
    EXPECT_EQ(f.host.RunningSequences(), 0u);
    EXPECT_EQ(f.button.LocalScale(), (ui::Vec3{1, 1, 1}));
    EXPECT_EQ(f.button.LocalPosition(), (ui::Vec3{5, 6, 0}));
}

TEST(Animations, LiftRestoresTheScaleTheObjectHadAndTheLastPopWins) {
    Fixture f;
    f.button.SetLocalScale({0.9f, 0.9f, 1});
    const ui::Vec3 start = f.button.LocalPosition();
    f.host.StartSequence(Animations::ScaleAndMoveAnimation(f.button, start, {1, 1, 1}, 1.08f, 0.12f));
    float top = -1e9f;
    for (int i = 0; i < 30; ++i) {
        top = std::max(top, f.button.LocalPosition().y);
        f.d.Tick();
    }
    EXPECT_EQ(top, start.y + 20);  // a fifth of 100, truncated
    EXPECT_EQ(f.button.LocalScale(), (ui::Vec3{0.9f, 0.9f, 1}));
    EXPECT_EQ(f.button.LocalPosition(), start);
    // Two pops at once: both write every frame; the one that ends last leaves its values.
    f.host.StartSequence(Animations::ScaleAnimation(f.button, {1, 1, 1}, {1, 1, 0}, 1.3f, 0.08f));
    f.d.Tick(3);
    f.host.StartSequence(Animations::ScaleAnimation(f.button, {2, 2, 1}, {7, 7, 0}, 1.3f, 0.08f));
    f.d.Tick(30);
    EXPECT_EQ(f.button.LocalScale(), (ui::Vec3{2, 2, 1}));
    EXPECT_EQ(f.button.LocalPosition(), (ui::Vec3{7, 7, 0}));
}

// The awards' pulse starts from the scale the target has, peaks at the given scale times the
// factor while the image fades in on the same curve, and ends at its starting scale.
TEST(Animations, AwardsPulseFadesItsImageInAsItGrowsAndEndsWhereItBegan) {
    Fixture f;
    f.button.SetLocalScale({0.5f, 0.5f, 1});
    auto& image = f.button.Add<ui::Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    f.host.StartSequence(AnimationAwards::ScaleAnimation(f.button, {1, 1, 1}, &image, 1.08f, 0.12f));
    EXPECT_EQ(image.GetColor().a, 0);  // the first step: transparent, at the starting scale
    EXPECT_EQ(f.button.LocalScale(), (ui::Vec3{0.5f, 0.5f, 1}));
    float peak = 0, lastAlpha = 0;
    bool alphaRises = true;
    while (f.host.RunningSequences() > 0) {
        f.d.Tick();
        peak = std::max(peak, f.button.LocalScale().x);
        if (image.GetColor().a < lastAlpha) alphaRises = false;
        lastAlpha = image.GetColor().a;
    }
    EXPECT_FLOAT_EQ(peak, 1.08f);
    EXPECT_TRUE(alphaRises);
    EXPECT_EQ(image.GetColor(), (ui::Color{0.2f, 0.4f, 0.6f, 1}));  // the colour kept, fully opaque
    EXPECT_EQ(f.button.LocalScale(), (ui::Vec3{0.5f, 0.5f, 1}));
}

TEST(Animations, SlideEndsAtItsRestingPlaceAndATargetThatGoesEndsIt) {
    Fixture f;
    f.button.SetLocalPosition({0, -1720, 0});
    f.host.StartSequence(Animations::MoveAnimation(f.button, 0.38f, ui::Curve::EaseOutCubic()));
    f.d.Tick(10);
    const float mid = f.button.LocalPosition().y;
    EXPECT_GT(mid, -1720);
    EXPECT_LT(mid, -75);
    f.d.Wait(0.4f);
    EXPECT_EQ(f.button.LocalPosition(), (ui::Vec3{0, -75, 0}));
    // The animated node may go while its animation runs elsewhere.
    ui::Node& other = f.u.SceneRoot().AddChild("Other");
    f.host.StartSequence(Animations::ScaleAnimation(other, {1, 1, 1}, {0, 0, 0}, 2, 1));
    other.Destroy();
    f.d.Tick(5);
    EXPECT_EQ(f.host.RunningSequences(), 0u);
}

}  // namespace
