#pragma once

#include <QRect>

class QPainter;
class QWidget;

// The outline of a control that has the keyboard focus. It shows only after
// the focus moved by the keyboard (Tab), as the style's own focus frames do,
// so that a mouse or touch user never sees it.
bool showsKeyboardFocus(const QWidget& control);
void drawFocusOutline(QPainter& painter, const QRect& area, qreal cornerRadius);
