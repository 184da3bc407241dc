#pragma once

#include "Handled.h"
#include "PointerClick.h"
#include "PressTraits.h"

// A control whose clicks follow PointerClick (icon buttons, push
// rectangles), with what its press means beyond it.
class TClickable : public TPressTraits, public THandled {
public:
    PointerClick& pointer() { return m_pointer; }
    void dropHandlers() override { m_pointer = PointerClick(); }

private:
    PointerClick m_pointer;
};
