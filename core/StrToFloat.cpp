#include "NumberText.h"

#include <charconv>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void notAFloat(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace

Extended StrToFloat(std::string_view text, std::string_view decimalSeparator) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;

    // Rebuild the number in the one form from_chars reads: '.' as the separator.
    std::string plain;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    bool anyMantissa = false;
    bool mantissaDigits = false;
    while (i < end && isDigit(text[i])) {
        plain += text[i++];
        anyMantissa = mantissaDigits = true;
    }
    if (!decimalSeparator.empty() && text.substr(i, decimalSeparator.size()) == decimalSeparator) {
        i += decimalSeparator.size();
        plain += '.';
        anyMantissa = true;
        while (i < end && isDigit(text[i])) {
            plain += text[i++];
            mantissaDigits = true;
        }
    }
    if (!anyMantissa)
        notAFloat(text);
    if (!mantissaDigits)
        plain += '0'; // a lone separator reads as 0
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        if (i == end || !isDigit(text[i]))
            notAFloat(text);
        while (i < end && isDigit(text[i]))
            plain += text[i++];
    }
    if (i != end)
        notAFloat(text);

    // Out of range (beyond about 1e4932 either way) counts as not a number.
    Extended value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec != std::errc() || ptr != plain.data() + plain.size())
        notAFloat(text);
    return value;
}
