/*
 * Turns the text of the SO2 target into a number, keeps it in range, and lists the agents with the
 * functions that compute their figures. Reading and clamping are separate steps: readTarget may
 * return a value outside the range, which clampTarget then brings to the nearer bound.
 */
#include "So2Rules.h"

#include "NumberText.h"
#include "uTarvikUnit.h"

#include <cmath>
#include <string>

namespace so2 {

Extended clampTarget(Extended target) {
    // NaN compares false with both bounds and would otherwise pass through unchanged.
    if (target < kLowestTarget || std::isnan(target))
        return kLowestTarget;
    if (target > kHighestTarget)
        return kHighestTarget;
    return target;
}

bool hasTargetSeparator(std::string_view text) {
    return text.find_first_of(kTargetSeparators) != std::string_view::npos;
}

Extended readTarget(std::string_view text) {
    const std::size_t separator = text.find_first_of(kTargetSeparators);
    if (separator == std::string_view::npos)
        return StrToFloat(text, ".");
    // The split is at the first separator; a second one lands in the fraction and fails the digit
    // check, so "1.2,3" throws.
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction = text.substr(separator + 1);
    const bool digitsOnly = whole.find_first_not_of(kTargetDigits) == std::string_view::npos &&
                            fraction.find_first_not_of(kTargetDigits) == std::string_view::npos;
    if (!digitsOnly)
        throw NotAFloat(text);
    // StrToFloat throws on empty text, so ".5" needs its missing whole part taken as 0.
    const Extended units = whole.empty() ? 0 : StrToFloat(whole, ".");
    // The first fraction digit settles the rounding: "12.49" stays 12 and "12.5" gives 13.
    const bool halfOrMore = !fraction.empty() && fraction.front() >= '5';
    return halfOrMore ? units + 1 : units;
}

namespace {
constexpr const char* kGrams = "0.00 g";
constexpr const char* kMillilitres = "0.00 ml";
constexpr const char* kCation = "0.00 mg/l";
} // namespace

// An empty {} leaves compute null, as for the volume of the first two agents, so test it before
// calling.
const std::array<Agent, 6> kAgents = {{
    {"PELLOR Potassium Metabisulfite",
     "URLPellor",
     {calcSO2Pellor, kGrams},
     {},
     {potasiumPellor, kCation},
     "potassium"},
    {"FIZZANE", "URLFizzane", {calcSO2Fizzane, kGrams}, {}, {potasiumFizzane, kCation}, "potassium"},
    {"KREMAX M 15%",
     "URLKremaxM",
     {calcSO2KremaxM, kGrams},
     {calcSO2KremaxMVolume, kMillilitres},
     {potasiumKremaxM, kCation},
     "potassium"},
    {"KREMAX A 15%",
     "URLKremaxA",
     {calcSO2KremaxA, kGrams},
     {calcSO2KremaxAVolume, kMillilitres},
     {ammoniumKremaxA, kCation},
     "ammonium"},
    {"DRAVION 40%",
     "URLDravion",
     {calcSO2Dravion, kGrams},
     {calcSO2DravionVolume, kMillilitres},
     {ammoniumDravion, kCation},
     "ammonium"},
    {"LUMEDRA C 63%",
     "URLLumedraC",
     {calcSO2Lumedra, kGrams},
     {calcSO2LumedraVolume, kMillilitres},
     {ammoniumLumedra, kCation},
     "ammonium"},
}};

} // namespace so2
