#include "ErrorReport.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>

namespace {
ErrorReporter& reporter() {
    static ErrorReporter current;
    return current;
}
bool reporting = false;

// The toolkit's message box, kept within the width of the window it reports
// for: QMessageBox makes itself as wide as a share of the screen before it
// wraps a long text, wider than this phone-sized window.
class ReportBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // QMessageBox sizes itself when shown and again on every layout request.
    bool event(QEvent* event) override {
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            fitToOwner();
        return result;
    }

private:
    void fitToOwner() {
        QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner || width() <= owner->width())
            return;
        if (auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            text->setWordWrap(true);
        const int fitted = owner->width();
        setFixedSize(fitted, qMax(height(), layout()->totalHeightForWidth(fitted)));
    }
};

void showMessageBox(const QString& message) {
    ReportBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                  QApplication::activeWindow());
    box.exec();
}
} // namespace

void setErrorReporter(ErrorReporter newReporter) {
    reporter() = std::move(newReporter);
}

ErrorReports& ErrorReports::instance() {
    static ErrorReports reports;
    return reports;
}

void ReportError(const std::exception& error) {
    QString message = QString::fromUtf8(error.what());
    if (!message.endsWith(u'.'))
        message += u'.';
    const bool wasReporting = reporting;
    reporting = true;
    emit ErrorReports::instance().aboutToReport();
    if (reporter())
        reporter()(message);
    else
        showMessageBox(message);
    reporting = wasReporting;
}

bool IsReportingError() {
    return reporting;
}
