#include "VirtualKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

VirtualKeyboardService defaultVirtualKeyboardService() {
    return [] { return QGuiApplication::inputMethod()->isVisible(); };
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
