// Choosing the language at start and showing every text in it.
#include "uTarvik.h"

#include "LocaleIdentifier.h"
#include "MyTEdit.h"
#include "Translatables.h"
#include "Translate.h"
#include "uLang.h"
#include "widgets/TComboBox.h"

#include <QLabel>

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
    nameFieldsByTheirLabels();
}

// A screen reader names each field by what stands beside it: the SO2 target by
// its label and unit, the must weight by the scale chosen.
void TfrmTarvik::nameFieldsByTheirLabels() {
    Edit1->setAccessibleName(Label15->text() + QStringLiteral(", ") + Label2->text());
    edtSugar->setAccessibleName(ComboBox1->currentText());
}
