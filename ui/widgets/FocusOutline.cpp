/*
 * Tests for keyboard focus and paints its outline.
 */
#include "FocusOutline.h"

#include <QPainter>
#include <QWidget>

bool showsKeyboardFocus(const QWidget& control) {
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawFocusOutline(QPainter& painter, const QRect& area, qreal cornerRadius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    // Half of the 2 wide pen falls outside its path; moving the path in by 1 keeps the stroke
    // within the area.
    painter.drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
    painter.restore();
}
