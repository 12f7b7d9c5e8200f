// The components screens are built from.
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/Unicode.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Ui.h"

namespace ui {

// ---------------------------------------------------------------- graphics

void Graphic::SetColor(Color c) {
    // An unchanged colour returns early, so setting the same one every frame costs no Touch.
    if (color_ == c) return;
    color_ = c;
    node().ui().Touch();
}

void Graphic::SetStateTint(Color c) {
    // Kept apart from the own colour, so a control can change state without losing it: DrawnColor
    // multiplies the two, and an own channel of 0.5 under the pressed tint of 0.82 is drawn at
    // 0.41.
    if (stateTint_ == c) return;
    stateTint_ = c;
    node().ui().Touch();
}

void Text::SetText(const std::string& text) {
    if (text_ == text) return;
    text_ = text;
    // Text can change the size a layout gives its node, so unlike a colour it marks the layout
    // dirty as well.
    node().MarkLayoutDirty();
    node().ui().Touch();
}

void Text::SetText(std::string&& text) {
    if (text_ == text) return;
    text_ = std::move(text);
    node().MarkLayoutDirty();
    node().ui().Touch();
}

std::string Text::PlainText() const { return richText_ ? StripTags(text_) : text_; }

void Text::SetRichText(bool on) {
    if (richText_ == on) return;
    richText_ = on;
    node().MarkLayoutDirty();
    node().ui().Touch();
}

void Text::SetFontSize(float size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    node().MarkLayoutDirty();
    node().ui().Touch();
}

void Image::SetAsset(std::string name) {
    source_ = Source::Asset;
    // The photo path is left as it was: source_ alone says which of the two names counts.
    asset_ = std::move(name);
    node().ui().Touch();
    // Runs last, so the callback finds the new source in place. There is no equality check, so
    // setting the same asset again calls it again.
    if (onSourceChanged) onSourceChanged(source_);
}

void Image::SetPhoto(std::string path) {
    source_ = Source::Photo;
    photo_ = std::move(path);
    node().ui().Touch();
    if (onSourceChanged) onSourceChanged(source_);
}

void Image::SetPlain() {
    source_ = Source::Color;
    node().ui().Touch();
    if (onSourceChanged) onSourceChanged(source_);
}

void Image::SetFillAmount(float f) {
    // Clamped before the comparison: 1.4 on a full image becomes 1 and counts as no change.
    f = std::clamp(f, 0.0f, 1.0f);
    if (fillAmount_ == f) return;
    fillAmount_ = f;
    node().ui().Touch();
}

// ---------------------------------------------------------------- controls

void Selectable::Awake() {
    // A target set before Awake is kept. With no Image on the node it stays null, and ApplyTint
    // then does nothing.
    if (!target) target = node().Get<Image>();
    ApplyTint();
}

void Selectable::OnDisable() {
    // Both flags are dropped so that a control disabled in mid-press does not come back looking
    // pressed.
    pressed_ = false;
    hovered_ = false;
    ApplyTint();
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) pressed_ = hovered_ = false;
    ApplyTint();
}

void Selectable::SetPressed(bool on) {
    // A press is taken only while interactable, but a release always clears the flag.
    pressed_ = on && interactable_;
    ApplyTint();
}

void Selectable::SetHovered(bool on) {
    hovered_ = on && interactable_;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!target) return;
    // The first state that holds wins: disabled, then pressed, then hovered. A control both
    // hovered and pressed shows the pressed tint.
    target->SetStateTint(!interactable_ ? tints.disabled : pressed_ ? tints.pressed : hovered_ ? tints.hovered : tints.normal);
}

void Button::Click() {
    if (!Interactable()) return;
    const std::string what = "Button " + node().Path();
    // Listeners may change the button's list (or destroy the button): run a copy.
    const auto handlers = onClick.Handlers();
    for (const auto& h : handlers) node().ui().Dispatch(what, h);
}

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    // The graphic is switched before the listeners run, so they see the toggle as it now looks.
    Sync();
    const auto handlers = onValueChanged.Handlers();
    // Each listener gets the value of this call, even when an earlier one has flipped the toggle
    // again.
    for (const auto& h : handlers) node().ui().Dispatch("Toggle " + node().Path(), [&] { h(on); });
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    // Without an equality check, this also brings the graphic into line when the value is the
    // same.
    isOn_ = on;
    Sync();
}

void Toggle::Sync() {
    if (graphic) graphic->SetActive(isOn_);
    node().ui().Touch();
}

void InputField::Awake() {
    Selectable::Awake();
    Sync();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Focus is given up here so that it does not stay on a disabled field.
    if (Focused()) node().ui().SetFocused(nullptr);
}

std::pair<std::string, std::size_t> InputField::Filter(const std::string& text, std::size_t caret) const {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;  // what is kept of the text before the caret
    // A standard field keeps every character typed or pasted, line breaks and other controls
    // too: the rule that takes the text refuses what it cannot use, so nothing is cleaned
    // away behind the player's back.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Must come before the switch, whose `continue` skips refused characters: the caret may
        // stand right before one. For "-1a2" with the caret at 3, an integer field keeps "-12" and
        // the caret lands at 2.
        if (i == caret) at = out.size();
        const char c = text[i];
        switch (contentType) {
            case ContentType::IntegerNumber:
                if (!(std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty()))) continue;
                break;
            case ContentType::DecimalNumber:
                // A minus sign passes only as the first character kept, and a point only once:
                // "1.2.3" becomes "1.23".
                if (!(std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && out.empty()) ||
                      (c == '.' && out.find('.') == std::string::npos)))
                    continue;
                break;
            case ContentType::Alphanumeric:
                if (!std::isalnum(static_cast<unsigned char>(c))) continue;
                break;
            case ContentType::Standard:
                break;
        }
        out += c;
    }
    // The loop stops short of the end, so a caret there or beyond is set here.
    if (caret >= text.size()) at = out.size();
    // Characters as a reader sees them: an emoji sequence or a letter with its marks is one,
    // and stays whole or goes whole.
    if (characterLimit > 0) out.resize(unicode::FirstGraphemes(out, static_cast<std::size_t>(characterLimit)).size());
    // The limit may have cut the text before the caret.
    at = std::min(at, out.size());
    return {std::move(out), at};
}

void InputField::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    caret_ = text_.size();
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string text, std::size_t caret) {
    text_ = std::move(text);
    // The default caret, npos, ends up at the end of the text through this min.
    caret_ = std::min(caret, text_.size());
    Changed(false);
}

void InputField::UserEdit(std::string text) {
    const std::size_t end = text.size();
    UserEdit(std::move(text), end);
}

void InputField::UserEdit(std::string text, std::size_t caret) {
    if (!Interactable()) return;
    auto [kept, at] = Filter(text, caret);
    if (kept == text_) {
        // Nothing the field keeps changed (a letter refused by a number field): nothing to
        // tell, and the caret goes back where the player had it.
        MoveCaret(at);
        return;
    }
    // The old text and caret are set aside before being overwritten; listeners called from Changed
    // read them through TextBeforeEdit and CaretBeforeEdit.
    textBefore_ = std::move(text_);
    caretBefore_ = caret_;
    text_ = std::move(kept);
    caret_ = at;
    Changed(true);
}

void InputField::MoveCaret(std::size_t caret) {
    // Both carets move together, because outside an edit the "before" values must equal the
    // current ones.
    caretBefore_ = caret_ = std::min(caret, text_.size());
    node().ui().Touch();
}

void InputField::Changed(bool notify) {
    Sync();
    if (notify) {
        const auto handlers = onValueChanged.Handlers();
        // text_ is captured by reference: when one listener rewrites the text, the next ones get
        // the rewritten text. Such a rewrite runs Changed again inside this one, which also resets
        // the "before" values.
        for (const auto& h : handlers) node().ui().Dispatch("Input " + node().Path(), [&] { h(text_); });
    }
    // The edit is over: what stood before it is what stands now.
    textBefore_ = text_;
    caretBefore_ = caret_;
}

void InputField::Focus() {
    if (!Interactable()) return;
    node().ui().SetFocused(this);
}

bool InputField::Focused() const { return node().ui().Focused() == this; }

void InputField::Unfocus() {
    if (Focused()) node().ui().SetFocused(nullptr);
}

void InputField::Sync() {
    if (textComponent) {
        // A typed "<b>" is two brackets and a letter, focused or not.
        textComponent->SetRichText(false);
        textComponent->SetText(text_);
    }
    if (placeholder) placeholder->node().SetActive(text_.empty());
    node().ui().Touch();
}

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, and a slider may run backwards, say from 10 down to 0.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    // Clamped before the comparison, so dragging on past an end does not notify again.
    v = Clamp(v);
    if (v == value_) return;
    value_ = v;
    Sync();
    const auto handlers = onValueChanged.Handlers();
    for (const auto& h : handlers) node().ui().Dispatch("Slider " + node().Path(), [&] { h(value_); });
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    Sync();
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero. A reversed one works, as both signs cancel: from 10 to
    // 0, the value 7 gives -3 / -10 = 0.3.
    if (maxValue == minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::PointAt(Vec2 canvasPoint) {
    if (!Interactable()) return;
    const Rect r = node().WorldRect();
    // A slider without width has no position to measure and would divide by zero.
    if (r.w <= 0) return;
    // For a slider at x 100 and 200 wide, a pointer at x 150 gives 0.25.
    SetNormalizedValue(std::clamp((canvasPoint.x - r.x) / r.w, 0.0f, 1.0f));
}

void Slider::Sync() {
    // Clamped again because value_ starts at 0, which may lie outside the range: with 5 to 10 it
    // gives -1, drawn as 0.
    const float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    // Only the horizontal anchors follow the value; the vertical ones keep what the screen set.
    if (fillRect) fillRect->SetAnchors({0, fillRect->AnchorMin().y}, {t, fillRect->AnchorMax().y});
    if (handleRect) handleRect->SetAnchors({t, handleRect->AnchorMin().y}, {t, handleRect->AnchorMax().y});
    node().ui().Touch();
}

// ---------------------------------------------------------------- scrolling

Vec2 ScrollRect::Overflow() const {
    if (!content) return {};
    const Vec2 c = content->Size(), v = View().Size();
    // Content smaller than the view counts as no overflow, so the clamps in Drag never get a
    // negative limit.
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

float ScrollRect::VerticalNormalizedPosition() const {
    const Vec2 over = Overflow();
    if (!content || over.y <= 0) return 1;
    // The content is anchored at the top: 0 offset shows its start.
    return 1 - std::clamp(content->AnchoredPosition().y / over.y, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    if (!content) return;
    const Vec2 over = Overflow();
    // The reverse of the getter: with an overflow of 400, a t of 0.75 puts the content at y 100.
    // The listeners are not told.
    content->SetAnchoredPosition({content->AnchoredPosition().x, (1 - std::clamp(t, 0.0f, 1.0f)) * over.y});
    Moved();
}

void ScrollRect::Moved() {
    // During layout the pass syncs the lists when it is done.
    if (node().ui().IsLayingOut()) return;
    // Uses content unchecked: callers must have made sure it is set.
    if (auto* list = content->Get<VirtualList>()) list->Sync();
}

void ScrollRect::Drag(Vec2 delta) {
    if (!content) return;
    const Vec2 over = Overflow();
    Vec2 p = content->AnchoredPosition();
    // Clamping the sum, not the delta, is what lets Clamp() work with a zero drag: content at y
    // 250 whose overflow shrank to 100 is pulled back to 100.
    if (vertical) p.y = std::clamp(p.y + delta.y, 0.0f, over.y);
    // Horizontal offsets run the other way, from 0 at the left start to -over.x at the right end.
    if (horizontal) p.x = std::clamp(p.x + delta.x, -over.x, 0.0f);
    if (p == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(p);
    // Rows are synced first, so listeners find those of the new position.
    Moved();
    const auto handlers = onValueChanged.Handlers();
    for (const auto& h : handlers) node().ui().Dispatch("Scroll " + node().Path(), [&] { h(p); });
}

void ScrollRect::Wheel(float notches) {
    // A notch towards the player (negative) moves down the list.
    if (vertical) Drag({0, -notches * wheelStep});
    else if (horizontal) Drag({notches * wheelStep, 0});
}

}  // namespace ui
