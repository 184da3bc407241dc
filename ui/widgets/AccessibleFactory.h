#pragma once

#include <QAccessible>

// Installs `factory` with QAccessible once, the first time a control that
// needs it is made.
template <QAccessible::InterfaceFactory factory> void installAccessibleFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}
