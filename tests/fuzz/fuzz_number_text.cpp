// Number reading and display formatting. The first byte chooses the decimal
// separator ('.' or ','), the rest is the text. Properties:
// - StrToFloat accepts exactly the texts of the grammar, as told by a small
//   state machine written apart from it, and fails only with the conversion
//   error, whose message quotes the text's beginning;
// - a value read and displayed with "0.00", read back, displays the same.
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {
[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size() > 200 ? 200 : text.size()),
                 text.data());
    std::abort();
}

// blanks, sign, digits, separator, digits, e, sign, digits, blanks
bool inGrammar(std::string_view text, char separator) {
    enum State { Lead, Sign, Whole, Point, Fraction, Mark, MarkSign, Power, Trail };
    State state = Lead;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        switch (state) {
        case Lead:
            if (c == ' ')
                break;
            [[fallthrough]];
        case Sign:
            if ((c == '+' || c == '-') && state == Lead)
                state = Sign;
            else if (digit)
                state = Whole;
            else if (c == separator)
                state = Point;
            else
                return false;
            break;
        case Whole:
            if (digit)
                break;
            [[fallthrough]];
        case Point:
        case Fraction:
            if (digit)
                state = Fraction;
            else if (c == separator && state == Whole)
                state = Point;
            else if (c == 'e' || c == 'E')
                state = Mark;
            else if (c == ' ')
                state = Trail;
            else
                return false;
            break;
        case Mark:
        case MarkSign:
            if (digit)
                state = Power;
            else if ((c == '+' || c == '-') && state == Mark)
                state = MarkSign;
            else
                return false;
            break;
        case Power:
            if (digit)
                break;
            if (c != ' ')
                return false;
            state = Trail;
            break;
        case Trail:
            if (c != ' ')
                return false;
            break;
        }
    }
    // A lone separator is a number (0); a sign or an exponent mark alone is not.
    switch (state) {
    case Whole:
    case Point:
    case Fraction:
    case Power:
    case Trail:
        return true;
    default:
        return false;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const std::string_view separatorText(&separator, 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool grammatical = inGrammar(text, separator);
    Extended value = 0;
    try {
        value = StrToFloat(text, separatorText);
    } catch (const EConvertError& error) {
        if (grammatical)
            fail("a number in the grammar was refused", text);
        const std::string expected = "'" + QuotedText(text) + "' is not a valid floating point value";
        // what() ends at a NUL the text may hold.
        if (std::strcmp(error.what(), expected.c_str()) != 0)
            fail("the conversion error misquotes", text);
        return 0;
    }
    if (!grammatical)
        fail("a text outside the grammar was read", text);
    if (!std::isfinite(value))
        fail("a number read as infinite or NaN", text);

    const std::string shown = FormatFloat("0.00", value, separatorText);
    const std::string again = FormatFloat("0.00", StrToFloat(shown, separatorText), separatorText);
    if (again != shown)
        fail("a displayed value reads back as another display", text);
    return 0;
}
