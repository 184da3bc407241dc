// The window in Polish and in English: the language chosen from the locale,
// every translatable text of every screen, and what is never translated.
#include "WindowFixture.h"

#include "ConfiguredShop.h"
#include "Translate.h"
#include "uTarvikString.h"

namespace {
// Control, English, Polish. "prompt" reads the input prompt, "item N" a scale.
struct Row {
    // Plain ASCII, since everyText reads it with fromLatin1. The words are separated by single
    // spaces, because shown splits on each space and counts the parts.
    const char* control;
    // UTF-8, as is the Polish column: texts such as "SO₂" hold characters outside Latin-1, so both
    // must be read with fromUtf8.
    const char* english;
    const char* polish;
};

// Whole strings, compared exactly, so spelling, punctuation and double spaces count: a text
// changed in the language tables must be changed here to the same characters. Rows with equal
// columns check that switching the language leaves that text alone.
const Row kTexts[] = {
    {"lblTitle1", "Click to", "Kliknij ->"},
    {"Label17", "Tarvik - winemakers calculation tool", "Tarvik - kalkulator winiarski"},
    {"lblTitle2", "Tarvik - winemakers calculation tool", "Tarvik - kalkulator winiarski"},
    {"Label16", "The best winemakers shop.", "Najlepszy sklep dla winiarzy."},
    {"Label18", "Halvorsk", "Halvorsk"},
    {"SpeedButton12", "actAbout", "actAbout"},
    {"TabItem31", "Dosage of SO₂", "Dawkowanie SO₂"},
    {"Edit1 prompt", "Put value", "uzupełnij"},
    {"Label2", "mg/l", "mg/l"},
    {"Label15", "to get free SO₂", "wolne SO₂"},
    {"Name", "Agent", "Preparat"},
    {"dosage", "dosage per 100l", "dawka na 100l"},
    {"Label6", "volume dosage per 100l", "dawka roztworu na 100l"},
    {"Label7", "add", "dodaje"},
    {"Label28", "potassium", "potasu"},
    {"Label29", "potassium", "potasu"},
    {"Label30", "potassium", "potasu"},
    {"Label31", "ammonium", "amoniaku"},
    {"Label32", "ammonium", "amoniaku"},
    {"Label33", "ammonium", "amoniaku"},
    {"Label8", "PELLOR Potassium Metabisulfite", "PELLOR Pirosiarczyn Potasu"},
    {"Label9", "FIZZANE", "FIZZANE"},
    {"Label10", "KREMAX M 15%", "KREMAX M 15%"},
    {"Label11", "KREMAX A 15%", "KREMAX A 15%"},
    {"Label12", "DRAVION 40%", "DRAVION 40%"},
    {"Label13", "LUMEDRA C 63%", "LUMEDRA C 63%"},
    {"TabItem32", "Sugar and alcohol", "Cukier i alkohol"},
    {"edtSugar prompt", "Put value", "uzupełnij"},
    {"ComboBox1 item 0", "Brix Scale (°Bx)", "Skala Brix (°Bx)"},
    {"ComboBox1 item 1", "Normalizovany mostomer  (°CNM / °NM)",
     "(Czeski) Normalizowany Moszczomierz (°CNM / °NM)"},
    {"ComboBox1 item 2", "Oechsle (°Oe)", "Moszczomierz Oechslego (°Oe)"},
    {"ComboBox1 item 3", "Klosterneuburger Mostwaage (°KMW)", "Moszczomierz Klostenburski (°KMW)"},
    {"ComboBox1 item 4", "Balling (°Blg)", "Moszczomierz Balinga (°Blg)"},
    {"Label19", "Scale", "Skala"},
    {"Label21", "Result *", "Result *"},
    {"Label34", "Brix Scale", "Skala Brix"},
    {"Label14", "Normalizovany mostomer", "Normalizowany Moszczomierz"},
    {"Label22", "Klosterneuburger Mostwaage", "Klosterneuburger Mostwaage"},
    {"Label23", "Oechsle", "Moszczomierz Oechslego"},
    {"Label24", "Balling", "Moszczomierz Balinga"},
    {"Label25", "Potential Alcohol", "Potencjalny Alkohol"},
    {"Label1", "* - values are calculated for grapes must at 20°C",
     "* - obliczenia dla moszczu gronowego w temp. 20°C"},
    {"Label20", "Tarvik - about", "o Tarvik"},
    {"Label5",
     "This freware program is made for help in basic vinamekers calculation. All calculation are for hobby "
     "use. Do "
     "not use that program if you do not know  the topic.",
     "Darmowy program wykonujący podstawowe obliczenia winiarskie dla hobbystów. Używanie programu wymaga "
     "podstawowej znajomości tematu. Używasz programu na własną odpowiedzialność."},
    {"Label4",
     "Halvorsk is company that helps winemakers in making wine. In the bigest range of product You can find "
     "most "
     "know enological company offer.  In our company You can find all You need for winemaking.",
     "Halvorsk to specjalistyczny sklep dla winiarzy. W bogatej ofercie znjadziesz produkty najlepszych firm "
     "enologicznych. Nasza firma oferuje wszystko co jest potrzebne do produkcji wina."},
    // No row in either table: shown as its base text.
    {"TabItem1", "TabItem1", "TabItem1"},
    {"Button3", "Button3", "Button3"},
    {"Button4", "Button3", "Button3"},
    // Not translatable at all.
    {"Text21", "Start", "Start"},
    {"Text2", "------", "------"},
    {"Text5", "-------", "-------"},
};

// Turns the first column of a row into the text now on screen. The number of words picks the
// reader: "Edit1 prompt" gives two parts and reads a line edit's placeholder, "ComboBox1 item 3"
// gives three and reads entry 3 of the list, and a bare name such as "Label2" falls through to the
// fixture's text lookup.
QString shown(const WindowFixture& f, const QString& control) {
    const QStringList parts = control.split(u' ');
    if (parts.size() == 2 && parts[1] == u"prompt")
        return f.find<QLineEdit>(qPrintable(parts[0]))->placeholderText();
    // Entries count from 0. toInt gives 0 for a word that is no number, so a mistyped index would
    // quietly read the first entry.
    if (parts.size() == 3 && parts[1] == u"item")
        return f.find<QComboBox>(qPrintable(parts[0]))->itemText(parts[2].toInt());
    return f.text(qPrintable(control));
}
} // namespace

// Qt Test runs the private slots in the order declared and calls the slot with the suffix _data
// first, to fill the rows its partner fetches. Each row builds its own WindowFixture, so a
// language switched in one row does not rest on the window of another.
class TestWindowLanguages : public QObject {
    Q_OBJECT
private slots:
    void everyText_data();
    void everyText();
    void localeChoosesTheLanguage_data();
    void localeChoosesTheLanguage();
    void linkAndMessageStringsFollowTheLanguage_data();
    void linkAndMessageStringsFollowTheLanguage();
    void textsAreTranslatedOnceFromTheirBaseText();
};

void TestWindowLanguages::everyText_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("pl_PL") << "pl_PL";
    QTest::newRow("en_US") << "en_US";
}

// Goes through the whole table in one window per locale. QCOMPARE returns from the function on a
// mismatch, so the rows after the first wrong text are not checked in that run.
void TestWindowLanguages::everyText() {
    QFETCH(QString, locale);
    WindowFixture f(locale);
    // Enough for the two locales of everyText_data. It is not the program's own rule: "po" also
    // gives Polish, as localeChoosesTheLanguage shows, and would be taken for English here if it
    // were added as a row.
    const bool polish = locale.startsWith(u"pl");
    for (const Row& row : kTexts) {
        const QString expected = QString::fromUtf8(polish ? row.polish : row.english);
        QCOMPARE(shown(f, QString::fromLatin1(row.control)), expected);
    }
    // The shop's host name is a build setting, the same in both languages.
    QCOMPARE(f.text("Label26"), QString::fromUtf8(ConfiguredShop::host));
    QCOMPARE(f.text("Label3"), QString::fromUtf8(ConfiguredShop::host));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Tarvik"));
}

// The rows pin the rule down from both sides: codes beginning with "pl" or "po" give Polish, other
// codes give English, and a platform that tells nothing gives the stored default, which is Polish.
void TestWindowLanguages::localeChoosesTheLanguage_data() {
    QTest::addColumn<QString>("locale"); // "none": the platform tells nothing
    QTest::addColumn<QString>("firstTab");
    QTest::newRow("pl_PL") << "pl_PL"
                           << "Dawkowanie SO₂";
    QTest::newRow("po") << "po"
                        << "Dawkowanie SO₂";
    // The region after the code plays no part, even one that is no real country.
    QTest::newRow("po_XX") << "po_XX"
                           << "Dawkowanie SO₂";
    // The comparison is case-sensitive, so capitals count as another language and get English.
    QTest::newRow("PL in capitals") << "PL"
                                    << "Dosage of SO₂";
    QTest::newRow("en_US") << "en_US"
                           << "Dosage of SO₂";
    QTest::newRow("de_DE") << "de_DE"
                           << "Dosage of SO₂";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "Dosage of SO₂";
    QTest::newRow("C") << "C"
                       << "Dosage of SO₂";
    // Shorter than a two-letter code: it must neither match half of "pl" nor fail, but end in
    // English.
    QTest::newRow("one character") << "p"
                                   << "Dosage of SO₂";
    QTest::newRow("empty code") << ""
                                << "Dosage of SO₂";
    QTest::newRow("no locale information: the stored default") << "none"
                                                               << "Dawkowanie SO₂";
}

void TestWindowLanguages::localeChoosesTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, firstTab);
    // The word "none" stands for an absent value, as a QString column cannot hold one. Any other
    // string is passed on as a locale that is present, which is a different case from having no
    // locale at all.
    WindowFixture f(locale == u"none" ? std::nullopt : std::optional<QString>(locale));
    // One tab title stands for the language chosen; everyText checks the remaining texts.
    QCOMPARE(f.text("TabItem31"), firstTab);
}

void TestWindowLanguages::linkAndMessageStringsFollowTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("hello");
    QTest::newRow("pl_PL") << "pl_PL"
                           << "Cześć,";
    QTest::newRow("en_US") << "en_US"
                           << "Hello,";
}

void TestWindowLanguages::linkAndMessageStringsFollowTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, hello);
    // Must come before the comparisons although f is not used again: the strings below are not
    // read through the window, yet their expected values depend on the locale given here.
    WindowFixture f(locale);
    QCOMPARE(MailHello, hello);
    // Expected to be its own name in both languages, unlike the address and the recipient below,
    // which come from the build's shop settings.
    QCOMPARE(URLFizzane, QStringLiteral("URLFizzane"));
    QCOMPARE(URLPellor, QString::fromUtf8(ConfiguredShop::pellor));
    QCOMPARE(MailRecipient, QString::fromUtf8(ConfiguredShop::mail));
}

// "CNM" becomes "Normalizovany mostomer  (°CNM / °NM)", itself the base text
// of the CNM row label: the list still shows the first translation.
void TestWindowLanguages::textsAreTranslatedOnceFromTheirBaseText() {
    WindowFixture f(QStringLiteral("en_US"));
    // Looking the shown text up a second time would find the label's row and give "Normalizovany
    // mostomer", without the units in brackets.
    QCOMPARE(f.window->ComboBox1->itemText(1), QStringLiteral("Normalizovany mostomer  (°CNM / °NM)"));
    QCOMPARE(f.text("Label14"), QStringLiteral("Normalizovany mostomer"));
    // Activating the table again changes nothing.
    const std::optional<TLanguageTable> english = f.window->Lang1->GetLangStr(QStringLiteral("en"));
    // Dereferencing needs the optional to hold a table, so "en" must be a language that Lang1
    // knows; the same goes for "pl" below.
    f.window->LoadLangFromStrings(&*english);
    QCOMPARE(f.window->ComboBox1->itemText(1), QStringLiteral("Normalizovany mostomer  (°CNM / °NM)"));
    QCOMPARE(f.text("Label14"), QStringLiteral("Normalizovany mostomer"));
    // No table: everything stays.
    f.window->LoadLangFromStrings(nullptr);
    QCOMPARE(f.text("TabItem31"), QStringLiteral("Dosage of SO₂"));
    // Polish replaces English everywhere, from the base texts.
    const std::optional<TLanguageTable> polish = f.window->Lang1->GetLangStr(QStringLiteral("pl"));
    // The window shows English at this point, so the Polish texts have to be found by the
    // remembered base texts and not by what the controls display.
    f.window->LoadLangFromStrings(&*polish);
    QCOMPARE(f.text("Label14"), QStringLiteral("Normalizowany Moszczomierz"));
    // The entry and the label differ in Polish too, so a double translation would show here as the
    // shorter label text.
    QCOMPARE(f.window->ComboBox1->itemText(1),
             QStringLiteral("(Czeski) Normalizowany Moszczomierz (°CNM / °NM)"));
}

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWindowLanguages)
#include "tst_window_languages.moc"
