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
    void agents();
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

// Every agent has a dose and the cation it adds, each with its own pattern;
// the liquids (the last four) have a volume too, the powders none. Their
// figures are checked as shown in the agents' own test and on the screen.
void TestRules::agents() {
    std::set<std::string> names;
    for (std::size_t row = 0; row < so2::kAgents.size(); ++row) {
        const so2::Agent& agent = so2::kAgents[row];
        QVERIFY2(names.insert(agent.name).second, agent.name);
        QVERIFY(agent.dose.compute && agent.cation.compute);
        QCOMPARE(agent.volume.compute != nullptr, row >= 2);
        QCOMPARE(shown(agent.dose.pattern, 1.5L), QStringLiteral("1.50 g"));
        QCOMPARE(shown(agent.cation.pattern, 1.5L), QStringLiteral("1.50 mg/l"));
        if (agent.volume.compute)
            QCOMPARE(shown(agent.volume.pattern, 1.5L), QStringLiteral("1.50 ml"));
        QVERIFY(QByteArray(agent.linkKey).startsWith("URL"));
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
}

QTEST_APPLESS_MAIN(TestRules)
#include "tst_rules.moc"
