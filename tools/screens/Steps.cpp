// Steps: the screens tool's presses and lookups.
#include "tools/screens/Steps.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace screens {

// Turns textual steps into presses, wheel turns and typing on the UI model. Press, Wheel and
// TypeInto find their node through FindNode and put the reason for a refusal in `error`, which
// stays untouched on success. Layout runs before a node's centre is read, since earlier steps may
// have moved it. An existing QT_QPA_PLATFORM is kept, and the default must be set before
// QApplication is constructed, when Qt reads it.
void DefaultToOffscreen() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

namespace {

// Tests descendants only, not `root` itself, and searches below a match too, so nested nodes of
// the same name are all collected.
void Named(const ui::Node& root, std::string_view name, std::vector<ui::Node*>& out) {
    for (const auto& c : root.Children()) {
        if (c->Name() == name) out.push_back(c.get());
        Named(*c, name, out);
    }
}

}  // namespace

ui::Node* FindNode(const ui::Ui& ui, std::string_view step, std::string& error) {
    if (ui::Node* n = ui.Find(step)) return n;
    const auto slash = step.find('/');
    // "Card/Close" splits into "Card" and "Close"; without a slash `rest` is empty and the named
    // node itself is the result.
    const std::string_view first = step.substr(0, slash), rest = slash == std::string_view::npos ? std::string_view() : step.substr(slash + 1);
    // Every node of the first name, with the rest of the path below it: a name found deeper
    // in the tree must not stand in for the one the path goes through.
    std::vector<ui::Node*> named;
    Named(ui.SceneRoot(), first, named);
    Named(ui.Persistent(), first, named);
    std::vector<ui::Node*> found;
    for (ui::Node* n : named)
        if (ui::Node* m = rest.empty() ? n : n->Find(rest)) found.push_back(m);
    if (found.size() > 1) {
        std::vector<ui::Node*> shown;
        for (ui::Node* n : found)
            if (n->ActiveInHierarchy()) shown.push_back(n);
        // Visibility settles the choice only when exactly one candidate shows; none or several
        // remain ambiguous.
        if (shown.size() == 1) return shown.front();
        error = "\"" + std::string(step) + "\" names " + std::to_string(found.size()) + " nodes (" + found[0]->Path() + ", " +
                found[1]->Path() + (found.size() > 2 ? ", ..." : "") + "); give a path";
        return nullptr;
    }
    if (found.empty()) {
        error = "no node " + std::string(step);
        return nullptr;
    }
    return found.front();
}

bool Press(ui::Ui& ui, std::string_view step, std::string& error) {
    ui::Node* n = FindNode(ui, step, error);
    if (!n) return false;
    if (!n->ActiveInHierarchy()) {
        error = n->Path() + " is hidden";
        return false;
    }
    ui.RunLayout();
    const ui::Vec2 at = n->WorldRect().Center();
    ui::Node* hit = ui.HitTest(at);
    // A hit on a descendant, such as a button's label, counts as pressing the node; a hit on its
    // parent does not.
    if (!hit || !(hit == n || n->IsAncestorOf(*hit))) {
        error = n->Path() + " is covered by " + (hit ? hit->Path() : std::string("nothing that takes a press"));
        return false;
    }
    ui.PointerDown(at);
    ui.PointerUp(at);
    return true;
}

bool Wheel(ui::Ui& ui, std::string_view step, std::string& error) {
    const auto at = step.rfind('@');
    const std::string notches(at == std::string_view::npos ? std::string_view() : step.substr(at + 1));
    char* end = nullptr;
    const float turns = std::strtof(notches.c_str(), &end);
    // strtof stops at the first character it cannot use, so "3x" is refused here.
    if (notches.empty() || *end != '\0') {
        error = "\"" + std::string(step) + "\" gives no notches";
        return false;
    }
    ui::Node* n = FindNode(ui, step.substr(0, at), error);
    if (!n) return false;
    if (!n->ActiveInHierarchy()) {
        error = n->Path() + " is hidden";
        return false;
    }
    ui.RunLayout();
    ui.Wheel(n->WorldRect().Center(), turns);
    return true;
}

bool TypeInto(ui::Ui& ui, std::string_view step, std::string& error) {
    // The first '=' splits the step, so "Name=a=b" types "a=b".
    const auto eq = step.find('=');
    const std::string_view path = step.substr(0, eq);
    ui::Node* n = FindNode(ui, path, error);
    auto* field = n ? n->Get<ui::InputField>() : nullptr;
    if (!field) {
        if (n) error = n->Path() + " is no input field";
        return false;
    }
    if (!Press(ui, path, error)) return false;
    field->UserEdit(std::string(step.substr(eq + 1)));
    field->Unfocus();
    return true;
}

}  // namespace screens
