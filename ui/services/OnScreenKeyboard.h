#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Phosh's on-screen keyboard (squeekboard) on the session bus, at
// sm.puri.OSK0. Qt 6.4 speaks none of the text-input protocols phoc offers,
// so the keyboard does not open by itself there: while a field of the window
// holds the keys the program asks for it, and when none does it hides it
// again. Without that service on the bus (a desktop, no session bus) it does
// nothing.
class OnScreenKeyboard : public QObject {
    Q_OBJECT
public:
    explicit OnScreenKeyboard(QWidget* window);

    // The keyboard's own word on whether it shows; false without it.
    static bool isShown();

private:
    void focusSettled();
    void request(bool visible);

    QWidget* m_window;
    // The focus passes through other controls on its way (a tab that opens
    // gives it to its first control, then to its field): the keyboard is
    // asked once it has settled, so that it does not flicker.
    QTimer m_settle;
    bool m_asked = false; // shown at our request
};
