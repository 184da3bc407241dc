#pragma once

#include "PressClock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

// The program's error report: an error raised in a handler stops the handler
// and its message is shown, with a full stop appended, in a message box. The
// screen keeps what the completed steps wrote.

using ErrorReporter = std::function<void(const QString& message)>;

// Replaces the message box (tests record the messages); an empty function
// restores it.
void setErrorReporter(ErrorReporter reporter);

void ReportError(const std::exception& error);

// The window the reports belong to: the box is its child, centred over it and
// kept within it and the screen, whatever window is active at the moment.
void setReportOwner(QWidget* window);

// True while a report is being shown (a modal box takes the focus then).
bool IsReportingError();

// Tells what a report interrupts that it is about to show: a modal box takes
// the pointer, so a press in progress never sees its release.
class ErrorReports : public QObject {
    Q_OBJECT
public:
    static ErrorReports& instance();
signals:
    void aboutToReport();
    // The report has been shown and its box closed, by the pointer at
    // `closedBy` where the pointer closed it (none where a key did).
    void reported(const PressMoment& closedBy);
};

// Runs a handler and reports what it raises.
template <typename Handler> void RunReportingErrors(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(error);
    }
}
