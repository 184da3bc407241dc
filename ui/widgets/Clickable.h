#pragma once

#include "PointerClick.h"

// A control whose clicks follow PointerClick (icon buttons, push rectangles).
class TClickable {
public:
    virtual ~TClickable() = default;
    PointerClick& pointer() { return m_pointer; }

private:
    PointerClick m_pointer;
};
