// Phosh's on-screen keyboard, played by a stand-in on this test's own
// session bus (the test runs under dbus-run-session): it is asked to show
// while a field has the keys and to hide when none has, once for each change
// a user makes, and not at all while nobody listens at sm.puri.OSK0; the back
// key reads its state.
#include "Pages.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace {
const QString kService = QStringLiteral("sm.puri.OSK0");

// Records what the program asks of the keyboard and says whether it shows.
class StandInKeyboard : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "sm.puri.OSK0")
    Q_PROPERTY(bool Visible READ visible)
public:
    QList<bool> asked;
    bool shown = false;
    bool visible() const { return shown; }

public slots:
    void SetVisible(bool visible) {
        asked << visible;
        shown = visible;
    }
};
} // namespace

class TestOnScreenKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shownWhileAFieldHasTheKeys();
    void nothingWithoutTheKeyboard();
    void backKeyWaitsForTheKeyboard_data();
    void backKeyWaitsForTheKeyboard();

private:
    QDBusConnection bus() const { return QDBusConnection::sessionBus(); }
    StandInKeyboard m_keyboard;
};

void TestOnScreenKeyboard::initTestCase() {
    if (!bus().isConnected())
        QFAIL("no session bus: run the test under dbus-run-session");
    QVERIFY(bus().registerObject(QStringLiteral("/sm/puri/OSK0"), &m_keyboard,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
}

void TestOnScreenKeyboard::init() {
    QVERIFY(bus().registerService(kService));
    m_keyboard.asked.clear();
    m_keyboard.shown = false;
}

void TestOnScreenKeyboard::cleanup() {
    bus().unregisterService(kService);
}

// Start gives the SO2 field the keys; the must-weight tab its field (the
// focus passes the scale box on the way); the back button goes to the start
// page; the about page has no field. A second round asks the same again.
void TestOnScreenKeyboard::shownWhileAFieldHasTheKeys() {
    WindowFixture f;
    QTest::qWait(50);
    QCOMPARE(m_keyboard.asked, QList<bool>());
    QList<bool> expected;
    for (int round = 1; round <= 2; ++round) {
        f.click(f.window->Rectangle15);
        expected << true;
        QTRY_COMPARE(m_keyboard.asked, expected);
        f.clickTab(1);
        QTest::qWait(50);
        QCOMPARE(m_keyboard.asked, expected); // from one field to the other: still shown
        QVERIFY(f.window->edtSugar->hasFocus());
        f.click(f.window->btnBack); // (the back key is the keyboard's while it shows)
        expected << false;
        QTRY_COMPARE(m_keyboard.asked, expected);
        f.click(f.window->SpeedButton12);
        QTest::qWait(50);
        QCOMPARE(m_keyboard.asked, expected);
        f.click(f.window->SpeedButton11);
    }
}

void TestOnScreenKeyboard::nothingWithoutTheKeyboard() {
    bus().unregisterService(kService);
    QVERIFY(!bus().interface()->isServiceRegistered(kService));
    WindowFixture f;
    f.openCalculator();
    QVERIFY(f.window->Edit1->hasFocus());
    QTest::keyClick(f.handle(), Qt::Key_Escape);
    QTest::qWait(100);
    QCOMPARE(m_keyboard.asked, QList<bool>());
    QCOMPARE(shownPage(*f.window), StartPage);
}

// While the keyboard shows, the back key is the keyboard's: the page stays.
void TestOnScreenKeyboard::backKeyWaitsForTheKeyboard_data() {
    QTest::addColumn<bool>("keyboardShown");
    QTest::addColumn<Page>("after");
    QTest::newRow("keyboard shown") << true << So2Tab;
    QTest::newRow("keyboard hidden") << false << StartPage;
}

void TestOnScreenKeyboard::backKeyWaitsForTheKeyboard() {
    QFETCH(bool, keyboardShown);
    QFETCH(Page, after);
    WindowFixture f;
    f.openCalculator();
    QTRY_COMPARE(m_keyboard.asked, QList<bool>{true});
    m_keyboard.shown = keyboardShown; // the user closed it, or not
    QTest::keyClick(f.handle(), Qt::Key_Back);
    QCOMPARE(shownPage(*f.window), after);
}

QTEST_MAIN(TestOnScreenKeyboard)
#include "tst_on_screen_keyboard.moc"
