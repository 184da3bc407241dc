// The turned picture drawn in pieces changes exactly the pixels one plain
// QPainter::drawPixmap through the same transform changes, for pictures whose
// transparent parts the pieces leave out, at every kind of angle; drawn a
// column at a time over its background, no channel of any pixel is off by
// more than 2, at every device pixel ratio and under a stretch.
#include "PictureDifference.h"
#include "TSvgImage.h"
#include "TurnedPicture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {
const QSize kTarget(375, 468);
const QColor kBackground(0x22, 0x8b, 0x22);

// As on the start page, at a device pixel ratio and stretched by the
// window's two factors.
QPixmap logo(qreal ratio = 1, const QSizeF& stretch = QSizeF(1, 1)) {
    QSvgRenderer renderer(QStringLiteral(":/tarvik/pictures/shoplogo.svg"));
    return TSvgImage::fittedPixmap(renderer, QSizeF(315 * stretch.width(), 408 * stretch.height()), ratio,
                                   stretch);
}

// A picture of `pixels` made for a device pixel ratio: shown pixel for pixel.
QPixmap atRatio(QPixmap pixels, qreal ratio) {
    pixels.setDevicePixelRatio(ratio);
    return pixels;
}

// One opaque pixel: the pieces must still hold every pixel its smoothing reaches.
QPixmap dot() {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixel(101, 37, qRgb(250, 250, 250));
    return QPixmap::fromImage(image);
}

// Lone pixels, each column's at another height: a piece that misses a
// column next to its own, or a row next to the outline, loses one.
QPixmap scattered() {
    QImage image(230, 290, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int x = 3; x < image.width() - 3; x += 3)
        image.setPixel(x, (x * 37) % (image.height() - 6) + 3, qRgb(255, 240, 40));
    return QPixmap::fromImage(image);
}

// A steep line of lone pixels: each column's outline is next to none of its
// neighbours' rows.
QPixmap steepLine() {
    QImage image(140, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int x = 2; x < 140; ++x)
        image.setPixel(x, 2 * x + 7, qRgb(255, 255, 255));
    return QPixmap::fromImage(image);
}

// A thin round outline: columns whose rows are far apart.
QPixmap ring() {
    QPixmap picture(240, 300);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 30, 90, 180), 1.5));
    painter.drawEllipse(QRectF(20.5, 10.5, 200, 280));
    return picture;
}

QPixmap opaque() {
    QImage image(180, 260, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y % 256, (x * y) % 256));
    return QPixmap::fromImage(image);
}

QPixmap transparent() {
    QPixmap picture(100, 100);
    picture.fill(Qt::transparent);
    return picture;
}

// As the turning logo is turned: about the vertical axis through the
// target's centre.
QTransform aboutVerticalAxis(const QSizeF& picture, qreal degrees) {
    QTransform turn;
    turn.translate(kTarget.width() / 2.0, kTarget.height() / 2.0);
    turn.rotate(degrees, Qt::YAxis);
    turn.translate(-picture.width() / 2, -picture.height() / 2);
    return turn;
}

// Turned and magnified: smoothing reaches further than a target pixel.
QTransform magnified(const QSizeF& picture, qreal degrees, qreal scale) {
    QTransform turn;
    turn.translate(kTarget.width() / 2.0, kTarget.height() / 2.0);
    turn.rotate(degrees, Qt::YAxis);
    turn.scale(scale, scale);
    turn.translate(-picture.width() / 2, -picture.height() / 2);
    return turn;
}

QTransform aboutOtherAxis(const QSizeF& picture, qreal degrees, Qt::Axis axis) {
    QTransform turn;
    turn.translate(kTarget.width() / 2.0, kTarget.height() / 2.0);
    turn.rotate(degrees, axis);
    turn.translate(-picture.width() / 2, -picture.height() / 2);
    return turn;
}

// The pictures both drawings are checked with.
struct NamedPicture {
    const char* name;
    QPixmap picture;
};
QList<NamedPicture> namedPictures() {
    return {{"logo", logo()}, {"dot", dot()},      {"scattered", scattered()}, {"steep line", steepLine()},
            {"ring", ring()}, {"opaque", opaque()}};
}

// The target at a device pixel ratio, as a window's backing store is.
QImage drawn(const std::function<void(QPainter&)>& draw, qreal ratio = 1) {
    QImage image((QSizeF(kTarget) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter);
    return image;
}

// The largest difference of any channel of any pixel, and where it is.
QString firstDifference(const QImage& actual, const QImage& expected) {
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 instead of %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(actual.pixel(first), 8, 16)
        .arg(expected.pixel(first), 8, 16);
}
} // namespace

class TestTurnedPicture : public QObject {
    Q_OBJECT
private slots:
    void drawsWhatOneDrawingDraws_data();
    void drawsWhatOneDrawingDraws();
    void columnsDrawWhatOneDrawingDraws_data();
    void columnsDrawWhatOneDrawingDraws();
    void columnsAtEveryDensity_data();
    void columnsAtEveryDensity();
    void aNewPictureAfterATurn_data();
    void aNewPictureAfterATurn();
    void piecesAreDisjointWithinTheArea();
    void roundPictureLeavesOutItsCorners();
    void keepsThePaintersState();
    void drawsOnlyWhereThePaintMay_data();
    void drawsOnlyWhereThePaintMay();
};

namespace {
// One table of turns for both drawings: face on, small and large turns, edge
// on either way (no inverse at 90° and 270°), from behind; magnified; only
// part of the target; turns about the other axes. byColumns: whether the
// drawing over a background goes by columns. Qt copies a face-on picture
// unsmoothed, fills the outline of one seen edge on (narrower than two
// pixels) with rounding of its own, and the edges of one whose border is
// opaque likewise: those go Qt's way, as do transforms that keep no column.
void addTurns() {
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QTransform>("turn");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("byColumns");
    const QRect whole(QPoint(0, 0), kTarget);
    const qreal angles[] = {0,   0.3, 7.5,   45,    89,     89.99, 90,  90.01, 91,
                            135, 180, 211.7, 269.5, 269.99, 270,   300, 359.9};
    const auto opaqueBorder = [](const char* name) {
        return qstrcmp(name, "opaque") == 0 || qstrcmp(name, "steep line") == 0;
    };
    for (const auto& [name, picture] : namedPictures()) {
        for (const qreal angle : angles) {
            const qreal seenWidth = picture.width() * std::abs(std::cos(qDegreesToRadians(angle)));
            QTest::addRow("%s at %g°", name, angle)
                << picture << aboutVerticalAxis(picture.deviceIndependentSize(), angle) << whole
                << (angle != 0 && seenWidth >= 2 && !opaqueBorder(name));
        }
    }
    for (const qreal angle : {0.0, 13.0, 61.0, 163.0})
        for (const auto& [name, picture] : {std::pair{"dot", dot()}, std::pair{"ring", ring()},
                                            std::pair{"logo", logo()}, std::pair{"steep line", steepLine()}})
            QTest::addRow("%s magnified 3.3 times at %g°", name, angle)
                << picture << magnified(picture.deviceIndependentSize(), angle, 3.3) << whole
                << !opaqueBorder(name);
    const QPixmap round = logo();
    const QSizeF size = round.deviceIndependentSize();
    QTest::addRow("logo, only part of the target")
        << round << aboutVerticalAxis(size, 33) << QRect(100, 120, 90, 211) << true;
    QTest::addRow("logo, an area off the picture")
        << round << aboutVerticalAxis(size, 33) << QRect(0, 0, 20, 30) << true;
    QTest::addRow("logo tipped about the horizontal axis")
        << round << aboutOtherAxis(size, 30, Qt::XAxis) << whole << false;
    QTest::addRow("logo turned in its plane")
        << round << aboutOtherAxis(size, 10, Qt::ZAxis) << whole << false;
    QTest::addRow("transparent picture")
        << transparent() << aboutVerticalAxis(QSizeF(100, 100), 20) << whole << true;
}
} // namespace

void TestTurnedPicture::drawsWhatOneDrawingDraws_data() {
    addTurns();
}

void TestTurnedPicture::drawsWhatOneDrawingDraws() {
    QFETCH(QPixmap, picture);
    QFETCH(QTransform, turn);
    QFETCH(QRect, area);
    TurnedPicture turned;
    turned.setPicture(picture);

    const QImage inPieces = drawn([&](QPainter& painter) { turned.draw(painter, turn, area); });
    const QImage atOnce = drawn([&](QPainter& painter) {
        painter.setClipRect(area);
        painter.setTransform(turn);
        painter.drawPixmap(QPointF(0, 0), picture);
    });
    if (inPieces != atOnce)
        QFAIL(qPrintable(firstDifference(inPieces, atOnce)));
}

void TestTurnedPicture::columnsDrawWhatOneDrawingDraws_data() {
    addTurns();
}

namespace {
// Against one drawPixmap with smooth scaling over the same background, on a
// target of the device pixel ratio `ratio`: each channel within 2. The
// largest difference found is printed per row.
// `before`, when given, is a picture the same TurnedPicture drew turned first.
void compareWithOneDrawing(const QPixmap& picture, const QTransform& turn, const QRect& area, bool byColumns,
                           qreal ratio, const QPixmap* before = nullptr) {
    TurnedPicture turned;
    if (before) {
        turned.setPicture(*before);
        (void)drawn([&](QPainter& painter) { turned.drawOnBackground(painter, turn, area, kBackground); },
                    ratio);
    }
    turned.setPicture(picture);

    bool columns = false;
    const QImage inColumns = drawn(
        [&](QPainter& painter) {
            columns = turned.drawsInColumns(painter, turn);
            turned.drawOnBackground(painter, turn, area, kBackground);
        },
        ratio);
    QCOMPARE(columns, byColumns);
    const QImage atOnce = drawn(
        [&](QPainter& painter) {
            painter.setClipRect(area);
            painter.setTransform(turn);
            painter.drawPixmap(QPointF(0, 0), picture);
        },
        ratio);
    const Difference largest = largestDifference(inColumns, atOnce);
    qInfo("largest difference %d", largest.channel);
    QVERIFY2(largest.channel <= 2, qPrintable(QStringLiteral("%1 at (%2, %3): %4 instead of %5")
                                                  .arg(largest.channel)
                                                  .arg(largest.at.x())
                                                  .arg(largest.at.y())
                                                  .arg(inColumns.pixel(largest.at), 8, 16)
                                                  .arg(atOnce.pixel(largest.at), 8, 16)));
}
} // namespace

void TestTurnedPicture::columnsDrawWhatOneDrawingDraws() {
    QFETCH(QPixmap, picture);
    QFETCH(QTransform, turn);
    QFETCH(QRect, area);
    QFETCH(bool, byColumns);
    compareWithOneDrawing(picture, turn, area, byColumns, 1);
}

// HiDPI screens (1.25 to 3 device pixels a unit) and the window stretched to
// a phone's screen (360 x 720 units for the 375 x 608 design): the picture
// is made at its device size, and the drawing still goes by columns.
void TestTurnedPicture::columnsAtEveryDensity_data() {
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QTransform>("turn");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("byColumns");
    QTest::addColumn<qreal>("ratio");
    const QRect whole(QPoint(0, 0), kTarget);
    const QSizeF phone(360.0 / 375, 720.0 / 608);
    const qreal angles[] = {0.3, 7.5, 45, 89, 135, 211.7, 269.5, 300};
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (const auto& [name, stretch] : {std::pair{"", QSizeF(1, 1)}, std::pair{", stretched", phone}}) {
            const QPixmap round = logo(ratio, stretch);
            for (const qreal angle : angles)
                QTest::addRow("logo at ratio %g%s, %g°", ratio, name, angle)
                    << round << aboutVerticalAxis(round.deviceIndependentSize(), angle) << whole << true
                    << ratio;
        }
        if (ratio == 1)
            continue; // the rest is the other test's
        for (const auto& [name, pixels] :
             {std::pair{"ring", ring()}, std::pair{"scattered", scattered()}, std::pair{"dot", dot()}}) {
            const QPixmap picture = atRatio(pixels, ratio);
            for (const qreal angle : {13.0, 61.0, 163.0, 300.0})
                QTest::addRow("%s at ratio %g, %g°", name, ratio, angle)
                    << picture << aboutVerticalAxis(picture.deviceIndependentSize(), angle) << whole << true
                    << ratio;
        }
        // A picture made for one pixel a unit: magnified by the ratio.
        QTest::addRow("ring magnified by ratio %g, 40°", ratio)
            << ring() << aboutVerticalAxis(ring().deviceIndependentSize(), 40) << whole << true << ratio;
        // Face on, the turn is a shift: a plain copy, not by columns.
        QTest::addRow("logo at ratio %g, face on", ratio)
            << logo(ratio) << aboutVerticalAxis(logo(ratio).deviceIndependentSize(), 0) << whole << false
            << ratio;
    }
    // Areas that end on whole device pixels (a window's update regions do).
    const QPixmap round = logo(2);
    const QSizeF size = round.deviceIndependentSize();
    QTest::addRow("logo at ratio 2, only part of the target")
        << round << aboutVerticalAxis(size, 33) << QRect(100, 120, 90, 211) << true << 2.0;
    QTest::addRow("logo at ratio 2, an area off the picture")
        << round << aboutVerticalAxis(size, 33) << QRect(0, 0, 20, 30) << true << 2.0;
    QTest::addRow("logo at ratio 2 tipped about the horizontal axis")
        << round << aboutOtherAxis(size, 30, Qt::XAxis) << whole << false << 2.0;
}

void TestTurnedPicture::columnsAtEveryDensity() {
    QFETCH(QPixmap, picture);
    QFETCH(QTransform, turn);
    QFETCH(QRect, area);
    QFETCH(bool, byColumns);
    QFETCH(qreal, ratio);
    compareWithOneDrawing(picture, turn, area, byColumns, ratio);
}

// The logo made anew (a resize, another screen) after it has turned: the
// new picture's columns, not the old one's.
void TestTurnedPicture::aNewPictureAfterATurn_data() {
    QTest::addColumn<QPixmap>("before");
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<qreal>("ratio");
    QTest::addRow("a smaller picture") << logo(2) << logo() << 1.0;
    QTest::addRow("a larger picture") << logo() << logo(2) << 2.0;
    QTest::addRow("another picture") << logo() << ring() << 1.0;
}

void TestTurnedPicture::aNewPictureAfterATurn() {
    QFETCH(QPixmap, before);
    QFETCH(QPixmap, picture);
    QFETCH(qreal, ratio);
    compareWithOneDrawing(picture, aboutVerticalAxis(picture.deviceIndependentSize(), 33),
                          QRect(QPoint(0, 0), kTarget), true, ratio, &before);
}

void TestTurnedPicture::piecesAreDisjointWithinTheArea() {
    TurnedPicture turned;
    turned.setPicture(ring());
    const QRect area(7, 3, 350, 440);
    for (const qreal angle : {0.0, 40.0, 170.0, 300.0}) {
        const QList<QRect> pieces =
            turned.pieces(aboutVerticalAxis(turned.picture().deviceIndependentSize(), angle), area);
        QVERIFY(!pieces.isEmpty());
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            QVERIFY2(area.contains(pieces[i]),
                     qPrintable(QStringLiteral("piece %1 outside the area").arg(i)));
            QVERIFY(pieces[i].height() <= 64);
            for (qsizetype j = i + 1; j < pieces.size(); ++j)
                QVERIFY2(!pieces[i].intersects(pieces[j]),
                         qPrintable(QStringLiteral("pieces %1 and %2").arg(i).arg(j)));
        }
    }
}

// What makes it cheaper: the transparent corners around the round logo are
// not drawn, once it is turned.
void TestTurnedPicture::roundPictureLeavesOutItsCorners() {
    TurnedPicture turned;
    turned.setPicture(logo());
    const QTransform turn = aboutVerticalAxis(turned.picture().deviceIndependentSize(), 20);
    const QRect drawnArea = turn.mapRect(QRectF(turned.picture().rect())).toAlignedRect();
    qint64 drawn = 0;
    for (const QRect& piece : turned.pieces(turn, drawnArea))
        drawn += qint64(piece.width()) * piece.height();
    const qint64 whole = qint64(drawnArea.width()) * drawnArea.height();
    QVERIFY2(drawn < whole * 9 / 10, qPrintable(QStringLiteral("%1 of %2 pixels").arg(drawn).arg(whole)));
}

void TestTurnedPicture::keepsThePaintersState() {
    TurnedPicture turned;
    turned.setPicture(opaque());
    QImage image(kTarget, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, 187, 468)); // the left half only
    painter.translate(3, 4);
    turned.draw(painter, aboutVerticalAxis(turned.picture().deviceIndependentSize(), 20),
                QRect(QPoint(0, 0), kTarget));
    QCOMPARE(painter.transform(), QTransform::fromTranslate(3, 4));
    QCOMPARE(painter.clipBoundingRect().toAlignedRect(), QRect(-3, -4, 187, 468));
    painter.end();
    QCOMPARE(image.pixel(300, 234), kBackground.rgba()); // the clip held
    QVERIFY(image.pixel(120, 234) != kBackground.rgba());
}

// A window's paint may touch its update region alone (the paint engine's
// system clip), and a painter may clip further: drawn by columns, whether
// straight into the image or through a frame of its own, the turned logo
// leaves every pixel outside as it was, and inside is what one drawPixmap
// draws, within 2.
void TestTurnedPicture::drawsOnlyWhereThePaintMay_data() {
    QTest::addColumn<bool>("systemClip"); // else the painter's own
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("the paint's region, ratio %g", ratio) << true << ratio;
        QTest::addRow("the painter's clip, ratio %g", ratio) << false << ratio;
    }
}

void TestTurnedPicture::drawsOnlyWhereThePaintMay() {
    QFETCH(bool, systemClip);
    QFETCH(qreal, ratio);
    TurnedPicture turned;
    turned.setPicture(logo(ratio));
    const QTransform turn = aboutVerticalAxis(turned.picture().deviceIndependentSize(), 25);
    const QRect area(QPoint(0, 0), kTarget);
    // Two parts, as a turn's region is where the logo was and now is.
    const QRegion allowed = QRegion(40, 60, 150, 300) + QRegion(120, 200, 200, 120);
    const QColor untouched(255, 0, 255); // a colour the drawing never makes
    QImage image((QSizeF(kTarget) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(untouched);
    if (systemClip) {
        QTransform toPixels;
        toPixels.scale(ratio, ratio);
        image.paintEngine()->setSystemClip(toPixels.map(allowed));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!systemClip)
        painter.setClipRegion(allowed);
    QVERIFY(turned.drawsInColumns(painter, turn));
    turned.drawOnBackground(painter, turn, area, kBackground);
    painter.end();

    const QImage expected = drawn(
        [&](QPainter& p) {
            p.setTransform(turn);
            p.drawPixmap(QPointF(0, 0), turned.picture());
        },
        ratio);
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb shown = image.pixel(x, y);
            if (!allowed.contains(QPoint(int(x / ratio), int(y / ratio)))) {
                QVERIFY2(shown == untouched.rgba(),
                         qPrintable(QStringLiteral("(%1, %2) drawn").arg(x).arg(y)));
                continue;
            }
            ++inside;
            const QRgb e = expected.pixel(x, y);
            const int d = std::max({std::abs(qRed(shown) - qRed(e)), std::abs(qGreen(shown) - qGreen(e)),
                                    std::abs(qBlue(shown) - qBlue(e))});
            QVERIFY2(d <= 2, qPrintable(QStringLiteral("(%1, %2): %3 off").arg(x).arg(y).arg(d)));
        }
    }
    QVERIFY(inside > 0);
}

QTEST_MAIN(TestTurnedPicture)
#include "tst_turned_picture.moc"
