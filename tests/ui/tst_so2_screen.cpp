// The SO2 dosage tab through real clicks, keys and timers: typing, stepping,
// holding, clearing, the error of an empty field, and the repeat ticks on
// either calculator tab.
#include "WindowFixture.h"

#include "AgentControls.h"
#include "NumberText.h"
#include "So2Rules.h"
#include "uTarvikUnit.h"

#include "MyTEdit.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TTimer.h"

namespace {
// What the table shows for a target, '.' as the separator: PELLOR's dose,
// KREMAX M's volume and LUMEDRA's ammonium stand for the rest.
QStringList tableFor(int target) {
    auto figure = [target](int thousandths, const char* unit) {
        const long long hundredths = (static_cast<long long>(target) * thousandths + 5) / 10;
        return QStringLiteral("%1.%2%3")
            .arg(hundredths / 100)
            .arg(hundredths % 100, 2, 10, QLatin1Char('0'))
            .arg(QString::fromLatin1(unit));
    };
    return {figure(179, " g"), figure(667, " ml"), figure(280, " mg/l")};
}

QStringList shownTable(const WindowFixture& f) {
    return {f.text("Text1"), f.text("Text8"), f.text("Text18")};
}

struct So2Fixture : WindowFixture {
    explicit So2Fixture(const QString& locale = QStringLiteral("en_US")) : WindowFixture(locale) {
        openCalculator();
    }
    // Puts a target in place the way a user does: type it and press Return.
    void start(const QString& target) {
        if (text("Edit1") != target)
            type("Edit1", target);
    }
};
} // namespace

class TestSo2Screen : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void decimalCommaLocale();
    void typing_data();
    void typing();
    void clicks_data();
    void clicks();
    void holding_data();
    void holding();
    void doubleClickOnUp();
    void pressLeaveAndReleaseOutside();
    void stepWithEmptyField_data();
    void everyAgentRowIsShownOnce();
    void stepWithEmptyField();
    void holdWithEmptyFieldReportsOnce();
    void clear_data();
    void clear();
    void unconfirmedEntryStaysWhileStepButtonsArePressed();
    void repeatTickStepsOnlyTheActiveTab();
};

void TestSo2Screen::startUp() {
    So2Fixture f;
    QCOMPARE(f.text("Edit1"), QStringLiteral("30"));
    QCOMPARE(shownTable(f), tableFor(30));
}

// Every row of the core's agents table is bound to its own controls, once:
// its button shows the agent's name, its cells the agent's figures for the
// field's target (a powder's volume cell dashes), each control its own.
void TestSo2Screen::everyAgentRowIsShownOnce() {
    So2Fixture f;
    QSet<QObject*> seen;
    auto once = [&](const char* name) {
        QObject* control = f.find<QObject>(name);
        QVERIFY2(!seen.contains(control), name);
        seen.insert(control);
    };
    for (const int target : {30, 217}) {
        if (target != 30)
            f.type("Edit1", QString::number(target));
        seen.clear();
        for (std::size_t row = 0; row < so2::kAgents.size(); ++row) {
            const so2::Agent& agent = so2::kAgents[row];
            const AgentControls& controls = kAgentControls[row];
            once(controls.button);
            QCOMPARE(f.text(controls.label), Translate(QString::fromUtf8(agent.name)));
            QCOMPARE(f.text(controls.cationLabel), Translate(QString::fromUtf8(agent.cationName)));
            int column = 0;
            for (const so2::Figure* figure : {&agent.dose, &agent.volume, &agent.cation}) {
                const char* cell = controls.cells[column++];
                once(cell);
                const QString expected =
                    figure->compute
                        ? QString::fromStdString(FormatFloat(figure->pattern, figure->compute(target), "."))
                        : QStringLiteral("-").repeated(6 + int(row));
                QCOMPARE(f.text(cell), expected);
            }
        }
    }
}

void TestSo2Screen::decimalCommaLocale() {
    So2Fixture f(QStringLiteral("pl_PL"));
    const auto polish = [](const char* pattern, Extended value) {
        return QString::fromStdString(FormatFloat(pattern, value, ","));
    };
    QCOMPARE(f.text("Text1"), polish("0.00 g", calcSO2Pellor(30)));
    QCOMPARE(f.text("Text3"), polish("0.00 mg/l", potasiumPellor(30)));
    QVERIFY(f.text("Text1").contains(u',')); // the comma, not a point
    f.click(f.window->SpeedButton8);
    QCOMPARE(f.text("Edit1"), QStringLiteral("31"));
    QCOMPARE(f.text("Text1"), polish("0.00 g", calcSO2Pellor(31)));
}

void TestSo2Screen::typing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::newRow("above the range") << "500"
                                     << "400";
    QTest::newRow("below the range") << "0"
                                     << "1";
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("inside") << "45"
                            << "45";
    QTest::newRow("upper bound itself") << "400"
                                        << "400";
    QTest::newRow("leading zeros stay") << "007"
                                        << "007";
    QTest::newRow("letters are dropped") << "1x2"
                                         << "12";
}

void TestSo2Screen::typing() {
    QFETCH(QString, typed);
    QFETCH(QString, field);
    So2Fixture f;
    f.type("Edit1", typed);
    QCOMPARE(f.text("Edit1"), field);
    QCOMPARE(shownTable(f), tableFor(field.toInt()));
    QVERIFY(f.reports.isEmpty());
    QVERIFY(!f.window->isInCheck());
}

void TestSo2Screen::clicks_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::newRow("up once") << "30"
                             << "SpeedButton8"
                             << "31";
    QTest::newRow("down once") << "30"
                               << "SpeedButton7"
                               << "29";
    QTest::newRow("down on 1 stays") << "1"
                                     << "SpeedButton7"
                                     << "1";
    QTest::newRow("up on 400 stays") << "400"
                                     << "SpeedButton8"
                                     << "400";
    QTest::newRow("up from a short press") << "399"
                                           << "SpeedButton8"
                                           << "400";
}

void TestSo2Screen::clicks() {
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(QString, field);
    So2Fixture f;
    f.start(start);
    f.click(f.find(qPrintable(button)));
    QCOMPARE(f.text("Edit1"), field);
    QCOMPARE(shownTable(f), tableFor(field.toInt()));
}

// Real timers: the repeat ticks 250 ms after the press and every 250 ms.
void TestSo2Screen::holding_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<QString>("field");
    QTest::newRow("up on 395, one tick") << "395"
                                         << "SpeedButton8" << 330 << "400";
    QTest::newRow("down on 5, one tick") << "5"
                                         << "SpeedButton7" << 330 << "1";
    QTest::newRow("up on 30 for 1.1 s, four ticks") << "30"
                                                    << "SpeedButton8" << 1120 << "70";
    QTest::newRow("up for 100 ms, a click") << "30"
                                            << "SpeedButton8" << 100 << "31";
}

void TestSo2Screen::holding() {
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(int, holdMs);
    QFETCH(QString, field);
    So2Fixture f;
    f.start(start);
    QWidget* stepButton = f.find(qPrintable(button));
    f.press(stepButton);
    QTest::qWait(holdMs);
    f.release(stepButton);
    QCOMPARE(f.text("Edit1"), field); // the release added nothing after ticks
    QCOMPARE(shownTable(f), tableFor(field.toInt()));
    QVERIFY(!f.window->tmrUp->isActive());
    QVERIFY(!f.window->tmrDown->isActive());
    QVERIFY(!f.window->isInTap());
}

void TestSo2Screen::doubleClickOnUp() {
    So2Fixture f;
    // Qt 6 delivers Press, Release, DblClick, Release: the step comes with the
    // further press itself, and its release adds nothing.
    TSpeedButton* up = f.window->SpeedButton8;
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.text("Edit1"), QStringLiteral("31"));
    QTest::mouseDClick(up, Qt::LeftButton);
    QCOMPARE(f.text("Edit1"), QStringLiteral("32"));
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(f.text("Edit1"), QStringLiteral("32"));
    QCOMPARE(shownTable(f), tableFor(32));
    QVERIFY(!f.window->tmrUp->isActive());
    // The same through the window's own double-click detection.
    QTest::mouseDClick(f.handle(), Qt::LeftButton, {}, f.centreOf(up));
    QCOMPARE(f.text("Edit1"), QStringLiteral("34"));
}

void TestSo2Screen::pressLeaveAndReleaseOutside() {
    So2Fixture f;
    f.press(f.window->SpeedButton8);
    QTest::qWait(60);
    QTest::mouseMove(f.handle(), f.centreOf(f.window->Label15));
    QTest::qWait(560);
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, f.centreOf(f.window->Label15));
    QCOMPARE(f.text("Edit1"), QStringLiteral("50")); // two ticks and no click
    QCOMPARE(shownTable(f), tableFor(50));
    QVERIFY(!f.window->tmrUp->isActive());
}

void TestSo2Screen::stepWithEmptyField_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("up") << "SpeedButton8";
    QTest::newRow("down") << "SpeedButton7";
}

void TestSo2Screen::stepWithEmptyField() {
    QFETCH(QString, button);
    So2Fixture f;
    f.type("Edit1", QString(), false); // emptied, not confirmed
    f.click(f.find(qPrintable(button)));
    QCOMPARE(f.reports, QStringList{"'' is not a valid floating point value."});
    QCOMPARE(f.text("Edit1"), QString());
    QCOMPARE(shownTable(f), tableFor(30));
    QVERIFY(!f.window->isInCheck());
}

// Held over an empty field: the first tick reports and ends the hold, so that
// no report follows every 250 ms while the first one is open, and the release
// does not step (and report) again, whether or not the report takes the
// pointer. A second hold reports once more; the next click steps as usual.
void TestSo2Screen::holdWithEmptyFieldReportsOnce() {
    So2Fixture f;
    f.type("Edit1", QString(), false);
    const QString error = QStringLiteral("'' is not a valid floating point value.");
    for (int hold = 1; hold <= 2; ++hold) {
        f.press(f.window->SpeedButton8);
        QTest::qWait(700);
        QCOMPARE(f.reports.size(), hold);
        QVERIFY(!f.window->tmrUp->isActive());
        QVERIFY(!f.window->isInTap());
        f.release(f.window->SpeedButton8);
        QCOMPARE(f.reports, QStringList(hold, error));
        QCOMPARE(f.text("Edit1"), QString());
        QCOMPARE(shownTable(f), tableFor(30));
    }
    f.type("Edit1", QStringLiteral("40"), false);
    f.click(f.window->SpeedButton8);
    QCOMPARE(f.text("Edit1"), QStringLiteral("41"));
    QCOMPARE(shownTable(f), tableFor(41));
    QCOMPARE(f.reports.size(), 2);
}

void TestSo2Screen::clear_data() {
    QTest::addColumn<QString>("start");
    QTest::newRow("on 120") << "120";
    QTest::newRow("on 30") << "30";
}

void TestSo2Screen::clear() {
    QFETCH(QString, start);
    So2Fixture f;
    f.start(start);
    int validations = 0;
    countValidations(f.window->Edit1, validations);
    f.click(f.window->SpeedButton9);
    QCOMPARE(f.text("Edit1"), QStringLiteral("30"));
    QCOMPARE(shownTable(f), tableFor(30));
    QCOMPARE(validations, start == u"30" ? 0 : 1);
}

void TestSo2Screen::unconfirmedEntryStaysWhileStepButtonsArePressed() {
    So2Fixture f;
    f.type("Edit1", QStringLiteral("77"), false);
    f.press(f.window->SpeedButton9);
    QVERIFY(f.window->Edit1->hasFocus());
    f.release(f.window->SpeedButton9); // clear: the program's assignment wins
    QCOMPARE(f.text("Edit1"), QStringLiteral("30"));
    QCOMPARE(shownTable(f), tableFor(30));
}

void TestSo2Screen::repeatTickStepsOnlyTheActiveTab() {
    So2Fixture f;
    // On the SO2 tab: Edit1 by 10, edtSugar untouched.
    f.press(f.window->SpeedButton8);
    QTest::qWait(330);
    f.release(f.window->SpeedButton8);
    QCOMPARE(f.text("Edit1"), QStringLiteral("40"));
    QCOMPARE(f.text("edtSugar"), QStringLiteral("20.00"));
    // On the must-weight tab: edtSugar by 5, Edit1 untouched.
    f.clickTab(1);
    f.press(f.window->SpeedButton14);
    QTest::qWait(330);
    f.release(f.window->SpeedButton14);
    QCOMPARE(f.text("edtSugar"), QStringLiteral("25.00"));
    QCOMPARE(f.text("Edit1"), QStringLiteral("40"));
    f.window->tmrDownTimer();
    QCOMPARE(f.text("edtSugar"), QStringLiteral("20.00"));
    QCOMPARE(f.text("Edit1"), QStringLiteral("40"));
    QVERIFY(f.window->isInTap()); // a tick marks the press as repeated
}

QTEST_MAIN(TestSo2Screen)
#include "tst_so2_screen.moc"
