/*
 * Decides how the main window may be sized from strings naming the platform and the session, then
 * puts the decision on the window. The rule and the size arithmetic take all their input as
 * arguments, so they can be tried without a screen; windowSizingHere feeds the rule this process's
 * values. The computed opening size serves fixed-size windows alone, and the other branch leaves
 * the size to the compositor.
 */
#include "WindowSizing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <QWidget>
#include <algorithm>

namespace {
// Phosh and Plasma Mobile: every window fills the screen.
bool isPhoneSession(const QString& currentDesktop, const QString& plasmaPlatform) {
    const QStringList desktops = currentDesktop.split(u':', Qt::SkipEmptyParts);
    // Each entry of the colon-separated list is compared whole: "Phosh:GNOME" matches, "PhoshX"
    // does not.
    const bool phosh = std::any_of(desktops.begin(), desktops.end(), [](const QString& desktop) {
        return desktop.compare(QLatin1String("Phosh"), Qt::CaseInsensitive) == 0;
    });
    return phosh || plasmaPlatform.startsWith(QLatin1String("phone"), Qt::CaseInsensitive);
}
} // namespace

WindowSizing windowSizingFor(const QString& platformName, const QString& currentDesktop,
                             const QString& plasmaPlatform) {
    WindowSizing sizing;
    // Tested before the platform name: a phone session under Wayland would otherwise stop at the
    // second branch and keep its frame.
    if (isPhoneSession(currentDesktop, plasmaPlatform)) {
        sizing.fixedSize = false;
        sizing.frameless = true;
    } else if (platformName.startsWith(QLatin1String("wayland"))) {
        sizing.fixedSize = false;
    }
    return sizing;
}

WindowSizing windowSizingHere() {
    return windowSizingFor(QGuiApplication::platformName(), qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                           qEnvironmentVariable("PLASMA_PLATFORM"));
}

QSize windowSizeFor(const QSize& designSize, const QSize& available, const QMargins& frame) {
    const QSize room = available.shrunkBy(frame);
    if (room.width() >= designSize.width() && room.height() >= designSize.height())
        return designSize;
    // With no room left the factor would be zero or negative.
    if (room.width() <= 0 || room.height() <= 0)
        return designSize;
    // The tighter side decides: a 400 by 600 design in a room of 1000 by 450 gives min(2.5, 0.75),
    // so 300 by 450.
    const qreal factor =
        qMin(qreal(room.width()) / designSize.width(), qreal(room.height()) / designSize.height());
    return {qMax(1, int(designSize.width() * factor)), qMax(1, int(designSize.height() * factor))};
}

void applyWindowSizing(QWidget* window, const QSize& designSize, const WindowSizing& sizing) {
    window->resize(designSize);
    if (sizing.fixedSize) {
        // The frame is not known before the window shows: a title bar as the
        // style draws one is allowed for.
        const QScreen* screen = window->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), designSize);
        const QMargins frame(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
        const QSize size = windowSizeFor(designSize, available.size(), frame);
        window->setFixedSize(size);
        QRect placed(QPoint(0, 0), size);
        placed.moveCenter(available.center());
        window->move(placed.topLeft());
        return;
    }
    // Lifts limits set earlier, which would still bind the window.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (sizing.frameless)
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    else
        window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::CustomizeWindowHint);
}
