#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QTimer>

#include <functional>

class QVariantAnimation;

// A float animation that runs again and again, with a delay once per start
// (not between the runs). Enabling it starts it from the beginning, delay
// first; disabling stops it.
class TFloatAnimation : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ Enabled WRITE setEnabled)
public:
    struct Settings {
        double startValue = 0;
        double stopValue = 0;
        int durationMs = 0;
        int delayMs = 0;
        QEasingCurve easing;
        bool inverse = false; // time runs backwards through the curve
    };

    TFloatAnimation(const Settings& settings, std::function<void(double)> apply, QObject* parent = nullptr);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Started: in its delay or turning.
    bool Running() const;

    QVariantAnimation* animation() const { return m_animation; }

private:
    QTimer m_delay;
    QVariantAnimation* m_animation;
    bool m_enabled = false;
};
