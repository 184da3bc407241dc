/*
 * Turns press, double-click and release events into handler calls, with one armed flag carried
 * from a press to its release.
 */
#include "PointerClick.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

void PointerClick::press(const QMouseEvent& event) {
    // A press of another button disarms too: left down, right down, left up gives no click.
    m_armed = event.button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(event.button());
}

void PointerClick::doubleClickPress(const QMouseEvent& event) {
    m_armed = false;
    if (OnMouseDown)
        OnMouseDown(event.button());
    if (event.button() == Qt::LeftButton && OnClick)
        OnClick();
}

void PointerClick::release(const QMouseEvent& event, const QWidget& control) {
    const bool click =
        m_armed && event.button() == Qt::LeftButton && control.rect().contains(event.position().toPoint());
    // Cleared before the handlers run, so that one which re-enters release finds no click left to
    // give.
    m_armed = false;
    if (click && OnClick)
        OnClick();
    if (OnMouseUp)
        OnMouseUp(event.button());
}

bool PointerClick::isPressKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return event.modifiers() == Qt::NoModifier || event.modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}
