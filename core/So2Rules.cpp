#include "So2Rules.h"

#include "NumberText.h"
#include "uTarvikUnit.h"

#include <cmath>
#include <string>

namespace so2 {

Extended clampTarget(Extended target) {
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
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction = text.substr(separator + 1);
    const bool digitsOnly = whole.find_first_not_of(kTargetDigits) == std::string_view::npos &&
                            fraction.find_first_not_of(kTargetDigits) == std::string_view::npos;
    if (!digitsOnly)
        throw NotAFloat(text);
    const Extended units = whole.empty() ? 0 : StrToFloat(whole, ".");
    const bool halfOrMore = !fraction.empty() && fraction.front() >= '5';
    return halfOrMore ? units + 1 : units;
}

namespace {
constexpr const char* kGrams = "0.00 g";
constexpr const char* kMillilitres = "0.00 ml";
constexpr const char* kCation = "0.00 mg/l";
} // namespace

const std::array<Agent, 6> kAgents = {{
    {"PELLOR Potassium Metabisulfite",
     "Rectangle19",
     "Label8",
     "URLPellor",
     {calcSO2Pellor, kGrams, "Text1"},
     {nullptr, "", "Text2", "------"},
     {potasiumPellor, kCation, "Text3"},
     "potassium",
     "Label28"},
    {"FIZZANE",
     "Rectangle20",
     "Label9",
     "URLFizzane",
     {calcSO2Fizzane, kGrams, "Text4"},
     {nullptr, "", "Text5", "-------"},
     {potasiumFizzane, kCation, "Text6"},
     "potassium",
     "Label29"},
    {"KREMAX M 15%",
     "Rectangle21",
     "Label10",
     "URLKremaxM",
     {calcSO2KremaxM, kGrams, "Text7"},
     {calcSO2KremaxMVolume, kMillilitres, "Text8"},
     {potasiumKremaxM, kCation, "Text9"},
     "potassium",
     "Label30"},
    {"KREMAX A 15%",
     "Rectangle22",
     "Label11",
     "URLKremaxA",
     {calcSO2KremaxA, kGrams, "Text10"},
     {calcSO2KremaxAVolume, kMillilitres, "Text11"},
     {ammoniumKremaxA, kCation, "Text12"},
     "ammonium",
     "Label31"},
    {"DRAVION 40%",
     "Rectangle23",
     "Label12",
     "URLDravion",
     {calcSO2Dravion, kGrams, "Text13"},
     {calcSO2DravionVolume, kMillilitres, "Text14"},
     {ammoniumDravion, kCation, "Text15"},
     "ammonium",
     "Label32"},
    {"LUMEDRA C 63%",
     "Rectangle24",
     "Label13",
     "URLLumedraC",
     {calcSO2Lumedra, kGrams, "Text16"},
     {calcSO2LumedraVolume, kMillilitres, "Text17"},
     {ammoniumLumedra, kCation, "Text18"},
     "ammonium",
     "Label33"},
}};

} // namespace so2
