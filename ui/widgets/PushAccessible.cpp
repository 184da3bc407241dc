/*
 * Gives accessibility clients a button interface for rectangles that take the Tab focus: the
 * installed factory makes it on request, and its press action takes the same click path as the
 * keyboard.
 */
#include "PushAccessible.h"

#include "TRectangle.h"

#include <QAccessibleWidget>

namespace {
class PushRectangleAccessible : public QAccessibleWidget {
public:
    explicit PushRectangleAccessible(TRectangle* rectangle)
        : QAccessibleWidget(rectangle, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        // A name set on the widget wins; otherwise the first descendant with a non-empty text
        // property gives it, and failing that the base class answers.
        if (kind == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            // The words on it: its label, or its text.
            for (const QWidget* child : widget()->findChildren<QWidget*>()) {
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
    // The policy is read as the interface is made; one already made does not follow a later
    // change.
    if (!(rectangle->focusPolicy() & Qt::TabFocus))
        return nullptr; // a plain rectangle
    return new PushRectangleAccessible(rectangle);
}
} // namespace

void installPushAccessibility() {
    // The static's initialiser runs once, so further calls install no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(pushFactory);
        return true;
    }();
    (void)installed;
}
