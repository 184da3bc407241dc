#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

// Recognises left and right swipes over one control and its children, from a
// mouse drag or a one-finger touch (which Qt turns into mouse events), told
// each press and release of the window before a control gets it. A swipe
// that began on a button does not click it; a press that a control holds
// for itself (a step button repeating) is no swipe.
class TSwipeRecognizer : public QObject {
    Q_OBJECT
public:
    static constexpr int LeftSwipe = 1;  // the finger moves to the left
    static constexpr int RightSwipe = 2; // the finger moves to the right
    // How far the pointer must travel sideways, in logical pixels.
    static constexpr int Distance = 50;

    explicit TSwipeRecognizer(QWidget* target, QObject* parent = nullptr);

    // A press of the primary button at `at` (on the screen) on `control`.
    void press(const QPoint& at, QWidget* control);
    // Its release: the gesture it ends, or 0 for none.
    int release(const QPoint& at);

    // The gesture a pointer travel stands for, or 0 for none.
    static int gestureFor(QPoint travel);

private:
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_pressed; // the control the tracked press went to
    QPoint m_start;
    bool m_tracking = false;
};
