#include "EntryOnPress.h"

#include "ErrorReport.h"
#include "MyTEdit.h"
#include "widgets/Clickable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QWindow>

EntryOnPress::EntryOnPress(QWidget* window) : QObject(window), m_window(window) {
    QApplication::instance()->installEventFilter(this);
}

EntryOnPress::~EntryOnPress() {
    QApplication::instance()->removeEventFilter(this);
}

// Presses and keys are looked at as they reach the window's platform window,
// once each, before Qt hands them to the control beneath.
bool EntryOnPress::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window->windowHandle() || !watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        m_reported = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        report(); // a press whose release never came
        m_reported = false;
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        QWidget* control = m_window->childAt(at);
        pressed(control ? control : m_window);
        break;
    }
    case QEvent::MouseButtonRelease:
        return released(*static_cast<QMouseEvent*>(event));
    default:
        break;
    }
    return false;
}

void EntryOnPress::pressed(QWidget* control) {
    m_pressed = control;
    auto* field = qobject_cast<TEdit*>(m_window->focusWidget());
    if (!field || !field->hasUnconfirmedEdit() || control == field || field->isAncestorOf(control))
        return;
    if (KeepsItsOwnRule && KeepsItsOwnRule(control))
        return;
    try {
        field->validateEntry();
        return;
    } catch (const std::exception&) {
        m_pending = std::current_exception();
    }
    m_reported = true;
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (qobject_cast<QTabBar*>(w)) {
            report(); // the strip changes the tab on the press
            return;
        }
    }
}

// A modal report box takes the pointer: Qt then delivers the release that
// was on its way to nobody. So the release is handed to the pressed control
// here, after the report, whether a box was shown or not.
bool EntryOnPress::released(const QMouseEvent& release) {
    if (!m_pending)
        return false;
    report();
    if (!m_pressed)
        return true;
    if (!LeavesThePage || !LeavesThePage(m_pressed)) {
        for (QWidget* w = m_pressed; w; w = w->parentWidget()) {
            if (auto* clickable = dynamic_cast<TClickable*>(w)) {
                clickable->pointer().cancel();
                break;
            }
        }
    }
    const QPointF at = m_pressed->mapFromGlobal(release.globalPosition());
    QMouseEvent delivered(QEvent::MouseButtonRelease, at, at, release.globalPosition(), release.button(),
                          release.buttons(), release.modifiers(), release.pointingDevice());
    QCoreApplication::sendEvent(m_pressed, &delivered);
    return true;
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
