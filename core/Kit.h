// Kit: themed building blocks for screens — panels, labels, icons, buttons, cards — so
// every screen looks alike and reads the theme in one place.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Theme.h"
#include "platform/ui/Widgets.h"

namespace kit {

// A node filling its parent, inset from its edges.
ui::Node& Fill(ui::Node& parent, const std::string& name, float left = 0, float bottom = 0, float right = 0, float top = 0);
// A full-screen panel with its own background, hidden until shown.
ui::Node& Panel(ui::Node& parent, const std::string& name, bool shown = false);
// A drawing layer of the given order.
ui::Node& CanvasLayer(ui::Node& parent, const std::string& name, int order, bool shown = true);
// An overlay over the whole scene, on a layer of that order, hidden until shown: a "Blocker"
// dims everything behind it and takes every press that misses the overlay's own controls,
// and Esc closes it. Returns the layer to build the overlay's card on.
ui::Node& Overlay(ui::Node& parent, const std::string& name, int order);

ui::Text& Label(ui::Node& parent, const std::string& name, std::string_view text, float size = theme::kBody,
                ui::Color color = theme::kText, ui::TextAnchor align = ui::TextAnchor::MiddleCenter);
// A label whose text comes from a localisation key (the English default shows without a table).
ui::Text& LocalLabel(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english,
                     float size = theme::kBody, ui::Color color = theme::kText, ui::TextAnchor align = ui::TextAnchor::MiddleCenter);

ui::Image& Icon(ui::Node& parent, const std::string& name, const std::string& asset, float size, ui::Color color = theme::kText);
// A rounded card on the surface colour.
ui::Image& Card(ui::Node& node, ui::Color color = theme::kSurface, float radius = theme::kRadius);

// A filled accent button with a localised caption.
ui::Button& PrimaryButton(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english);
// A quiet button with a line round it.
ui::Button& SecondaryButton(ui::Node& parent, const std::string& name, const std::string& key, const std::string& english);
// Shows `placeholder` (an avatar's icon, say) only while `picture` shows no photo.
void HideOverPhoto(ui::Image& picture, ui::Node& placeholder);
// A round icon button, at least the touch size.
ui::Button& IconButton(ui::Node& parent, const std::string& name, const std::string& asset, float size = theme::kTouch);
// Makes a node a text input on a raised chip: its "Text" and its "Placeholder" (localised by
// `hintKey` when given, else `hint` as it stands) in the placeholder's colour.
ui::InputField& InputBox(ui::Node& node, const char* hintKey, const std::string& hint, float textSize, ui::Color placeholderColor);
// Makes a node a scrolling column: it masks and scrolls a "Content" child whose rows are laid
// out top down at full width, spaced by the gap and kept the padding off the content's edges;
// a drag or a wheel turn anywhere over the view scrolls it. Returns the content to add rows to.
ui::Node& ScrollColumn(ui::Node& view, float gap, ui::Padding padding = {});

// A segmented switch: chips side by side across `bar`, one selected at a time, each showing
// its view (if any) and hiding the others; a press also calls `onSelect`. Returns the
// selection as shown (chip k selected, views[k] shown; a k past the chips selects none),
// which does not call `onSelect`. Chip 0 starts selected.
struct Segment {
    const char* name;
    const char* key;
    const char* english;
};
std::function<void(std::size_t)> Segmented(ui::Node& bar, std::span<const Segment> chips, std::vector<ui::Node*> views,
                                           std::function<void(std::size_t)> onSelect = nullptr);

// A header's title with its rename pencil ("TitleDisplay"), and the editor that takes its place
// while the player renames ("TitleEditor": an "Input" of `limit` characters, "Apply" and
// "Cancel"), hidden until shown. `typedAsShown`: the title is shown as typed, never as markup.
struct TitleEditor {
    ui::Node* display = nullptr;
    ui::Node* editor = nullptr;
    ui::Text* title = nullptr;
    ui::Button* rename = nullptr;
    ui::InputField* input = nullptr;
};
TitleEditor TitleWithEditor(ui::Node& header, float left, float width, std::size_t limit, bool typedAsShown, std::function<void()> rename,
                            std::function<void()> apply, std::function<void()> cancel);

// An app's header across the top of `panel`, `top` below its top edge: back (calls `back`), the
// app's mark and its title in the app's accent, and the accent line under it. An empty `key`
// shows `title` as given; otherwise `title` is the English of that key. Returns the title.
ui::Text& AppHeader(ui::Node& panel, float width, float top, const std::string& mark, ui::Color accent, const std::string& key,
                    const std::string& title, std::function<void()> back);
// How far an app's content starts below `top`, past the header and its accent line.
constexpr float kAppHeaderHeight = 108 + 6;

// A scene's status bar across the top of its canvas: the background and the line under it.
ui::Node& StatusBar(ui::Node& canvas);

// The wallet's two chips, money and energy, at the right of a status bar: a "Wallet" node
// whose MoneyManager and EnergyManager show the game's wallet and flash it when a payment is
// refused. Returns that node.
ui::Node& WalletChips(ui::Node& bar);
// The chips' widths: money takes a compact figure ("$99.9K"), energy at most a few digits;
// together with the gap between them, the wallet's width.
constexpr float kMoneyChipWidth = 200, kEnergyChipWidth = 150;
constexpr float kWalletWidth = kMoneyChipWidth + theme::kSpace3 + kEnergyChipWidth;

// Esc closes its node while the node shows, one screen at a time: a node shown later (over
// it) is closed by a press before it. `close`, when set, closes in place of hiding the node.
class ClosesOnBack : public ui::Component {
public:
    ClosesOnBack() = default;
    explicit ClosesOnBack(std::function<void()> close) : close_(std::move(close)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::function<void()> close_;
};

// A destructive button's count: each press but the last writes the count into the caption
// ("Terminate (1/2)"), the last press acts and shows the caption as it was. Leaving the screen
// (the button hidden) starts the count again.
class ConfirmPresses : public ui::Component {
public:
    ConfirmPresses(ui::Text& caption, int presses, std::function<void()> act)
        : caption_(caption), presses_(presses), act_(std::move(act)) {}
    void Press();
    // Back to no press made, the caption as it was.
    void Reset();
    int Made() const { return made_; }

protected:
    void OnDisable() override { Reset(); }

private:
    ui::Text& caption_;
    int presses_;
    std::function<void()> act_;
    int made_ = 0;
    std::string plain_;  // the caption before the first press
};

// A screen's header on `root`, which fills `panel`: back (hides the panel, as Esc does while the
// screen shows) and the localised title beside it, in a band `height` high. Returns the title.
ui::Text& ScreenHeader(ui::Node& root, ui::Node& panel, const std::string& key, const std::string& english, float height = 160);

// A horizontal meter (to read) or control (with a handle) from 0 to 1: a track `height` high
// across the node and its fill; the caller places the node.
ui::Slider& Meter(ui::Node& parent, const std::string& name, float height, ui::Color fillColor, bool control);

// Runs a callback each time its node is hidden (a panel closing, say).
class WhenHidden : public ui::Component {
public:
    explicit WhenHidden(std::function<void()> f) : f_(std::move(f)) {}

protected:
    void OnDisable() override {
        if (f_) f_();
    }

private:
    std::function<void()> f_;
};

}  // namespace kit
