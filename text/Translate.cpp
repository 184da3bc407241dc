/*
 * Keeps one optional table, which activation replaces whole and lookups consult.
 */
#include "Translate.h"

#include <optional>

namespace {
std::optional<TLanguageTable>& activeTable() {
    static std::optional<TLanguageTable> table;
    return table;
}
} // namespace

QString Translate(const QString& text) {
    if (text.isEmpty() || !activeTable())
        return text;
    // Only a missing row falls back to the text: a row stored as "base=" gives an empty string.
    return activeTable()->find(text).value_or(text);
}

void ActivateLanguageTable(const TLanguageTable& table) {
    activeTable() = table;
}

bool HasActiveLanguageTable() {
    return activeTable().has_value();
}

void ClearActiveLanguageTable() {
    activeTable().reset();
}
