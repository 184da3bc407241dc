#pragma once

#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>

// A click elsewhere takes the entry: while a field of the window has the
// keys and holds a text the user typed and has not confirmed, a press
// anywhere else in the window (a mouse button, or a touch Qt turns into one)
// validates it before the press does anything else.
//
// A validation that fails is reported when the press ends, before its
// release reaches a control (a modal report box would swallow the release,
// and with it a swipe or the back button's click); then a press on a control
// that stays on the page does nothing more (its click is dropped), while one
// that leaves the page goes on. A press on a tab header acts at once, so
// there the report shows at once, before the tab changes.
class EntryOnPress : public QObject {
    Q_OBJECT
public:
    explicit EntryOnPress(QWidget* window);
    ~EntryOnPress() override;

    // Controls whose presses keep their own rules with an unconfirmed entry
    // (the step and reset buttons, the scale box).
    std::function<bool(const QWidget* pressed)> KeepsItsOwnRule;
    // Controls whose click leaves the page (the back button).
    std::function<bool(const QWidget* pressed)> LeavesThePage;

    // True when the user's current press or key has reported the entry
    // already: what it goes on to do does not report it again.
    bool reported() const { return m_reported; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressed(QWidget* control);
    bool released(const QMouseEvent& release);
    void report();

    QWidget* m_window;
    QPointer<QWidget> m_pressed;
    std::exception_ptr m_pending; // reported when the press ends
    bool m_reported = false;
};
