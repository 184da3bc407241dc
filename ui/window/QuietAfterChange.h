#pragma once

#include "PressClock.h"

// Every press means one thing: where a click changed the page or closed a
// report, a press that would make a double click with it (within the
// double-click time and distance) does nothing, nor does what follows of it
// (its double click, its moves, its release). So the second press of a
// double click on Start does not land on the info button that is now under
// the pointer, and a double click on a report's OK does not take the entry
// again; the same holds for a finger's quick second tap. A quick press
// anywhere else acts. A change made by a key, or before any press, quiets
// nothing.
class QuietAfterChange {
public:
    // The page changed, or a report closed, by the pointer's event at `by`.
    void changed(const PressMoment& by) { m_change = by; }
    // Whether the press at `press`, the first since the change, does nothing.
    bool drops(const PressMoment& press) {
        const bool quiet = makesDoubleClick(m_change, press);
        m_change = {};
        return quiet;
    }

private:
    PressMoment m_change;
};
