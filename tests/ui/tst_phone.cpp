// The window as a phone shows it and a finger uses it: stretched to the
// screen a shell gives it, every kind of control does what it does at the
// design size, pressed with the mouse or tapped with a finger (a touchscreen
// device, through the window as Qt delivers touches); a finger held on a step
// button repeats as the mouse does, a one-finger swipe switches the
// calculators, a tap in a field gives it the keys with its text selected,
// and a report fits the window.
#include "Pages.h"
#include "ReportBoxes.h"

#include "widgets/TBevelEffect.h"

#include <QMessageBox>
#include <QPointingDevice>

namespace {

const QSize kDesign = TfrmTarvik::kDesignSize;
const QList<QSize> kSizes = {kDesign, QSize(360, 720), QSize(540, 960), QSize(750, 1216)};

void addSizesAndInputs(const std::function<void(const QByteArray&, QSize, Input)>& addRows) {
    for (const QSize size : kSizes) {
        for (const Input input : {Input::Mouse, Input::Finger}) {
            const QByteArray name = QByteArray::number(size.width()) + 'x' +
                                    QByteArray::number(size.height()) +
                                    (input == Input::Mouse ? " mouse" : " finger");
            addRows(name, size, input);
        }
    }
}
} // namespace

Q_DECLARE_METATYPE(Input)

class TestPhone : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfControlActs_data();
    void everyKindOfControlActs();
    void pushRectangleShowsThePress_data();
    void pushRectangleShowsThePress();
    void scaleListOpensAndChooses_data();
    void scaleListOpensAndChooses();
    void heldStepButtonRepeats_data();
    void heldStepButtonRepeats();
    void secondTapActsOnItsPressOnlyWhenQuick_data();
    void secondTapActsOnItsPressOnlyWhenQuick();
    void swipeSwitchesTheCalculators_data();
    void swipeSwitchesTheCalculators();
    void tapInAFieldSelectsItsText_data();
    void tapInAFieldSelectsItsText();
    void reportFitsTheWindow_data();
    void reportFitsTheWindow();
};

// What one press does: the page it leads to, an address handed to the
// desktop, or the field's new text.
void TestPhone::everyKindOfControlActs_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Input>("input");
    QTest::addColumn<Page>("on");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Page>("leadsTo");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldText");
    struct Row {
        const char* name;
        Page on;
        const char* control;
        Page leadsTo;
        const char* opens;
        const char* field;
        const char* fieldText;
    };
    const Row rows[] = {
        {"Start tile", StartPage, "Rectangle15", So2Tab, "", "", ""},
        {"drawer button", StartPage, "SpeedButton12", AboutPage, "", "", ""},
        {"must-weight tab header", So2Tab, "tab 1", MustWeightTab, "", "", ""},
        {"SO2 tab header", MustWeightTab, "tab 0", So2Tab, "", "", ""},
        {"back button", So2Tab, "btnBack", StartPage, "", "", ""},
        {"SO2 up", So2Tab, "SpeedButton8", So2Tab, "", "Edit1", "31"},
        {"SO2 down", So2Tab, "SpeedButton7", So2Tab, "", "Edit1", "29"},
        {"must-weight up", MustWeightTab, "SpeedButton14", MustWeightTab, "", "edtSugar", "21.00"},
        {"agent", So2Tab, "Rectangle19", So2Tab, "https:", "", ""},
        {"scale", MustWeightTab, "Rectangle35", MustWeightTab, "https:", "", ""},
        {"SO2 info", So2Tab, "Button4", So2Tab, "https:", "", ""},
        {"mail", AboutPage, "Button2", AboutPage, "mailto:", "", ""},
        {"call", AboutPage, "btnCall", AboutPage, "tel:", "", ""},
        {"shop's site", AboutPage, "Button1", AboutPage, "https:", "", ""},
        {"about's back button", AboutPage, "SpeedButton11", StartPage, "", "", ""},
    };
    addSizesAndInputs([&rows](const QByteArray& prefix, QSize size, Input input) {
        for (const Row& row : rows) {
            QTest::newRow((prefix + ", " + row.name).constData())
                << size << input << row.on << QString::fromLatin1(row.control) << row.leadsTo
                << QString::fromLatin1(row.opens) << QString::fromLatin1(row.field)
                << QString::fromLatin1(row.fieldText);
        }
    });
}

void TestPhone::everyKindOfControlActs() {
    QFETCH(QSize, size);
    QFETCH(Input, input);
    QFETCH(Page, on);
    QFETCH(QString, control);
    QFETCH(Page, leadsTo);
    QFETCH(QString, opens);
    QFETCH(QString, field);
    QFETCH(QString, fieldText);
    WindowFixture f(QStringLiteral("en_US"), size);
    Pointer pointer(f, input);
    if (on == AboutPage)
        pointer.tap(f.window->SpeedButton12);
    else if (on != StartPage)
        pointer.tap(f.window->Rectangle15);
    pointer.pause();
    if (on == MustWeightTab) {
        QTabBar* strip = f.window->TabControl3->tabBar();
        pointer.tap(strip->mapTo(f.window.get(), strip->tabRect(1).center()));
        pointer.pause();
    }
    QCOMPARE(shownPage(*f.window), on);

    if (control.startsWith(u"tab ")) {
        QTabBar* strip = f.window->TabControl3->tabBar();
        pointer.tap(strip->mapTo(f.window.get(), strip->tabRect(control.back().digitValue()).center()));
    } else {
        pointer.tap(f.find(qPrintable(control)));
    }
    QCOMPARE(shownPage(*f.window), leadsTo);
    if (opens.isEmpty()) {
        QVERIFY(f.urls.opened.isEmpty());
    } else {
        QCOMPARE(f.urls.opened.size(), 1);
        QVERIFY2(f.urls.opened.first().startsWith(opens.toLatin1()), f.urls.opened.first().constData());
    }
    if (!field.isEmpty())
        QCOMPARE(f.text(qPrintable(field)), fieldText);
    QVERIFY(f.reports.isEmpty());
}

// A push rectangle is lit as pressed while the finger or the button is down
// on it and at rest again once it lifts; a second press does the same.
void TestPhone::pushRectangleShowsThePress_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Input>("input");
    addSizesAndInputs([](const QByteArray& name, QSize size, Input input) {
        QTest::newRow(name.constData()) << size << input;
    });
}

void TestPhone::pushRectangleShowsThePress() {
    QFETCH(QSize, size);
    QFETCH(Input, input);
    WindowFixture f(QStringLiteral("en_US"), size);
    f.openCalculator();
    Pointer pointer(f, input);
    TRectangle* agent = f.window->Rectangle19; // PELLOR has a page
    auto* bevel = agent->findChild<TBevelEffect*>();
    QVERIFY(bevel);
    const QImage atRest = agent->grab().toImage();
    for (int press = 1; press <= 2; ++press) {
        pointer.press(f.centreOf(agent));
        QCOMPARE(bevel->direction(), -TBevelEffect::kRestDirection);
        const QImage pressed = agent->grab().toImage();
        QVERIFY(pressed != atRest); // lit from the other side, as drawn
        pointer.release();
        QCOMPARE(f.urls.opened.size(), press);
        if (input == Input::Finger) // nothing hovers once a finger lifts
            QCOMPARE(bevel->direction(), TBevelEffect::kRestDirection);
        // Drawn as lit: at rest again, or pressed while the mouse hovers.
        QCOMPARE(agent->grab().toImage(),
                 bevel->direction() == TBevelEffect::kRestDirection ? atRest : pressed);
    }
}

// The list opens at the box, and a press on an item chooses it.
void TestPhone::scaleListOpensAndChooses_data() {
    pushRectangleShowsThePress_data();
}

void TestPhone::scaleListOpensAndChooses() {
    QFETCH(QSize, size);
    QFETCH(Input, input);
    WindowFixture f(QStringLiteral("en_US"), size);
    f.openCalculator(true);
    TComboBox* combo = f.window->ComboBox1;
    QAbstractItemView* list = combo->view();
    for (const int scale : {3, 1}) {
        Pointer pointer(f, input);
        pointer.tap(combo);
        QTRY_VERIFY(list->isVisible());
        QTest::qWait(QApplication::doubleClickInterval()); // a release too soon after opening is ignored
        const QRect item = list->visualRect(combo->model()->index(scale, 0));
        QWindow* popup = list->window()->windowHandle();
        QVERIFY(popup);
        const QPoint at = list->viewport()->mapTo(list->window(), item.center());
        if (input == Input::Mouse) {
            QTest::mouseClick(popup, Qt::LeftButton, {}, at);
        } else {
            const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
            QTest::touchEvent(popup, screen.get()).press(0, at);
            QTest::touchEvent(popup, screen.get()).release(0, at);
        }
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentIndex(), scale);
    }
}

// Held, the step button steps again every 250 ms after the press, by 10 on
// the SO2 tab and by 5 on the must-weight tab; the lift adds nothing. A
// second hold repeats again.
void TestPhone::heldStepButtonRepeats_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Input>("input");
    QTest::addColumn<bool>("mustWeight");
    addSizesAndInputs([](const QByteArray& name, QSize size, Input input) {
        if (size != kDesign && size != QSize(360, 720))
            return;
        QTest::newRow((name + ", SO2").constData()) << size << input << false;
        QTest::newRow((name + ", must weight").constData()) << size << input << true;
    });
}

void TestPhone::heldStepButtonRepeats() {
    QFETCH(QSize, size);
    QFETCH(Input, input);
    QFETCH(bool, mustWeight);
    WindowFixture f(QStringLiteral("en_US"), size);
    f.openCalculator(mustWeight);
    Pointer pointer(f, input);
    TfrmTarvik& w = *f.window;
    struct Hold {
        QWidget* button;
        int ms;
        const char* shows;
    };
    // Brix 20 down twice by 5 is 10, the scale's lowest; then up once.
    const QList<Hold> holds =
        mustWeight ? QList<Hold>{{w.SpeedButton13, 620, "10.00"}, {w.SpeedButton14, 380, "15.00"}}
                   : QList<Hold>{{w.SpeedButton8, 1120, "70"}, {w.SpeedButton8, 380, "80"}};
    for (const Hold& hold : holds) {
        pointer.press(f.centreOf(hold.button));
        QTest::qWait(hold.ms);
        pointer.release();
        QCOMPARE(f.text(mustWeight ? "edtSugar" : "Edit1"), QString::fromLatin1(hold.shows));
        QVERIFY(!w.tmrUp->isActive() && !w.tmrDown->isActive());
        pointer.pause(); // the next hold is no double click
    }
    QVERIFY(f.reports.isEmpty());
}

// Two taps on up within the double-click time are a double click: the second
// steps on its press, as a double click does with the mouse. A tap after
// that time steps on its release, like the first (Qt 6.4 reports it as a
// double click too).
void TestPhone::secondTapActsOnItsPressOnlyWhenQuick_data() {
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<QString>("onPress");
    QTest::newRow("quick") << 50 << "32";
    QTest::newRow("late") << QApplication::doubleClickInterval() + 100 << "31";
}

void TestPhone::secondTapActsOnItsPressOnlyWhenQuick() {
    QFETCH(int, pauseMs);
    QFETCH(QString, onPress);
    WindowFixture f(QStringLiteral("en_US"), QSize(360, 720));
    f.openCalculator();
    Pointer finger(f, Input::Finger);
    const QPoint up = f.centreOf(f.window->SpeedButton8);
    finger.tap(up);
    QCOMPARE(f.text("Edit1"), QStringLiteral("31"));
    finger.pause(pauseMs);
    finger.press(up);
    QCOMPARE(f.text("Edit1"), onPress);
    finger.release();
    QCOMPARE(f.text("Edit1"), QStringLiteral("32"));
}

// A sideways drag over the grid of either tab, its length scaled with the
// window's width: left to the must-weight tab, right back; no wrap-around.
void TestPhone::swipeSwitchesTheCalculators_data() {
    pushRectangleShowsThePress_data();
}

void TestPhone::swipeSwitchesTheCalculators() {
    QFETCH(QSize, size);
    QFETCH(Input, input);
    WindowFixture f(QStringLiteral("en_US"), size);
    f.openCalculator();
    for (const auto& [travel, expected] : {std::pair{-200, MustWeightTab}, std::pair{-200, MustWeightTab},
                                           std::pair{200, So2Tab}, std::pair{200, So2Tab}}) {
        f.swipe(f.stretched(QPoint(travel, 0)).x(), input);
        QCOMPARE(shownPage(*f.window), expected);
    }
    QVERIFY(f.urls.opened.isEmpty()); // a swipe over a push rectangle clicks nothing
}

// A finger tapping a field that has not the keys gives it them with its whole
// text selected, ready to be typed over; a later tap places the caret (Qt 6.4
// reports it as a double click, which would select a word). A
// click places the caret at once, as on the desktop. The field asks the
// on-screen keyboard for digits (SO2) or a formatted number (must weight).
void TestPhone::tapInAFieldSelectsItsText_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Input>("input");
    QTest::addColumn<bool>("mustWeight");
    addSizesAndInputs([](const QByteArray& name, QSize size, Input input) {
        QTest::newRow((name + ", SO2").constData()) << size << input << false;
        QTest::newRow((name + ", must weight").constData()) << size << input << true;
    });
}

void TestPhone::tapInAFieldSelectsItsText() {
    QFETCH(QSize, size);
    QFETCH(Input, input);
    QFETCH(bool, mustWeight);
    WindowFixture f(QStringLiteral("en_US"), size);
    f.openCalculator(mustWeight);
    TEdit* field = mustWeight ? f.window->edtSugar : f.window->Edit1;
    QCOMPARE(static_cast<QWidget*>(field)->inputMethodQuery(Qt::ImHints).toInt(),
             int(mustWeight ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly));
    Pointer pointer(f, input);
    QTest::keyClick(field, Qt::Key_Return); // confirmed: the field gives up the keys
    QVERIFY(!field->hasFocus());
    pointer.tap(field);
    QVERIFY(field->hasFocus());
    QCOMPARE(field->selectedText(), input == Input::Finger ? field->text() : QString());
    pointer.pause(); // a later tap, not a double one
    pointer.tap(field);
    QVERIFY(field->hasFocus());
    QVERIFY(!field->hasSelectedText());
    QTest::keyClicks(field, QStringLiteral("2"));
    QVERIFY(field->text().contains(u'2'));
}

// The report of a text that is not a number, shown by the program's own
// message box, lies within the window at every size.
void TestPhone::reportFitsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size : kSizes)
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

void TestPhone::reportFitsTheWindow() {
    QFETCH(QSize, size);
    WindowFixture f(QStringLiteral("en_US"), size);
    f.openCalculator(true);
    QRect shown;
    ReportBoxes boxes(
        [&shown](QMessageBox* box) { shown = QRect(box->mapToGlobal(QPoint(0, 0)), box->size()); });
    f.type("edtSugar", QStringLiteral("1.2.3"));
    QVERIFY(!shown.isNull());
    const QRect window(f.window->mapToGlobal(QPoint(0, 0)), f.window->size());
    const auto rectText = [](const QRect& r) {
        return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    QVERIFY2(window.contains(shown),
             qPrintable(QStringLiteral("report %1 in a window %2").arg(rectText(shown), rectText(window))));
}

QTEST_MAIN(TestPhone)
#include "tst_phone.moc"
