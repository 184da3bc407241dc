#pragma once

#include "LanguageTable.h"

#include <QString>

// The process-wide active language table: written when the window chooses its
// language at start, read by every lookup afterwards.

// The translation of `text` in the active table, or `text` itself when there
// is no active table or no row for it.
QString Translate(const QString& text);

void ActivateLanguageTable(const TLanguageTable& table);
bool HasActiveLanguageTable();
// Back to the state before any table was activated (a fresh process).
void ClearActiveLanguageTable();
