#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// Small helpers for the look of the window's controls.
namespace ControlStyle {
enum FontFlag { Plain = 0, Semibold = 1, Italic = 2, Underline = 4 };

// A font of the given size in logical pixels.
QFont font(int pixelSize, int flags = Plain);
void setTextColor(QWidget* control, const QColor& color);
// The heading look of the bars ("toollabel"): 16, semibold, WhiteSmoke.
void setToolLabelStyle(QLabel* label);
} // namespace ControlStyle
