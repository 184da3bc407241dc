#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QLineEdit;

// What the program tells the compositor about the field the keyboard types
// into: the requests of Wayland's text-input v3, double-buffered until
// commit. TextInputV3 sends them over the protocol; tests record them.
class TextInputRequests {
public:
    virtual ~TextInputRequests() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
    // Cursor and anchor are byte offsets into the text's UTF-8.
    virtual void setSurroundingText(const QString& text, int cursor, int anchor) = 0;
    virtual void setContentType(quint32 hint, quint32 purpose) = 0;
    // In the window's coordinates.
    virtual void setCursorRectangle(const QRect& rectangle) = 0;
    virtual void commit() = 0;
};

// The content type a field asks of the keyboard, as text-input v3 spells it.
struct TextInputContentType {
    quint32 hint = 0;
    quint32 purpose = 0;
    // From the field's input-method hints. Digits only is the number pad.
    // A number with a decimal separator asks for the normal keyboard: the
    // phone keyboards' number pads (squeekboard's) have no separator key,
    // and the normal keyboard's number view has both "." and ",".
    static TextInputContentType of(Qt::InputMethodHints hints);
    friend bool operator==(const TextInputContentType&, const TextInputContentType&) = default;
};

// The program's side of text-input v3 for one window: while a field of the
// window has the keys and the window's surface has the seat's text-input
// focus, text input is enabled with the field's content type, its text and
// its cursor; otherwise it is disabled. What the keyboard sends is applied to
// the field at `done` exactly as typed keys are: the field's character
// filter, a selection replaced, Return confirming and leaving the field.
class TextInputClient : public QObject {
    Q_OBJECT
public:
    TextInputClient(QWidget* window, TextInputRequests& requests, QObject* parent = nullptr);

    // The field that has the keys now (nullptr: none of the window's).
    void setField(QLineEdit* field);
    // A press on the field that has the keys asks for the keyboard again,
    // even while enabled: the user may have hidden it. Enabling anew shows
    // it. (A press that gives a field the keys is answered by setField.)
    void fieldPressed(const QLineEdit* field);
    // Enabled for a field: the keyboard has been asked for.
    bool isEnabled() const { return m_enabled; }

    // The compositor's events.
    void enter();
    void leave();
    void preeditString(const QString& text, int cursorBegin, int cursorEnd);
    void commitString(const QString& text);
    void deleteSurroundingText(quint32 beforeBytes, quint32 afterBytes);
    void done(quint32 serial);

signals:
    void enabledChanged(bool enabled);

private:
    void enableForField();
    void disableInput();
    // Tells the field's text, caret and selection, and the caret's place,
    // where they differ from what was told last (always after enable,
    // which clears them); true when something was sent.
    bool sendState(bool always = false);
    void commit();
    void setEnabled(bool enabled);
    void applyPending();

    QWidget* m_window;
    TextInputRequests& m_requests;
    QPointer<QLineEdit> m_field;
    bool m_entered = false;
    bool m_enabled = false;
    quint32 m_commits = 0; // the serial the compositor's done answers
    bool m_applying = false;

    struct Pending {
        QString preedit;
        QString commit;
        quint32 deleteBefore = 0;
        quint32 deleteAfter = 0;
    } m_pending;
    QString m_preedit; // shown now

    struct Told {
        QString text;
        int cursor = -1;
        int anchor = -1;
        QRect caret;
        friend bool operator==(const Told&, const Told&) = default;
    } m_told;
};
