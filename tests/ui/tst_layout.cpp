// Where the controls sit and whether their texts fit, in both languages: the
// tab strip, the prompts of the two fields, and the scale list closed and
// open.
#include "WindowFixture.h"

#include "MyTEdit.h"
#include "widgets/TText.h"

#include <QStyleOptionFrame>

namespace {
// The width QLineEdit gives its text and prompt (it keeps 2 px inside the
// text margins on either side).
int textWidthOf(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.marginsRemoved(edit.textMargins()).width() - 2 * 2;
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void tabStrip_data();
    void tabStrip();
    void promptsShowWhole_data();
    void promptsShowWhole();
    void figuresFitTheirCells_data();
    void figuresFitTheirCells();
    void closedScaleListElidesALongItem_data();
    void closedScaleListElidesALongItem();
    void openScaleListStaysInTheWindow_data();
    void openScaleListStaysInTheWindow();

private:
    static void addLanguages() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Polish") << "pl_PL";
    }
};

void TestLayout::tabStrip_data() {
    addLanguages();
}

// 49 high in all, selection line included; both tabs' contents start at 99
// and reach the bottom of the window.
void TestLayout::tabStrip() {
    QFETCH(QString, locale);
    WindowFixture f(locale);
    TfrmTarvik& w = *f.window;
    for (const int tab : {0, 1}) {
        f.openCalculator(tab == 1);
        QCOMPARE(w.TabControl3->tabBar()->height(), 49);
        QCOMPARE(w.TabControl3->tabBar()->tabRect(tab).height(), 49);
        QWidget* page = tab == 0 ? static_cast<QWidget*>(w.TabItem31) : w.TabItem32;
        QCOMPARE(page->mapTo(&w, QPoint(0, 0)), QPoint(0, 99));
        QCOMPARE(page->size(), QSize(375, 509));
        f.click(w.btnBack);
    }
}

void TestLayout::promptsShowWhole_data() {
    addLanguages();
}

// The whole prompt fits the field at the field's own size, 20 px.
void TestLayout::promptsShowWhole() {
    QFETCH(QString, locale);
    WindowFixture f(locale);
    for (const char* name : {"Edit1", "edtSugar"}) {
        f.openCalculator(qstrcmp(name, "edtSugar") == 0);
        const auto* edit = f.find<TEdit>(name);
        QCOMPARE(edit->font().pixelSize(), 20);
        QVERIFY(!edit->placeholderText().isEmpty());
        const int needed = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
        QVERIFY2(needed <= textWidthOf(*edit),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3, has %4")
                                .arg(QLatin1String(name), edit->placeholderText())
                                .arg(needed)
                                .arg(textWidthOf(*edit))));
        f.click(f.window->btnBack);
    }
    f.openCalculator();
    QCOMPARE(f.find("Edit1")->size(), QSize(96, 50));
}

void TestLayout::figuresFitTheirCells_data() {
    addLanguages();
}

// The widest figures, at 400 mg/l and at the top of each must-weight scale,
// are shown whole.
void TestLayout::figuresFitTheirCells() {
    QFETCH(QString, locale);
    WindowFixture f(locale);
    f.openCalculator();
    f.type("Edit1", QStringLiteral("400"));
    auto fits = [&f](const char* name) {
        const auto* cell = f.find<TText>(name);
        const int needed = cell->fontMetrics().horizontalAdvance(cell->text());
        QVERIFY2(needed <= cell->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3, has %4")
                                .arg(QLatin1String(name), cell->text())
                                .arg(needed)
                                .arg(cell->contentsRect().width())));
    };
    for (int cell = 1; cell <= 18; ++cell)
        fits(qPrintable(QStringLiteral("Text%1").arg(cell)));
    f.clickTab(1);
    for (const int scale : {0, 1, 2, 3}) {
        f.chooseScale(scale);
        f.type("edtSugar", QStringLiteral("999"));
        for (const char* cell : {"txtBrix", "txtCNM", "txtKMW", "txtOE", "txtBLG", "txtAlc"})
            fits(cell);
    }
}

void TestLayout::closedScaleListElidesALongItem_data() {
    addLanguages();
}

// Every scale as the closed box shows it: whole when it fits, otherwise cut
// at its end with "…", never past the box.
void TestLayout::closedScaleListElidesALongItem() {
    QFETCH(QString, locale);
    WindowFixture f(locale);
    f.openCalculator(true);
    TComboBox* combo = f.window->ComboBox1;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const int room = combo->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                         .width() -
                     2;
    int elided = 0;
    for (int scale = 0; scale < combo->count(); ++scale) {
        f.chooseScale(scale);
        const QString item = combo->itemText(scale);
        const QString shown = combo->shownText();
        QVERIFY(combo->fontMetrics().horizontalAdvance(shown) <= room);
        if (combo->fontMetrics().horizontalAdvance(item) <= room) {
            QCOMPARE(shown, item);
        } else {
            ++elided;
            QVERIFY2(shown.endsWith(u'…'), qPrintable(shown));
            QVERIFY(item.startsWith(shown.chopped(1)));
        }
    }
    // The Polish CNM, "(Czeski) Normalizowany Moszczomierz (°CNM / °NM)", is too long.
    QCOMPARE(elided, locale == u"pl_PL" ? 1 : 0);
}

void TestLayout::openScaleListStaysInTheWindow_data() {
    addLanguages();
}

// Opened on CNM (the longest item) and again on BRIX: the list lies within
// the window's width and shows every item whole.
void TestLayout::openScaleListStaysInTheWindow() {
    QFETCH(QString, locale);
    WindowFixture f(locale);
    f.openCalculator(true);
    TComboBox* combo = f.window->ComboBox1;
    const QRect window(f.window->mapToGlobal(QPoint(0, 0)), f.window->size());
    for (const int scale : {1, 0}) {
        f.chooseScale(scale);
        f.click(combo);
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        const QRect popup = list->window()->geometry();
        QVERIFY2(popup.left() >= window.left() && popup.right() <= window.right(),
                 qPrintable(QStringLiteral("list %1..%2, window %3..%4")
                                .arg(popup.left())
                                .arg(popup.right())
                                .arg(window.left())
                                .arg(window.right())));
        for (int row = 0; row < combo->count(); ++row) {
            const QModelIndex index = combo->model()->index(row, 0);
            const int needed = list->sizeHintForIndex(index).width();
            QVERIFY2(needed <= list->viewport()->width(), qPrintable(combo->itemText(row)));
            QCOMPARE(list->visualRect(index).height(), list->sizeHintForIndex(index).height()); // no wrap
        }
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
