#pragma once

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

#include <memory>

// A picture from the program's resources, fitted into the control with its
// aspect kept and centred; in a stretched window it stretches with the
// control, as drawn at the design size. It is read when it is first drawn:
// one on a page not shown yet costs nothing at start-up.
class TSvgImage : public QWidget {
    Q_OBJECT
public:
    explicit TSvgImage(const QString& resource, QWidget* parent = nullptr);

    void setHitTest(bool hitTest) { setAttribute(Qt::WA_TransparentForMouseEvents, !hitTest); }

    // The largest rectangle of the picture's aspect inside `area`, centred.
    static QRectF fitted(const QSizeF& picture, const QRectF& area);
    // The same, fitted at the design size of `area` (its size over
    // `stretch`), then stretched by `stretch` and centred in `area`.
    static QRectF fitted(const QSizeF& picture, const QRectF& area, const QSizeF& stretch);
    // The picture fitted into a box of `area`'s size, drawn once into a
    // transparent pixmap of that fitted size for the device pixel ratio.
    static QPixmap fittedPixmap(QSvgRenderer& renderer, const QSizeF& area, qreal ratio = 1,
                                const QSizeF& stretch = {1, 1});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
    std::unique_ptr<QSvgRenderer> m_renderer;
};
