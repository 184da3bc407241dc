#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class KeyboardOnBus;
class QLineEdit;
class QWidget;
class TextInputV3;

// The phone's own keyboard for the window's fields. While a field of the
// window has the keys the keyboard is asked for, with the field's content
// type where the platform carries one; when none has it is let go; a press on
// a field asks for it again, since the user may have hidden it.
// - Under a compositor that offers Wayland's text-input v3 where Qt speaks
//   none of its own (phoc, Phosh's compositor): through that protocol
//   (TextInputV3), which also carries what the keyboard types.
// - Elsewhere, where Phosh's keyboard is on the session bus: asked to show
//   and hide over the bus (KeyboardOnBus); its keys arrive as key events.
// - Elsewhere Qt's own input method does what the platform does.
// Whether the keyboard shows is known at once, without asking anyone: the
// back key belongs to the keyboard while it shows.
class OnScreenKeyboard : public QObject {
    Q_OBJECT
public:
    explicit OnScreenKeyboard(QWidget* window);
    ~OnScreenKeyboard() override;

    // A press on one of the window's fields.
    void fieldPressed();

    // Whether this window's keyboard shows, as last heard.
    bool isShown() const;
    // The same for the newest window's keyboard; false without one.
    static bool shownForTheWindow();

private:
    void focusSettled();
    QLineEdit* fieldWithTheKeys() const;
    bool textInputActive() const;

    QWidget* m_window;
    // The focus passes through other controls on its way (a tab that opens
    // gives it to its first control, then to its field): the keyboard is
    // asked once it has settled, so that it does not flicker.
    QTimer m_settle;
    std::unique_ptr<TextInputV3> m_textInput;
    KeyboardOnBus* m_bus;
    QPointer<QLineEdit> m_askedFor; // the field the bus's keyboard was shown for
};
