// Choosing the language at start and showing every text in it.
#include "uTarvik.h"

#include "LocaleIdentifier.h"
#include "Translatables.h"
#include "Translate.h"
#include "uLang.h"

void TfrmTarvik::setLanguage() {
    const std::optional<QString> code = chooseLanguageTable(currentLocaleIdentifier());
    if (!code)
        return; // no locale information: the stored default stays in force
    const std::optional<TLanguageTable> table = Lang1->GetLangStr(*code);
    LoadLangFromStrings(table ? &*table : nullptr);
}

void TfrmTarvik::LoadLangFromStrings(const TLanguageTable* table) {
    if (!table)
        return;
    ActivateLanguageTable(*table);
    m_translatables->refresh();
}
