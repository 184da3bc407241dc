/*
 * Records pointer events as moments and compares two of them by time, then by distance on each
 * axis.
 */
#include "PressClock.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>

bool fromAFinger(const QMouseEvent& event) {
    return event.source() != Qt::MouseEventNotSynthesized && event.pointingDevice() &&
           event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

PressMoment PressMoment::of(const QMouseEvent& event) {
    return {true, event.timestamp(), event.globalPosition(), fromAFinger(event)};
}

bool makesDoubleClick(const PressMoment& earlier, const PressMoment& later) {
    // Times are unsigned, so their order is checked before they are subtracted.
    if (!earlier.known || !later.known || later.time < earlier.time)
        return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    if (later.time - earlier.time > quint64(hints->mouseDoubleClickInterval()))
        return false;
    const qreal distance =
        earlier.finger ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
    // With a distance of 5, an offset of 5 across and 5 down still passes, though the straight
    // line is about 7.
    return qAbs(later.at.x() - earlier.at.x()) <= distance && qAbs(later.at.y() - earlier.at.y()) <= distance;
}
