#pragma once

#include <QGraphicsEffect>

// An embossed edge lit from one side: at 45 degrees the light falls from the
// top left (raised, at rest), at -45 from the bottom right (pressed).
class TBevelEffect : public QGraphicsEffect {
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

protected:
    void draw(QPainter* painter) override;

private:
    qreal m_direction = kRestDirection;
    qreal m_size = 10;
};
