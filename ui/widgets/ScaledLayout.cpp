#include "ScaledLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QResizeEvent>
#include <QVariant>

#include <cmath>

namespace {
const char* const kDesignSize = "tarvikDesignSize";
const char* const kDesignFont = "tarvikDesignFont";

QSize designSizeOf(const QWidget* container) {
    const QVariant stored = container->property(kDesignSize);
    return stored.isValid() ? stored.toSize() : container->size();
}

TDesignLayout* designLayoutOf(QWidget* container) {
    if (auto* existing = qobject_cast<TDesignLayout*>(container->layout()))
        return existing;
    Q_ASSERT(!container->layout()); // one way of placing a widget's children
    return new TDesignLayout(container, designSizeOf(container));
}
} // namespace

TScaledLayout::TScaledLayout(const QSize& designSize, QWidget* parent)
    : QWidget(parent), m_designSize(designSize) {
    setDesignSize(this, designSize);
    resize(designSize);
}

QSizeF TScaledLayout::factors() const {
    return {qreal(width()) / m_designSize.width(), qreal(height()) / m_designSize.height()};
}

QSizeF TScaledLayout::factorsOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* root = qobject_cast<const TScaledLayout*>(w))
            return root->factors();
    }
    return {1, 1};
}

qreal TScaledLayout::shapeFactorOf(const QWidget* widget) {
    const QSizeF factors = factorsOf(widget);
    return qMin(factors.width(), factors.height());
}

namespace {
// Letters, digits and signs as the window's texts use them, to measure how
// wide a font sets a text.
const QString kSample =
    QStringLiteral("0123456789,.%° abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ ąęłóśż");

qreal sampleWidth(const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(kSample);
}

// The widest stretch at which `font` sets the sample no wider than `target`.
// A font's stretch is not in proportion to the width it gives (glyphs keep
// their hinted heights and spacing), so it is measured, not worked out.
int stretchFor(QFont font, qreal target) {
    int low = 1;
    int high = 4000; // QFont's widest
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        font.setStretch(middle);
        if (sampleWidth(font) <= target)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
} // namespace

// The pixel size is rounded down, and the stretch is the widest that sets a
// text no wider than the design's times the horizontal factor: a text never
// grows past what its stretched control gives it.
QFont TScaledLayout::stretchedFont(const QFont& design, const QSizeF& factors) {
    if (factors == QSizeF(1, 1))
        return design;
    static QHash<QString, int> measured; // stretch by font and factors
    QFont font = design;
    if (design.pixelSize() > 0)
        font.setPixelSize(qMax(1, int(std::floor(design.pixelSize() * factors.height()))));
    else
        font.setPointSizeF(design.pointSizeF() * factors.height());
    const QString key =
        QStringLiteral("%1|%2x%3").arg(design.key()).arg(factors.width()).arg(factors.height());
    auto found = measured.constFind(key);
    if (found == measured.constEnd())
        found = measured.insert(key, stretchFor(font, sampleWidth(design) * factors.width()));
    font.setStretch(*found);
    return font;
}

void TScaledLayout::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    stretchFonts();
    emit rescaled(factors());
}

// Every control with a font of its own gets it stretched; the others inherit.
// Windows of their own (a combo box's list, a report) are not in the layout:
// a list takes its box's font from the box.
void TScaledLayout::stretchFonts() {
    const QSizeF now = factors();
    if (now == m_fontFactors)
        return;
    m_fontFactors = now;
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!widget->testAttribute(Qt::WA_SetFont) || widget->window() != window())
            continue;
        QVariant design = widget->property(kDesignFont);
        if (!design.isValid()) {
            design = widget->font();
            widget->setProperty(kDesignFont, design);
        }
        widget->setFont(stretchedFont(design.value<QFont>(), now));
    }
}

TDesignLayout::TDesignLayout(QWidget* parent, const QSize& designSize)
    : QLayout(parent), m_designSize(designSize) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

TDesignLayout::~TDesignLayout() {
    for (const Placed& placed : std::as_const(m_items))
        delete placed.item;
}

void TDesignLayout::addPlaced(QWidget* child, const QRect& designRect) {
    m_items.append({new QWidgetItem(child), designRect, {}, false});
    invalidate();
}

void TDesignLayout::addFilling(QWidget* child, const QMargins& designMargins) {
    m_items.append({new QWidgetItem(child), {}, designMargins, true});
    invalidate();
}

QRect TDesignLayout::designRectOf(const QWidget* child) const {
    for (const Placed& placed : m_items) {
        if (placed.item->widget() == child)
            return placed.fills ? QRect(QPoint(0, 0), m_designSize) - placed.margins : placed.design;
    }
    return {};
}

QRect TDesignLayout::stretched(const QRect& design, qreal xFactor, qreal yFactor) {
    const int left = qRound(design.x() * xFactor);
    const int top = qRound(design.y() * yFactor);
    const int right = qRound((design.x() + design.width()) * xFactor);
    const int bottom = qRound((design.y() + design.height()) * yFactor);
    return {left, top, right - left, bottom - top};
}

void TDesignLayout::addItem(QLayoutItem* item) {
    // Items come through addPlaced and addFilling; one added otherwise fills.
    m_items.append({item, {}, {}, true});
}

QLayoutItem* TDesignLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index].item : nullptr;
}

QLayoutItem* TDesignLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index).item;
}

int TDesignLayout::count() const {
    return int(m_items.size());
}

QSize TDesignLayout::sizeHint() const {
    return m_designSize;
}

// The content stretches to any size; it sets no lower limit.
QSize TDesignLayout::minimumSize() const {
    return {0, 0};
}

QRect TDesignLayout::placeOf(const Placed& placed, const QRect& area) const {
    if (placed.fills) {
        const QSizeF factors = TScaledLayout::factorsOf(parentWidget());
        const QMargins& m = placed.margins;
        return area - QMargins(qRound(m.left() * factors.width()), qRound(m.top() * factors.height()),
                               qRound(m.right() * factors.width()), qRound(m.bottom() * factors.height()));
    }
    const qreal xFactor = qreal(area.width()) / m_designSize.width();
    const qreal yFactor = qreal(area.height()) / m_designSize.height();
    return stretched(placed.design, xFactor, yFactor).translated(area.topLeft());
}

// Hidden children are placed too (QWidgetItem would skip them): a page shown
// later must already stand where the current size puts it.
void TDesignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    for (const Placed& placed : std::as_const(m_items)) {
        if (QWidget* widget = placed.item->widget())
            widget->setGeometry(placeOf(placed, rect));
    }
}

void placeAt(QWidget* child, const QRect& designRect) {
    child->setProperty(kDesignSize, designRect.size());
    child->setGeometry(designRect);
    if (QWidget* parent = child->parentWidget())
        designLayoutOf(parent)->addPlaced(child, designRect);
}

void fillWithin(QWidget* child, const QMargins& designMargins) {
    if (QWidget* parent = child->parentWidget())
        designLayoutOf(parent)->addFilling(child, designMargins);
}

void setDesignSize(QWidget* container, const QSize& designSize) {
    container->setProperty(kDesignSize, designSize);
}
