#include "EntryOnPress.h"

#include "ErrorReport.h"
#include "MyTEdit.h"
#include "widgets/Clickable.h"

#include <QCoreApplication>
#include <QMouseEvent>

void EntryOnPress::press(QWidget* control) {
    report(); // a press whose release never came
    m_reported = false;
    m_pressed = control;
    auto* field = qobject_cast<TEdit*>(m_window->focusWidget());
    if (!field || !field->hasUnconfirmedEdit() || control == field || field->isAncestorOf(control))
        return;
    const TPressTraits::Traits traits = TPressTraits::of(control);
    if (traits & TPressTraits::KeepsItsOwnRule)
        return;
    try {
        field->validateEntry();
        return;
    } catch (const std::exception&) {
        m_pending = std::current_exception();
    }
    m_reported = true;
    if (traits & TPressTraits::ActsOnPress)
        report();
}

bool EntryOnPress::reportOnRelease() {
    if (!m_pending)
        return false;
    report();
    return true;
}

// A modal report box takes the pointer: Qt then delivers the release that
// was on its way to nobody. So the release is handed to the pressed control
// here, after the report, whether a box was shown or not.
void EntryOnPress::deliverRelease(const QMouseEvent& release) {
    if (!m_pressed)
        return;
    if (!(TPressTraits::of(m_pressed) & TPressTraits::LeavesThePage))
        TClickable::cancelClickOf(m_pressed);
    const QPointF at = m_pressed->mapFromGlobal(release.globalPosition());
    QMouseEvent delivered(QEvent::MouseButtonRelease, at, at, release.globalPosition(), release.button(),
                          release.buttons(), release.modifiers(), release.pointingDevice());
    QCoreApplication::sendEvent(m_pressed, &delivered);
}

void EntryOnPress::report() {
    if (!m_pending)
        return;
    const std::exception_ptr error = std::exchange(m_pending, nullptr);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ReportError(e);
    }
}
