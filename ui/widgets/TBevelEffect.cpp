/*
 * Strokes a rounded outline with a gradient running from light to shadow; changing the direction
 * or size asks the parent widget to repaint.
 */
#include "TBevelEffect.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>
#include <QtMath>

TBevelEffect::TBevelEffect(QObject* parent) : QObject(parent) {}

void TBevelEffect::setDirection(qreal degrees) {
    if (qFuzzyCompare(m_direction, degrees))
        return;
    m_direction = degrees;
    changed();
}

void TBevelEffect::setSize(qreal size) {
    m_size = size;
    changed();
}

void TBevelEffect::changed() {
    if (auto* lit = qobject_cast<QWidget*>(parent()))
        lit->update();
}

void TBevelEffect::paint(QPainter& painter, const QRectF& box, qreal band) const {
    const qreal angle = qDegreesToRadians(m_direction);
    const QPointF centre = box.center();
    // Screen y grows downwards, so at 45 degrees a 100 x 40 box gives about (-35, -14), up and
    // left of the centre; -45 gives a point down and left.
    const QPointF toLight(-qCos(angle) * box.width() / 2, -qSin(angle) * box.height() / 2);
    QLinearGradient light(centre + toLight, centre - toLight);
    light.setColorAt(0, QColor(255, 255, 255, 150));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    light.setColorAt(0.5001, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 120));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setPen(QPen(QBrush(light), band));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path is inset by half the band: with a band of 10 it
    // runs 5 inside and the stroke ends at the box's edge.
    const QRectF edge = box.adjusted(band / 2, band / 2, -band / 2, -band / 2);
    const qreal radius = qMin(edge.width(), edge.height()) / 4;
    painter.drawRoundedRect(edge, radius, radius);
    painter.restore();
}
