#include "TRectangle.h"

#include <QMouseEvent>
#include <QPainter>

TRectangle::TRectangle(QWidget* parent) : QWidget(parent) {}

void TRectangle::setFill(const QColor& fill) {
    m_fill = fill;
    update();
}

void TRectangle::setHitTest(bool hitTest) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !hitTest);
}

void TRectangle::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_radius > 0);
    QRectF box = rect();
    if (m_stroke) {
        painter.setPen(QPen(Qt::black, 1));
        box.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(m_fill);
    painter.drawRoundedRect(box, m_radius, m_radius);
}

void TRectangle::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TRectangle::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TRectangle::mousePressEvent(QMouseEvent* event) {
    pointer().press(*event);
}
void TRectangle::mouseDoubleClickEvent(QMouseEvent* event) {
    pointer().doubleClickPress(*event);
}
void TRectangle::mouseReleaseEvent(QMouseEvent* event) {
    pointer().release(*event, *this);
}
