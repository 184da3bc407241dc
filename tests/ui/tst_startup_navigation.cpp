// Start-up, moving between the pages, the back key, swipes, the turning logo
// and the press effect, all through the window's own events.
#include "Pages.h"
#include "WindowFixture.h"

#include "NumberText.h"
#include "uTarvikUnit.h"

#include "MyTEdit.h"
#include "SwipeRecognizer.h"
#include "widgets/TBevelEffect.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TImage3D.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TTimer.h"

#include <QElapsedTimer>
#include <QVariantAnimation>

namespace {
TBevelEffect* bevelOf(QWidget* rectangle) {
    // The empty name matches an effect of whatever name, and the direct-children option keeps out
    // the bevel of a rectangle nested inside. With no such child the result is null, which callers
    // dereference, so pass only rectangles that carry the effect.
    return rectangle->findChild<TBevelEffect*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

// Notes the look of a push rectangle when its link is opened.
class BevelProbe : public QObject {
    Q_OBJECT
public:
    // The probe only borrows the bevel, so the rectangle that holds it must outlive the probe.
    explicit BevelProbe(TBevelEffect* bevel) : m_bevel(bevel) {}
    // Zero is neither the raised look (45) nor the pressed one (-45), so a link that was never
    // opened cannot pass for either.
    double directionAtClick = 0;
public slots:
    // QDesktopServices calls this by its name, so it has to stay a slot taking a QUrl. It runs
    // inside the click that opens the link, which is why it sees the look of that very moment.
    void open(const QUrl&) { directionAtClick = m_bevel->direction(); }

private:
    TBevelEffect* m_bevel;
};

// Counts the key releases that reach one object.
class KeyReleaseCounter : public QObject {
public:
    // An event filter sees events before the object itself does. Qt drops the filter when the
    // counter is destroyed, so a counter on the stack needs no removal.
    explicit KeyReleaseCounter(QObject* target) { target->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease)
            ++count;
        // False passes the event on, so counting does not change what the target does with the
        // key.
        return false;
    }
};

// Qt Test runs the slots in the order declared here and feeds each test the rows of the slot with
// the same name plus _data. Every test that needs the window builds its own fixture, so none
// depends on the page another one left open.
class TestStartupNavigation : public QObject {
    Q_OBJECT
private slots:
    void startUpState();
    void everyControlIsFoundByName();
    void navigation_data();
    void navigation();
    void startAlwaysOpensTheSo2Tab();
    void backKey_data();
    void backKey();
    void backKeyThroughTheFocusedField();
    void gestureDone_data();
    void gestureDone();
    void swipes_data();
    void swipes();
    void swipeFromAButtonDoesNotClickIt();
    void heldStepButtonIsNoSwipe_data();
    void heldStepButtonIsNoSwipe();
    void touchSwipe();
    void logoTurnsExactlyWhileTheStartPageShows();
    void logoRestsWhileNobodySeesIt_data();
    void logoRestsWhileNobodySeesIt();
    void logoTurnsBackwardsThroughTheBounce();
    void logoTurnsAgainAndAgain();
    void logoKeepsTurningOnTheStartPage();
    void pressEffect();
    // Keep this declaration last: the order here, not that of the definitions below, is the order
    // of running.
    void closingTheWindowEndsTheProgram();
};

// Checks the state before a single click. The height of the field comes at the very end because
// opening the calculator leaves the start page that the earlier checks rely on.
void TestStartupNavigation::startUpState() {
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    QCOMPARE(w.size(), QSize(375, 608));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tarvik"));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(0x22, 0x8B, 0x22));
    QCOMPARE(shownPage(w), StartPage);
    QCOMPARE(w.TabControl3->ActiveTab(), w.TabItem31); // although it is built on the must-weight tab
    QVERIFY(w.FloatAnimation1->Running());
    QCOMPARE(f.text("Edit1"), QStringLiteral("30"));
    // The expected figures come from the core's own functions, so a change to a formula does not
    // break this test; only a wrong binding or format does.
    QCOMPARE(f.text("Text1"), QString::fromStdString(FormatFloat("0.00 g", calcSO2Pellor(30), ".")));
    QCOMPARE(f.text("Text3"), QString::fromStdString(FormatFloat("0.00 mg/l", potasiumPellor(30), ".")));
    QCOMPARE(f.text("edtSugar"), QStringLiteral("20.00"));
    QCOMPARE(f.text("txtBrix"), QStringLiteral("20.00 °Bx"));
    QCOMPARE(f.find("SpeedButton9")->property("styleLookup").toString(), QStringLiteral("stoptoolbutton"));
    QCOMPARE(f.find("SpeedButton15")->property("styleLookup").toString(), QStringLiteral("stoptoolbutton"));
    QCOMPARE(f.find("SpeedButton7")->property("iconTintColor").value<QColor>(), QColor(Qt::white));
    QVERIFY(!w.isInCheck() && !w.isInTap() && !w.isInSugarCalc());
    QVERIFY(f.reports.isEmpty());
    f.openCalculator(); // a page is laid out when it first shows
    QCOMPARE(f.find<TEdit>("Edit1")->height(), 50);
}

// The search goes through the whole tree below the window by object name. A control that is
// renamed, or built as something other than a widget, fails here under its name.
void TestStartupNavigation::everyControlIsFoundByName() {
    WindowFixture f;
    const char* names[] = {"ScaledLayout1",
                           "layMain",
                           "Rectangle17",
                           "SpeedButton12",
                           "Label17",
                           "Rectangle16",
                           "Rectangle15",
                           "Text21",
                           "lblTitle1",
                           "Viewport3D1",
                           "Image3D1",
                           "Label16",
                           "Label18",
                           "TabControl1",
                           "TabItem1",
                           "Rectangle18",
                           "Rectangle25",
                           "btnBack",
                           "lblTitle2",
                           "TabControl3",
                           "TabItem31",
                           "TabItem32",
                           "Layout1",
                           "Label15",
                           "Edit1",
                           "Label2",
                           "SpeedButton9",
                           "SpeedButton7",
                           "SpeedButton8",
                           "Layout7",
                           "Button4",
                           "Label26",
                           "GridPanelLayout1",
                           "Name",
                           "dosage",
                           "Label6",
                           "Label7",
                           "Rectangle19",
                           "Rectangle20",
                           "Rectangle21",
                           "Rectangle22",
                           "Rectangle23",
                           "Rectangle24",
                           "Label8",
                           "Label13",
                           "Text1",
                           "Text2",
                           "Text5",
                           "Text18",
                           "Label28",
                           "Label33",
                           "Rectangle43",
                           "ComboBox1",
                           "edtSugar",
                           "SpeedButton15",
                           "SpeedButton13",
                           "SpeedButton14",
                           "Layout3",
                           "GridPanelLayout2",
                           "Label19",
                           "Rectangle27",
                           "Label21",
                           "Rectangle35",
                           "Rectangle40",
                           "Label34",
                           "Label14",
                           "Label22",
                           "Label23",
                           "Label24",
                           "Label25",
                           "Rectangle28",
                           "Rectangle33",
                           "txtBrix",
                           "txtCNM",
                           "txtKMW",
                           "txtOE",
                           "txtBLG",
                           "txtAlc",
                           "Label1",
                           "Button3",
                           "Label3",
                           "TabItem999",
                           "Rectangle26",
                           "SpeedButton11",
                           "Label20",
                           "Rectangle42",
                           "Image2",
                           "Label5",
                           "Layout4",
                           "Rectangle41",
                           "Image1",
                           "Label4",
                           "Layout5",
                           "Button2",
                           "btnCall",
                           "Path1",
                           "Button1"};
    for (const char* name : names)
        QVERIFY2(f.window->findChild<QWidget*>(QString::fromLatin1(name)), name);
    // These are looked up as plain QObjects, since timers, actions and animations are not widgets
    // and the search above would miss them.
    for (const char* name : {"Lang1", "ActionList1", "GestureManager1", "tmrUp", "tmrDown", "FloatAnimation1",
                             "actStart", "actDosageSO2", "actAbout", "actUp", "actClearSugar", "actCall"})
        QVERIFY2(f.window->findChild<QObject*>(QString::fromLatin1(name)), name);
    QCOMPARE(f.text("Text21"), QStringLiteral("Start"));
    // Cells without a figure show dashes, and their number differs from cell to cell: six here,
    // seven in the next.
    QCOMPARE(f.text("Text2"), QStringLiteral("------"));
    QCOMPARE(f.text("Text5"), QStringLiteral("-------"));
}

// Each entry is the object name of a control to click, except "tab N", which stands for the header
// with index N, counted from 0.
void TestStartupNavigation::navigation_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<Page>("expected");
    QTest::newRow("Start tile") << QStringList{"Rectangle15"} << So2Tab;
    QTest::newRow("the word Start") << QStringList{"Text21"} << So2Tab;
    QTest::newRow("drawer button") << QStringList{"SpeedButton12"} << AboutPage;
    QTest::newRow("back from the calculator") << QStringList{"Rectangle15", "btnBack"} << StartPage;
    QTest::newRow("back from the about page") << QStringList{"SpeedButton12", "SpeedButton11"} << StartPage;
    QTest::newRow("second tab by its header") << QStringList{"Rectangle15", "tab 1"} << MustWeightTab;
    QTest::newRow("first tab by its header") << QStringList{"Rectangle15", "tab 1", "tab 0"} << So2Tab;
}

void TestStartupNavigation::navigation() {
    QFETCH(QStringList, clicks);
    QFETCH(Page, expected);
    WindowFixture f;
    for (const QString& name : clicks) {
        if (name.startsWith(u"tab ")) {
            // For "tab 1" the part from position 4 on is "1". The test for the prefix is
            // case-sensitive, so a control named like TabItem31 would still be looked up by name.
            f.clickTab(name.mid(4).toInt());
        } else {
            f.click(f.find(name.toLatin1().constData()));
        }
    }
    QCOMPARE(shownPage(*f.window), expected);
    // Every row also checks the logo: it may turn on the start page and nowhere else.
    QCOMPARE(f.window->FloatAnimation1->Running(), expected == StartPage);
}

void TestStartupNavigation::startAlwaysOpensTheSo2Tab() {
    WindowFixture f;
    // Leaves the calculator on its second tab first, so that a Start tile which merely returned to
    // the last tab would be caught.
    f.openCalculator(true);
    f.click(f.window->btnBack);
    f.click(f.window->Rectangle15);
    QCOMPARE(shownPage(*f.window), So2Tab);
}

void TestStartupNavigation::backKey_data() {
    QTest::addColumn<QString>("open"); // the control clicked first, or none
    QTest::addColumn<bool>("keyboardShown");
    QTest::addColumn<Page>("expected");
    // Consumed means that the window keeps the key to itself. Where it is false the key has to
    // travel on, so that the platform can leave the program or close its keyboard.
    QTest::addColumn<bool>("consumed");
    QTest::newRow("start page: left to the platform") << "" << false << StartPage << false;
    QTest::newRow("SO2 tab") << "Rectangle15" << false << StartPage << true;
    QTest::newRow("about page") << "SpeedButton12" << false << StartPage << true;
    QTest::newRow("on-screen keyboard shown") << "Rectangle15" << true << So2Tab << false;
    QTest::newRow("about page, keyboard shown") << "SpeedButton12" << true << AboutPage << false;
}

void TestStartupNavigation::backKey() {
    QFETCH(QString, open);
    QFETCH(bool, keyboardShown);
    QFETCH(Page, expected);
    QFETCH(bool, consumed);
    WindowFixture f;
    // The lambda holds its own copy of the flag and stands in for the platform's answer, so no
    // real on-screen keyboard is needed.
    setVirtualKeyboardService([keyboardShown] { return keyboardShown; });
    if (!open.isEmpty())
        f.click(f.find(open.toLatin1().constData()));
    // A consumed key never reaches the control it goes to (sent through the
    // window, as the platform sends it).
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get();
    // Installed after the opening click, because that click can move the focus and the key goes to
    // whatever has the focus then. Without a focused control the window itself is watched.
    KeyReleaseCounter reached(target);
    QTest::keyRelease(f.handle(), Qt::Key_Back);
    QCOMPARE(shownPage(*f.window), expected);
    // Checks both ways: a consumed key must leave the count at 0, and one that is not consumed
    // must have arrived at least once.
    QCOMPARE(reached.count == 0, consumed);
    QCOMPARE(f.window->FloatAnimation1->Running(), expected == StartPage);
}

void TestStartupNavigation::backKeyThroughTheFocusedField() {
    WindowFixture f;
    f.click(f.window->Rectangle15);
    f.click(f.window->Edit1);
    // Without this the key would not pass through the edit field, and the test would only repeat
    // the SO2 row of the one before.
    QVERIFY(f.window->Edit1->hasFocus());
    setVirtualKeyboardService({}); // a platform without the service: never blocks
    QTest::keyRelease(f.handle(), Qt::Key_Back);
    QCOMPARE(shownPage(*f.window), StartPage);
    // Other keys do nothing.
    f.click(f.window->SpeedButton12);
    QTest::keyRelease(f.handle(), Qt::Key_Menu);
    QCOMPARE(shownPage(*f.window), AboutPage);
}

// Gesture 1 moves to the next tab and 2 to the previous one. At either end the tab stays, yet the
// gesture still counts as handled; other numbers are left unhandled.
void TestStartupNavigation::gestureDone_data() {
    QTest::addColumn<Page>("from");
    QTest::addColumn<int>("gesture");
    QTest::addColumn<Page>("expected");
    QTest::addColumn<bool>("handled");
    QTest::newRow("left swipe on SO2") << So2Tab << 1 << MustWeightTab << true;
    QTest::newRow("left swipe on the last tab") << MustWeightTab << 1 << MustWeightTab << true;
    QTest::newRow("right swipe on must weight") << MustWeightTab << 2 << So2Tab << true;
    QTest::newRow("right swipe on the first tab") << So2Tab << 2 << So2Tab << true;
    QTest::newRow("another gesture") << So2Tab << 3 << So2Tab << false;
    QTest::newRow("no gesture") << MustWeightTab << 0 << MustWeightTab << false;
}

void TestStartupNavigation::gestureDone() {
    QFETCH(Page, from);
    QFETCH(int, gesture);
    QFETCH(Page, expected);
    QFETCH(bool, handled);
    WindowFixture f;
    f.openCalculator(from == MustWeightTab);
    bool marked = false;
    // Calls the handler directly, without pointer events, so the choice of tab is tested apart
    // from the recognition of a swipe. The flag starts as false and must stay so for a gesture
    // that is not handled.
    f.window->GestureDone(f.window->TabControl3, gesture, marked);
    QCOMPARE(shownPage(*f.window), expected);
    QCOMPARE(marked, handled);
}

void TestStartupNavigation::swipes_data() {
    QTest::addColumn<Page>("from");
    QTest::addColumn<QPoint>("travel");
    QTest::addColumn<Page>("expected");
    QTest::newRow("drag left") << So2Tab << QPoint(-200, 10) << MustWeightTab;
    QTest::newRow("drag right") << MustWeightTab << QPoint(200, -10) << So2Tab;
    QTest::newRow("too short") << So2Tab << QPoint(-40, 0) << So2Tab;
    // The 80 px across are twice those of the row above, but the drag goes 100 px down, so it is
    // the direction that must rule it out and not the length.
    QTest::newRow("mostly vertical") << So2Tab << QPoint(-80, 100) << So2Tab;
}

void TestStartupNavigation::swipes() {
    QFETCH(Page, from);
    QFETCH(QPoint, travel);
    QFETCH(Page, expected);
    WindowFixture f;
    f.openCalculator(from == MustWeightTab);
    const QPoint start(260, 420); // over the grid of either tab
    QTest::mousePress(f.handle(), Qt::LeftButton, {}, start);
    // Moves in two steps, as a real drag reports its way. For "drag left" the pointer goes from
    // (260, 420) over (160, 425) to (60, 430); "drag right" ends at x 460, beyond the 375 px wide
    // window.
    QTest::mouseMove(f.handle(), start + travel / 2);
    QTest::mouseMove(f.handle(), start + travel);
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, start + travel);
    QCOMPARE(shownPage(*f.window), expected);
}

void TestStartupNavigation::swipeFromAButtonDoesNotClickIt() {
    WindowFixture f;
    f.click(f.window->Rectangle15);
    // From an agent button: no link is opened, the look comes back.
    QPoint start = f.centreOf(f.window->Rectangle19);
    QTest::mousePress(f.handle(), Qt::LeftButton, {}, start);
    // The release comes 150 px to the left, which has to count as a swipe and must not count as a
    // click on the button where the press began.
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, start + QPoint(-150, 0));
    QCOMPARE(shownPage(*f.window), MustWeightTab);
    QVERIFY(f.urls.opened.isEmpty());
    // 45 is the raised look. The press had turned it to -45, and a swipe has to undo that just as
    // a click does.
    QCOMPARE(bevelOf(f.window->Rectangle19)->direction(), 45.0);
    // From a scale button of the must-weight tab back: no link is opened.
    start = f.centreOf(f.window->Rectangle35);
    QTest::mousePress(f.handle(), Qt::LeftButton, {}, start);
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, start + QPoint(150, 0));
    QCOMPARE(shownPage(*f.window), So2Tab);
    QVERIFY(f.urls.opened.isEmpty());
    QCOMPARE(bevelOf(f.window->Rectangle35)->direction(), 45.0);
}

void TestStartupNavigation::heldStepButtonIsNoSwipe_data() {
    QTest::addColumn<bool>("mustWeight");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<QString>("field");
    // The repeat ticks every 250 ms, so 600 ms hold two ticks, at 250 and 500. With 10 a tick the
    // field goes from 30 to 50; on the must-weight tab, with 5 a tick, from 20.00 to 30.00.
    QTest::newRow("SO2 up, repeating") << false << "SpeedButton8" << 600 << "50";
    // Released before the first tick and away from the button, so neither a tick nor a click may
    // step: the field stays at 30 and does not become 29.
    QTest::newRow("SO2 down, repeat pending") << false << "SpeedButton7" << 0 << "30";
    QTest::newRow("must-weight up, repeating") << true << "SpeedButton14" << 600 << "30.00";
}

// Hold a step button, slide 60 px sideways off it and release: the repeat
// has stepped, the tab stays, and the release adds nothing. A second hold
// behaves the same.
void TestStartupNavigation::heldStepButtonIsNoSwipe() {
    QFETCH(bool, mustWeight);
    QFETCH(QString, button);
    QFETCH(int, holdMs);
    QFETCH(QString, field);
    WindowFixture f;
    f.openCalculator(mustWeight);
    const char* fieldName = mustWeight ? "edtSugar" : "Edit1";
    const QString before = f.text(fieldName);
    const Page page = mustWeight ? MustWeightTab : So2Tab;
    const QPoint start = f.centreOf(f.find(qPrintable(button)));
    // The slide goes the way that would change the tab, left from the SO2 tab and right from the
    // other. A hold taken for a swipe would therefore show as a changed page.
    const QPoint sideways = start + QPoint(mustWeight ? 60 : -60, 0);
    for (int hold = 1; hold <= 2; ++hold) {
        if (hold == 2)
            f.type(fieldName, before);
        QTest::mousePress(f.handle(), Qt::LeftButton, {}, start);
        QTest::mouseMove(f.handle(), sideways);
        QTest::qWait(holdMs);
        QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, sideways);
        QCOMPARE(shownPage(*f.window), page);
        QCOMPARE(f.text(fieldName), field);
        QVERIFY(!f.window->tmrUp->isActive() && !f.window->tmrDown->isActive());
    }
    // The same drag from elsewhere is still a swipe.
    f.swipe(mustWeight ? 200 : -200);
    QCOMPARE(shownPage(*f.window), mustWeight ? So2Tab : MustWeightTab);
}

void TestStartupNavigation::touchSwipe() {
    WindowFixture f;
    f.click(f.window->Rectangle15);
    f.swipe(-200, Input::Finger);
    QCOMPARE(shownPage(*f.window), MustWeightTab);
}

// Two states are told apart here. Running() is true from the start on, delay included, while the
// state of the inner animation is Running only once the picture really turns.
void TestStartupNavigation::logoTurnsExactlyWhileTheStartPageShows() {
    WindowFixture f;
    TFloatAnimation* turn = f.window->FloatAnimation1;
    QVERIFY(turn->Running());
    f.click(f.window->SpeedButton12);
    QVERIFY(!turn->Running());
    QCOMPARE(turn->animation()->state(), QAbstractAnimation::Stopped);
    f.click(f.window->SpeedButton11);
    QVERIFY(turn->Running());
    // The delay comes first after each start, then the turning.
    QCOMPARE(turn->animation()->state(), QAbstractAnimation::Stopped);
    // The delay runs on a timer, so the change can only be waited for; the macro keeps the event
    // loop going and fails after a second.
    QTRY_COMPARE_WITH_TIMEOUT(turn->animation()->state(), QAbstractAnimation::Running, 1000);
    f.click(f.window->Rectangle15);
    QVERIFY(!turn->Running());
}

void TestStartupNavigation::logoRestsWhileNobodySeesIt_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("minimised in the delay") << "minimised in the delay";
}

// While the window cannot be seen the logo's animation does not tick at all;
// shown again, it turns on from where it was. Twice.
void TestStartupNavigation::logoRestsWhileNobodySeesIt() {
    QFETCH(QString, how);
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    TFloatAnimation* turn = w.FloatAnimation1;
    auto* image = f.find<TImage3D>("Image3D1");
    int ticks = 0;
    // The count rises with each new value of the inner animation, so it tells a logo at rest from
    // one that still computes frames nobody sees.
    connect(turn->animation(), &QVariantAnimation::valueChanged, this, [&ticks] { ++ticks; });
    for (int round = 1; round <= 2; ++round) {
        // The other rows first wait for the logo to turn. The delay row goes on at once, so in the
        // first round the window is minimised while the start is still pending, and that pending
        // start must not fire either.
        if (how != u"minimised in the delay")
            QTRY_COMPARE_WITH_TIMEOUT(turn->animation()->state(), QAbstractAnimation::Running, 1000);
        if (how == u"hidden")
            w.hide();
        else
            w.showMinimized();
        // The window system may report the new window state late, hence the waiting check. The
        // angle and the zeroed count are taken only afterwards, so late frames cannot spoil them.
        QTRY_VERIFY(!turn->Running());
        const double angle = image->rotationAngleY();
        ticks = 0;
        QTest::qWait(400); // longer than the delay, many frames
        QCOMPARE(ticks, 0);
        QCOMPARE(image->rotationAngleY(), angle);
        // Enabled() says that the animation is wanted and Running() that it is under way. The
        // first must survive the hiding, or nothing would start the logo again when the window
        // returns.
        QVERIFY(turn->Enabled()); // still the start page's animation

        w.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE_WITH_TIMEOUT(turn->animation()->state(), QAbstractAnimation::Running, 1000);
        // The count was zeroed while the logo rested, so more than three ticks can only come from
        // after the window was shown again.
        QTRY_VERIFY(ticks > 3);
        QVERIFY(image->rotationAngleY() != angle);
    }
}

void TestStartupNavigation::logoTurnsBackwardsThroughTheBounce() {
    WindowFixture f;
    QVariantAnimation* turn = f.window->FloatAnimation1->animation();
    QCOMPARE(turn->startValue().toDouble(), 0.0);
    QCOMPARE(turn->endValue().toDouble(), 360.0);
    QCOMPARE(turn->duration(), 5000);
    QCOMPARE(turn->easingCurve().type(), QEasingCurve::InBounce);
    QCOMPARE(turn->direction(), QAbstractAnimation::Backward);
    // Time runs back from the end: the picture starts near 360 and drops.
    QTRY_COMPARE_WITH_TIMEOUT(turn->state(), QAbstractAnimation::Running, 1000);
    QTest::qWait(100);
    const double early = f.find<TImage3D>("Image3D1")->rotationAngleY();
    // Near its end InBounce is 1 - 7.5625 t², with t the share of the 5000 ms gone by. After 100
    // ms t is 0.02 and the angle about 359; it falls to 300 only after some 740 ms, which leaves
    // room for a slow machine.
    QVERIFY2(early > 300 && early < 360, qPrintable(QString::number(early)));
    QVERIFY(turn->currentTime() > 4000);
}

namespace {
// Angles an animation shows, with the time each came, from its enabling on.
struct AngleRecorder {
    // Started by the test just before it enables the animation, so the first time noted includes
    // the delay.
    QElapsedTimer clock;
    QList<QPair<qint64, double>> angles;
    void operator()(double angle) { angles.append({clock.elapsed(), angle}); }
    // How often a run ended and the next began (the angle jumped back up).
    int restarts() const {
        // The limit of 180 separates a restart from a bounce. Within a backward run the angle
        // climbs again after touching 0, but by no more than a quarter of the way, 90 degrees; a
        // new run jumps from near 0 to near 360.
        int count = 0;
        for (qsizetype i = 1; i < angles.size(); ++i)
            count += angles[i].second - angles[i - 1].second > 180;
        return count;
    }
};
} // namespace

// The same class with short times: 200 ms runs after a 100 ms delay. It turns
// run after run, delay once per start, stops when disabled and starts again,
// delay first, when enabled again.
void TestStartupNavigation::logoTurnsAgainAndAgain() {
    // Declared before the animation, whose callback refers to it, so that it is destroyed after
    // it.
    AngleRecorder recorder;
    TFloatAnimation turn({0, 360, 200, 100, QEasingCurve(QEasingCurve::InBounce), true},
                         [&recorder](double angle) { recorder(angle); });
    for (int start = 0; start < 2; ++start) {
        recorder.angles.clear();
        recorder.clock.start();
        turn.setEnabled(true);
        QTest::qWait(1150); // the delay, then five and a half runs
        QVERIFY(!recorder.angles.isEmpty());
        // Ten milliseconds less than the delay are accepted, as a timer can fire slightly early.
        QVERIFY2(recorder.angles.first().first >= 90, "the delay comes first");
        // After the delay 1050 ms remain, which hold five whole runs of 200 ms and so five
        // restarts. One fewer is accepted, since timers and frames can lag.
        QVERIFY2(recorder.restarts() >= 4, qPrintable(QString::number(recorder.restarts())));
        QVERIFY(turn.Running());
        for (const auto& [time, angle] : recorder.angles)
            QVERIFY(angle >= -1e-9 && angle <= 360 + 1e-9);
        // Each run goes the whole way round, from 360 down to 0.
        double lowest = 360;
        // Both extremes start at the opposite end, so the first angle already replaces them.
        double highest = 0;
        for (const auto& [time, angle] : recorder.angles) {
            lowest = qMin(lowest, angle);
            highest = qMax(highest, angle);
        }
        // Angles are noted only once a frame, so exactly 0 and 360 may fall between two frames; 20
        // degrees of slack at each end allow for that.
        QVERIFY(lowest < 20 && highest > 340);

        turn.setEnabled(false);
        QVERIFY(!turn.Running());
        const qsizetype shown = recorder.angles.size();
        // As long as the delay and one run together, so a start or a next run still pending after
        // the disabling would show up as a further angle.
        QTest::qWait(300);
        QCOMPARE(recorder.angles.size(), shown);
    }
}

// On the window: the logo still turns long after its first run would have
// ended, and leaving and coming back restarts it, delay first.
void TestStartupNavigation::logoKeepsTurningOnTheStartPage() {
    WindowFixture f;
    QVariantAnimation* turn = f.window->FloatAnimation1->animation();
    QTRY_COMPARE_WITH_TIMEOUT(turn->state(), QAbstractAnimation::Running, 1000);
    // The time of a backward run counts down from 5000 to 0, so this skips to its last 30 ms. A
    // value above 4000 can then come only from a new run, and the test need not wait five seconds
    // for it.
    turn->setCurrentTime(30);                                   // near the end of the backward run
    QTRY_VERIFY_WITH_TIMEOUT(turn->currentTime() > 4000, 1000); // the next run began
    // Between two runs there is no delay; that comes only after a start.
    QCOMPARE(turn->state(), QAbstractAnimation::Running);
    f.click(f.window->Rectangle15);
    QCOMPARE(turn->state(), QAbstractAnimation::Stopped);
    f.click(f.window->btnBack);
    QCOMPARE(turn->state(), QAbstractAnimation::Stopped); // the delay
    QTRY_COMPARE_WITH_TIMEOUT(turn->state(), QAbstractAnimation::Running, 1000);
}

void TestStartupNavigation::pressEffect() {
    WindowFixture f;
    TRectangle* start = f.window->Rectangle15;
    TBevelEffect* bevel = bevelOf(start);
    QVERIFY(bevel);
    QCOMPARE(bevel->direction(), 45.0);
    QTest::mouseMove(f.handle(), QPoint(20, 300));   // Qt drops moves to where the pointer already is
    QTest::mouseMove(f.handle(), f.centreOf(start)); // over it, no button
    // Hovering alone gives the pressed look, which is why the pointer is first moved well away.
    QCOMPARE(bevel->direction(), -45.0);
    QTest::mouseMove(f.handle(), QPoint(20, 300));
    QCOMPARE(bevel->direction(), 45.0);

    f.press(start);
    QCOMPARE(bevel->direction(), -45.0);
    f.release(start);
    // The release brings the raised look back although the pointer is still over the rectangle.
    QCOMPARE(bevel->direction(), 45.0);

    // The click runs while the pressed look shows; the release restores it.
    f.openCalculator(true);
    TBevelEffect* brix = bevelOf(f.window->Rectangle35);
    BevelProbe probe(brix);
    // A handler is set for the whole process and replaces the one set before for https. The click
    // then reaches the probe instead of a browser, and the slot is found by the name given here.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &probe, "open");
    f.click(f.window->Rectangle35);
    QCOMPARE(probe.directionAtClick, -45.0);
    QCOMPARE(brix->direction(), 45.0);
    QTest::mouseMove(f.handle(), QPoint(5, 300));
    // Leaving after the release must change nothing: the look is already raised and must not flip.
    QCOMPARE(brix->direction(), 45.0);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    // Every push rectangle shares the effect.
    for (TRectangle* rectangle :
         {f.window->Rectangle19, f.window->Rectangle24, f.window->Rectangle35, f.window->Rectangle40}) {
        QCOMPARE(bevelOf(rectangle)->direction(), 45.0);
        QCOMPARE(bevelOf(rectangle)->size(), 10.0);
    }
}

// Last, as it ends the event loop it runs.
void TestStartupNavigation::closingTheWindowEndsTheProgram() {
    WindowFixture f;
    // The zero timer fires only once the event loop below runs, so the window closes inside it, as
    // it would for a user.
    QTimer::singleShot(0, f.window.get(), &QWidget::close);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // in case it does not end
    // Closing the last window makes exec() return 0. If it does not, the five-second timer ends
    // the loop with 1, and the test fails instead of hanging.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f.window->isVisible());
}

// Supplies main() with a QApplication. The moc file included after it is needed because the
// classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(TestStartupNavigation)
#include "tst_startup_navigation.moc"
