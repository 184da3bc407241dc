#pragma once

#include <QProxyStyle>

// The style of a field in a stretched window: the field's panel (its
// background and frame, the focus's highlight with it) is drawn as at the
// design size on a painter stretched by the window's factors, so that the
// frame and its rounded corners stretch with the field. The style itself
// draws them in whole pixels of its own, whatever the field's size. Text and
// caret are the field's own, drawn with its fitted font.
class StretchedPanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Styles `field` for as long as it lives.
    static void apply(QWidget* field);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
