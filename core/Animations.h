// Animations: the shared timed sequences — the pop, the pop with a lift, the slide, the
// colour flash, and the awards' pulse that fades an image in as it grows.
//
// Each drives the local scale and position (or the colour) of a target node; the caller
// starts it on one of its own components. A sequence whose target is destroyed ends quietly.
#pragma once

#include <array>
#include <string>

#include "platform/ui/Node.h"
#include "platform/ui/Sequence.h"
#include "platform/ui/Widgets.h"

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

// The year-end awards' reveal: for each of the six categories in turn its object pulses, then
// the category's result slides onto its place and shakes there; when the last has started the
// continue button becomes pressable. Its pulse is shared: any screen may use ScaleAnimation.
class AnimationAwards : public ui::Component {
public:
    // Per category k: [2k] the object that moves, [2k + 1] the object it moves onto (both
    // children of one parent: the move and the shake work in that parent's space).
    std::array<ui::Node*, 12> AnimationObj{};
    // Per category k: the object that pulses, and the image on it that the pulse fades in.
    std::array<ui::Node*, 6> AnimationObj2{};
    std::array<ui::Image*, 6> AnimationImage{};
    float fixedDuration = 0.35f;
    float shakeDuration = 0.3f;
    float shakeMagnitude = 0.025f;  // sideways, in the parent's units
    std::int32_t shakeRepetitions = 1;
    // Badges per category k: [2k] shown for a win or a nomination, [2k + 1] for a win.
    std::array<ui::Image*, 12> image{};
    // [0] the badge of a result, [1] the winner's.
    std::array<std::string, 2> sprite{};
    ui::Button* InteractButton = nullptr;

    // The whole reveal, `seconds` between two categories (0.8 after the last).
    void AwardAnimationAll(float seconds);
    // Sets the image's picture; i == 1 also paints it the winner's gold.
    static void changeSprite(ui::Image& image, const std::string& sprite, int i);
    static inline const ui::Color kWinner{1, 0.765f, 0, 1};

    // Grows from the target's current scale to scale x factor along a smoothstep while the
    // image (when given) fades in from transparent along the same curve, then shrinks back to
    // that starting scale over the same duration.
    static ui::Sequence ScaleAnimation(ui::Node& target, ui::Vec3 scale, ui::Image* image, float factor, float duration);

protected:
    void OnDisable() override;

private:
    ui::Sequence RevealAll(float seconds);
    ui::Sequence AwardAnimation(std::size_t k);
    ui::Sequence Move(std::size_t i, std::size_t b);
    ui::Sequence ShakeObject(float duration, float magnitude, std::int32_t repetitions, std::size_t a);
};
