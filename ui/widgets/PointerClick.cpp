#include "PointerClick.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QWidget>

bool fromAFinger(const QMouseEvent& event) {
    return event.source() != Qt::MouseEventNotSynthesized && event.pointingDevice() &&
           event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

void DoubleClickClock::pressed(const QMouseEvent& event) {
    m_tapped = fromAFinger(event);
    m_tappedAt = event.timestamp();
}

// The mouse's double clicks are Qt's; a finger's are timed here.
bool DoubleClickClock::isDoubleClick(const QMouseEvent& event) const {
    if (!fromAFinger(event))
        return true;
    return m_tapped && event.timestamp() - m_tappedAt <=
                           quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void PointerClick::press(const QMouseEvent& event) {
    m_clock.pressed(event);
    m_armed = event.button() == Qt::LeftButton;
    if (OnMouseDown)
        OnMouseDown(event.button());
}

void PointerClick::doubleClickPress(const QMouseEvent& event) {
    if (!m_clock.isDoubleClick(event)) {
        press(event);
        return;
    }
    m_clock = {};
    m_armed = false;
    if (OnMouseDown)
        OnMouseDown(event.button());
    if (event.button() == Qt::LeftButton && OnClick)
        OnClick();
}

void PointerClick::release(const QMouseEvent& event, const QWidget& control) {
    const bool click =
        m_armed && event.button() == Qt::LeftButton && control.rect().contains(event.position().toPoint());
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
