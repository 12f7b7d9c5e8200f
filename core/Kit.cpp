// Kit: themed building blocks for screens.
#include "core/Kit.h"

#include <array>

#include "core/Localization.h"
#include "core/Wallet.h"
#include "platform/ui/Ui.h"

namespace kit {

// Builds the nodes that screens are made of and styles them from the theme. Small builders add a
// node or a graphic and hand it back, and the larger ones, such as headers, switches, title
// editors and the wallet, are put together from them. Behaviour comes from callbacks given by the
// caller and from two components: ClosesOnBack holds a back handler while it is enabled, and
// ConfirmPresses counts presses before it acts. Many callbacks and returned structures hold plain
// pointers or references to nodes, so they must not be used after those nodes are gone.
ui::Node& Fill(ui::Node& parent, const std::string& name, float left, float bottom, float right, float top) {
    ui::Node& n = parent.AddChild(name);
    n.SetStretch(left, bottom, right, top);
    return n;
}

ui::Node& Panel(ui::Node& parent, const std::string& name, bool shown) {
    ui::Node& n = Fill(parent, name);
    n.Add<ui::Image>().SetColor(theme::kBackground);
    n.SetActive(shown);
    return n;
}

ui::Node& CanvasLayer(ui::Node& parent, const std::string& name, int order, bool shown) {
    ui::Node& n = Fill(parent, name);
    n.Add<ui::Canvas>().sortingOrder = order;
    n.SetActive(shown);
    return n;
}

ui::Node& Overlay(ui::Node& parent, const std::string& name, int order) {
    ui::Node& layer = CanvasLayer(parent, name, order, false);
    // The blocker goes in before anything the caller builds on the returned layer, so it comes
    // first among the children, behind the overlay's card.
    Fill(layer, "Blocker").Add<ui::Image>().SetColor(theme::kDim);
    // No callback is given, so going back hides the layer and keeps it for the next showing.
    layer.Add<ClosesOnBack>();
    return layer;
}

void ClosesOnBack::OnEnable() {
    // The handler is registered under this component's address, which is how OnDisable finds it
    // again. It captures the component, so it must not stay registered once the component is gone.
    // When a callback is set the node is not hidden here; the callback has to do that if it is
    // wanted.
    ui().PushBackHandler(this, [this] {
        if (close_) close_();
        else node().SetActive(false);
        return true;
    });
}

void ClosesOnBack::OnDisable() { ui().RemoveBackHandlers(this); }

ui::Text& Label(ui::Node& parent, const std::string& name, std::string_view text, float size, ui::Color color, ui::TextAnchor align) {
    ui::Node& n = parent.AddChild(name);
    auto& t = n.Add<ui::Text>();
    t.SetFontSize(size);
    t.SetColor(color);
    t.alignment = align;
    t.SetText(std::string(text));
    return t;
}

ui::Text& LocalLabel(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english, float size,
                     ui::Color color, ui::TextAnchor align) {
    ui::Text& t = Label(parent, name, english, size, color, align);
    // Label has already put the English text in place; the component gets the same key and text so
    // that it can swap in a translation.
    t.node().Add<LocalizationCont>(key, english);
    return t;
}

ui::Image& Icon(ui::Node& parent, const std::string& name, const std::string& asset, float size, ui::Color color) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({size, size});
    auto& i = n.Add<ui::Image>();
    i.SetAsset(asset);
    i.SetColor(color);
    // An icon usually lies on top of a button, and it must not take the press meant for the node
    // under it.
    i.raycastTarget = false;
    i.preserveAspect = true;
    return i;
}

ui::Image& Card(ui::Node& node, ui::Color color, float radius) {
    // The image goes on the given node itself, not on a child, so size and place stay with whoever
    // made the node.
    auto& i = node.Add<ui::Image>();
    i.SetColor(color);
    i.cornerRadius = radius;
    return i;
}

ui::Button& PrimaryButton(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({600, theme::kPrimaryButton});
    Card(n, theme::kAccent);
    ui::Text& t = LocalLabel(n, "Label", key, english, theme::kHeading, theme::kText);
    t.bold = true;
    // The caption stretches with the button and keeps 24 free on each side: 552 wide at the
    // default 600, and still fitting if the caller resizes the button.
    t.node().SetStretch(24, 0, 24, 0);
    return n.Add<ui::Button>();
}

ui::Button& SecondaryButton(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({600, theme::kSecondaryButton});
    auto& card = Card(n, theme::kSurface);
    card.outline = theme::kOutline;
    card.outlineColor = theme::kLine;
    ui::Text& t = LocalLabel(n, "Label", key, english, theme::kBody, theme::kText);
    t.node().SetStretch(24, 0, 24, 0);
    return n.Add<ui::Button>();
}

void HideOverPhoto(ui::Image& picture, ui::Node& placeholder) {
    ui::NodeRef ref = placeholder.Ref();
    // The picture may outlive the placeholder, so the callback holds a reference that is checked
    // at each call instead of a plain pointer. Assigning it replaces any callback the picture had
    // before.
    picture.onSourceChanged = [ref](ui::Image::Source source) {
        if (ui::Node* n = ref.Get()) n->SetActive(source != ui::Image::Source::Photo);
    };
    // The callback runs on later changes, so the state at this moment has to be applied by hand.
    placeholder.SetActive(picture.GetSource() != ui::Image::Source::Photo);
}

ui::Text& AppHeader(ui::Node& panel, float width, float top, const std::string& mark, ui::Color accent, const std::string& key,
                    const std::string& title, std::function<void()> back) {
    ui::Node& header = panel.AddChild("Header");
    // The box starts 24 above `top` and is 120 high, which puts its middle at top + 36. With a top
    // of 160 it runs from 136 to 256, and the accent line below it from 268 to 274. That end is
    // top + 114, the value of kAppHeaderHeight, so the two must change together.
    header.Place({0.5f, 1}, {0, -top + 24}, {width, 120}, {0.5f, 1});
    ui::Button& close = IconButton(header, "Back", "fa:chevron-left", theme::kTouch);
    close.node().Place({0, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {0, 0.5f});
    close.onClick.AddListener(std::move(back));
    ui::Node& markNode = header.AddChild("Mark");
    markNode.Place({0, 0.5f}, {theme::kTouch + theme::kSpace2, 0}, {80, 80}, {0, 0.5f});
    markNode.Add<ui::Image>().SetAsset(mark);
    ui::Text& name = key.empty() ? Label(header, "Name", title, theme::kTitle, accent, ui::TextAnchor::MiddleLeft)
                                 : LocalLabel(header, "Name", key, title, theme::kTitle, accent, ui::TextAnchor::MiddleLeft);
    name.bold = true;
    name.wrap = false;
    name.autoSize = true;
    name.minFontSize = theme::kHeading;
    name.node().Place({0, 0.5f}, {theme::kTouch + theme::kSpace2 + 80 + theme::kSpace3, 0}, {width - 320, 80}, {0, 0.5f});
    ui::Node& line = panel.AddChild("Accent");
    line.Place({0.5f, 1}, {0, -top - 108}, {width, 6}, {0.5f, 1});
    line.Add<ui::Image>().SetColor(accent);
    return name;
}

ui::Button& IconButton(ui::Node& parent, const std::string& name, const std::string& asset, float size) {
    ui::Node& n = parent.AddChild(name);
    n.SetSizeDelta({size, size});
    // A radius of half the size makes the square a circle: at 96 the radius is 48, and the icon
    // inside is 43.2 wide.
    Card(n, theme::kSurface, size / 2);
    ui::Image& icon = Icon(n, "Icon", asset, size * 0.45f, theme::kText);
    icon.node().SetAnchor({0.5f, 0.5f});
    return n.Add<ui::Button>();
}

ui::Node& ScrollColumn(ui::Node& view, float gap, ui::Padding padding) {
    // The whole view takes the pointer, so a drag or a wheel turn over a gap between rows scrolls too.
    if (!view.Get<ui::Graphic>()) view.Add<ui::Image>().SetColor({0, 0, 0, 0});
    view.Add<ui::RectMask>();
    auto& scroll = view.Add<ui::ScrollRect>();
    ui::Node& content = view.AddChild("Content");
    // The content hangs from the view's top edge at full width, and its pivot is at the top too,
    // so it grows downwards as rows are added.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& col = content.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Vertical);
    col.padding = padding;
    col.spacing = gap;
    col.controlChildWidth = col.forceExpandWidth = true;
    // The height follows the rows, which tells the scroll how far it can go. Three rows of 100
    // with a gap of 10 and a padding of 20 above and below give 300 + 20 + 40 = 360.
    content.Add<ui::ContentSizeFitter>().verticalFit = ui::ContentSizeFitter::Fit::PreferredSize;
    scroll.content = &content;
    return content;
}

std::function<void(std::size_t)> Segmented(ui::Node& bar, std::span<const Segment> chips, std::vector<ui::Node*> views,
                                           std::function<void(std::size_t)> onSelect) {
    Card(bar, theme::kSurface, theme::kChipRadius);
    const std::size_t n = chips.size();
    std::vector<ui::Image*> fills;
    std::vector<ui::Text*> captions;
    std::vector<ui::Button*> buttons;
    for (std::size_t k = 0; k < n; ++k) {
        ui::Node& chip = bar.AddChild(chips[k].name);
        // Chip k takes the k-th equal share of the bar: of four chips, chip 1 spans 0.25 to 0.5.
        // The anchors are fractions, so the chips follow the bar's width. With no chips the loop
        // does not run and nothing is divided by zero.
        const float from = static_cast<float>(k) / static_cast<float>(n), to = static_cast<float>(k + 1) / static_cast<float>(n);
        chip.SetAnchors({from, 0}, {to, 1});
        chip.SetSizeDelta({0, 0});
        fills.push_back(&Card(chip, theme::kAccent, theme::kChipRadius));
        ui::Text& caption = LocalLabel(chip, "Label", chips[k].key, chips[k].english, theme::kBody, theme::kText);
        caption.bold = true;
        caption.wrap = false;
        caption.autoSize = true;
        caption.minFontSize = theme::kTiny;
        caption.node().SetStretch(theme::kSpace2, 0, theme::kSpace2, 0);  // clear of the chip's rounded sides
        captions.push_back(&caption);
        buttons.push_back(&chip.Add<ui::Button>());
    }
    // The lists are captured by value because this function ends long before a chip is pressed.
    // Each button and the caller get their own copy, all pointing at the same nodes.
    auto select = [views = std::move(views), fills, captions](std::size_t shown) {
        for (std::size_t k = 0; k < fills.size(); ++k) {
            // The list of views may be shorter than the chips or hold nulls; such a chip just
            // changes colour. Views beyond the last chip are left as they are.
            if (k < views.size() && views[k]) views[k]->SetActive(k == shown);
            fills[k]->SetColor(k == shown ? theme::kAccent : theme::kSurface);
            captions[k]->SetColor(k == shown ? theme::kText : theme::kTextSecondary);
        }
    };
    for (std::size_t k = 0; k < n; ++k)
        buttons[k]->onClick.AddListener([select, onSelect, k] {
            // The view is switched first, so `onSelect` finds the new one showing. Pressing the
            // chip that is already selected calls it again.
            select(k);
            if (onSelect) onSelect(k);
        });
    select(0);
    return select;
}

TitleEditor TitleWithEditor(ui::Node& header, float left, float width, std::size_t limit, bool typedAsShown, std::function<void()> rename,
                            std::function<void()> apply, std::function<void()> cancel) {
    TitleEditor out;
    ui::Node& display = header.AddChild("TitleDisplay");
    // The display and the editor share one box, and the buttons do no more than run the callbacks
    // given. Swapping the two, filling the input and storing the new title are up to the caller.
    display.Place({0, 0.5f}, {left, 0}, {width, theme::kTouch}, {0, 0.5f});
    ui::Text& title = Label(display, "Title", "", theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.wrap = false;
    title.autoSize = true;
    title.ellipsis = true;  // a long title ends in "…" before the pencil, never mid-letter
    title.minFontSize = theme::kBody;
    if (typedAsShown) title.SetRichText(false);
    // The right inset is one button and a gap, the room the pencil takes.
    title.node().SetStretch(0, 0, theme::kTouch + theme::kSpace2, 0);
    ui::Button& pen = IconButton(display, "Rename", "fa:pen", theme::kTouch);
    pen.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    pen.onClick.AddListener(std::move(rename));

    ui::Node& editor = header.AddChild("TitleEditor");
    editor.Place({0, 0.5f}, {left, 0}, {width, theme::kTouch}, {0, 0.5f});
    ui::Node& field = editor.AddChild("Input");
    // Two buttons and their gaps are kept free on the right. Apply sits one button and one gap in
    // from the edge, and Cancel at the edge itself.
    field.SetStretch(0, 0, 2 * (theme::kTouch + theme::kSpace2), 0);
    auto& fieldCard = Card(field, theme::kSurface, theme::kChipRadius);
    fieldCard.outline = theme::kOutline;
    fieldCard.outlineColor = theme::kAccent;
    ui::Text& typed = Label(field, "Text", "", theme::kBody, theme::kText, ui::TextAnchor::MiddleLeft);
    typed.wrap = false;
    typed.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    ui::Text& hint = LocalLabel(field, "Placeholder", "NewTitle", "New title", theme::kBody, theme::kTextDisabled, ui::TextAnchor::MiddleLeft);
    // The hint has the same insets as the typed text, so the first letter appears where the hint
    // began.
    hint.node().SetStretch(theme::kSpace3, 0, theme::kSpace3, 0);
    auto& input = field.Add<ui::InputField>();
    input.textComponent = &typed;
    input.placeholder = &hint;
    input.characterLimit = static_cast<int>(limit);
    ui::Button& ok = IconButton(editor, "Apply", "fa:check", theme::kTouch);
    ok.node().Place({1, 0.5f}, {-(theme::kTouch + theme::kSpace2), 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    ok.onClick.AddListener(std::move(apply));
    ui::Button& no = IconButton(editor, "Cancel", "fa:xmark", theme::kTouch);
    no.node().Place({1, 0.5f}, {0, 0}, {theme::kTouch, theme::kTouch}, {1, 0.5f});
    no.onClick.AddListener(std::move(cancel));
    editor.SetActive(false);
    out.display = &display;
    out.editor = &editor;
    out.title = &title;
    out.rename = &pen;
    out.input = &input;
    return out;
}

ui::InputField& InputBox(ui::Node& node, const char* hintKey, const std::string& hint, float textSize, ui::Color placeholderColor) {
    auto& back = Card(node, theme::kRaised, theme::kChipRadius);
    back.outline = theme::kOutline;
    back.outlineColor = theme::kLine;
    auto& field = node.Add<ui::InputField>();
    ui::Text& typed = Label(node, "Text", "", textSize, theme::kText, ui::TextAnchor::MiddleLeft);
    typed.wrap = false;
    typed.ellipsis = true;
    typed.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    // A null key must not reach LocalLabel, which takes a std::string: building one from a null
    // pointer is undefined.
    ui::Text& placeholder = hintKey ? LocalLabel(node, "Placeholder", hintKey, hint, textSize, placeholderColor, ui::TextAnchor::MiddleLeft)
                                    : Label(node, "Placeholder", hint, textSize, placeholderColor, ui::TextAnchor::MiddleLeft);
    placeholder.wrap = false;
    placeholder.node().SetStretch(theme::kSpace4, 0, theme::kSpace4, 0);
    field.textComponent = &typed;
    field.placeholder = &placeholder;
    return field;
}

ui::Node& StatusBar(ui::Node& canvas) {
    ui::Node& bar = canvas.AddChild("StatusBar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, theme::kStatusBarHeight});
    bar.SetAnchoredPosition({0, 0});
    bar.Add<ui::Image>().SetColor(theme::kBackground);
    ui::Node& line = bar.AddChild("Line");
    line.SetAnchors({0, 0}, {1, 0});
    // The line's pivot is on its lower edge, so its 2 units lie inside the bar and add nothing to
    // the bar's height.
    line.SetPivot({0.5f, 0});
    line.SetSizeDelta({0, 2});
    line.Add<ui::Image>().SetColor(theme::kLine);
    return bar;
}

ui::Node& WalletChips(ui::Node& bar) {
    ui::Node& wallet = bar.AddChild("Wallet");
    wallet.Place({1, 0.5f}, {-theme::kMargin, 0}, {kWalletWidth, 96}, {1, 0.5f});
    auto& row = wallet.Add<ui::LinearLayout>(ui::LinearLayout::Axis::Horizontal);
    row.spacing = theme::kSpace3;
    row.childAlignment = ui::TextAnchor::MiddleRight;
    struct Chip {
        const char* name;
        const char* icon;
        ui::Color color;
        float width;
        ui::Text* value = nullptr;
        ui::Image* image = nullptr;
    };
    // The managers below pick the chips by position, money at 0 and energy at 1, so a new order
    // here has to be carried over there.
    std::array<Chip, 2> chips{
        {{"Money", "fa:wallet", theme::kMoney, kMoneyChipWidth}, {"Energy", "fa:bolt", theme::kCaution, kEnergyChipWidth}}};
    constexpr float kIcon = 40, kInset = theme::kSpace2;
    // The loop runs by reference because it stores each chip's text and image in the array; with
    // copies, the managers would be given null pointers.
    for (Chip& c : chips) {
        ui::Node& chip = wallet.AddChild(c.name);
        chip.SetSizeDelta({c.width, 80});
        Card(chip, theme::kSurface, theme::kChipRadius);
        c.image = &Icon(chip, "Icon", c.icon, kIcon, c.color);
        c.image->node().Place({0, 0.5f}, {kInset, 0}, {kIcon, kIcon}, {0, 0.5f});
        // The figure keeps a step clear of the icon; a longer one shrinks, and past the
        // smallest size it is cut rather than run over the icon.
        ui::Text& value = Label(chip, std::string(c.name) + "Text", "", theme::kCaption, theme::kText, ui::TextAnchor::MiddleRight);
        value.tabularFigures = true;
        value.wrap = false;
        value.autoSize = true;
        value.minFontSize = theme::kTiny;
        value.ellipsis = true;
        const float left = kInset + kIcon + theme::kSpace2;
        // What remains after the icon and three insets goes to the figure: 110 less three times
        // kSpace2 on the energy chip of 150.
        value.node().Place({1, 0.5f}, {-kInset, 0}, {c.width - left - kInset, 50}, {1, 0.5f});
        c.value = &value;
    }
    // The energy text first: the money display finds it on the same node when shown.
    auto& energy = wallet.Add<EnergyManager>();
    energy.energyText = chips[1].value;
    energy.energyIcon = chips[1].image;
    wallet.Add<MoneyManager>().moneyText = chips[0].value;
    return wallet;
}

void ConfirmPresses::Press() {
    // The caption is taken at the first press, not at construction, so a text translated or
    // changed in the meantime is the one that comes back.
    if (made_ == 0) plain_ = caption_.GetText();
    // With two presses, the first makes the count 1 and shows "(1/2)"; the second makes it 2,
    // which is not below 2, and acts. A limit of 1 acts at once.
    if (++made_ < presses_) {
        caption_.SetText(plain_ + " (" + std::to_string(made_) + "/" + std::to_string(presses_) + ")");
        return;
    }
    // The reset comes before the action because the action may hide the button or write a new
    // caption. The reset from OnDisable then finds no presses and leaves that caption alone.
    Reset();
    act_();
}

void ConfirmPresses::Reset() {
    // Before the first press `plain_` is empty, so without this test hiding an unused button would
    // blank its caption.
    if (made_ > 0) caption_.SetText(plain_);
    made_ = 0;
}

ui::Text& ScreenHeader(ui::Node& root, ui::Node& panel, const std::string& key, const std::string& english, float height) {
    ui::Button& back = IconButton(root, "Back", "fa:chevron-left", 96);
    back.node().Place({0, 1}, {theme::kMargin + 48, -height / 2}, {96, 96});
    back.onClick.AddListener([&panel] { panel.SetActive(false); });
    // This component sits on `root`, and its default would hide just that node and leave the panel
    // showing, so it is told to close the panel. The panel is held by reference and must outlive
    // both callbacks.
    root.Add<ClosesOnBack>([&panel] { panel.SetActive(false); });
    ui::Text& title = LocalLabel(root, "Title", key, english, theme::kTitle, theme::kText, ui::TextAnchor::MiddleLeft);
    title.bold = true;
    title.node().Place({0, 1}, {theme::kMargin + 120, -height / 2}, {800, 80}, {0, 0.5f});
    return title;
}

ui::Slider& Meter(ui::Node& parent, const std::string& name, float height, ui::Color fillColor, bool control) {
    ui::Node& n = parent.AddChild(name);
    // The track, the fill and the handle all let the pointer through, so a control needs this
    // clear image to be pressed at all. It also makes a thin track easier to hit, as the node can
    // be taller than the track.
    if (control) {
        auto& hit = n.Add<ui::Image>();
        hit.SetColor({1, 1, 1, 0});  // the whole height takes the finger
    }
    ui::Node& track = n.AddChild("Track");
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    track.SetSizeDelta({0, height});
    Card(track, theme::kLine, height / 2).raycastTarget = false;
    ui::Node& fill = track.AddChild("Fill");
    // The fill starts at the left edge with no width; the slider gets it as `fillRect` and sizes
    // it by the value.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetSizeDelta({0, 0});
    Card(fill, fillColor, height / 2).raycastTarget = false;
    auto& s = n.Add<ui::Slider>();
    s.minValue = 0;
    s.maxValue = 1;
    s.fillRect = &fill;
    if (control) {
        ui::Node& handle = n.AddChild("Handle");
        handle.SetAnchors({0, 0.5f}, {0, 0.5f});
        handle.SetSizeDelta({56, 56});
        Card(handle, theme::kText, 28).raycastTarget = false;
        s.handleRect = &handle;
    } else {
        s.tints.disabled = s.tints.normal;  // a meter to read, not a control
        s.SetInteractable(false);
    }
    return s;
}

}  // namespace kit
