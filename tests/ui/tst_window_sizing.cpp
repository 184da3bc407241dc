// What the platform may do with the window's size: a desktop keeps it as
// designed, a Wayland compositor may give it any size (Qt 6.4 would clamp
// its configures to fixed limits and lose the connection), a phone shell
// shows it full screen without a title bar of the program's own. Whatever
// size it gets, the content fills it.
#include "WindowFixture.h"
#include "WindowSizing.h"

#include <QAccessible>
#include <QScreen>
#include <QStyle>

#include "ScaledLayout.h"

class TestWindowSizing : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void appliedToTheWindow_data();
    void appliedToTheWindow();
    void desktopWindowFitsTheScreen_data();
    void desktopWindowFitsTheScreen();
    void aTurnedWindowKeepsThePortraitPages();
};

void TestWindowSizing::rule_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<QString>("plasmaPlatform");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<bool>("frameless");
    QTest::newRow("X11 desktop") << "xcb"
                                 << "GNOME"
                                 << "" << true << false;
    QTest::newRow("X11, no desktop named") << "xcb"
                                           << ""
                                           << "" << true << false;
    QTest::newRow("headless") << "offscreen"
                              << ""
                              << "" << true << false;
    QTest::newRow("GNOME on Wayland") << "wayland"
                                      << "GNOME"
                                      << "" << false << false;
    QTest::newRow("Weston") << "wayland"
                            << "weston"
                            << "" << false << false;
    QTest::newRow("Wayland with EGL") << "wayland-egl"
                                      << "KDE"
                                      << "" << false << false;
    QTest::newRow("Plasma desktop") << "wayland"
                                    << "KDE"
                                    << "desktop" << false << false;
    QTest::newRow("Phosh") << "wayland"
                           << "Phosh:GNOME"
                           << "" << false << true;
    QTest::newRow("Phosh, lower case, second") << "wayland"
                                               << "GNOME:phosh"
                                               << "" << false << true;
    QTest::newRow("Phosh through XWayland") << "xcb"
                                            << "Phosh"
                                            << "" << false << true;
    QTest::newRow("Plasma Mobile") << "wayland"
                                   << "KDE"
                                   << "phone" << false << true;
    QTest::newRow("Plasma Mobile, a variant") << "wayland"
                                              << "KDE"
                                              << "phone:tablet" << false << true;
    QTest::newRow("a name that only contains Phosh") << "wayland"
                                                     << "NotPhoshAtAll"
                                                     << "" << false << false;
}

void TestWindowSizing::rule() {
    QFETCH(QString, platform);
    QFETCH(QString, currentDesktop);
    QFETCH(QString, plasmaPlatform);
    QFETCH(bool, fixedSize);
    QFETCH(bool, frameless);
    const WindowSizing sizing = windowSizingFor(platform, currentDesktop, plasmaPlatform);
    QCOMPARE(sizing.fixedSize, fixedSize);
    QCOMPARE(sizing.frameless, frameless);
}

// Applied before the window shows, as the entry does; then the platform
// gives it a phone's size (a configure under Wayland, a resize from a tiling
// manager under X11): the free window takes it and its content fills it; the
// fixed one keeps its limits, and its content still fills what it gets.
void TestWindowSizing::appliedToTheWindow_data() {
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<bool>("frameless");
    QTest::newRow("desktop") << true << false;
    QTest::newRow("Wayland desktop") << false << false;
    QTest::newRow("phone") << false << true;
}

void TestWindowSizing::appliedToTheWindow() {
    QFETCH(bool, fixedSize);
    QFETCH(bool, frameless);
    WindowSizing sizing;
    sizing.fixedSize = fixedSize;
    sizing.frameless = frameless;
    setLocaleIdentifierSource([] { return std::optional<QString>(QStringLiteral("en_US")); });
    TfrmTarvik window;
    applyWindowSizing(&window, TfrmTarvik::kDesignSize, sizing);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (fixedSize) {
        // The design size where the screen holds it with a title bar (this
        // one, 800 x 600, does not): fixed, centred on the screen.
        const QRect available = window.screen()->availableGeometry();
        const QSize opened =
            windowSizeFor(TfrmTarvik::kDesignSize, available.size(),
                          QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0));
        QCOMPARE(window.size(), opened);
        QCOMPARE(window.minimumSize(), opened);
        QCOMPARE(window.maximumSize(), opened);
        QVERIFY(available.contains(window.geometry()));
        QRect centred(QPoint(0, 0), opened);
        centred.moveCenter(available.center());
        QCOMPARE(window.pos(), centred.topLeft());
    } else {
        QCOMPARE(window.size(), TfrmTarvik::kDesignSize);
        QCOMPARE(window.minimumSize(), QSize(0, 0));
        QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    }
    QCOMPARE(bool(window.windowFlags() & Qt::FramelessWindowHint), frameless);

    for (const QSize screen : {QSize(360, 720), QSize(750, 1216)}) {
        window.setGeometry(QRect(window.pos(), screen)); // as the platform's configure does
        QCoreApplication::processEvents();
        if (!fixedSize)
            QCOMPARE(window.size(), screen);
        QCOMPARE(window.ScaledLayout1->geometry(), window.rect());
        QCOMPARE(window.ScaledLayout1->factors(), QSizeF(window.width() / 375.0, window.height() / 608.0));
    }
    resetServices();
}

// Where the screen (less its panels, and the window's title bar) holds the
// design, the window is the design's size; where it does not, the largest of
// the design's shape that it holds.
void TestWindowSizing::desktopWindowFitsTheScreen_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("titleBar");
    QTest::addColumn<QSize>("opened");
    QTest::newRow("a large screen") << QSize(1920, 1040) << 30 << QSize(375, 608);
    QTest::newRow("exactly enough") << QSize(375, 638) << 30 << QSize(375, 608);
    QTest::newRow("a netbook, 1024 x 600 less a panel") << QSize(1024, 568) << 30 << QSize(331, 538);
    QTest::newRow("a netbook with no panel nor title bar") << QSize(1024, 600) << 0 << QSize(370, 600);
    QTest::newRow("a 1366 x 768 laptop at 125 %") << QSize(1093, 590) << 30 << QSize(345, 560);
    QTest::newRow("one row short") << QSize(375, 637) << 30 << QSize(374, 607);
    QTest::newRow("narrow and tall") << QSize(300, 2000) << 30 << QSize(300, 486);
    QTest::newRow("no screen to speak of") << QSize(0, 0) << 30 << QSize(375, 608);
}

void TestWindowSizing::desktopWindowFitsTheScreen() {
    QFETCH(QSize, available);
    QFETCH(int, titleBar);
    QFETCH(QSize, opened);
    QCOMPARE(windowSizeFor(TfrmTarvik::kDesignSize, available, QMargins(0, titleBar, 0, 0)), opened);
}

// A phone turned: the pages keep the design's shape in the middle, and a
// click, a screen reader's extents and the pages' controls are where the
// pages are.
void TestWindowSizing::aTurnedWindowKeepsThePortraitPages() {
    WindowFixture f(QStringLiteral("en_US"), QSize(720, 360));
    TfrmTarvik& w = *f.window;
    QCOMPARE(w.ScaledLayout1->geometry(), QRect(249, 0, 222, 360));
    QCOMPARE(w.ScaledLayout1->factors(), QSizeF(222 / 375.0, 360 / 608.0));
    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(w.Rectangle15);
    QVERIFY(start);
    const QRect page(w.ScaledLayout1->mapToGlobal(QPoint(0, 0)), w.ScaledLayout1->size());
    QVERIFY(page.contains(start->rect()));
    QTest::mouseClick(f.handle(), Qt::LeftButton, {}, QPoint(100, 180)); // the band beside the page
    QVERIFY(w.layMain->isVisible());
    f.click(w.Rectangle15);
    QVERIFY(w.TabControl1->isVisible());
    QVERIFY(w.Edit1->hasFocus());
    w.resize(360, 720); // and back upright: the whole window again
    QTRY_COMPARE(w.ScaledLayout1->geometry(), QRect(0, 0, 360, 720));
}

QTEST_MAIN(TestWindowSizing)
#include "tst_window_sizing.moc"
