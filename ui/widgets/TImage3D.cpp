#include "TImage3D.h"

#include "ScaledLayout.h"
#include "TSvgImage.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>

TImage3D::TImage3D(const QString& resource, QWidget* parent) : QWidget(parent), m_renderer(resource) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage3D::setRotationAngleY(qreal degrees) {
    if (m_angle == degrees)
        return;
    if (!m_background.isValid()) {
        m_angle = degrees;
        update();
        return;
    }
    const QRect before = drawnArea();
    m_angle = degrees;
    update(before.united(drawnArea()));
}

void TImage3D::setBackground(const QColor& background) {
    m_background = background;
    setAttribute(Qt::WA_OpaquePaintEvent, background.isValid() && background.alpha() == 255);
    update();
}

// Perspective turn about the vertical axis through the widget's centre.
QTransform TImage3D::turned() const {
    const QSizeF picture = m_picture.picture().deviceIndependentSize();
    QTransform turn;
    turn.translate(width() / 2.0, height() / 2.0);
    turn.rotate(m_angle, Qt::YAxis);
    turn.translate(-picture.width() / 2, -picture.height() / 2);
    return turn;
}

// Where the turned picture lands, with a pixel of margin for smoothing.
QRect TImage3D::drawnArea() const {
    if (m_picture.picture().isNull())
        return rect();
    return turned()
        .mapRect(QRectF(QPointF(0, 0), m_picture.picture().deviceIndependentSize()))
        .toAlignedRect()
        .adjusted(-2, -2, 2, 2);
}

void TImage3D::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    makePicture();
}

// The picture at the size it is shown at, in device pixels, so that no
// frame has to magnify it.
void TImage3D::makePicture() {
    m_picture.setPicture(TSvgImage::fittedPixmap(m_renderer, QSizeF(size()), devicePixelRatioF(),
                                                 TScaledLayout::factorsOf(this)));
}

void TImage3D::paintEvent(QPaintEvent* event) {
    // A window moved to a screen of another pixel ratio keeps its size.
    if (m_picture.picture().devicePixelRatio() != devicePixelRatioF())
        makePicture();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_background.isValid()) {
        m_picture.draw(painter, turned(), event->rect() & drawnArea());
        return;
    }
    // The picture's area comes with its background; the rest is filled.
    const QRect picture = event->rect() & drawnArea();
    for (const QRect& rest : QRegion(event->rect()).subtracted(picture))
        painter.fillRect(rest, m_background);
    m_picture.drawOnBackground(painter, turned(), picture, m_background);
}
