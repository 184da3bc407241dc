#include "TBevelEffect.h"

#include "ScaledLayout.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

TBevelEffect::TBevelEffect(QObject* parent) : QGraphicsEffect(parent) {}

void TBevelEffect::setDirection(qreal degrees) {
    if (qFuzzyCompare(m_direction, degrees))
        return;
    m_direction = degrees;
    update();
}

void TBevelEffect::setSize(qreal size) {
    m_size = size;
    update();
}

void TBevelEffect::draw(QPainter* painter) {
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (source.isNull())
        return;
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = image.devicePixelRatio();
    const QRectF box(QPointF(0, 0), QSizeF(image.size()) / ratio);

    // Light and shadow along the edges, only where the shape itself is drawn.
    const qreal angle = qDegreesToRadians(m_direction);
    const QPointF centre = box.center();
    const QPointF toLight(-qCos(angle) * box.width() / 2, -qSin(angle) * box.height() / 2);
    QLinearGradient light(centre + toLight, centre - toLight);
    light.setColorAt(0, QColor(255, 255, 255, 150));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(0.5001, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 120));

    QPainter bevel(&image);
    bevel.setRenderHint(QPainter::Antialiasing);
    bevel.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The edge is as wide as the design's, stretched with the window.
    const qreal band = m_size / 2 * TScaledLayout::shapeFactorOf(qobject_cast<QWidget*>(parent()));
    bevel.setPen(QPen(QBrush(light), band));
    bevel.setBrush(Qt::NoBrush);
    const QRectF edge = box.adjusted(band / 2, band / 2, -band / 2, -band / 2);
    const qreal radius = qMin(edge.width(), edge.height()) / 4;
    bevel.drawRoundedRect(edge, radius, radius);
    bevel.end();

    const QTransform previous = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, image);
    painter->setWorldTransform(previous);
}
