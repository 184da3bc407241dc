#include "VirtualKeyboard.h"

#include "OnScreenKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

// Qt's input method knows the keyboards it drives itself; the phone's
// keyboard the window asks for itself is known to the window's
// OnScreenKeyboard. Both answer at once.
VirtualKeyboardService defaultVirtualKeyboardService() {
    return
        [] { return QGuiApplication::inputMethod()->isVisible() || OnScreenKeyboard::shownForTheWindow(); };
}

namespace {
VirtualKeyboardService& current() {
    static VirtualKeyboardService service = defaultVirtualKeyboardService();
    return service;
}
} // namespace

VirtualKeyboardService virtualKeyboardService() {
    return current();
}

void setVirtualKeyboardService(VirtualKeyboardService service) {
    current() = std::move(service);
}
