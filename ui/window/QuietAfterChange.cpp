#include "QuietAfterChange.h"

#include "PointerClick.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

QuietAfterChange::QuietAfterChange(QWidget* window) : QObject(window), m_window(window) {
    QApplication::instance()->installEventFilter(this);
}

QuietAfterChange::~QuietAfterChange() {
    QApplication::instance()->removeEventFilter(this);
}

void QuietAfterChange::changed() {
    m_quiet = m_sawPointer; // a page opened before any press (at start) is no click's
    m_quietFrom = m_lastPointerAt;
    m_quietOn = m_lastPointerOn;
}

namespace {
// Whether two presses are close enough to make a double click, as Qt judges
// a pointer's (each axis within the distance) or a finger's.
bool nearEnough(const QPointF& first, const QPointF& second, bool finger) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const qreal distance = finger ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
    return qAbs(second.x() - first.x()) <= distance && qAbs(second.y() - first.y()) <= distance;
}
} // namespace

bool QuietAfterChange::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!watched->isWindowType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
         type != QEvent::MouseButtonRelease && type != QEvent::MouseMove))
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type != QEvent::MouseMove) {
        m_lastPointerAt = mouse->timestamp();
        m_lastPointerOn = mouse->globalPosition();
        m_lastFromAFinger = fromAFinger(*mouse);
        m_sawPointer = true;
    }
    if (watched != m_window->windowHandle())
        return false; // a report's box, a list: only their time counts

    if (type == QEvent::MouseMove)
        return m_swallowing;
    if (type == QEvent::MouseButtonRelease)
        return std::exchange(m_swallowing, false);
    if (type == QEvent::MouseButtonDblClick && m_swallowing)
        return true; // Qt's double click of the press just dropped

    const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const bool soonAfterAChange = m_quiet && mouse->timestamp() - m_quietFrom <= interval &&
                                  nearEnough(m_quietOn, mouse->globalPosition(), m_lastFromAFinger);
    QWidget* control = m_window->childAt(mouse->position().toPoint());
    const bool elsewhere = type == QEvent::MouseButtonDblClick && control != m_firstPressed;
    m_quiet = false;
    m_swallowing = soonAfterAChange || elsewhere;
    if (!m_swallowing)
        m_firstPressed = control;
    return m_swallowing;
}
