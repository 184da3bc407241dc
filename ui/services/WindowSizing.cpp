#include "WindowSizing.h"

#include <QGuiApplication>

#include <QWidget>
#include <algorithm>

namespace {
// Phosh and Plasma Mobile: every window fills the screen.
bool isPhoneSession(const QString& currentDesktop, const QString& plasmaPlatform) {
    const QStringList desktops = currentDesktop.split(u':', Qt::SkipEmptyParts);
    const bool phosh = std::any_of(desktops.begin(), desktops.end(), [](const QString& desktop) {
        return desktop.compare(QLatin1String("Phosh"), Qt::CaseInsensitive) == 0;
    });
    return phosh || plasmaPlatform.startsWith(QLatin1String("phone"), Qt::CaseInsensitive);
}
} // namespace

WindowSizing windowSizingFor(const QString& platformName, const QString& currentDesktop,
                             const QString& plasmaPlatform) {
    WindowSizing sizing;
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

void applyWindowSizing(QWidget* window, const QSize& designSize, const WindowSizing& sizing) {
    window->resize(designSize);
    if (sizing.fixedSize) {
        window->setFixedSize(designSize);
        return;
    }
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (sizing.frameless)
        window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    else
        window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::CustomizeWindowHint);
}
