#include "MyTEdit.h"

#include "ErrorReport.h"
#include "FlagGuard.h"

#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QValidator>

namespace {
// Strips what the field does not accept instead of refusing the whole edit,
// so that typing, pasting and insert() all keep the accepted characters.
class CharacterFilter : public QValidator {
public:
    explicit CharacterFilter(const TEdit* edit) : QValidator(const_cast<TEdit*>(edit)), m_edit(edit) {}

    State validate(QString& input, int& position) const override {
        const QString kept = m_edit->filtered(input);
        if (kept.size() != input.size()) {
            position -=
                static_cast<int>(input.left(position).size() - m_edit->filtered(input.left(position)).size());
            input = kept;
        }
        return Acceptable;
    }

private:
    const TEdit* m_edit;
};
} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit keeps 2 px between its frame and the text on either side; the
    // field gives them to the text, so that its whole prompt shows in the
    // narrow SO2 box at the field's size.
    setTextMargins(-2, 0, -2, 0);
    setValidator(new CharacterFilter(this));
    connect(this, &QLineEdit::textEdited, this, [this] { m_userChanged = true; });
}

void TEdit::setFilterChar(const QString& characters) {
    m_filter = characters;
    QLineEdit::setText(filtered(text()));
}

QString TEdit::filtered(const QString& text) const {
    if (m_filter.isEmpty())
        return text;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (m_filter.contains(c))
            kept += c;
    }
    return kept;
}

QString TEdit::validated(const QString& text) {
    QString result = text;
    if (OnValidate) {
        FlagGuard validating(m_validating);
        OnValidate(this, result);
    }
    return filtered(result);
}

void TEdit::setText(const QString& text) {
    const QString value = filtered(text);
    if (value == QLineEdit::text() && !m_userChanged)
        return;
    if (m_validating) {
        QLineEdit::setText(value);
        return;
    }
    const QString result = validated(value); // an error leaves the field as it was
    QLineEdit::setText(result);
    m_userChanged = false;
}

void TEdit::confirmByUser() {
    if (m_validating)
        return;
    RunReportingErrors([this] {
        const QString result = validated(QLineEdit::text());
        m_userChanged = false;
        if (result != QLineEdit::text())
            QLineEdit::setText(result);
    });
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        confirmByUser();
        if (!m_userChanged)
            clearFocus(); // confirmed: the entry is done
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    // A context menu takes the focus only for a moment, and a shown error
    // report must not validate (and report) again.
    if (m_userChanged && event->reason() != Qt::PopupFocusReason && !IsReportingError())
        confirmByUser();
    QLineEdit::focusOutEvent(event);
}

// A page that is left hides the field with it; a spontaneous hide (the window
// minimised) keeps the focus where it is.
void TEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    if (!event->spontaneous() && hasFocus())
        clearFocus();
}

QVariant TEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnterKeyType)
        return Qt::EnterKeyDone;
    return QLineEdit::inputMethodQuery(query);
}
