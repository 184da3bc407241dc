#pragma once

#include "Handled.h"

#include <QLineEdit>
#include <QString>

#include <functional>

// The numeric edit field of both calculators.
//
// Validation: OnValidate receives the field's text in-out, and what it leaves
// there becomes the field's text. It runs
// - when the user presses Return (then the field gives up the focus),
// - when the field loses the focus after the user changed its text,
// - at once, inside setText, when the program assigns a text that differs
//   from the field's, except while a validation of this field is running
//   (then the text is just taken).
// Assigning the text the field already holds does nothing while that text is
// confirmed; an unconfirmed one (typed, not yet validated) is validated, so
// that what depends on the field follows what it shows. The character
// filter drops other characters from typed, pasted and assigned text alike.
// A tap that gives the field the keys selects its text (a click places the
// caret, as on the desktop).
// A field that is hidden with the focus (its page left) gives the focus up,
// so that keys typed afterwards never reach it; it does not validate then:
// whatever leaves a page takes its entry first (validateEntry), so that a
// report shows over the page it concerns.
class TEdit : public QLineEdit, public THandled {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    // Characters the field accepts; empty accepts all. Of `oneOf` (among
    // them) the field keeps at most one: the first typed or pasted; a later
    // one is dropped like any other character.
    void setFilterChar(const QString& characters, const QString& oneOf = {});
    // What the filter keeps of `text` that replaces `before`.
    QString filtered(const QString& text, const QString& before = {}) const;

    // The program's assignment (hides QLineEdit::setText, which is not
    // virtual: always call it through a TEdit).
    void setText(const QString& text);

    bool isValidating() const { return m_validating; }
    // True after a user edit that has not been validated yet.
    bool hasUnconfirmedEdit() const { return m_userChanged; }
    // Validates an unconfirmed edit, as Return does but keeping the focus;
    // throws what the validation raises (the text then stays unconfirmed).
    void validateEntry();

    std::function<void(TEdit* sender, QString& text)> OnValidate;
    void dropHandlers() override { OnValidate = {}; }

signals:
    // Every press of the pointer or a finger on the field (the phone's
    // keyboard is asked for again).
    void pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // The user confirms the text (Return, focus loss); errors are reported.
    void confirmByUser();
    QString validated(const QString& text);

    QString m_filter;
    QString m_oneOf;
    bool m_validating = false;
    bool m_userChanged = false;
    bool m_focusByPress = false;    // the keys came with a press
    bool m_selectOnRelease = false; // a tap gave the field the keys
};
