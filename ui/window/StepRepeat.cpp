#include "StepRepeat.h"

#include "ErrorReport.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTimer.h"

TStepRepeat::TStepRepeat(RepeatStep repeatStep, int intervalMs, QObject* parent)
    : QObject(parent), m_repeatStep(std::move(repeatStep)), m_up(new TTimer(this)), m_down(new TTimer(this)) {
    m_up->setObjectName(QStringLiteral("tmrUp"));
    m_down->setObjectName(QStringLiteral("tmrDown"));
    m_up->setInterval(intervalMs);
    m_down->setInterval(intervalMs);
    // A modal report box takes the pointer: the press it interrupts is over.
    connect(&ErrorReports::instance(), &ErrorReports::aboutToReport, this, [this] {
        if (held())
            endPress();
    });
}

void TStepRepeat::guardClicks(TSpeedButton* button) {
    m_buttons.push_back(button);
    // It steps from the text as it stands, and holds its press while it repeats.
    button->setPressTraits(TPressTraits::KeepsItsOwnRule | TPressTraits::HoldsThePress);
    PointerClick& pointer = button->pointer();
    pointer.OnClick = [this, click = pointer.OnClick] {
        if (!clickEndsAHold() && click)
            click();
    };
}

void TStepRepeat::press(Direction direction) {
    timer(direction)->setEnabled(true);
}

void TStepRepeat::release(Direction direction) {
    timer(direction)->setEnabled(false);
    InTap = false;
}

void TStepRepeat::tick(Direction direction) {
    InTap = true;
    RunReportingErrors([&] { m_repeatStep(direction); });
}

bool TStepRepeat::held() const {
    return m_up->isActive() || m_down->isActive();
}

bool TStepRepeat::clickEndsAHold() {
    if (!InTap)
        return false;
    InTap = false;
    return true;
}

// No more ticks, and the press gives no click, which would step (and report)
// again; its release, if it comes, finds nothing to do.
void TStepRepeat::endPress() {
    m_up->setEnabled(false);
    m_down->setEnabled(false);
    InTap = false;
    for (TSpeedButton* step : m_buttons) {
        step->pointer().cancel();
        step->setDown(false);
    }
}
