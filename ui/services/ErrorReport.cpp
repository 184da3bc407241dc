#include "ErrorReport.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace {
ErrorReporter& reporter() {
    static ErrorReporter current;
    return current;
}
bool reporting = false;
QPointer<QWidget> owner;

// The toolkit's message box, kept within the width of the window it reports
// for: QMessageBox makes itself as wide as a share of the screen before it
// wraps a long text, wider than this phone-sized window.
class ReportBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // The box's last press or release of the pointer: the click on OK.
    PressMoment lastPointer;

protected:
    // QMessageBox sizes itself when shown and again on every layout request.
    bool event(QEvent* event) override {
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            fitToOwner();
        if (event->type() == QEvent::Show) {
            if (parentWidget())
                parentWidget()->window()->installEventFilter(this);
            if (windowHandle())
                windowHandle()->installEventFilter(this);
        }
        return result;
    }

    // The window changes size (a phone turned) or place while the report
    // shows: the report follows it. The pointer's presses and releases on
    // the box's own window are timed as they come.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == windowHandle()) {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
                lastPointer = PressMoment::of(*static_cast<QMouseEvent*>(event));
            return false;
        }
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            fitToOwner();
        return QMessageBox::eventFilter(watched, event);
    }

private:
    void fitToOwner() {
        QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
        if (!window)
            return;
        if (width() > window->width()) {
            if (auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                text->setWordWrap(true);
            const int fitted = window->width();
            setFixedSize(fitted, qMax(height(), layout()->totalHeightForWidth(fitted)));
        }
        // Centred over the window, whatever size it was given, and on its screen.
        QRect placed(QPoint(0, 0), frameGeometry().size());
        placed.moveCenter(window->frameGeometry().center());
        if (const QScreen* screen = window->screen()) {
            const QRect room = screen->availableGeometry();
            placed.moveLeft(
                qBound(room.left(), placed.left(), qMax(room.left(), room.right() - placed.width() + 1)));
            placed.moveTop(
                qBound(room.top(), placed.top(), qMax(room.top(), room.bottom() - placed.height() + 1)));
        }
        move(placed.topLeft());
    }
};

// Shows the box until it is closed; what closed it, where the pointer did.
PressMoment showMessageBox(const QString& message) {
    ReportBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok,
                  owner ? owner.data() : QApplication::activeWindow());
    box.exec();
    return box.lastPointer;
}
} // namespace

void setReportOwner(QWidget* window) {
    owner = window;
}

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
    PressMoment closedBy;
    if (reporter())
        reporter()(message);
    else
        closedBy = showMessageBox(message);
    reporting = wasReporting;
    emit ErrorReports::instance().reported(closedBy);
}

bool IsReportingError() {
    return reporting;
}
