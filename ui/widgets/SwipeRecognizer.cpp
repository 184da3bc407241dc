#include "SwipeRecognizer.h"

#include "Clickable.h"

#include <QCoreApplication>
#include <QMouseEvent>

TSwipeRecognizer::TSwipeRecognizer(QWidget* target, Handler handler, QObject* parent)
    : QObject(parent), m_target(target), m_handler(std::move(handler)) {
    setObjectName(QStringLiteral("GestureManager1"));
    QCoreApplication::instance()->installEventFilter(this);
}

int TSwipeRecognizer::gestureFor(QPoint travel) {
    const int sideways = qAbs(travel.x());
    if (sideways < Distance || qAbs(travel.y()) * 2 > sideways)
        return 0;
    return travel.x() < 0 ? LeftSwipe : RightSwipe;
}

bool TSwipeRecognizer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !m_target)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;

    if (event->type() == QEvent::MouseButtonPress) {
        // An ignored press travels on to the parents; the last one to see it
        // took it, and gets the release.
        m_tracking = m_target->isVisible() && (widget == m_target || m_target->isAncestorOf(widget));
        m_pressed = widget;
        m_start = mouse->globalPosition().toPoint();
        return false;
    }

    if (!m_tracking || widget != m_pressed)
        return false;
    m_tracking = false;
    const int gesture = gestureFor(mouse->globalPosition().toPoint() - m_start);
    if (gesture == 0 || (PressHeld && PressHeld()))
        return false;
    for (QWidget* control = m_pressed; control; control = control->parentWidget()) {
        if (auto* clickable = dynamic_cast<TClickable*>(control)) {
            clickable->pointer().cancel();
            break;
        }
    }
    bool handled = false;
    m_handler(m_target, gesture, handled);
    return false; // the release still reaches the control (its release handler runs)
}
