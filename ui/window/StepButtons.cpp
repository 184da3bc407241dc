// The step buttons of both tabs held down: the window's press, release and
// tick handlers hand them to the repeat (StepRepeat.h), which asks for one
// repeat step of the tab in view. Both tabs' up buttons share one timer, and
// both down buttons the other.
#include "uTarvik.h"

#include "MustWeightRules.h"
#include "So2Rules.h"
#include "StepRepeat.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TTimer.h"

namespace {
constexpr int kRepeatIntervalMs = 250;
} // namespace

void TfrmTarvik::connectStepRepeat() {
    m_repeat = new TStepRepeat([this](int direction) { repeatStep(direction); }, kRepeatIntervalMs, this);
    tmrUp = m_repeat->timer(TStepRepeat::Up);
    tmrDown = m_repeat->timer(TStepRepeat::Down);
    connect(tmrUp, &QTimer::timeout, this, [this] { tmrUpTimer(); });
    connect(tmrDown, &QTimer::timeout, this, [this] { tmrDownTimer(); });
    for (TSpeedButton* up : {SpeedButton8, SpeedButton14}) {
        up->pointer().OnMouseDown = [this](Qt::MouseButton) { SpeedButton14MouseDown(); };
        up->pointer().OnMouseUp = [this](Qt::MouseButton) { SpeedButton14MouseUp(); };
        m_repeat->guardClicks(up);
    }
    for (TSpeedButton* down : {SpeedButton7, SpeedButton13}) {
        down->pointer().OnMouseDown = [this](Qt::MouseButton) { SpeedButton13MouseDown(); };
        down->pointer().OnMouseUp = [this](Qt::MouseButton) { SpeedButton13MouseUp(); };
        m_repeat->guardClicks(down);
    }
}

bool TfrmTarvik::isInTap() const {
    return m_repeat->InTap;
}

void TfrmTarvik::SpeedButton14MouseDown() {
    m_repeat->press(TStepRepeat::Up);
}
void TfrmTarvik::SpeedButton14MouseUp() {
    m_repeat->release(TStepRepeat::Up);
}
void TfrmTarvik::SpeedButton13MouseDown() {
    m_repeat->press(TStepRepeat::Down);
}
void TfrmTarvik::SpeedButton13MouseUp() {
    m_repeat->release(TStepRepeat::Down);
}

void TfrmTarvik::tmrUpTimer() {
    m_repeat->tick(TStepRepeat::Up);
}
void TfrmTarvik::tmrDownTimer() {
    m_repeat->tick(TStepRepeat::Down);
}

// A tick steps the field of the tab in view: the SO2 target by 10, the must
// weight by 5.
void TfrmTarvik::repeatStep(int direction) {
    if (TabControl3->ActiveTab() == TabItem31)
        stepTarget(direction * so2::kRepeatStep);
    if (TabControl3->ActiveTab() == TabItem32)
        stepSugar(direction * mustweight::kRepeatStep);
}
