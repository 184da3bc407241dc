/*
 * Turns extended-precision numbers into display text by working on decimal digits, so that no
 * further binary arithmetic can disturb a rounding. A value is first written to a fixed number of
 * significant digits and split into digits, point position and sign. FormatFloat then rounds those
 * digits and lays them out by a pattern, while FloatToStr drops trailing zeros and chooses between
 * plain and exponent form.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// A finite value written as decimal digits d1 d2 ... dn with the point after
// digit `pointAt` (so 4.475 is "4475", 1 and 0.0125 is "125", -1).
struct Decimal {
    std::string digits;
    int pointAt = 0;
    bool negative = false;
};

// The value must be finite: the text of an infinity or NaN has no exponent mark, so the substr
// after the loop would start past the end and throw.
Decimal toDecimal(Extended value, int significantDigits) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal;
    std::size_t i = 0;
    if (text[i] == '-') {
        decimal.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.')
            decimal.digits += text[i];
    }
    const int exponent = std::atoi(std::string(text.substr(i + 1)).c_str());
    // Scientific form has one digit before the point, hence the + 1: 0.0125 is written with
    // exponent -2 and gets pointAt -1.
    decimal.pointAt = exponent + 1;
    return decimal;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when every digit was 9, or there was none: "999" becomes "1000", and an empty string
    // becomes "1".
    digits.insert(digits.begin(), '1');
}

std::string specialValue(Extended value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string FormatFloat(std::string_view pattern, Extended value, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return specialValue(value);

    // The number part is the first run of '0' and '.' in the pattern.
    const std::size_t numberBegin = pattern.find_first_of("0.");
    // Without a digit place the pattern is returned as it is and the value is not shown.
    if (numberBegin == std::string_view::npos)
        return std::string(pattern);
    std::size_t numberEnd = pattern.find_first_not_of("0.", numberBegin);
    if (numberEnd == std::string_view::npos)
        numberEnd = pattern.size();
    const std::string_view numberPart = pattern.substr(numberBegin, numberEnd - numberBegin);
    const std::size_t pointInPattern = numberPart.find('.');
    const std::string_view integerPlaces = numberPart.substr(0, pointInPattern);
    const std::string_view fractionPart =
        pointInPattern == std::string_view::npos ? std::string_view() : numberPart.substr(pointInPattern + 1);
    const int minIntegerDigits =
        static_cast<int>(std::count(integerPlaces.begin(), integerPlaces.end(), '0'));
    const int decimals = static_cast<int>(std::count(fractionPart.begin(), fractionPart.end(), '0'));

    // 18 significant digits first, then halves away from zero at the last place.
    const Decimal decimal = toDecimal(value, 18);
    // For 4.475 with "0.00", pointAt 1 and 2 decimals keep 3 digits, "447"; the next digit, 5,
    // raises them to "448", shown as 4.48. A negative count means the value is below a tenth of
    // the last place, so scaled stays empty and reads as zero.
    const int keep = decimal.pointAt + decimals; // digits that stay
    std::string scaled;                          // the shown value times 10^decimals
    if (keep >= static_cast<int>(decimal.digits.size())) {
        scaled = decimal.digits + std::string(static_cast<std::size_t>(keep) - decimal.digits.size(), '0');
    } else if (keep >= 0) {
        // With keep 0 this is empty, yet the first digit can still round up: 0.005 at two decimals
        // becomes "1", shown as 0.01.
        scaled = decimal.digits.substr(0, static_cast<std::size_t>(keep));
        if (decimal.digits[static_cast<std::size_t>(keep)] >= '5')
            incrementDigits(scaled);
    }
    const std::size_t firstNonZero = scaled.find_first_not_of('0');
    const bool isZero = firstNonZero == std::string::npos;
    scaled = isZero ? std::string() : scaled.substr(firstNonZero);
    // Leaves at least one digit before the point, so the two splits below cannot run below zero:
    // 0.05 at two decimals goes from "5" to "005".
    if (scaled.size() < static_cast<std::size_t>(decimals) + 1)
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');

    std::string integerDigits = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
    const std::string fractionDigits = scaled.substr(scaled.size() - static_cast<std::size_t>(decimals));
    if (integerDigits == "0" && minIntegerDigits == 0)
        integerDigits.clear();
    if (integerDigits.size() < static_cast<std::size_t>(minIntegerDigits))
        integerDigits.insert(0, static_cast<std::size_t>(minIntegerDigits) - integerDigits.size(), '0');

    std::string result;
    // The sign depends on the rounded digits, so -0.004 at two decimals shows 0.00 without a
    // minus.
    if (decimal.negative && !isZero)
        result += '-';
    result += pattern.substr(0, numberBegin);
    result += integerDigits;
    if (decimals > 0) {
        result += decimalSeparator;
        result += fractionDigits;
    }
    result += pattern.substr(numberEnd);
    return result;
}

std::string FloatToStr(Extended value, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return specialValue(value);
    // Negative zero ends here too; further down it would get a minus sign.
    if (value == 0)
        return "0";
    constexpr int kPrecision = 15;
    Decimal decimal = toDecimal(value, kPrecision);
    const std::size_t lastNonZero = decimal.digits.find_last_not_of('0');
    // Only the digits shrink; pointAt keeps the magnitude, so 1200 is held as "12" with pointAt 4
    // and gets its two zeros back below.
    decimal.digits.erase(lastNonZero + 1);
    const int digitCount = static_cast<int>(decimal.digits.size());

    std::string result = decimal.negative ? "-" : "";
    // Plain digits cover values from 0.00001 (pointAt -4) to just below 1e15 (pointAt 15); 1e15
    // itself gives 1E+15 and 0.000001 gives 1E-6.
    if (decimal.pointAt > kPrecision || decimal.pointAt < -4) {
        // Too large or too small for plain digits: d.dddE+x
        result += decimal.digits.substr(0, 1);
        if (digitCount > 1) {
            result += decimalSeparator;
            result += decimal.digits.substr(1);
        }
        const int exponent = decimal.pointAt - 1;
        result += exponent < 0 ? "E-" : "E+";
        result += std::to_string(std::abs(exponent));
        return result;
    }
    if (decimal.pointAt <= 0) {
        result += '0';
        result += decimalSeparator;
        result += std::string(static_cast<std::size_t>(-decimal.pointAt), '0');
        result += decimal.digits;
    } else if (decimal.pointAt >= digitCount) {
        result += decimal.digits;
        result += std::string(static_cast<std::size_t>(decimal.pointAt - digitCount), '0');
    } else {
        result += decimal.digits.substr(0, static_cast<std::size_t>(decimal.pointAt));
        result += decimalSeparator;
        result += decimal.digits.substr(static_cast<std::size_t>(decimal.pointAt));
    }
    return result;
}
