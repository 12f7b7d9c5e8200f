// Screen ratio: fits the canvas's viewport to the chosen portrait shape (preference
// "Resolution"), with black bars around it; the spacing of button rows on screens that
// are not 9:16; and an off-screen test.
#pragma once

#include "platform/ui/Node.h"
#include "platform/ui/Widgets.h"

class Game;

namespace ui {
class Ui;
}

class LetterboxDrawer;

class ResolutionScript : public ui::Component {
public:
    struct State {
        float targetAspectRatio = 0.5625f;
        LetterboxDrawer* letterboxDrawer = nullptr;
        int targetFrameRate = 0;
    };

    static void SetCameraAspectRatio(ui::Ui& ui);
    static void UpdateResolution(Game& game, int resolution);
    void ForceScreenRedraw() { SetCameraAspectRatio(ui()); }

protected:
    void Awake() override;
    void Start() override { SetCameraAspectRatio(ui()); }
    void OnDestroy() override;
};

class LetterboxDrawer : public ui::Component {
public:
    struct State {
        int StatusLetterBoxes = 1;
    };
    float targetAspectRatio = 0.5625f;

    void SetAspectRatio(float aspectRatio) { targetAspectRatio = aspectRatio; }
    static void OffLetterBoxes(ui::Ui& ui);
    static void OnLetterBoxes(ui::Ui& ui);
    // The two bars for a screen of w x h pixels, as (x, y, width, height) from the top-left.
    struct Bars {
        ui::Rect first, second;
    };
    static Bars BarsFor(float w, float h, float targetAspectRatio);
};

class SizeFilter : public ui::Component {
public:
    ui::LinearLayout* layoutGroup = nullptr;
    float spacingMultiplier = 0.02f;
    bool aspectRatioNot9by16 = false;
    void AdjustSpacing();

protected:
    void Start() override { AdjustSpacing(); }
};

// The off-screen test of the culling helpers: a node is off screen when its position lies
// more than `offset` viewport widths or heights outside the viewport.
class UIculling : public ui::Component {
public:
    ui::Node* ScriptObject = nullptr;
    float offset = 50;
    bool IsOffScreen(const ui::Node& obj) const;
};
class UIrender : public UIculling {};
