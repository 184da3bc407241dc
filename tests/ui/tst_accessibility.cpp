// What a screen reader finds through Qt's accessibility interfaces, in both
// languages: every control a user operates on each page has a role and a
// name, each button a press action that does what a click does; the fields
// are named by their labels.
#include "Pages.h"

#include "MyTEdit.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

namespace {
// What a press changed, as far as the tests can see: the page, the two fields
// and two figures, and what was handed to the desktop.
QStringList stateOf(const WindowFixture& f) {
    QStringList urls;
    for (const QByteArray& url : f.urls.opened)
        urls << QString::fromLatin1(url);
    return {QString::number(shownPage(*f.window)),
            f.text("Edit1"),
            f.text("edtSugar"),
            f.text("Text1"),
            f.text("txtBrix"),
            urls.join(u' ')};
}

bool isButton(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible && accessible->role() == QAccessible::Button;
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasARoleAndAName_data();
    void everyControlHasARoleAndAName();
    void pressActsAsAClick_data();
    void pressActsAsAClick();
    void figuresAreNamedByRowAndColumn_data();
    void figuresAreNamedByRowAndColumn();
    void fieldsAreNamedByTheirLabels_data();
    void fieldsAreNamedByTheirLabels();
    void dashCellsReadAsNone_data();
    void dashCellsReadAsNone();
    void currentTabIsSelected_data();
    void currentTabIsSelected();
};

void TestAccessibility::everyControlHasARoleAndAName_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Page>("page");
    for (const char* locale : {"en_US", "pl_PL"}) {
        QTest::addRow("%s, start page", locale) << locale << StartPage;
        QTest::addRow("%s, SO2 tab", locale) << locale << So2Tab;
        QTest::addRow("%s, must-weight tab", locale) << locale << MustWeightTab;
        QTest::addRow("%s, about page", locale) << locale << AboutPage;
    }
}

void TestAccessibility::everyControlHasARoleAndAName() {
    QFETCH(QString, locale);
    QFETCH(Page, page);
    WindowFixture f(locale);
    openPage(f, page);
    const QList<QAccessible::Role> operable = {QAccessible::Button, QAccessible::EditableText,
                                               QAccessible::ComboBox, QAccessible::PageTabList};
    for (QWidget* control : readingOrder(*f.window, page)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible, qPrintable(control->objectName()));
        QVERIFY2(
            operable.contains(accessible->role()),
            qPrintable(QStringLiteral("%1: role %2").arg(control->objectName()).arg(accessible->role())));
        if (accessible->role() != QAccessible::PageTabList) { // the tabs inside it are named
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(name != control->objectName() && !name.startsWith(u"act"),
                     qPrintable(control->objectName() + QStringLiteral(": ") + name));
        }
        if (accessible->role() == QAccessible::Button) {
            QAccessibleActionInterface* actions = accessible->actionInterface();
            QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(control->objectName()));
        }
    }
}

void TestAccessibility::pressActsAsAClick_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("control");
    for (const char* locale : {"en_US", "pl_PL"}) {
        for (const Page page : {StartPage, So2Tab, MustWeightTab, AboutPage}) {
            WindowFixture f{QString::fromLatin1(locale)};
            openPage(f, page);
            for (QWidget* control : readingOrder(*f.window, page)) {
                if (isButton(control))
                    QTest::addRow("%s, %s", locale, qPrintable(control->objectName()))
                        << locale << page << control->objectName();
            }
        }
    }
}

// The same button pressed by a screen reader and clicked with the mouse, each
// in a window of its own: the same page, fields, figures and addresses after.
void TestAccessibility::pressActsAsAClick() {
    QFETCH(QString, locale);
    QFETCH(Page, page);
    QFETCH(QString, control);
    QStringList clicked;
    {
        WindowFixture f(locale);
        openPage(f, page);
        f.click(f.find(qPrintable(control)));
        clicked = stateOf(f);
    }
    WindowFixture f(locale);
    openPage(f, page);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.find(qPrintable(control)));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(stateOf(f), clicked);
    QVERIFY(f.reports.isEmpty());
}

void TestAccessibility::figuresAreNamedByRowAndColumn_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name"); // %1: the figure shown
    QTest::newRow("en, PELLOR dose") << "en_US"
                                     << "Text1"
                                     << "PELLOR Potassium Metabisulfite, dosage per 100l: %1";
    QTest::newRow("en, KREMAX M volume") << "en_US"
                                         << "Text8"
                                         << "KREMAX M 15%, volume dosage per 100l: %1";
    QTest::newRow("en, LUMEDRA ammonium") << "en_US"
                                          << "Text18"
                                          << "LUMEDRA C 63%, add ammonium: %1";
    QTest::newRow("en, Brix") << "en_US"
                              << "txtBrix"
                              << "Brix Scale, Result *: %1";
    QTest::newRow("pl, PELLOR dose") << "pl_PL"
                                     << "Text1"
                                     << "PELLOR Pirosiarczyn Potasu, dawka na 100l: %1";
    QTest::newRow("pl, Brix") << "pl_PL"
                              << "txtBrix"
                              << "Skala Brix, Result *: %1";
}

// Named by the row and the column they stand in, then the figure; the name
// follows a new figure.
void TestAccessibility::figuresAreNamedByRowAndColumn() {
    QFETCH(QString, locale);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    WindowFixture f(locale);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.find(qPrintable(cell)));
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), name.arg(f.text(qPrintable(cell))));
    f.openCalculator(cell.startsWith(u"txt"));
    f.type(cell.startsWith(u"txt") ? "edtSugar" : "Edit1", QStringLiteral("31"));
    QVERIFY(accessible->text(QAccessible::Name).endsWith(f.text(qPrintable(cell))));
    QVERIFY(accessible->text(QAccessible::Name) != name.arg(QString()));
}

void TestAccessibility::fieldsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("brix");
    QTest::addColumn<QString>("kmw");
    QTest::newRow("English") << "en_US"
                             << "to get free SO₂, mg/l"
                             << "Brix Scale (°Bx)"
                             << "Klosterneuburger Mostwaage (°KMW)";
    QTest::newRow("Polish") << "pl_PL"
                            << "wolne SO₂, mg/l"
                            << "Skala Brix (°Bx)"
                            << "Moszczomierz Klostenburski (°KMW)";
}

// The must weight's name follows the scale chosen.
void TestAccessibility::fieldsAreNamedByTheirLabels() {
    QFETCH(QString, locale);
    QFETCH(QString, target);
    QFETCH(QString, brix);
    QFETCH(QString, kmw);
    WindowFixture f(locale);
    auto nameOf = [](QWidget* field) {
        return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name);
    };
    QCOMPARE(nameOf(f.window->Edit1), target);
    QCOMPARE(nameOf(f.window->edtSugar), brix);
    f.openCalculator(true);
    f.chooseScale(3);
    QCOMPARE(nameOf(f.window->edtSugar), kmw);
}

void TestAccessibility::dashCellsReadAsNone_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::newRow("en, PELLOR") << "en_US"
                                << "Text2"
                                << "PELLOR Potassium Metabisulfite, volume dosage per 100l: none";
    QTest::newRow("en, FIZZANE") << "en_US"
                                 << "Text5"
                                 << "FIZZANE, volume dosage per 100l: none";
    QTest::newRow("pl, PELLOR") << "pl_PL"
                                << "Text2"
                                << "PELLOR Pirosiarczyn Potasu, dawka roztworu na 100l: brak";
    QTest::newRow("pl, FIZZANE") << "pl_PL"
                                 << "Text5"
                                 << "FIZZANE, dawka roztworu na 100l: brak";
}

// A powder has no volume: its cell shows dashes, and is read by its row and
// column like every figure, with a word for none.
void TestAccessibility::dashCellsReadAsNone() {
    QFETCH(QString, locale);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    WindowFixture f(locale);
    QVERIFY(f.text(qPrintable(cell)).startsWith(u"------"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.find(qPrintable(cell)));
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TestAccessibility::currentTabIsSelected_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("way");
    for (const char* locale : {"en_US", "pl_PL"}) {
        for (const char* way : {"click", "swipe", "key"})
            QTest::addRow("%s, %s", locale, way) << locale << way;
    }
}

// The tab strip lists its two tabs; the one on show is selected, the other
// selectable, after a click, a swipe or the strip's arrow key alike. Opened by
// the pointer, the tab's field has the keys; by the strip's key, the strip
// keeps them. (That screen readers hear of the change is checked over AT-SPI:
// the offscreen platform has no accessibility bridge to send events to.)
void TestAccessibility::currentTabIsSelected() {
    QFETCH(QString, locale);
    QFETCH(QString, way);
    WindowFixture f(locale);
    TfrmTarvik& w = *f.window;
    f.openCalculator();
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(w.TabControl3->tabBar());
    QCOMPARE(strip->role(), QAccessible::PageTabList);
    QCOMPARE(strip->childCount(), 2);
    const QString names[] = {Translate(QStringLiteral("Dosage of SO2")),
                             Translate(QStringLiteral("Sugar and alcohol"))};
    auto checkSelected = [&](int current) {
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* tab = strip->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), names[i]);
            QCOMPARE(strip->indexOfChild(tab), i);
            QCOMPARE(tab->parent(), strip);
            QVERIFY(tab->state().selectable);
            QCOMPARE(bool(tab->state().selected), i == current);
            QCOMPARE(bool(tab->state().focused), i == current && w.TabControl3->tabBar()->hasFocus());
        }
    };
    checkSelected(0);
    if (way == u"click") {
        f.clickTab(1);
    } else if (way == u"swipe") {
        f.swipe(-200);
    } else {
        QTest::keyClick(f.handle(), Qt::Key_Backtab); // from the field to the strip
        QCOMPARE(QApplication::focusWidget(), w.TabControl3->tabBar());
        QTest::keyClick(f.handle(), Qt::Key_Right);
    }
    QCOMPARE(shownPage(w), MustWeightTab);
    checkSelected(1);
    QWidget* keys = way == u"key" ? static_cast<QWidget*>(w.TabControl3->tabBar()) : w.edtSugar;
    QCOMPARE(QApplication::focusWidget(), keys);
    QVERIFY(QAccessible::queryAccessibleInterface(keys)->state().focused || way == u"key");

    // The tab's own press action opens it, as a click does.
    strip->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(shownPage(w), So2Tab);
    checkSelected(0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
