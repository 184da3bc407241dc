// The language tables as built into the program, the lookup, and the link and
// message strings in both languages.
#include "ConfiguredShop.h"
#include "LanguageTable.h"
#include "Translate.h"
#include "uLang.h"
#include "uTarvikString.h"

#include <QtTest>

// Checks each layer of the text lookup on its own: parsing stored rows, choosing a table code for
// a locale, finding rows in the built-in tables, translating through the active table, and filling
// the global link and message strings. The parsing and table tests query a TLanguageTable
// directly, while the Translate and InitStrings tests first make a table active for the whole
// program. That active table is the state the tests share, so it is dropped after each of them.
// Expected addresses come from ConfiguredShop, so the tests follow the build's own settings.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and again after each data row, so no row sees
    // the table a previous one activated. translateWithoutActiveTable depends on it, because
    // translate has just activated the English table.
    void cleanup() { ClearActiveLanguageTable(); }

    void storedRowsSplitAtTheFirstEquals();
    // Qt Test pairs a slot with its rows by the _data suffix. Renaming one of the two without the
    // other leaves the test without its data.
    void chooseLanguageTable_data();
    void chooseLanguageTable();
    void translate_data();
    void translate();
    void translateWithoutActiveTable();
    void builtInTables_data();
    void builtInTables();
    void everyBaseTextHasARowInBothTables();
    void unknownLanguageHasNoTable();
    void linkAndMessageStrings_data();
    void linkAndMessageStrings();
};

// One text covers the row rules together. The line end may be \r\n or \n and is not part of the
// value, and a value may itself contain '='. Blank lines, lines without '=' and lines with nothing
// before it give no row.
void TestLanguage::storedRowsSplitAtTheFirstEquals() {
    const TLanguageTable table = TLanguageTable::fromStoredText(
        QStringLiteral("a=b\r\nurl=https://x.example/?q=1&r=2\n\nnoequals\n=orphan\nempty=\n"));
    QCOMPARE(table.find(QStringLiteral("a")), std::optional<QString>(QStringLiteral("b")));
    QCOMPARE(table.find(QStringLiteral("url")),
             std::optional<QString>(QStringLiteral("https://x.example/?q=1&r=2")));
    // An empty value is still a row: find returns an optional holding an empty string, not an
    // empty optional.
    QCOMPARE(table.find(QStringLiteral("empty")), std::optional<QString>(QString()));
    QVERIFY(!table.find(QStringLiteral("noequals")));
    // The "=orphan" line must not be stored under an empty key, so looking up the empty text finds
    // nothing.
    QVERIFY(!table.find(QString()));
    // The six lines leave three rows: a, url and empty. The count also catches a rejected line
    // stored under some key not looked up above.
    QCOMPARE(table.size(), 3);
}

void TestLanguage::chooseLanguageTable_data() {
    // Tells "no locale at all" from "a locale whose identifier is empty". Both have an empty
    // locale column, yet the first chooses nothing and the second chooses English.
    QTest::addColumn<bool>("hasLocale");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("table"); // empty: none chosen, the default stays
    QTest::newRow("Polish") << true << "pl_PL"
                            << "pl";
    QTest::newRow("po, as some platforms write it") << true << "po_PL"
                                                    << "pl";
    QTest::newRow("English") << true << "en_GB"
                             << "en";
    QTest::newRow("German: English") << true << "de_DE"
                                     << "en";
    QTest::newRow("the C locale: English") << true << "C"
                                           << "en";
    // The language part is matched by case: "pl_PL" gives pl, but "PL_pl" falls through to en like
    // any other language.
    QTest::newRow("capital PL is not Polish") << true << "PL_pl"
                                              << "en";
    QTest::newRow("empty identifier: English") << true << ""
                                               << "en";
    QTest::newRow("no locale information") << false << ""
                                           << "";
}

void TestLanguage::chooseLanguageTable() {
    QFETCH(bool, hasLocale);
    QFETCH(QString, locale);
    QFETCH(QString, table);
    // The leading :: is needed because this slot has the same name as the free function under test
    // and would hide it.
    const std::optional<QString> chosen =
        ::chooseLanguageTable(hasLocale ? std::optional<QString>(locale) : std::nullopt);
    // An empty optional becomes the empty string here, to match the table column's mark for "none
    // chosen".
    QCOMPARE(chosen.value_or(QString()), table);
}

void TestLanguage::translate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty text") << ""
                                << "";
    QTest::newRow("a row") << "BRIX"
                           << "Brix Scale (°Bx)";
    // A text without an exact row comes back unchanged, so for the near misses of BRIX here and in
    // the next two rows the expected text equals the input.
    QTest::newRow("case matters") << "brix"
                                  << "brix";
    QTest::newRow("no trimming") << "BRIX "
                                 << "BRIX ";
    QTest::newRow("no prefix match") << "BRI"
                                     << "BRI";
    QTest::newRow("key without a row") << "URLKMW"
                                       << "URLKMW";
    // The result is itself a key in the English table, where it leads to "Normalizovany mostomer".
    // A second lookup would therefore return the shorter text, and this row would fail.
    QTest::newRow("translation is not translated again") << "CNM"
                                                         << "Normalizovany mostomer  (°CNM / °NM)";
    QTest::newRow("translation containing '='") << "URLDravion" << QString::fromUtf8(ConfiguredShop::dravion);
}

void TestLanguage::translate() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const TLang lang;
    // Activated anew for each row, since cleanup clears it in between.
    ActivateLanguageTable(*lang.GetLangStr(QStringLiteral("en")));
    QCOMPARE(Translate(text), expected);
}

// With no table active, Translate hands back its argument, even for BRIX, which has a row in the
// English table. The first check makes sure the test really starts from that state.
void TestLanguage::translateWithoutActiveTable() {
    QVERIFY(!HasActiveLanguageTable());
    QCOMPARE(Translate(QStringLiteral("BRIX")), QStringLiteral("BRIX"));
}

// Each row names a table, a base text and the exact value stored for it. The base text is the key,
// so its spelling, spacing and punctuation must stay as they are in the table, even where the
// value words it differently.
void TestLanguage::builtInTables_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en: subscript two") << "en"
                                       << "Dosage of SO2"
                                       << "Dosage of SO₂";
    QTest::newRow("en: shortened prompt") << "en"
                                          << "Put value there"
                                          << "Put value";
    QTest::newRow("en: tagline") << "en"
                                 << "The best winemakers shop in Poland"
                                 << "The best winemakers shop.";
    // The key has two spaces before the bracket. With one space it would be a different key and
    // find no row.
    QTest::newRow("en: doubled spaces kept") << "en"
                                             << "Normalizovany mostomer  (°CNM / °NM)"
                                             << "Normalizovany mostomer";
    QTest::newRow("en: about text") << "en"
                                    << "This program is made for help in basic vinamekers calculation. All "
                                       "calculation are for hobby use. Do not "
                                       "use that program if you do not know  the topic."
                                    << "This freware program is made for help in basic vinamekers "
                                       "calculation. All calculation are for hobby use. "
                                       "Do not use that program if you do not know  the topic.";
    // Key and value differ in one word, "vinemakers" against "winemakers". Correcting the key as
    // well would break the lookup.
    QTest::newRow("en: shop text corrected")
        << "en"
        << "Halvorsk is company that helps vinemakers in making wine. In the bigest range of product You can "
           "find most "
           "know enological company offer.  In our company You can find all You need for winemaking."
        << "Halvorsk is company that helps winemakers in making wine. In the bigest range of product You can "
           "find most "
           "know enological company offer.  In our company You can find all You need for winemaking.";
    QTest::newRow("pl: start") << "pl"
                               << "Click to"
                               << "Kliknij ->";
    QTest::newRow("pl: letters") << "pl"
                                 << "Put value there"
                                 << "uzupełnij";
    QTest::newRow("pl: CNM item") << "pl"
                                  << "CNM"
                                  << "(Czeski) Normalizowany Moszczomierz (°CNM / °NM)";
    // The value equals the key, so Translate would give the same result without a row. Asking the
    // table directly shows that the row exists.
    QTest::newRow("pl: kept in English") << "pl"
                                         << "Result *"
                                         << "Result *";
    QTest::newRow("pl: footnote") << "pl"
                                  << "* - values are calculated for grapes must at 20°C"
                                  << "* - obliczenia dla moszczu gronowego w temp. 20°C";
    QTest::newRow("pl: about title") << "pl"
                                     << "Tarvik - about"
                                     << "o Tarvik";
    QTest::newRow("pl: host name, a build setting")
        << "pl"
        << "LinkStrona" << QString::fromUtf8(ConfiguredShop::host);
}

void TestLanguage::builtInTables() {
    QFETCH(QString, code);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    const std::optional<TLanguageTable> table = TLang().GetLangStr(code);
    // A failed check leaves the function, so the table is not read below when the code has none.
    QVERIFY(table);
    // Compared as optionals, so a missing row fails instead of passing as an untranslated text.
    QCOMPARE(table->find(base), std::optional<QString>(expected));
}

// Both tables must have the same set of keys. A text added to the program's tables needs a row in
// each and an entry in this list, or the count at the end fails.
void TestLanguage::everyBaseTextHasARowInBothTables() {
    const QStringList baseTexts = {"Click to",
                                   "Tarvik - winemakers calculation tool",
                                   "The best winemakers shop in Poland",
                                   "Halvorsk",
                                   "actAbout",
                                   "Dosage of SO2",
                                   "Put value there",
                                   "mg/l",
                                   "to get free SO2",
                                   "Agent",
                                   "dosage per 100l",
                                   "volume dosage per 100l",
                                   "add",
                                   "potassium",
                                   "ammonium",
                                   "PELLOR Potassium Metabisulfite",
                                   "FIZZANE",
                                   "KREMAX M 15%",
                                   "KREMAX A 15%",
                                   "DRAVION 40%",
                                   "LUMEDRA C 63%",
                                   "Sugar and alcohol",
                                   "BRIX",
                                   "CNM",
                                   "OE",
                                   "KMW",
                                   "BLG",
                                   "Scale",
                                   "Result *",
                                   "Brix Scale",
                                   "Normalizovany mostomer  (°CNM / °NM)",
                                   "Klosterneuburger Mostwaage",
                                   "Oechsle",
                                   "Balling",
                                   "Potential Alcohol",
                                   "* - values are calculated for grapes must at 20°C",
                                   "LinkStrona",
                                   "Tarvik - about",
                                   "URLPellor",
                                   "URLDravion",
                                   "MailHello",
                                   "MailBody",
                                   "MailBye",
                                   "MailRecipient",
                                   "MailSubject",
                                   "URLRefr",
                                   "URLSO2",
                                   "URLBrix",
                                   "URLCNM",
                                   "URLAlk",
                                   "Back",
                                   "Clear",
                                   "Up 1",
                                   "Down 1",
                                   "Shop's page",
                                   "Send mail",
                                   "Call the shop",
                                   "About",
                                   "none"};
    // These keys must stay without a row, so that looking them up gives the key itself.
    // linkAndMessageStrings relies on this for the seven URL keys.
    const QStringList withoutRow = {"TabItem1",    "Button3", "URLFizzane", "URLKremaxM", "URLKremaxA",
                                    "URLLumedraC", "URLKMW",  "URLOe",      "URLBlg"};
    for (const char* code : {"en", "pl"}) {
        const TLanguageTable table = *TLang().GetLangStr(QString::fromLatin1(code));
        // Only the presence of a row is checked, so one with an empty value passes too.
        for (const QString& base : baseTexts)
            QVERIFY2(table.find(base), qPrintable(QStringLiteral("%1 has no row for '%2'").arg(code, base)));
        for (const QString& base : withoutRow)
            QVERIFY2(!table.find(base), qPrintable(QStringLiteral("%1 has a row for '%2'").arg(code, base)));
        // The list holds 59 texts, so each table must have 61 rows. This catches extra rows, which
        // the loops above can't see, and a text listed twice here would make the expected count
        // too high.
        QCOMPARE(table.size(), qsizetype(baseTexts.size() + 2)); // + the two long about texts
    }
}

// GetLangStr does no falling back of its own: "de" has no table, although chooseLanguageTable
// sends a German locale to "en". The default is "pl", so a missing locale and a foreign one end in
// different languages.
void TestLanguage::unknownLanguageHasNoTable() {
    QVERIFY(!TLang().GetLangStr(QStringLiteral("de")));
    QVERIFY(!TLang().GetLangStr(QString()));
    QCOMPARE(TLang::defaultLanguage(), QStringLiteral("pl"));
}

// Only the strings that differ between the languages are columns. The subject, recipient and
// addresses are the same in both and are compared in the test itself.
void TestLanguage::linkAndMessageStrings_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("hello");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("bye");
    QTest::newRow("en") << "en"
                        << "Hello,"
                        << "I'm using Tarvik."
                        << "thanks";
    QTest::newRow("pl") << "pl"
                        << "Cześć,"
                        << "Używam programu Tarvik."
                        << "dzięki";
}

void TestLanguage::linkAndMessageStrings() {
    QFETCH(QString, code);
    QFETCH(QString, hello);
    QFETCH(QString, body);
    QFETCH(QString, bye);
    ActivateLanguageTable(*TLang().GetLangStr(code));
    // The table must be active before InitStrings runs, because the strings take their language
    // from the table active at that call. Activating another table later calls for InitStrings
    // again, as each row does here.
    InitStrings();
    QCOMPARE(MailHello, hello);
    QCOMPARE(MailBody, body);
    QCOMPARE(MailBye, bye);
    QCOMPARE(MailSubject, QStringLiteral("Tarvik"));
    QCOMPARE(MailRecipient, QString::fromUtf8(ConfiguredShop::mail));
    // Keys without a row keep the key; keys with one hold the configured address.
    QCOMPARE(URLFizzane, QStringLiteral("URLFizzane"));
    QCOMPARE(URLKremaxM, QStringLiteral("URLKremaxM"));
    QCOMPARE(URLKremaxA, QStringLiteral("URLKremaxA"));
    QCOMPARE(URLLumedraC, QStringLiteral("URLLumedraC"));
    QCOMPARE(URLKMW, QStringLiteral("URLKMW"));
    QCOMPARE(URLOe, QStringLiteral("URLOe"));
    QCOMPARE(URLBlg, QStringLiteral("URLBlg"));
    QCOMPARE(URLPellor, QString::fromUtf8(ConfiguredShop::pellor));
    QCOMPARE(URLDravion, QString::fromUtf8(ConfiguredShop::dravion));
    QCOMPARE(URLRefr, QString::fromUtf8(ConfiguredShop::refractometers));
    QCOMPARE(URLSO2, QString::fromUtf8(ConfiguredShop::so2));
    QCOMPARE(URLBrix, QString::fromUtf8(ConfiguredShop::brix));
    QCOMPARE(URLCNM, QString::fromUtf8(ConfiguredShop::cnm));
    QCOMPARE(URLAlk, QString::fromUtf8(ConfiguredShop::alcohol));
}

// Text lookup needs no window, so this main creates a QCoreApplication and the test runs without a
// display. The moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
