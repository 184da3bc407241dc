// The window's input road: every pointer and key event of the window comes
// one way, filtered on the window's own QWindow before Qt hands it to a
// control, through the steps of takeTheRoad in the order written there.
#include "uTarvik.h"

#include "EntryOnPress.h"
#include "ErrorReport.h"
#include "FlagGuard.h"
#include "QuietAfterChange.h"
#include "SwipeRecognizer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <utility>

namespace {
// What an event is on the road. Qt sends the further press of a double
// click twice: as a press, then as a double click; the road takes the first
// for the press and the second to judge the double click.
enum class Step { Press, FurtherPress, Release, Move, KeyPress, KeyRelease, Other };

Step stepOf(const QEvent& event) {
    static constexpr std::pair<QEvent::Type, Step> kSteps[] = {
        {QEvent::MouseButtonPress, Step::Press},     {QEvent::MouseButtonDblClick, Step::FurtherPress},
        {QEvent::MouseButtonRelease, Step::Release}, {QEvent::MouseMove, Step::Move},
        {QEvent::KeyPress, Step::KeyPress},          {QEvent::KeyRelease, Step::KeyRelease}};
    for (const auto& [type, step] : kSteps) {
        if (event.type() == type)
            return step;
    }
    return Step::Other;
}
} // namespace

// Qt makes the window's QWindow when the window is first shown (and anew,
// should the window ever be remade): the road is laid on it then.
void TfrmTarvik::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layTheRoad();
}

void TfrmTarvik::layTheRoad() {
    QWindow* handle = windowHandle();
    if (handle == m_roadWindow)
        return;
    if (m_roadWindow)
        m_roadWindow->removeEventFilter(this);
    m_roadWindow = handle;
    if (handle)
        handle->installEventFilter(this);
}

bool TfrmTarvik::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_roadWindow || m_resending)
        return QWidget::eventFilter(watched, event);
    return takeTheRoad(*event);
}

// The steps, in order. True: the event stops here.
bool TfrmTarvik::takeTheRoad(QEvent& event) {
    const Step step = stepOf(event);
    if (step == Step::Other)
        return false;
    const bool keyStep = step == Step::KeyPress || step == Step::KeyRelease;
    auto* pointer = keyStep ? nullptr : static_cast<QMouseEvent*>(&event);
    QWidget* control = nullptr; // what a press lands on: a control, or the window
    if (step == Step::Press || step == Step::FurtherPress) {
        control = childAt(pointer->position().toPoint());
        if (!control)
            control = this;
    }

    // 1. The one clock: each press and release is timed, and the further
    //    press of a double click judged, here alone.
    if (step == Step::Press || step == Step::Release || step == Step::FurtherPress)
        m_lastPointer = PressMoment::of(*pointer);
    if (step == Step::Press) {
        m_pressBefore = std::exchange(m_press, m_lastPointer);
        m_pressedBefore = std::exchange(m_pressed, control);
    }
    if (step == Step::FurtherPress)
        return furtherPress(*pointer, control);

    // 2. The quiet after a change: a press that would make a double click
    //    with the click that changed the page or closed a report does
    //    nothing, nor do its moves and release.
    if (step == Step::Press)
        m_dropping = m_quietAfterChange->drops(m_press);
    if (pointer && m_dropping) {
        if (step == Step::Release)
            m_dropping = false;
        return true;
    }

    // 3. A press elsewhere takes the entry; a mistake found on the press is
    //    reported as the press ends, before its release reaches anything.
    if (step == Step::Press)
        m_entryOnPress->press(control);
    if (step == Step::KeyPress)
        m_entryOnPress->keyPressed();
    const bool reportedOnRelease = step == Step::Release && m_entryOnPress->reportOnRelease();

    // 4. The swipe between the calculator tabs.
    if (pointer && pointer->button() == Qt::LeftButton) {
        const QPoint at = pointer->globalPosition().toPoint();
        if (step == Step::Press)
            GestureManager1->press(at, control);
        if (step == Step::Release) {
            if (const int gesture = GestureManager1->release(at)) {
                bool handled = false;
                GestureDone(GestureManager1, gesture, handled);
            }
        }
    }

    // 5. The back key (the hardware's, or Escape).
    if (keyStep && backKey(static_cast<QKeyEvent&>(event)))
        return true;

    // 6. Delivery to the control: Qt's, but for a release whose press a
    //    report interrupted, which goes to the pressed control from here.
    if (reportedOnRelease) {
        m_entryOnPress->deliverRelease(*pointer);
        return true;
    }
    return false;
}

// The further press of a double click is one only where the clock agrees
// with Qt (within the double-click time and distance of the press before)
// and it lands on the control the first press went to. Otherwise it is a
// plain press, which the road hands Qt as such: a finger's second tap after
// the double-click time (Qt 6.4 makes every second tap on one spot a double
// click), or a quick press on the neighbouring control. A further press of
// a dropped press is dropped with it.
bool TfrmTarvik::furtherPress(QMouseEvent& event, QWidget* control) {
    if (m_dropping)
        return true;
    if (makesDoubleClick(m_pressBefore, m_press) && control == m_pressedBefore)
        return false; // the control's double click
    QMouseEvent press(QEvent::MouseButtonPress, event.position(), event.scenePosition(),
                      event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                      event.source(), event.pointingDevice());
    press.setTimestamp(event.timestamp());
    FlagGuard resending(m_resending);
    QCoreApplication::sendEvent(m_roadWindow, &press);
    return true;
}
