#include "ScaledLayout.h"

#include "TGridPanel.h"

#include <QCache>
#include <QFontMetricsF>
#include <QLabel>
#include <QResizeEvent>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
TDesignLayout* designLayoutOf(QWidget* container) {
    if (auto* existing = qobject_cast<TDesignLayout*>(container->layout()))
        return existing;
    Q_ASSERT(!container->layout()); // one way of placing a widget's children
    return new TDesignLayout(container);
}

const TScaledLayout* rootOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* root = qobject_cast<const TScaledLayout*>(w))
            return root;
    }
    return nullptr;
}
} // namespace

TScaledLayout::TScaledLayout(const QSize& designSize, QWidget* parent)
    : QWidget(parent), m_designSize(designSize) {
    setDesignSize(this, designSize);
    resize(designSize);
}

// The controls outlive this part of the root: their leaving tells it
// nothing more.
TScaledLayout::~TScaledLayout() {
    for (auto control = m_designFonts.keyBegin(); control != m_designFonts.keyEnd(); ++control)
        disconnect(*control, &QObject::destroyed, this, nullptr);
}

QSizeF TScaledLayout::factors() const {
    return {qreal(width()) / m_designSize.width(), qreal(height()) / m_designSize.height()};
}

QSizeF TScaledLayout::factorsOf(const QWidget* widget) {
    const TScaledLayout* root = rootOf(widget);
    return root ? root->factors() : QSizeF(1, 1);
}

QFont TScaledLayout::designFontOf(const QWidget* widget) {
    const TScaledLayout* root = rootOf(widget);
    return root ? root->m_designFonts.value(widget, widget->font()) : widget->font();
}

QRect TScaledLayout::placeIn(const QRect& area, const QSize& designSize) {
    if (area.width() <= area.height())
        return area;
    const int width =
        qMin(area.width(), qRound(qreal(area.height()) * designSize.width() / designSize.height()));
    return {area.x() + (area.width() - width) / 2, area.y(), width, area.height()};
}

qreal TScaledLayout::shapeFactorOf(const QWidget* widget) {
    const QSizeF factors = factorsOf(widget);
    return qMin(factors.width(), factors.height());
}

namespace {
// Letters, digits and signs as the window's texts use them: what a control
// whose text changes as it is used (a field, a list) is measured by.
const QString kSample =
    QStringLiteral("0123456789,.%° abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ ąęłóśż");

// A text in the lines it is set in, each with the width it may take; where
// it is wrapped within `room`, each line with the word that went to the
// next line, which must still not fit.
struct Lines {
    QStringList texts;
    QList<qreal> widths;
    QStringList broken;
    qreal room = 0;
};

// The widest stretch at which `font` sets every line no wider than its
// width; where that would let a line take the next line's first word, the
// narrowest at which none does, if the lines then still fit their room. A
// font's stretch is not in proportion to the width it gives (glyphs keep
// their hinted heights and spacing), so it is measured, not worked out.
int stretchFor(QFont font, const Lines& lines, qreal room) {
    const auto widest = [&font](const auto& accepts) {
        int low = 1;
        int high = 4000; // QFont's widest
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            font.setStretch(middle);
            if (accepts(QFontMetricsF(font)))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    };
    const auto fits = [&lines](const QFontMetricsF& metrics) {
        for (qsizetype i = 0; i < lines.texts.size(); ++i) {
            if (metrics.horizontalAdvance(lines.texts[i]) > lines.widths[i])
                return false;
        }
        return true;
    };
    const auto breaks = [&lines, room](const QFontMetricsF& metrics) {
        return std::all_of(lines.broken.begin(), lines.broken.end(),
                           [&](const QString& text) { return metrics.horizontalAdvance(text) > room; });
    };
    const auto withinRoom = [&lines, room](const QFontMetricsF& metrics) {
        return std::all_of(lines.texts.begin(), lines.texts.end(),
                           [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; });
    };
    const int fitting = widest(fits);
    font.setStretch(fitting);
    if (lines.broken.isEmpty() || breaks(QFontMetricsF(font)))
        return fitting;
    const int roomy = widest(withinRoom); // the widest that keeps the lines
    font.setStretch(roomy);
    if (!breaks(QFontMetricsF(font)))
        return fitting; // no stretch keeps these lines: the margins, then
    int low = fitting;
    int high = roomy;
    while (low < high) { // the narrowest that still breaks
        const int middle = (low + high) / 2;
        font.setStretch(middle);
        if (breaks(QFontMetricsF(font)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The lines `text` is set in by `font` within `width`, as a label wraps it
// (at word boundaries), each with its width.
Lines linesOf(const QString& text, const QFont& font, qreal width, bool wraps) {
    Lines lines;
    lines.room = width;
    const QFontMetricsF metrics(font);
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> set;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wraps ? width : 1e9);
            set << line;
        }
        layout.endLayout();
        for (qsizetype i = 0; i < set.size(); ++i) {
            const QString text = paragraph.mid(set[i].textStart(), set[i].textLength()).trimmed();
            if (text.isEmpty())
                continue;
            lines.texts << text;
            lines.widths << metrics.horizontalAdvance(text);
            if (i + 1 < set.size()) {
                const int next = set[i + 1].textStart();
                qsizetype wordEnd = paragraph.indexOf(u' ', next);
                if (wordEnd < 0)
                    wordEnd = paragraph.size();
                lines.broken << paragraph.mid(set[i].textStart(), wordEnd - set[i].textStart()).trimmed();
            }
        }
    }
    return lines;
}

// How a control's text is set at the design size: a label or a text in its
// own lines, within its width then; anything else by the sample. `room`: the
// width it has now.
Lines designLinesOf(const QWidget* widget, const QFont& design, qreal xFactor) {
    const qreal room = widget->contentsRect().width();
    const QMargins margins = widget->contentsMargins();
    const qreal designRoom = TScaledLayout::designWidthOf(widget, xFactor) - margins.left() - margins.right();
    Lines lines;
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
        const int indent = label->indent() > 0 ? label->indent() : 0;
        lines = linesOf(label->text(), design, designRoom - indent, label->wordWrap());
        lines.room = room - indent;
    } else if (const QVariant text = widget->property("text");
               widget->inherits("TText") && !text.toString().isEmpty()) {
        lines = linesOf(text.toString(), design, designRoom, false);
        lines.room = room;
    } else {
        lines = linesOf(kSample, design, 0, false);
        lines.room = 0;
    }
    return lines;
}

// A stretch, and the spacing added between letters to make up what a whole
// percent of stretch leaves.
struct Measured {
    int stretch = 100;
    qreal spacing = 0;
};

// Bounded: a live resize passes through many sizes.
QCache<QString, Measured>& measuredFonts() {
    static QCache<QString, Measured> cache(512);
    return cache;
}

// The spacing that brings the lines closest to their widths without one
// passing its width, or a broken line no longer breaking.
qreal spacingFor(const QFont& font, const Lines& lines) {
    const QFontMetricsF metrics(font);
    qreal spacing = std::numeric_limits<qreal>::max();
    for (qsizetype i = 0; i < lines.texts.size(); ++i) {
        const qsizetype letters = lines.texts[i].size();
        if (letters == 0)
            continue;
        const qreal width = metrics.horizontalAdvance(lines.texts[i]);
        spacing = qMin(spacing, (lines.widths[i] - width) / letters);
        if (lines.room > 0)
            spacing = qMin(spacing, (lines.room - 1 - width) / letters);
    }
    return spacing == std::numeric_limits<qreal>::max() ? 0 : qMax(0.0, spacing);
}
} // namespace

// A grid cell takes its share of its grid, and what fills it the rest of
// that; anything else says itself how it is laid out.
qreal TScaledLayout::designWidthOf(const QWidget* widget, qreal xFactor) {
    if (const std::optional<QSize> design = TDesignLayout::designSizeOf(widget))
        return design->width();
    if (const std::optional<QMargins> margins = TDesignLayout::fillMarginsOf(widget))
        return designWidthOf(widget->parentWidget(), xFactor) - margins->left() - margins->right();
    const auto* grid = qobject_cast<const TGridPanel*>(widget->parentWidget());
    if (grid && grid->widthShareOf(widget) > 0)
        return designWidthOf(grid, xFactor) * grid->widthShareOf(widget);
    return widget->width() / xFactor;
}

// The pixel size is rounded down, and the stretch is the widest that sets
// each line of the text no wider than at the design size times the
// horizontal factor, a spacing between letters making up the rest: a text
// keeps its lines and their widths, and never grows past what its stretched
// control gives it.
QFont TScaledLayout::stretchedFont(const QFont& design, const QSizeF& factors, const QWidget* control) {
    if (factors == QSizeF(1, 1))
        return design;
    QFont font = design;
    // Unhinted, as Qt draws a font magnified on a dense screen: hinting
    // snaps each size's strokes and advances to whole pixels on its own, and
    // the stretched text would no longer be the design's, larger.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (design.pixelSize() > 0)
        font.setPixelSize(qMax(1, int(std::floor(design.pixelSize() * factors.height()))));
    else
        font.setPointSizeF(design.pointSizeF() * factors.height());
    Lines lines =
        control ? designLinesOf(control, design, factors.width()) : linesOf(kSample, design, 0, false);
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(design.key())
                            .arg(factors.width())
                            .arg(factors.height())
                            .arg(lines.room)
                            .arg(lines.texts.join(u'\n'));
    Measured* measured = measuredFonts().object(key);
    if (!measured) {
        for (qreal& width : lines.widths)
            width *= factors.width();
        measured = new Measured;
        measured->stretch = stretchFor(font, lines, lines.room);
        font.setStretch(measured->stretch);
        measured->spacing = spacingFor(font, lines);
        measuredFonts().insert(key, measured);
    }
    font.setStretch(measured->stretch);
    font.setLetterSpacing(QFont::AbsoluteSpacing, measured->spacing);
    return font;
}

void TScaledLayout::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    stretchFonts();
    emit rescaled(factors());
}

// Every control with a font of its own gets it stretched; the others inherit.
// Windows of their own (a combo box's list, a report) are not in the layout:
// a list takes its box's font from the box. A control's font is fitted to
// its text again whenever the control changes size: one on a page not shown
// yet gets its stretched size only when the page shows.
void TScaledLayout::stretchFonts() {
    const QSizeF now = factors();
    if (now == m_fontFactors)
        return;
    m_fontFactors = now;
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (!widget->testAttribute(Qt::WA_SetFont) || widget->window() != window())
            continue;
        if (!m_designFonts.contains(widget)) {
            m_designFonts.insert(widget, widget->font());
            connect(widget, &QObject::destroyed, this, [this, widget] { m_designFonts.remove(widget); });
            widget->installEventFilter(this);
        }
        fitFont(widget);
    }
}

void TScaledLayout::fitFont(QWidget* widget) {
    widget->setFont(stretchedFont(m_designFonts.value(widget), m_fontFactors, widget));
}

bool TScaledLayout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched->isWidgetType())
        fitFont(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

TDesignLayout::TDesignLayout(QWidget* parent) : QLayout(parent) {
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

const TDesignLayout::Placed* TDesignLayout::itemOf(const QWidget* child) const {
    for (const Placed& item : m_items) {
        if (item.item->widget() == child)
            return &item;
    }
    return nullptr;
}

std::optional<QSize> TDesignLayout::designSizeOf(const QWidget* widget) {
    if (const auto* root = qobject_cast<const TScaledLayout*>(widget))
        return root->designSize();
    if (const auto* own = qobject_cast<const TDesignLayout*>(widget->layout());
        own && own->m_designSize.isValid())
        return own->m_designSize;
    const QWidget* parent = widget->parentWidget();
    const auto* layout = parent ? qobject_cast<const TDesignLayout*>(parent->layout()) : nullptr;
    const Placed* item = layout ? layout->itemOf(widget) : nullptr;
    if (!item)
        return std::nullopt;
    if (!item->fills)
        return item->design.size();
    const std::optional<QSize> container = designSizeOf(parent);
    if (!container)
        return std::nullopt;
    return container->shrunkBy(item->margins);
}

std::optional<QMargins> TDesignLayout::fillMarginsOf(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    const auto* layout = parent ? qobject_cast<const TDesignLayout*>(parent->layout()) : nullptr;
    const Placed* item = layout ? layout->itemOf(widget) : nullptr;
    if (!item || !item->fills)
        return std::nullopt;
    return item->margins;
}

QSize TDesignLayout::designSize() const {
    return designSizeOf(parentWidget()).value_or(parentWidget()->size());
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
    return designSize();
}

// The content stretches to any size; it sets no lower limit.
QSize TDesignLayout::minimumSize() const {
    return {0, 0};
}

QRect TDesignLayout::placeOf(const Placed& placed, const QRect& area, const QSize& designSize) const {
    if (placed.fills) {
        const QSizeF factors = TScaledLayout::factorsOf(parentWidget());
        const QMargins& m = placed.margins;
        return area - QMargins(qRound(m.left() * factors.width()), qRound(m.top() * factors.height()),
                               qRound(m.right() * factors.width()), qRound(m.bottom() * factors.height()));
    }
    const qreal xFactor = qreal(area.width()) / designSize.width();
    const qreal yFactor = qreal(area.height()) / designSize.height();
    return stretched(placed.design, xFactor, yFactor).translated(area.topLeft());
}

// Hidden children are placed too (QWidgetItem would skip them): a page shown
// later must already stand where the current size puts it.
void TDesignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QSize design = designSize();
    for (const Placed& placed : std::as_const(m_items)) {
        if (QWidget* widget = placed.item->widget())
            widget->setGeometry(placeOf(placed, rect, design));
    }
}

void placeAt(QWidget* child, const QRect& designRect) {
    child->setGeometry(designRect);
    if (QWidget* parent = child->parentWidget())
        designLayoutOf(parent)->addPlaced(child, designRect);
}

void fillWithin(QWidget* child, const QMargins& designMargins) {
    if (QWidget* parent = child->parentWidget())
        designLayoutOf(parent)->addFilling(child, designMargins);
}

void setDesignSize(QWidget* container, const QSize& designSize) {
    designLayoutOf(container)->setDesignSize(designSize);
}
