// The must-weight converter: every derivation path against worked values, and
// the places where the paths differ on purpose.
#include "NumberText.h"
#include "uTarvikUnit.h"

#include <QtTest>

Q_DECLARE_METATYPE(Extended)

namespace {
QString six(Extended value) {
    return QString::fromStdString(FormatFloat("0.000000", value, "."));
}
QString nine(Extended value) {
    return QString::fromStdString(FormatFloat("0.000000000", value, "."));
}

enum class Operation { Create, Brix, Oe, CNM, KMW, Gr };

// Create leaves the object as constructed and ignores the argument, so its table row can pass any
// number.
void run(TSugarCalc& calc, Operation operation, Extended argument) {
    switch (operation) {
    case Operation::Create:
        break;
    case Operation::Brix:
        calc.CalcFromBrix(argument);
        break;
    case Operation::Oe:
        calc.CalcFromOe(argument);
        break;
    case Operation::CNM:
        calc.CalcFromCNM(argument);
        break;
    case Operation::KMW:
        calc.CalcFromKMW(argument);
        break;
    case Operation::Gr:
        calc.CalcFromGr(argument);
        break;
    }
}

// Exact comparison of all six figures, with no tolerance: two objects that merely display alike
// can still count as different.
bool sameState(const TSugarCalc& a, const TSugarCalc& b) {
    return a.Brix() == b.Brix() && a.Oe() == b.Oe() && a.CNM() == b.CNM() && a.KMW() == b.KMW() &&
           a.Alc() == b.Alc() && a.Gr() == b.Gr();
}
} // namespace

// Has to stand at global scope, outside the unnamed namespace, and after the enum it names.
Q_DECLARE_METATYPE(Operation)

class TestSugarCalc : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the two slots by name: the _data slot fills the table, then workedValues runs
    // once per row.
    void workedValues_data();
    void workedValues();
    void kmwGivesBrixDirectly();
    void oechsleRoundsHalfToEvenOnlyWhereDerived();
    void cnmKeepsItsReading();
    void brix20RestoresAFreshObject();
};

void TestSugarCalc::workedValues_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Extended>("argument");
    QTest::addColumn<QStringList>("fields"); // Brix, Oe, CNM, KMW, Alc (6 decimals), Gr (9)

    QTest::newRow("fresh object (20 Brix)")
        << Operation::Create << 0.0L
        << QStringList{"20.000000", "83.000000", "18.777633", "16.996763", "11.157239", "1.082970439"};
    // The gravity 1.040049569 gives 40.049569 degrees, rounded to Oe 40; CNM follows from the
    // rounded figure, (40 - 10.8) / 3.845 = 7.594278.
    QTest::newRow("Brix 10") << Operation::Brix << 10.0L
                             << QStringList{"10.000000", "40.000000", "7.594278",
                                            "8.542859",  "4.512346",  "1.040049569"};
    QTest::newRow("Brix 35") << Operation::Brix << 35.0L
                             << QStringList{"35.000000", "153.000000", "36.983095",
                                            "29.521254", "21.974507",  "1.153493715"};
    QTest::newRow("Oe 80") << Operation::Oe << 80.0L << QStringList{"19.330495", "80.000000", "17.997399",
                                                                    "16.433333", "10.693642", "1.080000000"};
    // The Oe passed in is kept unrounded and CNM follows from it: (82.5 - 10.8) / 3.845 =
    // 18.647594.
    QTest::newRow("Oe 82.5 stays fractional")
        << Operation::Oe << 82.5L
        << QStringList{"19.894224", "82.500000", "18.647594", "16.907737", "11.079973", "1.082500000"};
    QTest::newRow("CNM 20") << Operation::CNM << 20.0L
                            << QStringList{"21.126376", "88.000000", "20.000000",
                                           "17.943750", "11.883541", "1.088000000"};
    QTest::newRow("KMW 17") << Operation::KMW << 17.0L
                            << QStringList{"20.000000", "83.000000", "18.777633",
                                           "17.000000", "11.157239", "1.082987552"};
    QTest::newRow("Gr 1.0625") << Operation::Gr << 1.0625L
                               << QStringList{"15.319052", "62.000000", "13.315995",
                                              "13.050000", "7.912059",  "1.062500000"};
}

// A new calculator per row keeps figures from an earlier row out. The six indexes must match the
// order in which the rows list their texts.
void TestSugarCalc::workedValues() {
    QFETCH(Operation, operation);
    QFETCH(Extended, argument);
    QFETCH(QStringList, fields);
    TSugarCalc calc;
    run(calc, operation, argument);
    QCOMPARE(six(calc.Brix()), fields[0]);
    QCOMPARE(six(calc.Oe()), fields[1]);
    QCOMPARE(six(calc.CNM()), fields[2]);
    QCOMPARE(six(calc.KMW()), fields[3]);
    QCOMPARE(six(calc.Alc()), fields[4]);
    QCOMPARE(nine(calc.Gr()), fields[5]);
}

void TestSugarCalc::kmwGivesBrixDirectly() {
    TSugarCalc fromKmw;
    fromKmw.CalcFromKMW(17);
    QCOMPARE(fromKmw.Brix(), 17.0L / 0.85L);
    QCOMPARE(fromKmw.Brix(), 20.0L);
    const TSugarCalc fromBrix;
    // Equal Brix does not mean equal gravity: the path from KMW reaches its own value.
    QVERIFY(fromKmw.Gr() != fromBrix.Gr()); // 1.082987552 against 1.082970439
}

void TestSugarCalc::oechsleRoundsHalfToEvenOnlyWhereDerived() {
    TSugarCalc calc;
    calc.CalcFromGr(1.0625L); // (1.0625 - 1) x 1000 = 62.5 exactly
    // A tie goes to the even neighbour, 62; rounding halves up would give 63.
    QCOMPARE(calc.Oe(), 62.0L);
    calc.CalcFromOe(82.5L);
    QCOMPARE(calc.Oe(), 82.5L);
    // The division and the product back may land just beside 83.5, so the expected degree is
    // computed with the same formula instead of being written as 83 or 84.
    calc.CalcFromCNM((83.5L - 10.8L) / 3.845L); // near 83.5: rounds to a whole degree
    QCOMPARE(calc.Oe(), std::nearbyintl(3.845L * calc.CNM() + 10.8L));
    QCOMPARE(calc.Oe() - std::floor(calc.Oe()), 0.0L);
}

void TestSugarCalc::cnmKeepsItsReading() {
    TSugarCalc calc;
    calc.CalcFromCNM(20);
    // Oe becomes 3.845 x 20 + 10.8 = 87.7, rounded to 88; deriving CNM back from 88 would give
    // about 20.08, so the reading has to be stored as entered.
    QCOMPARE(calc.CNM(), 20.0L);
    QCOMPARE(calc.Alc(), 20.0L / 1.683L);
    QCOMPARE(calc.Oe(), 88.0L);
    // Gravity follows the rounded 88, giving 1.088 rather than 1.0877.
    QCOMPARE(calc.Gr(), 88.0L / 1000 + 1);
}

void TestSugarCalc::brix20RestoresAFreshObject() {
    const TSugarCalc fresh;
    TSugarCalc calc;
    for (Operation operation : {Operation::Oe, Operation::CNM, Operation::KMW, Operation::Gr}) {
        run(calc, operation, operation == Operation::Gr ? 1.1L : 33.3L);
        // Proves that the operation changed something; otherwise the equality after
        // CalcFromBrix(20) would show nothing.
        QVERIFY(!sameState(calc, fresh));
        calc.CalcFromBrix(20);
        QVERIFY(sameState(calc, fresh));
    }
}

QTEST_APPLESS_MAIN(TestSugarCalc)
#include "tst_sugar_calc.moc"
