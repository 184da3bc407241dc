// The start page's turning logo at the screen's pixel density: CTest runs
// this once for each QT_SCALE_FACTOR a screen has (1 to 3 device pixels a
// unit). At the design size and stretched to phones' screens, every frame
// the window draws while the logo turns is, each channel of each device
// pixel within 2, one drawPixmap of the picture made at its device size,
// through the same turn. A picture made at one pixel a unit and magnified,
// or a turn drawn at the wrong scale, is off by far more.
#include "PictureDifference.h"
#include "TSvgImage.h"
#include "WindowFixture.h"
#include "widgets/ScaledLayout.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TImage3D.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {
const QColor kBackground(0x22, 0x8b, 0x22);

// What one plain drawing shows of the logo turned by `degrees`, on the
// logo's own area at the device pixel ratio `ratio`.
QImage oneDrawing(const TImage3D& logo, qreal degrees, qreal ratio) {
    QSvgRenderer renderer(QStringLiteral(":/tarvik/pictures/shoplogo.svg"));
    const QPixmap picture =
        TSvgImage::fittedPixmap(renderer, QSizeF(logo.size()), ratio, TScaledLayout::factorsOf(&logo));
    QImage image((QSizeF(logo.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QTransform turn;
    turn.translate(logo.width() / 2.0, logo.height() / 2.0);
    turn.rotate(degrees, Qt::YAxis);
    const QSizeF size = picture.deviceIndependentSize();
    turn.translate(-size.width() / 2, -size.height() / 2);
    painter.setTransform(turn);
    painter.drawPixmap(QPointF(0, 0), picture);
    return image;
}
} // namespace

class TestLogoDensity : public QObject {
    Q_OBJECT
private slots:
    void theScreensRatioIsInForce();
    void everyFrameIsOneDrawing_data();
    void everyFrameIsOneDrawing();
};

// The CTest entry's QT_SCALE_FACTOR really reaches the window, so that each
// entry tests its own density.
void TestLogoDensity::theScreensRatioIsInForce() {
    WindowFixture f;
    QCOMPARE(f.window->devicePixelRatioF(),
             qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

void TestLogoDensity::everyFrameIsOneDrawing_data() {
    QTest::addColumn<QSize>("window");
    QTest::newRow("design size") << TfrmTarvik::kDesignSize;
    QTest::newRow("a 5.7-inch phone, 360 x 720") << QSize(360, 720);
    QTest::newRow("a 5-inch phone, 540 x 960") << QSize(540, 960);
}

// Frames as the animation brings them, through the first turn and on.
void TestLogoDensity::everyFrameIsOneDrawing() {
    QFETCH(QSize, window);
    WindowFixture f(QStringLiteral("en_US"), window);
    QCOMPARE(f.window->size(), window);
    auto* logo = f.find<TImage3D>("Image3D1");
    const qreal ratio = f.window->devicePixelRatioF();
    QTRY_VERIFY_WITH_TIMEOUT(f.window->FloatAnimation1->animation()->state() == QAbstractAnimation::Running,
                             1000);
    QList<qreal> angles;
    for (int frame = 0; frame < 12; ++frame) {
        QTest::qWait(90);
        const qreal angle = logo->rotationAngleY();
        const QImage shown = logo->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage expected = oneDrawing(*logo, angle, ratio);
        QCOMPARE(shown.size(), expected.size());
        const Difference largest = largestDifference(shown, expected);
        QVERIFY2(largest.channel <= 2, qPrintable(QStringLiteral("at %1°: %2 at (%3, %4)")
                                                      .arg(angle)
                                                      .arg(largest.channel)
                                                      .arg(largest.at.x())
                                                      .arg(largest.at.y())));
        angles << angle;
    }
    // The frames were of a turning logo, not one angle twelve times.
    std::sort(angles.begin(), angles.end());
    QVERIFY2(std::unique(angles.begin(), angles.end()) - angles.begin() >= 6,
             qPrintable(QStringLiteral("%1 angles").arg(angles.size())));
}

QTEST_MAIN(TestLogoDensity)
#include "tst_logo_density.moc"
