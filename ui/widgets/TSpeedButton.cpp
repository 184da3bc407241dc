#include "TSpeedButton.h"

#include "FocusOutline.h"
#include "ScaledLayout.h"
#include "StyleIcons.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(kIconSide, kIconSide));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"
                       "QToolButton:pressed { background: rgba(255, 255, 255, 60); border-radius: 6px; }"));
    // A press through accessibility (QAbstractButton::click) is a click too.
    connect(this, &QAbstractButton::clicked, this, [this] { pointer().keyClick(); });
    pointer().OnClick = [this] {
        if (OnClick)
            OnClick();
        else if (m_action)
            m_action->trigger();
    };
}

void TSpeedButton::setStyleLookup(const QString& name) {
    m_styleLookup = name;
    updateIcon();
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

void TSpeedButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (showsKeyboardFocus(*this)) {
        QPainter painter(this);
        drawFocusOutline(painter, rect(), 6);
    }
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
