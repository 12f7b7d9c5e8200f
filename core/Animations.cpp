// Animations: the pop, the pop with a lift, the slide and the awards' pulse.
#include "core/Animations.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Ui.h"
#include "platform/ui/Widgets.h"

// Animates nodes with coroutines that write one step and then wait for the next frame. A node can
// be destroyed during that wait, so the sequences that scale, move or tint hold a NodeRef, test it
// on waking, and finish by writing the exact end value. The awards' reveal is a chain sharing the
// component's arrays and timing fields: AwardAnimationAll starts RevealAll, which starts
// AwardAnimation for each category, which starts the pulse and later Move, which ends in
// ShakeObject.
float Animations::Ease(float timer, float duration) {
    // A zero duration counts as finished, which avoids dividing by it. At a quarter of the time
    // the weight is 0.0625 x 2.5, about 0.16; at half it is 0.5.
    const float t = duration > 0 ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
    return t * t * (3 - 2 * t);
}

ui::Sequence Animations::ScaleAnimation(ui::Node& target, ui::Vec3 originalScale, ui::Vec3 startPos, float targetScaleFactor,
                                        float duration) {
    const ui::NodeRef ref = target.Ref();
    ui::Ui& u = target.ui();
    // Both ends come from the argument and not from the node, so a pop started during another
    // still settles at originalScale.
    const ui::Vec3 targetScale = originalScale * targetScaleFactor;
    float timer = 0;
    while (timer < duration) {
        ui::Node* n = ref.Get();
        if (!n) co_return;
        n->SetLocalScale(ui::Lerp(originalScale, targetScale, Ease(timer, duration)));
        timer += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (!ref) co_return;
    // The loop ends before drawing full weight: with a duration of 0.1 and frames of 0.03, the
    // last step is at 0.09, weight 0.972. This write supplies the peak itself.
    ref.Get()->SetLocalScale(targetScale);
    timer = 0;
    while (timer < duration) {
        ui::Node* n = ref.Get();
        if (!n) co_return;
        n->SetLocalScale(ui::Lerp(targetScale, originalScale, Ease(timer, duration)));
        timer += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (ui::Node* n = ref.Get()) {
        n->SetLocalScale(originalScale);
        n->SetLocalPosition(startPos);
    }
}

ui::Sequence Animations::ScaleAndMoveAnimation(ui::Node& target, ui::Vec3 startPosition, ui::Vec3 originalScale,
                                               float targetScaleFactor, float duration) {
    const ui::NodeRef ref = target.Ref();
    ui::Ui& u = target.ui();
    // The node's current scale is where the sequence begins and ends; originalScale only sets the
    // peak.
    const ui::Vec3 startScale = target.LocalScale();
    const ui::Vec3 targetScale = originalScale * targetScaleFactor;
    // Cut to whole units: a height of 128 gives 25.6, so the lift is 25.
    const float lift = std::trunc(0.2f * target.Size().y);
    const ui::Vec3 targetPosition = startPosition + ui::Vec3{0, lift, 0};
    float timer = 0;
    while (timer < duration) {
        ui::Node* n = ref.Get();
        if (!n) co_return;
        const float e = Ease(timer, duration);
        n->SetLocalScale(ui::Lerp(startScale, targetScale, e));
        n->SetLocalPosition(ui::Lerp(startPosition, targetPosition, e));
        timer += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (!ref) co_return;
    ref.Get()->SetLocalScale(targetScale);
    ref.Get()->SetLocalPosition(targetPosition);
    timer = 0;
    while (timer < duration) {
        ui::Node* n = ref.Get();
        if (!n) co_return;
        const float e = Ease(timer, duration);
        n->SetLocalScale(ui::Lerp(targetScale, startScale, e));
        n->SetLocalPosition(ui::Lerp(targetPosition, startPosition, e));
        timer += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (ui::Node* n = ref.Get()) {
        n->SetLocalScale(startScale);
        n->SetLocalPosition(startPosition);
    }
}

ui::Sequence Animations::MoveAnimation(ui::Node& target, float duration, ui::Curve curve) {
    const ui::NodeRef ref = target.Ref();
    ui::Ui& u = target.ui();
    const ui::Vec2 start = target.LocalPosition().XY();
    const ui::Vec2 end{0, -75};
    float timer = 0;
    while (timer < duration) {
        ui::Node* n = ref.Get();
        if (!n) co_return;
        // The clamp cuts off a curve that overshoots, so the node stays between start and end.
        // From y = -275, a weight of 0.5 puts it at -175.
        const float w = std::clamp(curve(timer / duration), 0.0f, 1.0f);
        const ui::Vec2 p = start + (end - start) * w;
        n->SetLocalPosition({p.x, p.y, 0});
        timer += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (ui::Node* n = ref.Get()) n->SetLocalPosition({0, -75, 0});
}

ui::Sequence AnimationAwards::ScaleAnimation(ui::Node& target, ui::Vec3 scale, ui::Image* image, float factor, float duration) {
    const ui::NodeRef ref = target.Ref();
    // The image may sit on another node; it is touched only while that node is there.
    const ui::NodeRef imageRef = image ? image->node().Ref() : ui::NodeRef();
    ui::Ui& u = target.ui();
    const ui::Vec3 start = target.LocalScale();
    const ui::Vec3 peak = scale * factor;
    auto setAlpha = [&](float a) {
        if (!imageRef) return;
        ui::Color c = image->GetColor();
        c.a = a;
        image->SetColor(c);
    };
    float timer = 0;
    while (timer < duration) {
        ui::Node* n = ref.Get();
        if (!n) co_return;
        const float s = Animations::Ease(timer, duration);
        n->SetLocalScale(ui::Lerp(start, peak, s));
        // The smoothstep is applied a second time, so the image lags behind the growth at first:
        // at a quarter of the time s is about 0.16 and alpha about 0.07. They meet at 0.5 halfway.
        setAlpha(s * s * (3 - 2 * s));
        timer += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (!ref) co_return;
    ref.Get()->SetLocalScale(peak);
    setAlpha(1);
    timer = 0;
    while (timer < duration) {
        ui::Node* n = ref.Get();
        if (!n) co_return;
        n->SetLocalScale(ui::Lerp(peak, start, Animations::Ease(timer, duration)));
        timer += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (ui::Node* n = ref.Get()) n->SetLocalScale(start);
}

ui::Sequence Animations::ColorFade(ui::Graphic& target, ui::Color from, ui::Color to, float duration) {
    const ui::NodeRef ref = target.node().Ref();
    ui::Ui& u = target.node().ui();
    float elapsed = 0;
    while (elapsed < duration) {
        // The graphic belongs to its node, so target may be used only after this test.
        if (!ref) co_return;
        target.SetColor(ui::Color::Lerp(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        elapsed += u.DeltaTime();
        co_await ui::NextFrame();
    }
    if (ref) target.SetColor(to);
}

// ---------------------------------------------------------------- the awards' reveal

void AnimationAwards::changeSprite(ui::Image& image, const std::string& sprite, int i) {
    image.SetAsset(sprite);
    // For other values of i the image keeps the colour it already has.
    if (i == 1) image.SetColor(kWinner);
}

void AnimationAwards::AwardAnimationAll(float seconds) { StartSequence(RevealAll(seconds)); }

// The button is switched off here so that a later showing waits for RevealAll to enable it again.
void AnimationAwards::OnDisable() {
    if (InteractButton) InteractButton->SetInteractable(false);
}

ui::Sequence AnimationAwards::RevealAll(float seconds) {
    for (std::size_t k = 0; k < 6; ++k) {
        // Started, not awaited, so categories overlap when `seconds` is shorter than one
        // category's run. With 1 second between them, the sixth starts at 5 and the button opens
        // at 5.8.
        StartSequence(AwardAnimation(k));
        co_await ui::Seconds(k == 5 ? 0.8f : seconds);
    }
    if (InteractButton) InteractButton->SetInteractable(true);
}

ui::Sequence AnimationAwards::AwardAnimation(std::size_t k) {
    if (ui::Node* pulse = AnimationObj2[k])
        StartSequence(ScaleAnimation(*pulse, pulse->LocalScale(), AnimationImage[k], 1.18f, 0.35f));
    // The pulse grows for 0.35 seconds and shrinks for 0.35, so the slide begins while it is still
    // shrinking. Category 2 moves object 4 onto object 5.
    co_await ui::Seconds(0.5f);
    StartSequence(Move(2 * k, 2 * k + 1));
}

ui::Sequence AnimationAwards::Move(std::size_t i, std::size_t b) {
    if (!AnimationObj[i] || !AnimationObj[b]) co_return;
    const ui::NodeRef ref = AnimationObj[i]->Ref();
    const ui::Vec3 start = AnimationObj[i]->LocalPosition();
    const ui::Vec3 target = AnimationObj[b]->LocalPosition();
    const double startTime = ui().Time();
    while (true) {
        ui::Node* n = ref.Get();
        if (!n) co_return;
        const float u = static_cast<float>(ui().Time() - startTime) / fixedDuration;
        if (u >= 1) {
            n->SetLocalPosition(target);
            break;
        }
        const float v = std::clamp(u, 0.0f, 1.0f);
        n->SetLocalPosition(ui::Lerp(start, target, 3 * v * v - 2 * v * v * v));
        co_await ui::NextFrame();
    }
    // Runs after the landing because ShakeObject takes the node's current position as its rest
    // point.
    co_await ShakeObject(shakeDuration, shakeMagnitude, shakeRepetitions, i);
}

ui::Sequence AnimationAwards::ShakeObject(float duration, float magnitude, std::int32_t repetitions, std::size_t a) {
    if (!AnimationObj[a] || repetitions <= 0) co_return;
    const ui::NodeRef ref = AnimationObj[a]->Ref();
    const ui::Vec3 rest = AnimationObj[a]->LocalPosition();
    // Each repetition is one full sine wave. With 0.3 seconds and one repetition, x peaks at
    // +magnitude at 0.075 and at -magnitude at 0.225. The guard above keeps the divisor positive.
    const float interval = duration / static_cast<float>(repetitions);
    for (std::int32_t r = 0; r < repetitions; ++r) {
        const double begin = ui().Time();
        while (ui().Time() - begin < interval) {
            ui::Node* n = ref.Get();
            if (!n) co_return;
            const float elapsed = static_cast<float>(ui().Time() - begin);
            n->SetLocalPosition({rest.x + magnitude * std::sin(2 * 3.14159265f * elapsed / interval), rest.y, rest.z});
            co_await ui::NextFrame();
        }
    }
    // Frames rarely fall exactly on the end of a wave, so the offset left by the last one is
    // removed here.
    if (ui::Node* n = ref.Get()) n->SetLocalPosition(rest);
}
