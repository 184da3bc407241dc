/*
 * Runs each text's callback on adding and stores it for refresh to rerun.
 */
#include "Translatables.h"

#include "Translate.h"

void TTranslatables::add(QObject* element, const QString& baseText,
                         std::function<void(const QString&)> show) {
    // Called before the move below gives it away.
    show(Translate(baseText));
    m_elements.append({element, baseText, std::move(show)});
}

void TTranslatables::refresh() const {
    for (const Element& element : m_elements) {
        // Null once the object is destroyed, so its callback is skipped.
        if (element.object)
            element.show(Translate(element.baseText));
    }
}
