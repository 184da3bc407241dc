#pragma once

#include "Extended.h"

// Sulphiting agents: the amount per 100 l of wine for a target of free SO2 in
// mg/l. Doses are grams per 100 l, volumes millilitres per 100 l; the cation
// functions give the potassium or ammonium the dose adds, in mg per litre.
Extended calcSO2Pellor(Extended target);
Extended potasiumPellor(Extended target);
Extended calcSO2Fizzane(Extended target);
Extended potasiumFizzane(Extended target);
Extended calcSO2KremaxM(Extended target);
Extended calcSO2KremaxMVolume(Extended target);
Extended potasiumKremaxM(Extended target);
Extended calcSO2KremaxA(Extended target);
Extended calcSO2KremaxAVolume(Extended target);
Extended ammoniumKremaxA(Extended target);
Extended calcSO2Dravion(Extended target);
Extended calcSO2DravionVolume(Extended target);
Extended ammoniumDravion(Extended target);
Extended calcSO2Lumedra(Extended target);
Extended calcSO2LumedraVolume(Extended target);
Extended ammoniumLumedra(Extended target);

// One must-weight reading in every scale the program knows. Each conversion
// follows its own derivation path (they are not inverses of each other), and
// all six fields always come from the same call.
class TSugarCalc {
public:
    TSugarCalc(); // holds 20 °Brix
    virtual ~TSugarCalc() = default;

    void CalcFromBrix(Extended aValue);
    void CalcFromOe(Extended aValue);
    void CalcFromCNM(Extended aValue);
    void CalcFromKMW(Extended aValue);
    void CalcFromGr(Extended aValue);

    Extended Brix() const { return FBrix; }
    Extended Oe() const { return FOe; }
    Extended CNM() const { return FCNM; }
    Extended KMW() const { return FKMW; }
    Extended Alc() const { return FAlc; }
    Extended Gr() const { return FGr; }

private:
    Extended FBrix = 0;
    Extended FOe = 0;
    Extended FCNM = 0;
    Extended FKMW = 0;
    Extended FAlc = 0;
    Extended FGr = 0;
};
