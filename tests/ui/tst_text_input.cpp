// The program's side of Wayland's text-input v3, driven through its own
// interface as the compositor drives it: what it tells about the field that
// has the keys (enabled with the field's content type, its text and cursor;
// disabled when no field has them; enabled anew by a press on the field),
// and what the keyboard sends (commit, delete, preedit, done), which must
// reach the field exactly as the same keys typed do.
#include "Pages.h"
#include "TextInputClient.h"

namespace {
// The requests, as the compositor would receive them.
class RequestLog : public TextInputRequests {
public:
    QStringList sent;
    void enable() override { sent << QStringLiteral("enable"); }
    void disable() override { sent << QStringLiteral("disable"); }
    void setSurroundingText(const QString& text, int cursor, int anchor) override {
        sent << QStringLiteral("text %1 %2 %3").arg(text).arg(cursor).arg(anchor);
    }
    void setContentType(quint32 hint, quint32 purpose) override {
        sent << QStringLiteral("type %1 %2").arg(hint).arg(purpose);
    }
    void setCursorRectangle(const QRect& rectangle) override { cursors << rectangle; }
    void commit() override { sent << QStringLiteral("commit"); }
    QList<QRect> cursors;
};

// The fields and the cell that follows each.
QLineEdit* fieldNamed(const WindowFixture& f, const QString& name) {
    return name == QLatin1String("none") ? nullptr : f.find<QLineEdit>(name.toLatin1().constData());
}
const char* cellOf(const QString& field) {
    return field == QLatin1String("Edit1") ? "Text1" : "txtBrix";
}
} // namespace

class TestTextInput : public QObject {
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void keyboardTypesAsKeysDo_data();
    void keyboardTypesAsKeysDo();
    void cursorRectangleFollowsTheField();
};

// Each step: enter, leave, field:NAME (the field with the keys, or none),
// press:NAME, done (the serial of the last commit), stale (an older one),
// commit:TEXT. `sent` is what reaches the compositor over the whole script.
void TestTextInput::requests_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sent");
    const QStringList enableSo2 = {"enable", "type 0 2", "text 30 2 0", "commit"};
    QTest::newRow("the SO2 field asks for digits") << QStringList{"enter", "field:Edit1"} << enableSo2;
    QTest::newRow("entered after the field had the keys") << QStringList{"field:Edit1", "enter"} << enableSo2;
    QTest::newRow("the must-weight field asks for the normal keyboard")
        << QStringList{"enter", "field:edtSugar"}
        << QStringList{"enable", "type 0 0", "text 20.00 5 5", "commit"};
    QTest::newRow("no field has the keys: disabled")
        << QStringList{"enter", "field:Edit1", "field:none"} << enableSo2 + QStringList{"disable", "commit"};
    // Disabled first: the compositor shows a hidden keyboard only for an
    // enable that follows a disable.
    const QStringList anew = QStringList{"disable", "commit"} + enableSo2;
    QTest::newRow("a press on the field enables it anew")
        << QStringList{"enter", "field:Edit1", "press:Edit1", "press:Edit1"} << enableSo2 + anew + anew;
    QTest::newRow("a press on another field waits for the keys")
        << QStringList{"enter", "field:Edit1", "press:edtSugar"} << enableSo2;
    QTest::newRow("nothing before the surface has the focus")
        << QStringList{"field:Edit1", "press:Edit1", "field:none"} << QStringList{};
    QTest::newRow("nothing after it lost it")
        << QStringList{"enter", "field:Edit1", "leave", "field:none", "commit:5", "done"} << enableSo2;
    QTest::newRow("a done answering every commit is answered with the state")
        << QStringList{"enter", "field:Edit1", "commit:5", "done"}
        << enableSo2 + QStringList{"text 5 1 1", "commit"};
    QTest::newRow("a done answering an older commit is applied, not answered")
        << QStringList{"enter", "field:Edit1", "commit:5", "stale"} << enableSo2;
}

void TestTextInput::requests() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    WindowFixture f;
    f.openCalculator(); // the SO2 field has the keys, its text selected
    RequestLog log;
    TextInputClient client(f.window.get(), log);
    quint32 commits = 0;
    for (const QString& step : steps) {
        const QString argument = step.section(u':', 1);
        if (step == QLatin1String("enter")) {
            client.enter();
        } else if (step == QLatin1String("leave")) {
            client.leave();
        } else if (step.startsWith(QLatin1String("field:"))) {
            client.setField(fieldNamed(f, argument));
        } else if (step.startsWith(QLatin1String("press:"))) {
            client.fieldPressed(fieldNamed(f, argument));
        } else if (step.startsWith(QLatin1String("commit:"))) {
            client.commitString(argument);
        } else if (step == QLatin1String("done") || step == QLatin1String("stale")) {
            commits = static_cast<quint32>(log.sent.count(QStringLiteral("commit")));
            client.done(step == QLatin1String("done") ? commits : commits - 1);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QCOMPARE(log.sent, sent);
    // Enabled: the keyboard is asked for (the back key is then its own).
    const bool enabled = !sent.isEmpty() && !steps.contains(QStringLiteral("leave")) &&
                         !steps.contains(QStringLiteral("field:none"));
    QCOMPARE(client.isEnabled(), enabled);
}

// The keyboard's events on one window and the same keys typed on another,
// both from a tab just opened (its field's text selected). Events:
// commit:TEXT, delete:BEFORE,AFTER (bytes), preedit:TEXT, done; keys:
// characters typed, '\b' Backspace, '\r' Return. `before` is done on both
// first: End or Home.
void TestTextInput::keyboardTypesAsKeysDo_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keepsTheKeys");

    QTest::newRow("digits replace the selection")
        << "Edit1"
        << "" << QStringList{"commit:4", "done", "commit:5", "done"} << "45"
        << "45" << true;
    QTest::newRow("the filter drops letters") << "Edit1"
                                              << "" << QStringList{"commit:4a2", "done"} << "4a2"
                                              << "42" << true;
    QTest::newRow("a line break is Return: confirmed, the field left")
        << "Edit1"
        << "" << QStringList{"commit:75\n", "done"} << "75\r"
        << "75" << false;
    QTest::newRow("erase takes the selection") << "Edit1"
                                               << "" << QStringList{"delete:1,0", "done"} << "\b"
                                               << "" << true;
    QTest::newRow("erase before the caret") << "Edit1"
                                            << "End" << QStringList{"delete:1,0", "done"} << "\b"
                                            << "3" << true;
    QTest::newRow("erase and type in one done")
        << "Edit1"
        << "End" << QStringList{"delete:1,0", "commit:5", "done"} << "\b5"
        << "35" << true;
    QTest::newRow("a second separator is dropped")
        << "Edit1"
        << "End" << QStringList{"commit:,", "done", "commit:.5", "done"} << ",.5"
        << "30,5" << true;
    QTest::newRow("a decimal reading in two keyboard views")
        << "edtSugar"
        << "End" << QStringList{"delete:2,0", "commit:5", "done", "commit:\n", "done"} << "\b\b5\r"
        << "20.5" << false;
    QTest::newRow("preedit is not typed until committed")
        << "edtSugar"
        << "" << QStringList{"preedit:1", "done", "preedit:", "commit:18,5", "done"} << "18,5"
        << "18,5" << true;
    QTest::newRow("a wrong entry is reported once and keeps the keys, as typed")
        << "edtSugar"
        << "" << QStringList{"commit:1,2,3\n", "done"} << "1,2,3\r"
        << "1,2,3" << true;
}

void TestTextInput::keyboardTypesAsKeysDo() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QStringList, events);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, keepsTheKeys);
    const bool mustWeight = field == QLatin1String("edtSugar");
    const auto start = [&](WindowFixture& f) {
        f.openCalculator(mustWeight);
        QLineEdit* edit = fieldNamed(f, field);
        QVERIFY(edit->hasFocus());
        QVERIFY(edit->hasSelectedText());
        if (before == QLatin1String("End"))
            QTest::keyClick(edit, Qt::Key_End);
    };

    struct Outcome {
        QString text;
        bool hasTheKeys = false;
        QStringList reports;
        QString cell;
    } typed;
    {
        WindowFixture k;
        start(k);
        QLineEdit* edit = fieldNamed(k, field);
        for (const QChar key : keys) {
            if (key == u'\b')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else if (key == u'\r')
                QTest::keyClick(edit, Qt::Key_Return);
            else
                QTest::keyClicks(edit, QString(key));
        }
        typed = {edit->text(), edit->hasFocus(), k.reports, k.text(cellOf(field))};
    }

    WindowFixture f;
    start(f);
    QLineEdit* edit = fieldNamed(f, field);
    RequestLog log;
    TextInputClient client(f.window.get(), log);
    client.enter();
    client.setField(edit);
    for (const QString& event : events) {
        const QString argument = event.section(u':', 1);
        if (event.startsWith(QLatin1String("commit:")))
            client.commitString(argument);
        else if (event.startsWith(QLatin1String("preedit:")))
            client.preeditString(argument, int(argument.size()), int(argument.size()));
        else if (event.startsWith(QLatin1String("delete:")))
            client.deleteSurroundingText(argument.section(u',', 0, 0).toUInt(),
                                         argument.section(u',', 1).toUInt());
        else if (event == QLatin1String("done"))
            client.done(static_cast<quint32>(log.sent.count(QStringLiteral("commit"))));
        if (event.startsWith(QLatin1String("preedit:1")))
            QCOMPARE(edit->text(), QStringLiteral("20.00")); // shown, not typed
    }

    QCOMPARE(edit->text(), text);
    QCOMPARE(typed.text, text);
    QCOMPARE(edit->hasFocus(), keepsTheKeys);
    QCOMPARE(typed.hasTheKeys, keepsTheKeys);
    QCOMPARE(f.reports, typed.reports);
    QCOMPARE(f.text(cellOf(field)), typed.cell);
    QCOMPARE(f.reports.size(), int(text == QLatin1String("1,2,3"))); // one report for the one mistake
}

// The keyboard is told where the caret is, in the window, as it moves.
void TestTextInput::cursorRectangleFollowsTheField() {
    WindowFixture f(QStringLiteral("en_US"), QSize(720, 1440));
    f.openCalculator();
    RequestLog log;
    TextInputClient client(f.window.get(), log);
    client.enter();
    client.setField(f.window->Edit1);
    QCOMPARE(log.cursors.size(), 1);
    const QRect field(f.window->Edit1->mapTo(f.window.get(), QPoint(0, 0)), f.window->Edit1->size());
    QVERIFY2(field.contains(log.cursors.last().center()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(log.cursors.last().x())
                                                                         .arg(log.cursors.last().y())
                                                                         .arg(log.cursors.last().width())
                                                                         .arg(log.cursors.last().height())));
    QTest::keyClick(f.window->Edit1, Qt::Key_Home);
    QCOMPARE(log.cursors.size(), 2); // told once, though the selection and the caret both moved
    QVERIFY(log.cursors.last().x() < log.cursors.first().x());
    QCOMPARE(log.sent.last(), QStringLiteral("commit"));
    QCOMPARE(log.sent.at(log.sent.size() - 2), QStringLiteral("text 30 0 0"));
}

QTEST_MAIN(TestTextInput)
#include "tst_text_input.moc"
