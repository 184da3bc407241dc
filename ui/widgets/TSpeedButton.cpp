#include "TSpeedButton.h"

#include "FocusOutline.h"
#include "ScaledLayout.h"
#include "StyleIcons.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kIconSide, kIconSide));
    setCursor(Qt::PointingHandCursor);
    // A press through accessibility (QAbstractButton::click) is a click too.
    connect(this, &QAbstractButton::clicked, this, [this] { pointer().keyClick(); });
    pointer().OnClick = [this] {
        if (OnClick)
            OnClick();
        else if (m_action)
            m_action->trigger();
    };
}

void TSpeedButton::dropHandlers() {
    TClickable::dropHandlers();
    OnClick = {};
}

void TSpeedButton::setStyleLookup(const QString& name) {
    m_styleLookup = name;
    updateIcon();
}

void TSpeedButton::setPressedLook(const QColor& fill, int cornerRadius) {
    m_pressedFill = fill;
    m_pressedRadius = cornerRadius;
    update();
}

void TSpeedButton::setIconTintColor(const QColor& tint) {
    m_tint = tint;
    updateIcon();
}

// The icon stretches with the page, each axis by its own factor, as every
// other drawing on it does.
void TSpeedButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    const QSizeF factors = TScaledLayout::factorsOf(this);
    const QSize size(qRound(kIconSide * factors.width()), qRound(kIconSide * factors.height()));
    if (iconSize() != size) {
        setIconSize(size);
        updateIcon();
    }
}

void TSpeedButton::updateIcon() {
    setIcon(StyleIcon(m_styleLookup, m_tint));
}

// The base class's handlers would emit released before clicked; the pointer
// order is ours. The down state only draws the pressed look.
void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    setDown(true);
    pointer().press(*event);
}

void TSpeedButton::mouseDoubleClickEvent(QMouseEvent* event) {
    setDown(true);
    pointer().doubleClickPress(*event);
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    setDown(false);
    pointer().release(*event, *this);
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
    setDown(rect().contains(event->position().toPoint()));
}

// Drawn here rather than by a style sheet: no frame, no hover panel, the
// pressed look while down, the icon in the middle. A style sheet per button
// would cost each its own style and sheet at start-up.
void TSpeedButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (isDown() && m_pressedFill.alpha() > 0) {
        const QSizeF factors = TScaledLayout::factorsOf(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_pressedFill);
        painter.drawRoundedRect(QRectF(rect()), m_pressedRadius * factors.width(),
                                m_pressedRadius * factors.height());
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    QStyleOptionToolButton option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, this);
    if (showsKeyboardFocus(*this))
        drawFocusOutline(painter, rect(), 6);
}

// Only the press keys press it: QAbstractButton's own handling would also
// take Space with a modifier.
void TSpeedButton::keyPressEvent(QKeyEvent* event) {
    if (!PointerClick::isPressKey(*event)) {
        event->ignore();
        return;
    }
    if (!event->isAutoRepeat())
        setDown(true);
}

void TSpeedButton::keyReleaseEvent(QKeyEvent* event) {
    if (!PointerClick::isPressKey(*event)) {
        event->ignore();
        return;
    }
    if (event->isAutoRepeat() || !isDown())
        return;
    setDown(false);
    pointer().keyClick();
}
