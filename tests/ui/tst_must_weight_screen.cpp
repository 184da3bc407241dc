// The must-weight tab through real events: choosing scales in the list,
// typing, Return, the step and reset buttons; field and all six results.
#include "WindowFixture.h"

#include "MustWeightRules.h"
#include "NumberText.h"
#include "ResultControls.h"

namespace {
using mustweight::BLG;
using mustweight::BRIX;
using mustweight::CNM;
using mustweight::KMW;
using mustweight::OE;

// Opens a window directly on the must-weight tab, the common start of the tests here. They then
// act through type, chooseScale and click, and compare the text in edtSugar and the six result
// texts with what is expected.
struct MustWeightFixture : WindowFixture {
    explicit MustWeightFixture(const QString& locale = QStringLiteral("en_US")) : WindowFixture(locale) {
        openCalculator(true);
    }

    // The order has to match the list built by the free function results(), because the two lists
    // are compared entry by entry.
    QStringList results() const {
        return {text("txtBrix"), text("txtCNM"), text("txtKMW"),
                text("txtOE"),   text("txtBLG"), text("txtAlc")};
    }
};

// Five numbers give six texts, because the °Blg row repeats the Brix number. They are passed as
// text so that the decimals shown are compared too: "20.00" is not "20".
QStringList results(const char* brix, const char* cnm, const char* kmw, const char* oe, const char* alc) {
    return {
        QStringLiteral("%1 °Bx").arg(QLatin1String(brix)),  QStringLiteral("%1 °CNM").arg(QLatin1String(cnm)),
        QStringLiteral("%1 °KMW").arg(QLatin1String(kmw)),  QStringLiteral("%1 °Oe").arg(QLatin1String(oe)),
        QStringLiteral("%1 °Blg").arg(QLatin1String(brix)), QStringLiteral("%1 %").arg(QLatin1String(alc))};
}
} // namespace

// Each slot builds its own fixture, so no reading, scale or report carries over from one test to
// the next.
class TestMustWeightScreen : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void startUpWithDecimalComma();
    void scenarios_data();
    void scenarios();
    void typedTextInRangeIsKept();
    void resetOnKmw();
    void resetChangesOnlyTheConverterWhenTheTextIsTheSame();
    void wrongSeparatorReportsAndKeepsEverything();
    void stepWithUnconfirmedEmptyFieldReports();
    void leavingAndComingBackResetsNothing();
    void everyResultRowIsShownOnce();
};

void TestMustWeightScreen::startUp() {
    MustWeightFixture f;
    QCOMPARE(f.text("edtSugar"), QStringLiteral("20.00"));
    QCOMPARE(f.results(), results("20.00", "18.78", "17.00", "83", "11.16"));
    // The scale constants double as positions in the list, here and in chooseScale.
    QCOMPARE(f.window->ComboBox1->currentIndex(), int(BRIX));
}

void TestMustWeightScreen::startUpWithDecimalComma() {
    MustWeightFixture f(QStringLiteral("pl_PL"));
    QCOMPARE(f.text("edtSugar"), QStringLiteral("20,00"));
    QCOMPARE(f.text("txtBrix"), QStringLiteral("20,00 °Bx"));
    QCOMPARE(f.text("txtAlc"), QStringLiteral("11,16 %"));
    // Typed text must use the locale's separator as well. 21,3 gives the same 20.34 °CNM as 21.3
    // does in the en_US scenarios.
    f.type("edtSugar", QStringLiteral("21,3"));
    QCOMPARE(f.text("txtCNM"), QStringLiteral("20,34 °CNM"));
}

// Each step: "choose N", "type TEXT" (then Return), "up", "down" or "reset".
void TestMustWeightScreen::scenarios_data() {
    QTest::addColumn<QStringList>("steps");
    // The exact text left in edtSugar after the last step, decimals included.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");

    // Choosing a scale puts the rounded result in the field and reads it back. 20 °Bx shows as 83
    // °Oe, and 83 °Oe converts back to 20.01 °Bx.
    QTest::newRow("OE right after start re-reads the shown value")
        << QStringList{"choose 2"} << "83" << results("20.01", "18.78", "17.00", "83", "11.16");
    QTest::newRow("OE, 200 is pulled to 150")
        << QStringList{"choose 2", "type 200"} << "150" << results("34.29", "36.20", "28.94", "150", "21.51");
    QTest::newRow("OE, 12 is pulled to 40")
        << QStringList{"choose 2", "type 12"} << "40" << results("9.99", "7.59", "8.53", "40", "4.51");
    // 12 becomes 40 °Oe, which is 9.99 °Bx. Choosing Brix then pulls that to 10.00 and converts
    // again, so KMW moves from 8.53 to 8.54.
    QTest::newRow("OE at 40, then BRIX: below 10")
        << QStringList{"choose 2", "type 12", "choose 0"} << "10.00"
        << results("10.00", "7.59", "8.54", "40", "4.51");
    QTest::newRow("BRIX, 5") << QStringList{"type 5"} << "10.00"
                             << results("10.00", "7.59", "8.54", "40", "4.51");
    // An empty text confirmed with Return counts as below the range and ends at the lower limit
    // without a report, unlike the unconfirmed one in stepWithUnconfirmedEmptyFieldReports.
    QTest::newRow("BRIX, emptied") << QStringList{"type "} << "10.00"
                                   << results("10.00", "7.59", "8.54", "40", "4.51");
    QTest::newRow("BRIX, lone separator")
        << QStringList{"type ."} << "10.00" << results("10.00", "7.59", "8.54", "40", "4.51");
    // A step adds one to the typed number and writes it in the scale's own pattern: 21.3 becomes
    // 22.30.
    QTest::newRow("BRIX, 21.3 then up")
        << QStringList{"type 21.3", "up"} << "22.30" << results("22.30", "21.38", "18.93", "93", "12.70");
    // 35 °Bx is more than 28 °KMW, so the field is pulled to 28.00 and Brix follows as 28 / 0.85 =
    // 32.94.
    QTest::newRow("BRIX, 35 then KMW: above 28") << QStringList{"type 35", "choose 3"} << "28.00"
                                                 << results("32.94", "34.64", "28.00", "144", "20.58");
    // Only the chosen scale's range limits the reading. 8 / 0.85 gives 9.41 °Bx, which is shown
    // although the Brix field itself stops at 10.
    QTest::newRow("KMW, 7 is pulled to 8; CNM below its own range")
        << QStringList{"choose 3", "type 7"} << "8.00" << results("9.41", "6.81", "8.00", "37", "4.05");
    QTest::newRow("BRIX at 10, down comes back")
        << QStringList{"type 10", "down"} << "10.00" << results("10.00", "7.59", "8.54", "40", "4.51");
    QTest::newRow("OE at 150, up comes back") << QStringList{"choose 2", "type 150", "up"} << "150"
                                              << results("34.29", "36.20", "28.94", "150", "21.51");
    QTest::newRow("BLG is read as Brix") << QStringList{"choose 4", "type 21.3"} << "21.3"
                                         << results("21.30", "20.34", "18.09", "89", "12.08");
    QTest::newRow("CNM, 20") << QStringList{"choose 1", "type 20"} << "20"
                             << results("21.13", "20.00", "17.94", "88", "11.88");
    // A number pulled to a limit is rewritten with the scale's decimals, "35.00", whereas the 20
    // typed in the row above stays "20".
    QTest::newRow("CNM above its range is pulled to 35")
        << QStringList{"choose 1", "type 40"} << "35.00"
        << results("33.28", "35.00", "28.09", "145", "20.80");
}

void TestMustWeightScreen::scenarios() {
    QFETCH(QStringList, steps);
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    MustWeightFixture f;
    for (const QString& step : steps) {
        if (step.startsWith(u"choose "))
            f.chooseScale(step.mid(7).toInt());
        else if (step.startsWith(u"type "))
            f.type("edtSugar", step.mid(5));
        else if (step == u"up")
            f.click(f.window->SpeedButton14);
        else if (step == u"down")
            f.click(f.window->SpeedButton13);
        else if (step == u"reset")
            f.click(f.window->SpeedButton15);
    }
    QCOMPARE(f.text("edtSugar"), field);
    QCOMPARE(f.results(), expected);
    // Being pulled to a limit is not an error, so none of the scenarios may report.
    QVERIFY(f.reports.isEmpty());
    QVERIFY(!f.window->isInSugarCalc());
}

// A number within the range is not reformatted: "35" stays "35", while the result cells still show
// two decimals.
void TestMustWeightScreen::typedTextInRangeIsKept() {
    MustWeightFixture f;
    f.type("edtSugar", QStringLiteral("21.3"));
    QCOMPARE(f.text("edtSugar"), QStringLiteral("21.3"));
    QCOMPARE(f.results(), results("21.30", "20.34", "18.09", "89", "12.08"));
    f.type("edtSugar", QStringLiteral("35"));
    QCOMPARE(f.text("edtSugar"), QStringLiteral("35"));
}

void TestMustWeightScreen::resetOnKmw() {
    MustWeightFixture f;
    f.chooseScale(KMW);
    f.type("edtSugar", QStringLiteral("25"));
    f.click(f.window->SpeedButton15);
    QCOMPARE(f.text("edtSugar"), QStringLiteral("17.00"));
    QCOMPARE(f.results(), results("20.00", "18.78", "17.00", "83", "11.16")); // Brix is 17 / 0.85
    QCOMPARE(f.window->ComboBox1->currentIndex(), int(KMW));
}

// Re-reading 18.78 °CNM leaves the converter slightly above 20 °Brix. Reset sets it back to 20,
// yet the field text and the results stay the same, so only the converter and the next choice of
// scale reveal the change.
void TestMustWeightScreen::resetChangesOnlyTheConverterWhenTheTextIsTheSame() {
    MustWeightFixture f;
    f.chooseScale(CNM); // shows 18.78, re-read as 18.78 °CNM
    QCOMPARE(f.text("edtSugar"), QStringLiteral("18.78"));
    const QStringList before = f.results();
    f.click(f.window->SpeedButton15);
    QCOMPARE(f.text("edtSugar"), QStringLiteral("18.78"));
    QCOMPARE(f.results(), before);
    QCOMPARE(f.window->sugarCalc().Brix(), 20.0L); // the converter holds 20 °Brix
    f.chooseScale(BRIX);
    QCOMPARE(f.text("edtSugar"), QStringLiteral("20.00")); // without the reset: 20.01
}

// With en_US the comma is refused. The failed reading must leave the typed text, the results and
// the chosen scale as they were.
void TestMustWeightScreen::wrongSeparatorReportsAndKeepsEverything() {
    MustWeightFixture f;
    f.chooseScale(CNM);
    const QStringList before = f.results();
    f.type("edtSugar", QStringLiteral("12,5"));
    QCOMPARE(f.reports, QStringList{"'12,5' is not a valid floating point value."});
    QCOMPARE(f.text("edtSugar"), QStringLiteral("12,5"));
    QCOMPARE(f.results(), before);
    QCOMPARE(f.window->ComboBox1->currentIndex(), int(CNM));
    // Must be false again after a failed reading too, not only after a successful one as in
    // scenarios.
    QVERIFY(!f.window->isInSugarCalc());
    // Return again reports again; a corrected text works.
    QTest::keyClick(f.window->edtSugar, Qt::Key_Return);
    QCOMPARE(f.reports.size(), 2);
    f.type("edtSugar", QStringLiteral("12.5"));
    QCOMPARE(f.text("edtSugar"), QStringLiteral("12.5"));
    QCOMPARE(f.text("txtCNM"), QStringLiteral("12.50 °CNM"));
    // So does a reset after a wrong text.
    f.type("edtSugar", QStringLiteral("1,2"));
    // Exactly three also proves that the corrected 12.5 added no report.
    QCOMPARE(f.reports.size(), 3);
    // Reset does not depend on the field's text: "1,2" is replaced by 20 °Brix in CNM, and the
    // count of reports stays at three.
    f.click(f.window->SpeedButton15);
    QCOMPARE(f.text("edtSugar"), QStringLiteral("18.78"));
    QCOMPARE(f.reports.size(), 3);
}

void TestMustWeightScreen::stepWithUnconfirmedEmptyFieldReports() {
    MustWeightFixture f;
    // The last argument leaves out Return, so the step button meets an empty field that has not
    // been pulled to the lower limit.
    f.type("edtSugar", QString(), false);
    f.click(f.window->SpeedButton14);
    QCOMPARE(f.reports, QStringList{"'' is not a valid floating point value."});
    QCOMPARE(f.text("edtSugar"), QString());
    QCOMPARE(f.results(), results("20.00", "18.78", "17.00", "83", "11.16"));
}

void TestMustWeightScreen::leavingAndComingBackResetsNothing() {
    MustWeightFixture f;
    f.type("edtSugar", QStringLiteral("30"));
    f.click(f.window->btnBack);
    f.openCalculator(true);
    // Leaving and coming back resets nothing.
    QCOMPARE(f.text("edtSugar"), QStringLiteral("30"));
    QCOMPARE(f.text("txtBrix"), QStringLiteral("30.00 °Bx"));
}

// Every row of the core's result column is bound to its own controls, once:
// its button shows the row's name, its cell the converter's reading in the
// row's pattern, for the start-up reading and for a typed one.
void TestMustWeightScreen::everyResultRowIsShownOnce() {
    MustWeightFixture f;
    // The empty entry means that nothing is typed and the start-up reading is checked. Typing an
    // empty text would pull the field to 10.00 instead.
    for (const QString& typed : {QString(), QStringLiteral("27.4")}) {
        if (!typed.isEmpty())
            f.type("edtSugar", typed);
        // Starts empty for each reading, since the second pass finds the same controls again.
        QSet<QObject*> seen;
        for (std::size_t row = 0; row < mustweight::kResults.size(); ++row) {
            const mustweight::Result& result = mustweight::kResults[row];
            // The two tables are matched by position alone, so their rows must stay in the same
            // order.
            const ResultControls& controls = kResultControls[row];
            for (const char* name : {controls.button, controls.box, controls.cell}) {
                QObject* control = f.find<QObject>(name);
                QVERIFY2(!seen.contains(control), name);
                seen.insert(control);
            }
            QCOMPARE(f.text(controls.label), Translate(QString::fromUtf8(result.name)));
            // The expected text comes from the live converter through the row's pointer to member,
            // so this checks which reading each cell shows, while scenarios checks the numbers.
            // The "." fits the fixture's default en_US.
            const QString expected = QString::fromStdString(
                FormatFloat(result.pattern, (f.window->sugarCalc().*result.reading)(), "."));
            QCOMPARE(f.text(controls.cell), expected);
        }
    }
}

QTEST_MAIN(TestMustWeightScreen)
#include "tst_must_weight_screen.moc"
