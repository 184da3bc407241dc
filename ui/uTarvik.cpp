/*
 * Builds the window once, in the constructor, and wires its controls to their handlers. Actions
 * come first, then the pages, then timers, gestures and per-tab handlers, and finally the language
 * table and start-up code, each stage relying on the pointers the earlier ones stored in the
 * fields. Afterwards control arrives through Qt: an action or gesture calls its handler directly,
 * while the two repeat timers go through runRepeatTick, which ends the repeat when a step throws.
 */
#include "uTarvik.h"

#include "Colors.h"
#include "ErrorReport.h"
#include "SwipeRecognizer.h"
#include "Translatables.h"
#include "widgets/TTabControl.h"
#include "widgets/TTimer.h"

#include "LanguageTable.h"
#include "uLang.h"

#include <QAction>
#include <QApplication>
#include <QPalette>

TfrmTarvik::TfrmTarvik(QWidget* parent)
    : QWidget(parent), m_translatables(std::make_unique<TTranslatables>()) {
    setObjectName(QStringLiteral("frmTarvik"));
    setWindowTitle(QStringLiteral("Tarvik"));
    setFixedSize(375, 608); // phone-sized, not resizable
    setAutoFillBackground(true);
    // palette() returns a const reference, so a copy is changed and set back; the automatic fill
    // paints with its Window colour.
    QPalette background = palette();
    background.setColor(QPalette::Window, Colors::ForestGreen);
    setPalette(background);

    Lang1 = new TLang(this);

    // The 375 x 608 design; the window has exactly that size, so it is shown unscaled.
    ScaledLayout1 = new QWidget(this);
    ScaledLayout1->setObjectName(QStringLiteral("ScaledLayout1"));
    ScaledLayout1->setGeometry(0, 0, 375, 608);

    // newSpeedButton takes its QAction as an argument, so the action fields must be set before any
    // page is built.
    buildActions();
    buildStartPage();
    buildCalculatorPages();
    buildSo2Tab();
    buildSugarTab();
    buildAboutPage();
    connectHandlers();

    if (const auto defaultTable = Lang1->Loaded())
        LoadLangFromStrings(&*defaultTable);
    // Set on the application because a key event goes to the focused child, not to this window. Qt
    // drops the filter by itself when the window is destroyed.
    QApplication::instance()->installEventFilter(this); // FormKeyUp

    FormCreate();
}

// Defined here because unique_ptr needs the complete TTranslatables to delete it, and the header
// only declares that class.
TfrmTarvik::~TfrmTarvik() = default;

void TfrmTarvik::connectHandlers() {
    tmrUp = new TTimer(this);
    tmrUp->setObjectName(QStringLiteral("tmrUp"));
    tmrUp->setInterval(250);
    tmrDown = new TTimer(this);
    tmrDown->setObjectName(QStringLiteral("tmrDown"));
    tmrDown->setInterval(250);
    // Exceptions must not escape a slot into Qt's event loop, so both ticks run inside
    // runRepeatTick's try block.
    connect(tmrUp, &QTimer::timeout, this, [this] { runRepeatTick(tmrUp, &TfrmTarvik::tmrUpTimer); });
    connect(tmrDown, &QTimer::timeout, this, [this] { runRepeatTick(tmrDown, &TfrmTarvik::tmrDownTimer); });

    // TabControl3 is passed by value, so its page must already be built.
    GestureManager1 = new TSwipeRecognizer(
        TabControl3,
        [this](QObject* sender, int gesture, bool& handled) { GestureDone(sender, gesture, handled); }, this);

    connectSo2Handlers();
    connectSugarHandlers();
}

// A tick that fails (an empty field) ends the repeat before it is reported:
// the report's modal box takes the pointer, so the button's release would
// never come and a box would follow every 250 ms.
void TfrmTarvik::runRepeatTick(TTimer* timer, void (TfrmTarvik::*tick)()) {
    try {
        (this->*tick)();
    } catch (const std::exception& error) {
        timer->setEnabled(false);
        InTap = false;
        ReportError(error);
    }
}

// The compiler checks each handler but not the name string, so keep field, string and handler in
// step.
void TfrmTarvik::buildActions() {
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    actStart = newAction("actStart", &TfrmTarvik::actStartExecute);
    actDosageSO2 = newAction("actDosageSO2", &TfrmTarvik::actDosageSO2Execute);
    actAbout = newAction("actAbout", &TfrmTarvik::actAboutExecute);
    actUp = newAction("actUp", &TfrmTarvik::actUpExecute);
    actDown = newAction("actDown", &TfrmTarvik::actDownExecute);
    actClear = newAction("actClear", &TfrmTarvik::actClearExecute);
    actPellor = newAction("actPellor", &TfrmTarvik::actPellorExecute);
    actFizzane = newAction("actFizzane", &TfrmTarvik::actFizzaneExecute);
    actKremaxM = newAction("actKremaxM", &TfrmTarvik::actKremaxMExecute);
    actKremaxA = newAction("actKremaxA", &TfrmTarvik::actKremaxAExecute);
    actDravion = newAction("actDravion", &TfrmTarvik::actDravionExecute);
    actLumedra = newAction("actLumedra", &TfrmTarvik::actLumedraExecute);
    actUpSugar = newAction("actUpSugar", &TfrmTarvik::actUpSugarExecute);
    actDownSugar = newAction("actDownSugar", &TfrmTarvik::actDownSugarExecute);
    actClearSugar = newAction("actClearSugar", &TfrmTarvik::actClearSugarExecute);
    actWWW = newAction("actWWW", &TfrmTarvik::actWWWExecute);
    actMail = newAction("actMail", &TfrmTarvik::actMailExecute);
    actCall = newAction("actCall", &TfrmTarvik::actCallExecute);
}
