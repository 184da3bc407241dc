// The window from the keyboard: Tab and Shift+Tab through the controls of the
// page in view in reading order, leaving a field by Tab validates it, Space
// presses what has the focus, Escape is the back key (unless it closes the
// scale list), and the wheel changes the scale only when the list box has the
// focus.
#include "Pages.h"
#include "WindowFixture.h"

#include "MyTEdit.h"
#include "widgets/TFloatAnimation.h"

namespace {
void sendWheel(WindowFixture& f, QWidget* over, int steps) {
    const QPoint position = f.centreOf(over);
    QWheelEvent wheel(position, f.window->mapToGlobal(position), QPoint(), QPoint(0, -120 * steps),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.handle(), &wheel);
}
} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void tabGoesThroughThePageInReadingOrder_data();
    void tabGoesThroughThePageInReadingOrder();
    void tabValidatesTheField_data();
    void tabValidatesTheField();
    void spacePressesTheFocusedControl();
    void keysNeverReachAHiddenPage();
    void escapeIsTheBackKey_data();
    void escapeIsTheBackKey();
    void escapeClosesTheOpenList();
    void wheelChangesTheScaleOnlyWithFocus();
};

void TestKeyboard::tabGoesThroughThePageInReadingOrder_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QSize>("size");
    for (const QSize size : {TfrmTarvik::kDesignSize, QSize(360, 720), QSize(750, 1216)}) {
        const QByteArray at = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow(("start page " + at).constData()) << StartPage << size;
        QTest::newRow(("SO2 tab " + at).constData()) << So2Tab << size;
        QTest::newRow(("must-weight tab " + at).constData()) << MustWeightTab << size;
        QTest::newRow(("about page " + at).constData()) << AboutPage << size;
    }
}

// Two rounds of Tab visit every control of the page in order, and only
// those; Shift+Tab goes the same way back. Stretched to a phone's screen, the
// order is the same.
void TestKeyboard::tabGoesThroughThePageInReadingOrder() {
    QFETCH(Page, page);
    QFETCH(QSize, size);
    WindowFixture f(QStringLiteral("en_US"), size);
    openPage(f, page);
    const QList<QWidget*> expected = readingOrder(*f.window, page);
    for (const bool forward : {true, false}) {
        QList<QWidget*> visited;
        for (qsizetype i = 0; i < 2 * expected.size() + 1; ++i) {
            QTest::keyClick(f.handle(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
            visited << QApplication::focusWidget();
        }
        const qsizetype first = expected.indexOf(visited.first());
        QVERIFY2(first >= 0, qPrintable(visited.first() ? visited.first()->objectName() : QString("none")));
        for (qsizetype i = 0; i < visited.size(); ++i) {
            const qsizetype step = forward ? i : -i;
            QWidget* want = expected[((first + step) % expected.size() + expected.size()) % expected.size()];
            QVERIFY2(visited[i] == want, qPrintable(QStringLiteral("step %1: %2 instead of %3")
                                                        .arg(i)
                                                        .arg(visited[i] ? visited[i]->objectName() : "none",
                                                             want->objectName())));
        }
        QCOMPARE(shownPage(*f.window), page); // Tab moves the focus, nothing else
    }
}

void TestKeyboard::tabValidatesTheField_data() {
    QTest::addColumn<bool>("mustWeight");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("figure");
    QTest::newRow("Edit1, Tab") << false << "250" << int(Qt::Key_Tab) << "Text1"
                                << "44.75 g";
    QTest::newRow("Edit1, Shift+Tab") << false << "500" << int(Qt::Key_Backtab) << "Text1"
                                      << "71.60 g";
    QTest::newRow("edtSugar, Tab") << true << "25" << int(Qt::Key_Tab) << "txtBrix"
                                   << "25.00 °Bx";
}

void TestKeyboard::tabValidatesTheField() {
    QFETCH(bool, mustWeight);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, cell);
    QFETCH(QString, figure);
    WindowFixture f;
    f.openCalculator(mustWeight);
    const char* field = mustWeight ? "edtSugar" : "Edit1";
    f.type(field, typed, false);
    QTest::keyClick(f.handle(), Qt::Key(key));
    QVERIFY(!f.find(field)->hasFocus());
    QCOMPARE(f.text(qPrintable(cell)), figure);
    QVERIFY(f.reports.isEmpty());
}

// The Tab focus and Space stand in for the pointer: the up button steps, the
// Start tile opens the calculators, an agent opens its page.
void TestKeyboard::spacePressesTheFocusedControl() {
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    while (QApplication::focusWidget() != w.Rectangle15)
        QTest::keyClick(f.handle(), Qt::Key_Tab);
    QTest::keyClick(f.handle(), Qt::Key_Space);
    QCOMPARE(shownPage(w), So2Tab);
    f.click(w.Edit1);
    QTest::keyClick(f.handle(), Qt::Key_Tab); // clear
    QTest::keyClick(f.handle(), Qt::Key_Tab); // down
    QTest::keyClick(f.handle(), Qt::Key_Tab); // up
    QCOMPARE(QApplication::focusWidget(), w.SpeedButton8);
    QTest::keyClick(f.handle(), Qt::Key_Space);
    QTest::keyClick(f.handle(), Qt::Key_Return);
    QCOMPARE(f.text("Edit1"), QStringLiteral("32"));
    QCOMPARE(f.text("Text1"), QStringLiteral("5.73 g"));
    QTest::keyClick(f.handle(), Qt::Key_Tab); // PELLOR
    QTest::keyClick(f.handle(), Qt::Key_Space);
    QCOMPARE(f.urls.opened.size(), 1);
}

// The up button has the Tab focus when its page is left: Space on the start
// page then steps nothing, and the button has no focus when the page is back.
void TestKeyboard::keysNeverReachAHiddenPage() {
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    f.openCalculator();
    f.click(w.Edit1);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.handle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.SpeedButton8);
    QTest::keyClick(f.handle(), Qt::Key_Escape);
    QCOMPARE(shownPage(w), StartPage);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(!focused || focused->isVisible());
    QTest::keyClick(f.handle(), Qt::Key_Space);
    QTest::keyClick(f.handle(), Qt::Key_Return);
    f.click(w.Rectangle15);
    QCOMPARE(f.text("Edit1"), QStringLiteral("30"));
    QVERIFY(!w.SpeedButton8->hasFocus());
    QVERIFY(f.urls.opened.isEmpty());
}

void TestKeyboard::escapeIsTheBackKey_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<bool>("keyboardShown");
    QTest::addColumn<Page>("expected");
    QTest::newRow("start page: nothing") << StartPage << false << StartPage;
    QTest::newRow("SO2 tab") << So2Tab << false << StartPage;
    QTest::newRow("must-weight tab") << MustWeightTab << false << StartPage;
    QTest::newRow("about page") << AboutPage << false << StartPage;
    QTest::newRow("on-screen keyboard shown") << So2Tab << true << So2Tab;
}

void TestKeyboard::escapeIsTheBackKey() {
    QFETCH(Page, page);
    QFETCH(bool, keyboardShown);
    QFETCH(Page, expected);
    WindowFixture f;
    setVirtualKeyboardService([keyboardShown] { return keyboardShown; });
    openPage(f, page);
    QTest::keyClick(f.handle(), Qt::Key_Escape);
    QCOMPARE(shownPage(*f.window), expected);
    QCOMPARE(f.window->FloatAnimation1->Running(), expected == StartPage);
    // From a field with the focus too, and a second time.
    if (expected == StartPage && page != StartPage) {
        openPage(f, page == AboutPage ? So2Tab : page);
        f.click(f.find(page == MustWeightTab ? "edtSugar" : "Edit1"));
        QTest::keyClick(f.handle(), Qt::Key_Escape);
        QCOMPARE(shownPage(*f.window), StartPage);
        QTest::keyClick(f.handle(), Qt::Key_Escape);
        QCOMPARE(shownPage(*f.window), StartPage);
    }
}

// With the scale list open, Escape closes the list and nothing else, twice;
// the next Escape leaves the page. (The key goes to the list's own window, as
// X11 and Wayland give it.)
void TestKeyboard::escapeClosesTheOpenList() {
    WindowFixture f;
    f.openCalculator(true);
    QComboBox* combo = f.window->ComboBox1;
    for (int round = 1; round <= 2; ++round) {
        f.click(combo);
        QTRY_VERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(shownPage(*f.window), MustWeightTab);
        QCOMPARE(combo->currentIndex(), 0);
    }
    QTest::keyClick(f.handle(), Qt::Key_Escape);
    QCOMPARE(shownPage(*f.window), StartPage);
}

// 35 °Bx, the wheel over the closed box: without the focus nothing changes
// (no conversion, no clamp); with it the scale changes as with the keys.
void TestKeyboard::wheelChangesTheScaleOnlyWithFocus() {
    WindowFixture f;
    f.openCalculator(true);
    QComboBox* combo = f.window->ComboBox1;
    f.type("edtSugar", QStringLiteral("35"));
    QVERIFY(!combo->hasFocus());
    sendWheel(f, combo, 1);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(f.text("edtSugar"), QStringLiteral("35"));
    QCOMPARE(f.text("txtBrix"), QStringLiteral("35.00 °Bx"));

    f.click(f.window->edtSugar);
    QTest::keyClick(f.handle(), Qt::Key_Backtab);
    QVERIFY(combo->hasFocus());
    sendWheel(f, combo, 1);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(f.text("edtSugar"), QStringLiteral("35.00")); // CNM of 35 °Bx, clamped
    sendWheel(f, combo, -1);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(f.reports.isEmpty());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
