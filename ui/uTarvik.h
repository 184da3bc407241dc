// Tarvik's one window, TfrmTarvik, and where everything lives.
//
// Data flows one way: the text of a field is read as a number (core/So2Rules.h
// for the SO2 target, core/NumberText.h through services/LocaleNumbers.h for
// the must weight), kept within the calculator's rules and computed
// (core/So2Rules.h with the agent functions of core/uTarvikUnit.h;
// core/MustWeightRules.h with TSugarCalc), formatted with each row's pattern
// and written into the row's cell. A field validates on Return, on losing the
// focus, on a press anywhere else in the window (window/EntryOnPress.h), when
// its page is left (showPage) and whenever the program gives it a different
// or unconfirmed text (MyTEdit.h).
//
// Every control is placed at its rectangle in the 375 x 608 design
// (placeAt); ScaledLayout1 stretches the whole design to the window's size
// (widgets/ScaledLayout.h), and services/WindowSizing.h says whether the
// platform may change that size.
//
// Every pointer and key event of the window takes one road before Qt hands
// it to a control: TfrmTarvik filters its own QWindow (window/InputRoad.cpp)
// and runs the steps in this order: the one clock (widgets/PressClock.h)
// times each press and judges a double click; the quiet after a change
// (window/QuietAfterChange.h) drops a press that would make a double click
// with the click that changed the page or closed a report; a press elsewhere
// takes the entry (window/EntryOnPress.h); the swipe between the calculator
// tabs (widgets/SwipeRecognizer.h); the back key; then delivery to the
// control. What a press on a control means beyond the control (it keeps its
// own rule, leaves the page, holds its press, acts on the press) the control
// says itself (widgets/PressTraits.h); its click follows PointerClick.h.
//
// The class is spread over files by page, each page's controls and handlers
// together: start/ (start page, turning logo), so2/ (SO2 dosage tab and the
// table binding the core's agents to its controls), mustweight/ (must-weight
// tab, likewise for the result column), about/ (about page). The window's
// shared parts are in window/: uTarvik.cpp (construction, Tab order,
// teardown), InputRoad.cpp (the road above), Navigation.cpp (start-up,
// showPage, the back key and Escape, swipes, press effect),
// CalculatorPagesBuild.cpp (the calculators' header and tab strip),
// StepButtons.cpp with StepRepeat (held step buttons), LanguageHandlers.cpp
// and ControlBuilders.cpp. What tests replace is in services/ (the error
// report, locale numbers, virtual keyboard, and the phone's keyboard asked
// for while a field has the keys: OnScreenKeyboard, over Wayland's
// text-input v3 (TextInputV3, TextInputClient) or Phosh's keyboard on the
// session bus (KeyboardOnBus)). The controls themselves, and the
// helpers any widget could use, are the widget layer in widgets/ (a library
// of its own); texts come from text/, links and mail go out through actions/.
#pragma once

#include "Extended.h"
#include "PressClock.h"
#include "uTarvikUnit.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class EntryOnPress;
class QuietAfterChange;
class QAction;
class QKeyEvent;
class QMouseEvent;
class QWindow;
class TComboBox;
class QLabel;
class TEdit;
class TFloatAnimation;
class TGridPanel;
class TImage3D;
class TLang;
class TLanguageTable;
class TRectangle;
class TScaledLayout;
class TSpeedButton;
class TStepRepeat;
class TSvgImage;
class TSwipeRecognizer;
class TTabControl;
class TTabItem;
class TText;
class TTimer;
class TTranslatables;
namespace so2 {
struct Figure;
}
namespace mustweight {
struct Result;
}

// The start page, the calculator pages (SO2 dosage and must weight) and the
// about page, with their handlers.
class TfrmTarvik : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTarvik(QWidget* parent = nullptr);
    ~TfrmTarvik() override;

    // The size the pages are laid out for; any other size stretches them.
    static constexpr QSize kDesignSize{375, 608};

    // The pages a user sees: the start page, the two calculator tabs, the
    // about page. Every page change goes through showPage.
    enum class Page { Start, So2, MustWeight, About };
    Page shownPage() const;
    void showPage(Page page);

    // Start-up and navigation
    void FormCreate();
    void FormKeyUp(quint16& key, QChar keyChar, Qt::KeyboardModifiers shift);
    void GestureDone(QObject* sender, int gestureId, bool& handled);
    void Rectangle15Click();
    void actDosageSO2Execute();
    void actAboutExecute();
    void actStartExecute();
    void Rectangle19MouseEnter(TRectangle* sender);
    void Rectangle19MouseLeave(TRectangle* sender);
    void Rectangle35MouseDown(TRectangle* sender);
    void Rectangle35MouseUp(TRectangle* sender);

    // Languages
    void setLanguage();
    void LoadLangFromStrings(const TLanguageTable* table);

    // SO2 dosage
    Extended IsInRange(Extended target);
    void CalcValues(Extended target);
    void Edit1Validate(QString& text);
    void actUpExecute();
    void actDownExecute();
    void actClearExecute();
    void SpeedButton14MouseDown();
    void SpeedButton14MouseUp();
    void SpeedButton13MouseDown();
    void SpeedButton13MouseUp();
    void tmrUpTimer();
    void tmrDownTimer();
    void RoundRect2Click();
    void RoundRect3Click();
    void RoundRect4Click();
    void RoundRect6Click();
    void RoundRect7Click();
    void RoundRect5Click();
    void actPellorExecute();
    void actFizzaneExecute();
    void actKremaxMExecute();
    void actKremaxAExecute();
    void actDravionExecute();
    void actLumedraExecute();
    void Button4Click();

    // Must weight
    void calcSugar(int scale, const QString& text, bool update, QString& result);
    QString GetSugarAsText(Extended value) const;
    void edtSugarValidate(QString& text);
    void ComboBox1Change();
    void actUpSugarExecute();
    void actDownSugarExecute();
    void actClearSugarExecute();
    void Rectangle35Click();
    void Rectangle36Click();
    void Rectangle37Click();
    void Rectangle38Click();
    void Rectangle39Click();
    void Rectangle40Click();
    void Button3Click();

    // About
    void actWWWExecute();
    void actMailExecute();
    void actCallExecute();

    const TSugarCalc& sugarCalc() const { return *FsugarCalc; }
    bool isInCheck() const { return InCheck; }
    bool isInTap() const;
    bool isInSugarCalc() const { return InSugarCalc; }

private:
    static Extended targetOf(const QString& text);
    void stepTarget(Extended step);
    void stepSugar(Extended step);
    void connectStepRepeat();
    void repeatStep(int direction);
    void detachHandlers();

    TEdit* fieldOf(Page page) const;
    Page tabPage(int index) const;
    void takeEntry(Page page);
    void leavePage(Page page);
    void pageOpened(Page page);
    void stripChangedTheTab();
    void styleTabStrip(QSizeF factors);
    void connectNavigation();

    // The input road (window/InputRoad.cpp)
    void layTheRoad();
    bool takeTheRoad(QEvent& event);
    bool furtherPress(QMouseEvent& event, QWidget* control);
    bool backKey(QKeyEvent& event);

    void buildStartPage();
    void buildCalculatorPages();
    void buildSo2Tab();
    void buildSugarTab();
    void buildAboutPage();
    void buildActions();
    void connectHandlers();
    void connectSo2Handlers();
    void connectSugarHandlers();
    void setReadingOrder();
    void nameFieldsByTheirLabels();

    QAction* newAction(const char* name, void (TfrmTarvik::*handler)());
    QLabel* newLabel(QWidget* parent, const char* name, const QString& baseText, int pixelSize);
    TText* newText(QWidget* parent, const char* name, const QString& text);
    TRectangle* newRectangle(QWidget* parent, const char* name, const QColor& fill, bool stroke);
    TRectangle* newPushRectangle(QWidget* parent, const char* name, void (TfrmTarvik::*click)());
    TRectangle* newNamedPushRectangle(const char* name, const char* labelName, const char* baseText,
                                      void (TfrmTarvik::*click)());
    // `spoken`: the base text of what the button does, its name for a screen reader.
    TSpeedButton* newSpeedButton(QWidget* parent, const char* name, const QString& style, QAction* action,
                                 const char* spoken);
    void nameFigure(TText* cell, const char* row, const QStringList& column);
    void translate(QObject* element, const QString& baseText, std::function<void(const QString&)> show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fields the handlers share
    bool InCheck = false;
    bool InSugarCalc = false;
    std::unique_ptr<TSugarCalc> FsugarCalc;
    TStepRepeat* m_repeat = nullptr; // held step buttons, with InTap
    bool m_switchingPage = false;

    // The input road's steps and what it keeps between events
    QPointer<QWindow> m_roadWindow; // the window's own QWindow, where the road is laid
    std::unique_ptr<QuietAfterChange> m_quietAfterChange;
    std::unique_ptr<EntryOnPress> m_entryOnPress;
    PressMoment m_lastPointer;         // the window's last press or release
    PressMoment m_press;               // the last press
    PressMoment m_pressBefore;         // and the one before it: a double click's first
    QPointer<QWidget> m_pressed;       // the control the last press went to
    QPointer<QWidget> m_pressedBefore; // and the one before it
    bool m_dropping = false;           // a press does nothing: nor what follows of it
    bool m_resending = false;          // the road hands Qt a press itself
    bool m_escapePressed = false;      // its release is the back key

    std::unique_ptr<TTranslatables> m_translatables;
    // The computed cells, with the row each shows, as CalcValues and
    // calcSugar fill them.
    std::vector<std::pair<const so2::Figure*, TText*>> m_so2Cells;
    std::vector<std::pair<const mustweight::Result*, TText*>> m_resultCells;

public:
    // Components, by their names in the window
    TScaledLayout* ScaledLayout1 = nullptr;
    TLang* Lang1 = nullptr;
    QObject* ActionList1 = nullptr;
    TSwipeRecognizer* GestureManager1 = nullptr;
    TTimer* tmrUp = nullptr;
    TTimer* tmrDown = nullptr;

    QAction* actStart = nullptr;
    QAction* actDosageSO2 = nullptr;
    QAction* actAbout = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;
    QAction* actClear = nullptr;
    QAction* actPellor = nullptr;
    QAction* actFizzane = nullptr;
    QAction* actKremaxM = nullptr;
    QAction* actKremaxA = nullptr;
    QAction* actDravion = nullptr;
    QAction* actLumedra = nullptr;
    QAction* actUpSugar = nullptr;
    QAction* actDownSugar = nullptr;
    QAction* actClearSugar = nullptr;
    QAction* actWWW = nullptr;
    QAction* actMail = nullptr;
    QAction* actCall = nullptr;

    // Start page
    QWidget* layMain = nullptr;
    TRectangle* Rectangle17 = nullptr;
    TSpeedButton* SpeedButton12 = nullptr;
    QLabel* Label17 = nullptr;
    TRectangle* Rectangle16 = nullptr;
    TRectangle* Rectangle15 = nullptr;
    TText* Text21 = nullptr;
    QLabel* lblTitle1 = nullptr;
    TRectangle* Viewport3D1 = nullptr;
    TImage3D* Image3D1 = nullptr;
    TFloatAnimation* FloatAnimation1 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label18 = nullptr;

    // Calculator pages
    TTabControl* TabControl1 = nullptr;
    TTabItem* TabItem1 = nullptr;
    TRectangle* Rectangle18 = nullptr;
    TRectangle* Rectangle25 = nullptr;
    TSpeedButton* btnBack = nullptr;
    QLabel* lblTitle2 = nullptr;
    TTabControl* TabControl3 = nullptr;
    TTabItem* TabItem31 = nullptr;
    TTabItem* TabItem32 = nullptr;

    // SO2 dosage tab
    QWidget* Layout1 = nullptr;
    QLabel* Label15 = nullptr;
    TEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    TSpeedButton* SpeedButton9 = nullptr;
    TSpeedButton* SpeedButton7 = nullptr;
    TSpeedButton* SpeedButton8 = nullptr;
    QWidget* Layout7 = nullptr;
    TSpeedButton* Button4 = nullptr;
    QLabel* Label26 = nullptr;
    TGridPanel* GridPanelLayout1 = nullptr;
    TRectangle* Rectangle19 = nullptr;
    TRectangle* Rectangle20 = nullptr;
    TRectangle* Rectangle21 = nullptr;
    TRectangle* Rectangle22 = nullptr;
    TRectangle* Rectangle23 = nullptr;
    TRectangle* Rectangle24 = nullptr;
    TText* Text1 = nullptr;
    TText* Text2 = nullptr;
    TText* Text3 = nullptr;
    TText* Text4 = nullptr;
    TText* Text5 = nullptr;
    TText* Text6 = nullptr;
    TText* Text7 = nullptr;
    TText* Text8 = nullptr;
    TText* Text9 = nullptr;
    TText* Text10 = nullptr;
    TText* Text11 = nullptr;
    TText* Text12 = nullptr;
    TText* Text13 = nullptr;
    TText* Text14 = nullptr;
    TText* Text15 = nullptr;
    TText* Text16 = nullptr;
    TText* Text17 = nullptr;
    TText* Text18 = nullptr;

    // Must-weight tab
    TComboBox* ComboBox1 = nullptr;
    TEdit* edtSugar = nullptr;
    TSpeedButton* SpeedButton15 = nullptr;
    TSpeedButton* SpeedButton13 = nullptr;
    TSpeedButton* SpeedButton14 = nullptr;
    TGridPanel* GridPanelLayout2 = nullptr;
    TRectangle* Rectangle35 = nullptr;
    TRectangle* Rectangle36 = nullptr;
    TRectangle* Rectangle37 = nullptr;
    TRectangle* Rectangle38 = nullptr;
    TRectangle* Rectangle39 = nullptr;
    TRectangle* Rectangle40 = nullptr;
    TText* txtBrix = nullptr;
    TText* txtCNM = nullptr;
    TText* txtKMW = nullptr;
    TText* txtOE = nullptr;
    TText* txtBLG = nullptr;
    TText* txtAlc = nullptr;
    TSpeedButton* Button3 = nullptr;
    QLabel* Label3 = nullptr;

    // About page
    TTabItem* TabItem999 = nullptr;
    TSpeedButton* SpeedButton11 = nullptr;
    QLabel* Label20 = nullptr;
    TSpeedButton* Button1 = nullptr;
    TSpeedButton* Button2 = nullptr;
    TSpeedButton* btnCall = nullptr;
    TSvgImage* Path1 = nullptr;
};
