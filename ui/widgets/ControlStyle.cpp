/*
 * Builds fonts from a pixel size and flag bits, and recolours a control's text through its
 * palette; the heading look combines the two.
 */
#include "ControlStyle.h"

#include "Colors.h"

#include <QLabel>
#include <QPalette>

namespace ControlStyle {

QFont font(int pixelSize, int flags) {
    QFont result;
    result.setPixelSize(pixelSize);
    if (flags & Semibold)
        result.setWeight(QFont::DemiBold);
    result.setItalic(flags & Italic);
    result.setUnderline(flags & Underline);
    return result;
}

void setTextColor(QWidget* control, const QColor& color) {
    // Starts from the control's present palette, so that its other colours stay as they are.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    control->setPalette(palette);
}

void setToolLabelStyle(QLabel* label) {
    label->setFont(font(16, Semibold));
    setTextColor(label, Colors::WhiteSmoke);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true); // the long titles take two lines
}

} // namespace ControlStyle
