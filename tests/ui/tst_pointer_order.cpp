// The pointer order of the icon buttons and push rectangles: press handler on
// every press, the click (the action) before the release handler, clicks only
// from a primary press released over the control, the further press of a
// double click clicking at once, and no focus taken from a field.
#include "MyTEdit.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"

#include <QAction>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// A window with a field, an icon button and a push rectangle, whose handlers append to one shared
// list, so a test can compare the exact order of what a single input caused. Both controls write
// the same words, so a test drives one control per fixture, or the entries could not be told
// apart.
struct ButtonFixture {
    // The layout makes the three widgets children of this window, which deletes them, so the raw
    // pointers below need no delete.
    QWidget window;
    TEdit* edit = new TEdit;
    TSpeedButton* button = new TSpeedButton;
    TRectangle* rectangle = new TRectangle;
    QAction action;
    QStringList events;

    ButtonFixture() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        layout->addWidget(rectangle);
        button->setFixedSize(48, 50);
        rectangle->setFixedSize(70, 50);
        // The icon button's click is seen through its action's triggered signal, while the
        // rectangle, which gets no action here, reports through OnClick.
        button->setAction(&action);
        QObject::connect(&action, &QAction::triggered, [this] { events << QStringLiteral("click"); });
        for (TClickable* control : std::initializer_list<TClickable*>{button, rectangle}) {
            control->pointer().OnMouseDown = [this](Qt::MouseButton b) {
                // The button is written as its Qt number: left is 1, right is 2 and middle is 4,
                // so a left press is recorded as "down 1".
                events << QStringLiteral("down %1").arg(b);
            };
            control->pointer().OnMouseUp = [this](Qt::MouseButton b) {
                events << QStringLiteral("up %1").arg(b);
            };
        }
        rectangle->pointer().OnClick = [this] { events << QStringLiteral("click"); };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};
} // namespace

// Each run of a test, and so each data row, builds its own fixture and starts with an empty list.
// Comparing the whole list makes an extra, missing or swapped event fail.
class TestPointerOrder : public QObject {
    Q_OBJECT
private slots:
    void clickComesBeforeRelease_data();
    void clickComesBeforeRelease();
    void otherButtonsGiveNoClick();
    void releaseOutsideGivesNoClick();
    void doubleClickStepsOnTheSecondPress();
    void cancelledPressGivesNoClick();
    void pressingKeepsTheFocusInTheField();
    void keyboardPressClicks_data();
    void keyboardPressClicks();
};

void TestPointerOrder::clickComesBeforeRelease_data() {
    QTest::addColumn<bool>("rectangle");
    QTest::newRow("icon button") << false;
    QTest::newRow("push rectangle") << true;
}

void TestPointerOrder::clickComesBeforeRelease() {
    QFETCH(bool, rectangle);
    ButtonFixture fixture;
    // The cast gives both branches of the conditional one common pointer type.
    QWidget* control = rectangle ? static_cast<QWidget*>(fixture.rectangle) : fixture.button;
    QTest::mouseClick(control, Qt::LeftButton);
    QCOMPARE(fixture.events, (QStringList{"down 1", "click", "up 1"}));
}

void TestPointerOrder::otherButtonsGiveNoClick() {
    ButtonFixture fixture;
    QTest::mouseClick(fixture.button, Qt::RightButton);
    QTest::mouseClick(fixture.button, Qt::MiddleButton);
    // The press and release handlers still run for these buttons, 2 for right and 4 for middle;
    // only the click stays away.
    QCOMPARE(fixture.events, (QStringList{"down 2", "up 2", "down 4", "up 4"}));
}

void TestPointerOrder::releaseOutsideGivesNoClick() {
    ButtonFixture fixture;
    QTest::mousePress(fixture.button, Qt::LeftButton);
    // The point (200, 200) lies outside the 48 x 50 button, so the release handler must still run
    // but the action must not.
    QTest::mouseMove(fixture.button, QPoint(200, 200));
    QTest::mouseRelease(fixture.button, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(fixture.events, (QStringList{"down 1", "up 1"}));
}

// Qt 6 reports the further press of a double click only as a double-click
// event: Press, Release, DblClick, Release.
void TestPointerOrder::doubleClickStepsOnTheSecondPress() {
    ButtonFixture fixture;
    QTest::mouseClick(fixture.button, Qt::LeftButton);
    QTest::mouseDClick(fixture.button, Qt::LeftButton);
    // The second click is already there before the button is lifted. The release below may then
    // add only "up 1", so a double click makes two steps and not three.
    QCOMPARE(fixture.events, (QStringList{"down 1", "click", "up 1", "down 1", "click"}));
    QTest::mouseRelease(fixture.button, Qt::LeftButton);
    QCOMPARE(fixture.events, (QStringList{"down 1", "click", "up 1", "down 1", "click", "up 1"}));
}

void TestPointerOrder::cancelledPressGivesNoClick() {
    ButtonFixture fixture;
    QTest::mousePress(fixture.rectangle, Qt::LeftButton);
    // Cancelling between press and release drops the click, yet the release handler must still run
    // exactly once, so that whatever the press began can be ended.
    fixture.rectangle->pointer().cancel();
    QTest::mouseRelease(fixture.rectangle, Qt::LeftButton);
    QCOMPARE(fixture.events, (QStringList{"down 1", "up 1"}));
}

void TestPointerOrder::pressingKeepsTheFocusInTheField() {
    ButtonFixture fixture;
    fixture.window.activateWindow();
    // A widget has the focus only in an active window, so the checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.edit->setFocus();
    QTest::keyClicks(fixture.edit, QStringLiteral("12"));
    QTest::mouseClick(fixture.button, Qt::LeftButton);
    QVERIFY(fixture.edit->hasFocus());
    // The typed "12" must still be pending: the press neither moved the focus nor confirmed the
    // edit.
    QVERIFY(fixture.edit->hasUnconfirmedEdit());
    QCOMPARE(fixture.button->focusPolicy(), Qt::TabFocus); // a Tab stop, never taken by a press
}

void TestPointerOrder::keyboardPressClicks_data() {
    QTest::addColumn<bool>("rectangle");
    QTest::addColumn<int>("key");
    QTest::newRow("icon button, Space") << false << int(Qt::Key_Space);
    QTest::newRow("icon button, Return") << false << int(Qt::Key_Return);
    QTest::newRow("push rectangle, Space") << true << int(Qt::Key_Space);
    QTest::newRow("push rectangle, Enter") << true << int(Qt::Key_Enter);
}

// Tab reaches the control; each press of the key clicks once, on its release,
// with no pointer press or release around it; other keys do nothing.
void TestPointerOrder::keyboardPressClicks() {
    QFETCH(bool, rectangle);
    QFETCH(int, key);
    ButtonFixture fixture;
    // The rectangle is made a Tab stop here, so that the second Tab below can reach it from the
    // button.
    fixture.rectangle->setFocusPolicy(Qt::TabFocus);
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.edit->setFocus();
    QWidget* control = rectangle ? static_cast<QWidget*>(fixture.rectangle) : fixture.button;
    QTest::keyClick(fixture.edit, Qt::Key_Tab);
    if (rectangle)
        QTest::keyClick(fixture.button, Qt::Key_Tab);
    QVERIFY(control->hasFocus());
    QTest::keyPress(control, Qt::Key(key));
    QVERIFY(fixture.events.isEmpty());                                       // the release clicks
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) { // held: the platform repeats
        // The last argument marks the event as an auto-repeat. A held key can send release and
        // press pairs, and if such a release clicked, holding the key would click again and again.
        QKeyEvent repeated(type, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(control, &repeated);
    }
    QVERIFY(fixture.events.isEmpty());
    QTest::keyRelease(control, Qt::Key(key));
    QCOMPARE(fixture.events, QStringList{"click"});
    QTest::keyClick(control, Qt::Key(key));
    QCOMPARE(fixture.events, (QStringList{"click", "click"}));
    QTest::keyClick(control, Qt::Key_A);
    // Space with Ctrl held counts as another key, so the count stays at the two clicks made above.
    QTest::keyClick(control, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(fixture.events.size(), 2);
}

QTEST_MAIN(TestPointerOrder)
#include "tst_pointer_order.moc"
