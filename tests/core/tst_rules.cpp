// The calculators' rules as tables: the SO2 target's range, the agents' rows
// (function, pattern and cell together), the must-weight scales with their
// ranges and field patterns, and the result column.
#include "MustWeightRules.h"
#include "NumberText.h"
#include "So2Rules.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {
QString shown(const char* pattern, Extended value) {
    return QString::fromStdString(FormatFloat(pattern, value, "."));
}
} // namespace

class TestRules : public QObject {
    Q_OBJECT
private slots:
    void so2Target_data();
    void so2Target();
    void so2TargetText_data();
    void so2TargetText();
    void so2TargetTextThatIsNoNumber_data();
    void so2TargetTextThatIsNoNumber();
    void agentsAt30_data();
    void agentsAt30();
    void everyCellOnce();
    void scales_data();
    void scales();
    void resultsAt20Brix();
};

void TestRules::so2Target_data() {
    QTest::addColumn<Extended>("target");
    QTest::addColumn<Extended>("kept");
    constexpr Extended huge = std::numeric_limits<Extended>::max();
    QTest::newRow("below") << 0.5L << 1.0L;
    QTest::newRow("zero") << 0.0L << 1.0L;
    QTest::newRow("negative") << -7.0L << 1.0L;
    QTest::newRow("lowest") << 1.0L << 1.0L;
    QTest::newRow("inside") << 30.0L << 30.0L;
    QTest::newRow("highest") << 400.0L << 400.0L;
    QTest::newRow("above") << 401.0L << 400.0L;
    QTest::newRow("largest extended") << huge << 400.0L;
    QTest::newRow("not a number") << std::numeric_limits<Extended>::quiet_NaN() << 1.0L;
}

void TestRules::so2Target() {
    QFETCH(Extended, target);
    QFETCH(Extended, kept);
    QCOMPARE(so2::clampTarget(target), kept);
    QCOMPARE(so2::kDefaultTargetText, "30");
    QCOMPARE(so2::kClickStep, 1.0L);
    QCOMPARE(so2::kRepeatStep, 10.0L);
}

void TestRules::so2TargetText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Extended>("target"); // before clamping
    QTest::addColumn<bool>("separator");
    QTest::newRow("whole") << "30" << 30.0L << false;
    QTest::newRow("leading zero") << "030" << 30.0L << false;
    QTest::newRow("half, point") << "12.5" << 13.0L << true;
    QTest::newRow("below half, comma") << "12,4" << 12.0L << true;
    QTest::newRow("just below half") << "12.4999999999999999999999" << 12.0L << true;
    QTest::newRow("above half") << "12.51" << 13.0L << true;
    QTest::newRow("half of one") << "0.5" << 1.0L << true;
    QTest::newRow("no units") << ".5" << 1.0L << true;
    QTest::newRow("no fraction") << "7." << 7.0L << true;
    QTest::newRow("lone point") << "." << 0.0L << true;
    QTest::newRow("lone comma") << "," << 0.0L << true;
    QTest::newRow("above the range") << "400.5" << 401.0L << true;
    QTest::newRow("many digits") << "99999999999999999999999.9" << 1e23L << true;
}

// What the SO2 field's text stands for: a whole number, a decimal rounded on
// its digits, halves up.
void TestRules::so2TargetText() {
    QFETCH(QString, text);
    QFETCH(Extended, target);
    QFETCH(bool, separator);
    const std::string utf8 = text.toStdString();
    QCOMPARE(so2::readTarget(utf8), target);
    QCOMPARE(so2::hasTargetSeparator(utf8), separator);
}

void TestRules::so2TargetTextThatIsNoNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("two separators") << "1.2.3";
    QTest::newRow("sign") << "-1.5";
    QTest::newRow("exponent") << "1e2.5";
}

// The conversion error of every number text, with the text quoted.
void TestRules::so2TargetTextThatIsNoNumber() {
    QFETCH(QString, text);
    try {
        so2::readTarget(text.toStdString());
        QFAIL("no error");
    } catch (const EConvertError& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

void TestRules::agentsAt30_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("figures"); // dose, volume, cation as shown
    QTest::addColumn<QString>("cation");
    QTest::addColumn<QString>("link");
    QTest::newRow("PELLOR") << 0 << "PELLOR Potassium Metabisulfite"
                            << QStringList{"5.37 g", "------", "18.75 mg/l"} << "potassium"
                            << "URLPellor";
    QTest::newRow("FIZZANE") << 1 << "FIZZANE" << QStringList{"7.14 g", "-------", "25.83 mg/l"}
                             << "potassium"
                             << "URLFizzane";
    QTest::newRow("KREMAX M") << 2 << "KREMAX M 15%" << QStringList{"23.70 g", "20.01 ml", "14.46 mg/l"}
                              << "potassium"
                              << "URLKremaxM";
    QTest::newRow("KREMAX A") << 3 << "KREMAX A 15%" << QStringList{"21.96 g", "20.01 ml", "8.40 mg/l"}
                              << "ammonium"
                              << "URLKremaxA";
    QTest::newRow("DRAVION") << 4 << "DRAVION 40%" << QStringList{"9.60 g", "7.50 ml", "8.40 mg/l"}
                             << "ammonium"
                             << "URLDravion";
    QTest::newRow("LUMEDRA") << 5 << "LUMEDRA C 63%" << QStringList{"6.60 g", "4.80 ml", "8.40 mg/l"}
                             << "ammonium"
                             << "URLLumedraC";
}

// Each row shows, for 30 mg/l, the figures of its own agent.
void TestRules::agentsAt30() {
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QStringList, figures);
    QFETCH(QString, cation);
    QFETCH(QString, link);
    const so2::Agent& agent = so2::kAgents[row];
    QCOMPARE(QString::fromUtf8(agent.name), name);
    QStringList got;
    for (const so2::Figure& figure : {agent.dose, agent.volume, agent.cation})
        got << (figure.compute ? shown(figure.pattern, figure.compute(30))
                               : QString::fromUtf8(figure.fixedText));
    QCOMPARE(got, figures);
    QCOMPARE(QString::fromUtf8(agent.cationName), cation);
    QCOMPARE(QString::fromUtf8(agent.linkKey), link);
}

// Text1 to Text18 row by row, each named once; every control name once.
void TestRules::everyCellOnce() {
    std::set<std::string> names;
    int cell = 0;
    for (const so2::Agent& agent : so2::kAgents) {
        for (const so2::Figure& figure : {agent.dose, agent.volume, agent.cation})
            QCOMPARE(QString::fromUtf8(figure.cell), QStringLiteral("Text%1").arg(++cell));
        for (const char* name : {agent.button, agent.label, agent.cationLabel, agent.dose.cell,
                                 agent.volume.cell, agent.cation.cell})
            QVERIFY2(names.insert(name).second, name);
    }
    for (const mustweight::Result& result : mustweight::kResults) {
        for (const char* name : {result.cell, result.button, result.label, result.box})
            QVERIFY2(names.insert(name).second, name);
    }
}

void TestRules::scales_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Extended>("lowest");
    QTest::addColumn<Extended>("highest");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("Brix") << int(mustweight::BRIX) << "BRIX" << 10.0L << 35.0L << "0.00";
    QTest::newRow("CNM") << int(mustweight::CNM) << "CNM" << 7.0L << 35.0L << "0.00";
    QTest::newRow("Oechsle") << int(mustweight::OE) << "OE" << 40.0L << 150.0L << "0";
    QTest::newRow("KMW") << int(mustweight::KMW) << "KMW" << 8.0L << 28.0L << "0.00";
    QTest::newRow("Balling is Brix") << int(mustweight::BLG) << "BLG" << 10.0L << 35.0L << "0.00";
}

// Range and pattern, and a conversion that reads back in its own scale at
// both bounds.
void TestRules::scales() {
    QFETCH(int, scale);
    QFETCH(QString, key);
    QFETCH(Extended, lowest);
    QFETCH(Extended, highest);
    QFETCH(QString, pattern);
    const mustweight::ScaleRule& rule = mustweight::kScales[scale];
    QCOMPARE(QString::fromUtf8(rule.key), key);
    QCOMPARE(rule.lowest, lowest);
    QCOMPARE(rule.highest, highest);
    QCOMPARE(QString::fromUtf8(rule.fieldPattern), pattern);
    for (const Extended bound : {lowest, highest}) {
        TSugarCalc calc;
        (calc.*rule.convert)(bound);
        QCOMPARE((calc.*rule.reading)(), bound);
    }
}

// The result column for the default reading, 20 °Brix.
void TestRules::resultsAt20Brix() {
    TSugarCalc calc;
    (calc.*mustweight::kScales[mustweight::kDefaultScale].convert)(mustweight::kDefaultReading);
    QStringList got;
    for (const mustweight::Result& result : mustweight::kResults)
        got << shown(result.pattern, (calc.*result.reading)());
    QCOMPARE(got, (QStringList{"20.00 °Bx", "18.78 °CNM", "17.00 °KMW", "83 °Oe", "20.00 °Blg", "11.16 %"}));
    QCOMPARE(mustweight::kClickStep, 1.0L);
    QCOMPARE(mustweight::kRepeatStep, 5.0L);
    QCOMPARE(QString::fromUtf8(mustweight::kDefaultReadingText), QStringLiteral("20"));
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
