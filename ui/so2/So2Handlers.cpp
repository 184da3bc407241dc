// The SO2 dosage tab: the target field, its steps and reset, the table of
// agents, and the agents' links. The range, the default and the steps are
// the core's (So2Rules.h); the table walks its row table.
#include "uTarvik.h"

#include "ErrorReport.h"
#include "FlagGuard.h"
#include "LocaleNumbers.h"
#include "MyTEdit.h"
#include "So2Rules.h"
#include "uAdditional.h"
#include "uTarvikString.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TText.h"

#include <QLabel>

void TfrmTarvik::connectSo2Handlers() {
    Edit1->OnValidate = [this](TEdit*, QString& text) { Edit1Validate(text); };
    Button4->OnClick = [this] { RunReportingErrors([this] { Button4Click(); }); };
}

// Keeps the target in range; a target outside it puts the bound into the
// field (whose validation comes back here, nested, and returns at once).
Extended TfrmTarvik::IsInRange(Extended target) {
    if (InCheck)
        return target; // nested: the outer call decides
    FlagGuard checking(InCheck);
    const Extended kept = so2::clampTarget(target);
    if (!(kept == target))
        Edit1->setText(LocaleFloatToStr(kept));
    return kept;
}

// Every computed cell of the agents' table, row by row.
void TfrmTarvik::CalcValues(Extended target) {
    for (const auto& [figure, cell] : m_so2Cells)
        cell->setText(LocaleFormatFloat(figure->pattern, figure->compute(target)));
}

// The field's text as a target: a decimal reads as the nearest whole number.
Extended TfrmTarvik::targetOf(const QString& text) {
    return so2::readTarget(text.toStdString());
}

void TfrmTarvik::Edit1Validate(QString& text) {
    if (text.isEmpty())
        text = QStringLiteral("1");
    const Extended typed = targetOf(text);
    const Extended target = IsInRange(typed);
    CalcValues(target);
    if (target != typed)
        text = Edit1->text(); // the bound, as IsInRange wrote it
    else if (so2::hasTargetSeparator(text.toStdString()))
        text = LocaleFloatToStr(target); // the whole number the table is for
}

void TfrmTarvik::actUpExecute() {
    stepTarget(so2::kClickStep);
}
void TfrmTarvik::actDownExecute() {
    stepTarget(-so2::kClickStep);
}

void TfrmTarvik::stepTarget(Extended step) {
    Edit1->setText(LocaleFloatToStr(IsInRange(targetOf(Edit1->text()) + step)));
}

void TfrmTarvik::actClearExecute() {
    Edit1->setText(QString::fromLatin1(so2::kDefaultTargetText));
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
