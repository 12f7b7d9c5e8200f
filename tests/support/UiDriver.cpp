// UiDriver: drives screens the way a player does.
#include "UiDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Walks the tree below root depth first and returns the first node with this name, while count
// grows by one for each match. The walk goes on after a match so that the caller can tell a unique
// name from a repeated one. The root itself is not compared, and count must come in as 0.
ui::Node* FindUnique(const ui::Node& root, std::string_view name, int& count) {
    ui::Node* found = nullptr;
    std::function<void(const ui::Node&)> walk = [&](const ui::Node& n) {
        for (const auto& c : n.Children()) {
            if (c->Name() == name) {
                ++count;
                if (!found) found = c.get();
            }
            // Descends below a match too, so a node nested under another of the same name also
            // counts.
            walk(*c);
        }
    };
    walk(root);
    return found;
}
}  // namespace

ui::Node& UiDriver::Node(std::string_view pathOrName) const {
    // A path that resolves directly wins here, with no check that its name is unique.
    if (ui::Node* n = ui_.Find(pathOrName)) return *n;
    // Otherwise the first part names a node anywhere (uniquely) and the rest is a path from it.
    const auto slash = pathOrName.find('/');
    // Without a slash, substr gets npos as its length and first is the whole name.
    // "Panel/Row/Text" splits into "Panel" and "Row/Text".
    const std::string_view first = pathOrName.substr(0, slash);
    int count = 0;
    ui::Node* n = FindUnique(ui_.SceneRoot(), first, count);
    // The persistent tree is searched only when the scene has no match, so count is still 0 here,
    // and a name present in both trees means the scene's node.
    if (!n) n = FindUnique(ui_.Persistent(), first, count);
    if (!n) throw ui::UiError("no node \"" + std::string(pathOrName) + "\"");
    if (count > 1) throw ui::UiError("the name \"" + std::string(first) + "\" is not unique; give a path");
    if (slash != std::string_view::npos) {
        ui::Node* rest = n->Find(pathOrName.substr(slash + 1));
        if (!rest) throw ui::UiError("no node \"" + std::string(pathOrName) + "\" (under " + n->Path() + ")");
        return *rest;
    }
    return *n;
}

// An ambiguous name makes Node throw as a missing one does, so it gives false as well.
bool UiDriver::Exists(std::string_view pathOrName) const {
    try {
        Node(pathOrName);
        return true;
    } catch (const ui::UiError&) {
        return false;
    }
}

bool UiDriver::Visible(std::string_view pathOrName) const { return Node(pathOrName).ActiveInHierarchy(); }

// Layout runs before the centre is read, so that the point matches what is on screen now.
void UiDriver::Press(std::string_view pathOrName) {
    ui::Node& n = Node(pathOrName);
    ui_.RunLayout();
    const ui::Vec2 at = n.WorldRect().Center();
    ui::Node* hit = ui_.HitTest(at);
    // A hit on a descendant counts, such as the label inside a button. ADD_FAILURE records the
    // failure without leaving the function, so the pointer events are still sent.
    if (!hit || !(hit == &n || n.IsAncestorOf(*hit)))
        ADD_FAILURE() << "Press(" << pathOrName << "): the point is covered by " << (hit ? hit->Path() : std::string("nothing"));
    ui_.PointerDown(at);
    ui_.PointerUp(at);
}

void UiDriver::Reveal(std::string_view pathOrName) {
    ui::Node& n = Node(pathOrName);
    ui::ScrollRect* scroll = nullptr;
    // The search starts at the parent and stops at the nearest ScrollRect above the node.
    for (ui::Node* p = n.Parent(); p && !scroll; p = p->Parent()) scroll = p->Get<ui::ScrollRect>();
    if (!scroll) return;
    // Each try lays out again, because a wheel notch moves the node.
    const auto lands = [&] {
        ui_.RunLayout();
        ui::Node* hit = ui_.HitTest(n.WorldRect().Center());
        return hit && (hit == &n || n.IsAncestorOf(*hit));
    };
    if (lands()) return;
    // From the top of the list down, a notch at a time, to its end.
    scroll->SetVerticalNormalizedPosition(1);
    // Ends when the node can be hit, when a notch no longer moves the list, or after 200 notches.
    // Not reaching the node is not reported here; a later Press shows it.
    for (int i = 0; i < 200 && !lands(); ++i) {
        const float before = scroll->VerticalNormalizedPosition();
        scroll->Wheel(-1);
        if (scroll->VerticalNormalizedPosition() == before) break;
    }
}

void UiDriver::PressAt(ui::Vec2 point) {
    ui_.PointerDown(point);
    ui_.PointerUp(point);
}

void UiDriver::Type(std::string_view pathOrName, std::string_view text) {
    auto& field = Node(pathOrName).Require<ui::InputField>();
    Press(pathOrName);
    if (!field.Focused()) ADD_FAILURE() << "Type(" << pathOrName << "): the field did not take focus";
    field.UserEdit(std::string(text));
    field.Unfocus();
}

void UiDriver::Keys(std::string_view pathOrName, std::string_view keys) {
    auto& field = Node(pathOrName).Require<ui::InputField>();
    if (!field.Focused()) Press(pathOrName);
    if (!field.Focused()) ADD_FAILURE() << "Keys(" << pathOrName << "): the field did not take focus";
    // UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while the lead byte
    // 0xC3 gives 0xC0.
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < keys.size();) {
        // Text and caret are read back for each key, so the next edit builds on what the field
        // made of the last one. The caret is used as a byte offset.
        std::string text = field.GetText();
        std::size_t caret = field.Caret();
        if (keys[i] == '\b') {
            ++i;
            if (caret == 0) continue;
            // With "Caf\xC3\xA9" and the caret at 5, from starts at 4, steps back to the lead byte
            // at 3, and both bytes go.
            std::size_t from = caret - 1;
            while (from > 0 && continuation(text[from])) --from;  // the whole character
            text.erase(from, caret - from);
            caret = from;
        } else {
            std::size_t end = i + 1;
            while (end < keys.size() && continuation(keys[end])) ++end;
            text.insert(caret, keys.substr(i, end - i));
            caret += end - i;
            i = end;
        }
        field.UserEdit(std::move(text), caret);
    }
}

void UiDriver::Drag(std::string_view pathOrName, ui::Vec2 delta) {
    ui_.RunLayout();
    const ui::Vec2 from = Node(pathOrName).WorldRect().Center();
    ui_.PointerDown(from);
    const int steps = 8;
    // A delta of 80 gives eight moves of 10 units, the last one already at the release point. The
    // start point is not measured again, even if the node follows the pointer.
    for (int i = 1; i <= steps; ++i) ui_.PointerMove(from + delta * (static_cast<float>(i) / steps));
    ui_.PointerUp(from + delta);
}

void UiDriver::Wheel(std::string_view pathOrName, float notches) {
    ui_.RunLayout();
    ui_.Wheel(Node(pathOrName).WorldRect().Center(), notches);
}

void UiDriver::Tick(int frames) {
    for (int i = 0; i < frames; ++i) ui_.Tick(1.0f / 60.0f);
}

void UiDriver::Wait(float seconds) {
    // Whole frames are run, so the wait can overshoot by up to a frame; zero or negative seconds
    // run none.
    const double until = ui_.Time() + static_cast<double>(seconds);
    while (ui_.Time() < until) ui_.Tick(1.0f / 60.0f);
}

std::string UiDriver::Text(std::string_view pathOrName) const {
    ui::Node& n = Node(pathOrName);
    if (auto* t = n.Get<ui::Text>()) return t->PlainText();
    std::vector<ui::Text*> texts;
    n.CollectInChildren(texts);
    if (texts.empty()) throw ui::UiError(n.Path() + ": no text");
    return texts.front()->PlainText();
}

// Looks at the node's own Graphic and not below it, unlike Text.
ui::Color UiDriver::ColorOf(std::string_view pathOrName) const {
    ui::Node& n = Node(pathOrName);
    if (auto* g = n.Get<ui::Graphic>()) return g->GetColor();
    throw ui::UiError(n.Path() + ": no graphic");
}
