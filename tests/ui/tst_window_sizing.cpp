// What the platform may do with the window's size: a desktop keeps it as
// designed, a Wayland compositor may give it any size (Qt 6.4 would clamp
// its configures to fixed limits and lose the connection), a phone shell
// shows it full screen without a title bar of the program's own. Whatever
// size it gets, the content fills it.
#include "WindowFixture.h"
#include "WindowSizing.h"

#include "ScaledLayout.h"

class TestWindowSizing : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void appliedToTheWindow_data();
    void appliedToTheWindow();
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
    QCOMPARE(window.size(), TfrmTarvik::kDesignSize);
    if (fixedSize) {
        QCOMPARE(window.minimumSize(), TfrmTarvik::kDesignSize);
        QCOMPARE(window.maximumSize(), TfrmTarvik::kDesignSize);
    } else {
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

QTEST_MAIN(TestWindowSizing)
#include "tst_window_sizing.moc"
