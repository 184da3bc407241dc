// The scaled layout on a small design of its own: a bar of three touching
// buttons across the whole width with an icon in the first, a title, a panel
// filled within margins, a container placed after its child, and a page that
// is hidden until later. Every size it
// is given stretches each control's design rectangle, neighbours keep
// touching, what fills its parent still does, fonts keep their text within
// the stretched width, and the icon stretches on each axis. Back at the design size, everything is exactly
// as designed.
#include "ScaledLayout.h"
#include "TSpeedButton.h"

#include <QLabel>
#include <QtTest>

namespace {
const QSize kDesign(375, 608);

struct Design {
    TScaledLayout root{kDesign};
    QWidget* bar = new QWidget(&root);
    QWidget* left = new QWidget(bar);
    QWidget* middle = new QWidget(bar);
    QWidget* right = new QWidget(bar);
    TSpeedButton* icon = new TSpeedButton(left);
    QWidget* page = new QWidget(&root);
    QWidget* pageEdge = new QWidget(page); // at the page's bottom right corner
    QWidget* panel = new QWidget(page);
    QWidget* filling = new QWidget(panel);
    QLabel* title = new QLabel(QStringLiteral("Tarvik - winemakers calculation tool"), page);
    QWidget* late = new QWidget(page);      // placed after its child
    QWidget* lateChild = new QWidget(late); // at the right half of it

    Design() {
        placeAt(bar, {0, 0, 375, 70});
        placeAt(left, {0, 0, 125, 70});
        placeAt(middle, {125, 0, 125, 70});
        placeAt(right, {250, 0, 125, 70});
        placeAt(icon, {5, 0, 48, 70});
        icon->setStyleLookup(QStringLiteral("stoptoolbutton"));
        icon->setIconTintColor(Qt::red);
        placeAt(page, {0, 70, 375, 538});
        placeAt(pageEdge, {325, 488, 50, 50});
        placeAt(panel, {10, 10, 300, 200});
        fillWith();
        placeAt(title, {10, 220, 322, 30});
        placeAt(lateChild, {75, 0, 75, 60});
        placeAt(late, {200, 300, 150, 60});
        QFont font;
        font.setPixelSize(16);
        title->setFont(font);
        page->hide();
    }
    void fillWith() { fillWithin(filling, QMargins(5, 3, 5, 3)); }

    QRect inRoot(const QWidget* w) const { return {w->mapTo(&root, QPoint(0, 0)), w->size()}; }
};

// Within a pixel of the design rectangle times the factors.
bool near(const QRect& shown, const QRectF& expected) {
    return qAbs(shown.left() - expected.left()) <= 1 && qAbs(shown.top() - expected.top()) <= 1 &&
           qAbs(shown.left() + shown.width() - expected.right()) <= 1 &&
           qAbs(shown.top() + shown.height() - expected.bottom()) <= 1;
}

// The extent of what a button draws in its (red) tint.
QSize drawnExtent(QWidget* button) {
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 127 && c.green() < 128) // half covered or more
                drawn |= QRect(x, y, 1, 1);
        }
    return drawn.size();
}
} // namespace

class TestScaledLayout : public QObject {
    Q_OBJECT
private slots:
    void controlsStretchWithTheSize_data();
    void controlsStretchWithTheSize();
    void fontsKeepTheirTextWithinTheStretch_data();
    void fontsKeepTheirTextWithinTheStretch();
    void iconsStretchOnEachAxis_data();
    void iconsStretchOnEachAxis();
    void theDesignSizeIsExactlyTheDesign();
    void aWideWindowKeepsTheDesignsShape_data();
    void aWideWindowKeepsTheDesignsShape();
};

void TestScaledLayout::controlsStretchWithTheSize_data() {
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(360, 720), QSize(540, 960), QSize(750, 1216), QSize(376, 607),
                             QSize(1000, 300), QSize(123, 457)})
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

void TestScaledLayout::controlsStretchWithTheSize() {
    QFETCH(QSize, size);
    Design d;
    d.root.show();
    d.root.resize(size);
    const qreal x = size.width() / 375.0;
    const qreal y = size.height() / 608.0;
    QCOMPARE(d.root.factors(), QSizeF(x, y));

    // Touching neighbours across the whole width.
    QCOMPARE(d.inRoot(d.left).left(), 0);
    QCOMPARE(d.inRoot(d.middle).left(), d.inRoot(d.left).right() + 1);
    QCOMPARE(d.inRoot(d.right).left(), d.inRoot(d.middle).right() + 1);
    QCOMPARE(d.inRoot(d.right).right(), size.width() - 1);
    QVERIFY(near(d.inRoot(d.middle), QRectF(125 * x, 0, 125 * x, 70 * y)));

    // The hidden page, shown now, stands where this size puts it; its corner
    // control ends at the window's corner.
    d.page->show();
    QVERIFY(near(d.inRoot(d.page), QRectF(0, 70 * y, 375 * x, 538 * y)));
    QCOMPARE(d.inRoot(d.page).top(), d.inRoot(d.bar).bottom() + 1);
    const QRect corner = d.inRoot(d.pageEdge);
    QCOMPARE(corner.right(), size.width() - 1);
    QCOMPARE(corner.bottom(), size.height() - 1);
    QVERIFY(near(corner, QRectF(325 * x, 558 * y, 50 * x, 50 * y)));

    // Filling within margins that stretch too.
    const QRect panel = d.inRoot(d.panel);
    const QRect filling = d.inRoot(d.filling);
    QCOMPARE(filling.left() - panel.left(), qRound(5 * x));
    QCOMPARE(filling.top() - panel.top(), qRound(3 * y));
    QCOMPARE(panel.right() - filling.right(), qRound(5 * x));
    QCOMPARE(panel.bottom() - filling.bottom(), qRound(3 * y));

    // A child placed before its container: measured against the container's
    // design size all the same.
    QVERIFY(near(d.inRoot(d.lateChild), QRectF(275 * x, 370 * y, 75 * x, 60 * y)));
    QCOMPARE(d.inRoot(d.lateChild).right(), d.inRoot(d.late).right());

    // A second size after the first, then the first again: the same places.
    const QRect middle = d.inRoot(d.middle);
    d.root.resize(size.transposed());
    d.root.resize(size);
    QCOMPARE(d.inRoot(d.middle), middle);
    QCOMPARE(d.inRoot(d.pageEdge), corner);
}

// The pixel size follows the height (rounded down) and the stretch the width:
// the text is never wider than at the design size times the width's factor,
// and hardly narrower.
void TestScaledLayout::fontsKeepTheirTextWithinTheStretch_data() {
    controlsStretchWithTheSize_data();
}

void TestScaledLayout::fontsKeepTheirTextWithinTheStretch() {
    QFETCH(QSize, size);
    Design d;
    const QString text = d.title->text();
    const qreal designWidth = QFontMetricsF(d.title->font()).horizontalAdvance(text);
    d.root.show();
    d.root.resize(size);
    const QFont font = d.title->font();
    QCOMPARE(font.pixelSize(), qMax(1, 16 * size.height() / 608));
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    const qreal target = designWidth * size.width() / 375.0;
    QVERIFY2(width <= target + 1 && width >= target * 0.93,
             qPrintable(QStringLiteral("%1 wide for %2").arg(width).arg(target)));
    // Again at another size: from the design font, not from the last one.
    d.root.resize(size.transposed());
    d.root.resize(size);
    QCOMPARE(d.title->font(), font);
}

void TestScaledLayout::iconsStretchOnEachAxis_data() {
    controlsStretchWithTheSize_data();
}

// A round icon is an oval in a window stretched more one way than the other,
// as the rest of the page is. The reference is the icon at twice the design
// size, where its antialiased edge is a small part of its extent.
void TestScaledLayout::iconsStretchOnEachAxis() {
    QFETCH(QSize, size);
    Design d;
    d.root.show();
    d.root.resize(kDesign * 2);
    const QSizeF reference = QSizeF(drawnExtent(d.icon)) / 2;
    QVERIFY(!reference.isEmpty());
    d.root.resize(size);
    const QSize stretched = drawnExtent(d.icon);
    QVERIFY2(qAbs(stretched.width() - reference.width() * size.width() / 375.0) <= 2 &&
                 qAbs(stretched.height() - reference.height() * size.height() / 608.0) <= 2,
             qPrintable(QStringLiteral("%1 x %2 drawn, %3 x %4 at the design size")
                            .arg(stretched.width())
                            .arg(stretched.height())
                            .arg(reference.width())
                            .arg(reference.height())));
}

void TestScaledLayout::theDesignSizeIsExactlyTheDesign() {
    Design d;
    const QFont designFont = d.title->font();
    d.root.show();
    for (const QSize size : {QSize(360, 720), kDesign}) {
        d.root.resize(size);
        QTest::qWait(0);
    }
    d.page->show();
    QCOMPARE(d.root.factors(), QSizeF(1, 1));
    QCOMPARE(d.inRoot(d.middle), QRect(125, 0, 125, 70));
    QCOMPARE(d.inRoot(d.pageEdge), QRect(325, 558, 50, 50));
    QCOMPARE(d.inRoot(d.filling), QRect(15, 83, 290, 194));
    QCOMPARE(d.inRoot(d.lateChild), QRect(275, 370, 75, 60));
    QCOMPARE(d.title->font(), designFont);
}

// A window taller than wide stretches each axis on its own; a wider one (a
// turned phone) keeps the design's shape at the height's factor, centred.
void TestScaledLayout::aWideWindowKeepsTheDesignsShape_data() {
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("content");
    QTest::newRow("the design") << QRect(0, 0, 375, 608) << QRect(0, 0, 375, 608);
    QTest::newRow("a phone") << QRect(0, 0, 360, 720) << QRect(0, 0, 360, 720);
    QTest::newRow("square: still portrait") << QRect(0, 0, 500, 500) << QRect(0, 0, 500, 500);
    QTest::newRow("a phone turned") << QRect(0, 0, 720, 360) << QRect(249, 0, 222, 360);
    QTest::newRow("a tablet turned") << QRect(0, 0, 1280, 800) << QRect(393, 0, 493, 800);
    QTest::newRow("one pixel wider than tall") << QRect(0, 0, 609, 608) << QRect(117, 0, 375, 608);
    QTest::newRow("away from the origin") << QRect(10, 20, 720, 360) << QRect(259, 20, 222, 360);
}

void TestScaledLayout::aWideWindowKeepsTheDesignsShape() {
    QFETCH(QRect, window);
    QFETCH(QRect, content);
    QCOMPARE(TScaledLayout::placeIn(window, QSize(375, 608)), content);
}

QTEST_MAIN(TestScaledLayout)
#include "tst_scaled_layout.moc"
