/*
 * Restores the surroundings a window starts from; an empty reporter makes ReportError show its
 * message box again.
 */
#include "Services.h"

#include "ErrorReport.h"
#include "LocaleIdentifier.h"
#include "Translate.h"
#include "VirtualKeyboard.h"

#include <QLocale>

void resetServices() {
    setErrorReporter({});
    setVirtualKeyboardService(defaultVirtualKeyboardService());
    setLocaleIdentifierSource({});
    QLocale::setDefault(QLocale::system());
    ClearActiveLanguageTable();
}
