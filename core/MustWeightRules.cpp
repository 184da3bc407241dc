/*
 * Holds the must-weight tables as data: member pointers tie each scale or result row to the
 * TSugarCalc conversion and reading it uses.
 */
#include "MustWeightRules.h"

namespace mustweight {

// Rows follow the Scale enumerators, OE = 2 being the third, so both must change together.
const std::array<ScaleRule, 5> kScales = {{
    {"BRIX", &TSugarCalc::CalcFromBrix, &TSugarCalc::Brix, 10, 35, "0.00"},
    {"CNM", &TSugarCalc::CalcFromCNM, &TSugarCalc::CNM, 7, 35, "0.00"},
    {"OE", &TSugarCalc::CalcFromOe, &TSugarCalc::Oe, 40, 150, "0"},
    {"KMW", &TSugarCalc::CalcFromKMW, &TSugarCalc::KMW, 8, 28, "0.00"},
    {"BLG", &TSugarCalc::CalcFromBrix, &TSugarCalc::Brix, 10, 35, "0.00"},
}};

// This order differs from Scale (KMW comes before Oe), so a Scale value does not index it.
const std::array<Result, 6> kResults = {{
    {&TSugarCalc::Brix, "0.00 °Bx", "Brix Scale", "URLBrix"},
    {&TSugarCalc::CNM, "0.00 °CNM", "Normalizovany mostomer  (°CNM / °NM)", "URLCNM"},
    {&TSugarCalc::KMW, "0.00 °KMW", "Klosterneuburger Mostwaage", "URLKMW"},
    {&TSugarCalc::Oe, "0 °Oe", "Oechsle", "URLOe"},
    {&TSugarCalc::Brix, "0.00 °Blg", "Balling", "URLBlg"},
    {&TSugarCalc::Alc, "0.00 %", "Potential Alcohol", "URLAlk"},
}};

} // namespace mustweight
