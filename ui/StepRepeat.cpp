// Holding a step button: the two repeat timers, their interval, the ticks
// that step the field of the tab in view (the SO2 target by 10, the must
// weight by 5), and the InTap protocol by which the click that ends a held
// press does not step again. Both tabs' up buttons share one timer, and both
// down buttons the other.
#include "uTarvik.h"

#include "ErrorReport.h"
#include "LocaleNumbers.h"
#include "MustWeightRules.h"
#include "MyTEdit.h"
#include "So2Rules.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TTimer.h"

namespace {
constexpr int kRepeatIntervalMs = 250;
} // namespace

void TfrmTarvik::connectStepRepeat() {
    tmrUp = new TTimer(this);
    tmrUp->setObjectName(QStringLiteral("tmrUp"));
    tmrUp->setInterval(kRepeatIntervalMs);
    tmrDown = new TTimer(this);
    tmrDown->setObjectName(QStringLiteral("tmrDown"));
    tmrDown->setInterval(kRepeatIntervalMs);
    connect(tmrUp, &QTimer::timeout, this, [this] { runRepeatTick(tmrUp, &TfrmTarvik::tmrUpTimer); });
    connect(tmrDown, &QTimer::timeout, this, [this] { runRepeatTick(tmrDown, &TfrmTarvik::tmrDownTimer); });
    for (TSpeedButton* up : {SpeedButton8, SpeedButton14}) {
        up->pointer().OnMouseDown = [this](Qt::MouseButton) { SpeedButton14MouseDown(); };
        up->pointer().OnMouseUp = [this](Qt::MouseButton) { SpeedButton14MouseUp(); };
    }
    for (TSpeedButton* down : {SpeedButton7, SpeedButton13}) {
        down->pointer().OnMouseDown = [this](Qt::MouseButton) { SpeedButton13MouseDown(); };
        down->pointer().OnMouseUp = [this](Qt::MouseButton) { SpeedButton13MouseUp(); };
    }
}

bool TfrmTarvik::isStepHeld() const {
    return tmrUp->isActive() || tmrDown->isActive();
}

void TfrmTarvik::SpeedButton14MouseDown() {
    tmrUp->setEnabled(true);
}

void TfrmTarvik::SpeedButton14MouseUp() {
    tmrUp->setEnabled(false);
    InTap = false;
}

void TfrmTarvik::SpeedButton13MouseDown() {
    tmrDown->setEnabled(true);
}

void TfrmTarvik::SpeedButton13MouseUp() {
    tmrDown->setEnabled(false);
    InTap = false;
}

void TfrmTarvik::tmrUpTimer() {
    repeatStep(+1);
}
void TfrmTarvik::tmrDownTimer() {
    repeatStep(-1);
}

// A tick steps the field of the tab in view.
void TfrmTarvik::repeatStep(int direction) {
    InTap = true;
    if (TabControl3->ActiveTab() == TabItem31)
        Edit1->setText(
            LocaleFloatToStr(IsInRange(LocaleStrToFloat(Edit1->text()) + direction * so2::kRepeatStep)));
    if (TabControl3->ActiveTab() == TabItem32)
        edtSugar->setText(
            GetSugarAsText(LocaleStrToFloat(edtSugar->text()) + direction * mustweight::kRepeatStep));
}

// The click that ends a held press finds InTap set: the ticks have stepped.
bool TfrmTarvik::clickEndsARepeat() {
    if (!InTap)
        return false;
    InTap = false;
    return true;
}

// A tick that fails (an empty field) ends the hold before it is reported: no
// more ticks, and the press gives no click, which would step and report a
// second time. The report's modal box takes the pointer, so the button's
// release may never come.
void TfrmTarvik::runRepeatTick(TTimer* timer, void (TfrmTarvik::*tick)()) {
    try {
        (this->*tick)();
    } catch (const std::exception& error) {
        timer->setEnabled(false);
        InTap = false;
        for (TSpeedButton* step : {SpeedButton7, SpeedButton8, SpeedButton13, SpeedButton14}) {
            step->pointer().cancel();
            step->setDown(false);
        }
        ReportError(error);
    }
}
