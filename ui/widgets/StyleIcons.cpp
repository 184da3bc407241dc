#include "StyleIcons.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {
// Draws the tinted icon only when it is first shown, once per size and scale:
// the buttons of the pages not in view cost nothing at start-up.
class TintedIconEngine : public QIconEngine {
public:
    TintedIconEngine(const QString& resource, const QColor& tint) : m_resource(resource), m_tint(tint) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        QPixmap drawn = scaledPixmap(rect.size() * scale, mode, state, scale);
        painter->drawPixmap(rect, drawn);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` in device pixels. The drawings are shapes; the tint colours every
    // drawn pixel.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/,
                         qreal scale) override {
        const QString key = QStringLiteral("%1:%2x%3@%4")
                                .arg(m_tint.name(QColor::HexArgb))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale);
        if (const auto found = m_drawn.constFind(key); found != m_drawn.constEnd())
            return *found;
        QSvgRenderer renderer(m_resource);
        QPixmap pixmap(size);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const QRectF area(QPointF(0, 0), QSizeF(size) / scale);
        renderer.render(&painter, area);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(area, m_tint);
        painter.end();
        m_drawn.insert(key, pixmap);
        return pixmap;
    }
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return size;
    }
    QIconEngine* clone() const override { return new TintedIconEngine(*this); }

private:
    QString m_resource;
    QColor m_tint;
    QHash<QString, QPixmap> m_drawn;
};
} // namespace

QIcon StyleIcon(const QString& styleLookup, const QColor& tint) {
    if (styleLookup.isEmpty())
        return {}; // a button that shows a drawing of its own
    const QString resource = QStringLiteral(":/tarvik/icons/%1.svg").arg(styleLookup);
    if (!QFile::exists(resource))
        return {};
    return QIcon(new TintedIconEngine(resource, tint));
}
