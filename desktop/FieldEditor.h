// FieldEditor: a real line edit over the model's focused input field, so typing, the caret,
// selection and input methods are the desktop's own; the model keeps the text.
#pragma once

#include <QString>

#include <vector>

#include "desktop/Fonts.h"
#include "platform/ui/Ui.h"

class QLineEdit;
class QWidget;

namespace desktop {

class ViewMapping;

class FieldEditor {
public:
    FieldEditor(QWidget& parent, FontSet fonts);
    FieldEditor(const FieldEditor&) = delete;
    FieldEditor& operator=(const FieldEditor&) = delete;

    // Follows the model's focus: shows the line edit over the focused field (placed and
    // styled like its text), hides it when the focus goes elsewhere.
    void Sync(ui::Ui& ui, const ViewMapping& map);
    // Ends editing of the field, as Return does.
    void Finish();
    bool Editing() const { return field_ != nullptr; }
    QLineEdit& LineEdit() const { return *edit_; }
    // What the line edit stands in for while it is shown: the field's own text.
    std::vector<const ui::Graphic*> Covered() const;

private:
    void Edited(const QString& text);
    void Hide();

    QLineEdit* edit_;  // owned by the parent widget
    FontSet fonts_;
    ui::InputField* field_ = nullptr;
    QString style_;
};

}  // namespace desktop
