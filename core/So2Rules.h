#pragma once

#include "Extended.h"

#include <array>
#include <string_view>

// The SO2 dosage calculator's rules: the range of the target, its default and
// its steps, and the table of agents the screen shows, one row per agent.
namespace so2 {

// The target of free SO2, in mg/l: whole numbers from 1 to 400, 30 at start.
constexpr Extended kLowestTarget = 1;
constexpr Extended kHighestTarget = 400;
constexpr const char* kDefaultTargetText = "30";
// A click on a step button steps by 1; a held one by 10 per repeat.
constexpr Extended kClickStep = 1;
constexpr Extended kRepeatStep = 10;

// The target kept within the range; what is not a number counts as below it.
Extended clampTarget(Extended target);

// The target field takes digits and one decimal separator, either of these
// in either language: a phone's number pad has none, a desktop keyboard has
// both, and a typed 12.5 must not become 125.
constexpr const char* kTargetDigits = "0123456789";
constexpr const char* kTargetSeparators = ".,";

// The target a field's text stands for, before clamping: its digits as a
// whole number, or, with a separator, the nearest whole number, halves up
// ("12.5" is 13, "12,4" is 12, a lone separator 0). Rounded on the decimal
// digits themselves, so no binary fraction decides a half. Throws
// EConvertError for a text that is neither (an empty one, say).
Extended readTarget(std::string_view text);
// True when the text has a separator: the field then shows the whole number.
bool hasTargetSeparator(std::string_view text);

// One figure of a row: its function of the target and its display pattern.
struct Figure {
    Extended (*compute)(Extended target) = nullptr; // none: the agent has no such figure
    const char* pattern = "";
};

// One agent: its name (a base text of the language tables), the key of its
// link, and its dose (g per 100 l), volume (ml per 100 l, liquids only) and
// the cation it adds (mg/l), with the cation's name.
struct Agent {
    const char* name;
    const char* linkKey;
    Figure dose;
    Figure volume;
    Figure cation;
    const char* cationName;
};

// The six agents in screen order.
extern const std::array<Agent, 6> kAgents;

} // namespace so2
