/*
 * Walks from the widget up through its parents and stops at the first TPressTraits, even one whose
 * set is empty.
 */
#include "PressTraits.h"

#include <QWidget>

TPressTraits::Traits TPressTraits::of(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* control = dynamic_cast<const TPressTraits*>(w))
            return control->pressTraits();
    }
    return {};
}
