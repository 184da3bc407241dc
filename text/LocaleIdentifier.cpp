/*
 * Asks a replaceable function for the locale, or the system while that function is empty.
 */
#include "LocaleIdentifier.h"

#include <QLocale>

namespace {
LocaleIdentifierSource& source() {
    static LocaleIdentifierSource current;
    return current;
}
} // namespace

std::optional<QString> currentLocaleIdentifier() {
    // When a set source returns none, that is the answer; the system is not asked.
    if (source())
        return source()();
    return QLocale::system().name();
}

void setLocaleIdentifierSource(LocaleIdentifierSource newSource) {
    source() = std::move(newSource);
}
