#include "TComboBox.h"

#include "ScaledLayout.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QStylePainter>
#include <QWheelEvent>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus); // Tab and click, not the wheel
    // The box in the system's colours, not the page's green: its frame is
    // drawn in a shade of the palette's window colour.
    QPalette system = QGuiApplication::palette();
    system.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(system);
}

void TComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

// Stretched, the box is drawn as at the design size on a painter stretched
// by the window's factors: the style draws its frame, padding and drop-down
// arrow at sizes of its own, which would not stretch with the box.
QStyleOptionComboBox TComboBox::drawnOption() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSizeF factors = TScaledLayout::factorsOf(this);
    if (factors != QSizeF(1, 1)) {
        option.rect =
            QRect(QPoint(0, 0), QSizeF(width() / factors.width(), height() / factors.height()).toSize());
        option.fontMetrics = QFontMetrics(TScaledLayout::designFontOf(this));
    }
    return option;
}

// The style draws the label 1 px inside the edit field, after the icon if any.
QString TComboBox::shownText() const {
    const QStyleOptionComboBox option = drawnOption();
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int iconRoom = option.currentIcon.isNull() ? 0 : option.iconSize.width() + 4;
    return option.fontMetrics.elidedText(option.currentText, Qt::ElideRight, field.width() - 2 - iconRoom);
}

void TComboBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option = drawnOption();
    const QSizeF factors = TScaledLayout::factorsOf(this);
    if (factors != QSizeF(1, 1)) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(factors.width(), factors.height());
        // All of it: the painter would take what the design font leaves
        // unset (the stretch, the letter spacing) from the fitted font.
        QFont font = TScaledLayout::designFontOf(this);
        font.setResolveMask(QFont::AllPropertiesResolved);
        painter.setFont(font);
    }
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// The list is as wide as its widest item, so that none is cut. It drops down
// under the box, wherever the stretched window puts the box, or opens above
// it where there is no room below; it is moved sideways as far as needed to
// stay within the window.
void TComboBox::showPopup() {
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    const QRect bounds(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    QRect placed = popup->geometry();
    placed.moveLeft(box.left());
    if (box.bottom() + placed.height() <= bounds.bottom())
        placed.moveTop(box.bottom() + 1);
    else if (box.top() - placed.height() >= bounds.top())
        placed.moveBottom(box.top() - 1);
    if (placed.right() > bounds.right())
        placed.moveRight(bounds.right());
    if (placed.left() < bounds.left())
        placed.moveLeft(bounds.left());
    popup->setGeometry(placed);
}
