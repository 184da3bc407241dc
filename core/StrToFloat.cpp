#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void notAFloat(std::string_view text) {
    throw NotAFloat(text);
}

// Whether a well-formed number that from_chars finds out of range is too
// large (rather than too small): the decimal exponent of its first
// significant digit is then positive. `plain` is the rebuilt form, '.' as the
// separator.
bool overflows(std::string_view plain) {
    if (plain.front() == '-')
        plain.remove_prefix(1);
    const std::size_t exponentMark = plain.find('e');
    const std::string_view mantissa = plain.substr(0, exponentMark);
    const std::size_t point = mantissa.find('.');
    const auto integerEnd = static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos)
        return false; // zero, never out of range
    const auto firstAt = static_cast<long long>(first);
    long long exponent = firstAt < integerEnd ? integerEnd - firstAt - 1 : integerEnd - firstAt;
    if (exponentMark != std::string_view::npos) {
        std::string_view written = plain.substr(exponentMark + 1);
        const bool negative = written.front() == '-';
        if (written.front() == '-' || written.front() == '+')
            written.remove_prefix(1);
        long long magnitude = 0;
        constexpr long long kSaturated = 1'000'000'000'000LL; // far beyond any extended exponent
        for (const char digit : written)
            magnitude = std::min(kSaturated, magnitude * 10 + (digit - '0'));
        exponent += negative ? -magnitude : magnitude;
    }
    return exponent > 0;
}

} // namespace

EConvertError NotAFloat(std::string_view text) {
    // Appended piece by piece: GCC 12 warns (-Wrestrict, wrongly) about a
    // literal + string + literal chain once it is inlined.
    std::string message = "'";
    message += QuotedText(text);
    message += "' is not a valid floating point value";
    return EConvertError(message);
}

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

    // Beyond the extended range (about 1e4932) a number is larger than any
    // bound: it reads as the largest value of its sign. Too small to be told
    // from zero, it reads as zero.
    Extended value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range && ptr == plain.data() + plain.size()) {
        const bool negative = plain.front() == '-';
        const Extended magnitude = overflows(plain) ? std::numeric_limits<Extended>::max() : 0;
        return negative ? -magnitude : magnitude;
    }
    if (ec != std::errc() || ptr != plain.data() + plain.size())
        notAFloat(text);
    return value;
}

std::string QuotedText(std::string_view text) {
    constexpr std::size_t kLongest = kQuotedCharacters;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80; // not a UTF-8 continuation
        if (starts && characters++ == kLongest)
            return std::string(text.substr(0, i)) + "\u2026";
    }
    return std::string(text);
}
