#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Every press means one thing. The further press of a double click acts only
// on the control the first click went to; and where the first click changed
// the page or closed a report, a press that would make a double click with
// it (within the double-click time and distance) does nothing, nor does its
// release: the second press of a double click on Start does not land on the
// info button that is now under the pointer, and a double click on a
// report's OK does not take the entry again. The same holds for a finger's
// quick second tap. A quick press anywhere else acts.
//
// It looks at the pointer's events as they reach the windows, before Qt hands
// them to a control, and times them by the events' own clocks, as Qt's double
// clicks are timed.
class QuietAfterChange : public QObject {
    Q_OBJECT
public:
    explicit QuietAfterChange(QWidget* window);
    ~QuietAfterChange() override;

    // The page changed, or a report closed, by the pointer's last event.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    quint64 m_lastPointerAt = 0; // the last pointer event's time, any window
    bool m_sawPointer = false;
    bool m_quiet = false; // a change came with that event
    quint64 m_quietFrom = 0;
    QPointF m_lastPointerOn; // where that event was, on the screen
    bool m_lastFromAFinger = false;
    QPointF m_quietOn;
    QPointer<QWidget> m_firstPressed; // what the last press went to
    bool m_swallowing = false;        // a press was dropped: its release too
};
