#pragma once

#include <QPointF>
#include <QtGlobal>

class QMouseEvent;

// Whether a mouse event is one Qt made from a finger on a touchscreen.
bool fromAFinger(const QMouseEvent& event);

// A press or release of the pointer as a clock keeps it: when, by the
// events' own clock (ms, as Qt times its double clicks), where on the
// screen, and whether a finger made it. A moment never set is none (no
// pointer yet, or a key did it).
struct PressMoment {
    bool known = false;
    quint64 time = 0;
    QPointF at;
    bool finger = false;

    static PressMoment of(const QMouseEvent& event);
};

// The one judge of double clicks: `later` makes a double click with
// `earlier` when it comes within the platform's double-click time of it and
// near enough (on each axis within the pointer's double-click distance, or
// a finger's double-tap distance where a finger made `earlier`). Qt 6.4
// reports every second tap of a finger on one spot as a double click,
// however late; this is what tells them apart.
bool makesDoubleClick(const PressMoment& earlier, const PressMoment& later);
