#pragma once

#include <Qt>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

// The pointer order the screens are built on, shared by the icon buttons and
// the push rectangles:
// - every press calls OnMouseDown, whichever button;
// - on release the click (the control's action) comes first, then OnMouseUp,
//   which runs in every case;
// - a click needs a primary-button press released over the control;
// - the further press of a double click clicks at once, on the press, and its
//   release gives no click.
// Qt's own buttons emit `released` before `clicked` and report the further
// press only as a double-click event, hence this small class. What is a
// double click is judged before the control sees it (PressClock.h): a
// finger's late second tap, which Qt 6.4 reports as a double click too,
// reaches it as an ordinary press.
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

    // Drops the click of the current press (a swipe that began on the
    // control, a mistake reported on its press).
    void cancel() { m_armed = false; }

private:
    bool m_armed = false;
};
