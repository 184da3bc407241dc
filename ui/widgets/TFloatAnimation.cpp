#include "TFloatAnimation.h"

#include <QVariantAnimation>

TFloatAnimation::TFloatAnimation(const Settings& settings, std::function<void(double)> apply, QObject* parent)
    : QObject(parent), m_animation(new QVariantAnimation(this)) {
    m_animation->setStartValue(settings.startValue);
    m_animation->setEndValue(settings.stopValue);
    m_animation->setDuration(settings.durationMs);
    m_animation->setEasingCurve(settings.easing);
    m_animation->setDirection(settings.inverse ? QAbstractAnimation::Backward : QAbstractAnimation::Forward);
    // One run at a time, started again at once when it ends: a backward
    // QVariantAnimation with an endless loop count counts its loops down and
    // stops after the first.
    m_animation->setLoopCount(1);
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        if (m_enabled)
            m_animation->start();
    });
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [apply = std::move(apply)](const QVariant& value) { apply(value.toDouble()); });
    // The delay comes once per start, not between the runs.
    m_delay.setSingleShot(true);
    m_delay.setInterval(settings.delayMs);
    connect(&m_delay, &QTimer::timeout, m_animation, [this] { m_animation->start(); });
}

void TFloatAnimation::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_delay.stop();
    m_animation->stop();
    if (enabled && shown())
        m_delay.start();
}

bool TFloatAnimation::Running() const {
    return m_delay.isActive() || m_animation->state() == QAbstractAnimation::Running;
}

void TFloatAnimation::tickOnlyWhileShown(QWidget* widget) {
    m_shownBy = widget;
    widget->installEventFilter(this);
    widget->window()->installEventFilter(this);
    update();
}

bool TFloatAnimation::shown() const {
    if (!m_shownBy)
        return true;
    const QWindow* window = m_shownBy->window()->windowHandle();
    return m_shownBy->isVisible() && !m_shownBy->window()->isMinimized() && window && window->isExposed();
}

// Pauses while the widget cannot be seen, and goes on when it can.
void TFloatAnimation::update() {
    if (m_shownBy && m_window != m_shownBy->window()->windowHandle()) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = m_shownBy->window()->windowHandle();
        if (m_window)
            m_window->installEventFilter(this);
    }
    if (!m_enabled)
        return;
    const bool seen = shown();
    if (!seen) {
        m_delay.stop();
        if (m_animation->state() == QAbstractAnimation::Running)
            m_animation->pause();
    } else if (m_animation->state() == QAbstractAnimation::Paused) {
        m_animation->resume();
    } else if (m_animation->state() == QAbstractAnimation::Stopped && !m_delay.isActive()) {
        m_delay.start();
    }
}

bool TFloatAnimation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
    case QEvent::PlatformSurface:
        // Seen again only once the event is through (a widget shows after
        // its Show event); hidden at once.
        QMetaObject::invokeMethod(this, &TFloatAnimation::update, Qt::QueuedConnection);
        update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
