#include "TText.h"

#include "TextAccessible.h"

#include <QAccessible>

#include <QPainter>

TText::TText(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
    installTextAccessibility();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TText::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    update();
    if (QAccessible::isActive()) { // a screen reader listens: the name changed with the text
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TText::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void TText::setBackground(const QColor& background) {
    m_background = background;
    setAttribute(Qt::WA_OpaquePaintEvent, background.isValid() && background.alpha() == 255);
    update();
}

// One line of the font, as a QLabel asks for with a line of text.
QSize TText::sizeHint() const {
    return {0, fontMetrics().height()};
}

QSize TText::minimumSizeHint() const {
    return sizeHint();
}

void TText::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(m_alignment), m_text);
}
