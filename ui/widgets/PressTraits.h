#pragma once

#include <QFlags>

class QWidget;

// What a press on a control means beyond the control itself, said by the
// control: whatever looks at a press before the control gets it (a window
// taking an entry, a swipe) reads it here instead of keeping a list of
// controls.
class TPressTraits {
public:
    enum Trait {
        // Its press keeps its own rule with an entry the user has typed and
        // not confirmed: the entry is not taken first (a step button steps
        // from the text as it stands, a reset button replaces it, a list
        // converts it).
        KeepsItsOwnRule = 0x1,
        // Its click leaves the page: a mistake reported on its press does
        // not keep it from acting.
        LeavesThePage = 0x2,
        // It holds its press for itself while it lasts (a step button
        // repeats): sliding off it is no swipe.
        HoldsThePress = 0x4,
        // It acts on the press, not on the release (a tab strip changes the
        // tab): what is reported on a press is reported before it acts.
        ActsOnPress = 0x8,
    };
    Q_DECLARE_FLAGS(Traits, Trait)

    virtual ~TPressTraits() = default;

    Traits pressTraits() const { return m_traits; }
    void setPressTraits(Traits traits) { m_traits = traits; }

    // The traits of the control a press on `widget` goes to: the nearest of
    // it and its parents that has traits (none where there is no such
    // control: the page's background).
    static Traits of(const QWidget* widget);

private:
    Traits m_traits;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TPressTraits::Traits)
