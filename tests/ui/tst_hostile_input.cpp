// Entries no one types by hand, pasted into the real fields in a '.' and a
// ',' locale: numbers beyond the extended range clamp like any large or small
// number, and a text that is not a number is named in a report short enough
// for the window, whose message box never grows past the window's width.
#include "ReportBoxes.h"
#include "WindowFixture.h"

#include "ErrorReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

namespace {
// Replaces the field's text with a paste (Ctrl+V) and presses Return, or
// steps it with the up button.
void paste(WindowFixture& f, const char* field, const QString& text, const QString& then) {
    QWidget* edit = f.find(field);
    f.click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    if (then == u"Return")
        QTest::keyClick(edit, Qt::Key_Return);
    else
        f.click(f.find(field == QByteArrayView("Edit1") ? "SpeedButton8" : "SpeedButton14"));
}
} // namespace

class TestHostileInput : public QObject {
    Q_OBJECT
private slots:
    void hugeAndTinyNumbersClamp_data();
    void hugeAndTinyNumbersClamp();
    void longWrongTextIsQuotedShort();
    void messageBoxFitsTheWindow();
};

void TestHostileInput::hugeAndTinyNumbersClamp_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("then"); // Return, or a step up
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("figure");
    const QString huge = QStringLiteral("1") + QString(4999, u'0');
    const QString longest = QString(100000, u'9'); // QLineEdit keeps 32767 of them
    const QString tiny = QStringLiteral("0,") + QString(5000, u'0') + u'1';
    for (const QByteArray& name : {QByteArray("en_US"), QByteArray("pl_PL")}) {
        const char* locale = name.constData();
        const bool comma = name == "pl_PL";
        auto decimal = [comma](const char* text) {
            return QString::fromUtf8(text).replace(u'.', comma ? u',' : u'.');
        };
        QTest::addRow("%s, Edit1, 5000 digits", locale) << locale << "Edit1" << huge << "Return"
                                                        << "400"
                                                        << "Text1" << decimal("71.60 g");
        QTest::addRow("%s, Edit1, 100000 digits pasted", locale) << locale << "Edit1" << longest << "Return"
                                                                 << "400"
                                                                 << "Text1" << decimal("71.60 g");
        QTest::addRow("%s, Edit1, 5000 digits stepped", locale) << locale << "Edit1" << huge << "up"
                                                                << "400"
                                                                << "Text1" << decimal("71.60 g");
        QTest::addRow("%s, edtSugar, 5000 digits", locale)
            << locale << "edtSugar" << huge << "Return" << decimal("35.00") << "txtBrix"
            << decimal("35.00 °Bx");
        QTest::addRow("%s, edtSugar, 5000 digits stepped", locale)
            << locale << "edtSugar" << huge << "up" << decimal("35.00") << "txtBrix" << decimal("35.00 °Bx");
        QTest::addRow("%s, edtSugar, 100000 digits pasted", locale)
            << locale << "edtSugar" << longest << "Return" << decimal("35.00") << "txtBrix"
            << decimal("35.00 °Bx");
    }
    QTest::newRow("pl_PL, edtSugar, 5000 zeros after the comma") << "pl_PL"
                                                                 << "edtSugar" << tiny << "Return"
                                                                 << "10,00"
                                                                 << "txtBrix"
                                                                 << "10,00 °Bx";
}

void TestHostileInput::hugeAndTinyNumbersClamp() {
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, then);
    QFETCH(QString, shown);
    QFETCH(QString, cell);
    QFETCH(QString, figure);
    WindowFixture f(locale);
    f.openCalculator(field == u"edtSugar");
    paste(f, qPrintable(field), text, then);
    QCOMPARE(f.text(qPrintable(field)), shown);
    QCOMPARE(f.text(qPrintable(cell)), figure);
    QVERIFY2(f.reports.isEmpty(), qPrintable(f.reports.join(u'\n').left(200)));
}

// A long text with the wrong separator: the report names its beginning.
void TestHostileInput::longWrongTextIsQuotedShort() {
    WindowFixture f;
    f.openCalculator(true);
    const QString text = QStringLiteral("1,") + QString(5000, u'2');
    paste(f, "edtSugar", text, QStringLiteral("Return"));
    QCOMPARE(
        f.reports,
        QStringList{QStringLiteral("'1,%1…' is not a valid floating point value.").arg(QString(22, u'2'))});
    QCOMPARE(f.text("edtSugar"), text); // kept for the user to mend
    QCOMPARE(f.text("txtBrix"), QStringLiteral("20.00 °Bx"));
}

// The program's own report, a real message box, for the longest message a
// field can cause: no wider than the window.
void TestHostileInput::messageBoxFitsTheWindow() {
    WindowFixture f;
    f.openCalculator(true);
    int boxWidth = -1;
    ReportBoxes boxes([&boxWidth](QMessageBox* box) { boxWidth = box->width(); });
    paste(f, "edtSugar", QStringLiteral("1,") + QString(5000, u'8'), QStringLiteral("Return"));
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY(boxes.shown.first().startsWith(u"'1,88"));
    QVERIFY2(boxWidth > 0 && boxWidth <= f.window->width(), qPrintable(QString::number(boxWidth)));
}

QTEST_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
