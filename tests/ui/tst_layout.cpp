// Where the controls sit and whether their texts fit, in both languages, at
// the design size and stretched to phones' screens: the tab strip, the
// prompts of the two fields, the figures, the scale list closed and open,
// and what the scale list and the fields draw.
#include "WindowFixture.h"

#include "MyTEdit.h"
#include "widgets/Colors.h"
#include "widgets/TSpeedButton.h"
#include "widgets/TText.h"

#include <QStyleOptionFrame>
#include <QTextLayout>

namespace {
// The width QLineEdit gives its text and prompt (it keeps 2 px inside the
// text margins on either side).
// The lines a word-wrapped label sets its text in: what QLabel draws.
QStringList linesOf(const QLabel& label) {
    const qreal width = label.contentsRect().width();
    QStringList lines;
    for (const QString& paragraph : label.text().split(u'\n')) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// The extent of what is drawn darker than mid grey in the left `share` of a
// control: the scale box's text, without its arrow.
QSize darkExtentOf(QWidget* control, qreal share) {
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < int(image.width() * share); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                drawn |= QRect(x, y, 1, 1);
    return drawn.size();
}

// How many rows down from the top edge, in the middle of a field, the frame
// takes before the field's background shows.
int frameRowsOf(QWidget* field) {
    const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = field->palette().color(QPalette::Base).rgb();
    int rows = 0;
    while (rows < image.height() && image.pixel(image.width() / 2, rows) != background)
        ++rows;
    return rows;
}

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
    void wrappedTextsKeepTheirLines_data();
    void wrappedTextsKeepTheirLines();
    void drawnAsDesignedStretched_data();
    void drawnAsDesignedStretched();
    void pressedButtonLook_data();
    void pressedButtonLook();

private:
    // Each language at the design size, and at the sizes phone shells give:
    // narrower and taller (360 x 720), wider and taller (540 x 960), twice
    // the design with a stretch (750 x 1216), and shorter (375 x 560).
    static void addLanguages() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSize>("size");
        for (const auto& [name, locale] : {std::pair{"English", "en_US"}, std::pair{"Polish", "pl_PL"}}) {
            for (const QSize size :
                 {QSize(375, 608), QSize(360, 720), QSize(540, 960), QSize(750, 1216), QSize(375, 560)}) {
                QTest::addRow("%s %dx%d", name, size.width(), size.height())
                    << QString::fromLatin1(locale) << size;
            }
        }
    }
};

void TestLayout::tabStrip_data() {
    addLanguages();
}

// 49 high in all at the design size, selection line included, each tab half
// the width; both tabs' contents start at 99 and reach the bottom of the
// window. Stretched, all of it stretches with the window.
void TestLayout::tabStrip() {
    QFETCH(QString, locale);
    QFETCH(QSize, size);
    WindowFixture f(locale, size);
    TfrmTarvik& w = *f.window;
    const qreal xFactor = size.width() / 375.0;
    const qreal yFactor = size.height() / 608.0;
    for (const int tab : {0, 1}) {
        f.openCalculator(tab == 1);
        QTabBar* strip = w.TabControl3->tabBar();
        QCOMPARE(strip->height(), qRound(49 * yFactor));
        QCOMPARE(strip->tabRect(tab).height(), qRound(49 * yFactor));
        QVERIFY(qAbs(strip->tabRect(tab).width() - 187.5 * xFactor) <= 1);
        QWidget* page = tab == 0 ? static_cast<QWidget*>(w.TabItem31) : w.TabItem32;
        const QRect shown(page->mapTo(&w, QPoint(0, 0)), page->size());
        QVERIFY2(qAbs(shown.top() - 99 * yFactor) <= 1, qPrintable(QString::number(shown.top())));
        QCOMPARE(shown.left(), 0);
        QCOMPARE(shown.width(), size.width());
        QCOMPARE(shown.bottom(), size.height() - 1);
        f.click(w.btnBack);
    }
}

void TestLayout::promptsShowWhole_data() {
    addLanguages();
}

// The whole prompt fits the field at the field's own size, 20 px at the
// design size and stretched with the window.
void TestLayout::promptsShowWhole() {
    QFETCH(QString, locale);
    QFETCH(QSize, size);
    WindowFixture f(locale, size);
    for (const char* name : {"Edit1", "edtSugar"}) {
        f.openCalculator(qstrcmp(name, "edtSugar") == 0);
        const auto* edit = f.find<TEdit>(name);
        QCOMPARE(edit->font().pixelSize(), 20 * size.height() / 608); // rounded down
        QVERIFY(!edit->placeholderText().isEmpty());
        const int needed = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
        QVERIFY2(needed <= textWidthOf(*edit),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3, has %4")
                                .arg(QLatin1String(name), edit->placeholderText())
                                .arg(needed)
                                .arg(textWidthOf(*edit))));
        f.click(f.window->btnBack);
    }
    if (size == TfrmTarvik::kDesignSize) {
        f.openCalculator();
        QCOMPARE(f.find("Edit1")->size(), QSize(96, 50));
    }
}

void TestLayout::figuresFitTheirCells_data() {
    addLanguages();
}

// The widest figures, at 400 mg/l and at the top of each must-weight scale,
// are shown whole.
void TestLayout::figuresFitTheirCells() {
    QFETCH(QString, locale);
    QFETCH(QSize, size);
    WindowFixture f(locale, size);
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
    QFETCH(QSize, size);
    WindowFixture f(locale, size);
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
    // The Polish CNM, "(Czeski) Normalizowany Moszczomierz (°CNM / °NM)", is
    // too long at the design size; stretched, the font stretches with the box.
    if (size == TfrmTarvik::kDesignSize)
        QCOMPARE(elided, locale == u"pl_PL" ? 1 : 0);
}

void TestLayout::openScaleListStaysInTheWindow_data() {
    addLanguages();
}

// Opened on CNM (the longest item) and again on BRIX: the list drops down
// under the box at its stretched place (from its left edge, unless that
// would leave the window), lies within the window and shows every item whole.
void TestLayout::openScaleListStaysInTheWindow() {
    QFETCH(QString, locale);
    QFETCH(QSize, size);
    WindowFixture f(locale, size);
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
        const QRect box(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        QVERIFY2(popup.top() == box.bottom() + 1 && popup.bottom() <= window.bottom(),
                 qPrintable(QStringLiteral("list from %1 to %2, box %3..%4")
                                .arg(popup.top())
                                .arg(popup.bottom())
                                .arg(box.top())
                                .arg(box.bottom())));
        if (popup.width() <= window.width() - (box.left() - window.left()))
            QCOMPARE(popup.left(), box.left());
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

// Every wrapped text (titles, captions, the agents' names, the about page)
// sets the same lines as at the design size, each within its label, in both
// languages, at the sizes of common phones, stretched or turned.
void TestLayout::wrappedTextsKeepTheirLines_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QSize>("size");
    for (const auto& [name, locale] : {std::pair{"English", "en_US"}, std::pair{"Polish", "pl_PL"}}) {
        for (const QSize size : {QSize(360, 720), QSize(412, 915), QSize(540, 960), QSize(720, 1440),
                                 QSize(750, 1216), QSize(375, 560), QSize(720, 360)}) {
            QTest::addRow("%s %dx%d", name, size.width(), size.height())
                << QString::fromLatin1(locale) << size;
        }
    }
}

void TestLayout::wrappedTextsKeepTheirLines() {
    QFETCH(QString, locale);
    QFETCH(QSize, size);
    // Each page is visited, so that every label stands where it is shown.
    const auto wrapped = [](WindowFixture& f) {
        QHash<QString, const QLabel*> labels;
        const auto collect = [&] {
            for (const QLabel* label : f.window->findChildren<QLabel*>()) {
                if (label->isVisible() && label->wordWrap() && !label->text().isEmpty())
                    labels.insert(label->objectName(), label);
            }
        };
        collect();
        f.openCalculator();
        collect();
        f.clickTab(1);
        collect();
        f.click(f.window->btnBack);
        f.click(f.window->SpeedButton12);
        collect();
        return labels;
    };
    QHash<QString, QStringList> designed;
    {
        WindowFixture design(locale);
        for (const QLabel* label : wrapped(design))
            designed.insert(label->objectName(), linesOf(*label));
    }
    QVERIFY(designed.size() >= 10);
    QVERIFY(std::count_if(designed.cbegin(), designed.cend(), [](const QStringList& lines) {
                return lines.size() >= 2;
            }) >= 5); // the rows the check is about
    WindowFixture f(locale, size);
    const QHash<QString, const QLabel*> labels = wrapped(f);
    QCOMPARE(labels.size(), designed.size());
    for (const QLabel* label : labels) {
        const QStringList lines = linesOf(*label);
        QCOMPARE(lines, designed.value(label->objectName()));
        const QFontMetricsF metrics(label->font());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(),
                     qPrintable(label->objectName() + QStringLiteral(": ") + line));
        }
    }
}

// The scale box's text and each field's frame are the design's stretched on
// each axis: the style draws both in pixels of its own, which a stretched
// window would not stretch.
void TestLayout::drawnAsDesignedStretched_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("mustWeight");
    QTest::addRow("SO2 at twice the design") << QSize(750, 1216) << false;
    QTest::addRow("SO2 at 720 x 1440") << QSize(720, 1440) << false;
    QTest::addRow("must weight at 412 x 915") << QSize(412, 915) << true;
    QTest::addRow("must weight at twice the design") << QSize(750, 1216) << true;
    QTest::addRow("must weight at 360 x 720") << QSize(360, 720) << true;
}

void TestLayout::drawnAsDesignedStretched() {
    QFETCH(QSize, size);
    QFETCH(bool, mustWeight);
    const char* field = mustWeight ? "edtSugar" : "Edit1";
    const auto drawn = [&](WindowFixture& f) {
        f.openCalculator(mustWeight);
        f.window->setFocus(); // the frame without the focus's highlight
        auto* edit = f.window->findChild<QLineEdit*>(QString::fromLatin1(field));
        return std::pair{darkExtentOf(f.window->ComboBox1, 0.8), frameRowsOf(edit)};
    };
    WindowFixture design;
    const auto [designText, designFrame] = drawn(design);
    WindowFixture f(QStringLiteral("en_US"), size);
    const auto [text, frame] = drawn(f);
    const qreal x = size.width() / 375.0;
    const qreal y = size.height() / 608.0;
    QVERIFY(designFrame >= 1);
    QVERIFY2(
        qAbs(frame - designFrame * y) <= 1,
        qPrintable(QStringLiteral("%1 rows of frame, %2 at the design size").arg(frame).arg(designFrame)));
    if (mustWeight) {
        QVERIFY(!designText.isEmpty());
        QVERIFY2(qAbs(text.width() - designText.width() * x) <= 0.04 * text.width() &&
                     qAbs(text.height() - designText.height() * y) <= 2,
                 qPrintable(QStringLiteral("text %1 x %2, %3 x %4 at the design size")
                                .arg(text.width())
                                .arg(text.height())
                                .arg(designText.width())
                                .arg(designText.height())));
    }
}

// An icon button held down shows its pressed look under the icon, edge to
// edge: the back button a light veil with rounded corners, the drawer button
// the page's yellow-green, square. Dragged off while held, the look goes.
void TestLayout::pressedButtonLook_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("drawer");
    QTest::addRow("back at the design size") << QSize(375, 608) << false;
    QTest::addRow("back at twice the design") << QSize(750, 1216) << false;
    QTest::addRow("drawer at the design size") << QSize(375, 608) << true;
    QTest::addRow("drawer at 412 x 915") << QSize(412, 915) << true;
}

void TestLayout::pressedButtonLook() {
    QFETCH(QSize, size);
    QFETCH(bool, drawer);
    WindowFixture f(QStringLiteral("en_US"), size);
    if (!drawer)
        f.openCalculator();
    TSpeedButton* button = drawer ? f.window->SpeedButton12 : f.window->btnBack;
    const auto shown = [&] {
        return f.window->grab(QRect(button->mapTo(f.window.get(), QPoint(0, 0)), button->size())).toImage();
    };
    const QPoint edge(1, button->height() / 2); // beside the icon
    // By the corner, where a rounding of 6 design units leaves the bar as it is.
    const QPoint corner(0, qRound(2 * size.height() / 608.0));
    const QImage released = shown();
    const QColor page = released.pixelColor(edge);
    f.press(button);
    const QImage pressed = shown();
    const QColor veil = drawer ? Colors::YellowGreen
                               : QColor(page.red() + (255 - page.red()) * 60 / 255,
                                        page.green() + (255 - page.green()) * 60 / 255,
                                        page.blue() + (255 - page.blue()) * 60 / 255);
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
               qAbs(a.blue() - b.blue()) <= 2;
    };
    QVERIFY2(near(pressed.pixelColor(edge), veil), qPrintable(pressed.pixelColor(edge).name()));
    QVERIFY2(near(pressed.pixelColor(corner), drawer ? veil : released.pixelColor(corner)),
             qPrintable(pressed.pixelColor(corner).name()));
    QTest::mouseMove(f.handle(), f.centreOf(button) + QPoint(0, button->height()));
    QVERIFY(near(shown().pixelColor(edge), page));
    QTest::mouseRelease(f.handle(), Qt::LeftButton, {}, f.centreOf(button) + QPoint(0, button->height()));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
