// Screen ratio: the viewport, the bars and row spacing.
#include "core/ScreenRatio.h"

#include <cmath>

#include "platform/Game.h"
#include "platform/NumberFormat.h"
#include "platform/ui/Ui.h"

void ResolutionScript::Awake() {
    auto& state = game().Get<State>();
    state.targetFrameRate = 60;
    // Published in Awake because Start calls SetCameraAspectRatio, which passes the ratio on to
    // this drawer.
    state.letterboxDrawer = node().Get<LetterboxDrawer>();
}

void ResolutionScript::OnDestroy() {
    // The drawer goes with this scene: forget it rather than point at nothing.
    auto& state = game().Get<State>();
    // Comparing nodes leaves a drawer registered by another scene's script in place.
    if (state.letterboxDrawer && &state.letterboxDrawer->node() == &node()) state.letterboxDrawer = nullptr;
}

// The ratios are width over height: 9:16, about 9:17, and 9:18. An unknown value keeps the ratio
// already in the state.
void ResolutionScript::UpdateResolution(Game& game, int resolution) {
    auto& state = game.Get<State>();
    switch (resolution) {
        case 0: state.targetAspectRatio = 0.5625f; break;
        case 1: state.targetAspectRatio = 0.5294f; break;
        case 2: state.targetAspectRatio = 0.5f; break;
        default: break;
    }
}

void ResolutionScript::SetCameraAspectRatio(ui::Ui& ui) {
    Game& game = ui.game();
    // The preference is read on each call, so a changed setting takes effect the next time this
    // runs.
    UpdateResolution(game, game.Prefs().GetInt("Resolution", 0));
    auto& state = game.Get<State>();
    const ui::Vec2 screen = ui.ScreenSize();
    // Both sizes are divisors below, so a screen without a size stops here with the viewport
    // unchanged.
    if (screen.x <= 0 || screen.y <= 0) {
        game.Logger().Error("Main camera not found!");
        return;
    }
    if (game.Get<LetterboxDrawer::State>().StatusLetterBoxes != 1) {
        // While an ad is on screen the canvas takes the whole screen.
        ui.SetViewport({0, 0, 1, 1});
        ui.SetCanvasSize({1080, 1080 * screen.y / screen.x});
        return;
    }
    // r compares the screen's shape with the target. At 1080 x 2400 and 0.5625, r is 0.8: the
    // viewport takes 80% of the height, starting at 0.1. Above 1 the screen is too wide, and the
    // width shrinks instead.
    const float r = (screen.x / screen.y) / state.targetAspectRatio;
    if (r < 1) ui.SetViewport({0, (1 - r) / 2, 1, r});
    else ui.SetViewport({(1 - 1 / r) / 2, 0, 1 / r, 1});
    // The canvas stays 1080 wide; at 0.5625 it is 1920 high.
    ui.SetCanvasSize({1080, 1080 / state.targetAspectRatio});
    if (state.letterboxDrawer) state.letterboxDrawer->targetAspectRatio = state.targetAspectRatio;
}

void LetterboxDrawer::OffLetterBoxes(ui::Ui& ui) {
    // The status must be set first, as SetCameraAspectRatio reads it to choose between full screen
    // and bars.
    ui.game().Get<State>().StatusLetterBoxes = 0;
    ResolutionScript::SetCameraAspectRatio(ui);
}

void LetterboxDrawer::OnLetterBoxes(ui::Ui& ui) {
    ui.game().Get<State>().StatusLetterBoxes = 1;
    ResolutionScript::SetCameraAspectRatio(ui);
}

// For 1080 x 2400 and 0.5625, r is 0.8: each bar is 240 high, the second starting at 2160, which
// leaves 1920 between them. A matching shape gives bars of zero width.
LetterboxDrawer::Bars LetterboxDrawer::BarsFor(float w, float h, float target) {
    const float r = (w / h) / target;
    if (r < 1) {
        const float bar = (1 - r) * h * 0.5f;
        return {{0, 0, w, bar}, {0, (r + 1) * h * 0.5f, w, bar}};
    }
    const float hh = 1 - 1 / r;
    return {{0, 0, hh * w * 0.5f, h}, {(1 / r + 1) * w * 0.5f, 0, hh * w * 0.5f, h}};
}

void SizeFilter::AdjustSpacing() {
    const ui::Vec2 s = ui().ScreenSize();
    if (s.x <= 0 || s.y <= 0 || !layoutGroup) return;
    // Shapes within 0.01 of 9:16 count as 9:16 and keep the plain spacing of 92.
    if (std::fabs(s.x / s.y - 0.5625f) > 0.01f) {
        aspectRatioNot9by16 = true;
        layoutGroup->spacing = 92 - (s.y / s.x) * spacingMultiplier;
        game().Logger().Info("aspectRatio2: " + NumberFormat::ToString(s.y / s.x));
    } else {
        aspectRatioNot9by16 = false;
        layoutGroup->spacing = 92;
    }
    layoutGroup->node().MarkLayoutDirty();
}

bool UIculling::IsOffScreen(const ui::Node& obj) const {
    const ui::Vec2 canvas = ui().CanvasSize();
    const ui::Vec2 p = obj.WorldRect().Center();
    // Positions are measured from the canvas centre, so adding 0.5 maps the visible range to 0..1.
    // Only the node's centre is tested, not its edges.
    const float x = p.x / canvas.x + 0.5f, y = p.y / canvas.y + 0.5f;
    return x < -offset || x > 1 + offset || y > 1 + offset || y < -offset;
}
