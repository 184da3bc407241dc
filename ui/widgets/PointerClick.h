#pragma once

#include <Qt>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

// Whether a mouse event is one Qt made from a finger on a touchscreen.
bool fromAFinger(const QMouseEvent& event);

// Qt 6.4 reports every second tap of a finger on one spot as a double click,
// however long after the first. A control that keeps one of these tells a
// real double click (two presses on it within the platform's double-click
// time) from a later tap, which is an ordinary press.
class DoubleClickClock {
public:
    void pressed(const QMouseEvent& event);
    bool isDoubleClick(const QMouseEvent& event) const;

private:
    bool m_tapped = false;  // a finger pressed the control last
    quint64 m_tappedAt = 0; // when, as the events give it (ms)
};

// The pointer order the screens are built on, shared by the icon buttons and
// the push rectangles:
// - every press calls OnMouseDown, whichever button;
// - on release the click (the control's action) comes first, then OnMouseUp,
//   which runs in every case;
// - a click needs a primary-button press released over the control;
// - the further press of a double click clicks at once, on the press, and its
//   release gives no click (a finger's late second tap is an ordinary
//   press: DoubleClickClock).
// Qt's own buttons emit `released` before `clicked` and report the further
// press only as a double-click event, hence this small class.
class PointerClick {
public:
    std::function<void(Qt::MouseButton)> OnMouseDown;
    std::function<void()> OnClick;
    std::function<void(Qt::MouseButton)> OnMouseUp;

    void press(const QMouseEvent& event);
    void doubleClickPress(const QMouseEvent& event);
    void release(const QMouseEvent& event, const QWidget& control);

    // The keyboard's press (Space, Return, Enter or Select on a control that
    // has the focus): a click, with no pointer press or release around it.
    static bool isPressKey(const QKeyEvent& event);
    void keyClick() {
        if (OnClick)
            OnClick();
    }

    // Drops the click of the current press (a swipe that began on the control).
    void cancel() { m_armed = false; }

private:
    bool m_armed = false;
    DoubleClickClock m_clock;
};
