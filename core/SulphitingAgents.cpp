/*
 * Gives the dose, volume and added cation for a free SO2 target, each as the target times one
 * fixed factor. The functions keep no state and share one signature, the one so2::Figure::compute
 * points to. They neither clamp nor round: a target of 0 gives 0, and rounding is left to the
 * formatting.
 */
#include "uTarvikUnit.h"

namespace {
// Grams (or ml, or mg/l of cation) per 1 mg/l of free SO2, as the nearest
// extended values of the decimal factors.
constexpr Extended kPellorDose = 0.179L;
constexpr float kPellorPotassium = 0.625F; // exact in any format
// The L suffix matters: without it the decimal would first be rounded to double, and that error
// would carry into the product.
constexpr Extended kFizzaneDose = 0.238L;
constexpr Extended kFizzanePotassium = 0.861L;
constexpr Extended kKremaxMDose = 0.79L;
// Used by both Kremax volume functions, so a change moves both.
constexpr Extended kKremaxVolume = 0.667L;
constexpr Extended kKremaxMPotassium = 0.482L;
constexpr Extended kKremaxADose = 0.732L;
// One factor for all three ammonium functions.
constexpr Extended kAmmonium = 0.28L;
constexpr Extended kDravionDose = 0.32L;
constexpr float kDravionVolume = 0.25F; // exact in any format
constexpr Extended kLumedraDose = 0.22L;
constexpr Extended kLumedraVolume = 0.16L;
} // namespace

Extended calcSO2Pellor(Extended target) {
    return target * kPellorDose;
}
Extended potasiumPellor(Extended target) {
    // Widening 0.625 is exact, so a target of 30 gives exactly 18.75.
    return target * static_cast<Extended>(kPellorPotassium);
}
Extended calcSO2Fizzane(Extended target) {
    return target * kFizzaneDose;
}
Extended potasiumFizzane(Extended target) {
    return target * kFizzanePotassium;
}
Extended calcSO2KremaxM(Extended target) {
    return target * kKremaxMDose;
}
Extended calcSO2KremaxMVolume(Extended target) {
    return target * kKremaxVolume;
}
Extended potasiumKremaxM(Extended target) {
    return target * kKremaxMPotassium;
}
Extended calcSO2KremaxA(Extended target) {
    return target * kKremaxADose;
}
Extended calcSO2KremaxAVolume(Extended target) {
    // For a target of 30 this gives 20.01 ml, as for KremaxM, though the doses differ (21.96 g
    // against 23.7 g).
    return target * kKremaxVolume;
}
Extended ammoniumKremaxA(Extended target) {
    return target * kAmmonium;
}
Extended calcSO2Dravion(Extended target) {
    return target * kDravionDose;
}
Extended calcSO2DravionVolume(Extended target) {
    return target * static_cast<Extended>(kDravionVolume);
}
Extended ammoniumDravion(Extended target) {
    return target * kAmmonium;
}
Extended calcSO2Lumedra(Extended target) {
    return target * kLumedraDose;
}
Extended calcSO2LumedraVolume(Extended target) {
    return target * kLumedraVolume;
}
Extended ammoniumLumedra(Extended target) {
    return target * kAmmonium;
}
