// Start-up, navigation between the pages, the back key (and Escape), swipes
// and the press-effect handlers of the push rectangles. The input road that
// brings presses and keys here is window/InputRoad.cpp.
#include "uTarvik.h"

#include "EntryOnPress.h"
#include "ErrorReport.h"
#include "FlagGuard.h"
#include "LocaleNumbers.h"
#include "MustWeightRules.h"
#include "MyTEdit.h"
#include "QuietAfterChange.h"
#include "StepRepeat.h"
#include "SwipeRecognizer.h"
#include "VirtualKeyboard.h"
#include "uTarvikString.h"
#include "widgets/TComboBox.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>

namespace {
constexpr quint16 vkHardwareBack = 137; // the platform's hardware back key (Qt::Key_Back)
} // namespace

void TfrmTarvik::FormCreate() {
    setLanguage();
    InitStrings();
    // Edit1's height, 50, is that of its design rectangle: it stretches with the window.
    SpeedButton9->setStyleLookup(QStringLiteral("stoptoolbutton"));
    SpeedButton15->setStyleLookup(QStringLiteral("stoptoolbutton"));
    SpeedButton7->setIconTintColor(btnBack->iconTintColor());
    SpeedButton8->setIconTintColor(btnBack->iconTintColor());
    SpeedButton9->setIconTintColor(btnBack->iconTintColor());
    FsugarCalc = std::make_unique<TSugarCalc>();
    edtSugar->setText(
        LocaleFormatFloat(mustweight::kScales[mustweight::BRIX].fieldPattern, FsugarCalc->Brix()));
    CalcValues(IsInRange(targetOf(Edit1->text())));
    InCheck = false;
    m_repeat->InTap = false;
    InSugarCalc = false;
    TabControl3->setActiveTab(TabItem31);
    showPage(Page::Start);
}

void TfrmTarvik::actDosageSO2Execute() {
    showPage(Page::So2);
}

void TfrmTarvik::actAboutExecute() {
    showPage(Page::About);
}

void TfrmTarvik::actStartExecute() {
    showPage(Page::Start);
}

void TfrmTarvik::connectNavigation() {
    connect(TabControl3, &QTabWidget::currentChanged, this, [this] { stripChangedTheTab(); });
    GestureManager1 = new TSwipeRecognizer(TabControl3, this);
    m_entryOnPress = std::make_unique<EntryOnPress>(this);
    m_quietAfterChange = std::make_unique<QuietAfterChange>();
    // A report closed by a click on its OK quiets what would make a double
    // click with that; one closed by a key, with the window's last click.
    connect(&ErrorReports::instance(), &ErrorReports::reported, this, [this](const PressMoment& closedBy) {
        m_quietAfterChange->changed(closedBy.known ? closedBy : m_lastPointer);
    });
}

TfrmTarvik::Page TfrmTarvik::shownPage() const {
    if (TabControl1->isHidden())
        return Page::Start;
    if (TabControl1->ActiveTab() == TabItem999)
        return Page::About;
    return TabControl3->ActiveTab() == TabItem31 ? Page::So2 : Page::MustWeight;
}

// Every page change: the entry of the page left is taken first, so that a
// report shows over the page it concerns, and a step button held there is let
// go; then the pages are switched, the logo turning exactly while the start
// page shows; then the page opened gets the keys.
void TfrmTarvik::showPage(Page page) {
    const Page from = shownPage();
    if (from != page)
        leavePage(from);
    {
        FlagGuard switching(m_switchingPage);
        if (page == Page::Start) {
            TabControl1->hide();
            FloatAnimation1->setEnabled(true);
            layMain->show();
        } else {
            if (page == Page::About) {
                TabControl1->setActiveTab(TabItem999);
            } else {
                TabControl1->setActiveTab(TabItem1);
                TabControl3->setActiveTab(page == Page::So2 ? TabItem31 : TabItem32);
            }
            TabControl1->show();
            FloatAnimation1->setEnabled(false);
            layMain->hide();
        }
    }
    pageOpened(page);
}

// What leaving `page` ends, however it is left: its entry is taken, a step
// button held there is let go, and a press that follows at once does nothing.
void TfrmTarvik::leavePage(Page page) {
    takeEntry(page);
    if (m_repeat->held())
        m_repeat->endPress();
    m_quietAfterChange->changed(m_lastPointer);
}

TEdit* TfrmTarvik::fieldOf(Page page) const {
    if (page == Page::So2)
        return Edit1;
    if (page == Page::MustWeight)
        return edtSugar;
    return nullptr;
}

// Validates an entry typed on `page` and not confirmed, unless the user's
// press or key in progress has reported it already.
void TfrmTarvik::takeEntry(Page page) {
    TEdit* field = fieldOf(page);
    if (!field || !field->hasUnconfirmedEdit() || m_entryOnPress->reported())
        return;
    RunReportingErrors([field] { field->validateEntry(); });
}

// A calculator tab gives its field the keys, its text selected so that typing
// replaces it; the start and about pages give no control the keys, so that
// Return and Space press nothing unseen, and the first Tab goes to the
// page's first control.
void TfrmTarvik::pageOpened(Page page) {
    if (TEdit* field = fieldOf(page)) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return;
    }
    if (QWidget* focused = focusWidget(); focused && focused != this)
        focused->clearFocus();
    setFocus(Qt::OtherFocusReason);
}

// The tab strip changes the tab itself (a press on a header, its keys, the
// wheel). A press has taken the entry before; the other ways take it now.
// Changed from the strip's own keys, the strip keeps them.
void TfrmTarvik::stripChangedTheTab() {
    if (m_switchingPage || TabControl1->isHidden())
        return;
    const Page shown = shownPage();
    leavePage(shown == Page::So2 ? Page::MustWeight : Page::So2);
    if (!TabControl3->tabBar()->hasFocus())
        pageOpened(shown);
}

// A window made active with no control holding the keys would give them to
// the first control in the Tab order, with no focus mark: the window keeps
// them itself.
void TfrmTarvik::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
        setFocus(Qt::ActiveWindowFocusReason);
    QWidget::changeEvent(event);
}

// Key releases go to the focused control (or the window), which may use them
// up, so the window looks at each one here, once. Escape is the desktop's
// back key; when it closes a drop-down list its press goes to the list, and
// its release is not a back key.
bool TfrmTarvik::backKey(QKeyEvent& event) {
    if (event.isAutoRepeat())
        return false;
    if (event.type() == QEvent::KeyPress) {
        m_escapePressed = event.key() == Qt::Key_Escape;
        return false;
    }
    const bool back = event.key() == Qt::Key_Back || (event.key() == Qt::Key_Escape && m_escapePressed);
    m_escapePressed = false;
    quint16 key = back ? vkHardwareBack : static_cast<quint16>(event.key() & 0xFFFF);
    const QChar keyChar = event.text().isEmpty() ? QChar() : event.text().front();
    RunReportingErrors([&] { FormKeyUp(key, keyChar, event.modifiers()); });
    if (key != 0)
        return false; // left to the control and the platform
    event.accept();
    return true; // consumed
}

void TfrmTarvik::FormKeyUp(quint16& key, QChar /*keyChar*/, Qt::KeyboardModifiers /*shift*/) {
    if (key != vkHardwareBack)
        return;
    const VirtualKeyboardService keyboard = virtualKeyboardService();
    const bool keyboardShown = keyboard && keyboard();
    if (TabControl1->isHidden() || keyboardShown)
        return;
    if (TabControl1->ActiveTab() == TabItem1) {
        showPage(Page::Start);
        key = 0;
    }
    if (TabControl1->ActiveTab() == TabItem999) {
        actStart->trigger();
        key = 0;
    }
}

void TfrmTarvik::GestureDone(QObject* /*sender*/, int gestureId, bool& handled) {
    switch (gestureId) {
    case TSwipeRecognizer::LeftSwipe:
        if (TabControl3->TabIndex() < TabControl3->TabCount() - 1)
            showPage(tabPage(TabControl3->TabIndex() + 1));
        handled = true;
        break;
    case TSwipeRecognizer::RightSwipe:
        if (TabControl3->TabIndex() > 0)
            showPage(tabPage(TabControl3->TabIndex() - 1));
        handled = true;
        break;
    default:
        break;
    }
}

TfrmTarvik::Page TfrmTarvik::tabPage(int index) const {
    return TabControl3->widget(index) == TabItem31 ? Page::So2 : Page::MustWeight;
}

void TfrmTarvik::Rectangle19MouseEnter(TRectangle* sender) {
    TRectangle::showPressedLook(sender, true);
}
void TfrmTarvik::Rectangle19MouseLeave(TRectangle* sender) {
    TRectangle::showPressedLook(sender, false);
}
void TfrmTarvik::Rectangle35MouseDown(TRectangle* sender) {
    TRectangle::showPressedLook(sender, true);
}
void TfrmTarvik::Rectangle35MouseUp(TRectangle* sender) {
    TRectangle::showPressedLook(sender, false);
}
