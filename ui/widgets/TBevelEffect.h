#pragma once

#include <QObject>

class QPainter;
class QRectF;

// An embossed edge lit from one side: at 45 degrees the light falls from the
// top left (raised, at rest), at -45 from the bottom right (pressed). It
// belongs to the push rectangle it lights, a child of it, which paints it
// over its own shape (TRectangle); a change repaints the rectangle.
class TBevelEffect : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal direction READ direction WRITE setDirection)
    Q_PROPERTY(qreal size READ size WRITE setSize)
public:
    // The light's direction at rest; a pressed control is lit from the
    // opposite side.
    static constexpr qreal kRestDirection = 45;

    explicit TBevelEffect(QObject* parent = nullptr);

    qreal direction() const { return m_direction; }
    void setDirection(qreal degrees);
    qreal size() const { return m_size; }
    void setSize(qreal size);

    // Light and shadow along the edges of `box`, in a band `band` wide, on
    // what `painter` has drawn already and only there.
    void paint(QPainter& painter, const QRectF& box, qreal band) const;

private:
    void changed();

    qreal m_direction = kRestDirection;
    qreal m_size = 10;
};
