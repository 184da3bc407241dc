// The must-weight tab: reading, clamping and converting the must weight in
// the chosen scale, stepping and reset, and the scales' links. The scales,
// their ranges, the default reading and the steps are the core's
// (MustWeightRules.h); the result column walks its row table.
#include "uTarvik.h"

#include "ErrorReport.h"
#include "FlagGuard.h"
#include "LocaleNumbers.h"
#include "MustWeightRules.h"
#include "MyTEdit.h"
#include "uAdditional.h"
#include "uTarvikString.h"
#include "widgets/TComboBox.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TText.h"

#include <QLabel>

using mustweight::kScales;

void TfrmTarvik::connectSugarHandlers() {
    edtSugar->OnValidate = [this](TEdit*, QString& text) { edtSugarValidate(text); };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { RunReportingErrors([this] { ComboBox1Change(); }); });
    connect(ComboBox1, &QComboBox::currentTextChanged, edtSugar,
            [this](const QString& scale) { edtSugar->setAccessibleName(scale); });
    Button3->OnClick = [this] { RunReportingErrors([this] { Button3Click(); }); };
}

// The one path from a text to the converter: read, keep within the scale's
// range (the field then shows the bound), convert, and show the results when
// asked to.
void TfrmTarvik::calcSugar(int scale, const QString& text, bool update, QString& result) {
    result = text;
    if (InSugarCalc)
        return;
    FlagGuard calculating(InSugarCalc);
    const mustweight::ScaleRule& rule = kScales[scale];
    Extended value = LocaleStrToFloat(text.isEmpty() ? QStringLiteral("0") : text);
    if (value < rule.lowest) {
        value = rule.lowest;
        result = LocaleFormatFloat(rule.fieldPattern, value);
        edtSugar->setText(result);
    }
    if (update && value > rule.highest) {
        value = rule.highest;
        result = LocaleFormatFloat(rule.fieldPattern, value);
        edtSugar->setText(result);
    }
    (FsugarCalc.get()->*rule.convert)(value);
    if (update) {
        for (const auto& [row, cell] : m_resultCells)
            cell->setText(LocaleFormatFloat(row->pattern, (FsugarCalc.get()->*row->reading)()));
    }
}

QString TfrmTarvik::GetSugarAsText(Extended value) const {
    return LocaleFormatFloat(kScales[ComboBox1->currentIndex()].fieldPattern, value);
}

void TfrmTarvik::edtSugarValidate(QString& text) {
    QString result;
    calcSugar(ComboBox1->currentIndex(), text, true, result);
    text = result;
}

void TfrmTarvik::ComboBox1Change() {
    const mustweight::ScaleRule& chosen = kScales[ComboBox1->currentIndex()];
    edtSugar->setText(GetSugarAsText((FsugarCalc.get()->*chosen.reading)()));
}

void TfrmTarvik::actUpSugarExecute() {
    stepSugar(mustweight::kClickStep);
}
void TfrmTarvik::actDownSugarExecute() {
    stepSugar(-mustweight::kClickStep);
}

// One step of the reading, from the field's text; validation converts it.
void TfrmTarvik::stepSugar(Extended step) {
    edtSugar->setText(GetSugarAsText(LocaleStrToFloat(edtSugar->text()) + step));
}

void TfrmTarvik::actClearSugarExecute() {
    QString ignored;
    calcSugar(mustweight::kDefaultScale, QString::fromLatin1(mustweight::kDefaultReadingText), false,
              ignored);
    ComboBox1Change();
}

void TfrmTarvik::Rectangle35Click() {
    launchBrowserWithURL(URLBrix);
}
void TfrmTarvik::Rectangle36Click() {
    launchBrowserWithURL(URLCNM);
}
void TfrmTarvik::Rectangle37Click() {
    launchBrowserWithURL(URLKMW);
}
void TfrmTarvik::Rectangle38Click() {
    launchBrowserWithURL(URLOe);
}
void TfrmTarvik::Rectangle39Click() {
    launchBrowserWithURL(URLBlg);
}
void TfrmTarvik::Rectangle40Click() {
    launchBrowserWithURL(URLAlk);
}
void TfrmTarvik::Button3Click() {
    launchBrowserWithURL(URLRefr);
}
