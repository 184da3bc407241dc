#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

class QVariantAnimation;

// A float animation that runs again and again, with a delay once per start
// (not between the runs). Enabling it starts it from the beginning, delay
// first; disabling stops it. Tied to the widget it moves, it does not tick
// while nobody can see that widget (hidden, its window minimised, unmapped or
// not exposed): it pauses, and goes on where it was when the widget shows
// again (a pause in its delay starts the delay again).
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
    // Started and ticking: in its delay or turning.
    bool Running() const;

    // Ticks only while `widget` can be seen.
    void tickOnlyWhileShown(QWidget* widget);

    QVariantAnimation* animation() const { return m_animation; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shown() const;
    void update();

    QTimer m_delay;
    QVariantAnimation* m_animation;
    bool m_enabled = false;
    QPointer<QWidget> m_shownBy;
    QPointer<QWindow> m_window; // the platform window watched for exposure
};
