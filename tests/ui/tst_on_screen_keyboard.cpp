// Phosh's on-screen keyboard, played by a stand-in on this test's own session
// bus (the test runs under dbus-run-session). The stand-in has a connection
// of its own and answers from a thread of its own, so that every call of the
// program crosses the bus and a late answer is late for the program too. It
// is asked to show while a field has the keys and to hide when none has,
// once for each change a user makes; a press on a field shows it again after
// it hid itself; nothing is asked while nobody listens at sm.puri.OSK0; the
// back key reads its state at once, however late the keyboard answers.
#include "Pages.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

namespace {
const QString kService = QStringLiteral("sm.puri.OSK0");
const QString kPath = QStringLiteral("/sm/puri/OSK0");
constexpr int kLateMs = 2000;

// Records what the program asks of the keyboard, says whether it shows, and
// tells every change as squeekboard does (PropertiesChanged).
class StandInKeyboard : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "sm.puri.OSK0")
    Q_PROPERTY(bool Visible READ visible)
public:
    explicit StandInKeyboard(const QDBusConnection& bus) : m_bus(bus) {}

    QList<bool> asked() const {
        QMutexLocker lock(&m_mutex);
        return m_asked;
    }
    // Calls that have come, answered or not yet.
    int received() const {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }
    bool visible() const {
        QMutexLocker lock(&m_mutex);
        return m_shown;
    }
    void reset(int lateMs) {
        QMutexLocker lock(&m_mutex);
        m_asked.clear();
        m_received = 0;
        m_shown = false;
        m_lateMs = lateMs;
    }

public slots:
    void SetVisible(bool visible) {
        int late = 0;
        {
            QMutexLocker lock(&m_mutex);
            late = m_lateMs;
            ++m_received;
        }
        QThread::msleep(static_cast<unsigned long>(late));
        {
            QMutexLocker lock(&m_mutex);
            m_asked << visible;
        }
        show(visible);
    }
    // The user hides it with its own button.
    void hideByItself() { show(false); }

private:
    void show(bool visible) {
        {
            QMutexLocker lock(&m_mutex);
            m_shown = visible;
        }
        QDBusMessage changed = QDBusMessage::createSignal(
            kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        changed << kService << QVariantMap{{QStringLiteral("Visible"), visible}} << QStringList();
        m_bus.send(changed);
    }

    QDBusConnection m_bus;
    mutable QMutex m_mutex;
    QList<bool> m_asked;
    int m_received = 0;
    bool m_shown = false;
    int m_lateMs = 0;
};
} // namespace

class TestOnScreenKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void shownWhileAFieldHasTheKeys();
    void nothingWithoutTheKeyboard();
    void aPressShowsItAgain_data();
    void aPressShowsItAgain();
    void backKeyReadsTheKeyboardAtOnce_data();
    void backKeyReadsTheKeyboardAtOnce();

private:
    void start(int lateMs = 0);
    QDBusConnection m_standInBus = QDBusConnection(QString());
    QThread m_thread;
    StandInKeyboard* m_keyboard = nullptr;
};

void TestOnScreenKeyboard::initTestCase() {
    if (!QDBusConnection::sessionBus().isConnected())
        QFAIL("no session bus: run the test under dbus-run-session");
    m_standInBus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in keyboard"));
    QVERIFY(m_standInBus.isConnected());
    QVERIFY(m_standInBus.baseService() != QDBusConnection::sessionBus().baseService());
    m_keyboard = new StandInKeyboard(m_standInBus);
    m_keyboard->moveToThread(&m_thread);
    m_thread.start();
    QVERIFY(m_standInBus.registerObject(
        kPath, m_keyboard, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
}

void TestOnScreenKeyboard::cleanupTestCase() {
    m_thread.quit();
    m_thread.wait();
    delete m_keyboard;
}

void TestOnScreenKeyboard::init() {
    start();
}

// The keyboard comes to the bus (again), answering after `lateMs`.
void TestOnScreenKeyboard::start(int lateMs) {
    m_keyboard->reset(lateMs);
    QVERIFY(m_standInBus.registerService(kService));
}

void TestOnScreenKeyboard::cleanup() {
    m_standInBus.unregisterService(kService);
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kService));
}

// Start gives the SO2 field the keys; the must-weight tab its field (the
// focus passes the scale box on the way); the back button goes to the start
// page; the about page has no field. A second round asks the same again.
void TestOnScreenKeyboard::shownWhileAFieldHasTheKeys() {
    WindowFixture f;
    QTest::qWait(100);
    QCOMPARE(m_keyboard->asked(), QList<bool>());
    QList<bool> expected;
    for (int round = 1; round <= 2; ++round) {
        f.click(f.window->Rectangle15);
        expected << true;
        QTRY_COMPARE(m_keyboard->asked(), expected);
        QTRY_VERIFY(virtualKeyboardService()()); // told by the keyboard
        f.clickTab(1);
        QTest::qWait(100);
        QCOMPARE(m_keyboard->asked(), expected); // from one field to the other: still shown
        QVERIFY(f.window->edtSugar->hasFocus());
        f.click(f.window->btnBack); // (the back key is the keyboard's while it shows)
        expected << false;
        QTRY_COMPARE(m_keyboard->asked(), expected);
        QTRY_VERIFY(!virtualKeyboardService()());
        f.click(f.window->SpeedButton12);
        QTest::qWait(100);
        QCOMPARE(m_keyboard->asked(), expected);
        f.click(f.window->SpeedButton11);
    }
}

void TestOnScreenKeyboard::nothingWithoutTheKeyboard() {
    cleanup();
    WindowFixture f;
    f.openCalculator();
    QVERIFY(f.window->Edit1->hasFocus());
    QTest::keyClick(f.handle(), Qt::Key_Escape);
    QTest::qWait(100);
    QCOMPARE(m_keyboard->asked(), QList<bool>());
    QCOMPARE(shownPage(*f.window), StartPage);
}

// The user hid the keyboard with its own button while a field had the keys;
// a press on a field brings it back, on the same page or the other tab.
void TestOnScreenKeyboard::aPressShowsItAgain_data() {
    QTest::addColumn<bool>("otherTab");
    QTest::newRow("the same field") << false;
    QTest::newRow("the other tab's field") << true;
}

void TestOnScreenKeyboard::aPressShowsItAgain() {
    QFETCH(bool, otherTab);
    WindowFixture f;
    f.openCalculator();
    QTRY_COMPARE(m_keyboard->asked(), QList<bool>{true});
    QTRY_VERIFY(virtualKeyboardService()());
    for (int time = 1; time <= 2; ++time) {
        QMetaObject::invokeMethod(m_keyboard, &StandInKeyboard::hideByItself);
        QTRY_VERIFY(!virtualKeyboardService()());
        QVERIFY(!m_keyboard->visible());
        if (otherTab)
            f.clickTab(time % 2);
        QWidget* field = shownPage(*f.window) == So2Tab ? static_cast<QWidget*>(f.window->Edit1)
                                                        : static_cast<QWidget*>(f.window->edtSugar);
        QVERIFY(field->hasFocus());
        f.click(field);
        QTRY_VERIFY(m_keyboard->visible());
        QTRY_VERIFY(virtualKeyboardService()());
    }
    QVERIFY(m_keyboard->asked().size() >= 3);
    QVERIFY(!m_keyboard->asked().contains(false));
}

// While the keyboard shows, the back key is the keyboard's: the page stays.
// The state is known before the key comes, so the key never waits on the
// bus, even for a keyboard that answers late.
void TestOnScreenKeyboard::backKeyReadsTheKeyboardAtOnce_data() {
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("hideByItself");
    QTest::addColumn<Page>("after");
    QTest::newRow("keyboard shown") << 0 << false << So2Tab;
    QTest::newRow("keyboard hidden by the user") << 0 << true << StartPage;
    QTest::newRow("keyboard answering late") << kLateMs << false << StartPage;
}

void TestOnScreenKeyboard::backKeyReadsTheKeyboardAtOnce() {
    QFETCH(int, lateMs);
    QFETCH(bool, hideByItself);
    QFETCH(Page, after);
    cleanup();
    start(lateMs);
    WindowFixture f;
    f.openCalculator();
    if (lateMs == 0) {
        QTRY_COMPARE(m_keyboard->asked(), QList<bool>{true});
        QTRY_VERIFY(virtualKeyboardService()());
    } else {
        QTRY_VERIFY(m_keyboard->received() > 0); // asked, and not answered yet
    }
    if (hideByItself) {
        QMetaObject::invokeMethod(m_keyboard, &StandInKeyboard::hideByItself);
        QTRY_VERIFY(!virtualKeyboardService()());
    }
    QElapsedTimer key;
    key.start();
    QTest::keyClick(f.handle(), Qt::Key_Back);
    const qint64 took = key.elapsed();
    QCOMPARE(shownPage(*f.window), after);
    QVERIFY2(took < kLateMs / 4, qPrintable(QStringLiteral("the back key took %1 ms").arg(took)));
    if (lateMs > 0) {
        QCOMPARE(m_keyboard->asked(), QList<bool>()); // still answering
        QTRY_VERIFY_WITH_TIMEOUT(!m_keyboard->asked().isEmpty(), 3 * kLateMs);
    }
}

QTEST_MAIN(TestOnScreenKeyboard)
#include "tst_on_screen_keyboard.moc"
