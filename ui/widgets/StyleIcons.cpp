#include "StyleIcons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon StyleIcon(const QString& styleLookup, const QColor& tint, int size) {
    if (styleLookup.isEmpty())
        return {}; // a button that shows a drawing of its own
    QSvgRenderer renderer(QStringLiteral(":/tarvik/icons/%1.svg").arg(styleLookup));
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (const qreal scale : {1.0, 2.0}) {
        QPixmap pixmap(QSize(size, size) * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(0, 0, size, size));
        // The drawings are shapes; the tint colours every drawn pixel.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(0, 0, size, size), tint);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
