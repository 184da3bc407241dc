/*
 * Draws a line edit's panel at its unstretched size on a scaled painter; other elements, and
 * fields at factors of 1 x 1, go straight to the base style.
 */
#include "StretchedPanelStyle.h"

#include "ScaledLayout.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>

void StretchedPanelStyle::apply(QWidget* field) {
    // One for every field, made with its base style (the application's own)
    // when first wanted, and gone with the application.
    static QPointer<StretchedPanelStyle> shared;
    if (!shared) {
        shared = new StretchedPanelStyle;
        // QWidget::setStyle takes no ownership, so the application has to be the parent that
        // deletes the style.
        shared->setParent(qApp);
    }
    field->setStyle(shared);
}

void StretchedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter, const QWidget* widget) const {
    const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QSizeF factors = TScaledLayout::factorsOf(widget);
    if (element != PE_PanelLineEdit || !panel || factors == QSizeF(1, 1)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Works on a copy, as the caller's option is const. With factors 2 x 1.5, a 200 x 60 panel
    // becomes 100 x 40 here, and the painter's scale brings it back to 200 x 60.
    QStyleOptionFrame design = *panel;
    design.rect = QRect(
        QPoint(qRound(panel->rect.left() / factors.width()), qRound(panel->rect.top() / factors.height())),
        QSizeF(panel->rect.width() / factors.width(), panel->rect.height() / factors.height()).toSize());
    painter->save();
    painter->scale(factors.width(), factors.height());
    QProxyStyle::drawPrimitive(element, &design, painter, widget);
    painter->restore();
}
