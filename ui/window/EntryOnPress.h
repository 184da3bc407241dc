#pragma once

#include <QPointer>
#include <QWidget>

#include <exception>

class QMouseEvent;

// A click elsewhere takes the entry: while a field of the window has the
// keys and holds a text the user typed and has not confirmed, a press
// anywhere else in the window (a mouse button, or a touch Qt turns into one)
// validates it before the press does anything else. A control whose press
// keeps its own rule (TPressTraits) is left to it.
//
// A validation that fails is reported when the press ends, before its
// release reaches a control (a modal report box would swallow the release,
// and with it a swipe or the back button's click); then a press on a control
// that stays on the page does nothing more (its click is dropped), while one
// that leaves the page goes on. A control that acts on the press (a tab
// strip) acts at once, so there the report shows at once, before it acts.
class EntryOnPress {
public:
    explicit EntryOnPress(QWidget* window) : m_window(window) {}

    // A press on `control` (the window itself where no control is beneath).
    void press(QWidget* control);
    // A key pressed: the user's next act, whose mistakes are reported anew.
    void keyPressed() { m_reported = false; }
    // The press ends: a mistake found on it is reported now. True when one
    // was: the release is then the entry's to deliver (deliverRelease).
    bool reportOnRelease();
    // Hands the release to the pressed control, as Qt would have before a
    // report box took the pointer; the click is dropped unless the control
    // leaves the page.
    void deliverRelease(const QMouseEvent& release);

    // True when the user's current press or key has reported the entry
    // already: what it goes on to do does not report it again.
    bool reported() const { return m_reported; }

private:
    void report();

    QWidget* m_window;
    QPointer<QWidget> m_pressed;
    std::exception_ptr m_pending; // reported when the press ends
    bool m_reported = false;
};
