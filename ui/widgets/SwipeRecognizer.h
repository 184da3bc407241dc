#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

// Recognises left and right swipes over one control and its children, from a
// mouse drag or a one-finger touch (which Qt turns into mouse events). A swipe
// that began on a button does not click it.
class TSwipeRecognizer : public QObject {
    Q_OBJECT
public:
    static constexpr int LeftSwipe = 1;  // the finger moves to the left
    static constexpr int RightSwipe = 2; // the finger moves to the right
    // How far the pointer must travel sideways, in logical pixels.
    static constexpr int Distance = 50;

    using Handler = std::function<void(QObject* sender, int gestureId, bool& handled)>;
    TSwipeRecognizer(QWidget* target, Handler handler, QObject* parent = nullptr);

    // True while a control holds the current press for itself (a step
    // button's repeat): its release ends no swipe.
    std::function<bool()> PressHeld;

    // The gesture a pointer travel stands for, or 0 for none.
    static int gestureFor(QPoint travel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_target;
    Handler m_handler;
    QPointer<QWidget> m_pressed; // the control the tracked press went to
    QPoint m_start;
    bool m_tracking = false;
};
