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

void TSvgImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer.render(&painter, fitted(m_renderer.defaultSize(), rect()));
}
