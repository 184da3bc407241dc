// The must-weight tab: reading, clamping and converting the must weight in
// the chosen scale, stepping and reset, and the scales' links.
#include "uTarvik.h"

#include "ErrorReport.h"
#include "FlagGuard.h"
#include "LocaleNumbers.h"
#include "MyTEdit.h"
#include "uAdditional.h"
#include "uTarvikString.h"
#include "widgets/TSpeedButton.h"

#include "widgets/TComboBox.h"
#include <QLabel>

namespace {
// The values are indexes into kScales and are compared with the combo box's current index, so the
// items of ComboBox1 must stand in this order.
enum Scale { BRIX = 0, CNM = 1, OE = 2, KMW = 3, BLG = 4 };

// Per scale: converter operation, field format, working range, and the
// converter's reading in that scale. Balling readings are Brix readings.
struct ScaleInfo {
    // Feeds a reading in this scale to the converter, which keeps the result; the reading
    // functions then give it back in any scale.
    void (TSugarCalc::*convert)(Extended);
    const char* fieldFormat;
    Extended lowerBound;
    Extended upperBound;
    Extended (TSugarCalc::*reading)() const;
};

// Indexed by Scale, without a range check. Both bounds are allowed readings: in row 2, 40 and 150
// pass unchanged, while 151 becomes 150.
const ScaleInfo kScales[] = {
    {&TSugarCalc::CalcFromBrix, "0.00", 10, 35, &TSugarCalc::Brix},
    {&TSugarCalc::CalcFromCNM, "0.00", 7, 35, &TSugarCalc::CNM},
    {&TSugarCalc::CalcFromOe, "0", 40, 150, &TSugarCalc::Oe},
    {&TSugarCalc::CalcFromKMW, "0.00", 8, 28, &TSugarCalc::KMW},
    {&TSugarCalc::CalcFromBrix, "0.00", 10, 35, &TSugarCalc::Brix},
};

constexpr Extended kClickStep = 1;
} // namespace

void TfrmTarvik::connectSugarHandlers() {
    edtSugar->OnValidate = [this](TEdit*, QString& text) { edtSugarValidate(text); };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { RunReportingErrors([this] { ComboBox1Change(); }); });
    Button3->OnClick = [this] { RunReportingErrors([this] { Button3Click(); }); };
}

// With update false, neither the upper bound nor the result labels are touched; the lower bound
// holds in both modes. For OE with update true, "200" gives 150 and result "150", and an empty
// text counts as 0 and gives "40".
void TfrmTarvik::calcSugar(int scale, const QString& text, bool update, QString& result) {
    result = text;
    // The setText calls below can validate the field and come back here. Result is already set by
    // then, so the inner call returns its text unchanged and converts nothing.
    if (InSugarCalc)
        return;
    FlagGuard calculating(InSugarCalc);
    const ScaleInfo& info = kScales[scale];
    Extended value = LocaleStrToFloat(text.isEmpty() ? QStringLiteral("0") : text);
    if (value < info.lowerBound) {
        value = info.lowerBound;
        result = LocaleFormatFloat(info.fieldFormat, value);
        edtSugar->setText(result);
    }
    if (update && value > info.upperBound) {
        value = info.upperBound;
        result = LocaleFormatFloat(info.fieldFormat, value);
        edtSugar->setText(result);
    }
    (FsugarCalc.get()->*info.convert)(value);
    if (update) {
        txtBrix->setText(LocaleFormatFloat("0.00 °Bx", FsugarCalc->Brix()));
        txtCNM->setText(LocaleFormatFloat("0.00 °CNM", FsugarCalc->CNM()));
        txtKMW->setText(LocaleFormatFloat("0.00 °KMW", FsugarCalc->KMW()));
        txtOE->setText(LocaleFormatFloat("0 °Oe", FsugarCalc->Oe()));
        txtBLG->setText(LocaleFormatFloat("0.00 °Blg", FsugarCalc->Brix()));
        txtAlc->setText(LocaleFormatFloat("0.00 %", FsugarCalc->Alc()));
    }
}

// Has to match fieldFormat in kScales: whole numbers for OE, two decimals for the others.
QString TfrmTarvik::GetSugarAsText(Extended value) const {
    return LocaleFormatFloat(ComboBox1->currentIndex() == OE ? "0" : "0.00", value);
}

void TfrmTarvik::edtSugarValidate(QString& text) {
    QString result;
    calcSugar(ComboBox1->currentIndex(), text, true, result);
    text = result;
}

// Converts nothing itself: it reads the must weight the converter already holds and writes it in
// the newly chosen scale. An item must be selected, since its index picks the row.
void TfrmTarvik::ComboBox1Change() {
    const ScaleInfo& chosen = kScales[ComboBox1->currentIndex()];
    edtSugar->setText(GetSugarAsText((FsugarCalc.get()->*chosen.reading)()));
}

void TfrmTarvik::actUpSugarExecute() {
    stepSugar(kClickStep);
}
void TfrmTarvik::actDownSugarExecute() {
    stepSugar(-kClickStep);
}

// One step of the reading, from the field's text; validation converts it.
void TfrmTarvik::stepSugar(Extended step) {
    if (InTap) {
        InTap = false; // the press has auto-repeated
        return;
    }
    // The sum may leave the range; calcSugar corrects it. In BRIX, 35 + 1 gives 36, which goes
    // back to 35.
    edtSugar->setText(GetSugarAsText(LocaleStrToFloat(edtSugar->text()) + step));
}

void TfrmTarvik::actClearSugarExecute() {
    QString ignored;
    // Loads 20 as a BRIX reading whatever scale is chosen. It lies within 10 to 35, so the field
    // is not written here, and the returned text is dropped because it is not in the chosen scale.
    calcSugar(BRIX, QStringLiteral("20"), false, ignored);
    // Must come after the conversion, as it shows what the converter now holds.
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
