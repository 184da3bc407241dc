#pragma once

#include "PointerClick.h"
#include "PressTraits.h"

// A control whose clicks follow PointerClick (icon buttons, push
// rectangles), with what its press means beyond it.
class TClickable : public TPressTraits {
public:
    PointerClick& pointer() { return m_pointer; }

private:
    PointerClick m_pointer;
};
