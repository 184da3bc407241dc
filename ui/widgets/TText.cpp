#include "TText.h"

#include "AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

// A screen reader reads a TText as static text whose name tells what the
// figure is: its accessible name (the row and column it stands in) and its
// text, "PELLOR Potassium Metabisulfite, dosage per 100l: 5.37 g".
namespace {
class TextAccessible : public QAccessibleWidget {
public:
    explicit TextAccessible(TText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* shown = static_cast<const TText*>(widget());
        if (kind == QAccessible::Name) {
            const QString where = widget()->accessibleName();
            return where.isEmpty() ? shown->spokenText() : where + QStringLiteral(": ") + shown->spokenText();
        }
        if (kind == QAccessible::Value)
            return shown->spokenText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* textFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("TText"))
        return nullptr;
    return new TextAccessible(static_cast<TText*>(object));
}

} // namespace

TText::TText(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {
    installAccessibleFactoryOnce<textFactory>();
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
