#include "VirtualKeyboard.h"

#include "OnScreenKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

// Qt's input method knows the keyboards it drives itself; Phosh's keyboard,
// which the program asks for over the session bus, tells its own state.
VirtualKeyboardService defaultVirtualKeyboardService() {
    return [] { return QGuiApplication::inputMethod()->isVisible() || OnScreenKeyboard::isShown(); };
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
