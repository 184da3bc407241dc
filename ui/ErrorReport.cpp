/*
 * Turns an exception into a message ending in a full stop and hands it to the set reporter, or to
 * a message box while none is set.
 */
#include "ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ErrorReporter& reporter() {
    static ErrorReporter current;
    return current;
}
bool reporting = false;

void showMessageBox(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
}
} // namespace

void setErrorReporter(ErrorReporter newReporter) {
    reporter() = std::move(newReporter);
}

void ReportError(const std::exception& error) {
    QString message = QString::fromUtf8(error.what());
    if (!message.endsWith(u'.'))
        message += u'.';
    // Restored afterwards rather than cleared, so a report raised inside another leaves the flag
    // up until the outer one ends.
    const bool wasReporting = reporting;
    reporting = true;
    if (reporter())
        reporter()(message);
    else
        showMessageBox(message);
    reporting = wasReporting;
}

bool IsReportingError() {
    return reporting;
}
