// FieldEditor: a real editor over the model's focused input field, so typing, the caret,
// selection and input methods are the desktop's own; the model keeps the text and the caret.
// A one-line field gets a line edit, a multi-line one a text box that wraps its lines as the
// field's own text does.
#pragma once

#include <QString>

#include <vector>

#include "desktop/Fonts.h"
#include "platform/ui/Ui.h"

class QLineEdit;
class QTextEdit;
class QWidget;

namespace desktop {

class ViewMapping;

class FieldEditor {
public:
    FieldEditor(QWidget& parent, FontSet fonts);
    FieldEditor(const FieldEditor&) = delete;
    FieldEditor& operator=(const FieldEditor&) = delete;

    // Follows the model's focus: shows the editor over the focused field (placed and styled
    // like its text), hides it when the focus goes elsewhere.
    void Sync(ui::Ui& ui, const ViewMapping& map);
    // Ends editing of the field, as Return does in a line (Esc, or a press elsewhere, in both).
    void Finish();
    bool Editing() const { return field_ != nullptr; }
    QLineEdit& LineEdit() const { return *edit_; }
    QTextEdit& LinesEdit() const { return *lines_; }
    // What the editor stands in for while it is shown: the field's own text.
    std::vector<const ui::Graphic*> Covered() const;

private:
    // The text and caret (a position in the text's UTF-16 units) after the player's edit.
    void Edited(const QString& text, int cursor);
    // The player moved the caret (an arrow key, a click) without typing.
    void Moved(int cursor);
    // Shows the model's text and caret in the editor in use.
    void ShowModel();
    QString EditorText() const;
    void Hide();

    QLineEdit* edit_;         // owned by the parent widget
    QTextEdit* lines_;   // likewise
    FontSet fonts_;
    ui::InputField* field_ = nullptr;
    bool showing_ = false;    // the editor's text is being set from the model: no edit of the player's
    QString style_;
};

}  // namespace desktop
