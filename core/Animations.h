// Animations: the shared timed sequences — the pop, the pop with a lift, the slide, the
// colour flash, and the awards' pulse that fades an image in as it grows.
//
// Each drives the local scale and position (or the colour) of a target node; the caller
// starts it on one of its own components. A sequence whose target is destroyed ends quietly.
#pragma once

#include "platform/ui/Node.h"
#include "platform/ui/Sequence.h"

namespace ui {
class Graphic;
class Image;
}

class Animations {
public:
    // Grows from originalScale to originalScale x factor and back, then restores startPos.
    static ui::Sequence ScaleAnimation(ui::Node& target, ui::Vec3 originalScale, ui::Vec3 startPos, float targetScaleFactor,
                                       float duration);
    // Grows and lifts by a fifth of the target's height, then settles back to where it began.
    static ui::Sequence ScaleAndMoveAnimation(ui::Node& target, ui::Vec3 startPosition, ui::Vec3 originalScale,
                                              float targetScaleFactor, float duration);
    // Slides from the current local position to (0, -75) along the curve.
    static ui::Sequence MoveAnimation(ui::Node& target, float duration, ui::Curve curve);
    // Fades a graphic's colour from one to another over a time, a frame at a time: each frame
    // from + (to - from) x clamp(elapsed / duration, 0, 1), then `to`. Stopped early, the
    // graphic keeps the colour it had reached.
    static ui::Sequence ColorFade(ui::Graphic& target, ui::Color from, ui::Color to, float duration);

    // The weight of the two scale sequences: smoothstep of timer / duration.
    static float Ease(float timer, float duration);
};

// The awards screen's pulse, which any screen may use.
class AnimationAwards {
public:
    // Grows from the target's current scale to scale x factor along a smoothstep while the
    // image (when given) fades in from transparent along the same curve, then shrinks back to
    // that starting scale over the same duration.
    static ui::Sequence ScaleAnimation(ui::Node& target, ui::Vec3 scale, ui::Image* image, float factor, float duration);
};
