// The numeric edit field: character filter, prompt, and when validation runs
// (Return, focus loss after a user change, assignment of a different text)
// and when it does not (same text, nested assignment, popups, error reports).
#include "ErrorReport.h"
#include "MyTEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <stdexcept>

namespace {
// A field in a window with one other focusable control; records every
// validation and lets a test decide what the handler does.
struct FieldFixture {
    // What the handler writes to outlives the window: destroying a shown
    // window moves the focus, which may validate.
    QStringList validated;
    std::function<void(QString&)> handler;
    QStringList reports;
    QWidget window;
    TEdit* edit = new TEdit;
    QPushButton* other = new QPushButton(QStringLiteral("other"));

    FieldFixture() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->setFilterChar(QStringLiteral("0123456789.,"));
        edit->OnValidate = [this](TEdit*, QString& text) {
            validated << text;
            if (handler)
                handler(text);
        };
        setErrorReporter([this](const QString& message) { reports << message; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
    ~FieldFixture() { setErrorReporter({}); }
};
} // namespace

class TestEditField : public QObject {
    Q_OBJECT
private slots:
    void filterDropsOtherCharacters_data();
    void filterDropsOtherCharacters();
    void keepsOneSeparator_data();
    void keepsOneSeparator();
    void promptShowsWhileEmpty();
    void assignmentValidatesAtOnce();
    void sameTextDoesNothing();
    void sameUnconfirmedTextIsValidated();
    void hidingTheFieldGivesUpTheFocus_data();
    void hidingTheFieldGivesUpTheFocus();
    void handlerDecidesTheText();
    void nestedAssignmentIsNotValidatedAgain();
    void assignmentErrorLeavesTheText();
    void returnValidatesAndLeavesTheField();
    void returnValidatesUnchangedText();
    void focusLossValidatesOnlyAfterAUserChange();
    void popupFocusLossDoesNotValidate();
    void userErrorIsReportedAndTheTextKept();
};

void TestEditField::filterDropsOtherCharacters_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("typed") << "typed";
    QTest::newRow("pasted") << "pasted";
    QTest::newRow("inserted") << "inserted";
}

void TestEditField::filterDropsOtherCharacters() {
    QFETCH(QString, how);
    FieldFixture field;
    const QString input = QStringLiteral("1a2 b,3-e4");
    if (how == u"typed") {
        QTest::keyClicks(field.edit, input);
    } else if (how == u"pasted") {
        QGuiApplication::clipboard()->setText(input);
        field.edit->paste();
    } else {
        field.edit->insert(input);
    }
    QCOMPARE(field.edit->text(), QStringLiteral("12,34"));
    QVERIFY(field.validated.isEmpty()); // typing alone confirms nothing
}

void TestEditField::keepsOneSeparator_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit"); // keys, or "paste:", "select all, paste:", "assign:" and a text
    QTest::addColumn<QString>("after");
    QTest::newRow("typed") << ""
                           << "1.2.3"
                           << "1.23";
    QTest::newRow("typed, both kinds") << ""
                                       << "1,2.3"
                                       << "1,23";
    QTest::newRow("pasted") << ""
                            << "paste:1.2.3"
                            << "1.23";
    QTest::newRow("pasted with letters") << ""
                                         << "paste:1a.2,3e4"
                                         << "1.234";
    QTest::newRow("typed after one") << "12.5"
                                     << ","
                                     << "12.5";
    QTest::newRow("typed before one") << "12.5"
                                      << "home:,"
                                      << "12.5";
    QTest::newRow("pasted beside one") << "12.5"
                                       << "paste:3,4"
                                       << "12.534";
    QTest::newRow("replacing the one") << "12.5"
                                       << "select all, paste:3,4"
                                       << "3,4";
    QTest::newRow("after deleting the one") << "12.5"
                                            << "backspace 2:,7"
                                            << "12,7";
    QTest::newRow("assigned") << "30"
                              << "assign:7.5.1"
                              << "7.51";
}

// Of the separators the field keeps one: the first typed or pasted; a later
// one is dropped like a letter, wherever it goes.
void TestEditField::keepsOneSeparator() {
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QString, after);
    FieldFixture field;
    field.edit->setFilterChar(QStringLiteral("0123456789.,"), QStringLiteral(".,"));
    QTest::keyClicks(field.edit, before);
    QCOMPARE(field.edit->text(), before);
    const qsizetype colon = edit.indexOf(u':');
    const QString how = colon < 0 ? QString() : edit.left(colon);
    const QString input = edit.mid(colon + 1);
    if (how == u"paste" || how == u"select all, paste") {
        if (how.startsWith(u"select all"))
            field.edit->selectAll();
        QGuiApplication::clipboard()->setText(input);
        field.edit->paste();
    } else if (how == u"assign") {
        field.edit->setText(input);
    } else {
        if (how == u"home")
            QTest::keyClick(field.edit, Qt::Key_Home);
        if (how == u"backspace 2") {
            QTest::keyClick(field.edit, Qt::Key_Backspace);
            QTest::keyClick(field.edit, Qt::Key_Backspace);
        }
        QTest::keyClicks(field.edit, input);
    }
    QCOMPARE(field.edit->text(), after);
}

void TestEditField::promptShowsWhileEmpty() {
    FieldFixture field;
    field.edit->setPlaceholderText(QStringLiteral("Put value"));
    QCOMPARE(field.edit->placeholderText(), QStringLiteral("Put value"));
    QVERIFY(field.edit->text().isEmpty());
}

void TestEditField::assignmentValidatesAtOnce() {
    FieldFixture field;
    QString textDuringValidation;
    field.handler = [&](QString&) { textDuringValidation = field.edit->text(); };
    field.edit->setText(QStringLiteral("x12y"));
    QCOMPARE(field.validated, QStringList{"12"}); // filtered first, validated before the call returns
    QCOMPARE(textDuringValidation, QString());    // the field takes the text when validation is done
    QCOMPARE(field.edit->text(), QStringLiteral("12"));
}

void TestEditField::sameTextDoesNothing() {
    FieldFixture field;
    field.edit->setText(QStringLiteral("12"));
    field.edit->setText(QStringLiteral("12"));
    field.edit->setText(QStringLiteral("1x2")); // the same once filtered
    QCOMPARE(field.validated, QStringList{"12"});
}

// The same text, typed and not confirmed: the assignment confirms it, once.
void TestEditField::sameUnconfirmedTextIsValidated() {
    FieldFixture field;
    QTest::keyClicks(field.edit, QStringLiteral("12"));
    QVERIFY(field.edit->hasUnconfirmedEdit());
    field.edit->setText(QStringLiteral("12"));
    QCOMPARE(field.validated, QStringList{"12"});
    QVERIFY(!field.edit->hasUnconfirmedEdit());
    field.edit->setText(QStringLiteral("12"));
    QCOMPARE(field.validated, QStringList{"12"});
}

void TestEditField::hidingTheFieldGivesUpTheFocus_data() {
    QTest::addColumn<bool>("parent"); // hidden with its parent, or alone
    QTest::newRow("the field") << false;
    QTest::newRow("the page holding it") << true;
}

// A field hidden with the focus takes no keys afterwards. It does not
// validate then (what hides a page takes its entry before, so that a report
// shows over that page): the text stays unconfirmed, and validateEntry takes
// it once.
void TestEditField::hidingTheFieldGivesUpTheFocus() {
    QFETCH(bool, parent);
    FieldFixture field;
    auto* page = new QWidget;
    auto* pageEdit = new TEdit(page);
    pageEdit->OnValidate = field.edit->OnValidate;
    field.window.layout()->addWidget(page);
    page->show();
    TEdit* edit = parent ? pageEdit : field.edit;
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("34"));
    QWidget* hidden = parent ? page : static_cast<QWidget*>(edit);
    hidden->hide();
    QVERIFY(field.validated.isEmpty());
    QVERIFY(!edit->hasFocus());
    QVERIFY(edit->hasUnconfirmedEdit());
    QTest::keyClick(field.window.windowHandle(), Qt::Key_7);
    QCOMPARE(edit->text(), QStringLiteral("34"));
    edit->validateEntry();
    edit->validateEntry();
    QCOMPARE(field.validated, QStringList{"34"});
    QVERIFY(!edit->hasUnconfirmedEdit());
    hidden->show();
    hidden->hide();
    QCOMPARE(field.validated, QStringList{"34"});
}

void TestEditField::handlerDecidesTheText() {
    FieldFixture field;
    field.handler = [](QString& text) { text = QStringLiteral("400"); };
    field.edit->setText(QStringLiteral("500"));
    QCOMPARE(field.edit->text(), QStringLiteral("400"));
}

void TestEditField::nestedAssignmentIsNotValidatedAgain() {
    FieldFixture field;
    field.handler = [&](QString& text) {
        field.edit->setText(QStringLiteral("7")); // taken as it is
        QCOMPARE(field.edit->text(), QStringLiteral("7"));
        QVERIFY(field.edit->isValidating());
        text = field.edit->text();
    };
    field.edit->setText(QStringLiteral("9"));
    QCOMPARE(field.validated, QStringList{"9"});
    QCOMPARE(field.edit->text(), QStringLiteral("7"));
    QVERIFY(!field.edit->isValidating());
}

void TestEditField::assignmentErrorLeavesTheText() {
    FieldFixture field;
    field.edit->setText(QStringLiteral("5"));
    field.handler = [](QString&) { throw std::runtime_error("bad"); };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, field.edit->setText(QStringLiteral("6")));
    QCOMPARE(field.edit->text(), QStringLiteral("5"));
    QVERIFY(!field.edit->isValidating()); // cleared on the way out
    field.handler = nullptr;
    field.edit->setText(QStringLiteral("6"));
    QCOMPARE(field.edit->text(), QStringLiteral("6"));
}

void TestEditField::returnValidatesAndLeavesTheField() {
    FieldFixture field;
    field.handler = [](QString& text) { text += QStringLiteral("0"); };
    QTest::keyClicks(field.edit, QStringLiteral("12"));
    QTest::keyClick(field.edit, Qt::Key_Return);
    QCOMPARE(field.validated, QStringList{"12"});
    QCOMPARE(field.edit->text(), QStringLiteral("120"));
    QVERIFY(!field.edit->hasFocus());
    // Leaving by Return confirmed the text: no second validation on focus loss.
    field.other->setFocus();
    QCOMPARE(field.validated.size(), 1);
}

void TestEditField::returnValidatesUnchangedText() {
    FieldFixture field;
    field.edit->setText(QStringLiteral("3"));
    field.edit->setFocus();
    QTest::keyClick(field.edit, Qt::Key_Enter);
    QCOMPARE(field.validated, (QStringList{"3", "3"}));
}

void TestEditField::focusLossValidatesOnlyAfterAUserChange() {
    FieldFixture field;
    field.edit->setText(QStringLiteral("3"));
    field.edit->setFocus();
    field.other->setFocus(); // no change: nothing
    QCOMPARE(field.validated, QStringList{"3"});
    field.edit->setFocus();
    QTest::keyClick(field.edit, Qt::Key_4);
    field.other->setFocus();
    QCOMPARE(field.validated, (QStringList{"3", "34"}));
}

void TestEditField::popupFocusLossDoesNotValidate() {
    FieldFixture field;
    QTest::keyClick(field.edit, Qt::Key_4);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(field.edit, &popup);
    QVERIFY(field.validated.isEmpty());
    QVERIFY(field.edit->hasUnconfirmedEdit());
}

void TestEditField::userErrorIsReportedAndTheTextKept() {
    FieldFixture field;
    field.handler = [](QString& text) { throw std::runtime_error(("'" + text + "' is bad").toStdString()); };
    QTest::keyClicks(field.edit, QStringLiteral("12,5"));
    QTest::keyClick(field.edit, Qt::Key_Return);
    QCOMPARE(field.reports, QStringList{"'12,5' is bad."});
    QCOMPARE(field.edit->text(), QStringLiteral("12,5"));
    // Still unconfirmed: the next focus loss validates and reports again.
    field.other->setFocus();
    QCOMPARE(field.reports.size(), 2);
}

QTEST_MAIN(TestEditField)
#include "tst_edit_field.moc"
