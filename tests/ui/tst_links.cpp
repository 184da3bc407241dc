// Every link button of the program, clicked for real in both languages: what
// reaches the desktop's URL opener, byte for byte, or that nothing does.
#include "WindowFixture.h"

#include "AddressEscaping.h"
#include "ConfiguredShop.h"
#include "widgets/TSvgImage.h"

namespace {
// Names the screen a row needs open before its button can be clicked. linkButtons reaches
// AboutPage through SpeedButton12 and the two calculator tabs through openCalculator, whose
// argument is true only for MustWeightTab.
enum Page { So2Tab, MustWeightTab, AboutPage };

// Expected addresses go through EscapeWebAddress itself, so the rows hold for whatever addresses
// the build configures. The escaping's own output is compared with a written-out literal in
// placeholderAddressesAreEscaped.
QByteArray web(const char* configured) {
    return EscapeWebAddress(QString::fromUtf8(configured)).toUtf8();
}
} // namespace

// Lets a test data column hold a Page. The macro specializes a Qt template, so it has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Page)

class TestLinks : public QObject {
    Q_OBJECT
private slots:
    void linkButtons_data();
    void linkButtons();
    void mailInEitherLanguage_data();
    void mailInEitherLanguage();
    void placeholderAddressesAreEscaped();
};

void TestLinks::linkButtons_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("opened"); // empty: nothing at all
    const QByteArray nothing;
    // Holds only while the configured site has neither a path nor a closing slash.
    const QByteArray webSite = QByteArray(ConfiguredShop::webSite) + "/"; // no path: sent with "/"
    const QByteArray call = QByteArray("tel:") + ConfiguredShop::telephone;
    for (const char* locale : {"en_US", "pl_PL"}) {
        // The row name joins locale and button, as in "en_US Rectangle19", so a failure tells
        // which of the 34 rows (17 for each locale) it was.
        auto row = [&](Page page, const char* button, const QByteArray& opened) {
            QTest::addRow("%s %s", locale, button) << QString::fromLatin1(locale) << page << button << opened;
        };
        row(So2Tab, "Rectangle19", web(ConfiguredShop::pellor));
        row(So2Tab, "Rectangle20", nothing); // FIZZANE
        row(So2Tab, "Rectangle21", nothing); // KREMAX M
        row(So2Tab, "Rectangle22", nothing); // KREMAX A
        row(So2Tab, "Rectangle23", web(ConfiguredShop::dravion));
        row(So2Tab, "Rectangle24", nothing); // LUMEDRA C
        row(So2Tab, "Button4", web(ConfiguredShop::so2));
        row(MustWeightTab, "Rectangle35", web(ConfiguredShop::brix));
        row(MustWeightTab, "Rectangle36", web(ConfiguredShop::cnm));
        row(MustWeightTab, "Rectangle37", nothing); // KMW
        row(MustWeightTab, "Rectangle38", nothing); // Oechsle
        row(MustWeightTab, "Rectangle39", nothing); // Balling
        row(MustWeightTab, "Rectangle40", web(ConfiguredShop::alcohol));
        row(MustWeightTab, "Button3", web(ConfiguredShop::refractometers));
        row(AboutPage, "Button1", webSite);
        row(AboutPage, "btnCall", call);
        row(AboutPage, "Path1", call); // the drawing passes the click on
    }
}

void TestLinks::linkButtons() {
    QFETCH(QString, locale);
    QFETCH(Page, page);
    QFETCH(QString, button);
    QFETCH(QByteArray, opened);
    // A new window for each row, so an address opened by one row cannot count in the next.
    WindowFixture f(locale);
    if (page == AboutPage) {
        f.click(f.window->SpeedButton12);
    } else {
        f.openCalculator(page == MustWeightTab);
    }
    f.click(f.find(qPrintable(button)));
    // Compares the whole list, not just its last entry: a click that opens its address twice
    // fails, and so does a row expecting nothing when anything is opened.
    QCOMPARE(f.urls.opened, opened.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{opened});
    QVERIFY(f.reports.isEmpty());
}

void TestLinks::mailInEitherLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("body");
    // Spaces are sent as %20 and line breaks as %0D%0A, while the apostrophe stays as it is.
    QTest::newRow("en_US") << "en_US"
                           << QByteArray("Hello,%0D%0A%20%20%20%20I'm%20using%20Tarvik.%0D%0A%0D%0Athanks");
    // Letters outside ASCII are sent as their UTF-8 bytes: "ś" becomes %C5%9B and "ć" becomes
    // %C4%87.
    QTest::newRow("pl_PL") << "pl_PL"
                           << QByteArray("Cze%C5%9B%C4%87,%0D%0A%20%20%20%20U%C5%BCywam%20programu%20Tarvik."
                                         "%0D%0A%0D%0Adzi%C4%99ki");
}

void TestLinks::mailInEitherLanguage() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, body);
    WindowFixture f(locale);
    f.click(f.window->SpeedButton12);
    f.click(f.window->Button2);
    const QByteArray expected = QByteArray("mailto:") + ConfiguredShop::mail + "?subject=Tarvik&body=" + body;
    QCOMPARE(f.urls.opened, QList<QByteArray>{expected});
}

// With the placeholder settings, the escaping is visible in what is sent.
void TestLinks::placeholderAddressesAreEscaped() {
    // The literal below fits only this one configured address, so any other setting skips the test
    // instead of failing it.
    if (QByteArray(ConfiguredShop::pellor) != "https://shop.example/search?q=pirosiarczyn potasu")
        QSKIP("the build sets its own addresses");
    WindowFixture f;
    f.click(f.window->Rectangle15);
    f.click(f.window->Rectangle19);
    QCOMPARE(f.urls.opened, QList<QByteArray>{"https://shop.example/search?q=pirosiarczyn%20potasu"});
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
