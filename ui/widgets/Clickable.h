#pragma once

#include "Handled.h"
#include "PointerClick.h"
#include "PressTraits.h"

#include <QWidget>

// A control whose clicks follow PointerClick (icon buttons, push
// rectangles), with what its press means beyond it.
class TClickable : public TPressTraits, public THandled {
public:
    PointerClick& pointer() { return m_pointer; }
    void dropHandlers() override { m_pointer = PointerClick(); }

    // Drops the click of a press on `widget`: the click of the nearest of
    // it and its parents that clicks (none where there is no such control).
    static void cancelClickOf(QWidget* widget) {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (auto* clickable = dynamic_cast<TClickable*>(w)) {
                clickable->pointer().cancel();
                return;
            }
        }
    }

private:
    PointerClick m_pointer;
};
