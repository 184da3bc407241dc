// The three ways out, as the desktop sees them: the exact bytes handed to the
// URL opener (intercepted with QDesktopServices::setUrlHandler).
#include "AddressEscaping.h"
#include "UrlRecorder.h"
#include "uAdditional.h"

#include <QDesktopServices>
#include <QtTest>

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { m_recorder.opened.clear(); }

    void webLink_data();
    void webLink();
    void webLinkErrorsOpenNothing_data();
    void webLinkErrorsOpenNothing();
    void mail_data();
    void mail();
    void callUsesTheTelephoneUri();

private:
    UrlRecorder m_recorder;
    const QStringList m_schemes = {"https", "http", "url", "mailto", "tel"};
};

void TestLauncher::initTestCase() {
    for (const QString& scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, &m_recorder, "open");
}

void TestLauncher::cleanupTestCase() {
    for (const QString& scheme : m_schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void TestLauncher::webLink_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("opened"); // empty: nothing opened
    QTest::newRow("escaped address, bytes as escaped")
        << "https://shop.example/szukaj?q=pirosiarczyn potasu"
        << QByteArray("https://shop.example/szukaj?q=pirosiarczyn%20potasu");
    QTest::newRow("escapes pass untouched")
        << "https://shop.example/%C3%B3?q=a+b" << QByteArray("https://shop.example/%C3%B3?q=a+b");
    QTest::newRow("empty text") << "" << QByteArray();
    QTest::newRow("untranslated link key") << "URLFizzane" << QByteArray();
    QTest::newRow("lower-case url is no key") << "url://shop.example" << QByteArray("url://shop.example/");
    QTest::newRow("no valid URL: blank in the host") << "https://bad host.example/" << QByteArray();
}

void TestLauncher::webLink() {
    QFETCH(QString, text);
    QFETCH(QByteArray, opened);
    launchBrowserWithURL(text);
    QCOMPARE(m_recorder.opened, opened.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{opened});
}

void TestLauncher::webLinkErrorsOpenNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no scheme") << "shop.example"
                               << "Protocol field is empty";
    QTest::newRow("no host") << "https:///a"
                             << "Host field is empty";
}

void TestLauncher::webLinkErrorsOpenNothing() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        launchBrowserWithURL(text);
        QFAIL("no error");
    } catch (const EAddressError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestLauncher::mail_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("opened");
    QTest::newRow("recipient alone") << ""
                                     << "" << QByteArray("mailto:shop@shop.example");
    QTest::newRow("empty subject with a body")
        << ""
        << "Hi there" << QByteArray("mailto:shop@shop.example?subject=&body=Hi%20there");
    QTest::newRow("subject without a body") << "Tarvik"
                                            << "" << QByteArray("mailto:shop@shop.example?subject=Tarvik");
    QTest::newRow("Polish body, escaped line break")
        << "Tarvik"
        << "Cześć,%0D%0Adzięki"
        << QByteArray("mailto:shop@shop.example?subject=Tarvik&body=Cze%C5%9B%C4%87,%0D%0Adzi%C4%99ki");
}

void TestLauncher::mail() {
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QByteArray, opened);
    Email(QStringLiteral("shop@shop.example"), subject, body);
    QCOMPARE(m_recorder.opened, QList<QByteArray>{opened});
}

// Qt takes no "tel://" address (the number stands where a host must); the
// dialler gets the standard "tel:" form.
void TestLauncher::callUsesTheTelephoneUri() {
    Call(QStringLiteral("+(48)123456789"));
    QCOMPARE(m_recorder.opened, QList<QByteArray>{"tel:+(48)123456789"});
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
