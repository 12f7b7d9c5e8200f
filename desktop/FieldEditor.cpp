// FieldEditor: the line edit that stands in for a focused input field.
#include "desktop/FieldEditor.h"

#include <QLineEdit>

#include <cmath>

#include "desktop/Renderer.h"
#include "desktop/ViewMapping.h"

namespace desktop {

namespace {

Qt::Alignment AlignmentOf(ui::TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return Qt::AlignLeft | Qt::AlignVCenter;
        case 1: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignRight | Qt::AlignVCenter;
    }
}

}  // namespace

FieldEditor::FieldEditor(QWidget& parent, FontSet fonts) : edit_(new QLineEdit(&parent)), fonts_(std::move(fonts)) {
    edit_->setFrame(false);
    edit_->hide();
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) { Edited(text); });
    // Return, or the focus going elsewhere, ends the edit.
    QObject::connect(edit_, &QLineEdit::editingFinished, edit_, [this] { Finish(); });
}

void FieldEditor::Edited(const QString& text) {
    if (!field_) return;
    field_->UserEdit(text.toStdString());
    // The field filters what it takes (digits only, a length limit), and keeps a pasted line
    // break for its rule to refuse: show what it kept. The limit is the field's alone: it
    // counts grapheme clusters, where the line edit's maximum length would count UTF-16 units
    // and cut an emoji in half.
    if (!field_) return;
    const QString kept = QString::fromStdString(field_->GetText());
    if (kept != text) {
        const int cursor = std::min(edit_->cursorPosition(), static_cast<int>(kept.size()));
        edit_->setText(kept);
        edit_->setCursorPosition(cursor);
    }
}

void FieldEditor::Finish() {
    ui::InputField* field = field_;
    if (!field) return;
    Hide();
    field->Unfocus();
}

void FieldEditor::Hide() {
    field_ = nullptr;  // first: hiding moves the focus, which finishes the edit again
    edit_->hide();
}

std::vector<const ui::Graphic*> FieldEditor::Covered() const {
    if (!field_ || !field_->textComponent) return {};
    return {field_->textComponent};
}

void FieldEditor::Sync(ui::Ui& ui, const ViewMapping& map) {
    ui::InputField* focused = ui.Focused();
    if (focused && !focused->node().ActiveInHierarchy()) focused = nullptr;
    if (focused != field_) {
        Hide();
        if (!focused) return;
        field_ = focused;
        edit_->setText(QString::fromStdString(focused->GetText()));
    }
    if (!field_) return;
    // The model may change the text itself (a reset, a suggestion).
    if (const QString model = QString::fromStdString(field_->GetText()); model != edit_->text()) edit_->setText(model);
    const ui::Text* text = field_->textComponent;
    const ui::Rect area = text ? text->node().WorldRect() : field_->node().WorldRect();
    edit_->setGeometry(map.ToWindow(area).toAlignedRect());

    const float fontSize = text ? text->FontSize() : 38.0f;
    QFont font = fonts_.TextFont();  // emoji from the emoji font, as the labels draw them
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<qreal>(fontSize) * map.Scale()))));
    if (text && text->bold) font.setWeight(QFont::Bold);
    if (edit_->font() != font) edit_->setFont(font);
    edit_->setAlignment(AlignmentOf(text ? text->alignment : ui::TextAnchor::MiddleLeft));
    const QColor color = text ? ToQColor(text->DrawnColor()) : QColor(0xF2, 0xF4, 0xF8);
    const QString style = QStringLiteral("QLineEdit{border:0;padding:0;margin:0;background:transparent;color:%1;"
                                         "selection-background-color:#7C5CFF;selection-color:#F2F4F8}")
                              .arg(color.name(QColor::HexRgb));
    if (style != style_) {
        style_ = style;
        edit_->setStyleSheet(style);
    }
    if (!edit_->isVisible()) {
        edit_->show();
        edit_->setFocus(Qt::OtherFocusReason);
        edit_->end(false);
    }
}

}  // namespace desktop
