/*
 * Turns one must reading into six linked figures. Each conversion stores the reading it was given
 * and derives the rest through the specific gravity or Oechsle, using the small helper functions.
 * Statement order matters, because later lines read fields that earlier ones have just set. No
 * range is checked here, so callers keep readings sensible.
 */
#include "uTarvikUnit.h"

#include "MustWeightRules.h"

#include <cmath>

namespace {
// Gravity from Brix (cubic fit).
constexpr Extended kBrixCube = 5.785037196e-8L;
constexpr Extended kBrixSquare = 1.261831344e-5L;
constexpr Extended kBrixLinear = 0.003873042366L;
constexpr Extended kBrixConstant = 0.9999994636L;
// Brix from gravity (cubic fit).
constexpr Extended kGrCube = 143.254L;
constexpr Extended kGrSquare = 648.67L;
constexpr Extended kGrLinear = 1125.805L;
constexpr Extended kGrConstant = 620.389L;

constexpr float kOePerGravity = 1000.0F;
constexpr Extended kCnmOffset = 10.8L;
constexpr Extended kCnmDivisor = 3.845L;
constexpr float kBaumeModulus = 145.0F;
constexpr Extended kKmwPerBaume = 1.53L;
constexpr Extended kAlcDivisor = 1.683L;
constexpr Extended kKmwPerBrix = 0.85L;

// Both floats hold whole numbers exactly, so widening them loses nothing.
constexpr Extended oePerGravity = kOePerGravity;
constexpr Extended baumeModulus = kBaumeModulus;

// Whole Oechsle degrees; exact halves go to the even neighbour (62.5 -> 62).
// The default floating-point environment rounds to nearest-even.
Extended roundOe(Extended oe) {
    return std::nearbyintl(oe);
}

Extended gravityFromBrix(Extended b) {
    // The brackets fix the order of the additions; regrouping them could change the last bits of
    // the result.
    return ((kBrixCube * (b * (b * b)) + kBrixSquare * (b * b)) + kBrixLinear * b) + kBrixConstant;
}

Extended brixFromGravity(Extended g) {
    return ((kGrCube * (g * (g * g)) - kGrSquare * (g * g)) + kGrLinear * g) - kGrConstant;
}

Extended oeFromGravity(Extended g) {
    return roundOe((g - 1) * oePerGravity);
}

Extended cnmFromOe(Extended oe) {
    // Goes negative below 10.8 Oe.
    return (oe - kCnmOffset) / kCnmDivisor;
}

Extended kmwFromGravity(Extended g) {
    return (baumeModulus - baumeModulus / g) * kKmwPerBaume;
}
} // namespace

TSugarCalc::TSugarCalc() {
    // Replaces the zero fields with a consistent set: 20 Brix gives a gravity of about 1.08297,
    // hence 83 Oe and CNM of about 18.78.
    CalcFromBrix(mustweight::kDefaultReading);
}

void TSugarCalc::CalcFromBrix(Extended aValue) {
    FBrix = aValue;
    FGr = gravityFromBrix(FBrix);
    FOe = oeFromGravity(FGr);
    FCNM = cnmFromOe(FOe);
    FKMW = kmwFromGravity(FGr);
    FAlc = FCNM / kAlcDivisor;
}

void TSugarCalc::CalcFromOe(Extended aValue) {
    FOe = aValue; // a fractional reading stays fractional here
    // 62.5 Oe gives 1.0625 here, whereas CalcFromGr(1.0625) reports 62 Oe.
    FGr = FOe / oePerGravity + 1;
    FBrix = brixFromGravity(FGr);
    FKMW = kmwFromGravity(FGr);
    FCNM = cnmFromOe(FOe);
    FAlc = FCNM / kAlcDivisor;
}

void TSugarCalc::CalcFromCNM(Extended aValue) {
    FCNM = aValue;
    // CNM 18 gives 80.01, kept as 80; gravity, Brix and KMW then follow from 80, while FCNM stays
    // 18.
    FOe = roundOe(kCnmDivisor * FCNM + kCnmOffset);
    FGr = FOe / oePerGravity + 1;
    FBrix = brixFromGravity(FGr);
    FKMW = kmwFromGravity(FGr);
    FAlc = aValue / kAlcDivisor; // from the reading itself, not the rounded Oe
}

void TSugarCalc::CalcFromKMW(Extended aValue) {
    FKMW = aValue;
    // Solves kmwFromGravity for the gravity. The reading must stay below 221.85 (145 x 1.53),
    // where the divisor reaches zero.
    FGr = baumeModulus / (baumeModulus - FKMW / kKmwPerBaume);
    FBrix = FKMW / kKmwPerBrix; // directly from KMW, not from the gravity
    FOe = oeFromGravity(FGr);
    FCNM = cnmFromOe(FOe);
    FAlc = FCNM / kAlcDivisor;
}

void TSugarCalc::CalcFromGr(Extended aValue) {
    FGr = aValue;
    FOe = oeFromGravity(FGr);
    FBrix = brixFromGravity(FGr);
    FKMW = kmwFromGravity(FGr);
    FCNM = cnmFromOe(FOe);
    FAlc = FCNM / kAlcDivisor;
}
