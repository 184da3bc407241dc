#pragma once

#include "MustWeightRules.h"
#include "uTarvik.h"

#include <array>

// The window's controls of each result row, in the order of the core's result
// column (mustweight::kResults): the scale button and its label, the green
// box and the figure in it. The names are the window's fixed ones.
struct ResultControls {
    const char* button;
    const char* label;
    TRectangle* TfrmTarvik::*buttonField;
    void (TfrmTarvik::*click)();
    const char* box;
    const char* cell;
    TText* TfrmTarvik::*cellField;
};

extern const std::array<ResultControls, mustweight::kResults.size()> kResultControls;
