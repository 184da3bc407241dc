// The field and the table never disagree: an entry typed and not confirmed
// is validated whichever way its page is left, before the other page shows;
// keys typed afterwards never reach the hidden field; and a step that lands
// on the unconfirmed text still validates it.
#include "WindowFixture.h"

#include "MyTEdit.h"

namespace {
// One field with an entry whose figures differ from the start-up ones.
struct FieldCase {
    const char* field;
    bool mustWeight; // on the second tab
    const char* typed;
    const char* cell;
    const char* figure; // what the cell shows for the typed entry
    const char* before; // what it showed before; none: whatever the start showed
};
const FieldCase kSo2{"Edit1", false, "250", "Text1", "44.75 g", nullptr};
const FieldCase kMustWeight{"edtSugar", true, "25", "txtBrix", "25.00 °Bx", "20.00 °Bx"};
} // namespace

Q_DECLARE_METATYPE(const FieldCase*)

class TestFieldFollowsTable : public QObject {
    Q_OBJECT
private slots:
    void leavingThePageValidates_data();
    void leavingThePageValidates();
    void stepOntoTheUnconfirmedText_data();
    void stepOntoTheUnconfirmedText();
    void destroyingTheWindowRunsNoHandler_data();
    void destroyingTheWindowRunsNoHandler();
};

void TestFieldFollowsTable::leavingThePageValidates_data() {
    QTest::addColumn<const FieldCase*>("field");
    QTest::addColumn<QString>("way");  // how the page is left
    QTest::addColumn<QString>("back"); // how the user comes back to the field
    for (const FieldCase* field : {&kSo2, &kMustWeight}) {
        QTest::addRow("%s, back button", field->field) << field << "back button"
                                                       << "Start";
        QTest::addRow("%s, Back key", field->field) << field << "Back key"
                                                    << "drawer, about's back, Start";
        QTest::addRow("%s, Escape", field->field) << field << "Escape"
                                                  << "Start";
        QTest::addRow("%s, tab header", field->field) << field << "tab header"
                                                      << "tab header";
        QTest::addRow("%s, swipe", field->field) << field << "swipe"
                                                 << "swipe";
    }
}

void TestFieldFollowsTable::leavingThePageValidates() {
    QFETCH(const FieldCase*, field);
    QFETCH(QString, way);
    QFETCH(QString, back);
    WindowFixture f;
    TfrmTarvik& w = *f.window;
    f.openCalculator(field->mustWeight);
    auto* edit = f.find<TEdit>(field->field);
    const QString before = f.text(field->cell);
    if (field->before)
        QCOMPARE(before, QString::fromUtf8(field->before));
    f.type(field->field, QString::fromLatin1(field->typed), false);
    QCOMPARE(f.text(field->cell), before);

    // The page that the way out shows must not be in view yet at validation.
    const bool toOtherTab = way == u"tab header" || way == u"swipe";
    QWidget* destination = toOtherTab ? (field->mustWeight ? w.TabItem31 : w.TabItem32) : w.layMain;
    QList<bool> destinationShownAtValidation;
    const auto validate = edit->OnValidate;
    edit->OnValidate = [&, validate](TEdit* sender, QString& text) {
        destinationShownAtValidation << destination->isVisible();
        validate(sender, text);
    };

    const int otherTab = field->mustWeight ? 0 : 1;
    const int swipeTravel = field->mustWeight ? 200 : -200;
    if (way == u"back button") {
        f.click(w.btnBack);
    } else if (way == u"Back key") {
        QTest::keyClick(f.handle(), Qt::Key_Back);
    } else if (way == u"Escape") {
        QTest::keyClick(f.handle(), Qt::Key_Escape);
    } else if (way == u"tab header") {
        f.clickTab(otherTab);
    } else {
        f.swipe(swipeTravel);
    }
    QVERIFY(destination->isVisible());
    QCOMPARE(destinationShownAtValidation, QList<bool>{false});
    QVERIFY(!edit->hasFocus());
    QCOMPARE(f.text(field->cell), QString::fromUtf8(field->figure));

    // Keys typed on the page in view never reach the hidden field.
    QTest::keyClick(f.handle(), Qt::Key_7);
    QCOMPARE(f.text(field->field), QString::fromLatin1(field->typed));

    if (back == u"Start") {
        f.click(w.Rectangle15);
    } else if (back.startsWith(u"drawer")) {
        f.click(w.SpeedButton12);
        f.click(w.SpeedButton11);
        f.click(w.Rectangle15);
    } else if (back == u"tab header") {
        f.clickTab(field->mustWeight ? 1 : 0);
    } else {
        f.swipe(-swipeTravel);
    }
    if (field->mustWeight && w.TabControl3->ActiveTab() != w.TabItem32)
        f.clickTab(1);
    QVERIFY(edit->isVisible());
    QCOMPARE(f.text(field->field), QString::fromLatin1(field->typed));
    QCOMPARE(f.text(field->cell), QString::fromUtf8(field->figure));
    QCOMPARE(destinationShownAtValidation.size(), 1); // validated once
    QVERIFY(f.reports.isEmpty());
}

void TestFieldFollowsTable::stepOntoTheUnconfirmedText_data() {
    QTest::addColumn<bool>("mustWeight");
    QTest::addColumn<int>("scale");     // chosen first on the must-weight tab
    QTest::addColumn<QString>("typed"); // not confirmed
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("figure");
    QTest::newRow("400, up: clamped, table for 400") << false << 0 << "400"
                                                     << "SpeedButton8"
                                                     << "400"
                                                     << "Text1"
                                                     << "71.60 g";
    QTest::newRow("1, down: table for 1") << false << 0 << "1"
                                          << "SpeedButton7"
                                          << "1"
                                          << "Text1"
                                          << "0.18 g";
    QTest::newRow("OE, a reading too large to step: clamped to 150") << true << 2 << "1000000000000000000000"
                                                                     << "SpeedButton14"
                                                                     << "150"
                                                                     << "txtOE"
                                                                     << "150 °Oe";
}

// The step lands on the text the field shows: the text stays, but it is now
// confirmed and the table follows it. A second press steps from there.
void TestFieldFollowsTable::stepOntoTheUnconfirmedText() {
    QFETCH(bool, mustWeight);
    QFETCH(int, scale);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, cell);
    QFETCH(QString, figure);
    WindowFixture f;
    f.openCalculator(mustWeight);
    if (mustWeight && scale != 0)
        f.chooseScale(scale);
    const char* fieldName = mustWeight ? "edtSugar" : "Edit1";
    f.type(fieldName, typed, false);
    f.click(f.find(qPrintable(button)));
    QCOMPARE(f.text(fieldName), field);
    QCOMPARE(f.text(qPrintable(cell)), figure);
    QVERIFY(!f.find<TEdit>(fieldName)->hasUnconfirmedEdit());
    QVERIFY(f.reports.isEmpty());
    f.click(f.find(qPrintable(button)));
    QCOMPARE(f.text(fieldName), field); // at a bound: stays there
    QCOMPARE(f.text(qPrintable(cell)), figure);
}

void TestFieldFollowsTable::destroyingTheWindowRunsNoHandler_data() {
    QTest::addColumn<const FieldCase*>("field");
    QTest::newRow("Edit1") << &kSo2;
    QTest::newRow("edtSugar") << &kMustWeight;
}

// A shown window destroyed while a field holds an unconfirmed entry (as at
// the end of the program): its destruction hides the window, the field loses
// the focus, and no handler of the half-destroyed window may run then.
void TestFieldFollowsTable::destroyingTheWindowRunsNoHandler() {
    QFETCH(const FieldCase*, field);
    QStringList validatedDuringDestruction;
    WindowFixture f;
    f.openCalculator(field->mustWeight);
    f.type(field->field, QString::fromLatin1(field->typed), false);
    auto* edit = f.find<TEdit>(field->field);
    QVERIFY(edit->hasFocus() && edit->hasUnconfirmedEdit());
    edit->OnValidate = [&validatedDuringDestruction](TEdit*, QString& text) {
        validatedDuringDestruction << text;
    };
    f.window.reset();
    QCOMPARE(validatedDuringDestruction, QStringList());
    QVERIFY(f.reports.isEmpty());
}

QTEST_MAIN(TestFieldFollowsTable)
#include "tst_field_follows_table.moc"
