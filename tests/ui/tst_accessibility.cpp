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
        WindowFixture f{QString::fromLatin1(locale)};
        for (const Page page : {StartPage, So2Tab, MustWeightTab, AboutPage}) {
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
    QTest::addColumn<QString>("name");
    QTest::newRow("en, PELLOR dose") << "en_US"
                                     << "Text1"
                                     << "PELLOR Potassium Metabisulfite, dosage per 100l: 5.37 g";
    QTest::newRow("en, KREMAX M volume") << "en_US"
                                         << "Text8"
                                         << "KREMAX M 15%, volume dosage per 100l: 20.01 ml";
    QTest::newRow("en, LUMEDRA ammonium") << "en_US"
                                          << "Text18"
                                          << "LUMEDRA C 63%, add ammonium: 8.40 mg/l";
    QTest::newRow("en, Brix") << "en_US"
                              << "txtBrix"
                              << "Brix Scale, Result *: 20.00 °Bx";
    QTest::newRow("pl, PELLOR dose") << "pl_PL"
                                     << "Text1"
                                     << "PELLOR Pirosiarczyn Potasu, dawka na 100l: 5,37 g";
    QTest::newRow("pl, Brix") << "pl_PL"
                              << "txtBrix"
                              << "Skala Brix, Result *: 20,00 °Bx";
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
    QCOMPARE(accessible->text(QAccessible::Name), name);
    f.openCalculator(cell.startsWith(u"txt"));
    f.type(cell.startsWith(u"txt") ? "edtSugar" : "Edit1", QStringLiteral("31"));
    QVERIFY(accessible->text(QAccessible::Name).endsWith(f.text(qPrintable(cell))));
    QVERIFY(accessible->text(QAccessible::Name) != name);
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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
