#pragma once

#include "LanguageTable.h"

#include <QObject>
#include <QString>

#include <optional>

// The table for a locale identifier (language_REGION): its first two letters
// decide, "pl" (or "po") Polish and anything else English; with no locale
// information none is chosen and the stored default stays in force.
std::optional<QString> chooseLanguageTable(const std::optional<QString>& locale);

// The translation component: holds the built-in language tables by code.
class TLang : public QObject {
    Q_OBJECT
public:
    explicit TLang(QObject* parent = nullptr);

    // The stored table of a language code ("en", "pl"), or none.
    std::optional<TLanguageTable> GetLangStr(const QString& code) const;

    // Used only when the platform tells no locale at all.
    static QString defaultLanguage() { return QStringLiteral("pl"); }

    // Asked once the owner is built: the default language's table when the
    // platform offers no locale information, to be activated then; else none.
    std::optional<TLanguageTable> Loaded() const;
};
