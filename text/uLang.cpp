/*
 * Picks a language code for a locale and parses that code's table from the resources; activating
 * it is left to the caller.
 */
#include "uLang.h"

#include "LocaleIdentifier.h"

#include <QFile>

TLang::TLang(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Lang1"));
}

std::optional<TLanguageTable> TLang::GetLangStr(const QString& code) const {
    QFile stored(QStringLiteral(":/tarvik/lang/%1.lng").arg(code));
    if (code.isEmpty() || !stored.open(QIODevice::ReadOnly))
        return std::nullopt;
    return TLanguageTable::fromStoredText(QString::fromUtf8(stored.readAll()));
}

std::optional<TLanguageTable> TLang::Loaded() const {
    // Even an empty identifier counts as locale information and gives none here.
    if (currentLocaleIdentifier())
        return std::nullopt;
    return GetLangStr(defaultLanguage());
}

std::optional<QString> chooseLanguageTable(const std::optional<QString>& locale) {
    if (!locale)
        return std::nullopt;
    // "pl_PL" gives "pl"; "C", "de_DE" or an empty identifier gives "en".
    const QString code = locale->left(2);
    if (code == u"pl" || code == u"po")
        return QStringLiteral("pl");
    return QStringLiteral("en");
}
