#pragma once

#include <QColor>
#include <QSvgRenderer>
#include <QWidget>

#include "TurnedPicture.h"

// A flat picture in space, turned about its vertical axis and seen in
// perspective. The picture is fitted with its aspect kept.
class TImage3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal rotationAngleY READ rotationAngleY WRITE setRotationAngleY)
public:
    explicit TImage3D(const QString& resource, QWidget* parent = nullptr);

    qreal rotationAngleY() const { return m_angle; }
    void setRotationAngleY(qreal degrees);
    // The colour of the view behind the picture, painted by the picture
    // itself: a turn then repaints only where the picture was and is.
    void setBackground(const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makePicture();
    QTransform turned() const;
    QRect drawnArea() const;

    QSvgRenderer m_renderer;
    QColor m_background;
    TurnedPicture m_picture; // the fitted picture, drawn once per size
    qreal m_angle = 0;
};
