#pragma once

#include "Extended.h"
#include "uTarvikUnit.h"

#include <array>

// The must-weight calculator's rules: the scales a reading can be given in,
// each with its working range and field pattern, the default reading and the
// steps, and the result column, one row per scale shown.
namespace mustweight {

// The scales in the order of the scale list. Balling readings are Brix
// readings: the same conversion, range and field.
enum Scale { BRIX = 0, CNM = 1, OE = 2, KMW = 3, BLG = 4 };

struct ScaleRule {
    const char* key; // the item's base text in the language tables
    void (TSugarCalc::*convert)(Extended reading);
    Extended (TSugarCalc::*reading)() const; // the converter's reading in this scale
    Extended lowest;
    Extended highest;
    const char* fieldPattern;
};

extern const std::array<ScaleRule, 5> kScales;

// 20 °Brix at start and after the reset.
constexpr Scale kDefaultScale = BRIX;
constexpr Extended kDefaultReading = 20;
constexpr const char* kDefaultReadingText = "20";
// A click on a step button steps by 1; a held one by 5 per repeat.
constexpr Extended kClickStep = 1;
constexpr Extended kRepeatStep = 5;

// The result column: the converter's reading, its pattern, the row's base
// text and link key.
struct Result {
    Extended (TSugarCalc::*reading)() const;
    const char* pattern;
    const char* name;
    const char* linkKey;
};

extern const std::array<Result, 6> kResults;

} // namespace mustweight
