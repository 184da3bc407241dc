/*
 * Fits an SVG into an area with its aspect kept, either straight onto the widget or into a pixmap
 * for other widgets to draw. Both ways share the stretched form of fitted, which builds on the
 * plain one.
 */
#include "TSvgImage.h"

#include "ScaledLayout.h"

#include <QPainter>

TSvgImage::TSvgImage(const QString& resource, QWidget* parent) : QWidget(parent), m_resource(resource) {}

QRectF TSvgImage::fitted(const QSizeF& picture, const QRectF& area) {
    // A picture without a size has no aspect to keep, so it takes the whole area.
    if (picture.isEmpty())
        return area;
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF box(QPointF(0, 0), size);
    box.moveCenter(area.center());
    return box;
}

QRectF TSvgImage::fitted(const QSizeF& picture, const QRectF& area, const QSizeF& stretch) {
    // A square picture in a 300 by 100 area stretched by 1.5 and 1 is fitted into 200 by 100 as
    // 100 by 100, then widened to 150 by 100.
    const QSizeF design(area.width() / stretch.width(), area.height() / stretch.height());
    const QSizeF size = fitted(picture, QRectF(QPointF(0, 0), design)).size();
    QRectF box(QPointF(0, 0), QSizeF(size.width() * stretch.width(), size.height() * stretch.height()));
    box.moveCenter(area.center());
    return box;
}

QPixmap TSvgImage::fittedPixmap(QSvgRenderer& renderer, const QSizeF& area, qreal ratio,
                                const QSizeF& stretch) {
    const QSizeF size = fitted(renderer.defaultSize(), QRectF(QPointF(0, 0), area), stretch).size();
    QPixmap picture((size * ratio).toSize());
    // Set before painting, so that the painter works in logical units and the render below takes
    // the size without the ratio.
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return picture;
}

void TSvgImage::paintEvent(QPaintEvent* /*event*/) {
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(m_resource);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, fitted(m_renderer->defaultSize(), rect(), TScaledLayout::factorsOf(this)));
}
