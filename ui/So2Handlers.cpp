// The SO2 dosage tab: the target field, stepping, the table of agents, the
// repeat timers shared with the must-weight tab, and the agents' links.
#include "uTarvik.h"

#include "ErrorReport.h"
#include "FlagGuard.h"
#include "LocaleNumbers.h"
#include "MyTEdit.h"
#include "uAdditional.h"
#include "uTarvikString.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TTimer.h"

#include <QLabel>

#include <cmath>

namespace {
// Both bounds are inclusive, so 1 and 400 mg/l pass unchanged. IsInRange writes them to the field
// as the literals "1" and "400", so a new bound has to be changed there too.
constexpr Extended kLowestTarget = 1;
constexpr Extended kHighestTarget = 400;
constexpr Extended kClickStep = 1;
constexpr Extended kRepeatStep = 10;
// Counted in the unit of the scale chosen on the must-weight tab.
constexpr Extended kRepeatStepSugar = 5;
} // namespace

// Dereferences the edit field and the step buttons of both tabs, so all of them must be built
// first. One pair of handlers serves both up buttons and another both down buttons; repeatStep
// later picks the field from the tab in view.
void TfrmTarvik::connectSo2Handlers() {
    Edit1->OnValidate = [this](TEdit*, QString& text) { Edit1Validate(text); };
    for (TSpeedButton* up : {SpeedButton8, SpeedButton14}) {
        up->pointer().OnMouseDown = [this](Qt::MouseButton) { SpeedButton14MouseDown(); };
        up->pointer().OnMouseUp = [this](Qt::MouseButton) { SpeedButton14MouseUp(); };
    }
    for (TSpeedButton* down : {SpeedButton7, SpeedButton13}) {
        down->pointer().OnMouseDown = [this](Qt::MouseButton) { SpeedButton13MouseDown(); };
        down->pointer().OnMouseUp = [this](Qt::MouseButton) { SpeedButton13MouseUp(); };
    }
    Button4->OnClick = [this] { RunReportingErrors([this] { Button4Click(); }); };
}

Extended TfrmTarvik::IsInRange(Extended target) {
    if (InCheck)
        return target; // nested: the outer call decides
    // Writing the bound to Edit1 can run its validation, which calls IsInRange again. The flag
    // makes that inner call hand its value straight back, so the correction does not recurse.
    FlagGuard checking(InCheck);
    Extended result = target;
    // NaN fails both comparisons and would pass as in range, hence the explicit test; it ends up
    // as 1.
    if (target < kLowestTarget || std::isnan(target)) {
        Edit1->setText(QStringLiteral("1"));
        result = kLowestTarget;
    }
    if (target > kHighestTarget) {
        Edit1->setText(QStringLiteral("400"));
        result = kHighestTarget;
    }
    return result;
}

// Expects a target already limited by IsInRange and does no clamping itself. Text2 and Text5 are
// left out because the first two agents have no volume figure; they keep the dashes set in
// buildSo2Tab.
void TfrmTarvik::CalcValues(Extended target) {
    Text1->setText(LocaleFormatFloat("0.00 g", calcSO2Pellor(target)));
    Text3->setText(LocaleFormatFloat("0.00 mg/l", potasiumPellor(target)));
    Text4->setText(LocaleFormatFloat("0.00 g", calcSO2Fizzane(target)));
    Text6->setText(LocaleFormatFloat("0.00 mg/l", potasiumFizzane(target)));
    Text7->setText(LocaleFormatFloat("0.00 g", calcSO2KremaxM(target)));
    Text8->setText(LocaleFormatFloat("0.00 ml", calcSO2KremaxMVolume(target)));
    Text9->setText(LocaleFormatFloat("0.00 mg/l", potasiumKremaxM(target)));
    Text10->setText(LocaleFormatFloat("0.00 g", calcSO2KremaxA(target)));
    Text11->setText(LocaleFormatFloat("0.00 ml", calcSO2KremaxAVolume(target)));
    Text12->setText(LocaleFormatFloat("0.00 mg/l", ammoniumKremaxA(target)));
    Text13->setText(LocaleFormatFloat("0.00 g", calcSO2Dravion(target)));
    Text14->setText(LocaleFormatFloat("0.00 ml", calcSO2DravionVolume(target)));
    Text15->setText(LocaleFormatFloat("0.00 mg/l", ammoniumDravion(target)));
    Text16->setText(LocaleFormatFloat("0.00 g", calcSO2Lumedra(target)));
    Text17->setText(LocaleFormatFloat("0.00 ml", calcSO2LumedraVolume(target)));
    Text18->setText(LocaleFormatFloat("0.00 mg/l", ammoniumLumedra(target)));
}

void TfrmTarvik::Edit1Validate(QString& text) {
    if (text.isEmpty())
        text = QStringLiteral("1");
    const Extended typed = LocaleStrToFloat(text);
    // The table is filled from the limited value, so it agrees with the field after a correction:
    // typing 450 writes "400", returns 400 and shows the doses for 400.
    const Extended target = IsInRange(typed);
    CalcValues(target);
    // Numbers are compared, not texts, so "007" stays as typed, while "0" becomes "1".
    if (target != typed)
        text = Edit1->text(); // the bound, as IsInRange wrote it
}

void TfrmTarvik::actUpExecute() {
    stepTarget(kClickStep);
}
void TfrmTarvik::actDownExecute() {
    stepTarget(-kClickStep);
}

// One step of the target; the click that ends a held press only clears InTap,
// as the repeat ticks have stepped already.
void TfrmTarvik::stepTarget(Extended step) {
    if (InTap) {
        InTap = false;
        return;
    }
    // The sum is limited before it is written: from 400 a step up gives 401 and the field stays at
    // 400, and from 1 a step down gives 0 and it stays at 1.
    Edit1->setText(LocaleFloatToStr(IsInRange(LocaleStrToFloat(Edit1->text()) + step)));
}

void TfrmTarvik::actClearExecute() {
    Edit1->setText(QStringLiteral("30"));
}

// Only starts the timer. The first repeat step comes a full interval later, so a press shorter
// than that is left to the click's single step.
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
    // Stops the down timer only; InTap is common to both directions and both tabs.
    tmrDown->setEnabled(false);
    InTap = false;
}

void TfrmTarvik::tmrUpTimer() {
    repeatStep(+1);
}
void TfrmTarvik::tmrDownTimer() {
    repeatStep(-1);
}

// A tick of a held step button steps the field of the tab in view: the SO2
// target by 10, the must weight by 5.
void TfrmTarvik::repeatStep(int direction) {
    InTap = true;
    // With neither tab in view a tick changes no field. Here the sum is limited at once: 395 + 10
    // gives 405 and is written as 400.
    if (TabControl3->ActiveTab() == TabItem31)
        Edit1->setText(
            LocaleFloatToStr(IsInRange(LocaleStrToFloat(Edit1->text()) + direction * kRepeatStep)));
    // No limit is applied here; calcSugar brings the reading into the scale's range when the field
    // validates.
    if (TabControl3->ActiveTab() == TabItem32)
        edtSugar->setText(GetSugarAsText(LocaleStrToFloat(edtSugar->text()) + direction * kRepeatStepSugar));
}

void TfrmTarvik::RoundRect2Click() {
    actPellor->trigger();
}
void TfrmTarvik::RoundRect3Click() {
    actFizzane->trigger();
}
void TfrmTarvik::RoundRect4Click() {
    actKremaxM->trigger();
}
void TfrmTarvik::RoundRect6Click() {
    actKremaxA->trigger();
}
void TfrmTarvik::RoundRect7Click() {
    actDravion->trigger();
}
// The numbering breaks the row order: the last row of the table uses RoundRect5, after RoundRect6
// and RoundRect7.
void TfrmTarvik::RoundRect5Click() {
    actLumedra->trigger();
}

void TfrmTarvik::actPellorExecute() {
    launchBrowserWithURL(URLPellor);
}
void TfrmTarvik::actFizzaneExecute() {
    launchBrowserWithURL(URLFizzane);
}
void TfrmTarvik::actKremaxMExecute() {
    launchBrowserWithURL(URLKremaxM);
}
void TfrmTarvik::actKremaxAExecute() {
    launchBrowserWithURL(URLKremaxA);
}
void TfrmTarvik::actDravionExecute() {
    launchBrowserWithURL(URLDravion);
}
void TfrmTarvik::actLumedraExecute() {
    launchBrowserWithURL(URLLumedraC);
}
void TfrmTarvik::Button4Click() {
    launchBrowserWithURL(URLSO2);
}
