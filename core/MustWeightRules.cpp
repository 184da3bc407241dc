#include "MustWeightRules.h"

namespace mustweight {

const std::array<ScaleRule, 5> kScales = {{
    {"BRIX", &TSugarCalc::CalcFromBrix, &TSugarCalc::Brix, 10, 35, "0.00"},
    {"CNM", &TSugarCalc::CalcFromCNM, &TSugarCalc::CNM, 7, 35, "0.00"},
    {"OE", &TSugarCalc::CalcFromOe, &TSugarCalc::Oe, 40, 150, "0"},
    {"KMW", &TSugarCalc::CalcFromKMW, &TSugarCalc::KMW, 8, 28, "0.00"},
    {"BLG", &TSugarCalc::CalcFromBrix, &TSugarCalc::Brix, 10, 35, "0.00"},
}};

const std::array<Result, 6> kResults = {{
    {&TSugarCalc::Brix, "0.00 °Bx", "txtBrix", "Rectangle35", "Label34", "Rectangle28", "Brix Scale",
     "URLBrix"},
    {&TSugarCalc::CNM, "0.00 °CNM", "txtCNM", "Rectangle36", "Label14", "Rectangle29",
     "Normalizovany mostomer  (°CNM / °NM)", "URLCNM"},
    {&TSugarCalc::KMW, "0.00 °KMW", "txtKMW", "Rectangle37", "Label22", "Rectangle30",
     "Klosterneuburger Mostwaage", "URLKMW"},
    {&TSugarCalc::Oe, "0 °Oe", "txtOE", "Rectangle38", "Label23", "Rectangle31", "Oechsle", "URLOe"},
    {&TSugarCalc::Brix, "0.00 °Blg", "txtBLG", "Rectangle39", "Label24", "Rectangle32", "Balling", "URLBlg"},
    {&TSugarCalc::Alc, "0.00 %", "txtAlc", "Rectangle40", "Label25", "Rectangle33", "Potential Alcohol",
     "URLAlk"},
}};

} // namespace mustweight
