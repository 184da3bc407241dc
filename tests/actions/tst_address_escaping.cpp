// Escaping of web links and of mail and telephone addresses: the examples,
// the edge cases, and two properties over generated addresses (escaping
// twice changes nothing; what is encoded comes out as printable ASCII).
#include "AddressEscaping.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {
bool printableAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// Pieces the generator draws from: every ASCII character, the characters the
// splitting rules look at, escapes and broken escapes, letters from outside
// ASCII and a character outside the 16-bit range.
QString randomPiece(QRandomGenerator& random) {
    static const QStringList specials = {"%", "%4", "%4G", "%C3%B3", "%zz", "\\",   "@",    "?",
                                         ":", "#",  "/",   "//",     "[",   "]",    "+",    " ",
                                         "ó", "ś",  "€",   "😀",      "://", ":443", ":8080"};
    switch (random.bounded(4)) {
    case 0:
        return QString(QChar(random.bounded(0, 128)));
    case 1:
        return specials[random.bounded(specials.size())];
    case 2:
        return QString(QChar(random.bounded(0xA0, 0xD7FF)));
    default:
        return QString(QChar(u'a' + random.bounded(26)));
    }
}

QString randomText(QRandomGenerator& random, int maxPieces) {
    QString text;
    const int pieces = random.bounded(maxPieces + 1);
    for (int i = 0; i < pieces; ++i)
        text += randomPiece(random);
    return text;
}

struct WebParts {
    QString authority;
    QString encoded; // path, document and query
};

WebParts splitEscaped(const QString& escaped) {
    const qsizetype start = escaped.indexOf(QStringLiteral("://")) + 3;
    // The escaped path always begins with the first '/' after the authority;
    // an IPv6 host is bracketed and holds no '/'.
    const qsizetype slash = escaped.indexOf(u'/', start);
    return {escaped.mid(start, slash - start), escaped.mid(slash)};
}
} // namespace

class TestAddressEscaping : public QObject {
    Q_OBJECT
private slots:
    void webAddress_data();
    void webAddress();
    void webAddressErrors_data();
    void webAddressErrors();
    void address_data();
    void address();
    void webEscapingTwiceChangesNothing();
    void addressEscapingTwiceChangesNothing();
};

void TestAddressEscaping::webAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letter in a path") << "https://shop.example/ó/wino.html"
                                      << "https://shop.example/%C3%B3/wino.html";
    QTest::newRow("escape already present") << "https://shop.example/%C3%B3/wino.html"
                                            << "https://shop.example/%C3%B3/wino.html";
    QTest::newRow("space in path and query")
        << "https://shop.example/a b/c d.html?q=pirosiarczyn potasu"
        << "https://shop.example/a%20b/c%20d.html?q=pirosiarczyn%20potasu";
    QTest::newRow("plus in path and query") << "https://shop.example/a+b?q=a+b"
                                            << "https://shop.example/a%2Bb?q=a+b";
    QTest::newRow("bare host gets a path") << "https://shop.example"
                                           << "https://shop.example/";
    QTest::newRow("fragment dropped") << "https://shop.example/page.html#top"
                                      << "https://shop.example/page.html";
    QTest::newRow("fragment after a query dropped") << "https://shop.example/p?q=1#top"
                                                    << "https://shop.example/p?q=1";
    QTest::newRow("user information dropped") << "https://user:secret@shop.example/p"
                                              << "https://shop.example/p";
    QTest::newRow("last @ ends the user information") << "https://a@b@shop.example/"
                                                      << "https://shop.example/";
    QTest::newRow("https default port dropped") << "https://shop.example:443/p"
                                                << "https://shop.example/p";
    QTest::newRow("https other port kept") << "https://shop.example:8443/p"
                                           << "https://shop.example:8443/p";
    QTest::newRow("http default, any case") << "HTTP://shop.example:80/"
                                            << "HTTP://shop.example/";
    QTest::newRow("port of another scheme's default kept") << "http://shop.example:443/"
                                                           << "http://shop.example:443/";
    QTest::newRow("ftp default dropped") << "ftp://files.example:21/a.txt"
                                         << "ftp://files.example/a.txt";
    QTest::newRow("unknown scheme keeps its port") << "gopher://h.example:70/"
                                                   << "gopher://h.example:70/";
    QTest::newRow("IPv6 host with port") << "http://[2001:db8::1]:8080/a b"
                                         << "http://[2001:db8::1]:8080/a%20b";
    QTest::newRow("IPv6 host, default port") << "https://[::1]:443/"
                                             << "https://[::1]/";
    QTest::newRow("a bracket inside the host is not IPv6") << "http://x[::1]:80/"
                                                           << "http://x[::1]:80/";
    QTest::newRow("IPv6 host, user information before it") << "http://u@[::1]:81/"
                                                           << "http://[::1]:81/";
    QTest::newRow("scheme compared in ASCII only: long s") << "httpſ://h.example:443/"
                                                           << "httpſ://h.example:443/";
    QTest::newRow("scheme in mixed ASCII case") << "HtTpS://h.example:443/x"
                                                << "HtTpS://h.example/x";
    QTest::newRow("? before :// does not end the backslash range") << "a?b://h\\x"
                                                                   << "a?b://h/x";
    QTest::newRow("# before :// does not end the backslash range") << "a#b://h\\d\\x?q\\y"
                                                                   << "a#b://h/d/x?q%5Cy";
    QTest::newRow("backslashes before the query") << "https://shop.example\\dir\\file.html"
                                                  << "https://shop.example/dir/file.html";
    QTest::newRow("backslash in the query") << "https://shop.example/a?q=x\\y"
                                            << "https://shop.example/a?q=x%5Cy";
    QTest::newRow("lower-case url is a scheme like any other") << "url://x.example"
                                                               << "url://x.example/";
    QTest::newRow("unsafe characters in a path")
        << "https://s.example/a*b<c>d\"e{f}g|h^i`j[k]l%"
        << "https://s.example/a%2Ab%3Cc%3Ed%22e%7Bf%7Dg%7Ch%5Ei%60j%5Bk%5Dl%25";
    QTest::newRow("broken escapes") << "https://s.example/%zz%4"
                                    << "https://s.example/%25zz%254";
    QTest::newRow("control characters") << "https://s.example/a\tb\x7f"
                                        << "https://s.example/a%09b%7F";
    QTest::newRow("second ? stays in the query") << "https://s.example/p?a=1?b=2"
                                                 << "https://s.example/p?a=1?b=2";
    QTest::newRow("empty query dropped") << "https://s.example/p?"
                                         << "https://s.example/p";
    QTest::newRow("character outside 16 bits") << "https://s.example/😀"
                                               << "https://s.example/%F0%9F%98%80";
}

void TestAddressEscaping::webAddress() {
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(EscapeWebAddress(address), expected);
}

void TestAddressEscaping::webAddressErrors_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("no scheme") << "shop.example/page"
                               << "Protocol field is empty";
    QTest::newRow("nothing before ://") << "://shop.example/"
                                        << "Protocol field is empty";
    QTest::newRow("scheme without //") << "mailto:shop@shop.example"
                                       << "Protocol field is empty";
    QTest::newRow("backslashes after the scheme") << "http:\\\\shop.example\\a"
                                                  << "Protocol field is empty";
    QTest::newRow("no host") << "https:///page"
                             << "Host field is empty";
    QTest::newRow("user information only") << "https://user@/page"
                                           << "Host field is empty";
    QTest::newRow("port only") << "https://:8080/"
                               << "Host field is empty";
    QTest::newRow("empty IPv6 host") << "https://[]:80/"
                                     << "Host field is empty";
}

void TestAddressEscaping::webAddressErrors() {
    QFETCH(QString, address);
    QFETCH(QString, message);
    try {
        EscapeWebAddress(address);
        QFAIL("no error");
    } catch (const EAddressError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void TestAddressEscaping::address_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the mail to the shop") << "mailto:shop@shop.example?subject=Tarvik&body=Hello,%0D%0A%20%"
                                             "20%20%20I'm using Tarvik.%0D%0A%0D%0Athanks"
                                          << "mailto:shop@shop.example?subject=Tarvik&body=Hello,%0D%0A%20%"
                                             "20%20%20I'm%20using%20Tarvik.%0D%0A%0D%0Athanks";
    QTest::newRow("Polish letters") << "Cześć,"
                                    << "Cze%C5%9B%C4%87,";
    QTest::newRow("telephone number unchanged") << "tel://+(48)123456789"
                                                << "tel://+(48)123456789";
    QTest::newRow("marks and reserved characters kept") << "-_.!~*'();/?:&=+$,@"
                                                        << "-_.!~*'();/?:&=+$,@";
    QTest::newRow("unsafe characters") << " \"#<>[]{}\\^`|"
                                       << "%20%22%23%3C%3E%5B%5D%7B%7D%5C%5E%60%7C";
    QTest::newRow("lone and broken escapes") << "100% %4g %a"
                                             << "100%25%20%254g%20%25a";
    QTest::newRow("escape kept, lower-case hex too") << "%0d%0A"
                                                     << "%0d%0A";
    QTest::newRow("control characters") << "a\nb\x7f"
                                        << "a%0Ab%7F";
    QTest::newRow("surrogate pair is one character") << "😀"
                                                     << "%F0%9F%98%80";
}

void TestAddressEscaping::address() {
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(EscapeAddress(address), expected);
}

void TestAddressEscaping::webEscapingTwiceChangesNothing() {
    QRandomGenerator random(20261216);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const QString address = randomText(random, 3) + QStringLiteral("://") + randomText(random, 12);
        QString once;
        try {
            once = EscapeWebAddress(address);
        } catch (const EAddressError&) {
            continue;
        }
        const WebParts parts = splitEscaped(once);
        QVERIFY2(printableAscii(parts.encoded), qPrintable(address + QStringLiteral(" -> ") + once));
        // A '#' or backslash left inside host or port is read differently by a
        // second pass (the splitting rules look for them first).
        if (parts.authority.contains(u'#') || parts.authority.contains(u'\\'))
            continue;
        QCOMPARE(EscapeWebAddress(once), once);
        ++checked;
    }
    QVERIFY(checked > 5000);
}

void TestAddressEscaping::addressEscapingTwiceChangesNothing() {
    QRandomGenerator random(1612);
    for (int i = 0; i < 20000; ++i) {
        const QString address = randomText(random, 16);
        const QString once = EscapeAddress(address);
        QVERIFY2(printableAscii(once), qPrintable(address + QStringLiteral(" -> ") + once));
        QCOMPARE(EscapeAddress(once), once);
    }
}

QTEST_APPLESS_MAIN(TestAddressEscaping)
#include "tst_address_escaping.moc"
