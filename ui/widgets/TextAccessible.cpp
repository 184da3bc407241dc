/*
 * Lets screen readers read a TText as static text, fetching its spoken text from the widget at
 * each query, so no copy has to be kept up to date.
 */
#include "TextAccessible.h"

#include "TText.h"

#include <QAccessibleWidget>

namespace {
class TextAccessible : public QAccessibleWidget {
public:
    explicit TextAccessible(TText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* shown = static_cast<const TText*>(widget());
        if (kind == QAccessible::Name) {
            const QString where = widget()->accessibleName();
            // The name "Dose" and the spoken text "5 g" give "Dose: 5 g"; without a name no stray
            // colon is left.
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

void installTextAccessibility() {
    // A static is initialised only once, so calls after the first install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(textFactory);
        return true;
    }();
    (void)installed;
}
