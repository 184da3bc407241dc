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
    if (enabled)
        m_delay.start();
}

bool TFloatAnimation::Running() const {
    return m_delay.isActive() || m_animation->state() == QAbstractAnimation::Running;
}
