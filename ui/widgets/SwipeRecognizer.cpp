/*
 * Pairs each press with the next release: the press decides whether the pair may count as a swipe,
 * the release measures the travel between them.
 */
#include "SwipeRecognizer.h"

#include "Clickable.h"

TSwipeRecognizer::TSwipeRecognizer(QWidget* target, QObject* parent) : QObject(parent), m_target(target) {
    setObjectName(QStringLiteral("GestureManager1"));
}

int TSwipeRecognizer::gestureFor(QPoint travel) {
    const int sideways = qAbs(travel.x());
    // Height may be at most half the sideways travel: (-60, 30) is a left swipe, (-60, 31) is
    // none.
    if (sideways < Distance || qAbs(travel.y()) * 2 > sideways)
        return 0;
    return travel.x() < 0 ? LeftSwipe : RightSwipe;
}

void TSwipeRecognizer::press(const QPoint& at, QWidget* control) {
    m_tracking = m_target && control && m_target->isVisible() &&
                 (control == m_target || m_target->isAncestorOf(control)) &&
                 !(TPressTraits::of(control) & TPressTraits::HoldsThePress);
    m_pressed = control;
    m_start = at;
}

int TSwipeRecognizer::release(const QPoint& at) {
    // Clears the flag as it reads it, so a release without a new press gives 0.
    if (!std::exchange(m_tracking, false))
        return 0;
    const int gesture = gestureFor(at - m_start);
    if (gesture == 0)
        return 0;
    TClickable::cancelClickOf(m_pressed);
    return gesture;
}
