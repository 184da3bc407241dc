// Choosing the language at start and showing every text in it.
#include "uTarvik.h"

#include "LocaleIdentifier.h"
#include "Translatables.h"
#include "Translate.h"
#include "uLang.h"

void TfrmTarvik::setLanguage() {
    const std::optional<QString> locale = currentLocaleIdentifier();
    if (!locale)
        return; // no locale information: the stored default stays in force
    const QString code = locale->left(2);
    QString tableCode = QStringLiteral("en");
    if (code == u"en")
        tableCode = QStringLiteral("en");
    else if (code == u"po" || code == u"pl")
        tableCode = QStringLiteral("pl");
    const std::optional<TLanguageTable> table = Lang1->GetLangStr(tableCode);
    LoadLangFromStrings(table ? &*table : nullptr);
}

void TfrmTarvik::LoadLangFromStrings(const TLanguageTable* table) {
    if (!table)
        return;
    ActivateLanguageTable(*table);
    m_translatables->refresh();
}
