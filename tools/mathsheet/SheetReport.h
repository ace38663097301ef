#pragma once
// The sheet as readable tables and as JSON, with the simulation's estimates beside the exact
// figures when a simulation was run.

#include <ostream>

#include "MathSheet.h"
#include "Simulator.h"

namespace zebrovanta::math {

const char* SymbolName(SymbolId symbol);

void PrintSheet(std::ostream& out, const MathSheet& sheet);
void PrintSimulation(std::ostream& out, const MathSheet& sheet, const SimulationResult& sim);

// One JSON object; "simulation" is present only when sim is not null.
void PrintJson(std::ostream& out, const MathSheet& sheet, const SimulationResult* sim);

}  // namespace zebrovanta::math
