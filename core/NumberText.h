#pragma once

#include "Extended.h"

#include <stdexcept>
#include <string>
#include <string_view>

// Text <-> number conversions of the program. All text is UTF-8; the decimal
// separator is the user's locale's, passed in, so nothing here depends on the
// C library's global locale.

// A text that cannot be read as a number.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads optional blanks, an optional sign, digits with at most one decimal
// separator, an optional exponent (E or e, optional sign, digits) and optional
// blanks. A lone separator reads as 0. A number beyond the extended range
// (about 1e4932) reads as the largest extended value of its sign, so that it
// is larger than any bound; one too small to be told from zero reads as zero
// of its sign. Throws EConvertError with
// "'<text>' is not a valid floating point value" for anything else, the text
// quoted as QuotedText gives it.
Extended StrToFloat(std::string_view text, std::string_view decimalSeparator);

// The conversion error for `text`, as StrToFloat raises it.
EConvertError NotAFloat(std::string_view text);

// How a message quotes a text the user gave: whole up to kQuotedCharacters
// characters (code points of the UTF-8 text), cut there with "…" otherwise,
// so that a long paste never makes a message wider than the window.
constexpr std::size_t kQuotedCharacters = 24;
std::string QuotedText(std::string_view text);

// Formats with a pattern such as "0.00 g" or "0 °Oe": each '0' of the number
// part is a digit place, '.' the decimal separator; every other character is
// copied. The value is first written to 18 significant digits (ties to even),
// then rounded at the last shown place with halves away from zero.
std::string FormatFloat(std::string_view pattern, Extended value, std::string_view decimalSeparator);

// General format: a whole number as its digits; other values with up to 15
// significant digits and no trailing zeros.
std::string FloatToStr(Extended value, std::string_view decimalSeparator);
