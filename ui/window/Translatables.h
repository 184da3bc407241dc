#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

// Every translatable text of the window: each keeps its base text and shows
// Translate of it, from the start and again whenever a language table is
// activated. A text is never translated from a translation.
class TTranslatables {
public:
    void add(QObject* element, const QString& baseText, std::function<void(const QString&)> show);
    void refresh() const;

private:
    struct Element {
        QPointer<QObject> object;
        QString baseText;
        std::function<void(const QString&)> show;
    };
    QList<Element> m_elements;
};
