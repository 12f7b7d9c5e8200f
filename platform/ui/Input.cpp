// Input: hit testing and routing presses, drags, the wheel and focus to the controls.
//
// A press clicks when the pointer goes up over the control it went down on; moving far
// enough inside a scroll view turns the press into a drag of that view instead.
#include <cmath>

#include "platform/ui/Ui.h"

namespace ui {

namespace {

// Turns pointer and wheel events into state changes on the controls. HitTest picks the topmost
// node under a point, then PressTarget and ScrollTarget climb from it to the control or scroll
// view concerned. PointerDown records the press, PointerMove drags it or, with no press, tracks
// hover, and PointerUp decides whether it was a click. They share pressNode_, pressed_,
// dragTarget_ and dragging_, which ClearPointer resets before a new press and at a release.
constexpr float kDragThreshold = 14;  // canvas units before a press becomes a drag

bool GroupsAllow(const Node& n) {
    for (const Node* p = &n; p; p = p->Parent())
        if (const auto* g = p->Get<CanvasGroup>(); g && !g->interactable) return false;
    return true;
}

// The nearest enabled control decides alone: when it or a CanvasGroup above it is not interactable
// the result is null, so the press does not fall through to a control further up.
Selectable* PressTarget(Node* hit) {
    for (Node* n = hit; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            auto* s = c->As<Selectable>();
            if (s && s->IsEnabled()) return s->Interactable() && GroupsAllow(*n) ? s : nullptr;
        }
    }
    return nullptr;
}

ScrollRect* ScrollTarget(Node* hit) {
    for (Node* n = hit; n; n = n->Parent())
        if (auto* s = n->Get<ScrollRect>(); s && s->IsEnabled()) return s;
    return nullptr;
}

}  // namespace

Node* Ui::HitTest(Vec2 p) const {
    std::vector<DrawItem> items;
    CollectDrawList(items);
    // The last match in the draw list wins, so the search starts from its end.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->raycast && it->rect.Contains(p) && it->clip.Contains(p)) return const_cast<Node*>(it->node);
    return nullptr;
}

void Ui::ClearPointer() {
    if (pressed_) pressed_->SetPressed(false);
    pressNode_ = nullptr;
    pressed_ = nullptr;
    dragTarget_ = nullptr;
    dragging_ = false;
}

void Ui::SetFocused(InputField* field) {
    if (focused_ == field) return;
    InputField* old = focused_;
    focused_ = field;
    if (old) {
        // Handlers and text are copied first, as a handler may change either; focused_ already
        // holds the new field when they run.
        const auto handlers = old->onEndEdit.Handlers();
        const std::string text = old->GetText();
        for (const auto& h : handlers) Dispatch("Input " + old->node().Path(), [&] { h(text); });
    }
    Touch();
}

void Ui::PointerDown(Vec2 p) {
    ClearPointer();
    Node* hit = HitTest(p);
    if (focused_ && (!hit || !(&focused_->node() == hit || focused_->node().IsAncestorOf(*hit)))) SetFocused(nullptr);
    if (!hit) return;
    pressNode_ = hit;
    pressPoint_ = lastPoint_ = p;
    pressed_ = PressTarget(hit);
    if (auto* slider = pressed_ ? pressed_->As<Slider>() : nullptr) {
        dragTarget_ = slider;
        slider->PointAt(p);
    } else {
        dragTarget_ = ScrollTarget(hit);
    }
    if (pressed_) pressed_->SetPressed(true);
}

void Ui::PointerMove(Vec2 p) {
    if (!pressNode_) {
        Selectable* over = PressTarget(HitTest(p));
        if (over != hovered_) {
            if (hovered_) hovered_->SetHovered(false);
            hovered_ = over;
            if (hovered_) hovered_->SetHovered(true);
        }
        return;
    }
    if (auto* slider = dragTarget_ ? dragTarget_->As<Slider>() : nullptr) {
        slider->PointAt(p);
    } else if (auto* scroll = dragTarget_ ? dragTarget_->As<ScrollRect>() : nullptr) {
        // Distance is measured from the press point, and exactly 14 is still a press: a move of
        // (10, 10) gives 14.14 and drags. Dropping pressed_ here keeps PointerUp from clicking.
        if (!dragging_ && std::hypot(p.x - pressPoint_.x, p.y - pressPoint_.y) > kDragThreshold) {
            dragging_ = true;
            if (pressed_) pressed_->SetPressed(false);
            pressed_ = nullptr;
        }
        if (dragging_) scroll->Drag(p - lastPoint_);
    }
    lastPoint_ = p;
}

void Ui::PointerUp(Vec2 p) {
    Selectable* target = pressed_;
    Node* down = pressNode_;
    const bool dragged = dragging_;
    // The state is cleared before Click runs, so a handler finds no press in progress; the locals
    // above keep what is still needed.
    ClearPointer();
    if (!target || dragged || !down) return;
    Node* hit = HitTest(p);
    const Node& own = target->node();
    if (!hit || !(hit == &own || own.IsAncestorOf(*hit))) return;
    if (auto* b = target->As<Button>()) b->Click();
    else if (auto* t = target->As<Toggle>()) t->Click();
    else if (auto* f = target->As<InputField>()) f->Focus();
}

void Ui::Wheel(Vec2 p, float notches) {
    if (ScrollRect* s = ScrollTarget(HitTest(p))) s->Wheel(notches);
}

}  // namespace ui
