/*
 * Paints a filled shape and turns mouse, key and screen reader presses into clicks through the
 * shared pointer() object. Without a bevel the shape is painted straight to the widget; with one,
 * shape and bevel go into the cached image m_look, which is redrawn when its size, pixel ratio or
 * light direction no longer matches. The setters for the shape and the bevel empty that cache
 * themselves, because the match does not look at what they change. A key clicks on its release,
 * and only if its press was seen while the focus stayed here.
 */
#include "TRectangle.h"

#include "AccessibleFactory.h"
#include "FocusOutline.h"
#include "ScaledLayout.h"
#include "TBevelEffect.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// A push rectangle (one that takes the Tab focus) is a push button to a
// screen reader, named by its label, whose press action clicks it.
namespace {
class PushRectangleAccessible : public QAccessibleWidget {
public:
    explicit PushRectangleAccessible(TRectangle* rectangle)
        : QAccessibleWidget(rectangle, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            // The words on it: its label, or its text.
            for (const QWidget* child : widget()->findChildren<QWidget*>()) {
                // Read as a property, so a child of whatever class can give the name; one without
                // a text property yields an empty string and is passed over.
                QString words = child->property("text").toString();
                if (!words.isEmpty())
                    return words;
            }
        }
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<TRectangle*>(widget())->pointer().keyClick();
    }
};

QAccessibleInterface* pushFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("TRectangle"))
        return nullptr;
    auto* rectangle = static_cast<TRectangle*>(object);
    // The policy is read when the interface is made, so it has to be set before a screen reader
    // first asks about the rectangle.
    if (!(rectangle->focusPolicy() & Qt::TabFocus))
        return nullptr; // a plain rectangle
    return new PushRectangleAccessible(rectangle);
}

} // namespace

TRectangle::TRectangle(QWidget* parent) : QWidget(parent) {
    installAccessibleFactoryOnce<pushFactory>();
}

void TRectangle::showPressedLook(QObject* rectangle, bool pressed) {
    // Pressed is the rest direction with its sign turned, which lights the opposite edges.
    const qreal direction = pressed ? -TBevelEffect::kRestDirection : TBevelEffect::kRestDirection;
    for (QObject* child : rectangle->children()) {
        // An exact class match: a class derived from TBevelEffect would not be lit.
        if (child->metaObject() == &TBevelEffect::staticMetaObject)
            static_cast<TBevelEffect*>(child)->setDirection(direction);
    }
}

void TRectangle::setFill(const QColor& fill) {
    m_fill = fill;
    // beveledLook does not compare the fill, stroke or radius, so a kept image would go on showing
    // the old shape.
    m_look = {};
    updateOpacity();
}

void TRectangle::setStroke(bool visible) {
    m_stroke = visible;
    m_look = {};
    updateOpacity();
}

void TRectangle::setCornerRadius(qreal radius) {
    m_radius = radius;
    m_look = {};
    updateOpacity();
}

// A square, unstroked rectangle of a solid colour covers its place: what lies
// beneath need not repaint with it (a field or a figure on it repaints alone).
void TRectangle::updateOpacity() {
    // Qt paints nothing beneath an opaque widget, so rounded corners, an outline or a translucent
    // fill must switch this off, or stale pixels could show through.
    setAttribute(Qt::WA_OpaquePaintEvent, m_radius == 0 && !m_stroke && m_fill.alpha() == 255);
    update();
}

void TRectangle::setHitTest(bool hitTest) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !hitTest);
}

void TRectangle::dropHandlers() {
    TClickable::dropHandlers();
    OnMouseEnter = {};
    OnMouseLeave = {};
}

void TRectangle::setBevel(TBevelEffect* bevel) {
    // As a child the bevel is also found by showPressedLook, and it is deleted with the rectangle.
    bevel->setParent(this);
    m_bevel = bevel;
    m_look = {};
    update();
}

// Drawn at its design size and stretched with the window, outline and
// corners alike; a bevel is laid over the shape alone.
void TRectangle::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (m_bevel)
        painter.drawImage(QPoint(0, 0), beveledLook(devicePixelRatioF()));
    else
        paintShape(painter, TScaledLayout::factorsOf(this));
    if (showsKeyboardFocus(*this))
        drawFocusOutline(painter, rect(), m_radius);
}

void TRectangle::paintShape(QPainter& painter, const QSizeF& factors) const {
    const bool stretched = factors != QSizeF(1, 1);
    // The saved state takes the scale off again, as the bevel or the focus outline is drawn next
    // with the same painter in widget coordinates.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, m_radius > 0 || (stretched && m_stroke));
    // The box is in design units: a width of 300 at a factor of 1.5 gives 200, which the scale
    // below brings back to 300.
    QRectF box(0, 0, width() / factors.width(), height() / factors.height());
    painter.scale(factors.width(), factors.height());
    if (m_stroke) {
        painter.setPen(QPen(Qt::black, 1));
        // The pen straddles the path, half a unit to each side: a box from 0 to 200 becomes 0.5 to
        // 199.5, and its outline then fills 0 to 200 without being cut off.
        box.adjust(0.5, 0.5, -0.5, -0.5);
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(m_fill);
    painter.drawRoundedRect(box, m_radius, m_radius);
    painter.restore();
}

// The bevel's band is as wide as the design's, stretched with the window.
const QImage& TRectangle::beveledLook(qreal pixelRatio) const {
    const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
    // Needs a bevel to be set. A changed light direction alone is enough to draw the image anew,
    // which is how a press shows.
    if (m_look.size() == pixels && m_look.devicePixelRatio() == pixelRatio &&
        m_lookDirection == m_bevel->direction())
        return m_look;
    m_look = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_look.setDevicePixelRatio(pixelRatio);
    m_look.fill(Qt::transparent);
    m_lookDirection = m_bevel->direction();
    QPainter painter(&m_look);
    paintShape(painter, TScaledLayout::factorsOf(this));
    const qreal band = m_bevel->size() / 2 * TScaledLayout::shapeFactorOf(this);
    m_bevel->paint(painter, QRectF(rect()), band);
    return m_look;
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

void TRectangle::keyPressEvent(QKeyEvent* event) {
    if (!PointerClick::isPressKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Repeats of a held key are swallowed, so holding it neither arms the click again nor reaches
    // the parent.
    if (!event->isAutoRepeat())
        m_keyDown = true;
}

void TRectangle::keyReleaseEvent(QKeyEvent* event) {
    if (!PointerClick::isPressKey(*event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // A release whose press went to another widget does not click.
    if (event->isAutoRepeat() || !m_keyDown)
        return;
    m_keyDown = false;
    pointer().keyClick();
}

void TRectangle::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TRectangle::focusOutEvent(QFocusEvent* event) {
    // Losing the focus cancels a half-made key press, so a release after the focus comes back does
    // nothing.
    m_keyDown = false;
    QWidget::focusOutEvent(event);
    update();
}
