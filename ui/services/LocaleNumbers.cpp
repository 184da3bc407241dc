/*
 * Passes texts and values between QString and the core's number functions, with the locale's
 * decimal mark.
 */
#include "LocaleNumbers.h"

#include "NumberText.h"

#include <QLocale>

namespace {
// Asked anew at each conversion, so a changed default locale counts at once.
std::string decimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}
} // namespace

Extended LocaleStrToFloat(const QString& text) {
    return StrToFloat(text.toStdString(), decimalSeparator());
}

QString LocaleFormatFloat(const char* pattern, Extended value) {
    return QString::fromStdString(FormatFloat(pattern, value, decimalSeparator()));
}

QString LocaleFloatToStr(Extended value) {
    return QString::fromStdString(FloatToStr(value, decimalSeparator()));
}
