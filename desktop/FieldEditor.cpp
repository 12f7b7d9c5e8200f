// FieldEditor: the line edit or text box that stands in for a focused input field.
#include "desktop/FieldEditor.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>

#include "desktop/Renderer.h"
#include "desktop/ViewMapping.h"

namespace desktop {

namespace {

Qt::Alignment HorizontalOf(ui::TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return Qt::AlignLeft;
        case 1: return Qt::AlignHCenter;
        default: return Qt::AlignRight;
    }
}

// The model counts its caret in UTF-8 bytes, Qt in UTF-16 units.
std::size_t Utf8Offset(const QString& text, int position) {
    return static_cast<std::size_t>(text.left(std::max(0, position)).toUtf8().size());
}
int QtPosition(const std::string& text, std::size_t offset) {
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(offset, text.size()))).size());
}

// Runs an action when the watched widget loses the focus.
class FocusOut final : public QObject {
public:
    FocusOut(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) action_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

}  // namespace

FieldEditor::FieldEditor(QWidget& parent, FontSet fonts)
    : edit_(new QLineEdit(&parent)), lines_(new QTextEdit(&parent)), fonts_(std::move(fonts)) {
    edit_->setFrame(false);
    edit_->hide();
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) { Edited(text, edit_->cursorPosition()); });
    QObject::connect(edit_, &QLineEdit::cursorPositionChanged, edit_, [this](int, int now) { Moved(now); });
    // Return, or the focus going elsewhere, ends the edit.
    QObject::connect(edit_, &QLineEdit::editingFinished, edit_, [this] { Finish(); });

    // A multi-line field wraps at its text's width, as the field's own text does; Return
    // breaks the line and only the focus going elsewhere (or Esc) ends the edit.
    lines_->setFrameShape(QFrame::NoFrame);
    lines_->setAcceptRichText(false);
    lines_->setLineWrapMode(QTextEdit::WidgetWidth);
    lines_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->document()->setDocumentMargin(0);
    lines_->hide();
    QObject::connect(lines_, &QTextEdit::textChanged, lines_, [this] {
        if (!showing_) Edited(lines_->toPlainText(), lines_->textCursor().position());
    });
    QObject::connect(lines_, &QTextEdit::cursorPositionChanged, lines_, [this] { Moved(lines_->textCursor().position()); });
    lines_->installEventFilter(new FocusOut(lines_, [this] { Finish(); }));
}

QString FieldEditor::EditorText() const { return field_ && field_->multiLine ? lines_->toPlainText() : edit_->text(); }

void FieldEditor::ShowModel() {
    if (!field_) return;
    const std::string& model = field_->GetText();
    const QString text = QString::fromStdString(model);
    const int caret = QtPosition(model, field_->Caret());
    showing_ = true;
    if (field_->multiLine) {
        if (lines_->toPlainText() != text) lines_->setPlainText(text);
        QTextCursor cursor = lines_->textCursor();
        cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
        lines_->setTextCursor(cursor);
    } else {
        if (edit_->text() != text) edit_->setText(text);
        edit_->setCursorPosition(caret);
    }
    showing_ = false;
}

void FieldEditor::Edited(const QString& text, int cursor) {
    if (!field_) return;
    field_->UserEdit(text.toStdString(), Utf8Offset(text, cursor));
    // The field filters what it takes (digits only, a length limit) and may regroup it (a
    // budget): show what it kept, with the caret where it put it. The limit is the field's
    // alone: it counts grapheme clusters, where the editor's maximum length would count UTF-16
    // units and cut an emoji in half. A standard field keeps a pasted line break for its rule
    // to refuse.
    if (!field_) return;
    const QString kept = QString::fromStdString(field_->GetText());
    if (kept != text || QtPosition(field_->GetText(), field_->Caret()) != cursor) ShowModel();
}

void FieldEditor::Moved(int cursor) {
    // Only over the model's own text: a move reported in the middle of an edit waits for it.
    if (showing_ || !field_) return;
    const QString text = EditorText();
    if (text != QString::fromStdString(field_->GetText())) return;
    field_->MoveCaret(Utf8Offset(text, cursor));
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
    lines_->hide();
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
        ShowModel();
    }
    if (!field_) return;
    // The model may change the text itself (a reset, a suggestion).
    if (QString::fromStdString(field_->GetText()) != EditorText()) ShowModel();
    const ui::Text* text = field_->textComponent;
    const ui::Rect area = text ? text->node().WorldRect() : field_->node().WorldRect();
    QWidget& editor = field_->multiLine ? static_cast<QWidget&>(*lines_) : static_cast<QWidget&>(*edit_);
    editor.setGeometry(map.ToWindow(area).toAlignedRect());

    const float fontSize = text ? text->FontSize() : 38.0f;
    QFont font = fonts_.TextFont();  // emoji from the emoji font, as the labels draw them
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<qreal>(fontSize) * map.Scale()))));
    if (text && text->bold) font.setWeight(QFont::Bold);
    const Qt::Alignment across = HorizontalOf(text ? text->alignment : ui::TextAnchor::MiddleLeft);
    const QColor color = text ? ToQColor(text->DrawnColor()) : QColor(0xF2, 0xF4, 0xF8);
    const QString kind = field_->multiLine ? QStringLiteral("QTextEdit") : QStringLiteral("QLineEdit");
    const QString style = kind + QStringLiteral("{border:0;padding:0;margin:0;background:transparent;color:%1;"
                                                "selection-background-color:#7C5CFF;selection-color:#F2F4F8}")
                                     .arg(color.name(QColor::HexRgb));
    if (field_->multiLine) {
        if (lines_->font() != font) lines_->setFont(font);
        QTextOption option = lines_->document()->defaultTextOption();
        if (option.alignment() != across) {
            option.setAlignment(across);
            lines_->document()->setDefaultTextOption(option);
        }
        // Lines as far apart as the field's text sets them (its spacing is in font sizes).
        const QFontMetricsF metrics(font);
        const qreal natural = metrics.ascent() + metrics.descent();
        const qreal spacing = text ? static_cast<qreal>(text->lineSpacing) : 1.25;
        if (natural > 0) {
            QTextBlockFormat block;
            block.setLineHeight(100.0 * spacing * font.pixelSize() / natural, QTextBlockFormat::ProportionalHeight);
            QTextCursor all(lines_->document());
            all.select(QTextCursor::Document);
            if (all.blockFormat().lineHeight() != block.lineHeight()) {
                showing_ = true;
                all.mergeBlockFormat(block);
                showing_ = false;
            }
        }
    } else {
        if (edit_->font() != font) edit_->setFont(font);
        edit_->setAlignment(across | Qt::AlignVCenter);
    }
    if (style != style_) {
        style_ = style;
        editor.setStyleSheet(style);
    }
    if (!editor.isVisible()) {
        editor.show();
        editor.setFocus(Qt::OtherFocusReason);
        ShowModel();  // the caret where the model has it
    }
}

}  // namespace desktop
