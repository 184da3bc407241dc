#pragma once

#include "Clickable.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

// A filled rectangle with optional outline (the default: solid black, 1 unit)
// and rounded corners. As a push rectangle it reports pointer enter, leave,
// press, click and release in the PointerClick order; one that takes the Tab
// focus shows it with an outline, and Space or Return clicks it.
class TBevelEffect;

class TRectangle : public QWidget, public TClickable {
    Q_OBJECT
public:
    explicit TRectangle(QWidget* parent = nullptr);

    void setFill(const QColor& fill);
    void setStroke(bool visible);
    void setCornerRadius(qreal radius);
    // Off: presses go to whatever lies beneath.
    void setHitTest(bool hitTest);

    // A bevel lighting the rectangle's edges (its child, which it paints).
    void setBevel(TBevelEffect* bevel);
    // The press effect of a push rectangle: every bevel effect among its
    // direct children is lit as pressed (or at rest again).
    static void showPressedLook(QObject* rectangle, bool pressed);

    void dropHandlers() override;

    std::function<void(TRectangle*)> OnMouseEnter;
    std::function<void(TRectangle*)> OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void updateOpacity();
    void paintShape(QPainter& painter, const QSizeF& factors) const;
    const QImage& beveledLook(qreal pixelRatio) const;

    QColor m_fill = Qt::white;
    bool m_stroke = true;
    qreal m_radius = 0;
    bool m_keyDown = false;
    TBevelEffect* m_bevel = nullptr;
    // The shape with its bevel, drawn once for each size, pixel ratio and
    // light: a press or a hover only changes the light.
    mutable QImage m_look;
    mutable qreal m_lookDirection = 0;
};
