#pragma once

// A Tarvik window under test: the locale it is started in, the error report
// recording messages instead of showing a box, the URL opener recording what
// would be opened, and pointer and key helpers that go through the window
// (so that hit testing, focus and propagation are Qt's own).
#include "ErrorReport.h"
#include "LocaleIdentifier.h"
#include "MyTEdit.h"
#include "Services.h"
#include "Translate.h"
#include "UrlRecorder.h"
#include "VirtualKeyboard.h"
#include "uLang.h"
#include "uTarvik.h"
#include "widgets/TComboBox.h"
#include "widgets/TRectangle.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TTabControl.h"
#include "widgets/TTimer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointingDevice>
#include <QScreen>
#include <QTabBar>
#include <qpa/qwindowsysteminterface.h>

#include <QDesktopServices>
#include <QLocale>
#include <QtTest>

#include <memory>

// What presses: the mouse, or one finger on a touchscreen.
enum class Input { Mouse, Finger };

class WindowFixture {
public:
    QStringList reports;
    UrlRecorder urls;
    std::unique_ptr<TfrmTarvik> window;

    // locale: language_REGION as the platform gives it, or none at all;
    // size: the window's, as the platform gives it (a phone's screen).
    explicit WindowFixture(const std::optional<QString>& locale = QStringLiteral("en_US"),
                           const QSize& size = TfrmTarvik::kDesignSize) {
        setLocaleIdentifierSource([locale] { return locale; });
        QLocale::setDefault(locale ? QLocale(*locale) : QLocale::c());
        ClearActiveLanguageTable();
        setErrorReporter([this](const QString& message) { reports << message; });
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
        window = std::make_unique<TfrmTarvik>();
        window->resize(size);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    ~WindowFixture() {
        window.reset();
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        resetServices();
    }

    template <typename T = QWidget> T* find(const char* name) const {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control named %s", name);
        return control;
    }

    QString text(const char* name) const { return find<QObject>(name)->property("text").toString(); }

    // Where a point of the design lands in the window as it is stretched.
    QPoint stretched(const QPoint& design) const {
        return {design.x() * window->width() / TfrmTarvik::kDesignSize.width(),
                design.y() * window->height() / TfrmTarvik::kDesignSize.height()};
    }

    QPoint centreOf(const QWidget* control) const {
        return control->mapTo(window.get(), control->rect().center());
    }
    QWindow* handle() const { return window->windowHandle(); }

    void click(const QWidget* control) { QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(control)); }
    void press(const QWidget* control) { QTest::mousePress(handle(), Qt::LeftButton, {}, centreOf(control)); }
    void release(const QWidget* control) {
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, centreOf(control));
    }

    // Clicks the header of a calculator tab (0: SO2, 1: must weight).
    void clickTab(int index) {
        QTabBar* bar = window->TabControl3->tabBar();
        QTest::mouseClick(handle(), Qt::LeftButton, {},
                          bar->mapTo(window.get(), bar->tabRect(index).center()));
    }

    // From the start page to the calculator pages, on the must-weight tab if asked.
    void openCalculator(bool mustWeight = false) {
        click(window->Rectangle15);
        if (mustWeight)
            clickTab(1);
    }

    // A sideways drag over the calculator grids, as a finger or the mouse
    // makes it (a hand drifts a little down): negative travel swipes left.
    void swipe(int travel, Input input = Input::Mouse);

    // Opens the scale list with a click and picks the item with the keys (the
    // list ignores a release that comes too soon after it opened).
    void chooseScale(int scale) {
        QComboBox* combo = window->ComboBox1;
        click(combo);
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < scale; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentIndex(), scale);
    }

    // Clicks into a field, replaces its text by typing, and presses Return.
    void type(const char* field, const QString& text, bool confirm = true) {
        QWidget* edit = find(field);
        click(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        if (confirm)
            QTest::keyClick(edit, Qt::Key_Return);
    }

private:
    static constexpr const char* kSchemes[] = {"https", "http", "mailto", "tel"};
};

// Counts into `count` every validation of `field` from now on; the field's
// own validation still runs.
inline void countValidations(TEdit* field, int& count) {
    const auto validate = field->OnValidate;
    field->OnValidate = [&count, validate](TEdit* sender, QString& text) {
        ++count;
        validate(sender, text);
    };
}

// Presses through the window with the mouse or with one finger. A finger's
// touches carry the time of a clock of their own: real time, moved on
// further by a pause without waiting.
class Pointer {
public:
    Pointer(WindowFixture& f, Input input) : m_f(f), m_input(input), m_screen(QTest::createTouchDevice()) {}

    void press(QPoint at) {
        if (m_input == Input::Mouse)
            QTest::mousePress(m_f.handle(), Qt::LeftButton, {}, at);
        else
            touch(QEventPoint::State::Pressed, at);
        m_at = at;
    }
    void moveTo(QPoint at) {
        if (m_input == Input::Mouse)
            QTest::mouseMove(m_f.handle(), at);
        else
            touch(QEventPoint::State::Updated, at);
        m_at = at;
    }
    void release() {
        if (m_input == Input::Mouse)
            QTest::mouseRelease(m_f.handle(), Qt::LeftButton, {}, m_at);
        else
            touch(QEventPoint::State::Released, m_at);
    }
    void tap(QPoint at) {
        press(at);
        release();
    }
    void tap(const QWidget* control) { tap(m_f.centreOf(control)); }
    // A finger's tap that follows a page change within the double-click time
    // does nothing: a user's next tap comes later. A finger's pause moves its
    // clock on (`ms`, or past the double-click time).
    void pause(int ms = -1) {
        if (m_input == Input::Finger)
            skipped() += ulong(ms >= 0 ? ms : QApplication::doubleClickInterval() + 50);
    }

private:
    static ulong& skipped() {
        static ulong paused = 0;
        return paused;
    }
    static ulong fingerTime() {
        static const QElapsedTimer real = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return 1'000'000'000 + ulong(real.elapsed()) + skipped(); // far from the system's event times
    }
    void touch(QEventPoint::State state, QPoint at) {
        QWindow* window = m_f.handle();
        QWindowSystemInterface::TouchPoint point;
        point.id = 0;
        point.state = state;
        const QPointF global = window->mapToGlobal(QPointF(at));
        point.area = QRectF(global - QPointF(2, 2), QSizeF(4, 4));
        const QRectF screen = window->screen()->geometry();
        point.normalPosition =
            QPointF((global.x() - screen.x()) / screen.width(), (global.y() - screen.y()) / screen.height());
        point.pressure = state == QEventPoint::State::Released ? 0 : 1;
        QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, fingerTime(), m_screen.get(), {point});
        QCoreApplication::processEvents();
    }

    WindowFixture& m_f;
    Input m_input;
    std::unique_ptr<QPointingDevice> m_screen; // ours to delete
    QPoint m_at;
};

inline void WindowFixture::swipe(int travel, Input input) {
    Pointer pointer(*this, input);
    const QPoint start = stretched(QPoint(260, 420));
    const QPoint end = start + QPoint(travel, 5);
    pointer.press(start);
    pointer.moveTo((start + end) / 2);
    pointer.moveTo(end);
    pointer.release();
}
