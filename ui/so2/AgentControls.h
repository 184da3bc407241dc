#pragma once

#include "So2Rules.h"
#include "uTarvik.h"

#include <array>

// The window's controls of each agent row, in the order of the core's table
// of agents (so2::kAgents). The names are the window's fixed ones, which
// tests and outside programs find; the click handlers' numbers do not follow
// the rectangles' (RoundRect5Click is LUMEDRA's, the last row).
struct AgentControls {
    const char* button;
    const char* label;
    TRectangle* TfrmTarvik::*buttonField;
    void (TfrmTarvik::*click)();
    // Dose, volume, cation.
    std::array<const char*, 3> cells;
    std::array<TText * TfrmTarvik::*, 3> cellFields;
    const char* noVolume; // what a powder's volume cell shows
    const char* cationLabel;
};

extern const std::array<AgentControls, so2::kAgents.size()> kAgentControls;
