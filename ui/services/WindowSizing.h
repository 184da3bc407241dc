#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

class QWidget;

// What the platform may do with the window's size, and what the window asks
// of it. A desktop keeps the phone-sized window as designed; a phone shell
// gives every window the whole screen, and the content stretches to it.
struct WindowSizing {
    // Minimum = maximum = the design size: a desktop that honours the hint
    // never resizes the window. Under Wayland Qt 6.4 clamps every size the
    // compositor configures to these limits and the connection dies on a
    // full-screen or maximised state of another size, so there it is off.
    // Without it the window asks for no maximise button, so that a
    // compositor that reads the hint does not offer one.
    bool fixedSize = true;
    // A phone shell shows the window full screen under its own bar: the
    // program draws no title bar of its own.
    bool frameless = false;

    bool operator==(const WindowSizing&) const = default;
};

// The rule, from Qt's platform plugin name and the session's
// XDG_CURRENT_DESKTOP and PLASMA_PLATFORM.
WindowSizing windowSizingFor(const QString& platformName, const QString& currentDesktop,
                             const QString& plasmaPlatform);
// The rule for this process's platform and session.
WindowSizing windowSizingHere();
// The size a desktop window opens at: the design size where `available`
// (the screen less its panels) holds it with the window's frame; else the
// largest size of the design's shape that it holds, so that the whole window
// stays on a small screen.
QSize windowSizeFor(const QSize& designSize, const QSize& available, const QMargins& frame);
// Applies the rule to the main window before it is first shown, on the
// screen it will show on, and centres it there.
void applyWindowSizing(QWidget* window, const QSize& designSize, const WindowSizing& sizing);
