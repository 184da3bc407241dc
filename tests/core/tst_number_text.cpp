// Reading and showing numbers: the parser's grammar and error, the display
// rounding (18 digits first, then halves away from zero), and the general
// format, with '.' and ',' as the decimal separator.
#include "NumberText.h"

#include <QtTest>

#include <limits>

#include <clocale>

Q_DECLARE_METATYPE(Extended)

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    void display_data();
    void display();
    void general_data();
    void general();
    void parse_data();
    void parse();
    void parseErrors_data();
    void parseErrors();
    void quotedText_data();
    void quotedText();
    void longTextIsQuotedShort();
    void independentOfTheGlobalCLocale();
};

void TestNumberText::display_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two decimals") << "0.00 g" << 5.37L << "."
                                  << "5.37 g";
    QTest::newRow("comma separator") << "0.00 g" << 5.37L << ","
                                     << "5,37 g";
    QTest::newRow("half up at two decimals") << "0.00" << 0.125L << "."
                                             << "0.13";
    QTest::newRow("negative half away from zero") << "0.00" << -0.125L << "."
                                                  << "-0.13";
    QTest::newRow("half up at whole degrees") << "0 °Oe" << 82.5L << "."
                                              << "83 °Oe";
    QTest::newRow("below half at whole degrees") << "0 °Oe" << 82.4999L << "."
                                                 << "82 °Oe";
    // 25 x 0.179 is 4.47499999999999999991 in extended precision: 18 digits
    // make it 4.475, which then rounds up.
    QTest::newRow("18-digit step, 25 x 0.179") << "0.00 g" << 25.0L * 0.179L << "."
                                               << "4.48 g";
    QTest::newRow("19th digit does not count") << "0.00" << 4.4749999999999999L << "."
                                               << "4.47";
    QTest::newRow("5 x 0.179") << "0.00 g" << 5.0L * 0.179L << ","
                               << "0,90 g";
    QTest::newRow("whole number padded") << "0.00 %" << 11.0L << "."
                                         << "11.00 %";
    QTest::newRow("zero") << "0.00 ml" << 0.0L << "."
                          << "0.00 ml";
    QTest::newRow("negative rounding to zero shows no sign") << "0.00" << -0.001L << "."
                                                             << "0.00";
    QTest::newRow("carry into a new digit") << "0.00" << 99.995L << "."
                                            << "100.00";
    QTest::newRow("no thousands separator") << "0.00 g" << 1234567.891L << ","
                                            << "1234567,89 g";
    QTest::newRow("large value past 18 digits") << "0" << 1e20L << "."
                                                << "100000000000000000000";
    QTest::newRow("tiny value") << "0.00" << 1e-30L << "."
                                << "0.00";
    QTest::newRow("degree sign and letters are literal") << "0.00 °CNM" << 18.7776L << "."
                                                         << "18.78 °CNM";
    QTest::newRow("multi-character separator") << "0.0" << 2.25L << "٫"
                                               << "2٫3";
}

void TestNumberText::display() {
    QFETCH(QString, pattern);
    QFETCH(Extended, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FormatFloat(pattern.toStdString(), value, separator.toStdString())),
             expected);
}

void TestNumberText::general_data() {
    QTest::addColumn<Extended>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 31.0L << "."
                           << "31";
    QTest::newRow("bound") << 400.0L << ","
                           << "400";
    QTest::newRow("zero") << 0.0L << "."
                          << "0";
    QTest::newRow("negative whole") << -9.0L << "."
                                    << "-9";
    QTest::newRow("fraction, comma") << 2.5L << ","
                                     << "2,5";
    QTest::newRow("fraction below one") << 0.0001L << "."
                                        << "0.0001";
    QTest::newRow("15 significant digits") << 1.0L / 3 << "."
                                           << "0.333333333333333";
    QTest::newRow("huge") << 1.5e20L << "."
                          << "1.5E+20";
}

void TestNumberText::general() {
    QFETCH(Extended, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(FloatToStr(value, separator.toStdString())), expected);
}

void TestNumberText::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Extended>("expected");
    QTest::newRow("digits") << "30"
                            << "." << 30.0L;
    QTest::newRow("point") << "21.3"
                           << "." << 21.3L;
    QTest::newRow("comma") << "21,3"
                           << "," << 21.3L;
    QTest::newRow("nearest extended, not double") << "4.475"
                                                  << "." << 4.475L;
    QTest::newRow("lone separator") << "."
                                    << "." << 0.0L;
    QTest::newRow("lone comma") << ","
                                << "," << 0.0L;
    QTest::newRow("trailing separator") << "12."
                                        << "." << 12.0L;
    QTest::newRow("leading separator") << ",5"
                                       << "," << 0.5L;
    QTest::newRow("blanks around") << "  12,5  "
                                   << "," << 12.5L;
    QTest::newRow("plus sign") << "+7"
                               << "." << 7.0L;
    QTest::newRow("minus sign") << "-7.5"
                                << "." << -7.5L;
    QTest::newRow("exponent") << "1.5e2"
                              << "." << 150.0L;
    QTest::newRow("exponent, capital, signed") << "25E-1"
                                               << "." << 2.5L;
    QTest::newRow("separator then exponent") << "2,e1"
                                             << "," << 20.0L;
    // Beyond the extended range: larger than any bound, or zero.
    constexpr Extended largest = std::numeric_limits<Extended>::max();
    QTest::newRow("5000 digits") << QStringLiteral("1%1").arg(QString(4999, u'0')) << "." << largest;
    QTest::newRow("32767 nines") << QString(32767, u'9') << "." << largest;
    QTest::newRow("5000 digits, negative")
        << QStringLiteral("-1%1").arg(QString(4999, u'0')) << "." << -largest;
    QTest::newRow("exponent beyond the range") << "1e99999"
                                               << "." << largest;
    QTest::newRow("exponent beyond any integer") << "1e99999999999999999999999"
                                                 << "." << largest;
    QTest::newRow("small mantissa, large exponent") << "0,0001e5000"
                                                    << "," << largest;
    QTest::newRow("5000 decimals before a one")
        << QStringLiteral("0,%1").arg(QString(5000, u'0')) + u'1' << "," << 0.0L;
    QTest::newRow("negative exponent beyond the range") << "-1e-99999"
                                                        << "." << -0.0L;
    QTest::newRow("large mantissa, small exponent")
        << QStringLiteral("1%1e-9999").arg(QString(4000, u'0')) << "." << 0.0L;
}

void TestNumberText::parse() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(Extended, expected);
    QCOMPARE(StrToFloat(text.toStdString(), separator.toStdString()), expected);
}

void TestNumberText::parseErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::newRow("empty") << ""
                           << ".";
    QTest::newRow("blanks only") << "   "
                                 << ".";
    QTest::newRow("wrong separator, comma under point") << "12,5"
                                                        << ".";
    QTest::newRow("wrong separator, point under comma") << "12.5"
                                                        << ",";
    QTest::newRow("two separators") << "1.2.3"
                                    << ".";
    QTest::newRow("thousands separator") << "1,234.5"
                                         << ".";
    QTest::newRow("sign alone") << "-"
                                << ".";
    QTest::newRow("exponent without digits") << "1e"
                                             << ".";
    QTest::newRow("exponent alone") << "e5"
                                    << ".";
    QTest::newRow("blank inside") << "1 2"
                                  << ".";
    QTest::newRow("letters") << "abc"
                             << ".";
}

void TestNumberText::parseErrors() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    try {
        StrToFloat(text.toStdString(), separator.toStdString());
        QFAIL("no conversion error");
    } catch (const EConvertError& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

void TestNumberText::quotedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("short") << "12,5"
                           << "12,5";
    QTest::newRow("just fits") << QString(24, u'7') << QString(24, u'7');
    QTest::newRow("one too many") << QString(25, u'7') << QString(24, u'7') + u'…';
    QTest::newRow("a long paste") << QString(100000, u'1') << QString(24, u'1') + u'…';
    QTest::newRow("letters of two bytes count once") << QString(24, u'ł') + u'x' << QString(24, u'ł') + u'…';
    QTest::newRow("four-byte letters are not split")
        << QString(13, u'x') + QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀😀")
        << QString(13, u'x') + QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀") + u'…';
}

void TestNumberText::quotedText() {
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(QString::fromStdString(QuotedText(text.toStdString())), quoted);
}

// A long text that is not a number is named in the error by its beginning.
void TestNumberText::longTextIsQuotedShort() {
    const std::string text = std::string(5000, '1') + "x";
    try {
        StrToFloat(text, ".");
        QFAIL("no conversion error");
    } catch (const EConvertError& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'%1…' is not a valid floating point value").arg(QString(24, u'1')));
    }
}

// Qt sets the C library's locale from the environment at start; a locale with
// a decimal comma must not change how the program reads or writes numbers.
void TestNumberText::independentOfTheGlobalCLocale() {
    const char* locales[] = {"pl_PL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    const char* installed = nullptr;
    for (const char* locale : locales) {
        if (std::setlocale(LC_ALL, locale) && *std::localeconv()->decimal_point == ',') {
            installed = locale;
            break;
        }
    }
    if (!installed)
        QSKIP("no locale with a decimal comma is installed");
    QCOMPARE(StrToFloat("4.475", "."), 4.475L);
    QCOMPARE(QString::fromStdString(FormatFloat("0.00", 4.475L, ".")), QStringLiteral("4.48"));
    QCOMPARE(QString::fromStdString(FloatToStr(2.5L, ".")), QStringLiteral("2.5"));
    std::setlocale(LC_ALL, "C");
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
