// UiDriver: drives screens the way a player does — find a node, press it, type, drag, let
// frames pass, read what is shown. Failures name the node's path.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Ui.h"

class UiDriver {
public:
    explicit UiDriver(ui::Ui& ui) : ui_(ui) {}

    // A node by path from the scene root (or the persistent root), else by a unique name.
    ui::Node& Node(std::string_view pathOrName) const;
    bool Exists(std::string_view pathOrName) const;
    // Shown: the node and all its parents are active.
    bool Visible(std::string_view pathOrName) const;

    // Pointer down and up at the node's centre, through hit testing like a real press;
    // fails the test when something else covers the point.
    void Press(std::string_view pathOrName);
    // Presses at a canvas point.
    void PressAt(ui::Vec2 point);
    // Focuses an input field, types the text in place of its contents and leaves the field.
    void Type(std::string_view pathOrName, std::string_view text);
    // Keys pressed one by one in a focused field (focused by a press first if it is not), each
    // at the field's caret as a keyboard types: a character goes in before the caret, "\b"
    // deletes the character before it. The field keeps the focus.
    void Keys(std::string_view pathOrName, std::string_view keys);
    // Drags from the node's centre by a distance in canvas units.
    void Drag(std::string_view pathOrName, ui::Vec2 delta);
    void Wheel(std::string_view pathOrName, float notches);
    // Scrolls the list the node sits in, as a player turns the wheel over it, until a press at
    // the node's centre lands on it (nothing when it does already or no list holds it).
    void Reveal(std::string_view pathOrName);

    // Lets frames pass at 60 frames a second.
    void Tick(int frames = 1);
    // Lets at least this much game time pass, frame by frame.
    void Wait(float seconds);

    // The plain text of the node's Text (or of the first Text below it).
    std::string Text(std::string_view pathOrName) const;
    ui::Color ColorOf(std::string_view pathOrName) const;

    ui::Ui& ui() const { return ui_; }

private:
    ui::Ui& ui_;
};
