#pragma once

#include <QObject>

#include <functional>
#include <vector>

class TSpeedButton;
class TTimer;

// Holding a step button: the press, the repeat timer's ticks and the click
// that ends a held press. A press enables its timer; each tick sets InTap and
// asks for one repeat step in the press's direction; the release disables the
// timer and clears InTap. The click of a press that ticked finds InTap set and
// steps nothing. A report shown while a press is held ends the press: its
// timer stops and its release steps nothing, so that one mistake gives one
// report; so does leaving the page while a step button is held (the field
// keeps what it shows). It knows nothing of the tabs: `RepeatStep` steps the
// one in view.
class TStepRepeat : public QObject {
    Q_OBJECT
public:
    enum Direction { Down = -1, Up = +1 };
    using RepeatStep = std::function<void(int direction)>;

    TStepRepeat(RepeatStep repeatStep, int intervalMs, QObject* parent = nullptr);

    TTimer* timer(Direction direction) const { return direction == Up ? m_up : m_down; }
    // A step button: its clicks pass through the hold rule, and its press
    // keeps its own rule and is held (TPressTraits).
    void guardClicks(TSpeedButton* button);

    void press(Direction direction);
    void release(Direction direction);
    void tick(Direction direction);

    bool held() const;
    // Ends a held press: no more ticks, and its release steps nothing.
    void endPress();
    bool InTap = false;

private:
    // A click steps unless it ends a held press.
    bool clickEndsAHold();

    RepeatStep m_repeatStep;
    TTimer* m_up;
    TTimer* m_down;
    std::vector<TSpeedButton*> m_buttons;
};
