#include "TSvgImage.h"

#include <QPainter>

TSvgImage::TSvgImage(const QString& resource, QWidget* parent) : QWidget(parent), m_renderer(resource) {}

QRectF TSvgImage::fitted(const QSizeF& picture, const QRectF& area) {
    if (picture.isEmpty())
        return area;
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF box(QPointF(0, 0), size);
    box.moveCenter(area.center());
    return box;
}

QPixmap TSvgImage::fittedPixmap(QSvgRenderer& renderer, const QSizeF& area, qreal ratio) {
    const QSizeF size = fitted(renderer.defaultSize(), QRectF(QPointF(0, 0), area)).size();
    QPixmap picture((size * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return picture;
}

void TSvgImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, fitted(m_renderer.defaultSize(), rect()));
}
