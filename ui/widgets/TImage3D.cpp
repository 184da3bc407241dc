#include "TImage3D.h"

#include "TSvgImage.h"

#include <QPainter>
#include <QTransform>

TImage3D::TImage3D(const QString& resource, QWidget* parent) : QWidget(parent), m_renderer(resource) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage3D::setRotationAngleY(qreal degrees) {
    if (m_angle == degrees)
        return;
    m_angle = degrees;
    update();
}

void TImage3D::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const qreal ratio = devicePixelRatioF();
    const QRectF box = TSvgImage::fitted(m_renderer.defaultSize(), QRectF(QPointF(0, 0), QSizeF(size())));
    m_picture = QPixmap((box.size() * ratio).toSize());
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, QRectF(QPointF(0, 0), box.size()));
}

void TImage3D::paintEvent(QPaintEvent* /*event*/) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF picture = m_picture.deviceIndependentSize();
    QTransform turn;
    turn.translate(width() / 2.0, height() / 2.0);
    turn.rotate(m_angle, Qt::YAxis); // perspective turn about the vertical axis
    turn.translate(-picture.width() / 2, -picture.height() / 2);
    painter.setTransform(turn);
    painter.drawPixmap(QPointF(0, 0), m_picture);
}
