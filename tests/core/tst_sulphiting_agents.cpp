// The SO2 table's figures: every function at the targets users see, checked
// as shown (two decimals, halves up) against exact decimal arithmetic.
#include "NumberText.h"
#include "uTarvikUnit.h"

#include <QtTest>

namespace {
// Pairs each function with its factor as a whole number of thousandths, so expected figures can be
// worked out in integers, free of the binary rounding under test.
struct Agent {
    const char* name;
    Extended (*function)(Extended);
    int thousandths; // the factor, exactly
    // Begins with a space because it is appended straight to the digits, both in the pattern and
    // in the expected text.
    const char* unit;
};

// In the order the table is filled: dose, volume, cation, row by row.
const Agent kAgents[] = {
    {"calcSO2Pellor", calcSO2Pellor, 179, " g"},
    {"potasiumPellor", potasiumPellor, 625, " mg/l"},
    {"calcSO2Fizzane", calcSO2Fizzane, 238, " g"},
    {"potasiumFizzane", potasiumFizzane, 861, " mg/l"},
    {"calcSO2KremaxM", calcSO2KremaxM, 790, " g"},
    {"calcSO2KremaxMVolume", calcSO2KremaxMVolume, 667, " ml"},
    {"potasiumKremaxM", potasiumKremaxM, 482, " mg/l"},
    {"calcSO2KremaxA", calcSO2KremaxA, 732, " g"},
    {"calcSO2KremaxAVolume", calcSO2KremaxAVolume, 667, " ml"},
    {"ammoniumKremaxA", ammoniumKremaxA, 280, " mg/l"},
    {"calcSO2Dravion", calcSO2Dravion, 320, " g"},
    {"calcSO2DravionVolume", calcSO2DravionVolume, 250, " ml"},
    {"ammoniumDravion", ammoniumDravion, 280, " mg/l"},
    {"calcSO2Lumedra", calcSO2Lumedra, 220, " g"},
    {"calcSO2LumedraVolume", calcSO2LumedraVolume, 160, " ml"},
    {"ammoniumLumedra", ammoniumLumedra, 280, " mg/l"},
};

QString shown(const Agent& agent, Extended target) {
    const std::string pattern = std::string("0.00") + agent.unit;
    return QString::fromStdString(FormatFloat(pattern, agent.function(target), "."));
}

// The exact product target x factor, rounded to hundredths with halves up.
QString exactlyRounded(int target, int thousandths) {
    const long long product = static_cast<long long>(target) * thousandths; // in thousandths
    // Adding 5 before the truncating division rounds halves up: 5 x 625 = 3125 becomes 3130 / 10 =
    // 313, shown as 3.13. This holds for products of zero or more.
    const long long hundredths = (product + 5) / 10;
    // The remainder is padded to two digits: 15 x 667 = 10005 gives 1001 hundredths, which must
    // read 10.01 and not 10.1.
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}
} // namespace

class TestSulphitingAgents : public QObject {
    Q_OBJECT
private slots:
    void workedValues_data();
    void workedValues();
    void everyWholeTargetRoundsLikeExactDecimals();
    void functionsAreUnlimitedProducts();
};

// The position of a text in its row selects the function it is checked against, so reordering
// kAgents means reordering every row here.
void TestSulphitingAgents::workedValues_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("figures"); // in kAgents order

    QTest::newRow("lowest, 1") << 1 << QStringList{"0.18 g",    "0.63 mg/l", "0.24 g",    "0.86 mg/l",
                                                   "0.79 g",    "0.67 ml",   "0.48 mg/l", "0.73 g",
                                                   "0.67 ml",   "0.28 mg/l", "0.32 g",    "0.25 ml",
                                                   "0.28 mg/l", "0.22 g",    "0.16 ml",   "0.28 mg/l"};
    // Multiplying an odd factor by 5 leaves a 5 in the thousandths, an exact half: 5 x 861 = 4305
    // shows 4.31, where rounding to even would give 4.30.
    QTest::newRow("halves, 5") << 5 << QStringList{"0.90 g",    "3.13 mg/l", "1.19 g",    "4.31 mg/l",
                                                   "3.95 g",    "3.34 ml",   "2.41 mg/l", "3.66 g",
                                                   "3.34 ml",   "1.40 mg/l", "1.60 g",    "1.25 ml",
                                                   "1.40 mg/l", "1.10 g",    "0.80 ml",   "1.40 mg/l"};
    QTest::newRow("halves, 15") << 15 << QStringList{"2.69 g",    "9.38 mg/l", "3.57 g",    "12.92 mg/l",
                                                     "11.85 g",   "10.01 ml",  "7.23 mg/l", "10.98 g",
                                                     "10.01 ml",  "4.20 mg/l", "4.80 g",    "3.75 ml",
                                                     "4.20 mg/l", "3.30 g",    "2.40 ml",   "4.20 mg/l"};
    QTest::newRow("halves, 25") << 25 << QStringList{"4.48 g",    "15.63 mg/l", "5.95 g",     "21.53 mg/l",
                                                     "19.75 g",   "16.68 ml",   "12.05 mg/l", "18.30 g",
                                                     "16.68 ml",  "7.00 mg/l",  "8.00 g",     "6.25 ml",
                                                     "7.00 mg/l", "5.50 g",     "4.00 ml",    "7.00 mg/l"};
    // Each product with 30 ends in a zero thousandth, so these figures are exact and need no
    // rounding: 30 x 861 = 25830 is 25.83.
    QTest::newRow("default, 30") << 30 << QStringList{"5.37 g",    "18.75 mg/l", "7.14 g",     "25.83 mg/l",
                                                      "23.70 g",   "20.01 ml",   "14.46 mg/l", "21.96 g",
                                                      "20.01 ml",  "8.40 mg/l",  "9.60 g",     "7.50 ml",
                                                      "8.40 mg/l", "6.60 g",     "4.80 ml",    "8.40 mg/l"};
    // 31 x 625 = 19375 is a half again and goes up to 19.38, while 31 x 861 = 26691 goes down to
    // 26.69.
    QTest::newRow("one up, 31") << 31 << QStringList{"5.55 g",    "19.38 mg/l", "7.38 g",     "26.69 mg/l",
                                                     "24.49 g",   "20.68 ml",   "14.94 mg/l", "22.69 g",
                                                     "20.68 ml",  "8.68 mg/l",  "9.92 g",     "7.75 ml",
                                                     "8.68 mg/l", "6.82 g",     "4.96 ml",    "8.68 mg/l"};
    // 400 x 861 = 344400 thousandths, shown 344.40, is the largest figure of the whole sweep
    // below.
    QTest::newRow("highest, 400, no thousands separator")
        << 400
        << QStringList{"71.60 g",     "250.00 mg/l", "95.20 g",   "344.40 mg/l", "316.00 g", "266.80 ml",
                       "192.80 mg/l", "292.80 g",    "266.80 ml", "112.00 mg/l", "128.00 g", "100.00 ml",
                       "112.00 mg/l", "88.00 g",     "64.00 ml",  "112.00 mg/l"};
}

void TestSulphitingAgents::workedValues() {
    QFETCH(int, target);
    QFETCH(QStringList, figures);
    // Checked before the loop, which indexes figures by position in kAgents; a row with a cell too
    // few stops here instead of being read past its end.
    QCOMPARE(figures.size(), qsizetype(std::size(kAgents)));
    for (std::size_t i = 0; i < std::size(kAgents); ++i) {
        const QString figure = shown(kAgents[i], target);
        // Compared by hand so that the message can name function and target; QFAIL returns, so a
        // row reports just its first mismatch.
        if (figure != figures[static_cast<qsizetype>(i)])
            QFAIL(qPrintable(QStringLiteral("%1(%2) shows %3, expected %4")
                                 .arg(QString::fromLatin1(kAgents[i].name))
                                 .arg(target)
                                 .arg(figure, figures[static_cast<qsizetype>(i)])));
    }
}

// All 6,400 figures the screen can show. A double product, or rounding the
// extended product directly at two decimals, gets dozens of these wrong.
void TestSulphitingAgents::everyWholeTargetRoundsLikeExactDecimals() {
    // Mismatches are counted rather than failing at once, so one run tells how widespread an error
    // is; the texts of just the first five are kept.
    int wrong = 0;
    QStringList examples;
    for (int target = 1; target <= 400; ++target) {
        for (const Agent& agent : kAgents) {
            const QString expected =
                exactlyRounded(target, agent.thousandths) + QString::fromLatin1(agent.unit);
            const QString figure = shown(agent, target);
            if (figure != expected) {
                ++wrong;
                if (examples.size() < 5)
                    examples << QStringLiteral("%1(%2)=%3 not %4")
                                    .arg(QString::fromLatin1(agent.name))
                                    .arg(target)
                                    .arg(figure, expected);
            }
        }
    }
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 wrong: %2").arg(wrong).arg(examples.join(", "))));
}

void TestSulphitingAgents::functionsAreUnlimitedProducts() {
    for (const Agent& agent : kAgents) {
        // The limit to 1 through 400 lies in so2::clampTarget, not in these functions, so a target
        // of 0 must give 0 and not the factor.
        QCOMPARE(agent.function(0), Extended(0));
        // Dividing by the factor gives the target back only up to rounding, so the quotients are
        // cast to double, which QCOMPARE compares with a small tolerance.
        const Extended factor = Extended(agent.thousandths) / 1000;
        // Linear and unclamped: a fractional target and one far beyond 400.
        QCOMPARE(double(agent.function(2.5L) / factor), 2.5);
        QCOMPARE(double(agent.function(1e6L) / factor), 1e6);
    }
    QCOMPARE(calcSO2Pellor(2.5L), 2.5L * 0.179L);
    // 2.5 x 0.179 = 0.4475, shown 0.45; exactlyRounded takes whole targets, so this text is
    // written out.
    QCOMPARE(QString::fromStdString(FormatFloat("0.00 g", calcSO2Pellor(2.5L), ".")),
             QStringLiteral("0.45 g"));
}

QTEST_APPLESS_MAIN(TestSulphitingAgents)
#include "tst_sulphiting_agents.moc"
