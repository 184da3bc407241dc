#include "uTarvik.h"

#include "Colors.h"
#include "EntryOnPress.h"
#include "ErrorReport.h"
#include "HiddenPageFocus.h"
#include "MyTEdit.h"
#include "OnScreenKeyboard.h"
#include "QuietAfterChange.h"
#include "ScaledLayout.h"
#include "StepRepeat.h"
#include "Translatables.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TTimer.h"

#include "LanguageTable.h"
#include "uLang.h"

#include "widgets/TComboBox.h"
#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTabBar>

TfrmTarvik::TfrmTarvik(QWidget* parent)
    : QWidget(parent), m_translatables(std::make_unique<TTranslatables>()) {
    setObjectName(QStringLiteral("frmTarvik"));
    setWindowTitle(QStringLiteral("Tarvik"));
    // Phone-sized; whether the platform may change the size is
    // services/WindowSizing's rule, applied by the entry.
    resize(kDesignSize);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Colors::ForestGreen);
    setPalette(background);

    Lang1 = new TLang(this);

    // Laid out for 375 x 608 and stretched to the window's client area.
    ScaledLayout1 = new TScaledLayout(kDesignSize, this);
    ScaledLayout1->setObjectName(QStringLiteral("ScaledLayout1"));

    buildActions();
    buildStartPage();
    buildCalculatorPages();
    buildSo2Tab();
    buildSugarTab();
    buildAboutPage();
    connectHandlers();
    setReadingOrder();
    auto* pageFocus = new HiddenPageFocus(this);
    for (QWidget* page : std::initializer_list<QWidget*>{layMain, TabItem1, TabItem999, TabItem31, TabItem32})
        pageFocus->watch(page);

    if (const auto defaultTable = Lang1->Loaded())
        LoadLangFromStrings(&*defaultTable);
    setReportOwner(this);
    auto* keyboard = new OnScreenKeyboard(this);
    for (TEdit* field : {Edit1, edtSugar})
        connect(field, &TEdit::pressed, keyboard, &OnScreenKeyboard::fieldPressed);

    FormCreate();
}

// Destroying a shown window hides it from QWidget's destructor, after this
// class's members are gone; a field that has the focus would then validate
// into them. From here on no handler of the window runs.
TfrmTarvik::~TfrmTarvik() {
    detachHandlers();
}

void TfrmTarvik::detachHandlers() {
    if (m_roadWindow)
        m_roadWindow->removeEventFilter(this);
    tmrUp->stop();
    tmrDown->stop();
    FloatAnimation1->setEnabled(false);
    disconnect(&ErrorReports::instance(), nullptr, this, nullptr);
    setReportOwner(nullptr);
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
        if (auto* handled = dynamic_cast<THandled*>(child))
            handled->dropHandlers();
    }
}

void TfrmTarvik::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Beside a page kept in its portrait shape, the window's own colour.
    if (ScaledLayout1)
        ScaledLayout1->setGeometry(TScaledLayout::placeIn(rect(), kDesignSize));
}

void TfrmTarvik::connectHandlers() {
    connectStepRepeat();
    connectNavigation();
    connectSo2Handlers();
    connectSugarHandlers();
}

// Tab and Shift+Tab go through the controls of the page in view as they are
// read: top to bottom, left to right. Qt skips those of the hidden pages.
void TfrmTarvik::setReadingOrder() {
    const QList<QWidget*> startPage = {SpeedButton12, Rectangle15};
    const QList<QWidget*> header = {btnBack, TabControl3->tabBar()};
    const QList<QWidget*> so2Tab = {Edit1,       SpeedButton9, SpeedButton7, SpeedButton8,
                                    Rectangle19, Rectangle20,  Rectangle21,  Rectangle22,
                                    Rectangle23, Rectangle24,  Button4};
    const QList<QWidget*> mustWeightTab = {ComboBox1,     edtSugar,    SpeedButton15, SpeedButton13,
                                           SpeedButton14, Rectangle35, Rectangle36,   Rectangle37,
                                           Rectangle38,   Rectangle39, Rectangle40,   Button3};
    const QList<QWidget*> aboutPage = {SpeedButton11, Button2, btnCall, Button1};
    const QList<QWidget*> order = startPage + header + so2Tab + mustWeightTab + aboutPage;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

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
