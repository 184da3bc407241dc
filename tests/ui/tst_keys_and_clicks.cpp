// Keys and clicks land where the user means: a calculator tab that opens
// gives its field the keys; the start and about pages give none; a press
// anywhere else takes an unconfirmed entry first; a mistake is reported
// once, over the page it concerns; the SO2 field reads a decimal target.
#include "Pages.h"
#include "ReportBoxes.h"
#include "WindowFixture.h"

#include "MyTEdit.h"
#include "NumberText.h"
#include "uTarvikUnit.h"

#include <QAccessible>
#include <QClipboard>
#include <QMessageBox>

namespace {
// Keys typed as they come, to whatever has them (no click into a field first).
void typeKeys(WindowFixture& f, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(f.handle(), c.toLatin1());
}

// What the PELLOR dose cell shows for a target, as the core computes it.
QString pellorDose(Extended target, const QString& locale) {
    return QString::fromStdString(
        FormatFloat("0.00 g", calcSO2Pellor(target), QLocale(locale).decimalPoint().toStdString()));
}

} // namespace

class TestKeysAndClicks : public QObject {
    Q_OBJECT
private slots:
    void openedTabGivesItsFieldTheKeys_data();
    void openedTabGivesItsFieldTheKeys();
    void startAndAboutPagesGiveNoControlTheKeys_data();
    void startAndAboutPagesGiveNoControlTheKeys();
    void pressElsewhereTakesTheEntry_data();
    void pressElsewhereTakesTheEntry();
    void pressThatKeepsItsOwnRuleTakesNoEntry_data();
    void pressThatKeepsItsOwnRuleTakesNoEntry();
    void failingEntryIsReportedOnceOverItsPage_data();
    void failingEntryIsReportedOnceOverItsPage();
    void failingStepIsReportedOnce_data();
    void failingStepIsReportedOnce();
    void decimalTarget_data();
    void decimalTarget();
};

void TestKeysAndClicks::openedTabGivesItsFieldTheKeys_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("mustWeight"); // the tab it opens
    QTest::newRow("Start clicked") << "Start clicked" << false;
    QTest::newRow("Start by keys") << "Start by keys" << false;
    QTest::newRow("tab header to must weight") << "tab header" << true;
    QTest::newRow("swipe to must weight") << "swipe" << true;
    QTest::newRow("tab header back to SO2") << "tab header back" << false;
    QTest::newRow("swipe back to SO2") << "swipe back" << false;
    QTest::newRow("Start again, after Escape") << "Start again" << false;
}

// However a calculator tab comes into view, what the user types next goes
// into its field, replacing the text, and Return confirms it. Taking the
// keys validates nothing, and a screen reader hears which field has them.
void TestKeysAndClicks::openedTabGivesItsFieldTheKeys() {
    QFETCH(QString, way);
    QFETCH(bool, mustWeight);
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    int validations = 0;
    for (TEdit* field : {w.Edit1, w.edtSugar})
        countValidations(field, validations);
    if (way == u"Start by keys") {
        while (QApplication::focusWidget() != w.Rectangle15)
            QTest::keyClick(f.handle(), Qt::Key_Tab);
        QTest::keyClick(f.handle(), Qt::Key_Space);
    } else {
        f.openCalculator();
    }
    if (way == u"tab header" || way == u"tab header back")
        f.clickTab(1);
    if (way == u"swipe" || way == u"swipe back")
        f.swipe(-200);
    if (way == u"tab header back")
        f.clickTab(0);
    if (way == u"swipe back")
        f.swipe(200);
    if (way == u"Start again") {
        QTest::keyClick(f.handle(), Qt::Key_Escape);
        f.click(w.Rectangle15);
    }

    TEdit* field = mustWeight ? w.edtSugar : w.Edit1;
    QCOMPARE(shownPage(w), mustWeight ? MustWeightTab : So2Tab);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), field->text());
    QCOMPARE(validations, 0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QVERIFY(accessible->state().focused);

    typeKeys(f, mustWeight ? QStringLiteral("25") : QStringLiteral("50"));
    QTest::keyClick(f.handle(), Qt::Key_Return);
    if (mustWeight) {
        QCOMPARE(f.text("edtSugar"), QStringLiteral("25"));
        QCOMPARE(f.text("txtBrix"), QStringLiteral("25.00 °Bx"));
    } else {
        QCOMPARE(f.text("Edit1"), QStringLiteral("50"));
        QCOMPARE(f.text("Text1"), pellorDose(50, "en_US"));
    }
    QCOMPARE(validations, 1);
    QCOMPARE(shownPage(w), mustWeight ? MustWeightTab : So2Tab);
    QVERIFY(f.reports.isEmpty());
}

void TestKeysAndClicks::startAndAboutPagesGiveNoControlTheKeys_data() {
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("way");
    QTest::newRow("start page at start") << StartPage << "";
    QTest::newRow("start page after the SO2 tab") << StartPage << "Escape from the SO2 tab";
    QTest::newRow("start page after Tab on the SO2 tab") << StartPage << "back button by keys";
    QTest::newRow("about page") << AboutPage << "";
    QTest::newRow("about page, window activated again") << AboutPage << "activated again";
}

// No control holds the keys, so Return and Space press nothing unseen; the
// first Tab goes to the page's first control, whose focus mark then shows,
// and only then does Space press it.
void TestKeysAndClicks::startAndAboutPagesGiveNoControlTheKeys() {
    QFETCH(Page, page);
    QFETCH(QString, way);
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    if (way == u"Escape from the SO2 tab") {
        f.openCalculator();
        QTest::keyClick(f.handle(), Qt::Key_Escape);
    } else if (way == u"back button by keys") {
        f.openCalculator();
        QTest::keyClick(f.handle(), Qt::Key_Backtab); // the tab strip
        QTest::keyClick(f.handle(), Qt::Key_Backtab); // back
        QCOMPARE(QApplication::focusWidget(), w.btnBack);
        QTest::keyClick(f.handle(), Qt::Key_Space);
    } else {
        openPage(f, page);
    }
    if (way == u"activated again") {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    QCOMPARE(shownPage(w), page);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(!focused || focused == &w, qPrintable(focused->objectName()));

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
        QTest::keyClick(f.handle(), key);
        QCOMPARE(shownPage(w), page);
    }
    QTest::keyClick(f.handle(), Qt::Key_Tab);
    QWidget* first = page == StartPage ? static_cast<QWidget*>(w.SpeedButton12) : w.SpeedButton11;
    QCOMPARE(QApplication::focusWidget(), first);
    QVERIFY(w.testAttribute(Qt::WA_KeyboardFocusChange)); // its focus mark shows
    QTest::keyClick(f.handle(), Qt::Key_Space);
    QCOMPARE(shownPage(w), page == StartPage ? AboutPage : StartPage);
    QVERIFY(f.urls.opened.isEmpty());
}

void TestKeysAndClicks::pressElsewhereTakesTheEntry_data() {
    QTest::addColumn<bool>("mustWeight");
    QTest::addColumn<QString>("pressed"); // the control's name
    QTest::addColumn<int>("urls");        // what the press opens, after the entry is taken
    QTest::addColumn<Page>("page");       // where the press leads
    const QList<std::pair<const char*, int>> so2 = {{"Rectangle19", 1}, {"Text1", 0},   {"Text2", 0},
                                                    {"Name", 0},        {"So2Page", 0}, {"Button4", 1},
                                                    {"Label26", 0}};
    for (const auto& [pressed, opens] : so2)
        QTest::addRow("Edit1, %s", pressed) << false << pressed << opens << So2Tab;
    QTest::newRow("Edit1, tab header") << false << "tab header" << 0 << MustWeightTab;
    QTest::newRow("Edit1, back button") << false << "btnBack" << 0 << StartPage;
    const QList<std::pair<const char*, int>> mustWeight = {{"Rectangle35", 1}, {"txtBrix", 0}, {"Label19", 0},
                                                           {"Rectangle43", 0}, {"Button3", 1}, {"Label1", 0}};
    for (const auto& [pressed, opens] : mustWeight)
        QTest::addRow("edtSugar, %s", pressed) << true << pressed << opens << MustWeightTab;
    QTest::newRow("edtSugar, tab header") << true << "tab header" << 0 << So2Tab;
    QTest::newRow("edtSugar, back button") << true << "btnBack" << 0 << StartPage;
}

// Typed and not confirmed, then a press anywhere but the field, the steps,
// the reset and the scale box: the table shows the figures for the typed
// entry before the press does anything else; the press then does what it
// does. Twice, with another entry the second time.
void TestKeysAndClicks::pressElsewhereTakesTheEntry() {
    QFETCH(bool, mustWeight);
    QFETCH(QString, pressed);
    QFETCH(int, urls);
    QFETCH(Page, page);
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    struct Entry {
        const char* so2;
        const char* mustWeight;
        const char* brix;
    };
    const Entry entries[] = {{"88", "25", "25.00 °Bx"}, {"7", "12.5", "12.50 °Bx"}};
    for (const Entry& entry : entries) {
        f.openCalculator(mustWeight);
        typeKeys(f, QString::fromLatin1(mustWeight ? entry.mustWeight : entry.so2));
        const char* field = mustWeight ? "edtSugar" : "Edit1";
        QCOMPARE(f.find<TEdit>(field)->hasUnconfirmedEdit(), true);

        // What the table shows when the press reaches its control.
        QString figureAtPress;
        const auto watch = [&](QObject*, QEvent* event) {
            if (event->type() == QEvent::MouseButtonPress && figureAtPress.isEmpty())
                figureAtPress = f.text(mustWeight ? "txtBrix" : "Text1");
        };
        struct PressWatch : QObject {
            std::function<void(QObject*, QEvent*)> seen;
            bool eventFilter(QObject* o, QEvent* e) override {
                if (o->isWidgetType())
                    seen(o, e);
                return false;
            }
        } pressWatch;
        pressWatch.seen = watch;
        qApp->installEventFilter(&pressWatch);
        if (pressed == u"tab header")
            f.clickTab(mustWeight ? 0 : 1);
        else
            f.click(f.find(qPrintable(pressed)));
        qApp->removeEventFilter(&pressWatch);

        const QString expected = mustWeight ? QString::fromUtf8(entry.brix)
                                            : pellorDose(QString::fromLatin1(entry.so2).toInt(), "en_US");
        QCOMPARE(figureAtPress, expected);
        QCOMPARE(f.text(mustWeight ? "txtBrix" : "Text1"), expected);
        QCOMPARE(f.text(field), QString::fromLatin1(mustWeight ? entry.mustWeight : entry.so2));
        QCOMPARE(f.find<TEdit>(field)->hasUnconfirmedEdit(), false);
        QCOMPARE(shownPage(w), page);
        QCOMPARE(f.urls.opened.size(), urls * int(&entry - entries + 1));
        if (page != StartPage)
            QTest::keyClick(f.handle(), Qt::Key_Escape);
    }
    QVERIFY(f.reports.isEmpty());
}

void TestKeysAndClicks::pressThatKeepsItsOwnRuleTakesNoEntry_data() {
    QTest::addColumn<bool>("mustWeight");
    QTest::addColumn<QString>("pressed");
    for (const char* pressed : {"SpeedButton9", "SpeedButton7", "SpeedButton8"})
        QTest::addRow("Edit1, %s", pressed) << false << pressed;
    for (const char* pressed : {"SpeedButton15", "SpeedButton13", "SpeedButton14"})
        QTest::addRow("edtSugar, %s", pressed) << true << pressed;
}

// Typed and not confirmed, then a press on a step button or the reset: the
// press validates nothing and leaves the field the keys, so that the
// button's own rule decides what becomes of the entry (stepped from,
// replaced). Twice.
void TestKeysAndClicks::pressThatKeepsItsOwnRuleTakesNoEntry() {
    QFETCH(bool, mustWeight);
    QFETCH(QString, pressed);
    WindowFixture f;
    TEdit* field = mustWeight ? f.window->edtSugar : f.window->Edit1;
    int validations = 0;
    countValidations(field, validations);
    f.openCalculator(mustWeight);
    QWidget* control = f.find(qPrintable(pressed));
    for (int round = 1; round <= 2; ++round) {
        typeKeys(f, mustWeight ? QStringLiteral("25") : QStringLiteral("88"));
        QVERIFY(field->hasUnconfirmedEdit());
        validations = 0;
        f.press(control);
        QCOMPARE(validations, 0);
        QVERIFY(field->hasUnconfirmedEdit());
        QVERIFY(field->hasFocus());
        f.release(control);
        QVERIFY(!field->hasUnconfirmedEdit());
        field->setFocus();
        field->selectAll();
    }
    QVERIFY(f.reports.isEmpty());
}

void TestKeysAndClicks::failingEntryIsReportedOnceOverItsPage_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<Page>("page"); // shown after the report
    QTest::newRow("scale button") << "Rectangle36" << MustWeightTab;
    QTest::newRow("info button") << "Button3" << MustWeightTab;
    QTest::newRow("result cell") << "txtOE" << MustWeightTab;
    QTest::newRow("background") << "Rectangle43" << MustWeightTab;
    QTest::newRow("Escape") << "Escape" << StartPage;
    QTest::newRow("Back key") << "Back key" << StartPage;
    QTest::newRow("back button") << "btnBack" << StartPage;
    QTest::newRow("tab header") << "tab header" << So2Tab;
    QTest::newRow("swipe") << "swipe" << So2Tab;
}

// 15,5 is no number with a decimal point: one report, shown while the
// must-weight tab still shows; a press that stays on the page does nothing
// more (no link opens), one that leaves it goes on. The field keeps the text
// and the results stay. The same way again reports again, once.
void TestKeysAndClicks::failingEntryIsReportedOnceOverItsPage() {
    QFETCH(QString, way);
    QFETCH(Page, page);
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    QList<Page> pageAtReport;
    setErrorReporter([&](const QString& message) {
        f.reports << message;
        pageAtReport << shownPage(w);
    });
    f.openCalculator(true);
    typeKeys(f, QStringLiteral("15,5"));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (shownPage(w) != MustWeightTab) {
            if (shownPage(w) == So2Tab)
                f.clickTab(1);
            else
                f.openCalculator(true); // the field keeps its unconfirmed text
            QCOMPARE(f.reports.size(), attempt - 1);
        }
        if (way == u"Escape")
            QTest::keyClick(f.handle(), Qt::Key_Escape);
        else if (way == u"Back key")
            QTest::keyClick(f.handle(), Qt::Key_Back);
        else if (way == u"tab header")
            f.clickTab(0);
        else if (way == u"swipe")
            f.swipe(200);
        else
            f.click(f.find(qPrintable(way)));
        QCOMPARE(f.reports.size(), attempt);
        QCOMPARE(f.reports.last(), QStringLiteral("'15,5' is not a valid floating point value."));
        QCOMPARE(pageAtReport.last(), MustWeightTab);
        QCOMPARE(shownPage(w), page);
        QVERIFY(f.urls.opened.isEmpty());
        QCOMPARE(f.text("edtSugar"), QStringLiteral("15,5"));
        QCOMPARE(f.text("txtBrix"), QStringLiteral("20.00 °Bx"));
    }
}

void TestKeysAndClicks::failingStepIsReportedOnce_data() {
    QTest::addColumn<bool>("mustWeight");
    QTest::addColumn<int>("holdMs"); // 0: a quick click
    QTest::addColumn<bool>("up");
    QTest::newRow("SO2, click up") << false << 0 << true;
    QTest::newRow("SO2, click down") << false << 0 << false;
    QTest::newRow("SO2, hold up") << false << 400 << true;
    QTest::newRow("must weight, click up") << true << 0 << true;
    QTest::newRow("must weight, hold down") << true << 400 << false;
}

// An emptied field and a step: the program's report box (a nested event loop,
// left open longer than a repeat interval) shows once, for a click as for a
// hold; the press is over, its release steps nothing, and nothing ticks on.
// A second press reports again, once.
void TestKeysAndClicks::failingStepIsReportedOnce() {
    QFETCH(bool, mustWeight);
    QFETCH(int, holdMs);
    QFETCH(bool, up);
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    ReportBoxes boxes({}, 600); // read for a while
    f.openCalculator(mustWeight);
    QTest::keyClick(f.handle(), Qt::Key_Delete); // the selected text
    const char* field = mustWeight ? "edtSugar" : "Edit1";
    QCOMPARE(f.text(field), QString());
    QWidget* step =
        mustWeight ? (up ? w.SpeedButton14 : w.SpeedButton13) : (up ? w.SpeedButton8 : w.SpeedButton7);
    for (int press = 1; press <= 2; ++press) {
        f.press(step);
        if (holdMs > 0)
            QTest::qWait(holdMs); // the first tick's box opens and closes inside
        f.release(step);
        QTest::qWait(700);
        QCOMPARE(boxes.shown.size(), press);
        QCOMPARE(boxes.shown.last(), QStringLiteral("'' is not a valid floating point value."));
        QVERIFY(!w.tmrUp->isActive() && !w.tmrDown->isActive());
        QVERIFY(!w.isInTap());
        QCOMPARE(f.text(field), QString());
        w.activateWindow(); // the offscreen platform does not give it back after a box
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    QCOMPARE(f.text(mustWeight ? "txtBrix" : "Text1"),
             mustWeight ? QStringLiteral("20.00 °Bx") : pellorDose(30, "en_US"));
}

void TestKeysAndClicks::decimalTarget_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("how"); // typed, or pasted
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown"); // in the field before Return
    QTest::addColumn<int>("target");    // after Return
    QTest::addColumn<int>("stepped");   // after the up button instead
    for (const char* locale : {"en_US", "pl_PL"}) {
        QTest::addRow("%s, 12.5", locale) << locale << "typed"
                                          << "12.5"
                                          << "12.5" << 13 << 14;
        QTest::addRow("%s, 12,5", locale) << locale << "typed"
                                          << "12,5"
                                          << "12,5" << 13 << 14;
        QTest::addRow("%s, 12,4", locale) << locale << "typed"
                                          << "12,4"
                                          << "12,4" << 12 << 13;
        QTest::addRow("%s, pasted 1.2.3", locale) << locale << "pasted"
                                                  << "1.2.3"
                                                  << "1.23" << 1 << 2;
    }
    QTest::newRow("0.5") << "en_US"
                         << "typed"
                         << "0.5"
                         << "0.5" << 1 << 2;
    QTest::newRow("400.5") << "en_US"
                           << "typed"
                           << "400.5"
                           << "400.5" << 400 << 400;
    QTest::newRow("lone separator") << "pl_PL"
                                    << "typed"
                                    << ","
                                    << "," << 1 << 1;
    QTest::newRow("letters, sign and exponent dropped") << "en_US"
                                                        << "pasted"
                                                        << "-1e2.5x"
                                                        << "12.5" << 13 << 14;
    QTest::newRow("whole number as before") << "pl_PL"
                                            << "typed"
                                            << "250"
                                            << "250" << 250 << 251;
}

// A decimal in the SO2 field is read as the nearest whole number, halves up,
// and the field shows that number; a step reads it the same way.
void TestKeysAndClicks::decimalTarget() {
    QFETCH(QString, locale);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(int, target);
    QFETCH(int, stepped);
    WindowFixture f(locale);
    f.openCalculator();
    for (const bool thenStep : {false, true}) {
        if (how == u"typed") {
            typeKeys(f, input);
        } else {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(f.handle(), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(f.text("Edit1"), shown);
        const int expected = thenStep ? stepped : target;
        if (thenStep)
            f.click(f.window->SpeedButton8);
        else
            QTest::keyClick(f.handle(), Qt::Key_Return);
        QCOMPARE(f.text("Edit1"), QString::number(expected));
        QCOMPARE(f.text("Text1"), pellorDose(expected, locale));
        f.click(f.window->Edit1);
        QTest::keyClick(f.handle(), Qt::Key_A, Qt::ControlModifier);
    }
    QVERIFY(f.reports.isEmpty());
}

QTEST_MAIN(TestKeysAndClicks)
#include "tst_keys_and_clicks.moc"
