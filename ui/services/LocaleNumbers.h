#pragma once

#include "Extended.h"

#include <QString>

// The number conversions with the user's locale (QLocale(): the system's
// unless a default is set), bridging the fields' texts and the core.
Extended LocaleStrToFloat(const QString& text);
QString LocaleFormatFloat(const char* pattern, Extended value);
QString LocaleFloatToStr(Extended value);
