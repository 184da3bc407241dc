// Every press means one thing, through real events: leaving the window
// reports nothing and leaves the entry to be confirmed back in the window; a
// report belongs to the window, centred over it within the screen; the
// further press of a double click acts only where the first click went, and
// not at all after a click that changed the page or closed a report (a finger
// likewise); a hold ends with its page.
#include "Pages.h"
#include "ReportBoxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

Q_DECLARE_METATYPE(Input)

class TestEveryPress : public QObject {
    Q_OBJECT
private slots:
    void leavingTheWindowReportsNothing_data();
    void leavingTheWindowReportsNothing();
    void reportBelongsToTheWindow_data();
    void reportBelongsToTheWindow();
    void doubleClickActsWhereTheFirstClickWent_data();
    void doubleClickActsWhereTheFirstClickWent();
    void quickSecondTapAfterAPageChangeDoesNothing();
    void doubleClickOnAReportsOkDoesNotReportAgain();
    void aQuickPressElsewhereActs_data();
    void aQuickPressElsewhereActs();
    void quickPressOnTheNeighbourIsItsOwnPress_data();
    void quickPressOnTheNeighbourIsItsOwnPress();
    void holdEndsWithItsPage_data();
    void holdEndsWithItsPage();
};

namespace {
// A window of another program, made active.
void switchAway(QWidget& other) {
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
}
} // namespace

// The must-weight field holds a typed text, not confirmed; the user goes to
// another window, minimises Tarvik or closes it. Nothing is reported then,
// and the field keeps what it shows, with the old results. Back in the window
// (where there is one), Return confirms it: the number is taken, or the
// mistake is reported once.
void TestEveryPress::leavingTheWindowReportsNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("brixAfterReturn");
    QTest::addColumn<int>("reportsAfterReturn");
    for (const char* way : {"another window", "minimise", "close"}) {
        QTest::addRow("%s, a number", way) << way << "22"
                                           << "22.00 °Bx" << 0;
        QTest::addRow("%s, not a number", way) << way << "21,5"
                                               << "20.00 °Bx" << 1;
    }
}

void TestEveryPress::leavingTheWindowReportsNothing() {
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(QString, brixAfterReturn);
    QFETCH(int, reportsAfterReturn);
    WindowFixture f;
    f.openCalculator(true);
    f.type("edtSugar", typed, false);
    QWidget other;
    for (int round = 1; round <= 2; ++round) { // leaving twice is still nothing
        if (way == u"another window") {
            switchAway(other);
        } else if (way == u"minimise") {
            f.window->showMinimized();
            QTRY_VERIFY(f.window->isMinimized());
        } else {
            f.window->close();
            QVERIFY(!f.window->isVisible());
            QTest::qWait(50);
            QVERIFY(f.reports.isEmpty());
            return; // the program ends with its window
        }
        QTest::qWait(50);
        QVERIFY(f.reports.isEmpty());
        QCOMPARE(f.text("edtSugar"), typed);
        QCOMPARE(f.text("txtBrix"), QStringLiteral("20.00 °Bx"));
        f.window->showNormal();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(f.window->edtSugar->hasFocus()); // the keys came back with the window
    }
    QTest::keyClick(f.window->edtSugar, Qt::Key_Return);
    QCOMPARE(f.reports.size(), reportsAfterReturn);
    QCOMPARE(f.text("txtBrix"), brixAfterReturn);
}

// Wherever the window stands and whatever its size, the box is the window's
// child, centred over it, within the screen.
void TestEveryPress::reportBelongsToTheWindow_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("resizedTo"); // while the report shows (a phone turned)
    QTest::addColumn<bool>("clamped");    // centred over the window, it would leave the screen
    QTest::newRow("as designed") << QPoint(300, 100) << TfrmTarvik::kDesignSize << QSize() << false;
    QTest::newRow("stretched") << QPoint(10, 10) << QSize(540, 960) << QSize() << false;
    QTest::newRow("at the screen's left edge") << QPoint(0, 0) << TfrmTarvik::kDesignSize << QSize() << false;
    QTest::newRow("half off the screen's left edge")
        << QPoint(-300, 10) << TfrmTarvik::kDesignSize << QSize() << true;
    QTest::newRow("turned while shown") << QPoint(10, 10) << QSize(360, 580) << QSize(580, 360) << false;
    QTest::newRow("grown while shown")
        << QPoint(10, 10) << TfrmTarvik::kDesignSize << QSize(540, 580) << false;
}

void TestEveryPress::reportBelongsToTheWindow() {
    QFETCH(QPoint, at);
    QFETCH(QSize, size);
    QFETCH(QSize, resizedTo);
    QFETCH(bool, clamped);
    WindowFixture f(QStringLiteral("en_US"), size);
    f.window->move(at);
    QWidget other;
    QRect box;
    QWidget* parent = nullptr;
    ReportBoxes watcher([&](QMessageBox* shown) {
        if (resizedTo.isValid()) {
            f.window->resize(resizedTo);
            QTRY_COMPARE(f.window->size(), resizedTo);
        }
        box = shown->frameGeometry();
        parent = shown->parentWidget();
    });
    f.openCalculator(true);
    f.type("edtSugar", QStringLiteral("1.2.3"), false);
    switchAway(other); // nothing while away
    QCOMPARE(watcher.shown.size(), 0);
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.click(f.find("txtCNM")); // a press elsewhere confirms it
    QCOMPARE(watcher.shown.size(), 1);
    QCOMPARE(parent, f.window.get());
    const QRect window = f.window->frameGeometry();
    const QRect screen = f.window->screen()->availableGeometry();
    QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("box at %1,%2").arg(box.x()).arg(box.y())));
    // Centred over the window, then moved no further than into the screen.
    QRect centred(QPoint(0, 0), box.size());
    centred.moveCenter(window.center());
    QCOMPARE(!screen.contains(centred), clamped);
    const QPoint expected(qBound(screen.left(), centred.left(), screen.right() - centred.width() + 1),
                          qBound(screen.top(), centred.top(), screen.bottom() - centred.height() + 1));
    QVERIFY2((box.topLeft() - expected).manhattanLength() <= 2,
             qPrintable(QStringLiteral("box at %1,%2, expected at %3,%4 (window centred at %5,%6)")
                            .arg(box.x())
                            .arg(box.y())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(window.center().x())
                            .arg(window.center().y())));
}

// A double click as Qt delivers it: press, release, then the further press
// as a double-click event, and its release.
void TestEveryPress::doubleClickActsWhereTheFirstClickWent_data() {
    QTest::addColumn<Page>("on");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Page>("leadsTo");
    QTest::addColumn<QString>("field");
    // Start's place is the SO2 tab's info button's; the back button's is the
    // drawer's; the drawer's is the about page's back button.
    QTest::newRow("Start") << StartPage << "Rectangle15" << So2Tab << "30";
    QTest::newRow("back") << So2Tab << "btnBack" << StartPage << "30";
    QTest::newRow("drawer") << StartPage << "SpeedButton12" << AboutPage << "30";
    QTest::newRow("about's back") << AboutPage << "SpeedButton11" << StartPage << "30";
    QTest::newRow("up, twice") << So2Tab << "SpeedButton8" << So2Tab << "32";
    QTest::newRow("down, twice") << So2Tab << "SpeedButton7" << So2Tab << "28";
}

void TestEveryPress::doubleClickActsWhereTheFirstClickWent() {
    QFETCH(Page, on);
    QFETCH(QString, control);
    QFETCH(Page, leadsTo);
    QFETCH(QString, field);
    WindowFixture f;
    const auto goTo = [&f](Page page) { // by single clicks, as a user would
        if (shownPage(*f.window) == page)
            return;
        if (shownPage(*f.window) != StartPage)
            f.click(shownPage(*f.window) == AboutPage ? f.window->SpeedButton11 : f.window->btnBack);
        if (page != StartPage)
            openPage(f, page);
    };
    for (int round = 1; round <= (on == leadsTo ? 1 : 2); ++round) { // and again
        goTo(on);
        const QPoint at = f.centreOf(f.find(qPrintable(control)));
        // Some time after the page opened (the events' clock is QTest's).
        QTest::mouseDClick(f.handle(), Qt::LeftButton, {}, at, QApplication::doubleClickInterval() + 100);
        QCOMPARE(shownPage(*f.window), leadsTo);
        QVERIFY(f.urls.opened.isEmpty());
        QCOMPARE(f.text("Edit1"), field);
    }
    QVERIFY(f.reports.isEmpty());
}

// A finger: a tap on Start, and at once a second tap where the info button
// now is: the second does nothing; a tap after the double-click time opens
// the shop's page.
void TestEveryPress::quickSecondTapAfterAPageChangeDoesNothing() {
    WindowFixture f;
    Pointer finger(f, Input::Finger);
    const QPoint at = f.centreOf(f.window->Rectangle15);
    finger.tap(at);
    QCOMPARE(shownPage(*f.window), So2Tab);
    finger.tap(at);
    QVERIFY(f.urls.opened.isEmpty());
    finger.pause();
    finger.tap(at);
    QCOMPARE(f.urls.opened.size(), 1);
}

// A mistake reported by a press on the table; the box's OK is double
// clicked, and the further press lands on the table below: the entry is not
// taken again. A press after the double-click time takes it (and reports it)
// again. The events carry their own times, as a real pointer's do.
void TestEveryPress::doubleClickOnAReportsOkDoesNotReportAgain() {
    WindowFixture f;
    f.openCalculator(true);
    f.type("edtSugar", QStringLiteral("1.2.3"), false);
    int time = 1'000'000; // past every time QTest has given
    const QPoint cell = f.centreOf(f.find("txtCNM"));
    auto pressAndRelease = [&time](QWindow* window, QPoint at, int gap) {
        time += gap;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, time);
        time += 60;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, time);
    };
    QPoint underOk; // the window's point beneath the box's OK
    ReportBoxes watcher([&](QMessageBox* box) {
        QWidget* ok = box->button(QMessageBox::Ok);
        const QPoint at = ok->mapTo(box, ok->rect().center());
        underOk = f.handle()->mapFromGlobal(box->windowHandle()->mapToGlobal(at));
        pressAndRelease(box->windowHandle(), at, 1000);
    });
    pressAndRelease(f.handle(), cell, 1000);
    QCOMPARE(watcher.shown.size(), 1);
    pressAndRelease(f.handle(), underOk, 100); // the further press of the double click on OK
    QTest::qWait(100);
    QCOMPARE(watcher.shown.size(), 1);
    pressAndRelease(f.handle(), cell, QApplication::doubleClickInterval() + 100);
    QCOMPARE(watcher.shown.size(), 2);
}

// Down, and at once up, a few pixels apart across the border of the two
// step buttons: Qt takes the second press for the further press of a double
// click, but it is the up button's own press, which clicks on its release
// as any press does. By the mouse and by a finger, twice.
void TestEveryPress::quickPressOnTheNeighbourIsItsOwnPress_data() {
    QTest::addColumn<Input>("input");
    QTest::newRow("mouse") << Input::Mouse;
    QTest::newRow("finger") << Input::Finger;
}

void TestEveryPress::quickPressOnTheNeighbourIsItsOwnPress() {
    QFETCH(Input, input);
    WindowFixture f;
    f.openCalculator();
    Pointer finger(f, Input::Finger);
    int time = 1'000'000; // past every time QTest has given
    const auto pointer = [&](QEvent::Type type, const QPoint& at, int gap) {
        if (input == Input::Finger) {
            finger.pause(gap);
            type == QEvent::MouseButtonPress ? finger.press(at) : finger.release();
            return;
        }
        time += gap;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(f.handle(), at, f.handle()->mapToGlobal(at), buttons, Qt::LeftButton, type, {},
                            time);
    };
    QWidget* downButton = f.window->SpeedButton7;
    const QPoint down = downButton->mapTo(f.window.get(), QPoint(downButton->width() - 2, 25));
    const QPoint up = down + QPoint(4, 0);
    QCOMPARE(f.window->childAt(up), f.window->SpeedButton8);
    for (int round = 1; round <= 2; ++round) {
        pointer(QEvent::MouseButtonPress, down, QApplication::doubleClickInterval() + 100);
        pointer(QEvent::MouseButtonRelease, down, 60);
        QCOMPARE(f.text("Edit1"), QStringLiteral("29"));
        pointer(QEvent::MouseButtonPress, up, 100);
        QCOMPARE(f.text("Edit1"), QStringLiteral("29")); // no click on the press
        pointer(QEvent::MouseButtonRelease, up, 60);
        QCOMPARE(f.text("Edit1"), QStringLiteral("30"));
    }
    QVERIFY(f.reports.isEmpty());
}

// Held on a step button, the user presses Escape or the back key: the start
// page shows, the hold ends, and the field keeps what it showed then, with
// the table agreeing; the tab shows the same when opened again.
void TestEveryPress::holdEndsWithItsPage_data() {
    QTest::addColumn<bool>("mustWeight");
    QTest::addColumn<int>("key");
    QTest::newRow("SO2, Escape") << false << int(Qt::Key_Escape);
    QTest::newRow("SO2, back key") << false << int(Qt::Key_Back);
    QTest::newRow("must weight, Escape") << true << int(Qt::Key_Escape);
    QTest::newRow("must weight, back key") << true << int(Qt::Key_Back);
}

void TestEveryPress::holdEndsWithItsPage() {
    QFETCH(bool, mustWeight);
    QFETCH(int, key);
    WindowFixture f;
    f.openCalculator(mustWeight);
    QWidget* down = mustWeight ? static_cast<QWidget*>(f.window->SpeedButton13) : f.window->SpeedButton7;
    const char* field = mustWeight ? "edtSugar" : "Edit1";
    const char* cell = mustWeight ? "txtBrix" : "Text1";
    f.press(down);
    QTest::qWait(380); // one tick
    const QString shown = f.text(field);
    QCOMPARE(shown, mustWeight ? QStringLiteral("15.00") : QStringLiteral("20"));
    QTest::keyClick(f.handle(), Qt::Key(key));
    QCOMPARE(shownPage(*f.window), StartPage);
    const QString table = f.text(cell);
    QTest::qWait(700); // still held: no ticks on the hidden page
    f.release(down);
    QCOMPARE(f.text(field), shown);
    QCOMPARE(f.text(cell), table);
    QVERIFY(!f.window->tmrUp->isActive() && !f.window->tmrDown->isActive());
    QVERIFY(!f.window->isInTap());
    f.openCalculator(mustWeight);
    QCOMPARE(f.text(field), shown);
    QCOMPARE(f.text(cell), table);
    f.click(down); // and the button steps again
    QCOMPARE(f.text(field), mustWeight ? QStringLiteral("14.00") : QStringLiteral("19"));
    QVERIFY(f.reports.isEmpty());
}

// A click that changed the page, then 0.15 s later a click elsewhere (the
// tab header 500 px away; the drawer, 10 px below where back was): the
// second acts, as the user aimed it. Only a press that would make a double
// click with the first (within the double-click time and distance) is
// dropped. The events carry their own times, as a real pointer's and a
// finger's do. A finger's double tap reaches
// farther than a pointer's double click: its rows are far apart.
void TestEveryPress::aQuickPressElsewhereActs_data() {
    QTest::addColumn<bool>("finger");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then"); // a control, or "tab" for the must-weight tab's header
    QTest::addColumn<Page>("leadsTo");
    QTest::newRow("mouse: Start, then the must-weight tab") << false << "Rectangle15"
                                                            << "tab" << MustWeightTab;
    QTest::newRow("mouse: back, then the drawer") << false << "btnBack"
                                                  << "SpeedButton12" << AboutPage;
    QTest::newRow("finger: Start, then the must-weight tab") << true << "Rectangle15"
                                                             << "tab" << MustWeightTab;
    QTest::newRow("finger: back, then Start") << true << "btnBack"
                                              << "Rectangle15" << So2Tab;
}

void TestEveryPress::aQuickPressElsewhereActs() {
    QFETCH(bool, finger);
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(Page, leadsTo);
    WindowFixture f;
    Pointer fingers(f, Input::Finger);
    int time = 1'000'000; // past every time QTest has given
    const auto press = [&](const QPoint& at, int gap) {
        if (finger) {
            fingers.pause(gap);
            fingers.tap(at);
            return;
        }
        time += gap;
        qt_handleMouseEvent(f.handle(), at, f.handle()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, time);
        time += 60;
        qt_handleMouseEvent(f.handle(), at, f.handle()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, time);
    };
    const int later = QApplication::doubleClickInterval() + 100;
    for (int round = 1; round <= 2; ++round) { // and again
        if (first == QLatin1String("btnBack"))
            press(f.centreOf(f.window->Rectangle15), later);
        press(f.centreOf(f.find(qPrintable(first))), later);
        QTabBar* strip = f.window->TabControl3->tabBar();
        const QPoint second = then == QLatin1String("tab")
                                  ? strip->mapTo(f.window.get(), strip->tabRect(1).center())
                                  : f.centreOf(f.find(qPrintable(then)));
        press(second, 150);
        QCOMPARE(shownPage(*f.window), leadsTo);
        QVERIFY(f.urls.opened.isEmpty());
        // Back to the start page, the double-click time later.
        press(f.centreOf(leadsTo == AboutPage ? f.window->SpeedButton11 : f.window->btnBack), later);
        QCOMPARE(shownPage(*f.window), StartPage);
    }
    QVERIFY(f.reports.isEmpty());
}

QTEST_MAIN(TestEveryPress)
#include "tst_every_press.moc"
