// The components screens are built from: text, image, button, input field, slider, toggle,
// scroll view, layout groups, content-size fitting, canvases and masks.
//
// Sections: graphics (Text, Image) - controls (Button, InputField, Slider, Toggle) -
// scrolling - layout - canvases.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Node.h"

namespace ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <class... A>
class Event {
public:
    using Handler = std::function<void(A...)>;
    void AddListener(Handler h) { handlers_.push_back(std::move(h)); }
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }
    const std::vector<Handler>& Handlers() const { return handlers_; }

private:
    std::vector<Handler> handlers_;
};

// ---------------------------------------------------------------- graphics

// Anything drawn: a colour, and whether it catches the pointer.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    // The colour as drawn: the own colour times the tint a control puts on it.
    Color DrawnColor() const { return color_ * stateTint_; }
    void SetStateTint(Color c);
    bool raycastTarget = true;

private:
    Color color_{};
    Color stateTint_{};
};

// Text with the game's rich-text tags (<color=#..>, <size=..>, <font=".."> , <sprite name="..">,
// <b>, <line-height=..>); the front end lays it out and draws it.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    const std::string& GetText() const { return text_; }
    // A copy goes into the text's own buffer (a list row shown again keeps its memory).
    void SetText(const std::string& text);
    void SetText(std::string&& text);
    // The text without tags, as a player reads it.
    std::string PlainText() const;
    // Off: the text is shown exactly as it stands, angle brackets and all (what a player typed).
    bool RichText() const { return richText_; }
    void SetRichText(bool on);

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // An unwrapped text too wide for its rectangle (at its smallest size, with autoSize) ends in
    // "…" where it is cut, rather than running out of its box.
    bool ellipsis = false;
    bool bold = false;
    bool tabularFigures = false;
    // Shrinks the font from FontSize() down to minFontSize to fit its rectangle.
    bool autoSize = false;
    float minFontSize = 18;
    float lineSpacing = 1.25f;
    std::string font = "Inter";
    // The sheet its <sprite=N> tags draw from (a folder of the sprite images); empty: the
    // shared sheet.
    std::string spriteSheet;

private:
    std::string text_;
    float fontSize_ = 38;
    bool richText_ = true;
};

// A rectangle filled with a colour, an asset (SVG or raster, by name) or a stored photo.
class Image : public Graphic {
public:
    enum class Source { Color, Asset, Photo };
    enum class Fill { None, Horizontal, Vertical };

    Source GetSource() const { return source_; }
    const std::string& AssetName() const { return asset_; }
    const std::string& PhotoPath() const { return photo_; }
    void SetAsset(std::string name);
    void SetPhoto(std::string path);
    void SetPlain();
    // Called after the source changes (a photo shown, an asset, back to plain colour), for
    // what sits over the picture only while it has none, such as a placeholder icon.
    std::function<void(Source)> onSourceChanged;

    float cornerRadius = 0;
    float outline = 0;        // width of a line drawn inside the edge
    Color outlineColor{0, 0, 0, 0};
    bool preserveAspect = false;
    Fill fill = Fill::None;
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);

private:
    Source source_ = Source::Color;
    std::string asset_;
    std::string photo_;
    float fillAmount_ = 1;
};

// ---------------------------------------------------------------- controls

// Colours multiplied onto a control's graphic for its states.
struct Tints {
    Color normal{1, 1, 1, 1};
    Color hovered{1.08f, 1.08f, 1.08f, 1};
    Color pressed{0.82f, 0.82f, 0.82f, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
};

class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The graphic the state tints go on: the Image on the same node unless set.
    Graphic* target = nullptr;
    Tints tints;

    bool Pressed() const { return pressed_; }
    bool Hovered() const { return hovered_; }
    void SetPressed(bool on);
    void SetHovered(bool on);

protected:
    void Awake() override;
    void OnDisable() override;
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

class Button : public Selectable {
public:
    Event<> onClick;
    // Runs the listeners through the dispatcher, as a press does.
    void Click();
};

class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);               // notifies
    void SetIsOnWithoutNotify(bool on);
    Node* graphic = nullptr;             // shown while on
    Event<bool> onValueChanged;
    void Click() { SetIsOn(!isOn_); }

private:
    void Sync();
    bool isOn_ = false;
};

class InputField : public Selectable {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    const std::string& GetText() const { return text_; }
    // Where the caret stands: a byte offset into GetText(), between whole characters.
    std::size_t Caret() const { return caret_; }
    // A new text puts the caret at its end (a text that does not change keeps it).
    void SetText(std::string text);                 // notifies onValueChanged
    // `caret` past the end: at the end.
    void SetTextWithoutNotify(std::string text, std::size_t caret = std::string::npos);
    // What the player typed or pasted, filtered by the content type and cut to the limit;
    // notifies. A standard field keeps line breaks and controls for its rule to refuse.
    // `caret` is where the player's caret stands in `text` (a byte offset; without one, at its
    // end): it stays after what the filter kept of what came before it, unless a listener sets
    // the text and caret anew (a field that regroups what was typed).
    void UserEdit(std::string text);
    void UserEdit(std::string text, std::size_t caret);
    // The player moved the caret without changing the text (an arrow key, a click); clamped.
    void MoveCaret(std::size_t caret);
    // While the listeners of a player's edit run: the text and caret as they stood before it
    // (for a field that rewrites what was typed, whether a key deleted forwards or backwards);
    // otherwise the text and caret as they stand.
    const std::string& TextBeforeEdit() const { return textBefore_; }
    std::size_t CaretBeforeEdit() const { return caretBefore_; }
    void Focus();
    // Ends editing: onEndEdit with the text.
    void Unfocus();
    bool Focused() const;

    int characterLimit = 0;  // grapheme clusters; 0: none
    ContentType contentType = ContentType::Standard;
    // Off: one line, Return ends the edit. On: the text wraps within the field's text box
    // and Return breaks the line (a post, a bio).
    bool multiLine = false;
    // Shows the text as typed: the field turns its rich text off.
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // The text kept of `text`, and where `caret` (an offset into `text`) lands in it.
    std::pair<std::string, std::size_t> Filter(const std::string& text, std::size_t caret) const;
    // After a change of text: shown, told to the listeners when `notify`.
    void Changed(bool notify);
    void Sync();
    std::string text_;
    std::size_t caret_ = 0;
    std::string textBefore_;
    std::size_t caretBefore_ = 0;
};

class Slider : public Selectable {
public:
    float Value() const { return value_; }
    void SetValue(float v);                // clamped, rounded when wholeNumbers; notifies
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Node* fillRect = nullptr;   // its right anchor follows the value
    Node* handleRect = nullptr; // its anchor follows the value
    Event<float> onValueChanged;
    // The pointer at a canvas point: sets the value from its position across the slider.
    void PointAt(Vec2 canvasPoint);

protected:
    void Awake() override { Selectable::Awake(); Sync(); }

private:
    float Clamp(float v) const;
    void Sync();
    float value_ = 0;
};

// ---------------------------------------------------------------- scrolling

class ScrollRect : public Component {
public:
    Node* content = nullptr;
    Node* viewport = nullptr;  // its node when not set
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 120;     // canvas units per wheel notch

    // 0 at the bottom (or left) end, 1 at the top (or right) start, as a list reads.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    // Moves the content by a drag of the pointer (canvas units), kept within its ends.
    void Drag(Vec2 delta);
    void Wheel(float notches);
    // Brings the content back within its ends (after the content or the view changed size).
    void Clamp() { Drag({0, 0}); }
    Event<Vec2> onValueChanged;
    Node& View() const { return viewport ? *viewport : node(); }

private:
    // A long list on the content takes its rows for where the content now stands.
    void Moved();
    Vec2 Overflow() const;
};

// ---------------------------------------------------------------- layout

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Sizes a node offers a layout group; -1 leaves a value to the node's content.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    void OnEnable() override { node().MarkLayoutDirty(); }
};

// A row (horizontal) or a column (vertical) of the active children.
class LinearLayout : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    explicit LinearLayout(Axis a = Axis::Vertical) : axis(a) {}
    Axis axis;
    float spacing = 0;
    bool controlChildWidth = false, controlChildHeight = false;
    bool forceExpandWidth = false, forceExpandHeight = false;
    bool reverse = false;
};

class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

// Sets the node's own size to what its content asks for.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

protected:
    void OnEnable() override { node().MarkLayoutDirty(); }
};

// ---------------------------------------------------------------- canvases

// A drawing layer: layers are drawn by increasing order, and a later layer is hit first.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

// Fades a subtree and decides whether it takes the pointer.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Clips its subtree to its rectangle.
class RectMask : public Component {};

}  // namespace ui
