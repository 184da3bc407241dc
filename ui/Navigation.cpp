// Start-up, navigation between the pages, the back key (and Escape), swipes
// and the press-effect handlers of the push rectangles.
#include "uTarvik.h"

#include "ErrorReport.h"
#include "LocaleNumbers.h"
#include "MustWeightRules.h"
#include "MyTEdit.h"
#include "SwipeRecognizer.h"
#include "VirtualKeyboard.h"
#include "uTarvikString.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TText.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
constexpr quint16 vkHardwareBack = 137; // the platform's hardware back key (Qt::Key_Back)
} // namespace

void TfrmTarvik::FormCreate() {
    setLanguage();
    InitStrings();
    Edit1->setFixedHeight(50);
    SpeedButton9->setStyleLookup(QStringLiteral("stoptoolbutton"));
    SpeedButton15->setStyleLookup(QStringLiteral("stoptoolbutton"));
    SpeedButton7->setIconTintColor(btnBack->iconTintColor());
    SpeedButton8->setIconTintColor(btnBack->iconTintColor());
    SpeedButton9->setIconTintColor(btnBack->iconTintColor());
    FsugarCalc = std::make_unique<TSugarCalc>();
    edtSugar->setText(
        LocaleFormatFloat(mustweight::kScales[mustweight::BRIX].fieldPattern, FsugarCalc->Brix()));
    CalcValues(IsInRange(LocaleStrToFloat(Edit1->text())));
    InCheck = false;
    InTap = false;
    InSugarCalc = false;
    TabControl3->setActiveTab(TabItem31);
    TabControl1->hide();
    layMain->show();
    FloatAnimation1->setEnabled(true);
}

void TfrmTarvik::actDosageSO2Execute() {
    TabControl1->setActiveTab(TabItem1);
    TabControl3->setActiveTab(TabItem31);
    TabControl1->show();
    FloatAnimation1->setEnabled(false);
    layMain->hide();
}

void TfrmTarvik::actAboutExecute() {
    TabControl1->setActiveTab(TabItem999);
    TabControl1->show();
    FloatAnimation1->setEnabled(false);
    layMain->hide();
}

void TfrmTarvik::actStartExecute() {
    TabControl1->hide();
    FloatAnimation1->setEnabled(true);
    layMain->show();
}

// Key releases go to the focused control (or the window), which may use them
// up, so the window looks at each one before it is delivered, once. Escape is
// the desktop's back key; when it closes a drop-down list its press goes to
// the list, and its release is not a back key.
bool TfrmTarvik::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    auto* receiver = qobject_cast<QWidget*>(watched);
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (receiver != first || receiver->window() != this)
        return false; // another window's, or the same key passed on to a parent
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (keyEvent->isAutoRepeat())
        return false;
    if (event->type() == QEvent::KeyPress) {
        m_escapePressed = keyEvent->key() == Qt::Key_Escape;
        return false;
    }
    const bool backKey =
        keyEvent->key() == Qt::Key_Back || (keyEvent->key() == Qt::Key_Escape && m_escapePressed);
    m_escapePressed = false;
    quint16 key = backKey ? vkHardwareBack : static_cast<quint16>(keyEvent->key() & 0xFFFF);
    const QChar keyChar = keyEvent->text().isEmpty() ? QChar() : keyEvent->text().front();
    RunReportingErrors([&] { FormKeyUp(key, keyChar, keyEvent->modifiers()); });
    if (key != 0)
        return false; // left to the control and the platform
    keyEvent->accept();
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
        TabControl1->hide();
        FloatAnimation1->setEnabled(true);
        layMain->show();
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
            TabControl3->setTabIndex(TabControl3->TabIndex() + 1);
        handled = true;
        break;
    case TSwipeRecognizer::RightSwipe:
        if (TabControl3->TabIndex() > 0)
            TabControl3->setTabIndex(TabControl3->TabIndex() - 1);
        handled = true;
        break;
    default:
        break;
    }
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
